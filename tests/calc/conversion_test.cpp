/*
 * Checks RecomputeConversion, from three input texts to the code, voltage and hex digit texts, and
 * HexDigitText on its own. One fixture compares the outputs of successful conversions, a second
 * the kind of exception, and a third the text of a single digit. The expected texts are exact,
 * down to leading blanks and the last decimal, so a change in number formatting or rounding shows
 * up here as well as a change in the arithmetic.
 */
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>

#include "calc/conversion.h"

namespace {

template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    // Works for any case type with a name member that converts to std::string; the name must be
    // unique within its table and fit for a test name.
    return info.param.name;
}

// Marks a digit for which no text is expected. Code 283 is 17 * 16 + 11, and 17 has no single hex
// digit, so the high digit is absent while the low one is "B".
constexpr std::nullopt_t kKeeps = std::nullopt;

struct ConversionCase {
    const char* name;
    const char *reference, *pullUp, *thermistor;
    // Zero and positive numbers carry a leading blank where a negative one has its minus sign: "
    // 169" but "-128".
    const char *code, *voltage;
    // The high digit is the code divided by 16 and rounded down, the low digit is the rest. So 169
    // gives "A" and " 9", and -1, being -1 * 16 + 15, gives "-1" and "F".
    std::optional<std::string> high, low;
};

class RecomputeConversionTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(RecomputeConversionTest, GivesOutputTexts)
{
    const ConversionCase& c = GetParam();
    // The expected values follow from the ratio thermistor / (pullUp + thermistor). For 5, 5.1 and
    // 10 it is 10 / 15.1: times 255 that is 168.87, so code 169, and times the reference 5 it is
    // 3.3112582781457. A code halfway between two integers goes to the even one: 212.5 becomes 212
    // and 127.5 becomes 128.
    const ConversionTexts texts = RecomputeConversion(c.reference, c.pullUp, c.thermistor);
    EXPECT_EQ(texts.Code, c.code);
    EXPECT_EQ(texts.Voltage, c.voltage);
    EXPECT_EQ(texts.HighDigit, c.high);
    EXPECT_EQ(texts.LowDigit, c.low);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(WorkedExamples, RecomputeConversionTest, testing::Values(
    ConversionCase{"Default10k", "5", "5.1", "10", " 169", " 3.3112582781457", "A", " 9"},
    ConversionCase{"Thermistor1k", "5", "5.1", "1", " 42", " .819672131147541", " 2", "A"},
    ConversionCase{"Reference3V3", "3.3", "10", "2.2", " 46", " .595081967213115", " 2", "E"},
    ConversionCase{"Thermistor100k", "5", "5.1", "100", " 243", " 4.75737392959087", "F", " 3"},
    ConversionCase{"HalfRoundsToEvenDown", "5", "1", "5", " 212", " 4.16666666666667", "D", " 4"},
    ConversionCase{"HalfRoundsToEvenUp", "5", "10", "10", " 128", " 2.5", " 8", " 0"},
    ConversionCase{"EmptyPullUpIsFullScale", "5", "", "10", " 255", " 5", "F", "F"},
    ConversionCase{"EmptyThermistorIsZero", "5", "5.1", "", " 0", " 0", " 0", " 0"},
    ConversionCase{"EmptyReferenceGivesZeroVoltage", "", "5.1", "10", " 169", " 0", "A", " 9"},
    ConversionCase{"TinyVoltageInExponentForm", "5", "5.1", "0.00001", " 0", " 9.80390234528952E-06", " 0", " 0"},
    ConversionCase{"NegativePullUpKeepsHighDigit", "5", "-1", "10", " 283", " 5.55555555555556", kKeeps, "B"},
    ConversionCase{"NegativeThermistorHalfToEven", "5", "1", "-3", " 382", " 7.5", kKeeps, "E"},
    ConversionCase{"LargeCode", "5", "-9.9", "10", " 25500", " 500.000000000002", kKeeps, "C"},
    ConversionCase{"NegativeCode", "5", "3", "-1", "-128", "-2.5", "-8", " 0"},
    ConversionCase{"MinusOneCode", "5", "256", "-1", "-1", "-.0196078431372549", "-1", "F"}),
    CaseName<ConversionCase>);

// A number ends at the first character that cannot continue it, so "10k" counts as 10 and "4,7" as
// 4, but a blank inside is passed over and "4 7" counts as 47. In the last case 0 / -5 is a
// negative zero, which must show without a sign.
INSTANTIATE_TEST_SUITE_P(LeadingNumbers, RecomputeConversionTest, testing::Values(
    ConversionCase{"UnitSuffixIgnored", "5", "5.1", "10k", " 169", " 3.3112582781457", "A", " 9"},
    ConversionCase{"CommaEndsNumber", "5", "5.1", "4,7", " 112", " 2.1978021978022", " 7", " 0"},
    ConversionCase{"BlankInsideNumber", "5", "5.1", "4 7", " 230", " 4.510556621881", "E", " 6"},
    ConversionCase{"NegativeZeroVoltageShowsZero", "5", "-5", "", " 0", " 0", " 0", " 0"}),
    CaseName<ConversionCase>);
// clang-format on

enum class Failure { Overflow, DivisionByZero };

struct FailureCase {
    const char* name;
    std::string reference, pullUp, thermistor;
    // Zero divided by zero counts as Overflow; only a thermistor other than zero over a zero sum,
    // such as 10 / (-10 + 10), is DivisionByZero. A code outside 16 bits is Overflow too: -9.99
    // and 10 give 10 / 0.01 * 255 = 255000.
    Failure failure;
};

class RecomputeConversionFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(RecomputeConversionFailureTest, Throws)
{
    const FailureCase& c = GetParam();
    try {
        RecomputeConversion(c.reference, c.pullUp, c.thermistor);
        FAIL() << "no failure";
    } catch (const std::overflow_error& e) {
        EXPECT_EQ(c.failure, Failure::Overflow) << e.what();
        EXPECT_STREQ(e.what(), "overflow");
    } catch (const std::domain_error& e) {
        EXPECT_EQ(c.failure, Failure::DivisionByZero) << e.what();
        EXPECT_STREQ(e.what(), "division by zero");
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Failures, RecomputeConversionFailureTest, testing::Values(
    FailureCase{"BothEmptyIsZeroByZero", "5", "", "", Failure::Overflow},
    FailureCase{"BothZeroIsZeroByZero", "5", "0", "0", Failure::Overflow},
    FailureCase{"ZeroAndEmptyIsZeroByZero", "5", "0", "", Failure::Overflow},
    FailureCase{"NegativeZeroAndZeroIsZeroByZero", "5", "-0", "0", Failure::Overflow},
    FailureCase{"SumZeroIsDivisionByZero", "5", "-10", "10", Failure::DivisionByZero},
    FailureCase{"CodeBeyond16Bits", "5", "-9.99", "10", Failure::Overflow},
    FailureCase{"CodeBelow16Bits", "5", "-10.01", "10", Failure::Overflow},
    FailureCase{"PullUpBeyondDoubles", "5", "1E400", "10", Failure::Overflow},
    FailureCase{"ThermistorBeyondDoubles", "5", "10", "1E400", Failure::Overflow},
    FailureCase{"ReferenceBeyondDoubles", "1E400", "5.1", "10", Failure::Overflow},
    FailureCase{"SumBeyondDoubles", "5", "1.7E308", "1.7E308", Failure::Overflow},
    FailureCase{"VoltageBeyondDoubles", "1E308", "-9.9", "10", Failure::Overflow},
    // The reference is read only after the division, so its overflow comes second.
    FailureCase{"DivisionByZeroBeforeReference", "1E400", "-10", "10", Failure::DivisionByZero},
    FailureCase{"ZeroByZeroBeforeReference", "1E400", "", "", Failure::Overflow}),
    CaseName<FailureCase>);
// clang-format on

struct DigitCase {
    const char* name;
    double digit;
    // Values below 10 show as decimal numbers, negative ones included, 10 to 15 as the letters A
    // to F, and from 16 on there is no text. The case 2047 is the high digit of the largest 16-bit
    // code: 32767 = 2047 * 16 + 15.
    std::optional<std::string> expected;
};

class HexDigitTextTest : public testing::TestWithParam<DigitCase> {};

TEST_P(HexDigitTextTest, Shows)
{
    EXPECT_EQ(HexDigitText(GetParam().digit), GetParam().expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(DigitRule, HexDigitTextTest, testing::Values(
    DigitCase{"LowestNegative", -16, "-16"},
    DigitCase{"MinusOne", -1, "-1"},
    DigitCase{"Zero", 0, " 0"},
    DigitCase{"Nine", 9, " 9"},
    DigitCase{"Ten", 10, "A"},
    DigitCase{"Twelve", 12, "C"},
    DigitCase{"Fifteen", 15, "F"},
    DigitCase{"SixteenIsAbsent", 16, std::nullopt},
    DigitCase{"LargestHighDigitIsAbsent", 2047, std::nullopt}),
    CaseName<DigitCase>);
// clang-format on

}  // namespace
