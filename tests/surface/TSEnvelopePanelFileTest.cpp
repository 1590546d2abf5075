/*
 * Checks how an envelope panel saves to and loads from document files, both on success and when a
 * read or write stops part-way. Tests either build the expected or damaged bytes by hand from
 * small helpers, or save a panel and compare files. After each operation they look at the objects,
 * zoom, envelope fields and stacking order, since a failure must leave the panel usable and an
 * earlier file intact. A parameterized test at the end sends the sample documents through a load
 * and a save.
 */
#include "surface/TSEnvelopePanel.h"

#include "surface/TGHandle.h"
#include "surface/stream/StreamClasses.h"
#include "surface/stream/StreamError.h"

#include "support/SmallTmpfs.h"
#include "support/StampwellTest.h"
#include "support/StreamBytes.h"
#include "support/StreamTestKind.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace {

// An unreadable file and an empty one both give an empty array, which is why the sample test
// asserts that its original is not empty.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed open ends this helper but not the calling test, as ASSERT_TRUE returns from the
// function it stands in. The bytes reach the disk when the local QFile closes on return.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The message of the StreamError the action throws; empty when it throws none.
QString StreamFailure(const std::function<void()> &action)
{
    // Exceptions of other types are not caught here and reach the test framework.
    try {
        action();
    } catch (const StreamError &error) {
        return error.Message();
    }
    return QString();
}

// A kind no stream knows.
class Unstreamable : public TGGraphicControl {
public:
    using TGGraphicControl::TGGraphicControl;
    QString ClassName() const override { return QStringLiteral("TUnstreamable"); }
};

class EnvelopePanelFileTest : public StampwellTest {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        RegisteredStreamClasses().Register(TestKindStreamClass());
        window_.resize(1200, 800);
        // The window is the panel's parent and so deletes it; the fixture keeps a plain pointer.
        panel_ = new TSEnvelopePanel(&window_);
        panel_->setGeometry(0, 0, 912, 396);
        window_.show();
        Settle();
    }

    // The bounds are taken as screen pixels and are not scaled to the panel's zoom. Each object
    // gets the same name, so tests tell objects apart by position or bounds. HookAllObjects comes
    // last, once the object is complete, to make the panel take it up.
    StreamTestKind *AddObject(QRect bounds)
    {
        auto *object = new StreamTestKind(QStringLiteral("TTestKind"), panel_);
        object->setObjectName(QStringLiteral("Special1"));
        object->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
        object->ObjectLoaded();
        object->show();
        panel_->HookAllObjects();
        return object;
    }

    // Leaves out objects of other kinds, such as Unstreamable, and keeps the panel's order.
    QList<StreamTestKind *> PanelObjects() const
    {
        QList<StreamTestKind *> objects;
        for (TGGraphicControl *object : panel_->Objects())
            if (auto *kind = dynamic_cast<StreamTestKind *>(object))
                objects.append(kind);
        return objects;
    }

    QWidget window_;
    TSEnvelopePanel *panel_ = nullptr;
};

TEST_F(EnvelopePanelFileTest, AnEmptyEnvelopeIsAnEmptyListThenTheEnvelopeList)
{
    const QString path = DataPath(QStringLiteral("empty.SW"));
    panel_->SaveToFile(path);
    // No envelope was set before the save, so these are the values a new panel starts with.
    EXPECT_EQ(FileBytes(path), (Bytes("01 00") + Envelope10List()));
}

