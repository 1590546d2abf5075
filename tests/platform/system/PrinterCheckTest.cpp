/*
 * Checks what counts as having a usable printer against test CUPS servers, a socket with no server
 * and a server that never replies. UseCupsServer is created before the checks and kept as a named
 * local, so it lasts until they are done. A default may come from the server or from the user's
 * own lpoptions file.
 */
#include "platform/system/CupsDestinations.h"
#include "platform/system/PrinterCheck.h"

#include "support/CupsServers.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

namespace {

// One server and the answers it should lead to. Printers without a default count as not available,
// so available and hasDefault agree in all the cases below.
struct CheckCase {
    const char *name;
    CupsServer server;
    bool available;
    bool hasDefault;
    const char *defaultName;
};

void PrintTo(const CheckCase &check, std::ostream *out)
{
    *out << check.name;
}

class PrinterCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(PrinterCheckTest, NeedsAnInstalledPrinterAndADefault)
{
    REQUIRE_CUPS_SERVERS();
    const UseCupsServer server(GetParam().server);
    EXPECT_EQ(IsPrinterAvailable(), GetParam().available);
    EXPECT_EQ(HasDefaultPrinter(), GetParam().hasDefault);
    EXPECT_EQ(CupsDefaultDestination(), QLatin1String(GetParam().defaultName));
}

INSTANTIATE_TEST_SUITE_P(Servers, PrinterCheckTest,
                         ::testing::Values(CheckCase{"TwoPrintersAndADefault", CupsServer::Printers, true, true,
                                                     "EnvelopeWriter"},
                                           CheckCase{"PrintersWithoutDefault", CupsServer::NoDefault, false, false, ""},
                                           CheckCase{"NoPrinters", CupsServer::Empty, false, false, ""}),
                         [](const ::testing::TestParamInfo<CheckCase> &info) { return std::string(info.param.name); });

TEST(PrinterCheck, NoServerAtAllMeansNoPrinter)
{
    QTemporaryDir folder;
    const UseCupsServer server(folder.filePath(QStringLiteral("nobody.sock")));
    EXPECT_FALSE(CupsServerAnswers());
    EXPECT_FALSE(IsPrinterAvailable());
    EXPECT_FALSE(HasDefaultPrinter());
}

// The socket listens but nothing here ever reads from it or replies, so a client waiting without a
// time limit would hang.
TEST(PrinterCheck, AServerThatNeverAnswersMeansNoPrinterInsteadOfAHang)
{
    QTemporaryDir folder;
    QLocalServer silent;
    ASSERT_TRUE(silent.listen(folder.filePath(QStringLiteral("silent.sock"))));
    const UseCupsServer server(silent.fullServerName());
    EXPECT_FALSE(CupsServerAnswers());
    EXPECT_FALSE(IsPrinterAvailable());
    EXPECT_FALSE(HasDefaultPrinter());
}

// libcups reads HOME and CUPS_SERVERROOT once per thread, so a fresh thread is what sees a
// user of its own.
bool AvailableForUserWithLpoptions(const QByteArray &lpoptions)
{
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral(".cups"));
    QFile file(home.filePath(QStringLiteral(".cups/lpoptions")));
    file.open(QIODevice::WriteOnly);
    file.write(lpoptions);
    file.close();
    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    bool available = false;
    // Joined at once, because the thread writes to a local variable and needs HOME and the
    // temporary folder in place while it runs.
    std::thread([&available]() { available = IsPrinterAvailable() && HasDefaultPrinter(); }).join();
    qputenv("HOME", previousHome);
    return available;
}

// The server has printers but no default, so the user's file decides. Naming a printer that the
// server does not have is no better than naming none.
TEST(PrinterCheck, TheUsersOwnDefaultFromLpoptionsCounts)
{
    REQUIRE_CUPS_SERVERS();
    const UseCupsServer server(CupsServer::NoDefault);
    EXPECT_TRUE(AvailableForUserWithLpoptions("Default PlainOffice\n"));
    EXPECT_FALSE(AvailableForUserWithLpoptions("Default NoSuchPrinter\n"));
}

}  // namespace
