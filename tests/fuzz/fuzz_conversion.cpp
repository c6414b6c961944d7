#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "calc/conversion.h"

// The input is split at its first two NUL bytes into the reference, pull-up and thermistor texts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::string_view parts[3];
    for (int i = 0; i < 2; ++i) {
        const auto cut = rest.find('\0');
        parts[i] = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }
    parts[2] = rest;
    try {
        (void)RecomputeConversion(parts[0], parts[1], parts[2]);
    } catch (const std::overflow_error&) {
    } catch (const std::domain_error&) {
    }
    return 0;
}
