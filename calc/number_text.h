#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The calculator's own number forms: the same in every locale, "." is always the decimal point.

// The leading number of a UTF-8 text; a text with no number reads as 0.
// Throws std::overflow_error when the number lies beyond the double range.
double ParseLeadingNumber(std::string_view text);

// " 169", "-.5", " 1E-05": a leading blank for non-negative numbers, 15 significant digits.
std::string FormatNumberText(double x);

// Nearest integer, ties to even; throws std::overflow_error outside [-32768.5, 32767.5).
std::int16_t RoundHalfEven16(double x);

double FloorNumber(double x);
