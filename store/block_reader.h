#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "store/posix_file.h"

// Reads an open file in large blocks and hands out its bytes in order.
class BlockReader {
public:
    BlockReader(const FileHandle& file, const std::string& name);

    // True when no byte is left; reads the next block when the current one is used up.
    bool AtEnd();
    // The next byte; only when !AtEnd().
    char Peek() const { return buffer_[pos_]; }
    // Passes over the next byte; only when !AtEnd().
    void Skip() { ++pos_; }
    // Passes over the bytes up to the first one of stops (one to three bytes; it stays next) or up to the end
    // of the file, and returns them. The view lasts until the next call.
    std::string_view TakeUntil(std::string_view stops);

private:
    // Keeps the bytes from pos_ on, moved to the front, and reads more after them; false at the end.
    bool Fill();

    const FileHandle& file_;
    const std::string& name_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
};
