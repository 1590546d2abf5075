#pragma once

struct CommandRequest;
class QTextStream;

// The exit status of --check when it found something, beside 0 for nothing and 1 and 2 as
// for every command.
constexpr int kCheckFoundStatus = 3;

// --check FILE.SW [--merge SOURCE] [--records LIST]: the envelope check's findings as a JSON
// array on out, each {"rule", "object", "record" (null without --merge), "message"}.
int CheckCommand(const CommandRequest &request, QTextStream &out, QTextStream &err);
