// The comparison of library sets of 10^3, 10^4 and 10^5 classes, each with a
// second copy of it in which every tenth class is renamed and every seventh
// has another description, as the "Compare Library" tab runs it: the walks over both
// stores into a fresh difference tree, and its results text.
//
// Counters: classes is the set's size, lines the lines of the results text,
// peak_rss_MiB the peak resident size from the start of the benchmark (both
// loads included). When the kernel refuses to reset the peak, peak_rss_MiB is
// that of the whole process so far: run one benchmark at a time.

#include "bench/generatedfiles.h"
#include "bench/registersizes.h"
#include "bench/residentmemory.h"
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "search/compare/difftree.h"
#include "search/compare/librarycomparer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<CVXClassStore> LoadSet(const GeneratedFiles& files)
{
    auto store = std::make_unique<CVXClassStore>();
    if (Failed(store->LoadRootLibrary(files.rootPath).GetRootResult()) || !LoadedWhole(*store, files)) return nullptr;
    return store;
}

// Renames every tenth class and describes every seventh anew, in memory only.
void ChangeSome(CVXClassStore& store)
{
    std::vector<CCSClass*> classes;
    for (const auto& entry : store.Index<CCSClass>()) classes.push_back(entry.item.get());
    for (std::size_t i = 0; i < classes.size(); ++i) {
        if (classes[i] == nullptr) continue;
        if (i % 7 == 0) (void)classes[i]->SetDescription(L"Changed for the comparison");
        if (i % 10 == 0) (void)classes[i]->Rename((std::wstring(classes[i]->GetName()) + L"Renamed").c_str());
    }
}

void BM_CompareLibraries(benchmark::State& state)
{
    const GeneratedFiles* files = GeneratedFilesOfSize(static_cast<std::int32_t>(state.range(0)));
    residentmemory::ResetPeak();
    std::unique_ptr<CVXClassStore> working = files != nullptr ? LoadSet(*files) : nullptr;
    std::unique_ptr<CVXClassStore> comparison = files != nullptr ? LoadSet(*files) : nullptr;
    if (!working || !comparison) {
        state.SkipWithError("writing or loading the generated library set failed");
        return;
    }
    ChangeSome(*comparison);
    std::wstring text;
    for (auto _ : state) {
        DiffTree tree;
        tree.StartResults();
        tree.AddSections();
        if (Failed(LibraryComparer(*working, *comparison, tree).Compare())) {
            state.SkipWithError("the comparison failed");
            return;
        }
        text = tree.ResultsText();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["classes"] = static_cast<double>(state.range(0));
    state.counters["lines"] = static_cast<double>(std::count(text.begin(), text.end(), L'\n'));
    state.counters["peak_rss_MiB"] = residentmemory::PeakMiB();
}

} // namespace

int main(int argc, char** argv)
{
    RegisterSizes("BM_CompareLibraries", BM_CompareLibraries, {{1000, 20}, {10000, 5}, {100000, 2}});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
