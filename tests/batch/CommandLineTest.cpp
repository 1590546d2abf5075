/*
 * Starts the built program as a child process and checks its exit status, standard output and
 * error text, mostly against UsageText() and CommandForms() called in this process. The helpers
 * turn two sources, the usage text and the man page, into plain lists with one string per form, so
 * that the tests can compare them entry by entry, and the readme is searched for the same strings.
 * Calls that pass no display run without one, while a few tests name a display to see which
 * commands depend on it.
 */
#include "batch/CommandLine.h"

#include "StampwellTest.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {

// Filled by position in Stampwell(), so the order of the fields matters. The defaults stand for a
// failed run, so an unfilled value cannot pass for success.
struct ProgramRun {
    int status = -1;
    QProcess::ExitStatus exit = QProcess::CrashExit;
    QString out;
    QString err;
};

// The real program, started as a terminal user starts it; display stays unset unless given.
ProgramRun Stampwell(const QStringList &arguments, const QString &home, const QString &display = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("STAMPWELL_HOME", home);
    // These would be inherited from the session that runs the tests; a leftover QT_QPA_PLATFORM
    // could pick a platform that needs no display and hide the failures expected below.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    if (!display.isEmpty())
        environment.insert("DISPLAY", display);
    process.setProcessEnvironment(environment);
    process.start(STAMPWELL_PROGRAM, arguments);
    // An ASSERT cannot be used in a function that returns a value. After 30 seconds without an end
    // the failure is recorded and the function still returns what it has.
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), process.exitStatus(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The form lines of the usage text: "stampwell …" after "Usage:".
QStringList UsageForms()
{
    QStringList forms;
    for (const QString &line : UsageText().split('\n')) {
        // A blank line ends the list once a form has been found; blank lines before the first form
        // are passed over.
        if (line.isEmpty() && !forms.isEmpty())
            break;
        if (line.startsWith(QLatin1String("  stampwell")))
            forms.append(line.trimmed());
    }
    return forms;
}

// Gives an empty string when the file cannot be opened, which the callers notice as a missing form
// or match.
QString ReadSource(const char *path)
{
    QFile file(QStringLiteral(STAMPWELL_SOURCE_DIR "/") + QLatin1String(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The man page's synopsis as one line per form, its roff markup taken away.
QStringList ManPageForms()
{
    const QString page = ReadSource("packaging/stampwell.1.in");
    const qsizetype start = page.indexOf(".SH SYNOPSIS");
    const qsizetype end = page.indexOf(".SH DESCRIPTION");
    QString synopsis = page.mid(start, end - start);
    synopsis.remove(QRegularExpression("^\\.SH SYNOPSIS\\n"));
    QStringList forms;
    for (QString form : synopsis.split(".br\n", Qt::SkipEmptyParts)) {
        // Without MultilineOption ^ would match at the start of the form alone and leave the
        // macros of its later lines in the text.
        form.replace(QRegularExpression("^\\.[A-Z]+ ?", QRegularExpression::MultilineOption), QString());
        form.replace("\\-", "-");
        // .RB/.RI alternate fonts word by word with no space between the words they join.
        form.remove('"');
        // Joining lines with a space can add gaps that the printed page does not have, which is
        // why the comparison goes through Roffless().
        forms.append(form.split('\n', Qt::SkipEmptyParts).join(' ').simplified());
    }
    return forms;
}

QString Roffless(QString text)
{
    return text.remove(' ');
}

class CommandLineTest : public StampwellTest {};

}  // namespace

TEST_F(CommandLineTest, HelpListsEveryFormOnALineThenTheOptionsAndNeedsNoDisplay)
{
    const ProgramRun run = Stampwell({"--help"}, home_.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.exit, QProcess::NormalExit);
    EXPECT_EQ(run.out, UsageText());
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QStringList forms = UsageForms();
    // Spelled out by hand: the comparison with UsageText() would still pass if a form vanished
    // from both sides.
    for (const char *form : {"stampwell [FILE.SW]", "stampwell --print FILE.SW [--printer NAME] [--force] [--orientation portrait|landscape] "
                             "[--facing up|down] [--position left|right|center] [--clockwise] [--merge SOURCE] [--records LIST]",
                             "stampwell --printers",
                             "stampwell --pdf FILE.SW OUT.pdf [--paper CODE_OR_NAME] [--orientation portrait|landscape] "
                             "[--facing up|down] [--position left|right|center] [--clockwise] [--printer NAME] [--offset X,Y] [--merge SOURCE] [--records LIST]",
                             "stampwell --dump FILE.SW", "stampwell --resave IN.SW OUT.SW", "stampwell --help",
                             "stampwell --version"})
        EXPECT_TRUE(forms.contains(QLatin1String(form))) << form;
    EXPECT_LT(run.out.indexOf("Usage:"), run.out.indexOf("Options:"));
}

TEST_F(CommandLineTest, EveryCommandOfTheTableIsInTheUsage)
{
    for (const CommandForm &form : CommandForms()) {
        QString line = "stampwell " + form.option;
        if (!form.operands.isEmpty())
            line += ' ' + form.operands;
        // A modifier with a value becomes [--printer NAME], a switch with an empty value just
        // [--force].
        for (const CommandModifier &modifier : form.modifiers)
            line += " [" + modifier.name + (modifier.value.isEmpty() ? QString() : ' ' + modifier.value) + ']';
        EXPECT_TRUE(UsageForms().contains(line)) << line.toStdString();
    }
}

TEST_F(CommandLineTest, TheManualPageAndTheReadmeDescribeTheSameForms)
{
    const QStringList manual = ManPageForms();
    const QString readme = ReadSource("README.md");
    // The loop indexes both lists with i, so unequal sizes must stop the test here.
    ASSERT_EQ(manual.size(), UsageForms().size()) << manual.join(" | ").toStdString();
    for (int i = 0; i < manual.size(); ++i) {
        EXPECT_EQ(Roffless(manual[i]), Roffless(UsageForms()[i]));
        EXPECT_TRUE(readme.contains(UsageForms()[i])) << UsageForms()[i].toStdString();
    }
}

TEST_F(CommandLineTest, VersionIsTheProgramNameAndTheVersionSetInTheBuild)
{
    const ProgramRun run = Stampwell({"--version"}, home_.path());
    EXPECT_EQ(run.status, 0);
    // The expected version is taken from the project() line, so a new version needs no change
    // here.
    const QRegularExpressionMatch project =
        QRegularExpression("project\\(Stampwell VERSION ([0-9.]+)").match(ReadSource("CMakeLists.txt"));
    ASSERT_TRUE(project.hasMatch());
    EXPECT_EQ(run.out, "stampwell " + project.captured(1) + "\n");
}

// A mistake is named, the --help hint follows, nothing goes to standard output, status 2.
TEST_F(CommandLineTest, MistakesAreNamedWithTheHelpHintAndStatusTwo)
{
    // An empty argument counts as a missing value, so --paper followed by "" is reported as
    // needing one. An option that belongs to another form is unknown: --force goes with --print
    // and not with --dump.
    const struct {
        QStringList arguments;
        const char *named;
    } cases[] = {
        {{"--frobnicate"}, "unknown option '--frobnicate'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--dump"}, "--dump needs FILE.SW"},
        {{"--resave", "in.SW"}, "--resave needs IN.SW OUT.SW"},
        {{"--dump", "a.SW", "--force"}, "unknown option '--force'"},
        {{"--dump", "a.SW", "--resave", "b.SW", "c.SW"}, "cannot be given together"},
        {{"a.SW", "b.SW"}, "'b.SW' is one too many"},
        {{"--printers", "x"}, "--printers takes no values: 'x' is one too many"},
        {{"--pdf", "a.SW", "o.pdf", "--paper", ""}, "--paper needs CODE_OR_NAME"},
        {{"--pdf", "a.SW", "o.pdf", "--offset", ""}, "--offset needs X,Y"},
        {{"--print", "a.SW", "--printer", ""}, "--printer needs NAME"},
        {{"--pdf", "a.SW", "o.pdf", "--merge", "", "--records", "1"}, "--merge needs SOURCE"},
    };
    for (const auto &mistake : cases) {
        const ProgramRun run = Stampwell(mistake.arguments, home_.path(), ":1");
        EXPECT_EQ(run.status, 2) << mistake.named;
        EXPECT_TRUE(run.out.isEmpty()) << mistake.named;
        EXPECT_TRUE(run.err.startsWith("stampwell: ")) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(mistake.named))) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("Try 'stampwell --help' for more information.")) << run.err.toStdString();
    }
}

