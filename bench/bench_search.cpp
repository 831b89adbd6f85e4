// The searches of the find dialogs on generated library sets of 10^3, 10^4
// and 10^5 classes: Find over every item kind and text field, the attribute
// search of Find and Replace over the whole set (every attribute listed, as an
// empty find text does), and Replace All on the descriptions it lists, from reading
// each row's current value to the replaced text; and the replacement of a
// match at every character of one text of 10^4 and 10^5 characters; and the
// work on one text that an expression gives up. The log lines each search
// writes go to a sink that only counts them, so their formatting is timed but
// no window is.
//
// Counters: classes is the set's size, hits the entries a search listed,
// log_lines the lines it wrote, peak_rss_MiB the peak resident size from the
// start of the benchmark (the load of its store included). When the kernel
// refuses to reset the peak, peak_rss_MiB is that of the whole process so
// far: run one benchmark at a time (--benchmark_filter).

#include "bench/generatedfiles.h"
#include "bench/registersizes.h"
#include "bench/residentmemory.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/findinfo.h"
#include "globalinclude/logpanesink.h"
#include "globalinclude/vxbxrmodule.h"
#include "search/attributesearch/attributesearchstate.h"
#include "search/itemsearch/findsearchstate.h"
#include "search/replace/replacerows.h"
#include "search/regex/compiledpattern.h"
#include "search/replacematches.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {

class CountingLogSink final : public ILogPaneSink {
public:
    void OutputColoredText(std::wstring_view, bool, Rgb) override { ++lines; }
    std::int64_t lines = 0;
};

// The store of the benchmark's set, loaded untimed, with the log counted.
struct LoadedSet {
    std::unique_ptr<CVXClassStore> store = std::make_unique<CVXClassStore>();
    CountingLogSink log;
    ILogPaneSink* previousSink = CVXBXRModule::Instance().SetLogPaneSink(&log);

    ~LoadedSet() { CVXBXRModule::Instance().SetLogPaneSink(previousSink); }
};

std::unique_ptr<LoadedSet> Prepare(benchmark::State& state)
{
    const GeneratedFiles* files = GeneratedFilesOfSize(static_cast<std::int32_t>(state.range(0)));
    residentmemory::ResetPeak();
    auto set = std::make_unique<LoadedSet>();
    if (files == nullptr || Failed(set->store->LoadRootLibrary(files->rootPath).GetRootResult()) ||
        !LoadedWhole(*set->store, *files)) {
        state.SkipWithError("writing or loading the generated library set failed");
        return nullptr;
    }
    return set;
}

void Report(benchmark::State& state, const CFindInfo& found, const LoadedSet& set)
{
    state.counters["classes"] = static_cast<double>(state.range(0));
    state.counters["hits"] = static_cast<double>(found.GetCount());
    state.counters["log_lines"] = benchmark::Counter(static_cast<double>(set.log.lines),
                                                     benchmark::Counter::kAvgIterations);
    state.counters["peak_rss_MiB"] = residentmemory::PeakMiB();
}

// Every kind and every text field, with an expression that most items' texts
// match somewhere.
void BM_FindItems(benchmark::State& state)
{
    const std::unique_ptr<LoadedSet> set = Prepare(state);
    if (!set) return;
    CFindInfo found;
    for (auto _ : state) {
        found.RemoveAll();
        FindSearchState search;
        search.Criteria().Set(L"{[0-9]+}$", false, true);
        search.Criteria().SetFields({true, true, true, true, true});
        search.Kinds() = {true, true, true, true};
        search.SearchClassStore(*set->store, found);
    }
    Report(state, found, *set);
}

// The search of Find and Replace: the root library and every include, each
// attribute's description tested.
void SearchWholeSet(CVXClassStore& store, CFindInfo& found)
{
    AttributeSearchState search;
    search.textCriteria.Set(L"", false, false);
    search.textCriteria.description = true;
    search.options.searchSubObjects = true;
    bool notAll = false;
    search.SearchLibrary(*store.GetRootLibrary(), store, found, notAll, -1);
}

void BM_FindAttributesInLibrary(benchmark::State& state)
{
    const std::unique_ptr<LoadedSet> set = Prepare(state);
    if (!set) return;
    CFindInfo found;
    for (auto _ : state) {
        found.RemoveAll();
        SearchWholeSet(*set->store, found);
    }
    Report(state, found, *set);
}

// Replace All on every listed description, with an expression and a group
// put into the replacement: each row's current value is looked up in the
// store, replaced and kept as the row's pending value. Nothing is written.
void BM_ReplaceAllDescriptions(benchmark::State& state)
{
    const std::unique_ptr<LoadedSet> set = Prepare(state);
    if (!set) return;
    CFindInfo found;
    SearchWholeSet(*set->store, found);
    std::vector<FoundRow> rows;
    for (const CFindEntry& entry : found.GetEntries()) rows.push_back({entry, {}});
    std::vector<std::size_t> every(rows.size());
    std::iota(every.begin(), every.end(), std::size_t{0});
    const ReplacePattern pattern(L" of {[a-z]+}", false, true);
    for (auto _ : state) {
        ReplaceInRows(*set->store, ReplaceProperty::Description, pattern, L" for $1", rows, every);
        benchmark::DoNotOptimize(rows.data());
    }
    Report(state, found, *set);
}

// One long text with a match at every character: replacing a throughout it
// shows whether the replacement grows with the text or with its square.
void BM_ReplaceEveryCharacter(benchmark::State& state)
{
    const std::wstring text(static_cast<std::size_t>(state.range(0)), L'a');
    const ReplacePattern pattern(L"a", false, true);
    for (auto _ : state) {
        const ReplaceResult result = ReplaceMatches(pattern, text, L"b");
        benchmark::DoNotOptimize(result.text.data());
    }
    state.counters["characters"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ReplaceEveryCharacter)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One text that runs an expression into the bound on the work of a text:
// what a text costs at most before it is given up as not matching, which
// with the pump's interval decides how soon a search answers Cancel.
struct SlowText {
    const wchar_t* pattern;
    std::wstring text;
};

const SlowText kSlowTexts[] = {
    {L"a+a+$", std::wstring(9999, L'a') + L"!"},
    {L"[a-z]+[a-z]+$", std::wstring(9999, L'q') + L"7"},
    {L"(a+)+$", std::wstring(30, L'a') + L"!"},
};

void BM_SlowTextGivenUp(benchmark::State& state)
{
    const SlowText& slow = kSlowTexts[state.range(0)];
    CountingLogSink log;
    ILogPaneSink* previousSink = CVXBXRModule::Instance().SetLogPaneSink(&log);
    const CompiledPattern pattern(slow.pattern, true, false);
    PatternMatch match;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pattern.SearchSubject(pattern.Subject(slow.text), 0, match));
    }
    CVXBXRModule::Instance().SetLogPaneSink(previousSink);
    state.counters["given_up"] = pattern.HitLimit() ? 1 : 0;
    state.counters["characters"] = static_cast<double>(slow.text.size());
}
BENCHMARK(BM_SlowTextGivenUp)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    RegisterSizes("BM_FindItems", BM_FindItems, {{1000, 20}, {10000, 5}, {100000, 2}});
    RegisterSizes("BM_FindAttributesInLibrary", BM_FindAttributesInLibrary, {{1000, 20}, {10000, 5}, {100000, 2}});
    RegisterSizes("BM_ReplaceAllDescriptions", BM_ReplaceAllDescriptions, {{1000, 20}, {10000, 5}, {100000, 2}});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
