// Writing and reading generated library sets of 10^3 to 10^5 classes through
// the library file writer and reader. Each size is generated once and kept
// while its benchmarks run, so only the file work is timed.
//
// peak_rss_MiB is the process's peak resident size so far; run one benchmark
// at a time (--benchmark_filter) to read it for that benchmark alone.

#include "bench/librarysetgenerator.h"
#include "bench/residentmemory.h"
#include "bench/tempfolder.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/utf8.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The set of the size last asked for; a new size replaces it, so that only
// one large set is held at a time.
LibrarySet& GeneratedSet(std::int32_t classes)
{
    static std::int32_t size = 0;
    static std::unique_ptr<LibrarySet> set;
    if (!set || size != classes) {
        set.reset();
        LibrarySetOptions options;
        options.classes = classes;
        set = std::make_unique<LibrarySet>(LibrarySetGenerator(options).Generate());
        size = classes;
    }
    return *set;
}

std::int64_t FolderBytes(const std::string& folder)
{
    std::int64_t bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) bytes += static_cast<std::int64_t>(entry.file_size());
    }
    return bytes;
}

void Report(benchmark::State& state, const std::string& folder, std::int32_t classes)
{
    state.SetBytesProcessed(state.iterations() * FolderBytes(folder));
    state.counters["classes"] = classes;
    state.counters["peak_rss_MiB"] = residentmemory::PeakMiB();
}

void BM_WriteLibrarySet(benchmark::State& state)
{
    const auto classes = static_cast<std::int32_t>(state.range(0));
    LibrarySet& set = GeneratedSet(classes);
    TempFolder folder;
    set.PlaceIn(folder.Path());
    OMLibraryFileWriter writer;
    for (auto _ : state) {
        if (Failed(set.Save(writer))) {
            state.SkipWithError("writing the library set failed");
            return;
        }
    }
    Report(state, folder.Path(), classes);
}

void BM_ReadLibrarySet(benchmark::State& state)
{
    const auto classes = static_cast<std::int32_t>(state.range(0));
    LibrarySet& set = GeneratedSet(classes);
    TempFolder folder;
    set.PlaceIn(folder.Path());
    OMLibraryFileWriter writer;
    if (Failed(set.Save(writer))) {
        state.SkipWithError("writing the library set failed");
        return;
    }
    std::vector<std::wstring> paths;
    for (const auto& library : set.Libraries()) paths.emplace_back(library->GetPath().view());
    for (auto _ : state) {
        for (const std::wstring& path : paths) {
            COMVXClassLibrary library;
            if (Failed(library.Load(path))) {
                state.SkipWithError("reading the library set failed");
                return;
            }
            benchmark::DoNotOptimize(library.Classes.data());
        }
    }
    Report(state, folder.Path(), classes);
}

BENCHMARK(BM_WriteLibrarySet)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadLibrarySet)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
