// Start-up to the start window shown, against a bare window of the same size. In process, on
// the offscreen platform unless another is asked for: the QApplication is up before timing.
#include <QCoreApplication>
#include <QFile>
#include <QWidget>
#include <benchmark/benchmark.h>

#include "app/module1.h"
#include "bench/window_bench_support.h"
#include "windows/start/form3.h"
#include "windows/toolkit/program.h"

namespace {

// "remin" with the given number of thermistors, each listed by the start window.
void WriteDatabase(long records)
{
    QByteArray bytes;
    for (long i = 0; i < records; ++i)
        bytes += "\"maker\",\"\",\"\",\"\",\"\",\"10K\",\"M" + QByteArray::number(i) + "\"\r\n";
    QFile database(QStringLiteral("remin"));
    database.open(QIODevice::WriteOnly | QIODevice::Truncate);
    database.write(bytes);
}

void BM_MainToStartWindowShown(benchmark::State& state)
{
    WriteDatabase(state.range(0));
    for (auto _ : state) {
        TheProgram().RunHandler(&Module1::Main);
        WaitExposed(TheProgram().LoadedForm<Form3>());
        state.PauseTiming();
        DiscardAllWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainToStartWindowShown)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareWindowShown(benchmark::State& state)
{
    for (auto _ : state) {
        auto* window = new QWidget;
        window->resize(792, 573);
        window->show();
        WaitExposed(window);
        state.PauseTiming();
        delete window;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareWindowShown)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
