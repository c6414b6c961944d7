#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

// What can go wrong in the store, as data for the caller to word; what() is for developers.

enum class FileStep { OpenForReading, Read, OpenForAppending, Append };

// The system refused; code() is its errno.
struct FileError : std::system_error {
    FileError(const std::string& fileName, FileStep step, int error);

    std::string fileName;
    FileStep step;
};

// There is no file of that name to read.
struct FileMissing : FileError {
    explicit FileMissing(const std::string& fileName);
};

// The name is not that of a file in the working directory; no file was touched.
struct BadFileName : std::runtime_error {
    explicit BadFileName(const std::string& fileName);

    std::string fileName;
};

// The file ends inside the record or row of this number, counted from 0.
struct FileEndsEarly : std::runtime_error {
    FileEndsEarly(const std::string& fileName, std::string_view unit, std::uint64_t number);

    std::string fileName;
    std::uint64_t number;
};

// There was room for a part of the line only. Unless takenBack, that part is still in the file.
struct AppendCutShort : std::runtime_error {
    AppendCutShort(const std::string& fileName, std::size_t written, std::size_t size, bool takenBack);

    std::string fileName;
    bool takenBack;
};

// A line cannot carry the text of this field ("Model", "Temperature", ...); no file was touched.
struct FieldRefused : std::runtime_error {
    enum class Reason { DoubleQuote, OutsideCodePage };

    FieldRefused(const std::string& fileName, std::string_view field, Reason reason, std::string_view detail);

    std::string field;
    Reason reason;
};
