/*
 * Checks how IniFile reads and writes settings: defaults for what is missing, the parsing of
 * numbers and booleans, names matched without regard to case, and rewrites that keep untouched
 * lines byte for byte. A test usually puts raw bytes at one path, calls IniFile, and compares the
 * value read or the whole file, which pins order, line breaks and encoding too. Reads take the
 * file as it stands at the call, so tests may change it behind a living instance. A write that
 * fails throws IniWriteError, whereas a read falls back to the caller's default.
 */
#include "platform/system/IniFile.h"

#include "support/StampwellTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

// The helpers use plain QFile, so what IniFile writes is judged by the bytes on disk and not by
// its own reading.
class IniFileTest : public StampwellTest {
protected:
    QString Path() const { return DataPath(QStringLiteral("SW.ini")); }

    // Opening with WriteOnly empties the file, so each call replaces the whole content. The file
    // closes on return, which flushes the bytes before IniFile looks at them.
    void WriteBytes(const QByteArray &bytes) const
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that cannot be opened gives an empty array, the same as an empty file.
    QByteArray Bytes() const
    {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Reads one stored value the way the preferences read integers.
    int IntegerFrom(const QByteArray &stored, int defaultValue = -99) const
    {
        // The text goes in as it is, so blanks around a value reach the parser. The default -99 is
        // the value of no valid number tested, so it can only mean a fallback.
        WriteBytes("[Envelope Feed]\nPosition=" + stored + "\n");
        return IniFile(Path()).ReadInteger(QStringLiteral("Envelope Feed"), QStringLiteral("Position"), defaultValue);
    }

    bool BoolFrom(const QByteArray &stored, bool defaultValue) const
    {
        WriteBytes("[Hints]\nOn=" + stored + "\n");
        return IniFile(Path()).ReadBool(QStringLiteral("Hints"), QStringLiteral("On"), defaultValue);
    }
};

TEST_F(IniFileTest, FirstWritesCreateTheFileInSettingsLayout)
{
    IniFile ini(Path());
    ini.WriteString(QStringLiteral("Envelope Printer"), QStringLiteral("Printer"), QStringLiteral("EnvelopeWriter"));
    ini.WriteInteger(QStringLiteral("Envelope Printer"), QStringLiteral("Orientation"), 1);
    ini.WriteBool(QStringLiteral("Hints"), QStringLiteral("On"), false);
    ini.WriteBool(QStringLiteral("Envelope Printer"), QStringLiteral("ShowSetupBeforePrint"), true);

    // ShowSetupBeforePrint was written after [Hints] existed, yet it lands at the end of its own
    // section, above the blank line that parts the two. Booleans are stored as 1 and 0.
    EXPECT_EQ(Bytes(), QByteArray("[Envelope Printer]\n"
                                  "Printer=EnvelopeWriter\n"
                                  "Orientation=1\n"
                                  "ShowSetupBeforePrint=1\n"
                                  "\n"
                                  "[Hints]\n"
                                  "On=0\n"));
}

TEST_F(IniFileTest, MissingFileSectionOrKeyReadsAsTheDefault)
{
    IniFile ini(Path());
    // There is no file at this point; the same instance reads the one made below.
    EXPECT_EQ(ini.ReadString(QStringLiteral("AddressFont"), QStringLiteral("Name"), QStringLiteral("Arial")),
              QStringLiteral("Arial"));
    WriteBytes("[AddressFont]\nSize=12\n");
    // A missing section, then a missing key in a section that exists, then a key that is there and
    // wins over the default 10.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("ReturnFont"), QStringLiteral("Size"), 10), 10);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("AddressFont"), QStringLiteral("Color"), 5), 5);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("AddressFont"), QStringLiteral("Size"), 10), 12);
}

TEST_F(IniFileTest, SectionsAndKeysMatchWithoutRegardToCase)
{
    WriteBytes("[envelope printer]\nprinter=PlainOffice\nPAPER=A4\n");
    IniFile ini(Path());
    EXPECT_EQ(ini.ReadString(QStringLiteral("Envelope Printer"), QStringLiteral("Printer"), QString()),
              QStringLiteral("PlainOffice"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("ENVELOPE PRINTER"), QStringLiteral("paper"), QString()),
              QStringLiteral("A4"));

    ini.WriteString(QStringLiteral("Envelope Printer"), QStringLiteral("Printer"), QStringLiteral("EnvelopeWriter"));
    // The line keeps the file's own spelling of section and key; only the value changes, and no
    // second Printer line appears.
    EXPECT_EQ(Bytes(), QByteArray("[envelope printer]\nprinter=EnvelopeWriter\nPAPER=A4\n"));
}

TEST_F(IniFileTest, HandEditedCommentsAndDuplicatesSurviveARewrite)
{
    const QByteArray handEdited = "; written by hand\r\n"
                                  "[Envelope Feed]\r\n"
                                  "Orientation = 0\r\n"
                                  "# my printer takes them face up\r\n"
                                  "Facing=0\r\n"
                                  "Facing=1\r\n"
                                  "\r\n"
                                  "[Unknown]\r\n"
                                  "Something=kept\r\n";
    WriteBytes(handEdited);
    IniFile ini(Path());
    // Of two equal keys the first counts, so this is 0 and not 1. The blanks around the equals
    // sign of Orientation are no part of its key or value.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Envelope Feed"), QStringLiteral("Facing"), 7), 0);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Envelope Feed"), QStringLiteral("Orientation"), 7), 0);

    ini.WriteInteger(QStringLiteral("Envelope Feed"), QStringLiteral("Facing"), 1);
    ini.WriteInteger(QStringLiteral("Envelope Feed"), QStringLiteral("Position"), 2);

    // The write changed the first Facing, the line that reads take, and left the second alone.
    // Position is new and goes after the section's last key, before the blank line, with the
    // file's own \r\n.
    EXPECT_EQ(Bytes(), QByteArray("; written by hand\r\n"
                                  "[Envelope Feed]\r\n"
                                  "Orientation = 0\r\n"
                                  "# my printer takes them face up\r\n"
                                  "Facing=1\r\n"
                                  "Facing=1\r\n"
                                  "Position=2\r\n"
                                  "\r\n"
                                  "[Unknown]\r\n"
                                  "Something=kept\r\n"));
}

TEST_F(IniFileTest, IntegersAreDecimalOrHexadecimalAndAnythingElseReadsAsTheDefault)
{
    EXPECT_EQ(IntegerFrom("42"), 42);
    EXPECT_EQ(IntegerFrom("-7"), -7);
    EXPECT_EQ(IntegerFrom("+3"), 3);
    EXPECT_EQ(IntegerFrom("  5  "), 5);
    EXPECT_EQ(IntegerFrom("0x1F"), 31);
    EXPECT_EQ(IntegerFrom("0XfF"), 255);
    EXPECT_EQ(IntegerFrom("0x00FFFFFF"), 0xFFFFFF);
    // Hexadecimal is taken as a 32-bit pattern, so all bits set gives -1. One digit more,
    // 0x1FFFFFFFF, no longer fits and reads as the default, as does decimal 2147483648, one above
    // the largest int.
    EXPECT_EQ(IntegerFrom("0xFFFFFFFF"), -1);
    // Spelled as a subtraction because the literal 2147483648 does not fit an int.
    EXPECT_EQ(IntegerFrom("-2147483648"), -2147483647 - 1);
    EXPECT_EQ(IntegerFrom("2147483647"), 2147483647);

    // From here on the text is refused as a whole: the 12 of 12abc is not used, nor is a prefix
    // without digits, a doubled prefix or a number with a blank inside.
    EXPECT_EQ(IntegerFrom("abc"), -99);
    EXPECT_EQ(IntegerFrom("12abc"), -99);
    EXPECT_EQ(IntegerFrom(""), -99);
    EXPECT_EQ(IntegerFrom("0x"), -99);
    EXPECT_EQ(IntegerFrom("0x0x5"), -99);
    EXPECT_EQ(IntegerFrom("0x1FFFFFFFF"), -99);
    EXPECT_EQ(IntegerFrom("2147483648"), -99);
    EXPECT_EQ(IntegerFrom("1 2"), -99);
    EXPECT_EQ(IntegerFrom("- 1"), -99);
    EXPECT_EQ(IntegerFrom("1.5"), -99);
}

TEST_F(IniFileTest, BooleansAreAnyNonZeroIntegerAndANonNumberReadsAsTheDefault)
{
    // For numbers the default is the opposite of the expected result, so a fallback would show.
    // The last two texts are no numbers and return the default, even the word true.
    EXPECT_TRUE(BoolFrom("1", false));
    EXPECT_FALSE(BoolFrom("0", true));
    EXPECT_TRUE(BoolFrom("2", false));
    EXPECT_TRUE(BoolFrom("-1", false));
    EXPECT_FALSE(BoolFrom("0x0", true));
    EXPECT_TRUE(BoolFrom("yes", true));
    EXPECT_FALSE(BoolFrom("true", false));
}

TEST_F(IniFileTest, StringsReadBackAtMost1023Characters)
{
    IniFile ini(Path());
    const QString longName(2000, QLatin1Char('n'));
    ini.WriteString(QStringLiteral("MRU"), QStringLiteral("F0"), longName);
    // Of 2000 characters the first 1023 come back; the rest is dropped without an error.
    EXPECT_EQ(ini.ReadString(QStringLiteral("MRU"), QStringLiteral("F0"), QString()), longName.left(1023));
}

TEST_F(IniFileTest, AValueCannotSmuggleInALineOfItsOwn)
{
    IniFile ini(Path());
    ini.WriteBool(QStringLiteral("Hints"), QStringLiteral("On"), true);
    ini.WriteString(QStringLiteral("MRU"), QStringLiteral("F0"), QStringLiteral("a.SW\n[Hints]\r\nOn=0"));

    // Each break character became a blank, one for \n and two for \r\n, so the text stayed on one
    // line. Had the breaks been kept, the value would have brought a [Hints] section with On=0
    // into the file.
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("Hints"), QStringLiteral("On"), false));
    EXPECT_EQ(ini.ReadString(QStringLiteral("MRU"), QStringLiteral("F0"), QString()),
              QStringLiteral("a.SW [Hints]  On=0"));
}

