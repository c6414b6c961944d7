/*
 * Computes a voltage divider from texts: the thermistor's share of the total resistance scales
 * both the reference voltage and a code with 255 as full scale. The resistances are checked before
 * the reference is read, and the code is then split into two hexadecimal digits.
 */
#include "calc/conversion.h"

#include <cmath>
#include <stdexcept>

#include "calc/number_text.h"
#include "calc/overflow.h"

ConversionTexts RecomputeConversion(std::string_view reference, std::string_view pullUp, std::string_view thermistor)
{
    const double pullUpValue = ParseLeadingNumber(pullUp);
    const double thermistorValue = ParseLeadingNumber(thermistor);
    const double sum = pullUpValue + thermistorValue;
    if (!std::isfinite(sum))
        throw Overflow(Overflow::Cause::NumberTooLarge);
    if (sum == 0) {
        // 0/0 counts as overflow, any other x/0 as division by zero.
        if (thermistorValue == 0)
            throw Overflow(Overflow::Cause::BothResistancesZero);
        throw std::domain_error("division by zero");
    }
    const double ratio = thermistorValue / sum;
    const std::int16_t code = RoundHalfEven16(255 * ratio);

    // Read only now, so that a failure of the resistances is met first.
    const double voltage = ParseLeadingNumber(reference) * ratio;
    if (!std::isfinite(voltage))
        throw Overflow(Overflow::Cause::NumberTooLarge);

    const double codeValue = code;
    // Flooring keeps the low digit in 0 to 15 even below zero: 169 gives 10 and 9, -5 gives -1 and
    // 11.
    const double high = FloorNumber(codeValue / 16);
    const double low = codeValue - 16 * high;
    return {FormatNumberText(codeValue), FormatNumberText(voltage), HexDigitText(high), HexDigitText(low)};
}

std::optional<std::string> HexDigitText(double digit)
{
    if (!(digit >= 10))
        return FormatNumberText(digit);
    // RecomputeConversion gets here with codes from 256 on: 300 gives a high digit of 18.
    if (digit >= 16)
        return std::nullopt;
    return std::string(1, "ABCDEF"[static_cast<int>(digit) - 10]);
}
