#include "app/frame/itemviewwindows.h"

#include "app/frame/childframe.h"
#include "app/frame/itemviewplacement.h"
#include "shell/commandrouter.h"
#include "shell/iitemviews.h"
#include "shell/librarydocument.h"
#include "shell/qstringwide.h"
#include "shell/updatehint.h"
#include "app/output/resultsview.h"
#include "app/frame/vxbxrview.h"
#include "platform/nocase.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include <algorithm>

namespace {

std::wstring_view TrimBlanks(std::wstring_view text)
{
    constexpr std::wstring_view blanks = L" \t\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::wstring_view::npos) return {};
    const std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// What a user does in a view to make it the one the commands go to.
bool IsInputToView(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::FocusIn: return true;
    default: return false;
    }
}

// Whether the object is the frame or a widget inside it; a dialog that a
// view opens is a window of its own and is not.
bool LiesInFrame(const QObject* watched, const QWidget& frame)
{
    for (auto* widget = qobject_cast<const QWidget*>(watched); widget != nullptr; widget = widget->parentWidget()) {
        if (widget == &frame) return true;
        if (widget->isWindow()) return false;
    }
    return false;
}

} // namespace

bool CaptionNamesItem(std::wstring_view caption, std::wstring_view name)
{
    return vx::EqualNoCase(TrimBlanks(caption.substr(0, caption.find(L'['))), name);
}

ItemViewWindows::ItemViewWindows(QMdiArea& area, CommandRouter& router, IPrintDialogs& printing, QObject* parent)
    : QObject(parent), area_(&area), router_(&router), printing_(printing)
{
    connect(area_, &QMdiArea::subWindowActivated, this, &ItemViewWindows::OnSubWindowActivated);
    if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
}

ItemViewWindows::~ItemViewWindows()
{
    // The router must not keep a view of ours; the frames themselves belong
    // to the area and may outlive this.
    ICommandTarget* active = RoutedView();
    const bool ours = active != nullptr && (active == libraryView_.get() ||
                                            std::any_of(frames_.begin(), frames_.end(), [active](const Frame& entry) {
                                                return entry.frame != nullptr && entry.frame->GetViewTarget() == active;
                                            }));
    if (ours) RouteView(nullptr);
}

ItemViewWindows::ItemViewKey ItemViewWindows::KeyOf(FormView form, const ItemHandle& item)
{
    return {form, item.storeId, static_cast<std::int32_t>(item.kind), item.itemId};
}

CChildFrame* ItemViewWindows::OpenItemView(FormView form, const ItemHandle& item, std::wstring_view name)
{
    if (area_ == nullptr) return nullptr;
    if (CChildFrame* open = FindItemView(form, item, name)) {
        area_->setActiveSubWindow(open);
        return open;
    }
    return CreateItemView(form, item);
}

CChildFrame* ItemViewWindows::FindItemView(FormView form, const ItemHandle& item, std::wstring_view name) const
{
    if (!item.IsNull()) {
        const auto found = itemViews_.find(KeyOf(form, item));
        return found != itemViews_.end() ? found->second.data() : nullptr;
    }
    for (const Frame& entry : frames_) {
        if (entry.frame != nullptr && entry.form != FormView::None && entry.form == form &&
            CaptionNamesItem(entry.frame->GetCaption(), name)) {
            return entry.frame;
        }
    }
    return nullptr;
}

CChildFrame* ItemViewWindows::CreateItemView(FormView form, const ItemHandle& item)
{
    IItemView* view = views_ != nullptr ? views_->CreateView(form) : nullptr;
    if (view == nullptr) return nullptr;
    auto* frame = new CChildFrame(&view->GetWidget(), view->GetCommandTarget());
    // The form knows its item before it fills and names its frame.
    view->SetItem(item);
    if (!item.IsNull()) itemViews_[KeyOf(form, item)] = frame;
    AddFrame(frame, form, view);
    return frame;
}