TEST_F(IniFileTest, EveryReadSeesTheFileAsItIsNow)
{
    IniFile ini(Path());
    ini.WriteInteger(QStringLiteral("Envelope Feed"), QStringLiteral("Position"), 1);
    WriteBytes("[Envelope Feed]\nPosition=0\n");
    // A remembered value would give 1 and a fallback 2; only the file as it is now gives 0.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Envelope Feed"), QStringLiteral("Position"), 2), 0);
}

TEST_F(IniFileTest, AFileThatCannotBeWrittenRaisesTheUsersMessage)
{
    // A folder under the file's name makes the write fail for root as well, which permission bits
    // would not do.
    ASSERT_TRUE(QDir(home_.path()).mkdir(QStringLiteral("SW.ini")));
    IniFile ini(Path());
    try {
        ini.WriteBool(QStringLiteral("Hints"), QStringLiteral("On"), true);
        FAIL() << "the write did not fail";
    } catch (const IniWriteError &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Unable to write to ") + Path() + QStringLiteral(": Is a directory"));
    }
    // The same obstacle does not make a read throw; it gives the default.
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("Hints"), QStringLiteral("On"), true));
}

TEST_F(IniFileTest, ASectionReadsAsItsValuesInFileOrderWhateverTheKeys)
{
    WriteBytes("[Hints]\nOn=1\n[mru]\nF1=/b.SW\n; a note\nanything=/a=b.SW\nF0=/c.SW\n\n[MRU]\nF0=/second.SW\n");
    // [mru] comes first and so is the section read, while /second.SW in the later [MRU] is left
    // out. The note is skipped, and a line is split at its first equals sign, so /a=b.SW keeps its
    // own.
    EXPECT_EQ(IniFile(Path()).ReadSectionValues(QStringLiteral("MRU")),
              QStringList({QStringLiteral("/b.SW"), QStringLiteral("/a=b.SW"), QStringLiteral("/c.SW")}));
    EXPECT_TRUE(IniFile(Path()).ReadSectionValues(QStringLiteral("Missing")).isEmpty());
}

