/*
 * Checks four number routines against tables of named cases: reading the number at the start of a
 * text, writing a number as text, rounding to a 16-bit integer and rounding down. Each table feeds
 * a parameterised test, whose body calls the routine once per case and compares the result
 * exactly, without a tolerance. Two of the tables hold inputs that must be refused, and their
 * tests demand std::overflow_error with the message "overflow". Texts too long to write out are
 * built at run time by small helpers. One plain test joins writer and reader in a round trip.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

#include "calc/number_text.h"

namespace {

// GoogleTest appends the returned string to the test's name, so the names within one instantiation
// must differ and may hold only letters, digits and underscores.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// case structs. Without it a failing case would be shown as a dump of its raw bytes. The
// constraint limits it to types with a member called name.
template <typename Case>
requires requires(const Case& c)
{
    c.name;
}
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

std::string Repeat(char c, std::size_t count)
{
    // The parentheses select the constructor taking a count and a character; braces would be read
    // as a list of two characters.
    return std::string(count, c);
}

// 1 + 2^-53, exactly halfway between 1 and the next double.
const std::string kHalfwayAboveOne = "1.00000000000000011102230246251565404236316680908203125";

// The 752 digits of 5^1075: 2^-1075 = 5^1075 E-1075 is exactly half the smallest subnormal, the
// decimal tie that takes the most significant digits to decide.
std::string FiveToThe1075()
{
    // Starting from 1 and going from the lowest digit up lets each carry move on to the next
    // element, and a new top digit is a plain push_back.
    std::string digits = "1";  // least significant first while multiplying
    for (int i = 0; i < 1075; ++i) {
        int carry = 0;
        for (char& d : digits) {
            // Multiplying 25, stored as "52": 5*5 = 25 leaves 5 and carries 2, then 2*5+2 = 12
            // leaves 2 and carries 1, which is appended to give "521", that is 125.
            const int product = (d - '0') * 5 + carry;
            d = static_cast<char>('0' + product % 10);
            carry = product / 10;
        }
        // The carry is at most 4, from 9*5+4 = 49, so one more digit is enough.
        if (carry > 0)
            digits.push_back(static_cast<char>('0' + carry));
    }
    // Turned round, so that the most significant digit comes first as in written numbers.
    return {digits.rbegin(), digits.rend()};
}

// Must stay defined above the next constant, which copies from it: both are filled at program
// start, in their order within this file.
const std::string kHalfSmallestSubnormal = FiveToThe1075();
// The same digits with the last 5 lowered to 4.
const std::string kBelowHalfSmallestSubnormal =
    kHalfSmallestSubnormal.substr(0, kHalfSmallestSubnormal.size() - 1) + "4";

struct ParseCase {
    const char* name;
    // Owns its characters, because several cases pass a text joined from temporaries that are gone
    // once the table is built.
    std::string text;
    double expected;
};

class ParseLeadingNumberTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseLeadingNumberTest, ReadsNearestDouble)
{
    // The reference stays valid for the whole test, and it spares a copy of texts that reach
    // 100000 characters.
    const ParseCase& c = GetParam();
    const double value = ParseLeadingNumber(c.text);
    // Compares for equality, so a result one bit away from the nearest double fails. The
    // hexadecimal form shows such a difference, which the default decimal output would hide.
    EXPECT_EQ(value, c.expected) << std::hexfloat << value << " vs " << c.expected;
    // Needed because -0.0 == 0.0 holds in the line above. "-0" and "-1e-400" have to give negative
    // zero, while a lone "-" has to give positive zero.
    EXPECT_EQ(std::signbit(value), std::signbit(c.expected));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Forms, ParseLeadingNumberTest, testing::Values(
    ParseCase{"Empty", "", 0.0},
    ParseCase{"OnlyBlanks", "   ", 0.0},
    ParseCase{"LoneMinus", "-", 0.0},
    ParseCase{"LonePlus", "+", 0.0},
    ParseCase{"LonePoint", ".", 0.0},
    ParseCase{"LetterFirst", "k10", 0.0},
    ParseCase{"Word", "abc", 0.0},
    ParseCase{"DoubleSign", "--5", 0.0},
    ParseCase{"CarriageReturnIsNotSkipped", "\r5", 0.0},
    ParseCase{"FullwidthDigitIsNoDigit", "\xEF\xBC\x95", 0.0},
    ParseCase{"PlusFive", "+5", 5.0},
    ParseCase{"BlankAfterSign", "- 5", -5.0},
    ParseCase{"TrailingPoint", "5.", 5.0},
    ParseCase{"LeadingPoint", ".5", 0.5},
    ParseCase{"LeadingZeros", "007", 7.0},
    ParseCase{"Exponent", "1E3", 1000.0},
    ParseCase{"ExponentMarkerD", "1d3", 1000.0},
    ParseCase{"ExponentMarkerCapitalD", "1D+2", 100.0},
    ParseCase{"NegativeExponent", "2.2E-1", 0.22},
    ParseCase{"MarkerWithoutDigits", "1E", 1.0},
    ParseCase{"MarkerAndSignWithoutDigits", "1E+", 1.0},
    ParseCase{"MarkerFollowedByLetter", "1Ex", 1.0},
    ParseCase{"PointEndsExponent", "1.5E2.5", 150.0},
    ParseCase{"SecondMarkerEnds", "1E5E3", 1e5},
    ParseCase{"BlanksBetweenDigits", " 2 45 7", 2457.0},
    ParseCase{"BlankInside", "4 7", 47.0},
    ParseCase{"TabsLineFeedsEverywhere", "\t-\n1 .\t5 E\n+ 2", -150.0},
    ParseCase{"LetterEnds", "10k", 10.0},
    ParseCase{"CommaEnds", "4,7", 4.0},
    ParseCase{"SecondPointEnds", "1.2.3", 1.2},
    ParseCase{"SignEnds", "5-3", 5.0},
    ParseCase{"WordEnds", "24 and 57", 24.0},
    ParseCase{"DigitThenFullwidthDigit", "5\xEF\xBC\x95", 5.0},
    ParseCase{"MinusZeroIsNegativeZero", "-0", -0.0},
    ParseCase{"ZeroWithHugeExponent", "0E999999999", 0.0},
    ParseCase{"ZeroWithEndlessExponent", "0E" + Repeat('9', 100000), 0.0},
    ParseCase{"ExponentWithLeadingZeros", "1E0000000000000000000000000005", 1e5},
    ParseCase{"EndlessNegativeExponent", "1E-" + Repeat('9', 100000), 0.0}),
    CaseName<ParseCase>);

// The value decides the width, not the number of digits written. What fits in 16 bits is read as a
// signed 16-bit number, so &H8000 gives -32768, while &H10000 is 65536. Larger values are read as
// signed 32-bit numbers, and of anything longer the low 32 bits count: &H12345678FFFF keeps
// 5678FFFF, which is 1450770431. Octal follows the same rule, with &o177777 giving -1. A sign in
// front of the ampersand makes the result plain zero.
INSTANTIATE_TEST_SUITE_P(Radix, ParseLeadingNumberTest, testing::Values(
    ParseCase{"HexFF", "&HFF", 255.0},
    ParseCase{"HexLowerCase", "&hff", 255.0},
    ParseCase{"HexLargest16Bit", "&H7FFF", 32767.0},
    ParseCase{"HexSmallest16Bit", "&H8000", -32768.0},
    ParseCase{"HexAllOnes16Bit", "&HFFFF", -1.0},
    ParseCase{"HexAbove16Bit", "&H10000", 65536.0},
    ParseCase{"HexLargest32Bit", "&H7FFFFFFF", 2147483647.0},
    ParseCase{"HexSmallest32Bit", "&H80000000", -2147483648.0},
    ParseCase{"HexAllOnes32Bit", "&HFFFFFFFF", -1.0},
    ParseCase{"HexLeadingZerosAreNoBits", "&H0000000000FF", 255.0},
    ParseCase{"HexBeyond32BitsKeepsLow32", "&H12345678FFFF", 1450770431.0},
    ParseCase{"HexBeyond32BitsAllOnes", "&H1FFFFFFFF", -1.0},
    ParseCase{"HexBeyond32BitsLowZero", "&H100000000", 0.0},
    ParseCase{"HexWithBlanks", " & H F F", 255.0},
    ParseCase{"HexEndsAtLetter", "&HFFk", 255.0},
    ParseCase{"HexEndsAtPoint", "&HFF.5", 255.0},
    ParseCase{"HexWithoutDigits", "&H", 0.0},
    ParseCase{"Octal17", "&O17", 15.0},
    ParseCase{"OctalAllOnes16Bit", "&o177777", -1.0},
    ParseCase{"OctalAbove16Bit", "&O200000", 65536.0},
    ParseCase{"OctalEndsAtEight", "&O78", 7.0},
    ParseCase{"OctalWithoutDigits", "&O8", 0.0},
    ParseCase{"AmpersandOtherLetter", "&X12", 0.0},
    ParseCase{"AmpersandDigits", "&12", 0.0},
    ParseCase{"SignBeforeRadix", "-&H10", 0.0}),
    CaseName<ParseCase>);

// The long cases place the deciding digit far behind the point where a reader might stop looking.
// A tie goes to the even neighbour, so 1 + 2^-53 reads as 1, but a single 1 after a thousand more
// zeros lifts it to 1 + 2^-52. Digits appended to an integer are made up for in the exponent: 100
// zeros and a 1 are 101 digits, hence E-1176 in place of E-1075. Likewise 1 with 10000 zeros and
// E-10320 is 1e-320, although the exponent alone looks hopelessly small.
INSTANTIATE_TEST_SUITE_P(CorrectRounding, ParseLeadingNumberTest, testing::Values(
    ParseCase{"OneTenth", "0.1", 0.1},
    ParseCase{"ThirtyDigitPi", "3.14159265358979323846264338328", 0x1.921fb54442d18p+1},
    ParseCase{"TwentyDigitInteger", "12345678901234567890", 12345678901234567890.0},
    ParseCase{"LargestSubnormalNeighbour", "2.2250738585072011e-308", 0x0.fffffffffffffp-1022},
    ParseCase{"LargestDouble", "1.7976931348623157e308", std::numeric_limits<double>::max()},
    ParseCase{"JustBelowRoundingToInfinity", "1.7976931348623158e308", std::numeric_limits<double>::max()},
    ParseCase{"NegativeLargestDouble", "-1.7976931348623157e308", -std::numeric_limits<double>::max()},
    ParseCase{"Nines308Digits", Repeat('9', 308), 1e308},
    ParseCase{"SmallestSubnormal", "4.9e-324", std::numeric_limits<double>::denorm_min()},
    ParseCase{"JustAboveHalfSmallestSubnormal", "2.4703282292062328e-324", std::numeric_limits<double>::denorm_min()},
    ParseCase{"JustBelowHalfSmallestSubnormal", "2.4703282292062327e-324", 0.0},
    ParseCase{"TinyReadsAsZero", "1e-400", 0.0},
    ParseCase{"NegativeTinyReadsAsNegativeZero", "-1e-400", -0.0},
    ParseCase{"TinyWithLongMantissa", "0.000000000000000000000000000000000000001e-300", 0.0},
    ParseCase{"HalfwayTiesToEven", kHalfwayAboveOne, 1.0},
    ParseCase{"HalfwayWithTrailingZeros", kHalfwayAboveOne + Repeat('0', 1000), 1.0},
    ParseCase{"AboveHalfwayFarBehind", kHalfwayAboveOne + Repeat('0', 1000) + "1", 1.0 + 0x1p-52},
    ParseCase{"BelowHalfwayFarBehind",
              "1.00000000000000011102230246251565404236316680908203124" + Repeat('9', 1000), 1.0},
    ParseCase{"ExactHalfSmallestSubnormalTiesToZero", kHalfSmallestSubnormal + "E-1075", 0.0},
    ParseCase{"JustAboveExactHalfSmallestSubnormal", kHalfSmallestSubnormal + Repeat('0', 100) + "1E-1176",
              std::numeric_limits<double>::denorm_min()},
    ParseCase{"JustBelowExactHalfSmallestSubnormal", kBelowHalfSmallestSubnormal + Repeat('9', 1000) + "E-2075", 0.0},
    ParseCase{"LongMantissaLargeNegativeExponent", "1" + Repeat('0', 10000) + "E-10320", 1e-320},
    ParseCase{"LongMantissaBelowSubnormals", "1" + Repeat('0', 5000) + "E-5330", 0.0},
    ParseCase{"LongFractionLargeExponent", "0." + Repeat('0', 10000) + "1E10005", 1e4}),
    CaseName<ParseCase>);
// clang-format on

struct OverflowCase {
    const char* name;
    std::string text;
};

class ParseLeadingNumberOverflowTest : public testing::TestWithParam<OverflowCase> {};

// Only magnitudes that round beyond the largest double belong here: 1.7976931348623158e308 still
// reads as that double, while the same text ending in 9 must throw. Results too small to hold
// become zero and do not throw.
TEST_P(ParseLeadingNumberOverflowTest, ThrowsOverflow)
{
    // A try block instead of EXPECT_THROW, since the message is checked as well as the type. An
    // exception of another type leaves the test, and GoogleTest reports it as a failure.
    try {
        ParseLeadingNumber(GetParam().text);
        // Reached only if nothing was thrown. FAIL records the failure and returns from the test.
        FAIL() << "no failure";
    } catch (const std::overflow_error& e) {
        EXPECT_STREQ(e.what(), "overflow");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(BeyondDoubleRange, ParseLeadingNumberOverflowTest, testing::Values(
    OverflowCase{"Exponent400", "1E400"},
    OverflowCase{"JustAboveLargestDouble", "1.8e308"},
    OverflowCase{"RoundsToInfinity", "1.7976931348623159e308"},
    OverflowCase{"Negative", "-1.8e308"},
    OverflowCase{"LongInteger", "1" + Repeat('0', 400)},
    OverflowCase{"FractionWithExponent", ".1E310"},
    OverflowCase{"EndlessExponent", "1E" + Repeat('9', 100000)}),
    CaseName<OverflowCase>);
// clang-format on

struct FormatCase {
    const char* name;
    double value;
    const char* expected;
};

// The expected texts start with a blank or a minus sign, show at most 15 significant digits and
// drop the zero before the point. Fixed notation runs from 0.0001 to below 1E+15, and the choice
// is made on the rounded value: 999999999999999.9 becomes 1E+15.
class FormatNumberTextTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTextTest, Shows)
{
    EXPECT_EQ(FormatNumberText(GetParam().value), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Forms, FormatNumberTextTest, testing::Values(
    FormatCase{"Zero", 0.0, " 0"},
    FormatCase{"NegativeZero", -0.0, " 0"},
    FormatCase{"Integer", 169.0, " 169"},
    FormatCase{"IntegerTrailingZeros", 100.0, " 100"},
    FormatCase{"NegativeInteger", -128.0, "-128"},
    FormatCase{"FifteenDigitsLastZeroDropped", 3.3112582781456954, " 3.3112582781457"},
    FormatCase{"BelowOneNoLeadingZero", 0.25, " .25"},
    FormatCase{"NegativeBelowOne", -0.5, "-.5"},
    FormatCase{"TwoThirds", 2.0 / 3.0, " .666666666666667"},
    FormatCase{"OneTenth", 0.1, " .1"},
    FormatCase{"FixedSmallest", 0.0001, " .0001"},
    FormatCase{"RoundsUpIntoFixed", 0x1.a36e2eb1c432cp-14, " .0001"},
    FormatCase{"ExponentJustBelowFixed", 0.00009, " 9E-05"},
    FormatCase{"ExponentSmall", 0.00001, " 1E-05"},
    FormatCase{"ExponentNegativeValue", -0.000012345, "-1.2345E-05"},
    FormatCase{"ExponentThreeDigits", 1.5e-300, " 1.5E-300"},
    FormatCase{"Fourteen9s", 99999999999999.0, " 99999999999999"},
    FormatCase{"FixedLargest", 123456789012345.0, " 123456789012345"},
    FormatCase{"FixedLargestPowerOfTen", 1e14, " 100000000000000"},
    FormatCase{"ExponentPowerOfTen15", 1e15, " 1E+15"},
    FormatCase{"ExponentSixteenDigits", 1234567890123456.0, " 1.23456789012346E+15"},
    FormatCase{"RoundsUpIntoExponent", 999999999999999.9, " 1E+15"},
    FormatCase{"ExponentHundred", 1e100, " 1E+100"},
    FormatCase{"LargestDouble", std::numeric_limits<double>::max(), " 1.79769313486232E+308"},
    FormatCase{"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-324"},
    FormatCase{"Infinity", std::numeric_limits<double>::infinity(), " Infinity"},
    FormatCase{"NegativeInfinity", -std::numeric_limits<double>::infinity(), "-Infinity"},
    FormatCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), " NaN"}),
    CaseName<FormatCase>);
// clang-format on

TEST(FormatNumberTextTest, ReadsBackWhatItShowsForSixteenBitIntegers)
{
    // The odd step alternates even and odd numbers and keeps the loop to 676 values, the last
    // being 32707. The reader has to skip the blank written before those that are not negative.
    for (int i = -32768; i <= 32767; i += 97)
        EXPECT_EQ(ParseLeadingNumber(FormatNumberText(i)), i) << i;
}

struct RoundCase {
    const char* name;
    double value;
    int expected;
};

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 0.49999999999999994 catches
// rounding done by adding 0.5 and taking the floor, since that sum is already 1 in double
// arithmetic.
class RoundHalfEven16Test : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEven16Test, Rounds)
{
    EXPECT_EQ(RoundHalfEven16(GetParam().value), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, RoundHalfEven16Test, testing::Values(
    RoundCase{"HalfToEvenDown", 2.5, 2},
    RoundCase{"HalfToEvenUp", 3.5, 4},
    RoundCase{"HalfAt127", 127.5, 128},
    RoundCase{"HalfAt212", 212.5, 212},
    RoundCase{"HalfAt382", 382.5, 382},
    RoundCase{"NegativeHalf", -127.5, -128},
    RoundCase{"NegativeHalfToZero", -0.5, 0},
    RoundCase{"HalfToZero", 0.5, 0},
    RoundCase{"JustBelowHalf", 0.49999999999999994, 0},
    RoundCase{"AboveHalf", 212.50000000000003, 213},
    RoundCase{"NegativeAboveHalf", -2.6, -3},
    RoundCase{"LowerBoundIncluded", -32768.5, -32768},
    RoundCase{"NearUpperBound", 32767.4, 32767},
    RoundCase{"JustBelowUpperBound", 32767.499999999996, 32767},
    RoundCase{"NegativeZero", -0.0, 0}),
    CaseName<RoundCase>);
// clang-format on

struct RoundFailureCase {
    const char* name;
    double value;
};

class RoundHalfEven16OverflowTest : public testing::TestWithParam<RoundFailureCase> {};

// The limits differ because of the tie rule: -32768.5 goes to the even -32768, which fits, while
// 32767.5 would go to 32768, which does not. NaN needs its own case, as it compares false with
// both limits.
TEST_P(RoundHalfEven16OverflowTest, ThrowsOverflow)
{
    try {
        RoundHalfEven16(GetParam().value);
        FAIL() << "no failure";
    } catch (const std::overflow_error& e) {
        EXPECT_STREQ(e.what(), "overflow");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(OutOfRange, RoundHalfEven16OverflowTest, testing::Values(
    RoundFailureCase{"UpperBoundExcluded", 32767.5},
    RoundFailureCase{"BelowLowerBound", -32768.6},
    RoundFailureCase{"JustBelowLowerBound", -32768.500000000007},
    RoundFailureCase{"Large", 255000.0},
    RoundFailureCase{"Infinity", std::numeric_limits<double>::infinity()},
    RoundFailureCase{"NegativeInfinity", -std::numeric_limits<double>::infinity()},
    RoundFailureCase{"NotANumber", std::numeric_limits<double>::quiet_NaN()}),
    CaseName<RoundFailureCase>);
// clang-format on

struct FloorCase {
    const char* name;
    double value;
    double expected;
};

class FloorNumberTest : public testing::TestWithParam<FloorCase> {};

// Negative fractions tell rounding down from cutting off: -0.0625 has to give -1, not 0. The
// fractions are sixteenths, which a double holds exactly.
TEST_P(FloorNumberTest, GoesDown)
{
    EXPECT_EQ(FloorNumber(GetParam().value), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, FloorNumberTest, testing::Values(
    FloorCase{"PositiveFraction", 10.5625, 10.0},
    FloorCase{"PositiveFractionHigh", 15.9375, 15.0},
    FloorCase{"NegativeFractionGoesDown", -0.0625, -1.0},
    FloorCase{"NegativeFractionHigh", -15.9375, -16.0},
    FloorCase{"NegativeInteger", -1.0, -1.0},
    FloorCase{"Zero", 0.0, 0.0}),
    CaseName<FloorCase>);
// clang-format on

}  // namespace
