#include "store/posix_file.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "store/failures.h"

namespace {

// Far longer than any append takes, yet a lock that is never given up cannot freeze the program.
constexpr std::chrono::seconds LongestWaitForLock{3};

// O_NONBLOCK keeps a FIFO of that name from hanging the program; regular files ignore it.
int OpenRetrying(const std::string& name, int flags)
{
    int fd;
    do {
        fd = open(name.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// Held until the file is closed. A file system without locks is written to without one.
void Lock(const FileHandle& file, const std::string& name)
{
    const auto deadline = std::chrono::steady_clock::now() + LongestWaitForLock;
    while (flock(file.fd(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        if (std::chrono::steady_clock::now() > deadline)
            throw FileError(name, FileStep::Append, EWOULDBLOCK);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool LastLineIsUnended(const FileHandle& file, const std::string& name)
{
    struct stat status {};
    if (fstat(file.fd(), &status) != 0)
        throw FileError(name, FileStep::Append, errno);
    if (status.st_size == 0)
        return false;
    // The appending handle is write-only: opened for both, a FIFO would swallow the line.
    const FileHandle reading = OpenForReading(name);
    char last = '\n';
    if (pread(reading.fd(), &last, 1, status.st_size - 1) < 0)
        throw FileError(name, FileStep::Read, errno);
    return last != '\r' && last != '\n';
}

void WriteWhole(const FileHandle& file, const std::string& name, std::string_view bytes)
{
    ssize_t written;
    do {
        written = write(file.fd(), bytes.data(), bytes.size());
    } while (written < 0 && errno == EINTR);
    if (written < 0)
        throw FileError(name, FileStep::Append, errno);

    if (static_cast<std::size_t>(written) < bytes.size()) {
        // With O_APPEND the offset now ends our bytes, whatever others appended before them.
        const off_t end = lseek(file.fd(), 0, SEEK_CUR);
        const bool takenBack = end >= written && ftruncate(file.fd(), end - written) == 0;
        throw AppendCutShort(name, static_cast<std::size_t>(written), bytes.size(), takenBack);
    }
}

}  // namespace

FileHandle::~FileHandle()
{
    Close();
}

int FileHandle::Close() noexcept
{
    if (fd_ < 0)
        return 0;
    // Linux releases the descriptor even when close() reports EINTR, so it is never retried.
    const int result = close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
}

FileHandle OpenForReading(const std::string& name)
{
    FileHandle file(OpenRetrying(name, O_RDONLY));
    if (file.fd() < 0 && errno == ENOENT)
        throw FileMissing(name);
    struct stat status {};
    if (file.fd() < 0 || fstat(file.fd(), &status) != 0)
        throw FileError(name, FileStep::OpenForReading, errno);
    if (S_ISDIR(status.st_mode))
        throw FileError(name, FileStep::OpenForReading, EISDIR);
    return file;
}

std::size_t ReadSome(const FileHandle& file, const std::string& name, char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = read(file.fd(), buffer, size);
        if (got >= 0)
            return static_cast<std::size_t>(got);
        if (errno == EAGAIN)
            return 0;  // an empty FIFO
        if (errno != EINTR)
            throw FileError(name, FileStep::Read, errno);
    }
}

void AppendLine(const std::string& name, std::string line)
{
    FileHandle file(OpenRetrying(name, O_WRONLY | O_APPEND | O_CREAT));
    if (file.fd() < 0)
        throw FileError(name, FileStep::OpenForAppending, errno);
    // Without the lock, another program's append still under way would look like an unended line.
    Lock(file, name);
    if (LastLineIsUnended(file, name))
        line.insert(0, "\r\n");
    WriteWhole(file, name, line);
    // Some file systems report a failed write only here.
    if (const int error = file.Close(); error != 0)
        throw FileError(name, FileStep::Append, error);
}
