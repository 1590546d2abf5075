/*
 * Runs the same work in English, German and French and expects the same bytes each time. The first
 * test starts the program as a command with the locale in its environment and compares status,
 * output, errors and the file written. The second drives the main window inside the test process
 * and compares the saved document and the settings file. Both measure against the English result,
 * so English has to stay first in kLocales.
 */
#include "CupsServers.h"
#include "DocumentDriver.h"
#include "FileBytes.h"
#include "PrintTestSupport.h"
#include "StampwellTest.h"

#include "app/InterfaceLanguage.h"
#include "app/TMainForm.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <optional>

namespace {

// The languages a user may run the program in: the locale names as the environment gives them.
struct Locale {
    // Names the locale's output folder and marks its failures.
    const char *name;
    // Goes into LANG and LC_ALL of the program that is started.
    const char *environment;
    // Sets the language inside the test process, where the window is tested.
    const char *language;
};

const Locale kLocales[] = {
    {"English", "C.UTF-8", "en"},
    {"German", "de_DE.UTF-8", "de"},
    {"French", "fr_FR.UTF-8", "fr"},
};

// A PDF says when it was written, to the second; the rest is what the command wrote.
QByteArray WithoutCreationDate(QByteArray bytes)
{
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9Z+'-]*\\)"));
    // Latin-1 maps each byte to one character and back, so the binary parts of a PDF survive the
    // trip through QString.
    return QString::fromLatin1(bytes).remove(date).toLatin1();
}

QString Example(const char *name)
{
    return QStringLiteral(STAMPWELL_SOURCE_DIR "/examples/") + QString::fromUtf8(name);
}

class LanguageNeutralOutputTest : public StampwellTest {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        REQUIRE_CUPS_SERVERS();
    }

    // What the program writes and answers for the arguments, run in the locale; OUT in the
    // arguments stands for a file in a folder of the locale's own, whose bytes come back too.
    struct Answer {
        ProgramRun run;
        // Stays empty when the command writes no file.
        QByteArray written;
    };

    // Takes the arguments by value, since OUT is replaced in them. The replacement works inside
    // longer arguments too, so no other argument may contain OUT in capitals.
    Answer RunIn(const Locale &locale, QStringList arguments)
    {
        const QString folder = DataPath(QString::fromUtf8(locale.name));
        QDir().mkpath(folder);
        const QString out = folder + QStringLiteral("/out");
        // The commands share one file per locale; without this, a command that writes nothing
        // would be credited with the file of the one before.
        QFile::remove(out);
        for (QString &argument : arguments)
            argument.replace(QStringLiteral("OUT"), out);
        QProcessEnvironment environment;
        // LC_ALL outranks LANG and the other LC_ variables; both are set so that they cannot
        // disagree.
        environment.insert(QStringLiteral("LANG"), QString::fromUtf8(locale.environment));
        environment.insert(QStringLiteral("LC_ALL"), QString::fromUtf8(locale.environment));
        environment.insert(QStringLiteral("CUPS_SERVER"), CupsServerSocket(CupsServer::Printers));
        Answer answer{RunStampwell(arguments, home_.path(), environment), {}};
        QFile written(out);
        if (written.open(QIODevice::ReadOnly))
            answer.written = WithoutCreationDate(written.readAll());
        return answer;
    }

    void ExpectTheSameInEveryLanguage(const QStringList &arguments)
    {
        // English runs once here and again in the loop, so output that changes from run to run
        // fails even without another language. The OUT folder carries the locale's name, so a
        // command that printed that path would differ as well.
        const Answer english = RunIn(kLocales[0], arguments);
        for (const Locale &locale : kLocales) {
            const Answer answer = RunIn(locale, arguments);
            const std::string what = arguments.join(QLatin1Char(' ')).toStdString() + " in " + locale.name;
            EXPECT_EQ(answer.run.status, english.run.status) << what;
            // Compares with == and prints the first 400 characters, as EXPECT_EQ would print whole
            // documents.
            EXPECT_TRUE(answer.run.out == english.run.out) << what << ": " << answer.run.out.left(400).toStdString();
            EXPECT_TRUE(answer.run.err == english.run.err) << what << ": " << answer.run.err.left(400).toStdString();
            EXPECT_TRUE(answer.written == english.written) << what;
        }
    }
};

}  // namespace

