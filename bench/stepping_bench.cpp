// One step of the calculator to the last row of a table, through the shown window and the
// click of "上一记录" (repaint included), beside reading the same rows and converting each alone.
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <string>

#include "app/run_state.h"
#include "bench/window_bench_support.h"
#include "calc/conversion.h"
#include "store/thermistor_db.h"
#include "windows/calculator/form1.h"
#include "windows/toolkit/program.h"

namespace {

std::string TableName(long rows)
{
    return "WUKUN_bench" + std::to_string(rows);
}

// Rows are appended, so this relies on the empty scratch folder that RunWindowBenchmarks makes
// first. 32767 rows are the most that the 16-bit row counter can hold; the last one holds 330 /
// 32767, written as 0.010071.
void WriteTables()
{
    for (const int rows : {400, 1000, 32767})
        for (int i = 0; i < rows; ++i)
            AppendTableRow(TableName(rows), {std::to_string(i - 40), std::to_string(330.0 / (i + 1))});
}

Form1* OpenCalculatorOn(const std::string& table)
{
    // The reset comes first, since it would wipe the table mode and name set after it.
    Module1::ResetRunState();
    Module1::TableMode = TableUse::InUse;
    Module1::TableFileName = table;
    TheProgram().RunHandler([] { TheProgram().OpenForm<Form1>(); });
    Form1* form = TheProgram().LoadedForm<Form1>();
    WaitExposed(form);
    // Handles what opening left in the queue, so that it does not count towards the first timed
    // step.
    QCoreApplication::processEvents();
    return form;
}

void BM_StepToLastRow(benchmark::State& state)
{
    const auto rows = static_cast<std::int16_t>(state.range(0));
    Form1* form = OpenCalculatorOn(TableName(rows));
    auto* previous = form->findChild<QPushButton*>(QStringLiteral("Command1"));
    for (auto _ : state) {
        // Set before each click, so that each iteration asks for the same step: from a target of
        // 399, for example, to row 400.
        Module1::RecordTarget = static_cast<std::int16_t>(rows - 1);
        previous->click();
        QCoreApplication::processEvents();
    }
    // Checked once after the loop, so a step that stops short is reported as an error and not as a
    // fast time.
    if (Module1::RecordCounter != rows)
        state.SkipWithError("the step did not reach the last row");
    benchmark::DoNotOptimize(form->findChild<QLineEdit*>(QStringLiteral("Text6"))->text());
    DiscardAllWindows();
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_StepToLastRow)->Arg(400)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadAndConvertRows(benchmark::State& state)
{
    const std::string table = TableName(state.range(0));
    for (auto _ : state) {
        // The fixed reference and pull-up leave the resistance as the only input that varies.
        ReadTableRows(table, [](const TableRow& row, std::uint64_t) {
            benchmark::DoNotOptimize(RecomputeConversion("5", "5.1", row.Resistance));
            return Visit::GoOn;
        });
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadAndConvertRows)->Arg(400)->Arg(1000)->Arg(32767)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, WriteTables);
}