TEST_F(CommandLineTest, HelpAndVersionAnswerBeforeAnyDisplayOrRunningWindowIsAsked)
{
    // A display that cannot be opened: they must not even try it.
    for (const char *option : {"--help", "--version"}) {
        const ProgramRun run = Stampwell({option}, home_.path(), ":4242");
        EXPECT_EQ(run.status, 0) << option;
        EXPECT_FALSE(run.out.isEmpty()) << option;
    }
}

TEST_F(CommandLineTest, TheWindowWithoutADisplaySaysSoInOneLineAndEndsWithStatusOne)
{
    const ProgramRun none = Stampwell({}, home_.path());
    EXPECT_EQ(none.exit, QProcess::NormalExit);
    EXPECT_EQ(none.status, 1);
    EXPECT_TRUE(none.err.startsWith("stampwell: cannot open the display")) << none.err.toStdString();
    // Qt's own message about a platform plugin that failed to load suggests reinstalling, and Qt
    // then aborts; the program has to answer before that happens.
    EXPECT_FALSE(none.err.contains("Reinstalling")) << none.err.toStdString();

    const ProgramRun broken = Stampwell({}, home_.path(), ":4242");
    EXPECT_EQ(broken.exit, QProcess::NormalExit);
    EXPECT_EQ(broken.status, 1);
    EXPECT_EQ(broken.err, "stampwell: cannot open the display :4242\n");
}

TEST_F(CommandLineTest, BatchCommandsRunWithABrokenDisplayToo)
{
    const ProgramRun run =
        Stampwell({"--dump", QStringLiteral(STAMPWELL_SOURCE_DIR "/examples/business-c5.SW")}, home_.path(), ":4242");
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("\"PaperSizeCode\": 28"));
}
