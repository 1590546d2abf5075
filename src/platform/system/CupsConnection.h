#pragma once

#include <atomic>
#include <chrono>

struct _http_s;

// How long the program waits on the print server. A server that stops answering (stopped,
// hung, or a socket nobody serves) must never hold the program for longer.
// A question (a list, a driver description, creating or cancelling a job): the whole
// exchange, connecting included.
inline constexpr std::chrono::milliseconds kCupsQuestionDeadline{3000};
// A job's document: the longest the server may go without taking any of its bytes, or
// without answering once it has them all. A slow server that keeps taking bytes is never cut
// off.
inline constexpr std::chrono::milliseconds kCupsJobDataStallDeadline{15000};

// A connection of its own to the CUPS server in use (CUPS_SERVER, client.conf or the local
// scheduler) on which every wait has a deadline; libcups's shared connection has none.
// While a wait on the program's main thread goes on, the program's events are handled, so
// its windows answer. Closed when it goes.
class CupsConnection {
public:
    // Connects within the question deadline, which then holds for what is asked on it.
    CupsConnection();
    ~CupsConnection();
    CupsConnection(const CupsConnection &) = delete;
    CupsConnection &operator=(const CupsConnection &) = delete;

    // Null when no server took the connection in time.
    _http_s *Http() const { return http_; }
    explicit operator bool() const { return http_ != nullptr; }

    // From now, the next exchange must be over within the question deadline.
    void AskAgain();
    // From now, every wait ends once the job-data deadline passes without progress: bytes
    // the server takes off the connection, or writes that return.
    void WaitForProgress();
    void NoteProgress();
    // Makes the wait going on, and every later one, end soon; safe from any thread.
    void Interrupt() { interrupted_ = true; }
    // Whether a deadline ended a wait, so that the server was silent rather than refusing.
    bool GaveUp() const { return gaveUp_; }

    // Gives libcups's shared connection of the calling thread, which Qt's printer support
    // uses, a deadline too: a wait on it ends once the question deadline passes without
    // progress. A connection libcups makes anew has none until this is called again.
    static void BoundSharedConnection();

private:
    using Clock = std::chrono::steady_clock;

    static int KeepWaiting(_http_s *http, void *connection);
    bool StillWaiting();

    _http_s *http_ = nullptr;
    std::atomic<bool> stallMode_ = false;
    std::atomic<Clock::rep> deadline_ = 0;  // a question's end, or the last progress plus the stall deadline
    long queuedBytes_ = -1;
    std::atomic<bool> interrupted_ = false;
    std::atomic<bool> gaveUp_ = false;
};
