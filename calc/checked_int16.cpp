#include "calc/checked_int16.h"

#include <limits>

#include "calc/overflow.h"

std::int16_t CheckedAdd16(std::int16_t value, int delta)
{
    // Wide enough that no int delta can overflow the sum itself.
    const long long sum = static_cast<long long>(value) + delta;
    if (sum < std::numeric_limits<std::int16_t>::min() || sum > std::numeric_limits<std::int16_t>::max())
        throw Overflow(Overflow::Cause::CounterOutOfRange);
    return static_cast<std::int16_t>(sum);
}
