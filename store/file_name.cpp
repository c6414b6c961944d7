/*
 * Checks that a name can only mean an entry of the working directory, and quotes it for the
 * message when it cannot.
 */
#include "store/file_name.h"

#include <stdexcept>

std::string QuotedName(std::string_view name)
{
    std::string quoted = "\"";
    for (const char c : name) {
        if (c == '\0') {
            quoted += "\\0";
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

void RequirePlainFileName(std::string_view name, std::string_view purpose)
{
    // System calls take the name as a C string, so one with a NUL inside would be cut there and
    // mean another file.
    const bool plain = !name.empty() && name != "." && name != ".."
        && name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
    if (!plain) {
        throw std::runtime_error("cannot open " + QuotedName(name) + " " + std::string(purpose)
                                 + ": it is not the name of a file in the working directory");
    }
}
