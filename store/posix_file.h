#pragma once

#include <cstddef>
#include <string>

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

FileHandle OpenForReading(const std::string& name);

// Reads up to size bytes; 0 at the end of the file.
std::size_t ReadSome(const FileHandle& file, const std::string& name, char* buffer, std::size_t size);

// Writes the line with one write() at the end of the file, so that appends by other programs never
// land inside it; a last line left without a line end gets its CR LF in that same write. A missing
// file is created. A write cut short is taken back and fails: the file keeps its earlier bytes only.
void AppendLine(const std::string& name, std::string line);
