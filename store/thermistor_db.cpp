/*
 * Maps records and table rows to the shared line format: appends go through FormatLine to
 * AppendLine, reads through ReadRecords to the caller's visit. The files hold no field names, so a
 * field is known by its place alone. The arrays for writing and for reading must therefore list
 * the fields in the same order, or texts land in the wrong members.
 */
#include "store/thermistor_db.h"

#include <array>

#include "store/line_format.h"
#include "store/posix_file.h"

namespace {

const std::string RecordFileName = "remin";

// A model name must not lead out of the working directory.
void RequirePlainFileName(const std::string& name)
{
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos
        || name.find('\0') != std::string::npos)
        throw BadFileName(name);
}

}  // namespace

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
    // FormatLine runs before AppendLine is entered, so a refused field throws while the file is
    // neither opened nor created.
    AppendLine(RecordFileName, FormatLine(fields, RecordFileName));
}

void ReadThermistorRecords(const std::function<Visit(const ThermistorRecord&, std::uint64_t number)>& visit)
{
    // One record serves the whole read: visit gets a reference to it, and the next record
    // overwrites its texts, so visit must copy what it wants to keep.
    ThermistorRecord record;
    const std::array<std::string*, 7> fields{&record.Maker,     &record.ContactAddress, &record.Postcode,
                                             &record.Telephone, &record.ContactPerson,  &record.NominalResistance,
                                             &record.Model};
    ReadRecords(RecordFileName, fields, "record", [&](std::uint64_t number) { return visit(record, number); });
}

std::string TableFileNameFor(std::string_view model)
{
    // The model is not checked here: "a/b" gives a name that the row functions refuse with
    // BadFileName, while an empty model gives "WUKUN_", which they accept.
    return "WUKUN_" + std::string(model);
}

void AppendTableRow(const std::string& tableFileName, const TableRow& row)
{
    RequirePlainFileName(tableFileName);
    const std::array<NamedField, 2> fields{{{"Temperature", row.Temperature}, {"Resistance", row.Resistance}}};
    AppendLine(tableFileName, FormatLine(fields, tableFileName));
}

void ReadTableRows(const std::string& tableFileName,
                   const std::function<Visit(const TableRow&, std::uint64_t number)>& visit)
{
    RequirePlainFileName(tableFileName);
    TableRow row;
    const std::array<std::string*, 2> fields{&row.Temperature, &row.Resistance};
    ReadRecords(tableFileName, fields, "row", [&](std::uint64_t number) { return visit(row, number); });
}
