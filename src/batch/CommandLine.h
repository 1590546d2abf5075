#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QTextStream;

// The modifiers a command line gave, read once: an option that takes a value holds it when
// given (never empty), a switch is true when given. The commands check the values.
struct CommandOptions {
    std::optional<QString> printer;      // --printer NAME
    bool force = false;                  // --force
    std::optional<QString> orientation;  // --orientation portrait|landscape
    std::optional<QString> facing;       // --facing up|down
    std::optional<QString> position;     // --position left|right|center
    bool clockwise = false;              // --clockwise
    std::optional<QString> paper;        // --paper CODE_OR_NAME
    std::optional<QString> offset;       // --offset X,Y
    std::optional<QString> merge;        // --merge SOURCE
    std::optional<QString> records;      // --records LIST

    bool operator==(const CommandOptions &) const = default;
};

// What one command line asks for, once the table of forms has read it.
struct CommandRequest {
    QString command;         // "--dump", …; empty: start the window
    QStringList operands;    // the values that follow the command, in order
    CommandOptions options;
};

// A modifier one command takes: "--printer NAME" (value "NAME", kept in text) or "--force"
// (no value, kept in given).
struct CommandModifier {
    QString name;
    QString value;
    std::optional<QString> CommandOptions::*text = nullptr;
    bool CommandOptions::*given = nullptr;
};

// One command of the table: its option, the operands that follow it ("IN.SW OUT.SW": two),
// the modifiers it takes and what runs it. Every command here runs without a window and needs
// no display.
struct CommandForm {
    QString option;
    QString operands;
    std::vector<CommandModifier> modifiers;
    int (*run)(const CommandRequest &request, QTextStream &out, QTextStream &err) = nullptr;
};

// The windowless commands the program knows; a new command is one more row here and one
// more line in UsageText.
const std::vector<CommandForm> &CommandForms();

// The text of --help: every form on a line of its own, then what each option does.
QString UsageText();

// The text of --version: "stampwell " and the version.
QString VersionText();

// The outcome of reading the arguments (without the program name).
struct ParsedCommandLine {
    enum Kind { ShowUsage, ShowVersion, RunCommand, StartWindow, Mistake } kind = StartWindow;
    CommandRequest request;
    const CommandForm *form = nullptr;  // set for RunCommand
    QString mistake;                    // set for Mistake: what was wrong, in a sentence
};
ParsedCommandLine ParseCommandLine(const QStringList &arguments);

// Answers --help, --version and mistakes on the spot, with the exit status (0, or 2 for a
// mistake, after naming it and pointing at --help). Nothing for a command or the window.
std::optional<int> AnswerWithoutRunning(const ParsedCommandLine &parsed, QTextStream &out, QTextStream &err);

// The program's arguments after its name.
QStringList ProgramArguments(int argc, char **argv);

// Runs the command parsed, with no window and no display, and returns its exit status.
int RunBatchCommand(const ParsedCommandLine &parsed, int argc, char **argv);
