// The frame benchmarks for the Windows build, where Debian packages no Google Benchmark for
// mingw-w64: each workload of bench/frame_workloads.h runs in batches for about a second, and the
// median batch gives its time per iteration. Prints the same table as the Linux runner.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench/frame_workloads.h"

namespace {

constexpr int Batches = 9;

// Milliseconds per iteration: the median of the batches, each sized to take about 0.1 s.
double MillisecondsPerIteration(const char* name, const std::function<void()>& workload) {
  using Clock = std::chrono::steady_clock;
  const auto time = [&](long iterations) {
    const auto start = Clock::now();
    for (long i = 0; i < iterations; ++i) workload();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  long iterations = 1;
  while (time(iterations) < 100 && iterations < (1L << 24)) iterations *= 2;
  std::vector<double> perIteration;
  for (int batch = 0; batch < Batches; ++batch)
    perIteration.push_back(time(iterations) / iterations);
  std::nth_element(perIteration.begin(), perIteration.begin() + Batches / 2, perIteration.end());
  const double median = perIteration[Batches / 2];
  std::printf("%-12s %10.4f ms  (%d batches of %ld)\n", name, median, Batches, iterations);
  return median;
}

}  // namespace

int main(int argc, char** argv) {
  if (!frame_workloads::SetUp(argc > 1 ? argv[1] : ".")) return 1;
  const long allocations = frame_workloads::PassAllocations();

  const double floor = MillisecondsPerIteration("floor", frame_workloads::Floor);
  const double program = MillisecondsPerIteration("program", frame_workloads::Program);
  const double immediate =
      MillisecondsPerIteration("immediate", frame_workloads::ProgramInImmediateMode);
  frame_workloads::StartBatched();
  const double batched = MillisecondsPerIteration("batched", frame_workloads::Batched);
  frame_workloads::FinishBatched();
  const double engine = MillisecondsPerIteration("engine", frame_workloads::Engine);
  frame_workloads::PrintFigures(floor, program, immediate, batched, engine, allocations);
  return allocations == 0 ? 0 : 1;
}