TEST_F(IniFileTest, WritingASectionReplacesItWhereItStoodInOneWrite)
{
    WriteBytes("[Hints]\nOn=1\n\n[MRU]\nF0=/old.SW\nF1=/older.SW\n\n[Warn]\nPaperSize=0\n\n[mru]\nF9=/dup.SW\n");
    IniFile ini(Path());
    ini.WriteSection(QStringLiteral("MRU"), {{QStringLiteral("F0"), QStringLiteral("/new.SW")},
                                             {QStringLiteral("F1"), QStringLiteral("/old\n.SW")}});
    // The new lines stand where the first MRU section stood, and the duplicate [mru] at the end is
    // gone, leaving the blank line that came before it. The break inside the second value became a
    // blank.
    EXPECT_EQ(Bytes(), "[Hints]\nOn=1\n\n[MRU]\nF0=/new.SW\nF1=/old .SW\n\n[Warn]\nPaperSize=0\n\n");

    // An empty list removes the keys but keeps the header. The new section below goes to the end,
    // where the blank line already there serves as the separator.
    ini.WriteSection(QStringLiteral("MRU"), {});
    ini.WriteSection(QStringLiteral("Placement"), {{QStringLiteral("Left"), QStringLiteral("3")}});
    EXPECT_EQ(Bytes(), "[Hints]\nOn=1\n\n[MRU]\n\n[Warn]\nPaperSize=0\n\n[Placement]\nLeft=3\n");
}

}  // namespace

