/*
 * Helpers for tests of the store, which names its files relative to the working directory. A
 * ScratchDir moves the process into a new empty directory and back again, so WriteBytes, ReadBytes
 * and DirectoryEntries must run while one is alive. ReadAllRows and ReadAllRecords gather what the
 * store's callback readers deliver, and Fields and RecordOf turn a record into a list of strings
 * and back.
 */
#include "tests/store/scratch_dir.h"

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

ScratchDir::ScratchDir() : previous_(fs::current_path())
{
    // mkdtemp writes the chosen name over the X's, so it needs a writable string; path_ is taken
    // from it afterwards.
    std::string pattern = (fs::temp_directory_path() / "store-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    fs::current_path(path_);
}

ScratchDir::~ScratchDir()
{
    std::error_code ignored;
    // Leaves the directory before deleting it. The error_code overloads keep a failure from
    // throwing out of a destructor.
    fs::current_path(previous_, ignored);
    fs::remove_all(path_, ignored);
}

void WriteBytes(const std::string& name, const std::string& bytes)
{
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Buffered bytes may fail only when they reach the disk, so the flush comes before the check.
    if (!out.flush())
        throw std::runtime_error("cannot write " + name);
}

std::optional<std::string> ReadBytes(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> DirectoryEntries()
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator("."))
        names.push_back(entry.path().filename().string());
    return names;
}

int OpenDescriptorCount()
{
    DIR* dir = opendir("/proc/self/fd");
    if (dir == nullptr)
        throw std::runtime_error("cannot list /proc/self/fd");
    // The count includes "." and ".." and the descriptor that opendir itself holds, so compare two
    // calls rather than read one as a total.
    int count = 0;
    while (readdir(dir) != nullptr)
        ++count;
    closedir(dir);
    return count;
}

std::vector<Row> ReadAllRows(const std::string& tableFileName)
{
    std::vector<Row> rows;
    ReadTableRows(tableFileName, [&](const TableRow& row, std::uint64_t number) {
        EXPECT_EQ(number, rows.size());
        rows.emplace_back(row.Temperature, row.Resistance);
        return Visit::GoOn;
    });
    return rows;
}

std::vector<ThermistorRecord> ReadAllRecords()
{
    std::vector<ThermistorRecord> records;
    ReadThermistorRecords([&](const ThermistorRecord& record, std::uint64_t number) {
        EXPECT_EQ(number, records.size());
        records.push_back(record);
        return Visit::GoOn;
    });
    return records;
}

std::vector<std::string> Fields(const ThermistorRecord& r)
{
    return {r.Maker, r.ContactAddress, r.Postcode, r.Telephone, r.ContactPerson, r.NominalResistance, r.Model};
}

ThermistorRecord RecordOf(const std::vector<std::string>& f)
{
    if (f.size() != 7)
        throw std::invalid_argument("a record has seven fields");
    return {f[0], f[1], f[2], f[3], f[4], f[5], f[6]};
}