TEST_F(EnvelopePanelFileTest, SavingAtAnyZoomStoresTheFullSizeGeometry)
{
    StreamTestKind *object = AddObject(QRect(10, 20, 100, 15));
    const QString atFull = DataPath(QStringLiteral("full.SW"));
    const QString atSixty = DataPath(QStringLiteral("sixty.SW"));
    panel_->SaveToFile(atFull);
    panel_->SetZoomFactor(0.6f);
    // At 0.6 the bounds (10, 20, 100, 15) become (6, 12, 60, 9). A save that stored these would
    // make the two files differ.
    ASSERT_EQ(object->geometry(), QRect(6, 12, 60, 9));
    panel_->SaveToFile(atSixty);

    EXPECT_EQ(FileBytes(atSixty), FileBytes(atFull));
    // 0x64 is 100, the full-size width. Without this check two files that agree on a wrong width
    // would pass.
    EXPECT_TRUE(FileBytes(atFull).contains(Property("Width", "02 64")));
    // The user goes on at the zoom they had.
    EXPECT_EQ(object->geometry(), QRect(6, 12, 60, 9));
    EXPECT_FLOAT_EQ(object->ObjectZoom(), 0.6f);
    // A panel left with updates disabled would no longer repaint, so saving has to turn them back
    // on.
    EXPECT_TRUE(panel_->updatesEnabled());
}

TEST_F(EnvelopePanelFileTest, LoadedObjectsTakeThePanelsZoomAndFreshNames)
{
    // Some other part of the window already owns the first name.
    QObject taken(&window_);
    taken.setObjectName(QStringLiteral("Component0"));
    // The values are 10, 20, 100 and 15 at full size, which the panel's zoom of 0.6 turns into (6,
    // 12, 60, 9).
    const QByteArray record = Property("Left", "02 0A") + Property("Top", "02 14") + Property("Width", "02 64")
                            + Property("Height", "02 0F") + Bytes("00 00");
    const QString path = DataPath(QStringLiteral("two.SW"));
    WriteFile(path, Bytes("01") + RecordStart("TTestKind", "Special1") + record + RecordStart("TTestKind", "Component0")
                        + record + Bytes("00") + Envelope10List());
    panel_->SetZoomFactor(0.6f);

    panel_->LoadFromFile(path);

    const QList<StreamTestKind *> objects = PanelObjects();
    ASSERT_EQ(objects.size(), 2);
    // Stored names are dropped, even the second record's Component0. As that name is taken
    // elsewhere in the window, numbering goes on with Component1 and Component2, so the search for
    // a free name reaches beyond the panel.
    EXPECT_EQ(objects[0]->objectName(), QStringLiteral("Component1"));
    EXPECT_EQ(objects[1]->objectName(), QStringLiteral("Component2"));
    for (const StreamTestKind *object : objects) {
        EXPECT_EQ(object->geometry(), QRect(6, 12, 60, 9));
        EXPECT_FLOAT_EQ(object->ObjectZoom(), 0.6f);
        EXPECT_TRUE(object->isVisible());
    }
}

TEST_F(EnvelopePanelFileTest, EnvelopeSizesStoredAsIntegersReadAsFloats)
{
    const QString path = DataPath(QStringLiteral("integers.SW"));
    // After the empty object list come the integers 4 (02 04), 11 (03 0B 00) and 37 (02 25). The
    // first two land in float fields and must be converted, not rejected.
    WriteFile(path, Bytes("01 00 01 02 04 03 0B 00 02 25 00"));
    panel_->LoadFromFile(path);
    EXPECT_EQ(panel_->Envelope(), (EnvelopeSize{4.0f, 11.0f, 37}));
}

TEST_F(EnvelopePanelFileTest, OpeningAFileThatDoesNotExistChangesNothing)
{
    AddObject(QRect(1, 2, 30, 40));
    panel_->SetEnvelope({4.5f, 6.375f, 28});
    // Loading a missing file is not an error: nothing is thrown, and the object and envelope set
    // above remain.
    EXPECT_EQ(StreamFailure([&]() { panel_->LoadFromFile(DataPath(QStringLiteral("gone.SW"))); }), QString());
    EXPECT_EQ(PanelObjects().size(), 1);
    EXPECT_EQ(panel_->Envelope().PaperSizeCode, 28);
}

