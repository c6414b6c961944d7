/*
 * Validates UTF-8 and decodes single code points. FirstInvalidUtf8 walks the text by the lengths
 * that SequenceLength returns, where 0 marks an ill-formed sequence. LeadingCodePoint checks
 * nothing itself, so it needs a text that is not empty and has passed that validation.
 */
#include "store/utf8.h"

namespace {

unsigned char ByteAt(std::string_view text, std::size_t i)
{
    // char may be signed; without the cast a byte such as 0xE2 would be negative and fail the
    // range comparisons.
    return static_cast<unsigned char>(text[i]);
}

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Length of the well-formed sequence at i, or 0.
std::size_t SequenceLength(std::string_view text, std::size_t i)
{
    const unsigned char lead = ByteAt(text, i);
    std::size_t length = 0;
    // Some leads narrow the range of the second byte: E0 80 would be an overlong form, and F4 90
    // would already be U+110000.
    unsigned char secondLow = 0x80, secondHigh = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondLow = 0xA0;
        if (lead == 0xED) secondHigh = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondLow = 0x90;
        if (lead == 0xF4) secondHigh = 0x8F;
    } else {
        return 0;
    }
    // Since i is below size(), the subtraction cannot wrap, and the reads below stay inside the
    // text.
    if (text.size() - i < length) return 0;
    const unsigned char second = ByteAt(text, i + 1);
    if (second < secondLow || second > secondHigh) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (!IsContinuation(ByteAt(text, i + k))) return 0;
    }
    return length;
}

} // namespace

std::size_t FirstInvalidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t length = SequenceLength(text, i);
        if (length == 0) return i;
        i += length;
    }
    return std::string_view::npos;
}

char32_t LeadingCodePoint(std::string_view text)
{
    const unsigned char lead = ByteAt(text, 0);
    if (lead < 0x80) return lead;
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // The shift leaves the payload bits of the lead, 0x0F for length 3. E2 82 AC gives 0x2, then
    // 0x82, then 0x20AC.
    char32_t value = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length && k < text.size(); ++k) {
        value = (value << 6) | (ByteAt(text, k) & 0x3F);
    }
    return value;
}
