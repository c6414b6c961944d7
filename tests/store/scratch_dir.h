#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "store/thermistor_db.h"

// Makes a fresh temporary directory the working directory for its lifetime.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

class StoreTest : public testing::Test {
protected:
    ScratchDir scratch_;
};

template <typename Param>
class StoreTestWithParam : public testing::TestWithParam<Param> {
protected:
    ScratchDir scratch_;
};

void WriteBytes(const std::string& name, const std::string& bytes);
// The whole file, or nothing when it is missing.
std::optional<std::string> ReadBytes(const std::string& name);
// The names in the working directory.
std::vector<std::string> DirectoryEntries();
int OpenDescriptorCount();

using Row = std::pair<std::string, std::string>;
// Every row of the table in file order; the numbers must run 0, 1, 2, ...
std::vector<Row> ReadAllRows(const std::string& tableFileName);
std::vector<ThermistorRecord> ReadAllRecords();
std::vector<std::string> Fields(const ThermistorRecord& record);
ThermistorRecord RecordOf(const std::vector<std::string>& fields);

// The row's name for a parameterised test: the Param's name member.
struct NameOfParam {
    template <typename Param>
    std::string operator()(const testing::TestParamInfo<Param>& info) const
    {
        return info.param.name;
    }
};
