#pragma once

#include <span>
#include <string>
#include <string_view>

struct NamedField {
    std::string_view name;
    std::string_view text;
};

// The line of the fields in code page 936: each in double quotes, commas between, CR LF at the end.
// Throws FieldRefused, naming the file and the field, for a text that the line cannot carry.
std::string FormatLine(std::span<const NamedField> fields, const std::string& fileName);
