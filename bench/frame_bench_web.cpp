// The frame benchmarks in the page (web build), side by side in one run in the browser's WebGL:
// each workload of bench/frame_workloads.h in batches of about 0.2 s, each batch ended by reading
// one pixel back so that the GPU's work is inside it, the workloads taking turns batch by batch;
// the median batch gives the time per iteration. The program's frame is drawn as the page draws
// it, its quads in one draw from one vertex buffer, so the desktop's one-array workload would
// measure the same draw again and is left out.
// Counts the allocations of 1000 passes (operator new, and the bytes in use in the wasm heap by
// mallinfo: a malloc that stays shows there), and leaves the figures in window.benchFigures for
// bench/web_bench.js.
#include <emscripten.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/frame_workloads.h"
#include "bench/webgl_sync.h"

namespace {

constexpr int Batches = 9;
constexpr double BatchMs = 200;

void Nothing() {}

struct Workload {
  const char* name;
  void (*run)();
  void (*begin)() = Nothing;  // around each batch, untimed: the state the workload draws in
  void (*end)() = Nothing;
  long iterations = 1;
  std::vector<double> perIteration = {};

  double Time(long count) const {
    begin();
    const double start = emscripten_get_now();
    for (long i = 0; i < count; ++i) run();
    WaitForWebGL();
    const double elapsed = emscripten_get_now() - start;
    end();
    return elapsed;
  }
  double Median() {
    std::nth_element(perIteration.begin(), perIteration.begin() + Batches / 2, perIteration.end());
    return perIteration[Batches / 2];
  }
};

}  // namespace

int main() {
  if (!frame_workloads::SetUp("/")) return 1;
  const long heapBefore = mallinfo().uordblks;
  const long allocations = frame_workloads::PassAllocations();
  const long heapGrowth = mallinfo().uordblks - heapBefore;

  Workload workloads[] = {{"bare", frame_workloads::BareQuad},
                          {"program", frame_workloads::Program},
                          {"engine", frame_workloads::Engine}};
  for (Workload& workload : workloads) {
    while (workload.Time(workload.iterations) < BatchMs && workload.iterations < (1L << 24)) {
      workload.iterations *= 2;
    }
  }
  for (int batch = 0; batch < Batches; ++batch) {
    for (Workload& workload : workloads) {
      workload.perIteration.push_back(workload.Time(workload.iterations) / workload.iterations);
    }
  }
  const double bare = workloads[0].Median(), program = workloads[1].Median(),
               engine = workloads[2].Median();
  std::printf(
      "bare %.3f, program %.3f, engine %.4f ms; %ld new, %ld bytes more in use after 1000 "
      "passes\n",
      bare, program, engine, allocations, heapGrowth);
  EM_ASM(window.benchFigures =
             ({bare : $0, program : $1, engine : $2, allocations : $3, heapGrowth : $4}),
         bare, program, engine, allocations, heapGrowth);
  return 0;
}
