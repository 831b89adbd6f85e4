// The class inheritance diagram on library sets of 10^3, 10^4 and 10^5
// classes: the root class expanded as deep as the classes go, the Refresh that
// shows the same classes again, as the "Class Inheritance" tab runs it after
// an edit, and the root collapsed; and apart, one Expand of the first class
// under the root, as a double click runs it.
//
// Each size is read five times and the console shows the median beside the
// mean: read growth from the medians. The set is loaded once for the readings
// of one size; each iteration builds its diagram in a model of its own.
//
// Counters: classes is the set's size, nodes the records shown before the collapse, peak_rss_MiB
// the peak resident size from the load of the set on (the load included).
// When the kernel refuses to reset the peak, peak_rss_MiB is that of the whole
// process so far: run one size at a time (--benchmark_filter).
// The generated set has no "GenericClass"; it is added in memory, above the
// set's root classes, before the diagram is built.

#include "bench/generatedfiles.h"
#include "bench/registersizes.h"
#include "bench/residentmemory.h"
#include "classstore/csclass.h"
#include "globalinclude/ownedstringarray.h"
#include "classstore/vxclassstore.h"
#include "search/inheritance/inheritancemodel.h"
#include "search/inheritance/nodesizer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace {

class BenchSizer final : public INodeSizer {
public:
    float NodeWidth(std::wstring_view text) const override { return 2000.0f + 90.0f * static_cast<float>(text.size()); }
    float NodeHeight() const override { return 240; }
};

// The generated trees hang below the class every real library has, named as
// their roots' superclass.
bool AddGenericClass(CVXClassStore& store)
{
    if (store.NewClass(CCSClass::kGenericClassName, store.GetRootLibrary()) == nullptr) return false;
    std::vector<CCSClass*> roots;
    for (const auto& entry : store.Index<CCSClass>()) {
        OwnedStringArray superClasses;
        entry.item->GetSuperClassNames(superClasses);
        if (superClasses.empty() && entry.item->GetName() != std::wstring_view(CCSClass::kGenericClassName)) {
            roots.push_back(entry.item.get());
        }
    }
    for (CCSClass* root : roots) {
        if (root->AddSuperClassName(CCSClass::kGenericClassName) != EditResult::Written) return false;
    }
    return true;
}

std::unique_ptr<CVXClassStore> LoadSet(std::int64_t classes)
{
    const GeneratedFiles* files = GeneratedFilesOfSize(static_cast<std::int32_t>(classes));
    if (files == nullptr) return nullptr;
    auto store = std::make_unique<CVXClassStore>();
    if (Failed(store->LoadRootLibrary(files->rootPath).GetRootResult()) || !LoadedWhole(*store, *files)) return nullptr;
    return AddGenericClass(*store) ? std::move(store) : nullptr;
}

// The set of one size, loaded for its first reading and kept for the others:
// the load takes longer than all of them.
std::unique_ptr<CVXClassStore> loadedSet;
std::int64_t loadedSetClasses = 0;

// The set of another size is freed before the load, so that the peak resident
// size counts one set.
CVXClassStore* SetOfSize(std::int64_t classes)
{
    if (loadedSet && loadedSetClasses == classes) return loadedSet.get();
    loadedSet.reset();
    residentmemory::ResetPeak();
    loadedSet = LoadSet(classes);
    loadedSetClasses = classes;
    return loadedSet.get();
}

// The set of the benchmark's size, or none with the benchmark skipped.
CVXClassStore* SetOfSizeOrSkip(benchmark::State& state)
{
    CVXClassStore* store = SetOfSize(state.range(0));
    if (store == nullptr) state.SkipWithError("writing or loading the generated library set failed");
    return store;
}

void SelectRoot(InheritanceModel& model)
{
    model.Select(model.GetRecords().empty() ? std::wstring() : model.GetRecords().front()->Key());
}

void BM_ExpandRefreshCollapse(benchmark::State& state)
{
    CVXClassStore* store = SetOfSizeOrSkip(state);
    if (store == nullptr) return;
    const BenchSizer sizer;
    std::size_t nodes = 0;
    double phase[3] = {0, 0, 0};
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); };
    for (auto _ : state) {
        InheritanceModel model(sizer);
        model.SetClassStore(store);
        model.Rebuild();
        SelectRoot(model);
        auto t = Clock::now();
        model.ExpandLevels(0);
        phase[0] += since(t);
        t = Clock::now();
        model.Refresh();
        phase[1] += since(t);
        nodes = model.GetRecords().size();
        SelectRoot(model);
        t = Clock::now();
        model.Collapse();
        phase[2] += since(t);
        benchmark::DoNotOptimize(model.GetLinks().data());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["expand_ms"] = phase[0] / n;
    state.counters["refresh_ms"] = phase[1] / n;
    state.counters["collapse_ms"] = phase[2] / n;
    state.counters["classes"] = static_cast<double>(state.range(0));
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["peak_rss_MiB"] = residentmemory::PeakMiB();
}

// The diagram as the tab first shows it (the root and the classes right
// under it) is made outside the timing; the Expand reads the subclasses of
// the first of those classes and theirs in turn, to mark them expandable.
void BM_ExpandOne(benchmark::State& state)
{
    CVXClassStore* store = SetOfSizeOrSkip(state);
    if (store == nullptr) return;
    const BenchSizer sizer;
    std::size_t nodes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto model = std::make_unique<InheritanceModel>(sizer);
        model->SetClassStore(store);
        model->Rebuild();
        const bool underRoot = model->GetRecords().size() >= 2;
        if (underRoot) model->Select(model->GetRecords()[1]->Key());
        state.ResumeTiming();
        model->Expand();
        state.PauseTiming();
        nodes = model->GetRecords().size();
        model.reset();
        state.ResumeTiming();
    }
    state.counters["classes"] = static_cast<double>(state.range(0));
    state.counters["nodes"] = static_cast<double>(nodes);
}

} // namespace

int main(int argc, char** argv)
{
    RegisterSizes("BM_ExpandRefreshCollapse", BM_ExpandRefreshCollapse,
                  {{1000, 20, 5}, {10000, 20, 5}, {100000, 6, 5}});
    RegisterSizes("BM_ExpandOne", BM_ExpandOne, {{1000, 50, 5}, {10000, 50, 5}, {100000, 50, 5}});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    loadedSet.reset();
    benchmark::Shutdown();
    return 0;
}
