#include "store/line_format.h"

#include <stdexcept>

#include "store/block_reader.h"
#include "store/code_page.h"
#include "store/failures.h"
#include "store/posix_file.h"

namespace {

// A lone CR or a lone LF (a file edited elsewhere) ends a line like CR LF.
constexpr std::string_view Delimiters = ",\r\n";

void PassDelimiter(BlockReader& in)
{
    if (in.AtEnd())
        return;
    const char delimiter = in.Peek();
    in.Skip();
    if (delimiter == '\r' && !in.AtEnd() && in.Peek() == '\n')
        in.Skip();
}

// Reads the next field from where the previous one ended and passes over its delimiter; the text
// goes to text as UTF-8. False when the end of the file comes before the field has begun.
bool ReadField(BlockReader& in, std::string& text)
{
    while (!in.AtEnd() && in.Peek() == ' ')
        in.Skip();
    if (in.AtEnd())
        return false;
    if (in.Peek() == '"') {
        in.Skip();
        // No closing quote: the field runs to the end of the file.
        Utf8FromCp936(in.TakeUntil("\""), text);
        if (!in.AtEnd())
            in.Skip();
        // Text between the closing quote and the delimiter is dropped, so that the fields after it
        // keep their places.
        in.TakeUntil(Delimiters);
    } else {
        // Blanks after an unquoted field belong to it.
        Utf8FromCp936(in.TakeUntil(Delimiters), text);
    }
    PassDelimiter(in);
    return true;
}

}  // namespace

std::string FormatLine(std::span<const NamedField> fields, const std::string& fileName)
{
    std::string line;
    for (const NamedField& field : fields) {
        // The format has no escape: a quote would end the field early when it is read back.
        if (field.text.find('"') != std::string_view::npos)
            throw FieldRefused(fileName, field.name, FieldRefused::Reason::DoubleQuote, "it holds a double quote");
        std::string bytes;
        try {
            bytes = Cp936FromUtf8(field.text);
        } catch (const std::invalid_argument& problem) {
            throw FieldRefused(fileName, field.name, FieldRefused::Reason::OutsideCodePage, problem.what());
        }
        if (!line.empty())
            line += ',';
        line += '"';
        line += bytes;
        line += '"';
    }
    return line + "\r\n";
}

void ReadRecords(const std::string& fileName, std::span<std::string* const> fields, std::string_view unit,
                 const std::function<Visit(std::uint64_t number)>& visit)
{
    const FileHandle file = OpenForReading(fileName);
    BlockReader in(file, fileName);
    for (std::uint64_t number = 0; !in.AtEnd(); ++number) {
        for (std::string* field : fields)
            if (!ReadField(in, *field))
                throw FileEndsEarly(fileName, unit, number);
        if (visit(number) == Visit::Stop)
            return;
    }
}
