/*
 * Checks CheckedAdd16 at and beyond the limits of 16 bits, with one table of sums that fit and one
 * of sums that must throw std::overflow_error.
 */
#include <climits>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "calc/checked_int16.h"

namespace {

struct AddCase {
    // Becomes the last part of the test's name, so it must be unique within its table and hold
    // only letters, digits and underscores.
    const char* name;
    std::int16_t value;
    // Wider than 16 bits, because a delta beyond that range can still give a valid sum: 32767 -
    // 65535 = -32768.
    int delta;
    int expected;
};

class CheckedAdd16Test : public testing::TestWithParam<AddCase> {};

TEST_P(CheckedAdd16Test, Adds)
{
    EXPECT_EQ(CheckedAdd16(GetParam().value, GetParam().delta), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(InRange, CheckedAdd16Test, testing::Values(
    AddCase{"UpToLargest", 32766, 1, 32767},
    AddCase{"DownToSmallest", -32767, -1, -32768},
    AddCase{"AcrossZero", 100, -200, -100},
    AddCase{"WholeRangeDown", 32767, -65535, -32768},
    AddCase{"ZeroDelta", -32768, 0, -32768}),
    [](const testing::TestParamInfo<AddCase>& info) { return std::string(info.param.name); });
// clang-format on

struct OverflowCase {
    const char* name;
    std::int16_t value;
    // With INT_MAX added to 32767 the sum overflows int as well, so these cases fail an
    // implementation that adds in int first and checks the range afterwards.
    int delta;
};

class CheckedAdd16OverflowTest : public testing::TestWithParam<OverflowCase> {};

TEST_P(CheckedAdd16OverflowTest, ThrowsOverflow)
{
    try {
        CheckedAdd16(GetParam().value, GetParam().delta);
        // FAIL() records the failure and returns, so a call that does not throw never reaches the
        // handler below.
        FAIL() << "no failure";
    } catch (const std::overflow_error& e) {
        EXPECT_STREQ(e.what(), "overflow");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(OutOfRange, CheckedAdd16OverflowTest, testing::Values(
    OverflowCase{"AboveLargest", 32767, 1},
    OverflowCase{"BelowSmallest", -32768, -1},
    OverflowCase{"LargeDelta", 0, 40000},
    OverflowCase{"LargestIntDelta", 32767, INT_MAX},
    OverflowCase{"SmallestIntDelta", -32768, INT_MIN}),
    [](const testing::TestParamInfo<OverflowCase>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
