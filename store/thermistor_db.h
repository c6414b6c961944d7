#pragma once

#include "store/field_refused.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The thermistor database: "remin" and one "WUKUN_<model>" table per model, in the working directory.
// Texts are UTF-8 here and code page 936 on disk. Failures throw std::runtime_error (or derived)
// whose message names the file and the cause. An append that a field makes impossible (a double
// quote, a character without a code page 936 form, invalid UTF-8) throws FieldRefused, and a table
// name that is not a plain file name in the working directory is refused; neither touches a file.

struct ThermistorRecord { std::string Maker, ContactAddress, Postcode, Telephone, ContactPerson, NominalResistance, Model; };
struct TableRow { std::string Temperature, Resistance; };
enum class Visit { GoOn, Stop };

void AppendThermistorRecord(const ThermistorRecord& record);
void ReadThermistorRecords(const std::function<Visit(const ThermistorRecord&, std::uint64_t number)>& visit);
std::string TableFileNameFor(std::string_view model);
void AppendTableRow(const std::string& tableFileName, const TableRow& row);
void ReadTableRows(const std::string& tableFileName, const std::function<Visit(const TableRow&, std::uint64_t number)>& visit);
