/*
 * Checks how the store refuses work: fields it can't write, table names that aren't plain file
 * names, missing files, and directories in place of files. The tests look at the error, by its
 * type and mostly its text, and then at the disk, which must be as it was before the call. Refused
 * fields and bad names are parameterized, while the other failures have single tests on the same
 * fixture.
 */
#include <cerrno>
#include <functional>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <system_error>

#include "tests/store/scratch_dir.h"

namespace {

using testing::HasSubstr;

const std::string existingRecord = "\"old\",\"\",\"\",\"\",\"\",\"\",\"T1\"\r\n";
const std::string existingRow = "\"20\",\"1\"\r\n";

// The append must fail, and its message must name the file, the field and the reason given here.
struct Refusal {
    std::string name;
    std::string fileName;
    std::function<void()> append;
    std::string field;
    std::string reason;

    friend std::ostream& operator<<(std::ostream& out, const Refusal& param) { return out << param.name; }
};

// The pointer to member picks the one field to replace in an otherwise writable record, so that
// field alone can cause the refusal.
ThermistorRecord RecordWith(std::string ThermistorRecord::*field, const std::string& text)
{
    ThermistorRecord record{"甲厂", "a", "b", "c", "d", "e", "T100"};
    record.*field = text;
    return record;
}

class RefusalTest : public StoreTestWithParam<Refusal> {};

TEST_P(RefusalTest, NamesTheFieldAndLeavesTheFileUnchanged)
{
    const Refusal& refusal = GetParam();
    // The order matters: the second pass leaves the file behind, so the pass without a file has to
    // come first.
    for (const bool fileExists : {false, true}) {
        SCOPED_TRACE(fileExists ? "file exists" : "file missing");
        const std::string before = refusal.fileName == "remin" ? existingRecord : existingRow;
        if (fileExists)
            WriteBytes(refusal.fileName, before);
        try {
            refusal.append();
            // ADD_FAILURE doesn't throw, so the check of the file's bytes below still runs.
            ADD_FAILURE() << "the append was not refused";
        } catch (const FieldRefused& failure) {
            EXPECT_EQ(failure.field, refusal.field);
            EXPECT_THAT(failure.what(), HasSubstr("\"" + refusal.fileName + "\""));
            // The words around the name keep the match exact: "NominalResistance" contains
            // "Resistance", but "field NominalResistance " doesn't contain "field Resistance ".
            EXPECT_THAT(failure.what(), HasSubstr("field " + refusal.field + " "));
            EXPECT_THAT(failure.what(), HasSubstr(refusal.reason));
        }
        // nullopt means that there is no file, so a refused append must not even leave an empty
        // one.
        EXPECT_EQ(ReadBytes(refusal.fileName), fileExists ? std::optional(before) : std::nullopt);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Appends, RefusalTest,
    testing::Values(
        Refusal{"QuoteInModel", "remin",
                [] { AppendThermistorRecord(RecordWith(&ThermistorRecord::Model, "T\"100")); }, "Model",
                "double quote"},
        Refusal{"QuoteInTemperature", "WUKUN_T", [] { AppendTableRow("WUKUN_T", {"\"", "1"}); }, "Temperature",
                "double quote"},
        Refusal{"EmojiInMaker", "remin",
                [] { AppendThermistorRecord(RecordWith(&ThermistorRecord::Maker, "厂\U0001F600")); }, "Maker",
                "U+1F600, which code page 936 cannot encode"},
        Refusal{"HangulInResistance", "WUKUN_T", [] { AppendTableRow("WUKUN_T", {"20", "한"}); }, "Resistance",
                "U+D55C, which code page 936 cannot encode"},
        Refusal{"CutUtf8InTelephone", "remin",
                [] { AppendThermistorRecord(RecordWith(&ThermistorRecord::Telephone, "010\xC3")); }, "Telephone",
                "not valid UTF-8"},
        Refusal{"SurrogateInPostcode", "remin",
                [] { AppendThermistorRecord(RecordWith(&ThermistorRecord::Postcode, "\xED\xA0\x80")); },
                "Postcode", "not valid UTF-8"},
        Refusal{"OverlongSlashInNominalResistance", "remin",
                [] { AppendThermistorRecord(RecordWith(&ThermistorRecord::NominalResistance, "\xC0\xAF")); },
                "NominalResistance", "not valid UTF-8"},
        Refusal{"LoneByteInResistance", "WUKUN_T", [] { AppendTableRow("WUKUN_T", {"20", "\xFF"}); }, "Resistance",
                "not valid UTF-8"}),
    NameOfParam{});
// clang-format on

struct BadName {
    std::string name;
    // Needs a string that carries its length, since one case has a NUL inside: "WUKUN_", the NUL
    // and "x" make 8 bytes.
    std::string fileName;

    friend std::ostream& operator<<(std::ostream& out, const BadName& param) { return out << param.name; }
};

class BadTableNameTest : public StoreTestWithParam<BadName> {};

TEST_P(BadTableNameTest, IsRefusedBeforeAnyFileIsTouched)
{
    const std::string& fileName = GetParam().fileName;
    // Would let "a/b" open if it were not refused.
    ASSERT_EQ(mkdir("a", 0777), 0);
    // Both fields are writable, so the name alone can be the cause.
    EXPECT_THROW(AppendTableRow(fileName, {"20", "1"}), std::runtime_error);
    try {
        ReadTableRows(fileName, [](const TableRow&, std::uint64_t) { return Visit::GoOn; });
        ADD_FAILURE() << "the read was not refused";
    } catch (const std::runtime_error& failure) {
        EXPECT_THAT(failure.what(), HasSubstr("not the name of a file in the working directory"));
    }
    // Nothing new may appear in the working directory. The two checks after this one look where
    // "a/b" and "../WUKUN_up" would have ended up.
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{"a"});
    EXPECT_TRUE(std::filesystem::is_empty("a"));
    EXPECT_FALSE(std::filesystem::exists(scratch_.path().parent_path() / "WUKUN_up"));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Names, BadTableNameTest,
    testing::Values(BadName{"Empty", ""}, BadName{"Dot", "."}, BadName{"DotDot", ".."},
                    BadName{"IntoFolder", "a/b"}, BadName{"UpAndOut", "../WUKUN_up"},
                    BadName{"TrailingSlash", "WUKUN_/"}, BadName{"Nul", std::string("WUKUN_\0x", 8)}),
    NameOfParam{});
// clang-format on

TEST_F(StoreTest, MissingFilesFailWithTheirNames)
{
    // Generic in its first parameter, so the same visitor serves both rows and records.
    const auto noVisit = [](const auto&, std::uint64_t) { return Visit::GoOn; };
    try {
        ReadTableRows("WUKUN_T100", noVisit);
        ADD_FAILURE() << "no failure";
    } catch (const std::system_error& failure) {
        // The error number is checked as well as the text, so the cause stays available in a form
        // that code can test.
        EXPECT_EQ(failure.code().value(), ENOENT);
        EXPECT_STREQ(failure.what(), "cannot open \"WUKUN_T100\" for reading: No such file or directory");
    }
    try {
        ReadThermistorRecords(noVisit);
        ADD_FAILURE() << "no failure";
    } catch (const std::system_error& failure) {
        EXPECT_STREQ(failure.what(), "cannot open \"remin\" for reading: No such file or directory");
    }
    // A failed read must not create the file it looked for.
    EXPECT_TRUE(DirectoryEntries().empty());
}

TEST_F(StoreTest, DirectoryInPlaceOfAFileFails)
{
    ASSERT_EQ(mkdir("remin", 0777), 0);
    ASSERT_EQ(mkdir("WUKUN_T", 0777), 0);
    // Expects one operation to fail with EISDIR and exactly this message, which also labels the
    // case if nothing is thrown.
    const auto expectIsDirectory = [](const std::function<void()>& operation, const std::string& message) {
        try {
            operation();
            ADD_FAILURE() << "no failure for " << message;
        } catch (const std::system_error& failure) {
            EXPECT_EQ(failure.code().value(), EISDIR);
            EXPECT_STREQ(failure.what(), message.c_str());
        }
    };
    const auto noVisit = [](const auto&, std::uint64_t) { return Visit::GoOn; };
    expectIsDirectory([&] { ReadThermistorRecords(noVisit); }, "cannot open \"remin\" for reading: Is a directory");
    // Empty fields can be written, so the directory is all that stands in the way.
    expectIsDirectory([] { AppendThermistorRecord({}); }, "cannot open \"remin\" for appending: Is a directory");
    expectIsDirectory([&] { ReadTableRows("WUKUN_T", noVisit); },
                      "cannot open \"WUKUN_T\" for reading: Is a directory");
    expectIsDirectory([] { AppendTableRow("WUKUN_T", {}); }, "cannot open \"WUKUN_T\" for appending: Is a directory");
    // The directories must still be there and hold nothing, so the failed appends put no file
    // inside them either.
    EXPECT_TRUE(std::filesystem::is_empty("remin"));
    EXPECT_TRUE(std::filesystem::is_empty("WUKUN_T"));
}

}  // namespace