TEST_F(EnvelopePanelFileTest, AFailedLoadKeepsTheObjectsReadBeforeAndTheEnvelopeFields)
{
    const QString path = DataPath(QStringLiteral("damaged.SW"));
    // The second record stores text where Width needs a number, so reading stops there and never
    // reaches the envelope list behind it.
    WriteFile(path, Bytes("01") + RecordStart("TTestKind", "A") + Property("Width", "02 64") + Bytes("00 00")
                        + RecordStart("TTestKind", "B") + Property("Width", "07") + Short("Wide") + Bytes("00 00 00")
                        + Envelope10List());
    panel_->SetZoomFactor(0.5f);
    panel_->SetEnvelope({4.33f, 9.06f, 35});

    // The message uses the fresh name Component1, not the stored name B, because the first record
    // has already taken Component0.
    EXPECT_EQ(StreamFailure([&]() { panel_->LoadFromFile(path); }),
              QStringLiteral("Error reading Component1.Width: Invalid property value"));
    const QList<StreamTestKind *> objects = PanelObjects();
    // The half-read second object is gone, while the first stays and is scaled: its stored width
    // of 100 shows as 50 at zoom 0.5.
    ASSERT_EQ(objects.size(), 1);
    EXPECT_EQ(objects[0]->Width(), 50);
    EXPECT_EQ(panel_->Envelope().PaperSizeCode, 35);
}

// The mouse must still reach the selection frame over everything a read brought, and the
// drag frames must still show above it, whether the read got through or stopped part-way.
TEST_F(EnvelopePanelFileTest, AReadOfManyObjectsLeavesTheFrameAndTheDragFramesOnTop)
{
    // Origins stay within (59, 39) and each object is 80 by 50, so the objects pile up, and many
    // of them cover the point (50, 35) tested below.
    for (int i = 0; i < 300; ++i)
        AddObject(QRect(i % 60, i % 40, 80, 50));
    const QString path = DataPath(QStringLiteral("many.SW"));
    panel_->SaveToFile(path);
    const QByteArray whole = FileBytes(path);
    const QWidget *overlay = panel_->findChild<QWidget *>(QStringLiteral("DragFrameOverlay"));
    ASSERT_NE(overlay, nullptr);

    for (const bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort ? "cut short" : "whole");
        panel_->ClearObjects();
        Settle();
        // This object covers (50, 35) and is selected before the load, so the frame lies over that
        // point and the loaded objects arrive after it.
        StreamTestKind *selected = AddObject(QRect(30, 20, 40, 30));
        panel_->Frame()->AddToSelection(selected);
        // Two thirds of the file hold about 200 of the 300 objects, enough for the check for more
        // than 150 to hold in both rounds.
        WriteFile(path, cutShort ? whole.left(whole.size() * 2 / 3) : whole);

        const QString failure = StreamFailure([&]() { panel_->LoadFromFile(path); });

        EXPECT_EQ(failure.isEmpty(), !cutShort);
        ASSERT_GT(PanelObjects().size(), 150);
        EXPECT_EQ(panel_->childAt(QPoint(50, 35)), panel_->Frame());
        // Qt keeps sibling widgets in stacking order in the children list, so a higher index means
        // nearer the top.
        const QObjectList stack = panel_->children();
        const qsizetype frameAt = stack.indexOf(panel_->Frame());
        for (TGGraphicControl *object : panel_->Objects())
            ASSERT_LT(stack.indexOf(object), frameAt);
        EXPECT_GT(stack.indexOf(overlay), frameAt);
    }
}

TEST_F(EnvelopePanelFileTest, SavingWhereNoFileCanBeMadeFails)
{
    const QString path = DataPath(QStringLiteral("no/such/folder/env.SW"));
    // The message carries both the path and the system's reason.
    EXPECT_EQ(StreamFailure([&]() { panel_->SaveToFile(path); }), QStringLiteral("Cannot create file ") + path + QStringLiteral(": No such file or directory"));
}

