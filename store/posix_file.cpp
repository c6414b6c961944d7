#include "store/posix_file.h"

#include "store/file_name.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void ThrowErrno(int error, const std::string& what)
{
    throw std::system_error(error, std::generic_category(), what);
}

int OpenRetrying(const std::string& name, int flags)
{
    int fd;
    do {
        fd = open(name.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

FileHandle::~FileHandle()
{
    Close();
}

int FileHandle::Close() noexcept
{
    if (fd_ < 0) return 0;
    // Linux releases the descriptor even when close() reports EINTR, so it is never retried.
    const int result = close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
}

// O_NONBLOCK keeps a FIFO of that name from hanging the program; regular files ignore it.
FileHandle OpenForReading(const std::string& name)
{
    const std::string what = "cannot open " + QuotedName(name) + " for reading";
    FileHandle file(OpenRetrying(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.fd() < 0) ThrowErrno(errno, what);
    struct stat status {};
    if (fstat(file.fd(), &status) != 0) ThrowErrno(errno, what);
    if (S_ISDIR(status.st_mode)) ThrowErrno(EISDIR, what);
    return file;
}

FileHandle OpenForAppending(const std::string& name)
{
    FileHandle file(OpenRetrying(name, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK));
    if (file.fd() < 0) ThrowErrno(errno, "cannot open " + QuotedName(name) + " for appending");
    return file;
}

std::size_t ReadSome(const FileHandle& file, const std::string& name, char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = read(file.fd(), buffer, size);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno == EAGAIN) return 0; // an empty FIFO
        if (errno != EINTR) ThrowErrno(errno, "cannot read " + QuotedName(name));
    }
}

void AppendWhole(const FileHandle& file, const std::string& name, std::string_view line)
{
    const std::string what = "cannot append to " + QuotedName(name);
    ssize_t written;
    do {
        written = write(file.fd(), line.data(), line.size());
    } while (written < 0 && errno == EINTR);
    if (written < 0) ThrowErrno(errno, what);

    if (static_cast<std::size_t>(written) < line.size()) {
        // With O_APPEND the offset now ends our bytes, whatever others appended before them.
        std::string message = what + ": the line was cut short after " + std::to_string(written) + " of "
            + std::to_string(line.size()) + " bytes (disk full or file size limit)";
        const off_t end = lseek(file.fd(), 0, SEEK_CUR);
        if (end >= written && ftruncate(file.fd(), end - written) == 0) {
            message += "; nothing was added";
        } else {
            message += std::string("; removing the partial line failed: ") + std::strerror(errno);
        }
        throw std::runtime_error(message);
    }
}

void CloseAfterWriting(FileHandle& file, const std::string& name)
{
    // Some file systems report a failed write only here.
    if (const int error = file.Close(); error != 0) ThrowErrno(error, "cannot append to " + QuotedName(name));
}
