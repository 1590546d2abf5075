/*
 * Reads the program's arguments, answers help, version and mistakes at once, and runs the batch
 * commands. CommandForms is the table behind it: ParseCommandLine looks up the command and its
 * modifiers there and stores values through the member pointers it holds. The caller passes the
 * result to AnswerWithoutRunning first, and goes on to RunBatchCommand only when that gives no
 * status and the kind is RunCommand. Parsing happens before an application object exists;
 * RunBatchCommand creates it.
 */
#include "batch/CommandLine.h"

#include "batch/BatchCommands.h"
#include "batch/CheckCommand.h"
#include "batch/PrintCommands.h"
#include "platform/widgets/LackOfMemory.h"
#include "surface/stream/StreamError.h"

#include <QApplication>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// During parsing there is no application object and so no translator, and translate then gives
// back the source text.
QString Tr(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}

// A lone "-" and an empty argument are not options; where no modifier takes them as its value,
// they count as operands.
bool LooksLikeOption(const QString &argument)
{
    return argument.size() > 1 && argument.startsWith(QLatin1Char('-'));
}

// The pointer stays valid until the command runs, because the table is static and constant.
const CommandForm *FindForm(const QString &option)
{
    const std::vector<CommandForm> &forms = CommandForms();
    const auto found = std::find_if(forms.begin(), forms.end(), [&](const CommandForm &form) { return form.option == option; });
    return found == forms.end() ? nullptr : &*found;
}

// The search covers only the given command's modifiers, so --paper is known with --pdf but is an
// unknown option with --print.
const CommandModifier *FindModifier(const CommandForm &form, const QString &name)
{
    const auto found = std::find_if(form.modifiers.begin(), form.modifiers.end(),
                                    [&](const CommandModifier &modifier) { return modifier.name == name; });
    return found == form.modifiers.end() ? nullptr : &*found;
}

// Scripts read the batch commands' output; Qt's own notes about the environment stay out of it.
// A fatal one ends the program with status 1 rather than an abort: under memory pressure Qt
// reports a plugin it could not load that way.
void KeepOnlyErrors(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
    // Qt aborts once the handler returns from a fatal message, so the process has to end in here.
    // _Exit also skips static destructors and exit handlers.
    if (type == QtFatalMsg)
        std::_Exit(1);
}

ParsedCommandLine Mistake(const QString &text)
{
    ParsedCommandLine parsed;
    parsed.kind = ParsedCommandLine::Mistake;
    parsed.mistake = text;
    return parsed;
}

}  // namespace

// Each row gives the option, its operands, its modifiers and the function to run. The operand text
// is more than help: ParseCommandLine counts its words, so "IN.SW OUT.SW" demands two operands. A
// modifier with an empty value name is a flag and needs its fourth field, the bool member; one
// with a value name needs the third, the text member. The wrong field left null would be
// dereferenced while parsing.
const std::vector<CommandForm> &CommandForms()
{
    static const std::vector<CommandForm> forms = {
        {QStringLiteral("--dump"), QStringLiteral("FILE.SW"), {}, DumpCommand},
        {QStringLiteral("--resave"), QStringLiteral("IN.SW OUT.SW"), {}, ResaveCommand},
        {QStringLiteral("--print"), QStringLiteral("FILE.SW"),
         {{QStringLiteral("--printer"), QStringLiteral("NAME"), &CommandOptions::printer},
          {QStringLiteral("--force"), {}, nullptr, &CommandOptions::force},
          {QStringLiteral("--orientation"), QStringLiteral("portrait|landscape"), &CommandOptions::orientation},
          {QStringLiteral("--facing"), QStringLiteral("up|down"), &CommandOptions::facing},
          {QStringLiteral("--position"), QStringLiteral("left|right|center"), &CommandOptions::position},
          {QStringLiteral("--clockwise"), {}, nullptr, &CommandOptions::clockwise},
          {QStringLiteral("--merge"), QStringLiteral("SOURCE"), &CommandOptions::merge},
          {QStringLiteral("--records"), QStringLiteral("LIST"), &CommandOptions::records}},
         PrintCommand},
        {QStringLiteral("--printers"), {}, {}, PrintersCommand},
        {QStringLiteral("--pdf"), QStringLiteral("FILE.SW OUT.pdf"),
         {{QStringLiteral("--paper"), QStringLiteral("CODE_OR_NAME"), &CommandOptions::paper},
          {QStringLiteral("--orientation"), QStringLiteral("portrait|landscape"), &CommandOptions::orientation},
          {QStringLiteral("--facing"), QStringLiteral("up|down"), &CommandOptions::facing},
          {QStringLiteral("--position"), QStringLiteral("left|right|center"), &CommandOptions::position},
          {QStringLiteral("--clockwise"), {}, nullptr, &CommandOptions::clockwise},
          {QStringLiteral("--printer"), QStringLiteral("NAME"), &CommandOptions::printer},
          {QStringLiteral("--offset"), QStringLiteral("X,Y"), &CommandOptions::offset},
          {QStringLiteral("--merge"), QStringLiteral("SOURCE"), &CommandOptions::merge},
          {QStringLiteral("--records"), QStringLiteral("LIST"), &CommandOptions::records}},
         PdfCommand},
        {QStringLiteral("--check"), QStringLiteral("FILE.SW"),
         {{QStringLiteral("--merge"), QStringLiteral("SOURCE"), &CommandOptions::merge},
          {QStringLiteral("--records"), QStringLiteral("LIST"), &CommandOptions::records}},
         CheckCommand},
    };
    return forms;
}

