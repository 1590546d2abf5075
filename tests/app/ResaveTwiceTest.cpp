#include "FileBytes.h"
#include "PrintTestSupport.h"
#include "StampwellTest.h"

#include "batch/BatchCommands.h"
#include "surface/stream/StreamError.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>
#include <QWidget>
#include <memory>
#include <random>

namespace {

// Every document the sources hold: the examples and whatever lies under tests/data, the
// document reader's fuzz seeds among them, each file once.
QStringList CorpusDocuments()
{
    QStringList paths;
    QSet<QString> seen;
    for (const QString &folder : {QStringLiteral(STAMPWELL_SOURCE_DIR "/examples"), QStringLiteral(STAMPWELL_TEST_DATA)}) {
        QDirIterator files(folder, {QStringLiteral("*.SW")}, QDir::Files,
                           QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (files.hasNext()) {
            const QString path = QFileInfo(files.next()).canonicalFilePath();
            if (!seen.contains(path)) {
                seen.insert(path);
                paths << path;
            }
        }
    }
    paths.sort();
    return paths;
}

class ResaveTwiceTest : public StampwellTest, public ::testing::WithParamInterface<QString> {};

}  // namespace

// What --resave writes, --resave writes again byte for byte: a document read is named,
// placed and fitted as its next reading will be.
TEST_P(ResaveTwiceTest, ASecondResaveWritesTheFirstOneByteForByte)
{
    const QString once = DataPath("once.SW");
    const QString twice = DataPath("twice.SW");
    const ProgramRun first = RunStampwell({"--resave", GetParam(), once}, home_.path());
    if (first.status != 0)
        GTEST_SKIP() << "does not read: " << first.err.toStdString();
    const ProgramRun second = RunStampwell({"--resave", once, twice}, home_.path());
    ASSERT_EQ(second.status, 0) << second.err.toStdString();
    EXPECT_EQ(FileBytes(twice), FileBytes(once));
}

INSTANTIATE_TEST_SUITE_P(Corpus, ResaveTwiceTest, ::testing::ValuesIn(CorpusDocuments()),
                         [](const ::testing::TestParamInfo<QString> &info) {
                             const QFileInfo file(info.param);
                             QString name = file.dir().dirName() + '_' + file.completeBaseName();
                             for (QChar &c : name)
                                 if (!c.isLetterOrNumber())
                                     c = QLatin1Char('_');
                             return name.toStdString();
                         });

namespace {

class ResaveTest : public StampwellTest {
protected:
    // --resave's own steps on a panel of the test's: the document as Open reads it, the
    // objects off the envelope purged, the rest written as Save As writes them. False when
    // the document does not read.
    bool Resave(const QString &in, const QString &out)
    {
        QWidget window;
        auto *panel = new TSEnvelopePanel(&window);
        QString reasons;
        QTextStream err(&reasons);
        if (!OpenBatchDocument(*panel, in, err))
            return false;
        panel->PurgeObjects();
        panel->SaveToFile(out);
        return true;
    }
};

// Small changes of a few bytes each, as a fuzzer makes them.
QByteArray Mutated(QByteArray bytes, std::mt19937 &random)
{
    const int changes = 1 + int(random() % 3);
    for (int change = 0; change < changes && !bytes.isEmpty(); ++change) {
        const qsizetype at = qsizetype(random() % quint32(bytes.size()));
        switch (random() % 4) {
        case 0: bytes[at] = char(random()); break;
        case 1: bytes[at] = char(bytes[at] + (random() % 2 ? 1 : -1) * (1 << (random() % 8))); break;
        case 2: bytes.remove(at, 1); break;
        default: bytes.insert(at, char(random())); break;
        }
    }
    return bytes;
}

}  // namespace

// The object off the envelope is dropped; the two kept are written under the names they
// get when that output is read, the first free numbers, not the 0 and 2 they were read with.
TEST_F(ResaveTest, AnObjectOffTheEnvelopeTakesNoNumberFromTheOthers)
{
    const QString once = DataPath("once.SW");
    const QString twice = DataPath("twice.SW");
    ASSERT_EQ(RunStampwell({"--resave", STAMPWELL_TEST_DATA "/resave/off-envelope-no10.SW", once}, home_.path()).status,
              0);
    const QByteArray written = FileBytes(once);
    EXPECT_EQ(written.count("TELineShape"), 2);
    EXPECT_TRUE(written.contains("\x0A" "Component0"));
    EXPECT_TRUE(written.contains("\x0A" "Component1"));
    EXPECT_FALSE(written.contains("Component2"));
    ASSERT_EQ(RunStampwell({"--resave", once, twice}, home_.path()).status, 0);
    EXPECT_EQ(FileBytes(twice), written);
}

// Thousands of damaged documents, those that still read: each resaved twice gives the same
// bytes both times.
TEST_F(ResaveTest, MutatedDocumentsThatReadResaveTwiceToTheSameBytes)
{
    std::mt19937 random(20);
    const QString input = DataPath("mutated.SW");
    const QString once = DataPath("once.SW");
    const QString twice = DataPath("twice.SW");
    int read = 0;
    for (const QString &document : CorpusDocuments()) {
        const QByteArray original = FileBytes(document);
        for (int trial = 0; trial < 400; ++trial) {
            WriteFileBytes(input, Mutated(original, random));
            if (!Resave(input, once))
                continue;
            ++read;
            ASSERT_TRUE(Resave(once, twice));
            ASSERT_EQ(FileBytes(twice), FileBytes(once))
                << "from " << document.toStdString() << ", trial " << trial << ":\n"
                << FileBytes(input).toBase64().toStdString();
        }
    }
    EXPECT_GT(read, 300);
}
