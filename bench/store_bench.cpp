/*
 * Times reading tables, reading thermistor records and appending a row, all on real files. Each
 * benchmark first calls EnsureFiles, which builds a temporary directory once, fills it and makes
 * it the working directory of the process. The directory is removed when the program ends
 * normally.
 */
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "store/thermistor_db.h"

namespace {

// A private working directory with the files the benchmarks read, made once.
class BenchDirectory {
public:
    BenchDirectory()
    {
        // mkdtemp replaces the X's in place, so the pattern has to be a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "store-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path_ = pattern;
        std::filesystem::current_path(path_);
        for (const int rows : {100, 1000, 32767}) {
            for (int i = 0; i < rows; ++i) {
                AppendTableRow(TableName(rows), {std::to_string(i - 40), std::to_string(330.0 / (i + 1))});
            }
        }
        // BM_ReadThermistorRecords counts 1000 records per pass, so the two numbers must change
        // together.
        for (int i = 0; i < 1000; ++i) {
            AppendThermistorRecord({"深圳市甲厂电子有限公司", "广东省深圳市南山区科技园 " + std::to_string(i), "518057",
                                    "0755-12345678", "张三", "10", "MF52-" + std::to_string(i)});
        }
    }
    ~BenchDirectory()
    {
        // The overload with an error code reports a failed removal without throwing; an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    static std::string TableName(long rows) { return "WUKUN_bench" + std::to_string(rows); }

private:
    std::filesystem::path path_;
};

void EnsureFiles()
{
    // The library may call a benchmark function several times; the static keeps the rows from
    // being appended again.
    static BenchDirectory directory;
}

void BM_ReadTableRows(benchmark::State& state)
{
    EnsureFiles();
    const std::string name = BenchDirectory::TableName(state.range(0));
    for (auto _ : state) {
        std::uint64_t count = 0;
        ReadTableRows(name, [&](const TableRow& row, std::uint64_t) {
            benchmark::DoNotOptimize(row.Resistance.data());
            ++count;
            return Visit::GoOn;
        });
        benchmark::DoNotOptimize(count);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadTableRows)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMicrosecond);

void BM_ReadThermistorRecords(benchmark::State& state)
{
    EnsureFiles();
    for (auto _ : state) {
        std::uint64_t count = 0;
        ReadThermistorRecords([&](const ThermistorRecord& record, std::uint64_t) {
            benchmark::DoNotOptimize(record.Model.data());
            ++count;
            return Visit::GoOn;
        });
        benchmark::DoNotOptimize(count);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ReadThermistorRecords)->Unit(benchmark::kMicrosecond);

void BM_AppendTableRow(benchmark::State& state)
{
    EnsureFiles();
    // The table keeps growing through the run, as nothing empties it between iterations.
    for (auto _ : state)
        AppendTableRow("WUKUN_append", {"25", "10.000"});
}
BENCHMARK(BM_AppendTableRow)->Unit(benchmark::kMicrosecond);

}  // namespace
