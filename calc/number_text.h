#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The calculator's own number forms: the same in every locale, "." is always the decimal point.

// The leading number of a UTF-8 text, correctly rounded; a text with no number reads as 0, "-0"
// as -0.0. Blanks, tabs and line feeds inside the number are skipped; "&H"/"&O" read radix forms.
// Throws std::overflow_error when the number rounds beyond the largest double; a tiny one reads as
// its nearest double, possibly 0.
double ParseLeadingNumber(std::string_view text);

// " 169", "-.5", " 1E-05": a leading blank for non-negative numbers, 15 significant digits.
// Every zero shows as " 0"; infinities and NaN as " Infinity", "-Infinity", " NaN".
std::string FormatNumberText(double x);

// Nearest integer, ties to even; throws std::overflow_error outside [-32768.5, 32767.5).
std::int16_t RoundHalfEven16(double x);

double FloorNumber(double x);
