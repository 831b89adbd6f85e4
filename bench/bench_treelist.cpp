// The tree list on large trees: 10^3 and 10^4 top-level items with ten
// children each, so 1.1 x 10^4 and 1.1 x 10^5 rows once every top-level item
// is expanded; five columns whose texts come from a cheap hook. Each
// benchmark builds its list untimed and times only the step it names:
// filling, expanding every top-level item (with and without a current row,
// as the current item is looked up again after each expansion), collapsing
// them all again, sorting by a column and back to the stored order, scrolling
// the view through page by page, and painting pages of the viewport into an
// image.
//
// Counters: rows is the number of rows shown once expanded, peak_rss_MiB the
// peak resident size from the start of the benchmark (its setup included),
// list_rss_MiB the resident size once its list was built. When the kernel
// refuses to reset the peak, peak_rss_MiB is that of the whole process so
// far: run one benchmark at a time (--benchmark_filter).

#include "bench/registersizes.h"
#include "bench/residentmemory.h"
#include "forms/columnset.h"
#include "forms/treelist.h"
#include "forms/treelistdefaultrowsource.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include <array>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <variant>

namespace {

// The top-level items of the two sizes.
constexpr std::int64_t kFewRoots = 1000;
constexpr std::int64_t kManyRoots = 10000;
constexpr int kChildrenPerRoot = 10;
constexpr std::array<const wchar_t*, 5> kColumnNames{L"Name", L"Type", L"Value", L"Unit", L"Description"};
// Multipliers that scatter the serial numbers, so that each column sorts the
// rows into another order.
constexpr std::array<std::int64_t, 5> kColumnScatter{1, 7919, 104729, 1299709, 15485863};
constexpr std::int64_t kScatterModulus = 1000003;
constexpr int kSortColumnId = 2;
constexpr int kPaintedPages = 10;

// The rows of a form that carry a serial number and whose cells are worked
// out from it, as cheaply as a form reading a resolved item's field.
class BenchRows final : public TreeListDefaultRowSource {
public:
    std::wstring CellText(const CTreeItem& item, int columnId) override
    {
        const auto* serial = std::get_if<std::int64_t>(&item.data);
        if (serial == nullptr || columnId < 0 || columnId >= static_cast<int>(kColumnNames.size())) return {};
        if (columnId == 0) return L"Item " + std::to_wstring(*serial);
        return std::to_wstring(*serial * kColumnScatter[static_cast<std::size_t>(columnId)] % kScatterModulus);
    }
};

class BenchTreeList final : public CTreeList {
public:
    BenchTreeList() { SetRowSource(&rows_); }
    ~BenchTreeList() override { SetRowSource(nullptr); }
    int GetColumnCount(const CTreeItem&) override { return static_cast<int>(kColumnNames.size()); }

private:
    BenchRows rows_;
};

CColumnSet BenchColumns()
{
    CColumnSet set;
    for (std::size_t id = 0; id < kColumnNames.size(); ++id) {
        ColumnSetEntry& entry = set.InsertAt(id);
        entry.name = kColumnNames[id];
        entry.columnId = static_cast<int>(id);
    }
    return set;
}

int RootsOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

std::unique_ptr<BenchTreeList> EmptyList()
{
    auto list = std::make_unique<BenchTreeList>();
    list->CreateColumns(BenchColumns());
    return list;
}

void Fill(CTreeList& list, int roots)
{
    std::int64_t serial = 0;
    for (int r = 0; r < roots; ++r) {
        CTreeItem* root = list.InsertRootItem({}, 0, serial++);
        for (int c = 0; c < kChildrenPerRoot; ++c) list.InsertItem(root, {}, 0, serial++);
    }
}

std::unique_ptr<BenchTreeList> FilledList(int roots)
{
    std::unique_ptr<BenchTreeList> list = EmptyList();
    Fill(*list, roots);
    return list;
}

// A filled and expanded list shown at the size of a form's pane, laid out.
std::unique_ptr<BenchTreeList> ShownList(int roots)
{
    std::unique_ptr<BenchTreeList> list = FilledList(roots);
    list->ExpandAll();
    list->resize(800, 600);
    list->show();
    QCoreApplication::processEvents();
    return list;
}

void Start() { residentmemory::ResetPeak(); }

void Report(benchmark::State& state, double listMiB)
{
    const double roots = RootsOf(state);
    state.counters["rows"] = roots * (1 + kChildrenPerRoot);
    state.counters["list_rss_MiB"] = listMiB;
    state.counters["peak_rss_MiB"] = residentmemory::PeakMiB();
}

void BM_Fill(benchmark::State& state)
{
    Start();
    double listMiB = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<BenchTreeList> list = EmptyList();
        state.ResumeTiming();
        Fill(*list, RootsOf(state));
        state.PauseTiming();
        listMiB = residentmemory::CurrentMiB();
        list.reset();
        state.ResumeTiming();
    }
    Report(state, listMiB);
}

