#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "store/thermistor_db.h"

// The line format that both kinds of file share, written and read.

struct NamedField {
    std::string_view name;
    std::string_view text;
};

// The line of the fields in code page 936: each in double quotes, commas between, CR LF at the end.
// Throws FieldRefused, naming the file and the field, for a text that the line cannot carry.
std::string FormatLine(std::span<const NamedField> fields, const std::string& fileName);

// Reads the named file from its start: fills fields with the next record, calls visit with its
// number, and so on until the end of the file or Stop. unit names a record in messages ("row").
void ReadRecords(const std::string& fileName, std::span<std::string* const> fields, std::string_view unit,
                 const std::function<Visit(std::uint64_t number)>& visit);
