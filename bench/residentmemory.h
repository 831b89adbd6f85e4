#pragma once

// The resident memory of this process, for the counters of the benchmarks.
namespace residentmemory {

// The peak resident size as getrusage reports it, in MiB.
double PeakMiB();

// The resident size now, in MiB; 0 when /proc cannot tell.
double CurrentMiB();

// Gives freed heap back to the system and starts the peak afresh from the
// resident size now, so that the next PeakMiB belongs to what runs from here
// on. False when the kernel refused the reset: the peak then stays that of the
// whole process.
bool ResetPeak();

} // namespace residentmemory
