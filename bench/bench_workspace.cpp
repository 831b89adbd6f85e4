// The workspace pane on generated library sets of 10^4 and 10^5 classes, in
// the real main window, offscreen. Each benchmark opens its set untimed and
// times only the step it names: filling every tab from a newly opened
// document, a refresh of every tab, a rename through a label edit (the item,
// its tree node and its row), sorting the class list by a column and back,
// and scrolling the class list from top to bottom a page at a time with each
// page painted. BM_LongDescriptionList fills the pane and paints the class
// list on the forms' library (bench/formslibrary.h) when one class's
// description is one word of 5 x 10^7 characters.
//
// Each size is read five times, each reading long enough to be steady, and
// the console shows the median beside the mean: read growth from the
// medians. The set is loaded once for the readings of one benchmark at one
// size, each reading in a window and pane of its own.
//
// Counters: classes is the set's size, peak_rss_MiB the peak resident size
// from the load of the set on (the load included), pane_rss_MiB the resident
// size once the pane was filled. When the kernel refuses to reset the peak,
// peak_rss_MiB is that of the whole process so far: run one benchmark at a
// time (--benchmark_filter).

#include "app/frame/mainframe.h"
#include "app/frame/qtuidialogs.h"
#include "app/workspace/lists/itemlistctrl.h"
#include "app/workspace/workspacebar.h"
#include "bench/formslibrary.h"
#include "bench/generatedfiles.h"
#include "bench/registersizes.h"
#include "bench/residentmemory.h"
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "shell/librarydocument.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The classes of the two sets.
constexpr std::int64_t kSmallSet = 10000;
constexpr std::int64_t kLargeSet = 100000;
// The readings of each size.
constexpr int kReadings = 5;

// The set of a size open in a document, kept for the readings of one
// benchmark at that size: its load takes longer than all of them. The
// benchmark's own pointer tells it from the others.
class OpenedSet {
public:
    using Benchmark = void (*)(benchmark::State&);

    // The document of the benchmark's size; null (the benchmark skipped) when
    // the set could not be written or loaded. Another benchmark's set is
    // closed before the load, so that the peak resident size counts one set.
    static LibraryDocument* For(benchmark::State& state, Benchmark benchmark)
    {
        const std::int64_t size = state.range(0);
        if (document_ && benchmark == benchmark_ && size == size_) return document_.get();
        Close();
        const GeneratedFiles* files = GeneratedFilesOfSize(static_cast<std::int32_t>(size));
        if (files == nullptr) {
            state.SkipWithError("writing the generated library set failed");
            return nullptr;
        }
        residentmemory::ResetPeak();
        auto document = std::make_unique<LibraryDocument>();
        if (!document->Open(files->rootPath) || !LoadedWhole(document->GetClassStore(), *files)) {
            state.SkipWithError("loading the generated library set failed");
            return nullptr;
        }
        document_ = std::move(document);
        benchmark_ = benchmark;
        size_ = size;
        return document_.get();
    }
    // Before the application goes, which the document's QObject needs.
    static void Close() { document_.reset(); }

private:
    static inline std::unique_ptr<LibraryDocument> document_;
    static inline Benchmark benchmark_ = nullptr;
    static inline std::int64_t size_ = 0;
};

// The main window with the pane in its dock, and the set open in a document
// that the pane has not been told of yet.
struct OpenPane {
    CMainFrame frame;
    QtUiDialogs dialogs;
    CWorkspaceBar* pane = new CWorkspaceBar(frame, dialogs);
    LibraryDocument& document;

    explicit OpenPane(LibraryDocument& opened) : document(opened) { frame.SetWorkspacePane(pane, pane); }
    // The document outlives the pane, which lets go of it first.
    ~OpenPane() { pane->SetDocument(nullptr); }
    OpenPane(const OpenPane&) = delete;
    OpenPane& operator=(const OpenPane&) = delete;
};

std::unique_ptr<OpenPane> Prepare(benchmark::State& state, OpenedSet::Benchmark benchmark)
{
    LibraryDocument* document = OpenedSet::For(state, benchmark);
    if (document == nullptr) return nullptr;
    auto open = std::make_unique<OpenPane>(*document);
    open->frame.resize(1200, 900);
    open->frame.show();
    return open;
}

// Prepared and filled.
std::unique_ptr<OpenPane> PrepareFilled(benchmark::State& state, OpenedSet::Benchmark benchmark)
{
    std::unique_ptr<OpenPane> open = Prepare(state, benchmark);
    if (open) open->pane->SetDocument(&open->document);
    return open;
}

void Report(benchmark::State& state, double paneMiB)
{
    state.counters["classes"] = static_cast<double>(state.range(0));
    state.counters["pane_rss_MiB"] = paneMiB;
    state.counters["peak_rss_MiB"] = residentmemory::PeakMiB();
}

void BM_Fill(benchmark::State& state)
{
    std::unique_ptr<OpenPane> open = Prepare(state, BM_Fill);
    if (!open) return;
    for (auto _ : state) {
        open->pane->SetDocument(&open->document);
        state.PauseTiming();
        open->pane->SetDocument(nullptr);
        state.ResumeTiming();
    }
    open->pane->SetDocument(&open->document);
    Report(state, residentmemory::CurrentMiB());
}

void BM_RefreshAll(benchmark::State& state)
{
    std::unique_ptr<OpenPane> open = PrepareFilled(state, BM_RefreshAll);
    if (!open) return;
    const double paneMiB = residentmemory::CurrentMiB();
    for (auto _ : state) open->pane->RefreshAll();
    Report(state, paneMiB);
}

