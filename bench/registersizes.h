#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

// A size a benchmark runs at (its argument) and how many times it runs there.
struct BenchSize {
    std::int64_t size;
    int iterations;
};

// The benchmark at a small and a large size, timed by the wall clock in
// milliseconds.
void RegisterSizes(const char* name, void (*function)(benchmark::State&), BenchSize small, BenchSize large);
