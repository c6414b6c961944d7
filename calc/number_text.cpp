#include "calc/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>

#include "calc/overflow.h"

namespace {

// Walks the text and skips blanks, tabs and line feeds before every character it looks at:
// inside a number they may stand anywhere.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    // The next character that is not a blank, or '\0' at the end.
    char Peek()
    {
        while (pos_ < text_.size() && IsBlank(text_[pos_]))
            ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void Advance() { ++pos_; }
    std::size_t Position() const { return pos_; }
    void Rewind(std::size_t pos) { pos_ = pos; }

private:
    static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

    std::string_view text_;
    std::size_t pos_ = 0;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

int HexValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// After "&H" or "&O". Up to 65535 the digits are a 16-bit two's-complement value, above that a
// 32-bit one; digits beyond 32 bits push the high ones out, as a 32-bit register would.
double ReadRadixNumber(Cursor& cursor, int radix)
{
    std::uint32_t low32 = 0;
    bool above16 = false;
    for (;;) {
        const int digit = HexValue(cursor.Peek());
        if (digit < 0 || digit >= radix)
            break;
        cursor.Advance();
        const std::uint64_t next = std::uint64_t{low32} * static_cast<unsigned>(radix) + static_cast<unsigned>(digit);
        above16 = above16 || next > 0xFFFF;
        low32 = static_cast<std::uint32_t>(next);
    }
    if (!above16)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(low32));
    return static_cast<std::int32_t>(low32);
}

// More significant digits than a double can ever need to decide its rounding (at most 768); the
// digits dropped beyond them only matter as "some of them were not zero".
constexpr std::size_t kKeptDigits = 800;
// Exponents this large already put every mantissa far outside the double range.
constexpr std::int64_t kExponentCap = 100'000'000'000'000'000;

double ReadDecimalNumber(Cursor& cursor)
{
    bool negative = false;
    if (cursor.Peek() == '+' || cursor.Peek() == '-') {
        negative = cursor.Peek() == '-';
        cursor.Advance();
    }

    std::string digits;         // significant digits, without leading zeros
    std::int64_t exponent = 0;  // value = digits x 10^exponent
    bool anyDigit = false, afterPoint = false, droppedNonZero = false;
    for (;;) {
        const char c = cursor.Peek();
        if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (IsDigit(c)) {
            anyDigit = true;
            if (digits.empty() && c == '0') {
                if (afterPoint)
                    --exponent;
            } else if (digits.size() < kKeptDigits) {
                digits.push_back(c);
                if (afterPoint)
                    --exponent;
            } else {
                droppedNonZero = droppedNonZero || c != '0';
                if (!afterPoint)
                    ++exponent;
            }
        } else {
            break;
        }
        cursor.Advance();
    }
    if (!anyDigit)
        return 0.0;

    const char marker = cursor.Peek();
    if (marker == 'E' || marker == 'e' || marker == 'D' || marker == 'd') {
        const std::size_t beforeMarker = cursor.Position();
        cursor.Advance();
        bool negativeExponent = false;
        if (cursor.Peek() == '+' || cursor.Peek() == '-') {
            negativeExponent = cursor.Peek() == '-';
            cursor.Advance();
        }
        if (IsDigit(cursor.Peek())) {
            std::int64_t written = 0;
            while (IsDigit(cursor.Peek())) {
                if (written < kExponentCap)
                    written = written * 10 + (cursor.Peek() - '0');
                cursor.Advance();
            }
            exponent += negativeExponent ? -written : written;
        } else {
            cursor.Rewind(beforeMarker);
        }
    }

    if (droppedNonZero) {
        digits.push_back('1');
        --exponent;
    } else {
        while (!digits.empty() && digits.back() == '0') {
            digits.pop_back();
            ++exponent;
        }
    }
    const double zero = negative ? -0.0 : 0.0;
    if (digits.empty())
        return zero;

    // The value lies in [10^magnitude, 10^(magnitude + 1)).
    const std::int64_t magnitude = exponent + static_cast<std::int64_t>(digits.size()) - 1;
    if (magnitude > 309)
        throw Overflow(Overflow::Cause::NumberTooLarge);
    if (magnitude < -400)
        return zero;

    digits.push_back('e');
    digits += std::to_string(exponent);
    double value = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars says so both when the nearest double is infinite and when it is zero.
        if (magnitude > 0)
            throw Overflow(Overflow::Cause::NumberTooLarge);
        return zero;
    }
    if (result.ec != std::errc())
        throw Overflow(Overflow::Cause::NumberTooLarge);  // cannot happen: the text is well formed
    return negative ? -value : value;
}

}  // namespace

// A sign applies to the decimal form only: "-&H10" has no digit after its sign and reads as 0,
// as does an "&" followed by neither H nor O.
double ParseLeadingNumber(std::string_view text)
{
    Cursor cursor(text);
    if (cursor.Peek() == '&') {
        cursor.Advance();
        const char kind = cursor.Peek();
        if (kind == 'H' || kind == 'h') {
            cursor.Advance();
            return ReadRadixNumber(cursor, 16);
        }
        if (kind == 'O' || kind == 'o') {
            cursor.Advance();
            return ReadRadixNumber(cursor, 8);
        }
        return 0.0;
    }
    return ReadDecimalNumber(cursor);
}

// A negative zero shows as " 0", like every other zero.
std::string FormatNumberText(double x)
{
    if (std::isnan(x))
        return " NaN";
    if (std::isinf(x))
        return x < 0 ? "-Infinity" : " Infinity";
    if (x == 0)
        return " 0";

    // "d.dddddddddddddde+XX": the size rounded to 15 significant digits.
    std::array<char, 32> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(x), std::chars_format::scientific, 14);
    const std::string_view scientific(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    const std::size_t e = scientific.find('e');
    std::string digits;
    digits.push_back(scientific[0]);
    digits.append(scientific.substr(2, e - 2));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(e + 1);
    std::from_chars(exponentText.data() + (exponentText[0] == '+' ? 1 : 0), exponentText.data() + exponentText.size(),
                    exponent);

    std::string text = x < 0 ? "-" : " ";
    if (exponent >= 0 && exponent <= 14) {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            text += digits;
            text.append(integerDigits - digits.size(), '0');
        } else {
            text.append(digits, 0, integerDigits);
            text.push_back('.');
            text.append(digits, integerDigits);
        }
    } else if (exponent < 0 && exponent >= -4) {
        text.push_back('.');
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    } else {
        text.push_back(digits[0]);
        if (digits.size() > 1) {
            text.push_back('.');
            text.append(digits, 1);
        }
        text.push_back('E');
        text.push_back(exponent < 0 ? '-' : '+');
        const int size = std::abs(exponent);
        if (size < 10)
            text.push_back('0');
        text += std::to_string(size);
    }
    return text;
}

std::int16_t RoundHalfEven16(double x)
{
    if (!(x >= -32768.5 && x < 32767.5))
        throw Overflow(Overflow::Cause::CodeOutOfRange);
    // Exact in this range, unlike adding 0.5 and taking the floor.
    double rounded = std::floor(x);
    const double fraction = x - rounded;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0.0))
        rounded += 1.0;
    return static_cast<std::int16_t>(rounded);
}

double FloorNumber(double x)
{
    return std::floor(x);
}
