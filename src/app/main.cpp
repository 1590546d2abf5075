#include "app/Application.h"
#include "batch/CommandLine.h"

#include <QHashFunctions>
#include <QLocale>
#include <QTextStream>
#include <cstdio>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Runs before the libraries' own initialisers, which abort when an allocation fails: with
// no room left for them and the start after them, the program ends here and says why.
void RequireRoomToStart(int, char **, char **)
{
    constexpr size_t kRoomBytes = 16 * 1024 * 1024;
    void *room = ::mmap(nullptr, kRoomBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room != MAP_FAILED) {
        ::munmap(room, kRoomBytes);
        return;
    }
    static const char message[] = "Out of memory\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(1);
}

[[gnu::section(".preinit_array"), gnu::used]] void (*const requireRoomToStart)(int, char **, char **) =
    RequireRoomToStart;

}  // namespace

int main(int argc, char **argv)
{
    // The same design gives the same PDF bytes on every run: Qt's PDF writer lays out its fonts
    // in hash order.
    QHashSeed::setDeterministicGlobalSeed();
    // What the commands write is the same whatever the locale; the window shows numbers in
    // the locale's form.
    const QLocale windowLocale;
    QLocale::setDefault(QLocale::c());
    const ParsedCommandLine parsed = ParseCommandLine(ProgramArguments(argc, argv));
    {
        QTextStream out(stdout);
        QTextStream err(stderr);
        if (const std::optional<int> status = AnswerWithoutRunning(parsed, out, err))
            return *status;
    }
    if (parsed.kind == ParsedCommandLine::RunCommand)
        return RunBatchCommand(parsed, argc, argv);
    QLocale::setDefault(windowLocale);
    return RunStampwell(parsed.request.operands.value(0), argc, argv);
}