// This text is not built from CommandForms, so a command or modifier added there must be added
// here by hand.
QString UsageText()
{
    return Tr("Usage:\n"
              "  stampwell [FILE.SW]\n"
              "  stampwell --print FILE.SW [--printer NAME] [--force] [--orientation portrait|landscape]"
              " [--facing up|down] [--position left|right|center] [--clockwise] [--merge SOURCE] [--records LIST]\n"
              "  stampwell --printers\n"
              "  stampwell --pdf FILE.SW OUT.pdf [--paper CODE_OR_NAME] [--orientation portrait|landscape]"
              " [--facing up|down] [--position left|right|center] [--clockwise] [--printer NAME] [--offset X,Y] [--merge SOURCE] [--records LIST]\n"
              "  stampwell --check FILE.SW [--merge SOURCE] [--records LIST]\n"
              "  stampwell --dump FILE.SW\n"
              "  stampwell --resave IN.SW OUT.SW\n"
              "  stampwell --help\n"
              "  stampwell --version\n"
              "\n"
              "Design and print envelopes. Without a command the window opens, with FILE.SW in it when one is\n"
              "given (a Stampwell already running opens it instead). The commands need no display.\n"
              "\n"
              "Options:\n"
              "  --print FILE.SW         print the document as File > Print does, with the saved preferences\n"
              "  --printer NAME          print on this printer instead of the saved one; with --pdf, shift the\n"
              "                          page by the calibration stored for it, its slot and the envelope's size\n"
              "  --force                 print even when the printer does not list the envelope's size\n"
              "  --printers              list every printer as JSON, with its papers and the envelope sizes it takes\n"
              "  --pdf FILE.SW OUT.pdf   write the page the print job would draw into a one-page PDF\n"
              "  --paper CODE_OR_NAME    the PDF page's paper: a Windows paper code or a name such as A4 or Env10\n"
              "  --orientation, --facing, --position, --clockwise\n"
              "                          the feed method for the PDF or the print; each replaces only its own\n"
              "                          saved field, for this run\n"
              "  --offset X,Y            shift the PDF's page by X mm right and Y mm down (each -20 to 20)\n"
              "  --merge SOURCE          print or write one envelope for each record of an address list (.csv,\n"
              "                          .tsv, .vcf, .txt, or - for CSV from standard input), its fields filling\n"
              "                          the {Field} placeholders of the design's text\n"
              "  --records LIST          with --merge, only these records, counted from 1: such as 1-50,75\n"
              "  --check FILE.SW         check the envelope against what the post's reading machines need and\n"
              "                          list the findings as JSON, with --merge for every record; exit status\n"
              "                          3 when there are findings\n"
              "  --dump FILE.SW          print the document as JSON: the envelope size and every object\n"
              "  --resave IN.SW OUT.SW   read a document as File > Open does and write it as Save As does\n"
              "  --help                  show this text and exit\n"
              "  --version               show the version and exit\n"
              "\n"
              "Environment:\n"
              "  STAMPWELL_HOME          the folder for SW.ini, ra.dat and new documents\n");
}

QString VersionText()
{
    // STAMPWELL_VERSION must be a string literal, since it is joined to the text before it at
    // compile time.
    return QStringLiteral("stampwell " STAMPWELL_VERSION);
}

