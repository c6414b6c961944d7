/*
 * Reads a file record by record into strings that the caller owns and that are refilled for each
 * visit.
 */
#include "store/record_reader.h"

#include "store/block_reader.h"
#include "store/failures.h"
#include "store/field_reader.h"
#include "store/posix_file.h"

void ReadRecords(const std::string& fileName, std::span<std::string* const> fields, std::string_view unit,
                 const std::function<Visit(std::uint64_t number)>& visit)
{
    const FileHandle file = OpenForReading(fileName);
    BlockReader in(file, fileName);
    for (std::uint64_t number = 0; !in.AtEnd(); ++number) {
        for (std::string* field : fields) {
            // Blanks after the last record also end here: the loop still sees bytes, but ReadField
            // skips them and finds no field.
            if (!ReadField(in, *field)) throw FileEndsEarly(fileName, unit, number);
        }
        if (visit(number) == Visit::Stop) return;
    }
}
