/*
 * Checks that a panel holding a symbol or a picture object keeps its content when saved and
 * loaded. Each test places one object in a panel and hands that panel to ExpectRoundTrip, which
 * saves it and then runs two passes of loading and saving. The symbol and picture tests afterwards
 * open first.SW, which the helper leaves behind, in a fresh panel and compare the loaded object
 * with the live original.
 */
#include "StampwellTest.h"

#include "objects/TEImage.h"
#include "objects/TESymbol.h"
#include "platform/picture/PictureFile.h"
#include "surface/TSEnvelopePanel.h"

#include <QFile>

namespace {

class PictureKindsStreamTest : public StampwellTest {
protected:
    static QByteArray Bytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The macro must expand to a string literal, since it is joined to "/pictures/" at compile
    // time.
    static QString Picture(const QString &name) { return QStringLiteral(STAMPWELL_TEST_DATA "/pictures/") + name; }

    // Saves, reads back and saves again: the second file is the first, byte for byte.
    void ExpectRoundTrip(TSEnvelopePanel &panel)
    {
        const QString first = DataPath("first.SW");
        const QString second = DataPath("second.SW");
        const QString third = DataPath("third.SW");
        panel.SaveToFile(first);
        QWidget window;
        auto *reader = new TSEnvelopePanel(&window);
        reader->LoadFromFile(first);
        reader->SaveToFile(second);
        QWidget window2;
        auto *again = new TSEnvelopePanel(&window2);
        again->LoadFromFile(second);
        again->SaveToFile(third);
        // The byte comparison is between the two files written by panels that were themselves
        // loaded. The panel passed in is compared with its first reload by object count, so
        // callers check the object's properties themselves.
        EXPECT_EQ(Bytes(third), Bytes(second));
        EXPECT_EQ(reader->Objects().size(), panel.Objects().size());
    }
};

}  // namespace

TEST_F(PictureKindsStreamTest, SymbolsKeepTheirFontNameAndCode)
{
    QWidget window;
    auto *panel = new TSEnvelopePanel(&window);
    auto *symbol = new TESymbol;
    symbol->ObjectLoaded();
    panel->PlaceCreatedObject(symbol, {10, 10, 60, 60});
    ExpectRoundTrip(*panel);
    QWidget window2;
    auto *reader = new TSEnvelopePanel(&window2);
    reader->LoadFromFile(DataPath("first.SW"));
    // Stops the test before first() is called on an empty list.
    ASSERT_EQ(reader->Objects().size(), 1);
    auto *read = dynamic_cast<TESymbol *>(reader->Objects().first());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Caption(), symbol->Caption());
    EXPECT_EQ(read->Font().name, symbol->Font().name);
    EXPECT_EQ(read->Font().height, symbol->Font().height);
}

TEST_F(PictureKindsStreamTest, PicturesKeepTheirGraphicBytesAndFlags)
{
    const char *files[] = {"quadrants.bmp", "quadrants.emf", "quadrants-plain.wmf", "quadrants-png.ico",
                           "quadrants-24.pcx"};
    for (const char *name : files) {
        QWidget window;
        auto *panel = new TSEnvelopePanel(&window);
        auto *image = new TEImage;
        image->ObjectLoaded();
        panel->PlaceCreatedObject(image, {5, 5, 120, 90});
        const std::optional<StoredGraphic> graphic = LoadPictureFile(Picture(name));
        // A fatal check, because the optional is dereferenced just below; the streamed name tells
        // which picture of the loop failed.
        ASSERT_TRUE(graphic) << name;
        image->SetPicture(*graphic);
        image->SetAutoSize(true);
        ExpectRoundTrip(*panel);
        QWidget window2;
        auto *reader = new TSEnvelopePanel(&window2);
        reader->LoadFromFile(DataPath("first.SW"));
        // value(0) yields a null pointer for an empty list, so the next check covers both a lost
        // object and one of the wrong type.
        auto *read = dynamic_cast<TEImage *>(reader->Objects().value(0));
        ASSERT_NE(read, nullptr) << name;
        ASSERT_TRUE(read->Picture()) << name;
        EXPECT_EQ(read->Picture()->ClassName(), graphic->ClassName()) << name;
        EXPECT_EQ(read->Picture()->FileBytes().toByteArray(), graphic->FileBytes().toByteArray()) << name;
        EXPECT_EQ(read->AutoSize(), image->AutoSize()) << name;
        EXPECT_EQ(read->Stretch(), image->Stretch()) << name;
    }
}

TEST_F(PictureKindsStreamTest, AnEmptyPictureObjectStoresNoPicture)
{
    QWidget window;
    auto *panel = new TSEnvelopePanel(&window);
    auto *image = new TEImage;
    image->ObjectLoaded();
    panel->PlaceCreatedObject(image, {5, 5, 120, 90});
    panel->SaveToFile(DataPath("empty.SW"));
    // Looks for the property name in the raw file, which shows that the property is left out
    // rather than written with no data.
    EXPECT_FALSE(Bytes(DataPath("empty.SW")).contains("Picture.Data"));
    ExpectRoundTrip(*panel);
}
