// Preloaded into a program under test (LD_PRELOAD) to make one call on a regular file opened
// for writing under a folder fail as a full disk does. The environment says which:
//   STAMPWELL_FAIL_CALL   write, fsync or close
//   STAMPWELL_FAIL_AT     which of those calls fails, counting from 1
//   STAMPWELL_FAIL_UNDER  the folder, as an absolute path without symbolic links
//   STAMPWELL_NO_UNNAMED_FILES  when set, opening an unnamed file (O_TMPFILE) fails as on
//                         file systems without them ("write-failure shim: no unnamed file")
// The failing call says so on stderr ("write-failure shim: failed write 3"), so a run in
// which nothing failed is told apart from one whose failure went unnoticed. A failed close
// has closed the descriptor, as on the file systems that report errors there.

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

template <typename Function>
Function *Next(const char *name)
{
    return reinterpret_cast<Function *>(::dlsym(RTLD_NEXT, name));
}

ssize_t RealWrite(int fd, const void *data, size_t size)
{
    static auto *real = Next<ssize_t(int, const void *, size_t)>("write");
    return real(fd, data, size);
}

struct Plan {
    const char *call = std::getenv("STAMPWELL_FAIL_CALL");
    long at = std::getenv("STAMPWELL_FAIL_AT") ? std::atol(std::getenv("STAMPWELL_FAIL_AT")) : 0;
    const char *under = std::getenv("STAMPWELL_FAIL_UNDER");
    long seen = 0;
};

Plan &ThePlan()
{
    static Plan plan;
    return plan;
}

bool UnderFolder(int fd, const char *folder)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY)
        return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[4096];
    const ssize_t length = ::readlink(link, path, sizeof path - 1);
    if (length < 0)
        return false;
    path[length] = '\0';
    const size_t folderLength = std::strlen(folder);
    return std::strncmp(path, folder, folderLength) == 0 && path[folderLength] == '/';
}

bool FailsNow(const char *call, int fd)
{
    Plan &plan = ThePlan();
    if (!plan.call || !plan.under || std::strcmp(plan.call, call) != 0 || !UnderFolder(fd, plan.under))
        return false;
    if (++plan.seen != plan.at)
        return false;
    char note[96];
    const int length = std::snprintf(note, sizeof note, "write-failure shim: failed %s %ld\n", call, plan.seen);
    RealWrite(STDERR_FILENO, note, size_t(length));
    return true;
}

}  // namespace

extern "C" ssize_t write(int fd, const void *data, size_t size)
{
    if (FailsNow("write", fd)) {
        errno = ENOSPC;
        return -1;
    }
    return RealWrite(fd, data, size);
}

extern "C" int fsync(int fd)
{
    static auto *real = Next<int(int)>("fsync");
    if (FailsNow("fsync", fd)) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd);
}

extern "C" int close(int fd)
{
    static auto *real = Next<int(int)>("close");
    const bool fails = FailsNow("close", fd);
    const int closed = real(fd);
    if (fails) {
        errno = ENOSPC;
        return -1;
    }
    return closed;
}

namespace {

template <typename Open>
int OpenUnlessUnnamed(Open *real, const char *path, int flags, va_list arguments)
{
    const int mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, int) : 0;
    if ((flags & O_TMPFILE) == O_TMPFILE && std::getenv("STAMPWELL_NO_UNNAMED_FILES")) {
        static const char note[] = "write-failure shim: no unnamed file\n";
        RealWrite(STDERR_FILENO, note, sizeof note - 1);
        errno = EOPNOTSUPP;
        return -1;
    }
    return real(path, flags, mode);
}

}  // namespace

extern "C" int open(const char *path, int flags, ...)
{
    static auto *real = Next<int(const char *, int, ...)>("open");
    va_list arguments;
    va_start(arguments, flags);
    const int descriptor = OpenUnlessUnnamed(real, path, flags, arguments);
    va_end(arguments);
    return descriptor;
}

extern "C" int open64(const char *path, int flags, ...)
{
    static auto *real = Next<int(const char *, int, ...)>("open64");
    va_list arguments;
    va_start(arguments, flags);
    const int descriptor = OpenUnlessUnnamed(real, path, flags, arguments);
    va_end(arguments);
    return descriptor;
}
