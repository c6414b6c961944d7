#pragma once

#include <QString>
#include <exception>
#include <stdexcept>

// The failures that the windows find themselves; the others come from calc/ and store/.
struct TemperatureNotANumber : std::runtime_error {
    TemperatureNotANumber() : std::runtime_error("the temperature is not a number") {}
};

struct TooManyModels : std::overflow_error {
    TooManyModels() : std::overflow_error("more models than the list can number") {}
};

// A short Chinese sentence that tells the user what failed.
QString FailureMessage(std::exception_ptr failure);

// Shows that sentence in a message box over the window in use.
void ReportFailure(std::exception_ptr failure);