TEST_F(EnvelopePanelFileTest, AFailedSaveLeavesThePreviousFileAndTheZoom)
{
    const QString path = DataPath(QStringLiteral("kept.SW"));
    WriteFile(path, QByteArrayLiteral("previous contents"));
    panel_->SetZoomFactor(0.6f);
    AddObject(QRect(6, 12, 60, 9));
    // Added after a good object, so the save fails on a class that cannot be written while another
    // object is there to be restored to its zoomed bounds.
    auto *unknown = new Unstreamable(panel_);
    unknown->SetBounds(3, 3, 30, 30);
    panel_->HookAllObjects();

    EXPECT_EQ(StreamFailure([&]() { panel_->SaveToFile(path); }), QStringLiteral("Class TUnstreamable not found"));
    EXPECT_EQ(FileBytes(path), QByteArrayLiteral("previous contents"));
    EXPECT_EQ(PanelObjects().first()->geometry(), QRect(6, 12, 60, 9));
    EXPECT_EQ(unknown->geometry(), QRect(3, 3, 30, 30));
    EXPECT_TRUE(panel_->updatesEnabled());
    // No second file may be left in the folder by the failed save.
    EXPECT_EQ(QDir(home_.path()).entryList(QDir::Files), QStringList({QStringLiteral("kept.SW")}));
}

TEST_F(EnvelopePanelFileTest, SavingOntoAFullFileSystemKeepsTheEarlierDocumentAndSaysWhy)
{
    std::unique_ptr<SmallTmpfs> tmpfs;
    MOUNT_SMALL_TMPFS_OR_SKIP(tmpfs);
    const QString path = tmpfs->FilePath(QStringLiteral("doc.SW"));
    const QByteArray earlier = FileBytes(QStringLiteral(STAMPWELL_TEST_DATA "/documents/address-no10.SW"));
    WriteFile(path, earlier);
    // The earlier document is written first, as the fill leaves no room for it. The listing
    // follows the fill and includes hidden files, so a left-over temporary file would be noticed.
    tmpfs->Fill();
    const QStringList entries = QDir(tmpfs->Path()).entryList(QDir::Files | QDir::Hidden);
    panel_->SetZoomFactor(0.6f);
    AddObject(QRect(6, 12, 60, 9));

    EXPECT_EQ(StreamFailure([&]() { panel_->SaveToFile(path); }),
              QStringLiteral("Stream write error: No space left on device"));
    EXPECT_EQ(FileBytes(path), earlier);
    EXPECT_EQ(QDir(tmpfs->Path()).entryList(QDir::Files | QDir::Hidden), entries);
    EXPECT_EQ(PanelObjects().first()->geometry(), QRect(6, 12, 60, 9));
    EXPECT_TRUE(panel_->updatesEnabled());
}

// Every sample document reads and writes back byte for byte.
class SampleDocumentTest : public EnvelopePanelFileTest, public ::testing::WithParamInterface<QString> {};

TEST_P(SampleDocumentTest, ReadsAndWritesBackByteForByte)
{
    const QString sample = QStringLiteral(STAMPWELL_TEST_DATA "/documents/") + GetParam();
    const QByteArray original = FileBytes(sample);
    ASSERT_FALSE(original.isEmpty());
    panel_->LoadFromFile(sample);
    const QString copy = DataPath(GetParam());
    panel_->SaveToFile(copy);
    EXPECT_EQ(FileBytes(copy), original);
}

// The folder is listed when the tests are registered, so a new .SW file there becomes a test case
// without a change here.
INSTANTIATE_TEST_SUITE_P(Documents, SampleDocumentTest,
                         ::testing::ValuesIn(QDir(QStringLiteral(STAMPWELL_TEST_DATA "/documents"))
                                                 .entryList({QStringLiteral("*.SW")}, QDir::Files, QDir::Name)),
                         [](const ::testing::TestParamInfo<QString> &info) {
                             // Test names may hold just letters, digits and underscores, so the
                             // part before the first dot is kept and dashes are replaced:
                             // address-no10.SW becomes address_no10. Two samples must not end up
                             // with the same name.
                             return info.param.section(QLatin1Char('.'), 0, 0).replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
                         });

}  // namespace
