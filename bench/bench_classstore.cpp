// The class store's main road on generated library sets of 10^3 to 10^5
// classes: load of the root with its includes (the load ends with a combine),
// a further combine of a loaded store, check, compile, and save of the root;
// also the load of the same set with classes and attributes that lack GUIDs,
// and the resolving of 10^5 item handles, as rows that check theirs on each
// paint do.
// Each size is written once into a temporary folder and read by every
// benchmark of that size; only the step named is timed.
//
// Counters: peak_rss_MiB is the peak resident size from the start of the
// benchmark (its setup included), store_rss_MiB the resident size once the
// store it works on was loaded; the step itself needs about their difference.
// When the kernel refuses to reset the peak, peak_rss_MiB is the peak of the
// whole process so far: run one benchmark at a time (--benchmark_filter).

#include "bench/generatedfiles.h"
#include "bench/residentmemory.h"
#include "bench/tempfolder.h"
#include "classstore/allitemkinds.h"
#include "classstore/itemhandle.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/reportinfo.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/utf8.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace {

std::int64_t FileBytes(const std::string& path)
{
    std::error_code failed;
    const auto size = std::filesystem::file_size(path, failed);
    return failed ? 0 : static_cast<std::int64_t>(size);
}

std::unique_ptr<CVXClassStore> LoadStore(const GeneratedFiles& files)
{
    auto store = std::make_unique<CVXClassStore>();
    if (Failed(store->LoadRootLibrary(files.rootPath).GetRootResult()) || !LoadedWhole(*store, files)) return nullptr;
    return store;
}

// Finds the files of a benchmark and starts its memory figures, after the
// generator ran; the state is skipped with an error when there are no files.
const GeneratedFiles* Prepare(benchmark::State& state, Guids guids = Guids::Kept)
{
    const GeneratedFiles* files = GeneratedFilesOfSize(static_cast<std::int32_t>(state.range(0)), guids);
    if (files == nullptr) state.SkipWithError("writing the generated library set failed");
    residentmemory::ResetPeak();
    return files;
}

std::unique_ptr<CVXClassStore> PrepareStore(benchmark::State& state, const GeneratedFiles& files)
{
    std::unique_ptr<CVXClassStore> store = LoadStore(files);
    if (!store) state.SkipWithError("loading the generated library set failed");
    state.counters["store_rss_MiB"] = residentmemory::CurrentMiB();
    return store;
}

void Report(benchmark::State& state, std::int64_t bytesPerIteration)
{
    state.SetBytesProcessed(state.iterations() * bytesPerIteration);
    state.counters["classes"] = static_cast<double>(state.range(0));
    state.counters["peak_rss_MiB"] = residentmemory::PeakMiB();
}

