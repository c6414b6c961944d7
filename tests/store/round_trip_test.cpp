/*
 * Checks that what is appended reads back unchanged, in order and numbered from zero, and that a
 * visitor can end a read early. Parameterized tests put awkward texts into every field, write
 * files of several lengths and stop at different records. Tests on raw bytes pin down the encoding
 * and what an append does after a last line that has no line end. The others cover duplicates,
 * table file names and files created by the first append.
 */
#include <gmock/gmock.h>

#include "tests/store/scratch_dir.h"

namespace {

struct Text {
    std::string name;
    std::string text;

    friend std::ostream& operator<<(std::ostream& out, const Text& param) { return out << param.name; }
};

class RoundTripTest : public StoreTestWithParam<Text> {};

TEST_P(RoundTripTest, TableRowReadsBackUnchanged)
{
    const std::string& text = GetParam().text;
    // The text takes each place in turn, because a comma follows the first field and the line end
    // follows the second.
    AppendTableRow("WUKUN_x", {text, "1"});
    AppendTableRow("WUKUN_x", {"2", text});
    EXPECT_EQ(ReadAllRows("WUKUN_x"), (std::vector<Row>{{text, "1"}, {"2", text}}));
}

TEST_P(RoundTripTest, RecordReadsBackUnchangedInEveryField)
{
    const std::string& text = GetParam().text;
    std::vector<std::vector<std::string>> written;
    // Moves the text through all seven fields. The letters elsewhere differ, so a field that lands
    // in the wrong place shows.
    for (int position = 0; position < 7; ++position) {
        std::vector<std::string> fields{"a", "b", "c", "d", "e", "f", "g"};
        fields[static_cast<std::size_t>(position)] = text;
        AppendThermistorRecord(RecordOf(fields));
        written.push_back(fields);
    }
    std::vector<std::vector<std::string>> read;
    for (const ThermistorRecord& record : ReadAllRecords())
        read.push_back(Fields(record));
    EXPECT_EQ(read, written);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Texts, RoundTripTest,
    testing::Values(Text{"Empty", ""},
                    Text{"BlanksAtBothEnds", "  20  "},
                    Text{"LeadingZeros", "007"},
                    Text{"Commas", "1,5,,"},
                    Text{"Chinese", "甲厂热敏电阻"},
                    Text{"ChineseWithSymbolsAndDigits", "深圳市 南山区, 25℃ 10kΩ"},
                    Text{"EuroSign", "€5"},
                    Text{"LineEndsInside", "a\r\nb\nc\rd"},
                    Text{"LongerThanAReadBlock", std::string(200000, '7') + "甲" + std::string(70000, ' ')}),
    NameOfParam{});
// clang-format on

TEST_F(StoreTest, ChineseIsStoredAsCodePage936Bytes)
{
    // Each of these characters takes two bytes: 甲 is BC D7, 厂 is B3 A7 and ℃ is A1 E6.
    AppendTableRow("WUKUN_甲", {"甲厂", "℃"});
    EXPECT_EQ(ReadBytes("WUKUN_甲"), "\"\xBC\xD7\xB3\xA7\",\"\xA1\xE6\"\r\n");
}

TEST_F(StoreTest, EmptyReminHasNoRecords)
{
    // The file has to exist, since a missing one is an error. With no bytes in it, the read ends
    // normally without a visit.
    WriteBytes("remin", "");
    EXPECT_TRUE(ReadAllRecords().empty());
}

class LineCountTest : public StoreTestWithParam<int> {};

TEST_P(LineCountTest, VisitsEveryLineNumberedFromZero)
{
    const int lines = GetParam();
    std::vector<Row> written;
    for (int i = 0; i < lines; ++i) {
        written.emplace_back(std::to_string(i), std::to_string(i * 7) + ".5");
        AppendTableRow("WUKUN_n", {written.back().first, written.back().second});
    }
    // No append ran to create the file, and reading a missing one would throw instead of giving no
    // rows.
    if (lines == 0)
        WriteBytes("WUKUN_n", "");
    EXPECT_EQ(ReadAllRows("WUKUN_n"), written);
}

// 20,000 lines span several read blocks.
INSTANTIATE_TEST_SUITE_P(Lines, LineCountTest, testing::Values(0, 1, 3, 20000),
                         [](const testing::TestParamInfo<int>& info) { return "N" + std::to_string(info.param); });

class StopTest : public StoreTestWithParam<std::uint64_t> {};

TEST_P(StopTest, StopEndsTheReadAfterThatRecord)
{
    const std::uint64_t stopAt = GetParam();
    // Numbers run from 0 to 4, so stopping at 0, 2 and 4 covers the first line, a middle one and
    // the last.
    for (int i = 0; i < 5; ++i) {
        AppendTableRow("WUKUN_s", {std::to_string(i), ""});
        AppendThermistorRecord({std::to_string(i), "", "", "", "", "", ""});
    }
    std::vector<std::uint64_t> rows;
    ReadTableRows("WUKUN_s", [&](const TableRow& row, std::uint64_t number) {
        // Ties the number given to the visitor to the content of the line.
        EXPECT_EQ(row.Temperature, std::to_string(number));
        rows.push_back(number);
        return number == stopAt ? Visit::Stop : Visit::GoOn;
    });
    std::vector<std::uint64_t> records;
    ReadThermistorRecords([&](const ThermistorRecord&, std::uint64_t number) {
        records.push_back(number);
        return number == stopAt ? Visit::Stop : Visit::GoOn;
    });
    std::vector<std::uint64_t> expected;
    // The record that stops the read has been visited itself, so the bound is inclusive: a stop at
    // 2 expects 0, 1 and 2.
    for (std::uint64_t n = 0; n <= stopAt; ++n)
        expected.push_back(n);
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(records, expected);
}

INSTANTIATE_TEST_SUITE_P(Records, StopTest, testing::Values(0u, 2u, 4u),
                         [](const testing::TestParamInfo<std::uint64_t>& info) {
                             return "AtRecord" + std::to_string(info.param);
                         });

TEST_F(StoreTest, SameRecordTwiceGivesTwoIdenticalLines)
{
    const ThermistorRecord record{"甲厂", "北京", "100000", "010-1234", "张三", "10", "T100"};
    // A different record first makes the copies numbers 1 and 2, so their positions are checked as
    // well.
    AppendThermistorRecord({"x", "", "", "", "", "", "first"});
    AppendThermistorRecord(record);
    AppendThermistorRecord(record);
    const auto records = ReadAllRecords();
    // A duplicate is neither merged nor refused. The count is an ASSERT because the lines below
    // index the records.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(Fields(records[1]), Fields(record));
    EXPECT_EQ(Fields(records[2]), Fields(record));
}

TEST_F(StoreTest, AppendsCreateMissingFiles)
{
    AppendTableRow(TableFileNameFor("T100"), {"20", "12.5"});
    AppendThermistorRecord({"", "", "", "", "", "", "T100"});
    // Reads by the literal name, which shows that the append used the name from TableFileNameFor
    // as it stood.
    EXPECT_EQ(ReadAllRows("WUKUN_T100"), (std::vector<Row>{{"20", "12.5"}}));
    EXPECT_EQ(ReadAllRecords().size(), 1u);
}

TEST_F(StoreTest, AppendLeavesEarlierBytesAndStartsALineOfItsOwn)
{
    // Pairs the old bytes with what the append must put before its own line. CR LF, a lone LF and
    // a lone CR each count as a line end, and an empty file has no line to end, so only the first
    // two cases need a CR LF.
    const std::pair<std::string, std::string> beforeAndPutBetween[] = {
        {"\"20\",\"12.5\"", "\r\n"},
        {"hand,edited", "\r\n"},
        {"20,1\r\n", ""},
        {"20,1\n", ""},
        {"20,1\r", ""},
        {"", ""},
    };
    for (const auto& [before, between] : beforeAndPutBetween) {
        WriteBytes("WUKUN_e", before);
        AppendTableRow("WUKUN_e", {"1", "2"});
        EXPECT_EQ(ReadBytes("WUKUN_e"), before + between + "\"1\",\"2\"\r\n");
    }
}

TEST(TableFileNameFor, PrefixesTheModelUnchanged)
{
    EXPECT_EQ(TableFileNameFor("T100"), "WUKUN_T100");
    EXPECT_EQ(TableFileNameFor(""), "WUKUN_");
    EXPECT_EQ(TableFileNameFor(" t 100 "), "WUKUN_ t 100 ");
    // A slash passes through here unchanged; it is the append or read given such a name that
    // refuses it.
    EXPECT_EQ(TableFileNameFor("甲/乙"), "WUKUN_甲/乙");
}

TEST_F(StoreTest, EmptyModelTableIsAPlainFile)
{
    // The prefix alone is a valid file name, so an empty model isn't refused as an empty file name
    // would be.
    AppendTableRow(TableFileNameFor(""), {"20", "1"});
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"WUKUN_"});
    EXPECT_EQ(ReadAllRows("WUKUN_"), (std::vector<Row>{{"20", "1"}}));
}

}  // namespace
