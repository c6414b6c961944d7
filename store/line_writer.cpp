#include "store/line_writer.h"

#include "store/code_page.h"
#include "store/failures.h"

#include <stdexcept>

std::string FormatLine(std::span<const NamedField> fields, const std::string& fileName)
{
    std::string line;
    for (const NamedField& field : fields) {
        // The format has no escape: a quote would end the field early when it is read back.
        if (field.text.find('"') != std::string_view::npos) {
            throw FieldRefused(fileName, field.name, FieldRefused::Reason::DoubleQuote, "it holds a double quote");
        }
        std::string bytes;
        try {
            bytes = Cp936FromUtf8(field.text);
        } catch (const std::invalid_argument& problem) {
            throw FieldRefused(fileName, field.name, FieldRefused::Reason::OutsideCodePage, problem.what());
        }
        if (!line.empty()) line += ',';
        line += '"';
        line += bytes;
        line += '"';
    }
    return line + "\r\n";
}
