#include "store/record_reader.h"

#include "store/block_reader.h"
#include "store/field_reader.h"
#include "store/file_name.h"
#include "store/posix_file.h"

#include <stdexcept>

void ReadRecords(const std::string& fileName, std::span<std::string* const> fields, std::string_view unit,
                 const std::function<Visit(std::uint64_t number)>& visit)
{
    const FileHandle file = OpenForReading(fileName);
    BlockReader in(file, fileName);
    for (std::uint64_t number = 0; !in.AtEnd(); ++number) {
        for (std::string* field : fields) {
            if (!ReadField(in, *field)) {
                throw std::runtime_error("cannot read " + QuotedName(fileName) + ": the file ends inside "
                                         + std::string(unit) + " " + std::to_string(number)
                                         + " (counted from 0)");
            }
        }
        if (visit(number) == Visit::Stop) return;
    }
}
