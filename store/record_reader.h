#pragma once

#include "store/thermistor_db.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

// Reads the named file from its start: fills fields with the next record, calls visit with its
// number, and so on until the end of the file or Stop. unit names a record in messages ("row").
void ReadRecords(const std::string& fileName, std::span<std::string* const> fields, std::string_view unit,
                 const std::function<Visit(std::uint64_t number)>& visit);
