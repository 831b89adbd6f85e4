/*
 * Registers a benchmark once for each size, under the same name, with the size as its argument.
 */
#include "bench/registersizes.h"

void RegisterSizes(const char* name, void (*function)(benchmark::State&), std::initializer_list<BenchSize> sizes)
{
    for (const BenchSize& size : sizes) {
        // Fixing the iterations keeps the library from choosing its own count, which would vary
        // with speed.
        benchmark::internal::Benchmark* registered = benchmark::RegisterBenchmark(name, function)
                                                         ->Arg(size.size)
                                                         ->Iterations(size.iterations)
                                                         ->Unit(benchmark::kMillisecond)
                                                         ->UseRealTime();
        if (size.repetitions > 1) registered->Repetitions(size.repetitions)->DisplayAggregatesOnly(true);
    }
}
