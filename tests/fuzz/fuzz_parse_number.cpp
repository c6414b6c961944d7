/*
 * Parses raw fuzz bytes as a number and passes the result through formatting, flooring and
 * rounding; std::overflow_error is the one exception it accepts.
 */
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "calc/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const double value = ParseLeadingNumber(std::string_view(reinterpret_cast<const char*>(data), size));
        (void)FormatNumberText(value);
        (void)FloorNumber(value);
        (void)RoundHalfEven16(value);
    } catch (const std::overflow_error&) {
    }
    return 0;
}
