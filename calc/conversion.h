#pragma once

#include <optional>
#include <string>
#include <string_view>

struct ConversionTexts {
    std::string Code, Voltage;                       // text for Form1.Text6, Form1.Text7
    std::optional<std::string> HighDigit, LowDigit;  // Form1.Text5, Form1.Text4; absent = box keeps its text
};

// Reference voltage (V), pull-up and thermistor resistance (same unit) to the converter's outputs.
// Throws std::overflow_error ("overflow") or std::domain_error ("division by zero").
ConversionTexts RecomputeConversion(std::string_view reference, std::string_view pullUp, std::string_view thermistor);

// " 0".." 9" and negative values as numbers, 10..15 as "A".."F", 16 and above absent.
std::optional<std::string> HexDigitText(double digit);