// One operation: a class renamed by a label edit on its row, which reaches
// the item, then its tree node and its row through the main window.
void BM_Rename(benchmark::State& state)
{
    std::unique_ptr<OpenPane> open = PrepareFilled(state, BM_Rename);
    if (!open) return;
    const double paneMiB = residentmemory::CurrentMiB();
    CVXClassStore& store = open->document.GetClassStore();
    const CCSClass* item = store.Index<CCSClass>()[store.Index<CCSClass>().size() / 2].item.get();
    const ItemHandle handle = store.HandleOf(*item);
    ItemListCtrl& list = open->pane->List(WorkspaceTab::Classes);
    int renames = 0;
    for (auto _ : state) {
        list.EndLabelEdit(handle, L"Renamed Class " + std::to_wstring(++renames));
    }
    Report(state, paneMiB);
}

// One operation: the class list sorted by its description, then by its name.
void BM_SortAndBack(benchmark::State& state)
{
    std::unique_ptr<OpenPane> open = PrepareFilled(state, BM_SortAndBack);
    if (!open) return;
    const double paneMiB = residentmemory::CurrentMiB();
    ItemListCtrl& list = open->pane->List(WorkspaceTab::Classes);
    for (auto _ : state) {
        list.sortByColumn(2, Qt::AscendingOrder);
        list.sortByColumn(0, Qt::AscendingOrder);
    }
    Report(state, paneMiB);
}

// One operation: the class list's scroll bar stepped a page at a time from
// top to bottom, each page painted.
void BM_ScrollAndPaint(benchmark::State& state)
{
    std::unique_ptr<OpenPane> open = PrepareFilled(state, BM_ScrollAndPaint);
    if (!open) return;
    const double paneMiB = residentmemory::CurrentMiB();
    ItemListCtrl& list = open->pane->List(WorkspaceTab::Classes);
    open->pane->Tabs().setCurrentIndex(static_cast<int>(WorkspaceTab::Classes));
    QScrollBar& bar = *list.verticalScrollBar();
    QImage image(list.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    std::int64_t pages = 0;
    for (auto _ : state) {
        bar.setValue(bar.minimum());
        for (int before = bar.value() - 1; bar.value() < bar.maximum() && bar.value() != before; ++pages) {
            before = bar.value();
            bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
            list.viewport()->render(&image);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["pages"] = benchmark::Counter(static_cast<double>(pages), benchmark::Counter::kAvgIterations);
    Report(state, paneMiB);
}

// One operation: the pane filled and the class list painted. peak_rss_MiB
// counts from after the load and the description's change, so that it is
// what the pane takes for the long description.
void BM_LongDescriptionList(benchmark::State& state)
{
    const GeneratedFiles* files = FormsLibraryOfSize(10);
    if (files == nullptr) {
        state.SkipWithError("writing the forms' library failed");
        return;
    }
    OpenedSet::Close();
    LibraryDocument document;
    OpenPane open(document);
    CCSClass* item = document.Open(files->rootPath) ? document.GetClassStore().FindClass(kFormsClass) : nullptr;
    const std::wstring word(static_cast<std::size_t>(state.range(0)), L'w');
    if (item == nullptr || item->SetDescription(word.c_str()) != EditResult::Written) {
        state.SkipWithError("the class's description could not be set");
        return;
    }
    open.frame.resize(1200, 900);
    open.frame.show();
    open.pane->Tabs().setCurrentIndex(static_cast<int>(WorkspaceTab::Classes));
    ItemListCtrl& list = open.pane->List(WorkspaceTab::Classes);
    QImage image(list.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    const double before = residentmemory::CurrentMiB();
    residentmemory::ResetPeak();
    for (auto _ : state) {
        open.pane->SetDocument(&open.document);
        list.viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        state.PauseTiming();
        open.pane->SetDocument(nullptr);
        state.ResumeTiming();
    }
    state.counters["description_chars"] = static_cast<double>(state.range(0));
    state.counters["before_rss_MiB"] = before;
    state.counters["peak_rss_MiB"] = residentmemory::PeakMiB();
}

} // namespace

int main(int argc, char** argv)
{
    // The benchmarks never need a display.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    std::setlocale(LC_ALL, "C");
    RegisterSizes("BM_Fill", BM_Fill, {{kSmallSet, 20, kReadings}, {kLargeSet, 2, kReadings}});
    RegisterSizes("BM_RefreshAll", BM_RefreshAll, {{kSmallSet, 20, kReadings}, {kLargeSet, 2, kReadings}});
    RegisterSizes("BM_Rename", BM_Rename, {{kSmallSet, 4000, kReadings}, {kLargeSet, 1000, kReadings}});
    // As many at both sizes: the first sort by a column ranks its rows and the
    // later ones reuse the ranks, so both readings mix the two alike.
    RegisterSizes("BM_SortAndBack", BM_SortAndBack, {{kSmallSet, 25, kReadings}, {kLargeSet, 25, kReadings}});
    // A reading of the large set takes seconds: three of them.
    RegisterSizes("BM_ScrollAndPaint", BM_ScrollAndPaint, {{kSmallSet, 1, kReadings}, {kLargeSet, 1, 3}});
    benchmark::RegisterBenchmark("BM_LongDescriptionList", BM_LongDescriptionList)
        ->Arg(50'000'000)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    OpenedSet::Close();
    benchmark::Shutdown();
    return 0;
}
