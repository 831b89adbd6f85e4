#pragma once

#include "shell/commandrouter.h"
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
class IItemViews;
class IPrintDialogs;
class LibraryDocument;
class QMdiSubWindow;

// The child frames of the main window's MDI area: one item form view per item
// and view class, any number of results views, and the library's own view
// without a frame. Whichever view is active takes the router's active view
// level: the active frame's view, else the library view while a library is
// open. Item views close when their item leaves the store or the document goes.
class ItemViewWindows final : public QObject, public IResultsViewOpener {
    Q_OBJECT

public:
    // None is owned. The printing outlives this; the area and the router may
    // go first at the end of the run, after which this does nothing.
    ItemViewWindows(QMdiArea& area, CommandRouter& router, IPrintDialogs& printing, QObject* parent = nullptr);
    ~ItemViewWindows() override;

    // Where new item forms come from; null: none can be made.
    void SetItemViews(IItemViews* views) { views_ = views; }

    // Activates the frame of the view class that shows the item, or makes a
    // new one from the item views. A null handle finds an open frame of the
    // view class by the name before the first "[" of its caption. Null when
    // there is none and none can be made.
    CChildFrame* OpenItemView(std::wstring_view viewClass, const ItemHandle& item, std::wstring_view name);
    // A new results view in a frame of its own, titled "Comparison Results"
    // and then the title.
    IResultsView* OpenResultsView(std::wstring_view title) override;
    // Makes the library's own view the active one, the frames staying visible;
    // with a maximised active frame there is then no active view at all.
    void ActivateLibraryView();

    CVXBXRView* GetLibraryView() const { return libraryView_.get(); }
    // The open results view of a frame this made; null for other frames.
    CResultsView* GetResultsView(QMdiSubWindow* frame) const;

public slots:
    // Connect the application's documentChanged directly: the item views of
    // the old document close and the new one's removals are heard.
    void OnDocumentChanged(LibraryDocument* document);
    void OnItemRemoved(std::int32_t kind, ItemHandle item);
    void OnStoreClosing();

private:
    // One item form: its view class and item.
    using ItemViewKey = std::tuple<std::wstring, std::uint64_t, std::int32_t, std::uint64_t>;

    static ItemViewKey KeyOf(std::wstring_view viewClass, const ItemHandle& item);
    CChildFrame* FindItemView(std::wstring_view viewClass, const ItemHandle& item, std::wstring_view name) const;
    CChildFrame* CreateItemView(std::wstring_view viewClass, const ItemHandle& item);
    void AddFrame(CChildFrame* frame, std::wstring_view viewClass);
    void CloseItemViews(const ItemHandle* onlyOf);
    void OnSubWindowActivated(QMdiSubWindow* window);
    void OnFrameGoing(CChildFrame* frame);
    void SetActiveView(CChildFrame* activeFrame);
    ICommandTarget* RoutedView() const;
    void RouteView(ICommandTarget* view);

    QPointer<QMdiArea> area_;
    QPointer<CommandRouter> router_;
    IPrintDialogs& printing_;
    IItemViews* views_ = nullptr;
    QPointer<LibraryDocument> document_;
    std::unique_ptr<CVXBXRView> libraryView_;
    // Every item view frame, by what it shows.
    std::map<ItemViewKey, QPointer<CChildFrame>> itemViews_;
    // Every frame this made, with its view class (empty for results views);
    // item views opened without a handle are found here by their caption.
    struct Frame {
        QPointer<CChildFrame> frame;
        std::wstring viewClass;
    };
    std::vector<Frame> frames_;
};

// Whether an item view's caption names the item: the caption before its first
// "[", without blanks, tabs and line feeds at either end, equals the name with
// A-Z folded.
bool CaptionNamesItem(std::wstring_view caption, std::wstring_view name);
