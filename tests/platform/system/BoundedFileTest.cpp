/*
 * Runs one table of inputs through both ways of taking in a file of limited size:
 * BoundedFile::Read, which returns the bytes, and BoundedFile::Open, which hands out a descriptor.
 * Each case makes its input and states the failure, message and bytes to expect, and both calls
 * must report the same failure.
 */
#include "platform/system/BoundedFile.h"

#include "support/FileBytes.h"
#include "support/StampwellTest.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 kLimit = 16;

struct ReadCase {
    // Also the suffix of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char *name;
    // Makes the file at the path.
    std::function<void(const QString &)> make;
    BoundedFile::Failure failure;
    QString message;
    QByteArray bytes;
};

// GoogleTest finds this through the argument's type and prints the name instead of the struct's
// raw bytes.
void PrintTo(const ReadCase &c, std::ostream *out)
{
    *out << c.name;
}

class BoundedRead : public StampwellTest, public ::testing::WithParamInterface<ReadCase> {};

// Only a regular file within the limit is read; anything else is told at once, without
// waiting for a writer or reading without end.
TEST_P(BoundedRead, ReadsOnlyARegularFileWithinTheLimit)
{
    const ReadCase &c = GetParam();
    const QString path = DataPath("input");
    c.make(path);
    const BoundedFile file = BoundedFile::Read(path, kLimit);
    EXPECT_EQ(file.failure, c.failure);
    EXPECT_EQ(file.Message(), c.message);
    EXPECT_EQ(file.bytes, c.bytes);

    // Starts at -1, so that a descriptor left alone by a failed Open counts as none.
    int descriptor = -1;
    const BoundedFile opened = BoundedFile::Open(path, kLimit, descriptor);
    EXPECT_EQ(opened.failure, c.failure);
    EXPECT_EQ(descriptor >= 0, c.failure == BoundedFile::Failure::None);
    if (descriptor >= 0) {
        QFile streamed;
        // AutoCloseHandle gives the descriptor to QFile, which closes it at the end of the block.
        ASSERT_TRUE(streamed.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        EXPECT_EQ(streamed.readAll(), c.bytes);
    }
}

// The first and third inputs have 16 and 17 bytes, on either side of kLimit: the limit itself is
// still allowed. A folder counts as Unreadable with the system's reason, while a FIFO or a device
// is NotRegular.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundedRead,
    ::testing::Values(
        ReadCase{"Regular", [](const QString &path) { WriteFileBytes(path, "sixteen bytes ok"); },
                 BoundedFile::Failure::None, {}, "sixteen bytes ok"},
        ReadCase{"Empty", [](const QString &path) { WriteFileBytes(path, ""); }, BoundedFile::Failure::None, {}, {}},
        ReadCase{"OneByteTooMany", [](const QString &path) { WriteFileBytes(path, "seventeen bytes!!"); },
                 BoundedFile::Failure::TooLarge, "too large (17 bytes)", {}},
        ReadCase{"Fifo", [](const QString &path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0); },
                 BoundedFile::Failure::NotRegular, "not a regular file", {}},
        ReadCase{"LinkToAnEndlessDevice",
                 [](const QString &path) { ASSERT_TRUE(QFile::link("/dev/zero", path)); },
                 BoundedFile::Failure::NotRegular, "not a regular file", {}},
        ReadCase{"LinkToAFile",
                 [](const QString &path) {
                     WriteFileBytes(path + ".real", "linked");
                     ASSERT_TRUE(QFile::link(path + ".real", path));
                 },
                 BoundedFile::Failure::None, {}, "linked"},
        ReadCase{"Folder", [](const QString &path) { ASSERT_TRUE(QDir().mkdir(path)); }, BoundedFile::Failure::Unreadable,
                 "Is a directory", {}},
        ReadCase{"Missing", [](const QString &) {}, BoundedFile::Failure::Missing, "No such file or directory", {}}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
