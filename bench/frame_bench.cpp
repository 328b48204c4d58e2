// What a frame costs, as ratios measured in one run at 640 x 480 on a real window (the workloads
// of bench/frame_workloads.h, timed by Google Benchmark), and the heap allocations made during
// 1000 frame passes, which must be none.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "bench/frame_workloads.h"

namespace {

void BM_Floor(benchmark::State& state) {
  for (auto _ : state) frame_workloads::Floor();
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Program(benchmark::State& state) {
  for (auto _ : state) frame_workloads::Program();
}
BENCHMARK(BM_Program)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Immediate(benchmark::State& state) {
  for (auto _ : state) frame_workloads::ProgramInImmediateMode();
}
BENCHMARK(BM_Immediate)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Batched(benchmark::State& state) {
  frame_workloads::StartBatched();
  for (auto _ : state) frame_workloads::Batched();
  frame_workloads::FinishBatched();
}
BENCHMARK(BM_Batched)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Engine(benchmark::State& state) {
  for (auto _ : state) {
    frame_workloads::Engine();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Engine)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps each benchmark's time per iteration, for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      milliseconds[run.run_name.function_name] = run.GetAdjustedRealTime();
  }
  std::map<std::string, double> milliseconds;
};

}  // namespace

int main(int argc, char** argv) {
  if (!frame_workloads::SetUp(argc > 1 ? argv[1] : ".")) return 1;
  const long allocations = frame_workloads::PassAllocations();

  int one = 1;
  benchmark::Initialize(&one, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& ms = reporter.milliseconds;
  frame_workloads::PrintFigures(ms["BM_Floor"], ms["BM_Program"], ms["BM_Immediate"],
                                ms["BM_Batched"], ms["BM_Engine"], allocations);
  return allocations == 0 ? 0 : 1;
}
