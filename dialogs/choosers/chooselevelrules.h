#pragma once

// The level chooser's number: 0 for all levels. Its arrows move within 0 to
// kMaxSteppedLevel; a typed number beyond that is taken as typed.
inline constexpr int kMaxSteppedLevel = 256;

// The level after steps arrow presses from value, held within 0 to
// kMaxSteppedLevel.
int SteppedLevel(int value, int steps);