// Works in two passes. The first finds the command wherever it stands, so modifiers may come
// before it; the second sorts the rest into modifiers, values and operands. For "--paper A4 --pdf
// a.SW b.pdf" the first pass finds --pdf; the second stores A4 as the paper, skips --pdf and
// collects two operands, as many as the form wants.
ParsedCommandLine ParseCommandLine(const QStringList &arguments)
{
    // --help and --version answer whatever else is given, as users expect of them.
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        ParsedCommandLine parsed;
        parsed.kind = ParsedCommandLine::ShowUsage;
        return parsed;
    }
    // Tested after --help, so help wins when both are given.
    if (arguments.contains(QStringLiteral("--version"))) {
        ParsedCommandLine parsed;
        parsed.kind = ParsedCommandLine::ShowVersion;
        return parsed;
    }

    ParsedCommandLine parsed;
    for (const QString &argument : arguments) {
        if (!LooksLikeOption(argument))
            continue;
        // Naming a command twice is refused too, even when both are the same.
        if (const CommandForm *form = FindForm(argument)) {
            if (parsed.form)
                return Mistake(Tr("%1 and %2 cannot be given together").arg(parsed.form->option, argument));
            parsed.form = form;
        }
    }

    QStringList operands;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (!LooksLikeOption(argument)) {
            operands.append(argument);
            continue;
        }
        if (parsed.form && argument == parsed.form->option)
            continue;
        // Without a command there are no modifiers to search, so --printer on its own is reported
        // as an unknown option.
        const CommandModifier *modifier = parsed.form ? FindModifier(*parsed.form, argument) : nullptr;
        if (!modifier)
            return Mistake(Tr("unknown option '%1'").arg(argument));
        if (modifier->value.isEmpty()) {
            // Repeating a flag changes nothing, as it can only be set to true.
            parsed.request.options.*modifier->given = true;
            continue;
        }
        // An empty value is as good as none: "--paper ''" must not mean some paper.
        if (i + 1 >= arguments.size() || arguments.at(i + 1).isEmpty())
            return Mistake(Tr("%1 needs %2").arg(argument, modifier->value));
        // Stepping i past the value keeps it from being read again as an operand or option. The
        // value may begin with a hyphen, so "--offset -5,3" works. When a modifier is repeated,
        // the last value stands.
        parsed.request.options.*modifier->text = arguments.at(++i);
    }
    parsed.request.operands = operands;

    // Without a command, no operand or one is accepted; with none, main passes an empty name to
    // the window.
    if (!parsed.form) {
        if (operands.size() > 1)
            return Mistake(Tr("only one document can be opened: '%1' is one too many").arg(operands.at(1)));
        parsed.kind = ParsedCommandLine::StartWindow;
        return parsed;
    }
    // "FILE.SW OUT.pdf" gives 2. Skipping empty parts matters for --printers, whose empty operand
    // text would otherwise split into one empty part and count as 1.
    const qsizetype wanted = parsed.form->operands.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
    // This case needs its own message, because the general one would end in "needs" with nothing
    // after it.
    if (wanted == 0 && !operands.isEmpty())
        return Mistake(Tr("%1 takes no values: '%2' is one too many").arg(parsed.form->option, operands.first()));
    if (operands.size() != wanted)
        return Mistake(Tr("%1 needs %2").arg(parsed.form->option, parsed.form->operands));
    // The kind is set to RunCommand only here, where the form is known to be set; RunBatchCommand
    // relies on that when it follows the pointer.
    parsed.kind = ParsedCommandLine::RunCommand;
    parsed.request.command = parsed.form->option;
    return parsed;
}

// An empty result means that the program should go on to a command or the window. Help and version
// give status 0 on out; a mistake gives 2 on err, apart from the 1 of a command that failed.
std::optional<int> AnswerWithoutRunning(const ParsedCommandLine &parsed, QTextStream &out, QTextStream &err)
{
    switch (parsed.kind) {
    case ParsedCommandLine::ShowUsage: out << UsageText(); return 0;
    case ParsedCommandLine::ShowVersion: out << VersionText() << '\n'; return 0;
    case ParsedCommandLine::Mistake:
        err << "stampwell: " << parsed.mistake << '\n'
            << Tr("Try 'stampwell --help' for more information.") << '\n';
        return 2;
    case ParsedCommandLine::RunCommand:
    case ParsedCommandLine::StartWindow: break;
    }
    return std::nullopt;
}

QStringList ProgramArguments(int argc, char **argv)
{
    // Starts at 1 because argv[0] is the program's name, not an argument.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

int RunBatchCommand(const ParsedCommandLine &parsed, int argc, char **argv)
{
    // Installed before the application is created, so that messages from its start, such as those
    // about plugins, are filtered as well.
    qInstallMessageHandler(KeepOnlyErrors);
    // Qt reads this variable while the application is constructed, so it must be set before that.
    // The offscreen platform lets the commands run without a display; a platform the user has set
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    try {
        // Created inside the try block so that an allocation failing during its construction is
        // caught too. By the time the handler runs, the application has been destroyed.
        MemoryGuardedApplication application(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Stampwell"));
        QApplication::setOrganizationName(QStringLiteral("Stampwell"));
        // The message is made ready now, because building it in the handler would need memory when
        // there may be none.
        PrepareOutOfMemoryLine(StreamError::OutOfMemory().Message());
        // Both streams are destroyed, and so flushed, after the command has returned its status
        // and before the application goes.
        QTextStream out(stdout);
        QTextStream err(stderr);
        return parsed.form->run(parsed.request, out, err);
    } catch (const std::bad_alloc &) {
        // Opening reports this as an unreadable document; here it struck later (the JSON,
        // the save, the PDF), or reporting it took the last memory.
        WriteOutOfMemoryLine();
        EndEveryCrashWithStatusOne();
        return 1;
    }
}
