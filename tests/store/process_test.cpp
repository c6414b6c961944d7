/*
 * Tests what depends on the operating system: file size limits, permissions, a lock held by
 * another writer, and appends from several processes at once. Steps that change limits, signal
 * settings or the user run in a forked child, so the test process keeps its own; the child reports
 * by exit status, and the parent then checks the bytes on disk. The lock test needs no child, only
 * a second descriptor on the same file.
 */
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <gmock/gmock.h>
#include <map>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/store/scratch_dir.h"

namespace {

using testing::HasSubstr;

// Runs the step in a child process and returns its exit status; the child's limits and signal
// settings end with it.
int InChild(const std::function<int()>& step)
{
    const pid_t child = fork();
    if (child == 0) {
        // Left in place when the step throws, and distinct from the 0 to 3 that the steps below
        // return.
        int status = 99;
        try {
            status = step();
        } catch (...) {
        }
        // _exit runs no destructors or exit handlers, so the child can't clean up what the parent
        // still uses, nor run on into the remaining tests.
        _exit(status);
    }
    int status = 0;
    // A failed fork and a child killed by a signal both give -1, which can't be confused with an
    // exit status, as those are 0 to 255.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

struct SizeLimit {
    std::string name;
    std::string fileName;
    long room;          // bytes the limit leaves after the file's present end
    std::string cause;  // in the failure's message
    // Empty in one case, where the append has to end the old line before it adds its own.
    std::string lineEnd = "\r\n";

    friend std::ostream& operator<<(std::ostream& out, const SizeLimit& param) { return out << param.name; }
};

class SizeLimitTest : public StoreTestWithParam<SizeLimit> {};

TEST_P(SizeLimitTest, FailedAppendLeavesTheFileAsItWas)
{
    const SizeLimit& limit = GetParam();
    const std::string before =
        (limit.fileName == "remin" ? R"("a","b","c","d","e","f","g")" : R"("20","1")") + limit.lineEnd;
    WriteBytes(limit.fileName, before);
    const int status = InChild([&] {
        // Writing past the limit raises SIGXFSZ, which kills the process by default. Once ignored,
        // the write fails with EFBIG instead, whose text is "File too large".
        std::signal(SIGXFSZ, SIG_IGN);
        // The old table line with its CR LF is 10 bytes, so a room of 5 sets the limit at 15 and
        // lets only the first 5 new bytes through.
        const rlim_t size = static_cast<rlim_t>(before.size() + static_cast<std::size_t>(limit.room));
        const rlimit fileSize{size, size};
        if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0)
            return 2;
        try {
            if (limit.fileName == "remin") {
                AppendThermistorRecord({"甲厂", "", "", "", "", "", "a long enough model"});
            } else {
                AppendTableRow(limit.fileName, {"21", "a long enough resistance"});
            }
        } catch (const std::runtime_error& failure) {
            const std::string message = failure.what();
            const bool named = message.find("\"" + limit.fileName + "\"") != std::string::npos;
            return named && message.find(limit.cause) != std::string::npos ? 0 : 3;
        }
        return 1;
    });
    EXPECT_EQ(status, 0) << "1: no failure, 3: the message lacks the file or the cause";
    // The bytes that did fit must be gone again, including a line end put after an unended line.
    EXPECT_EQ(ReadBytes(limit.fileName), before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Appends, SizeLimitTest,
    testing::Values(SizeLimit{"TableAtTheLimit", "WUKUN_T", 0, "File too large"},
                    SizeLimit{"TableCutShort", "WUKUN_T", 5, "cut short after 5 of"},
                    SizeLimit{"UnendedTableCutShort", "WUKUN_T", 5, "cut short after 5 of", ""},
                    SizeLimit{"ReminAtTheLimit", "remin", 0, "File too large"},
                    SizeLimit{"ReminCutShort", "remin", 11, "cut short after 11 of"}),
    NameOfParam{});
// clang-format on

TEST_F(StoreTest, ReadOnlyFileFailsToAppend)
{
    const std::string before = "\"20\",\"1\"\r\n";
    WriteBytes("WUKUN_ro", before);
    ASSERT_EQ(chmod("WUKUN_ro", 0444), 0);
    // The child may become another user, who needs search permission on the folder to reach the
    // file.
    ASSERT_EQ(chmod(".", 0755), 0);
    const int status = InChild([] {
        // Root may write anything. Reading shows that it is the file that refuses, not its folder.
        constexpr uid_t Nobody = 65534;
        // Only root changes its user. If that or the read fails, 2 keeps the case from passing for
        // the wrong reason.
        if ((geteuid() == 0 && setuid(Nobody) != 0) || !ReadBytes("WUKUN_ro"))
            return 2;
        try {
            AppendTableRow("WUKUN_ro", {"21", "2"});
        } catch (const std::system_error& failure) {
            return failure.what() == std::string("cannot open \"WUKUN_ro\" for appending: Permission denied") ? 0 : 3;
        }
        return 1;
    });
    EXPECT_EQ(status, 0) << "1: no failure, 2: could not give up root, 3: another failure";
    EXPECT_EQ(ReadBytes("WUKUN_ro"), before);
}

TEST_F(StoreTest, AppendUnderWayElsewhereIsNotTakenForAnUnendedLine)
{
    // Looks like an unended line but stands for one still being written; ending it here would
    // split the other writer's row.
    const std::string halfALine = "\"20\",\"1";
    WriteBytes("WUKUN_T", halfALine);
    const int otherWriter = open("WUKUN_T", O_WRONLY | O_APPEND);
    // A flock lock belongs to one opening of the file, so it conflicts with a lock taken through
    // another opening, even in the same process.
    ASSERT_EQ(flock(otherWriter, LOCK_EX), 0);
    // This writer never finishes, so the append gives up rather than wait for ever.
    EXPECT_THROW(AppendTableRow("WUKUN_T", {"21", "2"}), FileError);
    close(otherWriter);
    EXPECT_EQ(ReadBytes("WUKUN_T"), halfALine);
}

TEST_F(StoreTest, ConcurrentAppendsNeverInterleave)
{
    constexpr int children = 4;
    constexpr int rowsEach = 400;
    // Long lines make an interleaving likely if the appends were not whole.
    const std::string padding(3000, '9');
    std::vector<pid_t> pids;
    for (int c = 0; c < children; ++c) {
        const pid_t pid = fork();
        if (pid == 0) {
            int status = 0;
            try {
                for (int i = 0; i < rowsEach; ++i) {
                    AppendTableRow("WUKUN_c", {"child" + std::to_string(c), std::to_string(i) + padding});
                    AppendThermistorRecord({"child" + std::to_string(c), "", "", "", "", "", std::to_string(i)});
                }
            } catch (...) {
                status = 1;
            }
            // Without this the child would go on with the loop and fork children of its own.
            _exit(status);
        }
        ASSERT_GT(pid, 0);
        pids.push_back(pid);
    }
    // All children must be done before the files are read, or rows could still be missing.
    for (const pid_t pid : pids) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    // Rows from different children may mix in any order, but each child's own must stay in
    // sequence. A name seen for the first time starts at 0, and each match moves it on to the next
    // number due.
    std::map<std::string, int> nextRow;
    for (const Row& row : ReadAllRows("WUKUN_c")) {
        // Comparing the padding as well catches a row with foreign or lost bytes even when its
        // number is right.
        EXPECT_EQ(row.second, std::to_string(nextRow[row.first]++) + padding);
    }
    std::map<std::string, int> nextRecord;
    for (const ThermistorRecord& record : ReadAllRecords()) {
        EXPECT_EQ(record.Model, std::to_string(nextRecord[record.Maker]++));
    }
    // Comes before the lookups below, since operator[] would add a missing name. An extra name
    // would mean a damaged first field.
    ASSERT_EQ(nextRow.size(), std::size_t{children});
    ASSERT_EQ(nextRecord.size(), std::size_t{children});
    for (int c = 0; c < children; ++c) {
        // The sequence check can't see rows missing at the end, so the totals are compared too.
        EXPECT_EQ(nextRow["child" + std::to_string(c)], rowsEach);
        EXPECT_EQ(nextRecord["child" + std::to_string(c)], rowsEach);
    }
}

}  // namespace