IResultsView* ItemViewWindows::OpenResultsView(std::wstring_view title)
{
    if (area_ == nullptr) return nullptr;
    auto* view = new CResultsView(printing_);
    auto* frame = new CChildFrame(view, view);
    view->SetFrameTitle(CResultsView::kInitialTitle);
    frame->setWindowIcon(area_->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    if (router_ != nullptr) connect(view, &CResultsView::commandStatesChanged, router_, &CommandRouter::RequestUpdate);
    AddFrame(frame, FormView::None, nullptr);
    view->SetFrameTitle(std::wstring(title));
    return view;
}

void ItemViewWindows::AddFrame(CChildFrame* frame, FormView form, IItemView* view)
{
    frames_.push_back({frame, form, view});
    connect(frame, &CChildFrame::frameGoing, this, &ItemViewWindows::OnFrameGoing);
    const QMdiSubWindow* active = area_->activeSubWindow();
    const bool maximised = active != nullptr && active->isMaximized();
    area_->addSubWindow(frame);
    PlaceNewFrame(*frame, maximised);
    area_->setActiveSubWindow(frame);
    SetActiveView(frame);
}

void ItemViewWindows::PlaceNewFrame(CChildFrame& frame, bool maximised)
{
    if (maximised) {
        frame.showMaximized();
        return;
    }
    // One title bar further down and right than the frame before.
    const int step = frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &frame);
    const CascadePlace place = CascadedPlace(frame.sizeHint(), area_->viewport()->size(), cascadeIndex_, step);
    cascadeIndex_ = place.nextIndex;
    frame.setGeometry(place.geometry);
    frame.show();
}

IItemView* ItemViewWindows::ItemViewOf(const CChildFrame* frame) const
{
    const auto entry =
        std::find_if(frames_.begin(), frames_.end(), [frame](const Frame& each) { return each.frame == frame; });
    return entry != frames_.end() ? entry->view : nullptr;
}

CResultsView* ItemViewWindows::GetResultsView(QMdiSubWindow* frame) const
{
    return frame != nullptr ? qobject_cast<CResultsView*>(frame->widget()) : nullptr;
}

void ItemViewWindows::ActivateLibraryView()
{
    QMdiSubWindow* active = area_ != nullptr ? area_->activeSubWindow() : nullptr;
    if (active == nullptr || libraryView_ == nullptr) return;
    if (active->isMaximized()) {
        // Deactivating a maximised frame would bring the others up over the
        // area; it stays, only without an active view.
        RouteView(nullptr);
        return;
    }
    area_->setActiveSubWindow(nullptr);
    SetActiveView(nullptr);
}

void ItemViewWindows::ActivateFrame(QMdiSubWindow* frame)
{
    if (area_ == nullptr || frame == nullptr) return;
    area_->setActiveSubWindow(frame);
    auto* childFrame = qobject_cast<CChildFrame*>(frame);
    if (childFrame == nullptr || area_->activeSubWindow() != frame) return;
    SetActiveView(childFrame);
    // Its keys go to the chosen view, as after a click into it.
    if (QWidget* view = frame->widget()) {
        QWidget* focus = view->focusWidget() != nullptr ? view->focusWidget() : view;
        focus->setFocus(Qt::OtherFocusReason);
    }
}

bool ItemViewWindows::eventFilter(QObject* watched, QEvent* event)
{
    if (IsInputToView(event->type())) ReclaimActiveView(watched);
    return QObject::eventFilter(watched, event);
}

// Qt tells of no activation when the frame clicked is the active one already.
void ItemViewWindows::ReclaimActiveView(QObject* watched)
{
    auto* frame = area_ != nullptr ? qobject_cast<CChildFrame*>(area_->activeSubWindow()) : nullptr;
    if (frame == nullptr || RoutedView() == frame->GetViewTarget() || !LiesInFrame(watched, *frame)) return;
    SetActiveView(frame);
    // A key that is a shortcut runs its action next, in the view's state.
    if (router_ != nullptr) router_->UpdateActions();
}

