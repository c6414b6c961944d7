#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// An open file descriptor that is closed when the handle goes, on every path out of an operation.
class FileHandle {
public:
    explicit FileHandle(int fd) noexcept : fd_(fd) {}
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    FileHandle& operator=(FileHandle&&) = delete;

    int fd() const noexcept { return fd_; }
    // Closes now; returns 0 or the errno of a failed close.
    int Close() noexcept;

private:
    int fd_;
};

// These throw std::system_error whose what() names the file, e.g.
// cannot open "remin" for reading: No such file or directory
FileHandle OpenForReading(const std::string& name);
FileHandle OpenForAppending(const std::string& name);

// Reads up to size bytes; 0 at the end of the file.
std::size_t ReadSome(const FileHandle& file, const std::string& name, char* buffer, std::size_t size);

// Writes the line with one write() at the end of the file, so that appends by other programs never
// land inside it. A write cut short is taken back and fails: the file keeps its earlier bytes only.
void AppendWhole(const FileHandle& file, const std::string& name, std::string_view line);

// Closes a file written to, and fails when the close reports an error.
void CloseAfterWriting(FileHandle& file, const std::string& name);
