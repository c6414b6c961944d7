/*
 * Keeps the unread bytes of a file between pos_ and end_ of one buffer and refills it on demand.
 * AtEnd and TakeUntil call Fill when they run out; it may move or reallocate the bytes, which ends
 * the life of earlier views. The file and its name are held by reference and must outlive the
 * reader.
 */
#include "store/block_reader.h"

#include <cstring>

namespace {

constexpr std::size_t BlockSize = 64 * 1024;

// stops holds one to three bytes.
const char* FindFirstOf(const char* begin, const char* end, std::string_view stops)
{
    if (stops.size() == 1)
        return static_cast<const char*>(std::memchr(begin, stops[0], static_cast<std::size_t>(end - begin)));
    // With two stops the third repeats the second, so one loop serves both cases.
    const char a = stops[0], b = stops[1], c = stops.size() > 2 ? stops[2] : b;
    for (const char* p = begin; p != end; ++p)
        if (*p == a || *p == b || *p == c)
            return p;
    return nullptr;
}

}  // namespace

BlockReader::BlockReader(const FileHandle& file, const std::string& name) : file_(file), name_(name), buffer_(BlockSize)
{
}

bool BlockReader::AtEnd()
{
    return pos_ == end_ && !Fill();
}

bool BlockReader::Fill()
{
    if (ended_)
        return false;
    // Moving comes first, so the buffer grows only when unread bytes fill it.
    if (pos_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
    }
    if (end_ == buffer_.size())
        buffer_.resize(buffer_.size() * 2);  // a field longer than a block
    const std::size_t got = ReadSome(file_, name_, buffer_.data() + end_, buffer_.size() - end_);
    if (got == 0) {
        ended_ = true;
        return false;
    }
    end_ += got;
    return true;
}

std::string_view BlockReader::TakeUntil(std::string_view stops)
{
    std::size_t scanned = 0;  // counted from pos_, which Fill may move
    for (;;) {
        const char* begin = buffer_.data() + pos_;
        const char* found = FindFirstOf(begin + scanned, buffer_.data() + end_, stops);
        if (found != nullptr) {
            pos_ += static_cast<std::size_t>(found - begin);
            return {begin, static_cast<std::size_t>(found - begin)};
        }
        // Bytes already searched are not searched again after the refill.
        scanned = end_ - pos_;
        if (!Fill()) {
            // The last piece has no stop byte after it and may be empty.
            const std::string_view rest(buffer_.data() + pos_, end_ - pos_);
            pos_ = end_;
            return rest;
        }
    }
}
