/*
 * Compares the clipart folder in the source tree with what MakeClipArt produces, byte for byte and
 * name for name, then loads and draws each picture found there, and last compares the copy beside
 * the built program with it. The source folder is the common reference and is read from disk
 * afresh by each check. The parameter list is its directory listing, so an added picture gets a
 * drawing check without a change here.
 */
#include "PictureTestSupport.h"

#include "ClipArt.h"
#include "platform/picture/PictureFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

QDir ShippedFolder()
{
    return QDir(QStringLiteral(STAMPWELL_SOURCE_DIR "/clipart"));
}

QByteArray Read(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing picture shows up as a difference
    // and the loop goes on to the next one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ClipArt, ShippedFilesAreWhatTheGeneratorMakes)
{
    const QList<ClipArtFile> made = MakeClipArt();
    QStringList names;
    for (const ClipArtFile &file : made) {
        names.append(file.name);
        EXPECT_EQ(Read(ShippedFolder().filePath(file.name)), file.bytes)
            << file.name.toStdString() << " differs; run stampwell_make_clipart clipart";
    }
    // entryList returns its names sorted, so the generator's list needs the same order before the
    // two compare element by element.
    names.sort();
    EXPECT_EQ(ShippedFolder().entryList(QDir::Files, QDir::Name), names) << "no file in the folder comes from elsewhere";
    EXPECT_GE(names.size(), 20);
    EXPECT_GE(names.filter(QStringLiteral(".wmf")).size(), 15);
    EXPECT_GE(names.filter(QStringLiteral(".bmp")).size(), 4);
}

class ShippedPicture : public ::testing::TestWithParam<QString> {};

TEST_P(ShippedPicture, LoadsAndDraws)
{
    const QString path = ShippedFolder().filePath(GetParam());
    const std::optional<StoredGraphic> graphic = LoadPictureFile(path);
    ASSERT_TRUE(graphic);
    const bool metafile = GetParam().endsWith(QStringLiteral(".wmf"));
    EXPECT_EQ(graphic->GraphicKind(), metafile ? StoredGraphic::Kind::Metafile : StoredGraphic::Kind::Bitmap);
    const QSize size = graphic->NaturalSize(96);
    EXPECT_GE(size.width(), 48);
    EXPECT_GE(size.height(), 24);
    EXPECT_LE(size.width(), 600);
    const QImage drawn = DrawOnImage(*graphic, size);
    EXPECT_GT(InkCoverage(drawn, drawn.rect()), 0.05);
    // A placeable header that says what it holds: kept as the file is.
    EXPECT_EQ(graphic->FileBytes(), QByteArrayView(Read(path)));
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedPicture,
                         ::testing::ValuesIn(ShippedFolder().entryList(QDir::Files, QDir::Name)),
                         [](const ::testing::TestParamInfo<QString> &info) {
                             // Test names may hold only letters, digits and underscores, so
                             // thank-you.wmf becomes thank_you_wmf.
                             std::string name = info.param.toStdString();
                             for (char &c : name)
                                 c = std::isalnum(uchar(c)) ? c : '_';
                             return name;
                         });

TEST(ClipArt, TravelsBesideTheProgram)
{
    const QDir besideProgram(QFileInfo(QStringLiteral(STAMPWELL_PROGRAM)).dir().filePath(QStringLiteral("clipart")));
    for (const QString &name : ShippedFolder().entryList(QDir::Files))
        EXPECT_EQ(Read(besideProgram.filePath(name)), Read(ShippedFolder().filePath(name))) << name.toStdString();
}

}  // namespace
