#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "store/failures.h"

// The thermistor database: "remin" and one "WUKUN_<model>" table per model, in the working directory.
// Texts are UTF-8 here and code page 936 on disk. What an operation throws is in store/failures.h.
// An append to a file whose last line has no line end ends that line first.

struct ThermistorRecord {
    std::string Maker, ContactAddress, Postcode, Telephone, ContactPerson, NominalResistance, Model;
};
struct TableRow {
    std::string Temperature, Resistance;
};
enum class Visit { GoOn, Stop };

void AppendThermistorRecord(const ThermistorRecord& record);
void ReadThermistorRecords(const std::function<Visit(const ThermistorRecord&, std::uint64_t number)>& visit);
std::string TableFileNameFor(std::string_view model);
void AppendTableRow(const std::string& tableFileName, const TableRow& row);
void ReadTableRows(const std::string& tableFileName,
                   const std::function<Visit(const TableRow&, std::uint64_t number)>& visit);