void TimeLoads(benchmark::State& state, Guids guids)
{
    const GeneratedFiles* files = Prepare(state, guids);
    if (files == nullptr) return;
    for (auto _ : state) {
        std::unique_ptr<CVXClassStore> store = LoadStore(*files);
        if (!store) {
            state.SkipWithError("loading the generated library set failed");
            return;
        }
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    Report(state, files->bytes);
}

void BM_Load(benchmark::State& state) { TimeLoads(state, Guids::Kept); }

// Every class and attribute gets a fresh GUID as it loads.
void BM_LoadWithoutGuids(benchmark::State& state) { TimeLoads(state, Guids::Stripped); }

void BM_Combine(benchmark::State& state)
{
    const GeneratedFiles* files = Prepare(state);
    if (files == nullptr) return;
    std::unique_ptr<CVXClassStore> store = PrepareStore(state, *files);
    if (!store) return;
    for (auto _ : state) store->Combine();
    Report(state, files->bytes);
}

void BM_Check(benchmark::State& state)
{
    const GeneratedFiles* files = Prepare(state);
    if (files == nullptr) return;
    std::unique_ptr<CVXClassStore> store = PrepareStore(state, *files);
    if (!store) return;
    std::size_t lines = 0;
    for (auto _ : state) {
        CReportInfo report;
        store->RunCheck(report, true, nullptr, false);
        if (report.GetErrorCount() != 0) {
            state.SkipWithError("the generated library set has check errors");
            return;
        }
        lines = report.GetCount();
    }
    state.counters["report_lines"] = static_cast<double>(lines);
    Report(state, files->bytes);
}

void BM_Compile(benchmark::State& state)
{
    const GeneratedFiles* files = Prepare(state);
    if (files == nullptr) return;
    std::unique_ptr<CVXClassStore> store = PrepareStore(state, *files);
    if (!store) return;
    const std::string output = files->folder + "/Compiled.vxcs";
    const std::wstring widePath = vx::Utf8ToWide(output);
    for (auto _ : state) {
        if (Failed(store->CompileXML(widePath.c_str()))) {
            state.SkipWithError("compiling the class store failed");
            return;
        }
    }
    Report(state, FileBytes(output));
}

// The root is saved beside its file under another name, so that the set stays
// as generated for the benchmarks that read it after this one.
void BM_SaveRoot(benchmark::State& state)
{
    const GeneratedFiles* files = Prepare(state);
    if (files == nullptr) return;
    std::unique_ptr<CVXClassStore> store = PrepareStore(state, *files);
    if (!store) return;
    const std::string output = files->folder + "/SavedRoot.vxcl";
    COMVXClassLibrary& root = *store->GetRootLibrary();
    root.SetPath(vx::Utf8ToWide(output));
    OMLibraryFileWriter writer;
    for (auto _ : state) {
        if (Failed(root.Save(writer))) {
            state.SkipWithError("saving the root library failed");
            return;
        }
    }
    Report(state, FileBytes(output));
}

// Handles of the classes and their own attributes, in the order the store
// holds them, repeated until there are as many as asked for.
std::vector<ItemHandle> HandlesOf(const CVXClassStore& store, std::size_t count)
{
    std::vector<ItemHandle> all;
    for (const auto& entry : store.Index<CCSClass>()) {
        all.push_back(store.HandleOf(*entry.item));
        for (const auto& attribute : entry.item->GetOwnAttributes()) all.push_back(store.HandleOf(*attribute));
    }
    std::vector<ItemHandle> handles;
    handles.reserve(count);
    for (std::size_t i = 0; i < count && !all.empty(); ++i) handles.push_back(all[(i * 7919) % all.size()]);
    return handles;
}

void BM_Resolve(benchmark::State& state)
{
    constexpr std::size_t kHandles = 100000;
    const GeneratedFiles* files = Prepare(state);
    if (files == nullptr) return;
    std::unique_ptr<CVXClassStore> store = PrepareStore(state, *files);
    if (!store) return;
    const std::vector<ItemHandle> handles = HandlesOf(*store, kHandles);
    for (auto _ : state) {
        std::size_t live = 0;
        for (const ItemHandle& handle : handles) live += store->Resolve(handle) ? 1 : 0;
        if (live != handles.size()) {
            state.SkipWithError("a handle of a live item did not resolve");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(handles.size()));
    Report(state, 0);
}

// Small sets run as often as the library likes; the large ones a fixed few
// times, as one run of a step takes seconds there.
void RegisterStoreSizes(const char* name, void (*function)(benchmark::State&))
{
    benchmark::RegisterBenchmark(name, function)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(name, function)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(name, function)->Arg(100000)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

int main(int argc, char** argv)
{
    RegisterStoreSizes("BM_Load", BM_Load);
    RegisterStoreSizes("BM_LoadWithoutGuids", BM_LoadWithoutGuids);
    RegisterStoreSizes("BM_Combine", BM_Combine);
    RegisterStoreSizes("BM_Check", BM_Check);
    RegisterStoreSizes("BM_Compile", BM_Compile);
    RegisterStoreSizes("BM_SaveRoot", BM_SaveRoot);
    for (const std::int64_t classes : {1000, 10000, 100000})
        benchmark::RegisterBenchmark("BM_Resolve", BM_Resolve)->Arg(classes)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
