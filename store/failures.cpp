/*
 * Builds the what() texts of the store's exceptions and fills the members that callers use to word
 * their own message. The texts start from Cannot, which joins a FileStep and the quoted file name
 * into a phrase such as cannot read "remin", and the constructors add the cause; only BadFileName
 * words its text without a step. For FileError, std::system_error adds the description of the
 * errno itself.
 */
#include "store/failures.h"

#include <cerrno>

namespace {

// A NUL byte shows as \0, so that the rest of the message stays visible.
std::string Quoted(std::string_view name)
{
    std::string quoted = "\"";
    for (const char c : name) {
        if (c == '\0')
            quoted += "\\0";
        else
            quoted += c;
    }
    return quoted + "\"";
}

std::string Cannot(FileStep step, std::string_view fileName)
{
    switch (step) {
    case FileStep::OpenForReading:
        return "cannot open " + Quoted(fileName) + " for reading";
    case FileStep::Read:
        return "cannot read " + Quoted(fileName);
    case FileStep::OpenForAppending:
        return "cannot open " + Quoted(fileName) + " for appending";
    case FileStep::Append:
        return "cannot append to " + Quoted(fileName);
    }
    // Reached only by a value outside the four enumerators; a step added to FileStep needs its own
    // case, or its message loses the phrase and the file name.
    return {};
}

}  // namespace

// The base is built first, and the names in its arguments mean the parameters, not the members of
// the same name, which are still unset then.
FileError::FileError(const std::string& fileName, FileStep step, int error)
    : std::system_error(error, std::generic_category(), Cannot(step, fileName)), fileName(fileName), step(step)
{
}

// A handler for FileError catches this too, so a handler for FileMissing has to stand before it.
FileMissing::FileMissing(const std::string& fileName) : FileError(fileName, FileStep::OpenForReading, ENOENT) {}

BadFileName::BadFileName(const std::string& fileName)
    : std::runtime_error(Quoted(fileName) + " is not the name of a file in the working directory"), fileName(fileName)
{
}

// For unit "row" and number 2 the text ends in "inside row 2 (counted from 0)", which is the third
// row.
FileEndsEarly::FileEndsEarly(const std::string& fileName, std::string_view unit, std::uint64_t number)
    : std::runtime_error(Cannot(FileStep::Read, fileName) + ": the file ends inside " + std::string(unit) + " "
                         + std::to_string(number) + " (counted from 0)"),
      fileName(fileName), number(number)
{
}

AppendCutShort::AppendCutShort(const std::string& fileName, std::size_t written, std::size_t size, bool takenBack)
    : std::runtime_error(Cannot(FileStep::Append, fileName) + ": the line was cut short after "
                         + std::to_string(written) + " of " + std::to_string(size) + " bytes; "
                         + (takenBack ? "nothing was added" : "removing them failed")),
      fileName(fileName), takenBack(takenBack)
{
}

// The file name and detail go into what() only; a handler can read just field and reason as data.
FieldRefused::FieldRefused(const std::string& fileName, std::string_view field, Reason reason, std::string_view detail)
    : std::runtime_error(Cannot(FileStep::Append, fileName) + ": the field " + std::string(field)
                         + " cannot be stored: " + std::string(detail)),
      field(field), reason(reason)
{
}
