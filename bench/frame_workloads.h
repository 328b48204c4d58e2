// The frame benchmarks' window and workloads, shared by the runner on Google Benchmark (Linux),
// the plain timed runner (Windows, where Debian packages no Google Benchmark for mingw-w64) and
// the page's runner (the web build).
//   floor     clear + flush + present;
//   bare      clear + one textured, additively blended quad + flush + present;
//   program   DrawFrame + present;
//   immediate the same with each strip drawn by OpenGL's own immediate mode, as the desktop drew
//             before the batching layer (not in the page);
//   batched   the same 1000 quads, same state, from one precomputed vertex array in one call;
//   engine    the advance step alone over the whole pool, no OpenGL.
#pragma once

#include <string>

namespace frame_workloads {

// Sets up a shown 640 x 480 window by the program's own start-up path from a folder holding the
// sprite, and warms it up; false (with the reason on standard error) when it cannot.
bool SetUp(const std::string& spriteFolder);

// Heap allocations (operator new) made during 1000 frame passes.
long PassAllocations();

// Shows the frame drawn.
void Present();

void Floor();
void BareQuad();
void Program();
// The desktop's references (not in the page, whose OpenGL is the program's calls alone): the
// immediate-mode frame, and the one-array workload.
void ProgramInImmediateMode();
void StartBatched();  // builds the vertex array from the pool as it stands
void Batched();
void FinishBatched();
void Engine();

// Prints the table of figures (milliseconds per iteration) and ratios.
void PrintFigures(double floor, double program, double immediate, double batched, double engine,
                  long allocations);

}  // namespace frame_workloads
