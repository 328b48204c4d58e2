// Puts the program-wide engine state back to how the program starts: an unseeded, zero-filled
// pool and the settings at their starting values. Every engine test starts from here.
#pragma once

void ResetEngine();
