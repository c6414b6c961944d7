/*
 * Pins down the bytes of the store's lines and how loosely they may be written and still be read.
 * Worked examples run both ways, fields to bytes and bytes to fields, and the number of fields
 * chooses between a table row and a record. A second group gives hand-edited table bytes to the
 * reader and checks the rows visited, the error when the end of the file cuts a row short, and
 * that reading leaves the file alone. The last test checks a record cut short.
 */
#include <gmock/gmock.h>
#include <optional>

#include "tests/store/scratch_dir.h"

namespace {

using testing::HasSubstr;

struct ByteExample {
    std::string name;
    std::vector<std::string> fields;  // two for a table row, seven for a record
    std::string bytes;
    std::size_t size;  // as the worked example counts it; guards the escapes in bytes

    friend std::ostream& operator<<(std::ostream& out, const ByteExample& param) { return out << param.name; }
};

class ByteExampleTest : public StoreTestWithParam<ByteExample> {};

const std::string table = "WUKUN_T100";

TEST_P(ByteExampleTest, WritingGivesTheBytes)
{
    const ByteExample& example = GetParam();
    // Comes first, since a wrong escape in the example would make the comparison below
    // meaningless. For the row 20 and 12.5 the count is 4 + 1 + 6 + 2 = 13: two quoted fields, the
    // comma and CR LF.
    ASSERT_EQ(example.bytes.size(), example.size);
    if (example.fields.size() == 2) {
        AppendTableRow(table, {example.fields[0], example.fields[1]});
        // ReadBytes gives an empty optional for a missing file, so a line written under another
        // name fails here too.
        EXPECT_EQ(ReadBytes(table), example.bytes);
    } else {
        AppendThermistorRecord(RecordOf(example.fields));
        EXPECT_EQ(ReadBytes("remin"), example.bytes);
    }
}

TEST_P(ByteExampleTest, ReadingTheBytesGivesTheFields)
{
    const ByteExample& example = GetParam();
    if (example.fields.size() == 2) {
        // The bytes go to disk without the store's writer, so a mistake shared by writer and
        // reader can't cancel itself out.
        WriteBytes(table, example.bytes);
        EXPECT_EQ(ReadAllRows(table), (std::vector<Row>{{example.fields[0], example.fields[1]}}));
    } else {
        WriteBytes("remin", example.bytes);
        const auto records = ReadAllRecords();
        // An ASSERT, because the next line indexes the first record.
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(Fields(records[0]), example.fields);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, ByteExampleTest,
    testing::Values(
        ByteExample{"RowTemperature20Resistance12_5", {"20", "12.5"}, "\"20\",\"12.5\"\r\n", 13},
        ByteExample{"RowEmptyResistance", {"21", ""}, "\"21\",\"\"\r\n", 9},
        ByteExample{"RowCommaInsideField", {"20", "1,5"}, "\"20\",\"1,5\"\r\n", 12},
        ByteExample{"RecordChineseMakerAndModel",
                    {"甲厂", "", "", "", "", "", "T100"},
                    "\"\xBC\xD7\xB3\xA7\",\"\",\"\",\"\",\"\",\"\",\"T100\"\r\n", 30},
        ByteExample{"RecordAllEmpty", {"", "", "", "", "", "", ""}, "\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n", 22}),
    NameOfParam{});
// clang-format on

// Lines that this program never writes, as a hand-edited table file may hold them.
struct HandEdited {
    std::string name;
    std::string bytes;
    std::vector<Row> rows;                  // the rows visited
    std::optional<std::uint64_t> cutShort;  // the row the end of the file cuts short

    friend std::ostream& operator<<(std::ostream& out, const HandEdited& param) { return out << param.name; }
};

class HandEditedTest : public StoreTestWithParam<HandEdited> {};

// A row is the next two fields, wherever the lines end: "20" and "12.5" on separate lines still
// make one row. Blanks before a field are passed over, those after an unquoted field belong to it,
// and text between a closing quote and the next comma or line end is dropped.
TEST_P(HandEditedTest, ReadsByTheFieldRule)
{
    const HandEdited& example = GetParam();
    WriteBytes(table, example.bytes);
    // Lives outside the read, so the rows visited before a failure are still there to compare
    // after the throw.
    std::vector<Row> rows;
    const auto read = [&] {
        ReadTableRows(table, [&](const TableRow& row, std::uint64_t) {
            rows.emplace_back(row.Temperature, row.Resistance);
            return Visit::GoOn;
        });
    };
    if (example.cutShort) {
        try {
            read();
            ADD_FAILURE() << "the read did not fail";
        } catch (const std::runtime_error& failure) {
            EXPECT_THAT(failure.what(), HasSubstr("\"WUKUN_T100\""));
            // Rows count from 0. With an extra field, the fields 20, 12.5, x, 21 and 13 pair up as
            // (20, 12.5) and (x, 21), which leaves 13 alone in row 2.
            EXPECT_THAT(failure.what(), HasSubstr("row " + std::to_string(*example.cutShort)));
        }
    } else {
        // No try here, so an unexpected exception fails the test.
        read();
    }
    // Applies to both outcomes: rows completed before the cut must have been visited, and the
    // incomplete one must not.
    EXPECT_EQ(rows, example.rows);
    // Reading repairs nothing, however odd the bytes.
    EXPECT_EQ(ReadBytes(table), example.bytes);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, HandEditedTest,
    testing::Values(
        HandEdited{"UnquotedFields", "20,12.5\r\n21,13\r\n", {{"20", "12.5"}, {"21", "13"}}, {}},
        HandEdited{"BlanksBeforeFieldsPassedOver", "  \"20\",   \"12.5\"\r\n  21, 13\r\n",
                   {{"20", "12.5"}, {"21", "13"}}, {}},
        HandEdited{"BlanksAfterUnquotedFieldKept", "20 ,12.5 \r\n", {{"20 ", "12.5 "}}, {}},
        HandEdited{"TextAfterClosingQuoteDropped", "\"20\"x,\"12.5\" y\r\n\"21\",\"13\"\r\n",
                   {{"20", "12.5"}, {"21", "13"}}, {}},
        HandEdited{"InnerQuoteEndsTheField", "\"a\"b\",\"c\"\r\n", {{"a", "c"}}, {}},
        HandEdited{"RowTakesFieldsFromNextLine", "\"20\"\r\n\"12.5\"\r\n\"21\",\"13\"\r\n",
                   {{"20", "12.5"}, {"21", "13"}}, {}},
        HandEdited{"LoneLineFeeds", "\"20\",\"12.5\"\n21,13\n", {{"20", "12.5"}, {"21", "13"}}, {}},
        HandEdited{"LoneCarriageReturns", "\"20\",\"12.5\"\r21,13\r", {{"20", "12.5"}, {"21", "13"}}, {}},
        HandEdited{"NoLineEndAfterLastRow", "\"20\",\"12.5\"", {{"20", "12.5"}}, {}},
        HandEdited{"EmptyUnquotedFields", ",\r\n", {{"", ""}}, {}},
        HandEdited{"LineEndInsideQuotesKept", "\"20\",\"12\r\n5\"\r\n", {{"20", "12\r\n5"}}, {}},
        HandEdited{"UnclosedQuoteRunsToTheEnd", "\"20\",\"12.5\r\n21,13\r\n", {{"20", "12.5\r\n21,13\r\n"}}, {}},
        HandEdited{"BadCodePageBytesBecomeReplacementCharacters", "\"\xFF" "A\",\"\x81\"\r\n\"\xB3\xA7\x81 \",x\r\n",
                   {{"\uFFFDA", "\uFFFD"}, {"厂\uFFFD ", "x"}}, {}},
        HandEdited{"OneFieldOnlyIsCutShort", "\"20\"\r\n", {}, 0},
        HandEdited{"CommaThenEndIsCutShort", "\"20\",", {}, 0},
        HandEdited{"LastRowShortOfAField", "\"20\",\"1\"\r\n\"21\"\r\n", {{"20", "1"}}, 1},
        HandEdited{"ExtraFieldShiftsLaterRows", "\"20\",\"12.5\",\"x\"\r\n\"21\",\"13\"\r\n",
                   {{"20", "12.5"}, {"x", "21"}}, 2},
        HandEdited{"TrailingBlanksAreCutShort", "\"20\",\"1\"\r\n  ", {{"20", "1"}}, 1},
        HandEdited{"TrailingEmptyLineIsCutShort", "\"20\",\"1\"\r\n\r\n", {{"20", "1"}}, 1}),
    NameOfParam{});
// clang-format on

TEST_F(StoreTest, RecordCutShortNamesRemin)
{
    // One whole record of seven fields, then one that ends after two.
    WriteBytes("remin", "\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\"\r\n\"a\",\"b\"\r\n");
    int visits = 0;
    try {
        ReadThermistorRecords([&](const ThermistorRecord&, std::uint64_t) {
            ++visits;
            return Visit::GoOn;
        });
        ADD_FAILURE() << "the read did not fail";
    } catch (const std::runtime_error& failure) {
        EXPECT_THAT(failure.what(), HasSubstr("\"remin\""));
        EXPECT_THAT(failure.what(), HasSubstr("record 1"));
    }
    // Record 0 was delivered before the failure, and the incomplete record 1 never reached the
    // visitor.
    EXPECT_EQ(visits, 1);
}

}  // namespace
