#include "store/line_writer.h"

#include "store/code_page.h"
#include "store/field_refused.h"
#include "store/file_name.h"

#include <stdexcept>

namespace {

[[noreturn]] void Refuse(const NamedField& field, const std::string& fileName, const std::string& reason)
{
    throw FieldRefused(std::string(field.name), "cannot append to " + QuotedName(fileName) + ": the field "
                                                    + std::string(field.name) + " cannot be stored: " + reason);
}

} // namespace

std::string FormatLine(std::span<const NamedField> fields, const std::string& fileName)
{
    std::string line;
    for (const NamedField& field : fields) {
        // The format has no escape: a quote would end the field early when it is read back.
        if (field.text.find('"') != std::string_view::npos) {
            Refuse(field, fileName, "it holds a double quote, which the file format cannot carry");
        }
        std::string bytes;
        try {
            bytes = Cp936FromUtf8(field.text);
        } catch (const std::invalid_argument& problem) {
            Refuse(field, fileName, problem.what());
        }
        if (!line.empty()) line += ',';
        line += '"';
        line += bytes;
        line += '"';
    }
    return line + "\r\n";
}