void ItemViewWindows::OnDocumentChanged(LibraryDocument* document)
{
    CloseItemViews(nullptr);
    if (document_ != nullptr && document_ != document) disconnect(document_, nullptr, this, nullptr);
    document_ = document;
    if (RoutedView() == libraryView_.get()) RouteView(nullptr);
    libraryView_.reset();
    // At the end of the run the window may be gone before the document.
    if (area_ == nullptr) return;
    if (document == nullptr) {
        SetActiveView(qobject_cast<CChildFrame*>(area_->activeSubWindow()));
        return;
    }
    connect(document, &LibraryDocument::itemRemoved, this, &ItemViewWindows::OnItemRemoved,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    connect(document, &LibraryDocument::storeClosing, this, &ItemViewWindows::OnStoreClosing,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    connect(document, &LibraryDocument::updateHint, this, &ItemViewWindows::OnUpdateHint,
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    libraryView_ = std::make_unique<CVXBXRView>(printing_, area_->window());
    // An opened library's view is the active one, as after a click on the
    // workspace pane.
    area_->setActiveSubWindow(nullptr);
    SetActiveView(nullptr);
}

void ItemViewWindows::OnUpdateHint(const UpdateHint& hint, QObject* sender)
{
    // A form may close frames while it takes the hint: each is looked up
    // again before its turn, and one gone by then is skipped.
    std::vector<QPointer<CChildFrame>> receivers;
    for (const Frame& entry : frames_) {
        if (entry.view != nullptr) receivers.push_back(entry.frame);
    }
    for (const QPointer<CChildFrame>& frame : receivers) {
        IItemView* view = frame != nullptr ? ItemViewOf(frame) : nullptr;
        if (view != nullptr && &view->GetWidget() != sender) view->OnUpdate(hint);
    }
}

void ItemViewWindows::OnItemRemoved(std::int32_t, ItemHandle item)
{
    CloseItemViews(&item);
}

void ItemViewWindows::OnStoreClosing()
{
    CloseItemViews(nullptr);
}

void ItemViewWindows::CloseItemViews(const ItemHandle* onlyOf)
{
    std::vector<QPointer<CChildFrame>> closing;
    for (const auto& [key, frame] : itemViews_) {
        const ItemHandle shown{std::get<1>(key), static_cast<CSItemType>(std::get<2>(key)), std::get<3>(key)};
        if (frame != nullptr && (onlyOf == nullptr || shown == *onlyOf)) closing.push_back(frame);
    }
    if (onlyOf == nullptr) {
        for (const Frame& entry : frames_) {
            if (entry.frame != nullptr && entry.form != FormView::None) closing.push_back(entry.frame);
        }
    }
    for (const QPointer<CChildFrame>& frame : closing) {
        // Out of the area now; the frame itself goes once the event loop is
        // back, as the form may be running the command that removed its item.
        if (frame != nullptr) frame->close();
    }
}

void ItemViewWindows::CloseAllItemViews()
{
    std::vector<QPointer<CChildFrame>> closing;
    for (const Frame& entry : frames_) {
        if (entry.frame != nullptr && entry.form != FormView::None && !entry.frame->isHidden()) {
            closing.push_back(entry.frame);
        }
    }
    for (const QPointer<CChildFrame>& frame : closing) {
        if (frame != nullptr) frame->close();
    }
}

void ItemViewWindows::OnSubWindowActivated(QMdiSubWindow* window)
{
    SetActiveView(qobject_cast<CChildFrame*>(window));
}

void ItemViewWindows::OnFrameGoing(CChildFrame* frame)
{
    std::erase_if(itemViews_, [frame](const auto& entry) { return entry.second == frame; });
    std::erase_if(frames_, [frame](const Frame& entry) { return entry.frame == nullptr || entry.frame == frame; });
    if (RoutedView() == frame->GetViewTarget()) SetActiveView(nullptr);
}

void ItemViewWindows::SetActiveView(CChildFrame* activeFrame)
{
    if (activeFrame == nullptr) {
        RouteView(libraryView_.get());
        return;
    }
    const auto entry = std::find_if(frames_.begin(), frames_.end(),
                                    [activeFrame](const Frame& each) { return each.frame == activeFrame; });
    RouteView(activeFrame->GetViewTarget(), entry != frames_.end() ? entry->form : FormView::None);
}

ICommandTarget* ItemViewWindows::RoutedView() const
{
    return router_ != nullptr ? router_->GetTarget(CommandRouter::Level::ActiveView) : nullptr;
}

void ItemViewWindows::RouteView(ICommandTarget* view, FormView form)
{
    if (router_ != nullptr) router_->SetTarget(CommandRouter::Level::ActiveView, view);
    if (form == activeForm_) return;
    activeForm_ = form;
    emit activeFormChanged(form);
}
