#pragma once

#include "shell/commandrouter.h"
#include "shell/formview.h"
#include "shell/iresultsview.h"
#include "classstore/itemhandle.h"

#include <QMdiArea>
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

class CChildFrame;
class CResultsView;
class CVXBXRView;
class IItemView;
class IItemViews;
class IPrintDialogs;
class LibraryDocument;
class QMdiSubWindow;
struct UpdateHint;

// The child frames of the main window's MDI area: one item form view per item
// and form, any number of results views, and the library's own view without a
// frame. Whichever view is active takes the router's active view level: the
// active frame's view, else the library view while a library is open. Item
// views hear the document's update hints and close when their item leaves the
// store or the document goes.
class ItemViewWindows final : public QObject, public IResultsViewOpener {
    Q_OBJECT

public:
    // None is owned. The printing outlives this; the area and the router may
    // go first at the end of the run, after which this does nothing.
    ItemViewWindows(QMdiArea& area, CommandRouter& router, IPrintDialogs& printing, QObject* parent = nullptr);
    ~ItemViewWindows() override;

    // Where new item forms come from; null: none can be made.
    void SetItemViews(IItemViews* views) { views_ = views; }

    // Activates the frame of the form that shows the item, or makes a new one
    // from the item views. A null handle finds an open frame of the form by
    // the name before the first "[" of its caption. Null when there is none
    // and none can be made.
    CChildFrame* OpenItemView(FormView form, const ItemHandle& item, std::wstring_view name);
    // A new results view in a frame of its own, titled "Comparison Results"
    // and then the title.
    IResultsView* OpenResultsView(std::wstring_view title) override;
    // Makes the library's own view the active one, the frames staying visible;
    // with a maximised active frame there is then no active view at all.
    void ActivateLibraryView();
    // The frame chosen from the Window menu: it becomes the active frame, its
    // view the active view, even when the frame was the active one already.
    void ActivateFrame(QMdiSubWindow* frame);

    CVXBXRView* GetLibraryView() const { return libraryView_.get(); }
    // Close All Windows: every visible frame of an item view closes; results
    // views and the document stay.
    void CloseAllItemViews();
    // The open results view of a frame this made; null for other frames.
    CResultsView* GetResultsView(QMdiSubWindow* frame) const;

signals:
    // The form of the active view changed: the active frame's, or None while
    // the library view, a results view or no view is active.
    void activeFormChanged(FormView form);

public slots:
    // Connect the application's documentChanged directly: the item views of
    // the old document close and the new one's hints and removals are heard.
    void OnDocumentChanged(LibraryDocument* document);
    // Hands the hint to every item view but its sender's.
    void OnUpdateHint(const UpdateHint& hint, QObject* sender);
    void OnItemRemoved(std::int32_t kind, ItemHandle item);
    void OnStoreClosing();

protected:
    // A click, a key or the focus going into the active frame makes its view
    // the active view again, which a click on the workspace pane took away.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One item form: the form and its item.
    using ItemViewKey = std::tuple<FormView, std::uint64_t, std::int32_t, std::uint64_t>;

    static ItemViewKey KeyOf(FormView form, const ItemHandle& item);
    CChildFrame* FindItemView(FormView form, const ItemHandle& item, std::wstring_view name) const;
    CChildFrame* CreateItemView(FormView form, const ItemHandle& item);
    void AddFrame(CChildFrame* frame, FormView form, IItemView* view);
    // A new frame opens maximised when the active one is, else cascaded at
    // the size its view asks for, within the area.
    void PlaceNewFrame(CChildFrame& frame, bool maximised);
    void ReclaimActiveView(QObject* watched);
    // The item view of a frame this made that has not gone; null for others.
    IItemView* ItemViewOf(const CChildFrame* frame) const;
    void CloseItemViews(const ItemHandle* onlyOf);
    void OnSubWindowActivated(QMdiSubWindow* window);
    void OnFrameGoing(CChildFrame* frame);
    void SetActiveView(CChildFrame* activeFrame);
    ICommandTarget* RoutedView() const;
    void RouteView(ICommandTarget* view, FormView form = FormView::None);

    QPointer<QMdiArea> area_;
    QPointer<CommandRouter> router_;
    IPrintDialogs& printing_;
    IItemViews* views_ = nullptr;
    QPointer<LibraryDocument> document_;
    std::unique_ptr<CVXBXRView> libraryView_;
    // Every item view frame, by what it shows.
    std::map<ItemViewKey, QPointer<CChildFrame>> itemViews_;
    // Every frame this made, with its form and item view (none for results
    // views); item views opened without a handle are found here by their
    // caption.
    struct Frame {
        QPointer<CChildFrame> frame;
        FormView form = FormView::None;
        IItemView* view = nullptr;
    };
    std::vector<Frame> frames_;
    FormView activeForm_ = FormView::None;
    // The place in the cascade of the next frame that opens not maximised.
    int cascadeIndex_ = 0;
};

// Whether an item view's caption names the item: the caption before its first
// "[", without blanks, tabs and line feeds at either end, equals the name with
// A-Z folded.
bool CaptionNamesItem(std::wstring_view caption, std::wstring_view name);
