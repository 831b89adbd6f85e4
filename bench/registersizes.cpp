#include "bench/registersizes.h"

void RegisterSizes(const char* name, void (*function)(benchmark::State&), BenchSize small, BenchSize large)
{
    for (const BenchSize& size : {small, large}) {
        benchmark::RegisterBenchmark(name, function)
            ->Arg(size.size)
            ->Iterations(size.iterations)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
}
