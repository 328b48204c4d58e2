// How the engine rounds: every expression is evaluated at double precision (or wider) and rounded
// to a 32-bit float exactly once, when the result is stored. Plain float arithmetic would round
// after every operation and drift from the intended figures, so all stores go through here.
#pragma once

// Rounds a wide intermediate result to the 32-bit storage of an engine field.
constexpr float StoreAsFloat(long double value) { return static_cast<float>(value); }

// target += amount, with the sum formed in double and rounded once.
inline void AddAndStore(float& target, double amount) {
  target = static_cast<float>(static_cast<double>(target) + amount);
}
