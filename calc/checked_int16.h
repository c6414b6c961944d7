#pragma once

#include <cstdint>

// 16-bit signed arithmetic of the run state's counters; throws std::overflow_error ("overflow").
std::int16_t CheckedAdd16(std::int16_t value, int delta);