// Lines a write does not touch keep their bytes whatever the file's encoding; the written
// line is readable in it.
TEST_F(IniFileTest, AWriteKeepsTheBytesOfEveryLineItDoesNotChange)
{
    struct Case {
        const char *name;
        QByteArray before;
        QByteArray after;
    };
    // With two byte order marks before it, the first [Placement] is not taken as a header, so the
    // second section gets the 5. QByteArrayLiteral keeps the zero bytes, at which a plain C string
    // would end. The UTF-16 literals are split before the digit because \0 followed by 1 would
    // read as the single octal escape \01. The binary case ends without a line break, and none is
    // added.
    const QList<Case> cases = {
        {"Latin-1 path", "[Merge /home/m\xFCller/a.SW]\nSource=/home/m\xFCller/l.csv\n[Placement]\nLeft=1\n",
         "[Merge /home/m\xFCller/a.SW]\nSource=/home/m\xFCller/l.csv\n[Placement]\nLeft=5\n"},
        {"stacked byte order marks", "\xEF\xBB\xBF\xEF\xBB\xBF[Placement]\nLeft=1\n[Placement]\nLeft=2\n",
         "\xEF\xBB\xBF\xEF\xBB\xBF[Placement]\nLeft=1\n[Placement]\nLeft=5\n"},
        {"binary and no last break", QByteArrayLiteral("\x00\x01\xFE\r\n[Placement]\r\nLeft=1\r\nx\x81\x00"),
         QByteArrayLiteral("\x00\x01\xFE\r\n[Placement]\r\nLeft=5\r\nx\x81\x00")},
        {"UTF-16", QByteArrayLiteral("\xFF\xFE[\0P\0]\0\r\0\n\0L\0e\0f\0t\0=\0" "1\0\r\0\n\0"),
         QByteArrayLiteral("\xFF\xFE[\0P\0]\0\r\0\n\0L\0e\0f\0t\0=\0" "5\0\r\0\n\0")},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        WriteBytes(test.before);
        IniFile ini(Path());
        const QString section = QString::fromLatin1(test.name) == QStringLiteral("UTF-16") ? QStringLiteral("P")
                                                                                              : QStringLiteral("Placement");
        ini.WriteInteger(section, QStringLiteral("Left"), 5);
        EXPECT_EQ(Bytes(), test.after);
        // Reading the value back shows that the new line was written in the encoding in which the
        // file is read.
        EXPECT_EQ(ini.ReadInteger(section, QStringLiteral("Left"), 0), 5);
    }
}

TEST_F(IniFileTest, ALineThatIsNotUtf8ReadsAsWindows1252)
{
    // The choice is made line by line: FC and 80 are no UTF-8 here and read as ü and € of
    // Windows-1252, while C3 BC C3 9F in the next line is valid UTF-8 for üß. The literal is split
    // before the e, which would otherwise count as a further hex digit.
    WriteBytes("[Merge /a.SW]\nSource=/home/m\xFCller/\x80.csv\nName=Gr\xC3\xBC\xC3\x9F" "e\n");
    IniFile ini(Path());
    EXPECT_EQ(ini.ReadString(QStringLiteral("Merge /a.SW"), QStringLiteral("Source"), QString()),
              QString::fromUtf8("/home/müller/€.csv"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Merge /a.SW"), QStringLiteral("Name"), QString()), QString::fromUtf8("Grüße"));
}

// A second section of a name is never read, neither for its keys nor for its values.
TEST_F(IniFileTest, ADuplicateSectionLendsNoKeys)
{
    WriteBytes("[Calibration X]\nOffsetX=3\n\n[calibration x]\nOffsetX=9\nOffsetY=7\n");
    IniFile ini(Path());
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Calibration X"), QStringLiteral("OffsetX"), 0), 3);
    // OffsetY stands only in the second section, so the default is returned and not 7.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Calibration X"), QStringLiteral("OffsetY"), 0), 0);
    ini.WriteInteger(QStringLiteral("Calibration X"), QStringLiteral("OffsetY"), 1);
    // The write follows the same rule: OffsetY is added to the first section, and the 7 in the
    // second stays.
    EXPECT_EQ(Bytes(), QByteArray("[Calibration X]\nOffsetX=3\nOffsetY=1\n\n[calibration x]\nOffsetX=9\nOffsetY=7\n"));
}

TEST_F(IniFileTest, ASettingsFileThatIsNotARegularFileReadsAsMissingAndIsNeverReplaced)
{
    // A FIFO without a writer would block a plain open for reading, so the read below also shows
    // that IniFile does not wait.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path()).constData(), 0600), 0);
    IniFile ini(Path());
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Hints"), QStringLiteral("On"), 4), 4);
    EXPECT_THROW(ini.WriteBool(QStringLiteral("Hints"), QStringLiteral("On"), true), IniWriteError);
    // A section without any keys is refused in the same way.
    EXPECT_THROW(ini.WriteSection(QStringLiteral("MRU"), {}), IniWriteError);
    // A save that renamed a new file over the path would have left a regular file here.
    EXPECT_FALSE(QFileInfo(Path()).isFile());
}