// Expands every top-level item; with a current row, each expansion makes the
// item that was current current again, as a user's ExpandAll does.
void ExpandEveryRoot(benchmark::State& state, bool withCurrentRow)
{
    Start();
    double listMiB = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<BenchTreeList> list = FilledList(RootsOf(state));
        if (withCurrentRow) list->SelectTreeItem(list->Roots().back().get());
        state.ResumeTiming();
        list->ExpandAll();
        state.PauseTiming();
        benchmark::DoNotOptimize(list->GetSelectedTreeItem());
        listMiB = residentmemory::CurrentMiB();
        list.reset();
        state.ResumeTiming();
    }
    Report(state, listMiB);
}

void BM_ExpandAll(benchmark::State& state) { ExpandEveryRoot(state, false); }
void BM_ExpandAllWithCurrentRow(benchmark::State& state) { ExpandEveryRoot(state, true); }

// Collapses every top-level item of an expanded list, with the current row
// in the last one, as a user's CollapseAll does.
void BM_CollapseAll(benchmark::State& state)
{
    Start();
    double listMiB = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<BenchTreeList> list = FilledList(RootsOf(state));
        list->ExpandAll();
        list->SelectTreeItem(list->Roots().back()->children.back().get());
        listMiB = residentmemory::CurrentMiB();
        state.ResumeTiming();
        list->CollapseAll();
        state.PauseTiming();
        benchmark::DoNotOptimize(list->GetSelectedTreeItem());
        list.reset();
        state.ResumeTiming();
    }
    Report(state, listMiB);
}

// One operation: sorted by a column, then back to the stored order.
void BM_SortAndRestore(benchmark::State& state)
{
    Start();
    std::unique_ptr<BenchTreeList> list = FilledList(RootsOf(state));
    list->ExpandAll();
    const double listMiB = residentmemory::CurrentMiB();
    for (auto _ : state) {
        list->SortByColumn(kSortColumnId, true);
        list->SortByColumn(-1, true);
    }
    Report(state, listMiB);
}

// One operation: the vertical scroll bar stepped a page at a time from the
// top to the bottom; the view scrolls but is not painted.
void BM_ScrollThrough(benchmark::State& state)
{
    Start();
    std::unique_ptr<BenchTreeList> list = ShownList(RootsOf(state));
    const double listMiB = residentmemory::CurrentMiB();
    QScrollBar& bar = *list->verticalScrollBar();
    std::int64_t steps = 0;
    for (auto _ : state) {
        bar.setValue(bar.minimum());
        // Stops at the bottom, or where a step moves nothing.
        for (int before = bar.value() - 1; bar.value() < bar.maximum() && bar.value() != before; ++steps) {
            before = bar.value();
            bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
        }
    }
    state.counters["page_steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    Report(state, listMiB);
}

// One operation: kPaintedPages pages spread from the top to the bottom of the
// list, each rendered from the viewport into an image.
void BM_PaintPages(benchmark::State& state)
{
    Start();
    std::unique_ptr<BenchTreeList> list = ShownList(RootsOf(state));
    const double listMiB = residentmemory::CurrentMiB();
    QScrollBar& bar = *list->verticalScrollBar();
    QImage image(list->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        for (int page = 0; page < kPaintedPages; ++page) {
            bar.setValue(bar.minimum() + (bar.maximum() - bar.minimum()) * page / (kPaintedPages - 1));
            list->viewport()->render(&image);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    Report(state, listMiB);
}

} // namespace

int main(int argc, char** argv)
{
    // The benchmarks never need a display.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    std::setlocale(LC_ALL, "C");
    RegisterSizes("BM_Fill", BM_Fill, {{kFewRoots, 20}, {kManyRoots, 5}});
    RegisterSizes("BM_ExpandAll", BM_ExpandAll, {{kFewRoots, 20}, {kManyRoots, 5}});
    RegisterSizes("BM_ExpandAllWithCurrentRow", BM_ExpandAllWithCurrentRow, {{kFewRoots, 5}, {kManyRoots, 2}});
    RegisterSizes("BM_CollapseAll", BM_CollapseAll, {{kFewRoots, 5}, {kManyRoots, 2}});
    RegisterSizes("BM_SortAndRestore", BM_SortAndRestore, {{kFewRoots, 20}, {kManyRoots, 5}});
    RegisterSizes("BM_ScrollThrough", BM_ScrollThrough, {{kFewRoots, 20}, {kManyRoots, 5}});
    RegisterSizes("BM_PaintPages", BM_PaintPages, {{kFewRoots, 20}, {kManyRoots, 5}});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
