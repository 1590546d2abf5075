/*
 * Runs the program as a separate process with --dump and --resave and checks its exit status, its
 * two output streams and the files it leaves. The first tests hold JSON and resaved bytes against
 * known documents and cover missing and damaged files. The parameterized test at the end resaves a
 * sample document, walks the written bytes record by record and looks each value up in the dumped
 * JSON. That walk has a single read position, so reads must follow the order of the stored data,
 * and a value has to be consumed even when it disagrees.
 */
#include "StampwellTest.h"

#include "surface/stream/StoredNames.h"
#include "surface/stream/ValueReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

struct ProgramRun {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

class BatchCommandsTest : public StampwellTest {
protected:
    ProgramRun Stampwell(const QStringList &arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("STAMPWELL_HOME", home_.path());
        // Without a display or a platform setting inherited from the caller, the commands have to
        // work on a machine with no screen.
        environment.remove("DISPLAY");
        environment.remove("QT_QPA_PLATFORM");
        process.setProcessEnvironment(environment);
        process.start(STAMPWELL_PROGRAM, arguments);
        // An ASSERT cannot be used in a function that returns a value. After 30 seconds without an
        // end the failure is recorded and the function still returns what it has.
        EXPECT_TRUE(process.waitForFinished(30000));
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

    static QString Fixture(const QString &name)
    {
        return QStringLiteral(STAMPWELL_TEST_DATA) + "/documents/" + name;
    }

    // A file that cannot be opened reads as empty, so a missing file differs from any expected
    // content.
    static QByteArray Bytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

}  // namespace

TEST_F(BatchCommandsTest, DumpPrintsTheEnvelopeAndEveryObjectInFileOrder)
{
    const ProgramRun run = Stampwell({"--dump", Fixture("line-no10.SW")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QJsonObject document = QJsonDocument::fromJson(run.out).object();
    const QJsonObject envelope = document["envelope"].toObject();
    EXPECT_EQ(envelope["PaperSizeCode"].toInt(), 20);
    // Both sides are exact binary fractions, 33/8 and 19/2, so they can be compared without a
    // tolerance.
    EXPECT_EQ(envelope["ShortSideInches"].toDouble(), 4.125);
    EXPECT_EQ(envelope["LongSideInches"].toDouble(), 9.5);
    const QJsonArray objects = document["objects"].toArray();
    ASSERT_EQ(objects.size(), 1);
    const QJsonObject line = objects[0].toObject();
    EXPECT_EQ(line["Class"].toString(), "TELineShape");
    EXPECT_EQ(line["Left"].toInt(), 10);
    EXPECT_EQ(line["Top"].toInt(), 20);
    EXPECT_EQ(line["Width"].toInt(), 100);
    EXPECT_EQ(line["Height"].toInt(), 15);
    EXPECT_EQ(line["LineStyle"].toString(), "stHorizontal");
    EXPECT_EQ(line["Pen"].toObject()["Mode"].toString(), "pmCopy");
    EXPECT_FALSE(line["Locked"].toBool());
}

TEST_F(BatchCommandsTest, DumpGivesEveryStoredPropertyOfEachKind)
{
    // Objects of both documents are gathered in one list, since the kinds are only required to
    // appear in the two together.
    QJsonArray objects;
    for (const QString &path : {Fixture("shapes-c4.SW"), QStringLiteral(STAMPWELL_SOURCE_DIR "/examples/season-greetings.SW")}) {
        const ProgramRun run = Stampwell({"--dump", path});
        ASSERT_EQ(run.status, 0) << run.err.toStdString();
        for (const QJsonValue &object : QJsonDocument::fromJson(run.out).object()["objects"].toArray())
            objects.append(object);
    }
    QStringList classes;
    for (const QJsonValue &value : objects) {
        const QJsonObject object = value.toObject();
        classes << object["Class"].toString();
        // Only the key's presence is tested, so the dump has to write out false, zero and blank
        // values too.
        for (const char *common : {"Left", "Top", "Width", "Height", "Locked", "Unselectable", "Tag", "Hint"})
            EXPECT_TRUE(object.contains(common)) << common;
        if (object["Class"] == "TELabel") {
            for (const char *key : {"Caption", "Alignment", "Angle", "DepthShadow", "DirectionShadow", "colorShadow",
                                    "DepthHighlight", "DirectionHighlight", "colorHighlight", "Transparent",
                                    "BackColor", "BorderStyle", "Font"})
                EXPECT_TRUE(object.contains(key)) << key;
            const QJsonObject font = object["Font"].toObject();
            for (const char *key : {"Name", "Height", "Color", "Pitch", "Style"})
                EXPECT_TRUE(font.contains(key)) << key;
        } else if (object["Class"] == "TEMultiLineLabel") {
            for (const char *key : {"Items", "AutoSize", "Alignment", "WordWrap", "Font"})
                EXPECT_TRUE(object.contains(key)) << key;
        } else if (object["Class"] == "TEShapes") {
            for (const char *key : {"Shape", "RoundPerc", "Transparent", "Brush", "Pen"})
                EXPECT_TRUE(object.contains(key)) << key;
        } else if (object["Class"] == "TELineShape") {
            for (const char *key : {"LineStyle", "Pen"})
                EXPECT_TRUE(object.contains(key)) << key;
        }
    }
    // Without this check, a kind found in neither document would skip its key tests and still
    // pass.
    for (const char *kind : {"TELabel", "TEMultiLineLabel", "TEShapes", "TELineShape"})
        EXPECT_TRUE(classes.contains(kind)) << kind;
}

TEST_F(BatchCommandsTest, ResaveWritesDocumentsBackByteForByte)
{
    QStringList documents{Fixture("empty-no10.SW"), Fixture("line-no10.SW"), Fixture("shapes-c4.SW")};
    const QDir examples(QStringLiteral(STAMPWELL_SOURCE_DIR) + "/examples");
    for (const QString &name : examples.entryList({"*.SW"}))
        documents << examples.filePath(name);
    for (const QString &path : documents) {
        // The path is the same for each document, so every run also writes over the copy before
        // it.
        const QString copy = DataPath("resaved.SW");
        const ProgramRun run = Stampwell({"--resave", path, copy});
        ASSERT_EQ(run.status, 0) << path.toStdString() << ": " << run.err.toStdString();
        // Equal bytes cover what the JSON does not show, such as the order of the records and the
        // form in which a number is stored.
        EXPECT_EQ(Bytes(copy), Bytes(path)) << path.toStdString();
    }
}

TEST_F(BatchCommandsTest, DumpShowsTextAsUnicode)
{
    const ProgramRun run = Stampwell({"--dump", QStringLiteral(STAMPWELL_SOURCE_DIR "/examples/business-c5.SW")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonArray objects = QJsonDocument::fromJson(run.out).object()["objects"].toArray();
    // An object without Items gives an undefined value, which reads as an empty array and adds no
    // lines.
    QStringList lines;
    for (const QJsonValue &object : objects)
        for (const QJsonValue &line : object.toObject()["Items"].toArray())
            lines << line.toString();
    EXPECT_TRUE(lines.contains(QString::fromUtf8("Frau Dr. Müller-Lüdenscheidt")));
    EXPECT_TRUE(lines.contains(QString::fromUtf8("Königstraße 5")));
}

TEST_F(BatchCommandsTest, AMissingFileIsNamedAndNothingIsPrinted)
{
    const QString missing = DataPath("gone.SW");
    const ProgramRun run = Stampwell({"--dump", missing});
    // Standard output stays empty on failure, so a script reading it never takes a message for
    // JSON.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(QString::fromUtf8(run.err), "File " + missing + " does not exist\n");
}

TEST_F(BatchCommandsTest, AnUnreadableFileGivesTheOpenMessageAndTheReadersReason)
{
    const QString damaged = DataPath("damaged.SW");
    QByteArray bytes = Bytes(Fixture("line-no10.SW"));
    // The rest of the copy stays valid, so the signature alone causes the refusal.
    bytes[3] = 'X';  // inside the signature
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing writes the buffered bytes out before the program opens the file.
    file.close();
    const ProgramRun run = Stampwell({"--dump", damaged});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(QString::fromUtf8(run.err),
              "Unable to open " + damaged + ". Possibly corrupted, possibly not a Stampwell file\nInvalid stream format\n");
    // The document is refused before any output is made, so a failed resave leaves no file at the
    // target.
    const ProgramRun resave = Stampwell({"--resave", damaged, DataPath("out.SW")});
    EXPECT_EQ(resave.status, 1);
    EXPECT_FALSE(QFile::exists(DataPath("out.SW")));
}

TEST_F(BatchCommandsTest, ScriptsLeaveTheClipboardOfAProgramOnTheSameDataFolderAlone)
{
    const QString clipboard = DataPath("Clipbrd.tmp");
    // The clipboard file holds a different document from the one the commands read, so a copy of
    // theirs would show as a change.
    const QByteArray copied = Bytes(Fixture("line-no10.SW"));
    QFile file(clipboard);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(copied);
    file.close();
    EXPECT_EQ(Stampwell({"--dump", Fixture("shapes-c4.SW")}).status, 0);
    EXPECT_EQ(Stampwell({"--resave", Fixture("shapes-c4.SW"), DataPath("out.SW")}).status, 0);
    // A deleted clipboard file would read as empty and fail here, just as a rewritten one would.
    EXPECT_EQ(Bytes(clipboard), copied);
}

namespace {

// Every sample document: the shipped examples and the test documents.
QStringList SampleDocuments()
{
    // The paths are collected while tests are registered, before any fixture exists, so only
    // folders fixed at build time are used. A document added to either folder becomes a test
    // without a change here.
    QStringList paths;
    for (const QString &folder : {QStringLiteral(STAMPWELL_SOURCE_DIR "/examples"),
                                  QStringLiteral(STAMPWELL_TEST_DATA "/documents")}) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList({QStringLiteral("*.SW")}, QDir::Files, QDir::Name))
            paths << dir.filePath(name);
    }
    return paths;
}

// Where a record's value shows in the object's JSON: its dotted path, with a contained
// object's lines and picture shown as the contained object itself.
QJsonValue DumpedValue(const QJsonObject &object, const QString &recordName)
{
    // Pen.Mode is looked up as Pen and then Mode, while Items.Strings loses its last part and
    // gives the Items array. A name of one part is kept whole, even if it is Data.
    QStringList path = recordName.split(QLatin1Char('.'));
    if (path.size() > 1 && (path.last() == QLatin1String("Strings") || path.last() == QLatin1String("Data")))
        path.removeLast();
    QJsonValue value = object;
    // Stepping into something that is not an object gives an undefined value and no error, and the
    // caller reports it with the record's name.
    for (const QString &part : path)
        value = value.toObject().value(part);
    return value;
}

// The record's value, read off the stream, against its JSON; empty when they agree.
std::string Disagreement(ValueReader &values, const QJsonValue &dumped)
{
    // A JSON document holds only an array or an object at its top, so the value is wrapped in an
    // array to be printed.
    const auto differ = [&](const QString &stored) {
        return "stored " + stored.toStdString() + ", dumped "
             + QJsonDocument(QJsonArray{dumped}).toJson(QJsonDocument::Compact).toStdString();
    };
    // The tag is only peeked at, because the read in each case needs it again. Each case reads its
    // value to the end; otherwise the next record's name would be read from the middle of this
    // one.
    switch (values.PeekTag()) {
    case ValueTag::Int8:
    case ValueTag::Int16:
    case ValueTag::Int32: {
        // Colours show as their unsigned 0x00BBGGRR value.
        const std::int32_t stored = values.ReadInteger();
        // A colour with its top bit set is stored as a negative number: 0x80000005 reads as
        // -2147483643 and is dumped as 2147483653. As unsigned 32-bit values the two are equal.
        return dumped.isDouble() && quint32(dumped.toInteger()) == quint32(stored) ? "" : differ(QString::number(stored));
    }
    case ValueTag::True:
    case ValueTag::False: {
        // The tag itself is the value, with no bytes after it.
        const bool stored = values.ReadTag() == ValueTag::True;
        return dumped.isBool() && dumped.toBool() == stored ? "" : differ(stored ? "True" : "False");
    }
    case ValueTag::Identifier: {
        const QString stored = values.ReadIdentifier();
        // A name dumped as a number is a colour, such as clBlack, and is compared by its value.
        // Other names, such as stHorizontal, must match as text.
        if (dumped.isDouble())
            return ColorFromStoredName(stored) == TColor(dumped.toInteger()) ? "" : differ(stored);
        return dumped.toString() == stored ? "" : differ(stored);
    }
    case ValueTag::String:
    case ValueTag::LongString: {
        const QString stored = values.ReadString();
        return dumped.isString() && dumped.toString() == stored ? "" : differ(stored);
    }
    case ValueTag::Set: {
        // Arrays compare in order, so the names must be dumped in the order in which they are
        // stored.
        const QStringList stored = values.ReadSet();
        return dumped.toArray() == QJsonArray::fromStringList(stored) ? "" : differ(stored.join(' '));
    }
    case ValueTag::List: {
        QStringList stored;
        values.ReadListStart();
        while (!values.EndOfList())
            stored << values.ReadString();
        // The end mark has to be read too, or it would be taken for the end of the object's
        // records.
        values.ReadListEnd();
        return dumped.toArray() == QJsonArray::fromStringList(stored) ? "" : differ(stored.join('|'));
    }
    case ValueTag::Binary: {
        // The block gets a reader of its own, and the outer one is already past it. Only the
        // graphic's class name is compared, not the picture's data.
        ValueReader block(values.ReadBinary());
        const QString graphicClass = block.ReadShortString();
        return dumped.toObject().value("Class").toString() == graphicClass ? "" : differ(graphicClass);
    }
    // Skipping the value keeps the position right for the records that follow, while the returned
    // text fails the test.
    default: values.SkipValue(); return "a value of a type documents do not hold";
    }
}

class DumpAgreesWithTheWriterTest : public BatchCommandsTest, public ::testing::WithParamInterface<QString> {};

// The JSON and the file cannot drift apart: every record the writer emits for a document
// shows in --dump with the same value, as does the envelope list.
TEST_P(DumpAgreesWithTheWriterTest, EveryWrittenRecordShowsWithItsValue)
{
    // The byte 9 is the length of the nine-letter name, so this finds a stored class name and not
    // the same letters inside a longer word.
    if (Bytes(GetParam()).contains(QByteArrayLiteral("\x09TTestKind")))
        GTEST_SKIP() << "holds the stream's test kind, which only the stream tests register";
    const QString resaved = DataPath(QStringLiteral("resaved.SW"));
    const ProgramRun resave = Stampwell({"--resave", GetParam(), resaved});
    ASSERT_EQ(resave.status, 0) << resave.err.toStdString();
    const QByteArray written = Bytes(resaved);
    // The bytes walked below are therefore those of the sample itself, which is also what --dump
    // read.
    EXPECT_EQ(written, Bytes(GetParam()));
    const ProgramRun dump = Stampwell({"--dump", GetParam()});
    ASSERT_EQ(dump.status, 0) << dump.err.toStdString();
    QJsonParseError parsed;
    const QJsonObject document = QJsonDocument::fromJson(dump.out, &parsed).object();
    ASSERT_EQ(parsed.error, QJsonParseError::NoError) << parsed.errorString().toStdString();
    const QJsonArray objects = document["objects"].toArray();

    ValueReader values(written);
    values.ReadListStart();
    qsizetype index = 0;
    while (!values.EndOfList()) {
        // Stops before an index past the dumped objects is used; the count after the loop catches
        // the opposite case, an object dumped but not stored.
        ASSERT_LT(index, objects.size());
        const QJsonObject object = objects[index].toObject();
        // An object opens with four signature bytes, its class name and its own name. The last is
        // read only to get past it.
        values.ReadRaw(4);
        EXPECT_EQ(object["Class"].toString(), values.ReadShortString());
        values.ReadShortString();
        while (!values.EndOfList()) {
            const QString record = values.ReadShortString();
            const QJsonValue dumped = DumpedValue(object, record);
            EXPECT_FALSE(dumped.isUndefined()) << "object " << index << ": " << record.toStdString();
            EXPECT_EQ(Disagreement(values, dumped), "") << "object " << index << ": " << record.toStdString();
        }
        // The first end mark closes the object's records, the second its list of contained
        // objects, which has to be empty here.
        values.ReadListEnd();
        values.ReadListEnd();
        ++index;
    }
    values.ReadListEnd();
    EXPECT_EQ(index, objects.size());

    const QJsonObject envelope = document["envelope"].toObject();
    // The envelope's list follows the objects and holds the short side, the long side and the
    // paper code, to be read in that order.
    values.ReadListStart();
    // The sides show as the shortest decimals of their single-precision values.
    EXPECT_EQ(float(envelope["ShortSideInches"].toDouble()), values.ReadSingle());
    EXPECT_EQ(float(envelope["LongSideInches"].toDouble()), values.ReadSingle());
    EXPECT_EQ(envelope["PaperSizeCode"].toInt(), values.ReadInteger());
}

INSTANTIATE_TEST_SUITE_P(Documents, DumpAgreesWithTheWriterTest, ::testing::ValuesIn(SampleDocuments()),
                         [](const ::testing::TestParamInfo<QString> &info) {
                             const QFileInfo file(info.param);
                             // GoogleTest takes only letters, digits and underscores in a name, so
                             // line-no10.SW in documents becomes documents_line_no10. The folder's
                             // name keeps documents of the same name in both folders apart.
                             QString name = file.dir().dirName() + '_' + file.completeBaseName();
                             return name.replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
                         });

}  // namespace
