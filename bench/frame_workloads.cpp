// The frame benchmarks' window, workloads and table; operator new counts the heap allocations.
#include "bench/frame_workloads.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <system_error>

#include "engine/engine_state.h"
#include "engine/frame_pass.h"
#include "graphics/projection.h"
#include "graphics/render_context.h"
#include "platform/application.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Replaces the allocator for the whole process, so the count covers library code and other threads
// that use operator new, but not direct calls of malloc. A request for zero bytes becomes one
// byte, since malloc(0) may return null, which would be taken here for a lack of memory.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete must hand it to
// free.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace frame_workloads {
namespace {

constexpr int Width = 640;
constexpr int Height = 480;
constexpr int WarmUpPasses = 2000;

class BenchWindow : public platform::Form, public RenderWindow {
 public:
  BenchWindow() : platform::Form(platform::FormPlacement{0, 0, Width, Height, "bench"}) {}
};

BenchWindow* window = nullptr;

}  // namespace

void Present() { window->windowDC.SwapBuffers(); }

// The folder is changed first because the sprite is looked for in the current folder. The context
// must exist before the projection is set.
bool SetUp(const std::string& spriteFolder) {
  std::error_code error;
  std::filesystem::current_path(spriteFolder, error);
  if (error) {
    std::fprintf(stderr, "%s: %s\n", spriteFolder.c_str(), error.message().c_str());
    return false;
  }
  // Never destroyed: the benchmark ends with the process.
  auto* application = new platform::Application;
  application->Initialize();
  window = new BenchWindow;
  CreateRenderContext(*window, *window);
  window->Show();
  SetProjection(window->ClientWidth(), window->ClientHeight());
  // The first particle stands for the whole pool: if it is not enabled after the set-up, there is
  // no cloud to measure.
  if (!ParticlePool[0].enabled) {
    std::fprintf(stderr, "the pool is not seeded: is particle.bmp in the current folder?\n");
    return false;
  }
  for (int pass = 0; pass < WarmUpPasses; ++pass) DrawFrame();
  return true;
}

// Takes the difference of two readings, so allocations made during set-up and warm-up do not
// count. The flush comes before the second reading, so what it allocates is included.
long PassAllocations() {
  const long before = allocations.load();
  for (int pass = 0; pass < 1000; ++pass) ParticlePass();
  glFlush();
  return allocations.load() - before;
}

void Floor() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glFlush();
  Present();
}

// Sets no texture or blending of its own: the quad is drawn in the state the context already
// holds.
void BareQuad() {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glColor4f(1, 1, 1, 1);
  glBegin(GL_TRIANGLE_STRIP);
  glTexCoord2d(1, 1);
  glVertex3f(0.5f, 0.5f, InitialViewDepth);
  glTexCoord2d(0, 1);
  glVertex3f(-0.5f, 0.5f, InitialViewDepth);
  glTexCoord2d(1, 0);
  glVertex3f(0.5f, -0.5f, InitialViewDepth);
  glTexCoord2d(0, 0);
  glVertex3f(-0.5f, -0.5f, InitialViewDepth);
  glEnd();
  glFlush();
  Present();
}

void Program() {
  DrawFrame();
  Present();
}

// Moves the shared pool on, so a workload run afterwards starts from the particles as this one
// leaves them.
void Engine() {
  for (Particle& particle : ParticlePool) {
    if (particle.enabled) AdvanceParticle(particle);
  }
}

void PrintFigures(double floor, double program, double immediate, double batched, double engine,
                  long allocations) {
  std::printf("\n| figure | value |\n|---|---|\n");
  std::printf("| (a) floor: clear + flush + present, ms | %.3f |\n", floor);
  std::printf("| (b) program: DrawFrame + present, ms | %.3f |\n", program);
  std::printf("| (b0) the same, its strips in OpenGL's immediate mode, ms | %.3f |\n", immediate);
  std::printf("| (c) one vertex array, one draw call, ms | %.3f |\n", batched);
  std::printf("| (d) engine advance step alone, ms | %.4f |\n", engine);
  // With a floor of 2 ms, a program frame of 5 ms and an engine step of 0.05 ms, b/a prints 2.50
  // and d/b prints 0.0100.
  std::printf("| b/a | %.2f |\n| b/b0 | %.2f |\n| b/c | %.2f |\n| d/b | %.4f |\n", program / floor,
              program / immediate, program / batched, engine / program);
  std::printf("| heap allocations in 1000 passes | %ld |\n", allocations);
}

}  // namespace frame_workloads
