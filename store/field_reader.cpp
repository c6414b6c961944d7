#include "store/field_reader.h"

#include "store/code_page.h"

namespace {

// A lone CR or a lone LF (a file edited elsewhere) ends a line like CR LF.
constexpr std::string_view delimiters = ",\r\n";

void PassDelimiter(BlockReader& in)
{
    if (in.AtEnd()) return;
    const char delimiter = in.Peek();
    in.Skip();
    if (delimiter == '\r' && !in.AtEnd() && in.Peek() == '\n') in.Skip();
}

} // namespace

bool ReadField(BlockReader& in, std::string& text)
{
    while (!in.AtEnd() && in.Peek() == ' ') in.Skip();
    if (in.AtEnd()) return false;
    if (in.Peek() == '"') {
        in.Skip();
        // No closing quote: the field runs to the end of the file.
        Utf8FromCp936(in.TakeUntil("\""), text);
        if (!in.AtEnd()) in.Skip();
        // Text between the closing quote and the delimiter is dropped, so that the fields after it
        // keep their places.
        in.TakeUntil(delimiters);
    } else {
        // Blanks after an unquoted field belong to it.
        Utf8FromCp936(in.TakeUntil(delimiters), text);
    }
    PassDelimiter(in);
    return true;
}
