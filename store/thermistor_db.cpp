#include "store/thermistor_db.h"

#include "store/file_name.h"
#include "store/line_writer.h"
#include "store/posix_file.h"
#include "store/record_reader.h"

#include <array>

namespace {

const std::string recordFileName = "remin";

// Everything that can be refused is checked before the file is opened.
void AppendLine(const std::string& fileName, std::span<const NamedField> fields)
{
    const std::string line = FormatLine(fields, fileName);
    FileHandle file = OpenForAppending(fileName);
    AppendWhole(file, fileName, line);
    CloseAfterWriting(file, fileName);
}

} // namespace

void AppendThermistorRecord(const ThermistorRecord& record)
{
    const std::array<NamedField, 7> fields{{
        {"Maker", record.Maker},
        {"ContactAddress", record.ContactAddress},
        {"Postcode", record.Postcode},
        {"Telephone", record.Telephone},
        {"ContactPerson", record.ContactPerson},
        {"NominalResistance", record.NominalResistance},
        {"Model", record.Model},
    }};
    AppendLine(recordFileName, fields);
}

void ReadThermistorRecords(const std::function<Visit(const ThermistorRecord&, std::uint64_t number)>& visit)
{
    ThermistorRecord record;
    const std::array<std::string*, 7> fields{&record.Maker, &record.ContactAddress, &record.Postcode,
                                             &record.Telephone, &record.ContactPerson,
                                             &record.NominalResistance, &record.Model};
    ReadRecords(recordFileName, fields, "record", [&](std::uint64_t number) { return visit(record, number); });
}

std::string TableFileNameFor(std::string_view model)
{
    return "WUKUN_" + std::string(model);
}

void AppendTableRow(const std::string& tableFileName, const TableRow& row)
{
    RequirePlainFileName(tableFileName, "for appending");
    const std::array<NamedField, 2> fields{{{"Temperature", row.Temperature}, {"Resistance", row.Resistance}}};
    AppendLine(tableFileName, fields);
}

void ReadTableRows(const std::string& tableFileName, const std::function<Visit(const TableRow&, std::uint64_t number)>& visit)
{
    RequirePlainFileName(tableFileName, "for reading");
    TableRow row;
    const std::array<std::string*, 2> fields{&row.Temperature, &row.Resistance};
    ReadRecords(tableFileName, fields, "row", [&](std::uint64_t number) { return visit(row, number); });
}
