/*
 * Checks the .ts files themselves, without opening a window: that each source text has a finished
 * translation, and that translations keep the placeholders and mnemonics of their sources.
 * ReadEntries turns a file into a flat list of entries, which both tests go through, collecting
 * every mismatch before they fail. The first test reads a temporary copy that lupdate has just
 * brought up to date, so it also notices when the checked-in file lags behind the sources; the
 * second reads the checked-in file directly.
 */
#include "Mnemonics.h"
#include "StampwellTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// One message of a .ts file, with the context it stands in.
struct Entry {
    QString context;
    QString source;
    QString state;  // the translation's type: empty when finished
    QStringList translations;  // one, or one for each plural form
};

QString TranslationsFolder()
{
    return QStringLiteral(STAMPWELL_SOURCE_DIR "/translations");
}

// Returns bare file names, which serve as the test parameters; whoever opens one puts the folder
// in front.
QStringList TranslationFiles()
{
    return QDir(TranslationsFolder()).entryList({QStringLiteral("stampwell_*.ts")}, QDir::Files, QDir::Name);
}

// The text of an element, with the bytes lupdate writes as <byte value="xd"/> put back.
QString ElementText(QXmlStreamReader &reader)
{
    QString text;
    const QStringView end = reader.name();
    // The name is copied because reader.name() is only a view that the next readNext makes
    // invalid. The reader must stand on the start of the element, and the first end tag of the
    // same name stops the loop.
    const QString endName = end.toString();
    while (!reader.atEnd()) {
        // A byte element's value is an x and a hexadecimal number: "xd" loses its x, "d" is read
        // as 13, and a carriage return is added to the text.
        reader.readNext();
        if (reader.isCharacters())
            text += reader.text();
        else if (reader.isStartElement() && reader.name() == QLatin1String("byte"))
            text += QChar(reader.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
        else if (reader.isEndElement() && reader.name() == endName)
            break;
    }
    return text;
}

// Walks the file once, carrying the context from its name element over to the messages that
// follow. An entry is added when its translation has been read, so the order within a message
// matters: source first, then translation.
QList<Entry> ReadEntries(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader reader(&file);
    QList<Entry> entries;
    QString context;
    Entry entry;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const QStringView name = reader.name();
        if (name == QLatin1String("name")) {
            context = reader.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = Entry{context, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            entry.source = ElementText(reader);
        } else if (name == QLatin1String("translation")) {
            entry.state = reader.attributes().value(QLatin1String("type")).toString();
            QString text;
            // Read here rather than by ElementText, which would run the plural forms together.
            // Each numerusform becomes a translation of its own; the white space between them
            // gathers in text and is dropped.
            while (!reader.atEnd()) {
                reader.readNext();
                if (reader.isCharacters())
                    text += reader.text();
                else if (reader.isStartElement() && reader.name() == QLatin1String("byte"))
                    text += QChar(reader.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
                else if (reader.isStartElement() && reader.name() == QLatin1String("numerusform"))
                    entry.translations.append(ElementText(reader));
                else if (reader.isEndElement() && reader.name() == QLatin1String("translation"))
                    break;
            }
            // Without plural forms the text itself is the one translation, even when empty, so the
            // list is never empty and the test can see the gap.
            if (entry.translations.isEmpty())
                entry.translations.append(text);
            entries.append(entry);
        }
    }
    // Malformed XML also ends the loop, as atEnd is true after an error. Without this check a file
    // broken halfway would pass as a shorter one.
    EXPECT_FALSE(reader.hasError()) << path.toStdString() << ": " << reader.errorString().toStdString();
    return entries;
}

// The .ts file brought up to date with the sources as the build's update_translations does,
// in a copy: what the checked-in file would become.
QString UpdatedCopy(const QString &name, const QTemporaryDir &folder)
{
    const QString copy = folder.filePath(name);
    EXPECT_TRUE(QFile::copy(TranslationsFolder() + QLatin1Char('/') + name, copy));
    // The copy takes over the permissions of the checked-in file, which may be read-only, and
    // lupdate has to write to it.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // Texts that are gone are dropped and source locations are left out, so moving code around
    // does not change the file. The options have to match those of update_translations, or the
    // comparison byte by byte would fail with nothing out of date.
    lupdate.start(QStringLiteral(STAMPWELL_LUPDATE), {QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                                                       QStringLiteral("none"), QStringLiteral(STAMPWELL_SOURCE_DIR "/src"),
                                                       QStringLiteral("-ts"), copy});
    // Allows lupdate two minutes. Its output and errors share one channel, so the message below
    // shows both.
    EXPECT_TRUE(lupdate.waitForFinished(120000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
    return copy;
}

QString Describe(const Entry &entry)
{
    return entry.context + QStringLiteral(": \"") + entry.source + QLatin1Char('"');
}

// Gives the placeholders as a set, so a translation may reorder or repeat them: "%2 of %1" equals
// "%1 of %2". Digits are taken as a whole, so "%10" is not mistaken for "%1".
QSet<QString> Placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(?:[0-9]+|n|p)"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// The parameter is the name of a .ts file, so each language passes or fails by itself.
class TranslationFilesTest : public ::testing::TestWithParam<QString> {};

}  // namespace

// Every text the sources hold, as the build finds them now, has a finished translation in
// every language: none new, unfinished, empty or left over from a text that is gone.
TEST_P(TranslationFilesTest, EverySourceTextHasAFinishedTranslation)
{
    // Holds the updated copy, which is read twice below, and deletes it at the end of the test, so
    // it must live that long.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QList<Entry> entries = ReadEntries(UpdatedCopy(GetParam(), folder));
    // Guards against a check that passes because it had next to nothing to look at, such as when
    // lupdate found no sources.
    ASSERT_GT(entries.size(), 600);
    QStringList unfinished;
    for (const Entry &entry : entries) {
        // One empty plural form is enough to fail the entry, even if the others are filled in.
        const bool empty = std::any_of(entry.translations.begin(), entry.translations.end(),
                                       [](const QString &text) { return text.trimmed().isEmpty(); });
        if (!entry.state.isEmpty() || empty)
            unfinished << Describe(entry) + QStringLiteral(" (") + (entry.state.isEmpty() ? QStringLiteral("empty")
                                                                                          : entry.state) + QLatin1Char(')');
    }
    EXPECT_EQ(unfinished, QStringList());
    QFile checkedIn(TranslationsFolder() + QLatin1Char('/') + GetParam());
    QFile updated(folder.filePath(GetParam()));
    ASSERT_TRUE(checkedIn.open(QIODevice::ReadOnly) && updated.open(QIODevice::ReadOnly));
    // Compared inside EXPECT_TRUE, as EXPECT_EQ would print both files in full. This also catches
    // changes the entries do not show, such as a text that is gone from the sources but still in
    // the checked-in file.
    EXPECT_TRUE(checkedIn.readAll() == updated.readAll())
        << "the sources' texts have changed: build the target update_translations";
}

// A translation fills in what its source text does and keeps its keyboard shortcut: the same
// placeholders, a mnemonic where the source has one and none where it has none.
TEST_P(TranslationFilesTest, TranslationsKeepPlaceholdersAndMnemonics)
{
    const QList<Entry> entries = ReadEntries(TranslationsFolder() + QLatin1Char('/') + GetParam());
    QStringList mismatched;
    for (const Entry &entry : entries) {
        const bool plural = entry.source.contains(QLatin1String("%n"));
        for (const QString &translation : entry.translations) {
            // Compared anew for each plural form, so one form that loses a "%1" is reported by
            // itself.
            QSet<QString> expected = Placeholders(entry.source);
            QSet<QString> found = Placeholders(translation);
            // A plural form may leave the count unsaid ("ein Objekt").
            if (plural) {
                expected.remove(QStringLiteral("%n"));
                found.remove(QStringLiteral("%n"));
            }
            if (found != expected)
                mismatched << Describe(entry) + QStringLiteral(" placeholders in \"") + translation + QLatin1Char('"');
            // Only the presence of a mnemonic is compared; the letter may differ, since the
            // translated word may not contain the original one.
            if (Mnemonic(entry.source).isNull() != Mnemonic(translation).isNull())
                mismatched << Describe(entry) + QStringLiteral(" mnemonic in \"") + translation + QLatin1Char('"');
        }
    }
    EXPECT_EQ(mismatched, QStringList());
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFilesTest, ::testing::ValuesIn(TranslationFiles()),
                         [](const ::testing::TestParamInfo<QString> &info) {
                             // Cuts the language out of the file name: "stampwell_de.ts" becomes
                             // "de.ts" after the first underscore and "de" before the dot. Later
                             // underscores stay, so "stampwell_pt_BR.ts" gives "pt_BR".
                             return info.param.section(QLatin1Char('_'), 1).section(QLatin1Char('.'), 0, 0).toStdString();
                         });