// Scripts read the commands' output: JSON, documents, PDF pages, messages and statuses are
// the same whatever language the locale speaks.
TEST_F(LanguageNeutralOutputTest, TheCommandsWriteTheSameInEveryLanguage)
{
    // Commands that fail are included, since their messages and statuses must not change either.
    // The offset -1.5,0.8 has decimal points, where German and French write a comma, so reading or
    // writing numbers by the locale would show.
    const QStringList commands[] = {
        {"--dump", Example("season-greetings.SW")},
        {"--resave", Example("season-greetings.SW"), "OUT"},
        {"--pdf", Example("season-greetings.SW"), "OUT"},
        {"--pdf", Example("season-greetings.SW"), "OUT", "--offset", "-1.5,0.8"},
        {"--printers"},
        {"--check", Example("season-greetings.SW")},
        {"--help"},
        {"--version"},
        {"--dump", DataPath("missing.SW")},
        {"--pdf", Example("season-greetings.SW"), "OUT", "--offset", "1,5"},
        {"--bogus"},
    };
    for (const QStringList &arguments : commands)
        ExpectTheSameInEveryLanguage(arguments);
}

// A document made and saved in the window in German or French, and the settings the window
// keeps, are byte for byte those made in English.
TEST_F(LanguageNeutralOutputTest, TheWindowSavesTheSameDocumentAndSettingsInEveryLanguage)
{
    // A default QLocale is a copy of the current default, kept to be put back at the end.
    const QLocale before;
    QByteArray englishDocument;
    QByteArray englishSettings;
    for (const Locale &locale : kLocales) {
        // Each language starts with an empty folder, so no settings are carried over from the one
        // before.
        QDir(home_.path()).removeRecursively();
        QDir().mkpath(home_.path());
        // Sets how numbers and dates are written; the line after it sets the texts. The window has
        // to be unaffected by both.
        QLocale::setDefault(QLocale(QString::fromUtf8(locale.language)));
        const InterfaceLanguage language(QString::fromUtf8(locale.language));
        // The path is the same in each pass, so it cannot make the documents or settings differ.
        const QString path = DataPath(QStringLiteral("envelope.SW"));
        {
            // The window lives in a block of its own, so it is closed and destroyed before the
            // files are read, and settings written on the way out are included.
            TMainForm form;
            form.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
            Settle();
            AnswerModals({
                [](QWidget *dialog) {
                    // Fields, buttons and actions are found by object name, because their captions
                    // change with the language.
                    dialog->findChild<QPlainTextEdit *>(QStringLiteral("MailingAddress"))
                        ->setPlainText(QStringLiteral("Erika Mustermann\nHauptstraße 1\n10115 Berlin"));
                    dialog->findChild<QPlainTextEdit *>(QStringLiteral("ReturnAddress"))
                        ->setPlainText(QStringLiteral("Jean Dupont\n12 rue de la Paix\n75002 Paris"));
                    dialog->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
                },
                [](QWidget *message) { qobject_cast<QDialog *>(message)->accept(); },
            });
            form.Action(QStringLiteral("mnuNew"))->trigger();
            Settle();
            // Queued after the new envelope is made, since Save As opens its file dialog only now.
            AnswerModals({ChooseFile(path)});
            form.Action(QStringLiteral("mnuSaveAs"))->trigger();
            Settle();
            // Both dialogs of the new envelope and the file dialog must have come up in this
            // language.
            EXPECT_EQ(ForgetUnusedAnswers(), 0) << locale.name;
            form.close();
            Settle();
        }
        const QByteArray document = FileBytes(path);
        const QByteArray settings = FileBytes(DataPath(QStringLiteral("SW.ini")));
        // Two missing files would compare as equal, and an empty document would be taken for the
        // first pass below.
        ASSERT_FALSE(document.isEmpty()) << locale.name;
        ASSERT_FALSE(settings.isEmpty()) << locale.name;
        // True in the first pass, which is English; its files become the measure for the others.
        if (englishDocument.isEmpty()) {
            englishDocument = document;
            englishSettings = settings;
        }
        EXPECT_TRUE(document == englishDocument) << locale.name;
        // Compared as text, so that a failure shows which setting differs.
        EXPECT_EQ(QString::fromUtf8(settings), QString::fromUtf8(englishSettings)) << locale.name;
    }
    QLocale::setDefault(before);
}
