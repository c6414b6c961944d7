#pragma once

#include <stdexcept>

// Every overflow of calc/, with what overflowed.
struct Overflow : std::overflow_error {
    enum class Cause { NumberTooLarge, BothResistancesZero, CodeOutOfRange, CounterOutOfRange };

    explicit Overflow(Cause cause) : std::overflow_error("overflow"), cause(cause) {}

    Cause cause;
};
