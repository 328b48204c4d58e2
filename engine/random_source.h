// The engine's random numbers: the C runtime's rand(), never seeded by the program, so each run
// replays the same sequence. Every use takes a remainder.
#pragma once

#include <cstdlib>

// rand() % bound, with bound one of the small ranges the engine uses (50, 60 or 100).
inline int RandomBelow(int bound) { return std::rand() % bound; }
