// What a frame costs, as ratios measured in one run at 640 x 480 on a real window:
//   floor     clear + flush + present;
//   program   DrawFrame + present;
//   batched   the same 1000 quads, same state, from one precomputed vertex array in one call;
//   engine    the advance step alone over the whole pool, no OpenGL;
// and the heap allocations (operator new) made during 1000 frame passes, which must be none.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "engine/engine_state.h"
#include "engine/frame_pass.h"
#include "graphics/projection.h"
#include "graphics/render_context.h"
#include "platform/application.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

constexpr int Width = 640;
constexpr int Height = 480;
constexpr int WarmUpPasses = 2000;

class BenchWindow : public platform::Form, public RenderWindow {
 public:
  BenchWindow() : platform::Form(platform::FormPlacement{0, 0, Width, Height, "bench"}) {}
};

BenchWindow* window = nullptr;

void Present() { window->windowDC.SwapBuffers(); }

void BM_Floor(benchmark::State& state) {
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glFlush();
    Present();
  }
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Program(benchmark::State& state) {
  for (auto _ : state) {
    DrawFrame();
    Present();
  }
}
BENCHMARK(BM_Program)->Unit(benchmark::kMillisecond)->UseRealTime();

// The pool's quads as one array of triangles: position, texture coordinate and colour.
struct Vertex {
  float s, t;
  float r, g, b, a;
  float x, y, z;
};

void BM_Batched(benchmark::State& state) {
  std::vector<Vertex> vertices;
  for (const Particle& p : ParticlePool) {
    const float z = p.posZ + viewDepth;
    const Vertex corners[4] = {
        {1, 1, p.colorR, p.colorG, p.colorB, p.lifetime, p.posX + 0.5f, p.posY + 0.5f, z},
        {0, 1, p.colorR, p.colorG, p.colorB, p.lifetime, p.posX - 0.5f, p.posY + 0.5f, z},
        {1, 0, p.colorR, p.colorG, p.colorB, p.lifetime, p.posX + 0.5f, p.posY - 0.5f, z},
        {0, 0, p.colorR, p.colorG, p.colorB, p.lifetime, p.posX - 0.5f, p.posY - 0.5f, z}};
    for (int corner : {0, 1, 2, 2, 1, 3}) vertices.push_back(corners[corner]);
  }
  glInterleavedArrays(GL_T2F_C4F_N3F_V3F, 0, nullptr);  // resets the array state
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_NORMAL_ARRAY);
  glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &vertices[0].s);
  glColorPointer(4, GL_FLOAT, sizeof(Vertex), &vertices[0].r);
  glVertexPointer(3, GL_FLOAT, sizeof(Vertex), &vertices[0].x);
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glFlush();
    Present();
  }
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
}
BENCHMARK(BM_Batched)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Engine(benchmark::State& state) {
  for (auto _ : state) {
    for (Particle& particle : ParticlePool) {
      if (particle.enabled) AdvanceParticle(particle);
    }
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
  // The program's own start-up path, from a folder holding the sprite.
  if (argc > 1 && chdir(argv[1]) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  platform::Application application;
  application.Initialize();
  window = new BenchWindow;
  CreateRenderContext(*window, *window);
  window->Show();
  SetProjection(window->ClientWidth(), window->ClientHeight());
  if (!ParticlePool[0].enabled) {
    std::fprintf(stderr, "the pool is not seeded: is particle.bmp in the current folder?\n");
    return 1;
  }
  for (int pass = 0; pass < WarmUpPasses; ++pass) DrawFrame();

  const long before = allocations.load();
  for (int pass = 0; pass < 1000; ++pass) ParticlePass();
  glFinish();
  const long passAllocations = allocations.load() - before;

  int one = 1;
  benchmark::Initialize(&one, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto& ms = reporter.milliseconds;
  const double floor = ms["BM_Floor"], program = ms["BM_Program"], batched = ms["BM_Batched"],
               engine = ms["BM_Engine"];
  std::printf("\n| figure | value |\n|---|---|\n");
  std::printf("| (a) floor: clear + flush + present, ms | %.3f |\n", floor);
  std::printf("| (b) program: DrawFrame + present, ms | %.3f |\n", program);
  std::printf("| (c) one vertex array, one draw call, ms | %.3f |\n", batched);
  std::printf("| (d) engine advance step alone, ms | %.4f |\n", engine);
  std::printf("| b/a | %.2f |\n| b/c | %.2f |\n| d/b | %.4f |\n", program / floor,
              program / batched, engine / program);
  std::printf("| heap allocations in 1000 passes | %ld |\n", passAllocations);
  return passAllocations == 0 ? 0 : 1;
}
