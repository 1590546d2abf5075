#pragma once

#include <QString>
#include <QTemporaryDir>
#include <sys/types.h>

// The private CUPS servers the ctest run starts (scripts/cups-test-server), in
// STAMPWELL_TEST_CUPS_BASE.
enum class CupsServer {
    Printers,   // EnvelopeWriter (the default) and PlainOffice
    NoDefault,  // the same queues, no default destination
    Empty,      // no queues
    Papers,     // FolioLaser (the default) and PhotoInkjet: drivers whose papers of standard
                // names have sheets of their own (an 8.5 x 13 inch Folio, a 362 x 512 point B6)
};

// The socket of one of them, empty when the tests run without them.
QString CupsServerSocket(CupsServer server);
// The folder the server keeps its configuration and its queues' output in.
QString CupsServerFolder(CupsServer server);

// Makes the empty server the system's for the whole test binary, so that no test ever
// reaches the machine's own printers. Call before anything talks to CUPS.
void IsolateFromSystemPrinters();

// Points libcups, and so Qt's printer support, at a server for as long as it lives, and
// back at the one it found.
class UseCupsServer {
public:
    explicit UseCupsServer(CupsServer server);
    explicit UseCupsServer(const QString &socket);
    ~UseCupsServer();
    UseCupsServer(const UseCupsServer &) = delete;
    UseCupsServer &operator=(const UseCupsServer &) = delete;

private:
    QByteArray previous_;
};

// A server of the test's own, with the same queues as one of the suite's, for tests whose
// jobs must not meet another test's. Stopped when it goes.
class OwnCupsServer {
public:
    explicit OwnCupsServer(CupsServer queues = CupsServer::Printers);
    ~OwnCupsServer();
    OwnCupsServer(const OwnCupsServer &) = delete;
    OwnCupsServer &operator=(const OwnCupsServer &) = delete;

    bool Started() const { return started_; }
    QString Socket() const;
    // Where the queue writes each job's PDF.
    QString OutputOf(const QString &queue) const;
    // The queue's driver description can no longer be fetched, while the server keeps what
    // it read from it (its media database): a queue without one, as a client meets it.
    bool WithholdDriverDescription(const QString &queue);
    // Ends the server at once, as a crash would, without letting it close its connections.
    void Crash();
    // Stops the server where it is (SIGSTOP): it keeps its connections and takes new ones,
    // but reads and answers nothing until resumed. Resumed when it goes.
    bool Pause();
    bool Resume();

private:
    pid_t Pid() const;

    QTemporaryDir folder_;
    bool started_ = false;
    bool paused_ = false;
};

// Waits for the server in use to finish a job on the queue; its id, or 0 when none finished.
int WaitForCompletedJob(const QString &queue);
// A job's option as the server received it, empty when it has none.
QString JobOption(int jobId, const char *name);

// Skips the test when the servers are not there, as when the binary runs outside ctest.
#define REQUIRE_CUPS_SERVERS()                                                                \
    do {                                                                                      \
        if (CupsServerSocket(CupsServer::Printers).isEmpty())                                 \
            GTEST_SKIP() << "needs the private CUPS servers that ctest starts";               \
    } while (false)
