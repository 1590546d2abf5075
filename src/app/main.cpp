#include "app/Application.h"
#include "batch/CommandLine.h"

#include <QTextStream>
#include <cstdio>

int main(int argc, char **argv)
{
    const ParsedCommandLine parsed = ParseCommandLine(ProgramArguments(argc, argv));
    {
        QTextStream out(stdout);
        QTextStream err(stderr);
        if (const std::optional<int> status = AnswerWithoutRunning(parsed, out, err))
            return *status;
    }
    if (parsed.kind == ParsedCommandLine::RunCommand)
        return RunBatchCommand(parsed, argc, argv);
    return RunStampwell(parsed.request.operands.value(0), argc, argv);
}
