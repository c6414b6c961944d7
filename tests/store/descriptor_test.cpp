/*
 * Checks that reads and appends give back their file descriptors however they end: normally, by an
 * early stop, by a store error or by an exception from the visitor. A parameterized test counts
 * the open descriptors before and after one operation, on files that the fixture sets up anew for
 * each case. A separate test checks that a visitor's exception passes through the readers with its
 * type and value intact.
 */
#include <functional>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "tests/store/scratch_dir.h"

namespace {

// Not derived from std::exception, so it can't be mistaken for the store's own std::runtime_error
// failures.
struct VisitFailure {
    int code;
};

struct Operation {
    std::string name;
    std::function<void()> run;

    friend std::ostream& operator<<(std::ostream& out, const Operation& param) { return out << param.name; }
};

class DescriptorTest : public StoreTestWithParam<Operation> {
protected:
    void SetUp() override
    {
        // Three lines in each file, so that a stop at number 0 or a throw at number 1 leaves the
        // read unfinished.
        for (int i = 0; i < 3; ++i) {
            AppendThermistorRecord({"甲厂", "", "", "", "", "", "T" + std::to_string(i)});
            AppendTableRow("WUKUN_T", {std::to_string(20 + i), "1"});
        }
        // One field where a row takes two, so the read fails at the end of the file.
        WriteBytes("WUKUN_short", "\"20\"\r\n");
        mkdir("WUKUN_dir", 0777);
    }
};

TEST_P(DescriptorTest, NoFileStaysOpen)
{
    const int before = OpenDescriptorCount();
    // How the operation ends doesn't matter here, only the count afterwards. An exception of
    // another type still fails the test.
    try {
        GetParam().run();
    } catch (const std::runtime_error&) {
    } catch (const VisitFailure&) {
    }
    EXPECT_EQ(OpenDescriptorCount(), before);
}

const auto goOn = [](const auto&, std::uint64_t) { return Visit::GoOn; };
const auto stop = [](const auto&, std::uint64_t) { return Visit::Stop; };
const auto fail = [](const auto&, std::uint64_t number) -> Visit {
    // Throws at the second line, once one visit has already gone well.
    if (number == 1)
        throw VisitFailure{1};
    return Visit::GoOn;
};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Operations, DescriptorTest,
    testing::Values(Operation{"ReadRecords", [] { ReadThermistorRecords(goOn); }},
                    Operation{"ReadRecordsStop", [] { ReadThermistorRecords(stop); }},
                    Operation{"ReadRecordsVisitThrows", [] { ReadThermistorRecords(fail); }},
                    Operation{"ReadRows", [] { ReadTableRows("WUKUN_T", goOn); }},
                    Operation{"ReadRowsStop", [] { ReadTableRows("WUKUN_T", stop); }},
                    Operation{"ReadRowsVisitThrows", [] { ReadTableRows("WUKUN_T", fail); }},
                    Operation{"ReadRowsCutShort", [] { ReadTableRows("WUKUN_short", goOn); }},
                    Operation{"ReadRowsMissing", [] { ReadTableRows("WUKUN_none", goOn); }},
                    Operation{"ReadRowsDirectory", [] { ReadTableRows("WUKUN_dir", goOn); }},
                    Operation{"AppendRecord", [] { AppendThermistorRecord({"乙", "", "", "", "", "", "T9"}); }},
                    Operation{"AppendRow", [] { AppendTableRow("WUKUN_T", {"30", "2"}); }},
                    Operation{"AppendRowNewFile", [] { AppendTableRow("WUKUN_new", {"30", "2"}); }},
                    Operation{"AppendRowRefused", [] { AppendTableRow("WUKUN_T", {"\"", "2"}); }},
                    Operation{"AppendRowDirectory", [] { AppendTableRow("WUKUN_dir", {"30", "2"}); }},
                    Operation{"AppendRowBadName", [] { AppendTableRow("../x", {"30", "2"}); }}),
    NameOfParam{});
// clang-format on

TEST_F(StoreTest, VisitExceptionReachesTheCallerUnchanged)
{
    AppendTableRow("WUKUN_T", {"20", "1"});
    AppendTableRow("WUKUN_T", {"21", "2"});
    AppendThermistorRecord({});
    try {
        ReadTableRows("WUKUN_T", [](const TableRow& row, std::uint64_t) -> Visit {
            // The code comes from the row itself, so the 20 expected below shows that the first
            // visit's exception arrived; one from the second row would carry 21.
            throw VisitFailure{std::stoi(row.Temperature)};
        });
        ADD_FAILURE() << "the exception was lost";
    } catch (const VisitFailure& failure) {
        EXPECT_EQ(failure.code, 20);
    }
    EXPECT_THROW(ReadThermistorRecords([](const ThermistorRecord&, std::uint64_t) -> Visit { throw VisitFailure{0}; }),
                 VisitFailure);
    // The file can be read again at once, from its first line.
    EXPECT_EQ(ReadAllRows("WUKUN_T"), (std::vector<Row>{{"20", "1"}, {"21", "2"}}));
}

}  // namespace
