#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>

// A size a benchmark runs at (its argument), how many times one reading runs
// it there, and how many readings are taken. With more than one reading the
// console shows their mean, median, deviation and variation, and growth is
// read from the medians: one short reading swings with whatever else the
// machine does.
struct BenchSize {
    std::int64_t size;
    int iterations;
    int repetitions = 1;
};

// The benchmark at each of the sizes, smallest first, timed by the wall clock
// in milliseconds, so that one run shows how it grows.
void RegisterSizes(const char* name, void (*function)(benchmark::State&), std::initializer_list<BenchSize> sizes);
