// The operator's controls: key-down codes that change the engine settings or every particle, and
// the timer tick that cycles the colour of newly born particles.
#pragma once

#include "common/virtual_keys.h"

// Performs the action bound to one key-down code. Returns true only for Escape, which asks the
// program to end; codes without an action do nothing.
bool ApplyKey(VirtualKey key);

// The one-second tick: while colour cycling is on, moves to the next palette row, wrapping at 12.
void AdvancePalette();
