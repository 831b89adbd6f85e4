#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>

// A size a benchmark runs at (its argument) and how many times it runs there.
struct BenchSize {
    std::int64_t size;
    int iterations;
};

// The benchmark at each of the sizes, smallest first, timed by the wall clock
// in milliseconds, so that one run shows how it grows.
void RegisterSizes(const char* name, void (*function)(benchmark::State&), std::initializer_list<BenchSize> sizes);
