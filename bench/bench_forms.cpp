// The item forms on a library whose class, class view and composite view have
// 10^3 and 10^4 attributes each (bench/formslibrary.h), in the real window,
// offscreen. For each of the three forms, each benchmark opens its library
// untimed and times only the step it names: opening the item's form (made,
// filled and shown in its frame), expanding every row, collapsing them all
// again, sorting by the Name column one way and the other, a Description
// edit reaching the store while a second form of the item hears its hint, and
// the second form refreshing on a hint that the item changed, sent by the
// first. BM_ClassPropertiesLongDescription times opening the Class
// Properties dialog of the class, shown and painted, when its description is
// one unbroken word of 10^5 or 10^6 characters.
//
// Each size is read five times, each reading long enough to be steady.
//
// Counters: attributes is the item's size, rows the rows its form shows (once
// expanded for ExpandAll and CollapseAll), peak_rss_MiB the peak resident size
// from the start of the benchmark (the load of the library included),
// form_rss_MiB the resident size once the forms were open. When the kernel
// refuses to reset the peak, peak_rss_MiB is that of the whole process so far:
// run one benchmark at a time (--benchmark_filter).

#include "app/frame/childframe.h"
#include "app/frame/itemviewwindows.h"
#include "app/frame/mainframe.h"
#include "app/frame/qtprintdialogs.h"
#include "app/frame/qtuidialogs.h"
#include "bench/formslibrary.h"
#include "bench/residentmemory.h"
#include "bench/tempfolder.h"
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "dialogs/classdlg/classdlg.h"
#include "forms/applicationcolumnsets.h"
#include "forms/itemform/formfactory.h"
#include "forms/itemform/itemform.h"
#include "forms/qsettingscolumnstore.h"
#include "forms/treelist.h"
#include "shell/librarydocument.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr std::int64_t kFewAttributes = 1000;
constexpr std::int64_t kManyAttributes = 10000;
constexpr int kNameColumnId = 0;

// One of the three forms: its view, the hint kind of its item and the item.
struct FormCase {
    const char* label;
    FormView view;
    CSItemType kind;
    const wchar_t* item;
};

constexpr FormCase kFormCases[] = {
    {"ClassForm", FormView::ClassForm, ItemClass, kFormsClass},
    {"ClassViewForm", FormView::ClassViewForm, ItemClassView, kFormsClassView},
    {"CompositeViewForm", FormView::CompositeViewForm, ItemCompositeView, kFormsCompositeView},
};

// The item a form case shows, as the hints carry it, and its handle; none
// when the store lacks it.
ItemPtr ItemOfCase(CVXClassStore& store, const FormCase& form)
{
    switch (form.kind) {
    case ItemClass:
        return store.FindClass(form.item);
    case ItemClassView:
        return store.FindItem<CCSClassView>(form.item);
    case ItemCompositeView:
        return store.FindItem<CCSCompositeView>(form.item);
    default:
        return {};
    }
}

template <class T>
ItemHandle HandleOfFormItem(const CVXClassStore& store, const ItemPtr& item)
{
    T* const* typed = std::get_if<T*>(&item);
    return typed != nullptr && *typed != nullptr ? store.HandleOf(**typed) : ItemHandle{};
}

ItemHandle HandleOfCase(CVXClassStore& store, const FormCase& form)
{
    const ItemPtr item = ItemOfCase(store, form);
    switch (form.kind) {
    case ItemClass:
        return HandleOfFormItem<CCSClass>(store, item);
    case ItemClassView:
        return HandleOfFormItem<CCSClassView>(store, item);
    case ItemCompositeView:
        return HandleOfFormItem<CCSCompositeView>(store, item);
    default:
        return {};
    }
}

