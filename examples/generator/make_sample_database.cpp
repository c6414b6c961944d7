// Writes the sample database (three NTC thermistors and their tables) into the current directory.
// Resistances follow the Beta equation R(T) = R25 * exp(B * (1/T - 1/298.15 K)).
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

#include "store/thermistor_db.h"

namespace {

struct SampleThermistor {
    ThermistorRecord record;
    // Must agree with the resistance text of the record, which is written out separately: 47.0
    // beside "47K".
    double r25KiloOhms;
    double beta;
};

// clang-format off
const std::array<SampleThermistor, 3> kSamples{{
    {{"示例传感器厂（虚构）", "示例市示例路1号", "000000", "000-0000000", "张工", "10K", "NTC10K-3950"}, 10.0, 3950.0},
    {{"样品电子公司（虚构）", "样品市样品街2号", "000000", "000-0000001", "李工", "100K", "NTC100K-3950"}, 100.0, 3950.0},
    {{"演示元件厂（虚构）", "演示市演示大道3号", "000000", "000-0000002", "王工", "47K", "NTC47K-4050"}, 47.0, 4050.0},
}};
// clang-format on

constexpr int kFirstDegree = -20;
// Both ends are included, so each table gets 141 rows.
constexpr int kLastDegree = 120;

// Drops trailing zeros, so 10.0 gives "10". Values that round to 10000 or more would take an
// exponent; the largest here is about 1054.
std::string FourSignificantDigits(double value)
{
    std::array<char, 32> buffer{};
    auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 4);
    (void)error;
    // to_chars writes no closing zero byte, so end marks the length.
    return std::string(buffer.data(), end);
}

// The exponent is zero at 25 degrees, which gives r25 itself; with a beta of 3950, 10 kilohms
// become about 105 at -20 degrees.
double BetaResistance(double r25, double beta, int degrees)
{
    const double kelvin = degrees + 273.15;
    return r25 * std::exp(beta * (1.0 / kelvin - 1.0 / 298.15));
}

}  // namespace

int main()
{
    try {
        for (const auto& sample : kSamples) {
            // Records and rows are both appended, so a second run in the same directory adds the
            // samples again.
            AppendThermistorRecord(sample.record);
            const std::string table = TableFileNameFor(sample.record.Model);
            for (int degree = kFirstDegree; degree <= kLastDegree; ++degree)
                AppendTableRow(table, {std::to_string(degree),
                                       FourSignificantDigits(BetaResistance(sample.r25KiloOhms, sample.beta, degree))});
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "make_sample_database: %s\n", failure.what());
        return 1;
    }
    return 0;
}