// The main window with the library of the benchmark's size open, its item
// forms made by the program's factory and opened in frames by the window's
// item views, which hand each frame's form the document's hints but its own.
// The column layouts live in a settings file of a folder of its own.
class FormsWindow {
public:
    explicit FormsWindow(const GeneratedFiles& files)
        : columnSets_(std::make_unique<QSettingsColumnStore>(
              std::make_unique<QSettings>(QString::fromStdString(settings_.Path() + "/columns.ini"),
                                          QSettings::IniFormat),
              QStringLiteral("Settings"))),
          factory_([this] { return std::optional<FormContext>(Context()); }),
          windows_(*frame_.GetMdiArea(), frame_.GetCommandRouter(), printing_)
    {
        RegisterItemForms(factory_);
        windows_.SetItemViews(&factory_);
        opened_ = document_.Open(files.rootPath);
        windows_.OnDocumentChanged(&document_);
        frame_.resize(1200, 900);
        frame_.show();
    }
    ~FormsWindow()
    {
        CloseSecondForm();
        windows_.OnDocumentChanged(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    FormsWindow(const FormsWindow&) = delete;
    FormsWindow& operator=(const FormsWindow&) = delete;

    bool Opened() const { return opened_ && document_.GetLoadOutcome().IsLoaded(); }
    LibraryDocument& Document() { return document_; }
    IUiDialogs& Dialogs() { return dialogs_; }
    QWidget& Frame() { return frame_; }

    // The case's item opened in its frame, as a double click in the workspace
    // pane opens it; null when the form or the item is not there.
    CItemForm* Open(const FormCase& form)
    {
        const ItemHandle handle = HandleOf(form);
        if (handle.IsNull()) return nullptr;
        CChildFrame* frame = windows_.OpenItemView(form.view, handle, form.item);
        return frame != nullptr ? qobject_cast<CItemForm*>(frame->widget()) : nullptr;
    }
    // Closes the frames and deletes them, as the event loop would.
    void CloseAll()
    {
        windows_.CloseAllItemViews();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A second form of the case's item, outside the window's frames (which
    // keep one per item), hearing the hints that others send.
    CItemForm* OpenSecondForm(const FormCase& form)
    {
        CloseSecondForm();
        IItemView* view = factory_.CreateView(form.view);
        if (view == nullptr) return nullptr;
        second_.reset(qobject_cast<CItemForm*>(&view->GetWidget()));
        if (second_ == nullptr) return nullptr;
        second_->SetItem(HandleOf(form));
        second_->resize(1000, 700);
        second_->show();
        CItemForm* hearer = second_.get();
        hints_ = QObject::connect(&document_, &LibraryDocument::updateHint,
                                  [hearer](const UpdateHint& hint, QObject* sender) {
                                      if (sender != hearer) hearer->OnUpdate(hint);
                                  });
        return hearer;
    }

private:
    FormContext Context() { return FormContext{document_, frame_, dialogs_, printing_, columnSets_, true}; }
    ItemHandle HandleOf(const FormCase& form) { return HandleOfCase(document_.GetClassStore(), form); }
    void CloseSecondForm()
    {
        QObject::disconnect(hints_);
        second_.reset();
    }

    TempFolder settings_;
    CMainFrame frame_;
    QtUiDialogs dialogs_;
    QtPrintDialogs printing_;
    ApplicationColumnSets columnSets_;
    LibraryDocument document_;
    CFormFactory factory_;
    ItemViewWindows windows_;
    bool opened_ = false;
    std::unique_ptr<CItemForm> second_;
    QMetaObject::Connection hints_;
};

std::unique_ptr<FormsWindow> Prepare(benchmark::State& state)
{
    const GeneratedFiles* files = FormsLibraryOfSize(static_cast<std::int32_t>(state.range(0)));
    if (files == nullptr) {
        state.SkipWithError("writing the forms' library failed");
        return nullptr;
    }
    residentmemory::ResetPeak();
    auto window = std::make_unique<FormsWindow>(*files);
    if (!window->Opened()) {
        state.SkipWithError("loading the forms' library failed");
        return nullptr;
    }
    return window;
}

// Prepared, with the case's form open; null (the benchmark skipped) when the
// program has no such form yet.
CItemForm* OpenForm(benchmark::State& state, FormsWindow& window, const FormCase& form)
{
    CItemForm* opened = window.Open(form);
    if (opened == nullptr || opened->List() == nullptr) state.SkipWithError("the form did not open");
    return opened;
}

void Report(benchmark::State& state, std::size_t rows, double formMiB)
{
    state.counters["attributes"] = static_cast<double>(state.range(0));
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["form_rss_MiB"] = formMiB;
    state.counters["peak_rss_MiB"] = residentmemory::PeakMiB();
}

void BM_Open(benchmark::State& state, const FormCase& form)
{
    std::unique_ptr<FormsWindow> window = Prepare(state);
    if (!window) return;
    std::size_t rows = 0;
    double formMiB = 0.0;
    for (auto _ : state) {
        CItemForm* opened = window->Open(form);
        state.PauseTiming();
        if (opened == nullptr || opened->List() == nullptr) {
            state.SkipWithError("the form did not open");
            break;
        }
        rows = opened->List()->VisibleRows().size();
        formMiB = residentmemory::CurrentMiB();
        window->CloseAll();
        state.ResumeTiming();
    }
    Report(state, rows, formMiB);
}

void BM_ExpandAll(benchmark::State& state, const FormCase& form)
{
    std::unique_ptr<FormsWindow> window = Prepare(state);
    CItemForm* opened = window ? OpenForm(state, *window, form) : nullptr;
    if (opened == nullptr) return;
    CTreeList& list = *opened->List();
    const double formMiB = residentmemory::CurrentMiB();
    for (auto _ : state) {
        list.ExpandAll();
        state.PauseTiming();
        list.CollapseAll();
        state.ResumeTiming();
    }
    list.ExpandAll();
    Report(state, list.VisibleRows().size(), formMiB);
}

void BM_CollapseAll(benchmark::State& state, const FormCase& form)
{
    std::unique_ptr<FormsWindow> window = Prepare(state);
    CItemForm* opened = window ? OpenForm(state, *window, form) : nullptr;
    if (opened == nullptr) return;
    CTreeList& list = *opened->List();
    list.ExpandAll();
    const std::size_t rows = list.VisibleRows().size();
    const double formMiB = residentmemory::CurrentMiB();
    for (auto _ : state) {
        state.PauseTiming();
        list.ExpandAll();
        // The current row in the last expanded row's children, as after a
        // user's look at the bottom of the form.
        list.SelectTreeItem(list.VisibleRows().back());
        state.ResumeTiming();
        list.CollapseAll();
    }
    Report(state, rows, formMiB);
}

// One operation: sorted by name ascending, then descending.
void BM_SortBothWays(benchmark::State& state, const FormCase& form)
{
    std::unique_ptr<FormsWindow> window = Prepare(state);
    CItemForm* opened = window ? OpenForm(state, *window, form) : nullptr;
    if (opened == nullptr) return;
    CTreeList& list = *opened->List();
    const double formMiB = residentmemory::CurrentMiB();
    for (auto _ : state) {
        list.SortByColumn(kNameColumnId, true);
        list.SortByColumn(kNameColumnId, false);
        state.PauseTiming();
        list.SortByColumn(-1, true);
        state.ResumeTiming();
    }
    Report(state, list.VisibleRows().size(), formMiB);
}

// The Description column's id in the list's set, shown; -1 when the set has none.
int ShownDescriptionColumn(CTreeList& list)
{
    for (const ColumnSetEntry& entry : list.ColumnSet()) {
        if (entry.name != L"Description") continue;
        if (!entry.shown) list.ToggleColumn(entry.columnId);
        return entry.columnId;
    }
    return -1;
}

// One operation: the Description of the middle row's attribute edited in
// place, which reaches the store and, for a class, the second form's rows
// through the hint the edit sends.
void BM_EditWithSecondForm(benchmark::State& state, const FormCase& form)
{
    std::unique_ptr<FormsWindow> window = Prepare(state);
    CItemForm* opened = window ? OpenForm(state, *window, form) : nullptr;
    if (opened == nullptr) return;
    if (window->OpenSecondForm(form) == nullptr) {
        state.SkipWithError("the second form did not open");
        return;
    }
    CTreeList& list = *opened->List();
    const int columnId = ShownDescriptionColumn(list);
    CTreeItem* row = list.Roots()[list.Roots().size() / 2].get();
    const double formMiB = residentmemory::CurrentMiB();
    std::wstring text;
    int edits = 0;
    for (auto _ : state) {
        text = L"Edited description " + std::to_wstring(++edits);
        list.EndLabelEdit(row, list.ListColumnOfColumnId(columnId), text);
    }
    if (columnId < 0 || list.RowSource().CellText(*row, columnId) != text) {
        state.SkipWithError("the edit did not reach the store");
    }
    Report(state, list.VisibleRows().size(), formMiB);
}

// One operation: the first form tells that the shown item changed; the
// second form, hearing it, fills again.
void BM_SecondFormRefresh(benchmark::State& state, const FormCase& form)
{
    std::unique_ptr<FormsWindow> window = Prepare(state);
    CItemForm* opened = window ? OpenForm(state, *window, form) : nullptr;
    if (opened == nullptr) return;
    CItemForm* second = window->OpenSecondForm(form);
    if (second == nullptr) {
        state.SkipWithError("the second form did not open");
        return;
    }
    const ItemPtr item = ItemOfCase(window->Document().GetClassStore(), form);
    const double formMiB = residentmemory::CurrentMiB();
    for (auto _ : state) window->Document().UpdateViewsItemChanged(form.kind, item, opened);
    Report(state, second->List()->VisibleRows().size(), formMiB);
}

// One operation: the class's Class Properties dialog made, shown and
// painted, then closed; the class's description is one word of range(0)
// characters.
void BM_ClassPropertiesLongDescription(benchmark::State& state)
{
    const GeneratedFiles* files = FormsLibraryOfSize(static_cast<std::int32_t>(kFewAttributes));
    if (files == nullptr) {
        state.SkipWithError("writing the forms' library failed");
        return;
    }
    FormsWindow window(*files);
    CCSClass* item = window.Document().GetClassStore().FindClass(kFormsClass);
    const std::wstring word(static_cast<std::size_t>(state.range(0)), L'w');
    if (!window.Opened() || item == nullptr || item->SetDescription(word.c_str()) != EditResult::Written) {
        state.SkipWithError("the class's description could not be set");
        return;
    }
    for (auto _ : state) {
        CClassDlg dialog(window.Document().GetClassStore(), window.Dialogs(), item, nullptr, L"", &window.Frame());
        dialog.show();
        QCoreApplication::processEvents();
        dialog.repaint();
    }
    state.counters["description_chars"] = static_cast<double>(state.range(0));
}

void RegisterClassPropertiesBenchmark()
{
    benchmark::RegisterBenchmark("BM_ClassPropertiesLongDescription", BM_ClassPropertiesLongDescription)
        ->Arg(100'000)
        ->Arg(1'000'000)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

using FormBenchmark = void (*)(benchmark::State&, const FormCase&);

struct NamedBenchmark {
    const char* name;
    FormBenchmark function;
    int fewIterations;
    int manyIterations;
};

// Iterations for a reading of about a third of a second on the class form.
constexpr NamedBenchmark kBenchmarks[] = {
    {"BM_Open", BM_Open, 100, 30},
    {"BM_ExpandAll", BM_ExpandAll, 1000, 100},
    {"BM_CollapseAll", BM_CollapseAll, 300, 30},
    {"BM_SortBothWays", BM_SortBothWays, 300, 30},
    {"BM_EditWithSecondForm", BM_EditWithSecondForm, 5000, 1000},
    {"BM_SecondFormRefresh", BM_SecondFormRefresh, 2000, 300},
};

// The readings of each size; the console shows their median beside their
// mean, and growth is read from the medians.
constexpr int kReadings = 5;

void RegisterFormBenchmarks()
{
    for (const NamedBenchmark& named : kBenchmarks) {
        for (const FormCase& form : kFormCases) {
            const std::string name = std::string(named.name) + "/" + form.label;
            const FormBenchmark function = named.function;
            const auto run = [function, &form](benchmark::State& state) { function(state, form); };
            for (const auto& [size, iterations] :
                 {std::pair{kFewAttributes, named.fewIterations}, std::pair{kManyAttributes, named.manyIterations}}) {
                benchmark::RegisterBenchmark(name.c_str(), run)
                    ->Arg(size)
                    ->Iterations(iterations)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime()
                    ->Repetitions(kReadings)
                    ->DisplayAggregatesOnly(true);
            }
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The benchmarks never need a display.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    std::setlocale(LC_ALL, "C");
    RegisterFormBenchmarks();
    RegisterClassPropertiesBenchmark();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
