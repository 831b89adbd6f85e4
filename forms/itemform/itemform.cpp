#include "forms/itemform/itemform.h"

#include "forms/applicationcolumnsets.h"
#include "forms/treelist.h"
#include "shell/imainframeservices.h"
#include "shell/librarydocument.h"
#include "shell/updatehint.h"
#include "shell/viewcaption.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFont>
#include <QMdiSubWindow>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QFont ItemFormFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.5);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// Keeps an in-place editor that is being deleted from reporting its end: a
// focus change on the way out would store its text.
class ItemFormFocusOutEater final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::FocusOut; }
};

} // namespace

CItemForm::CItemForm(const FormContext& context, CSItemType columnKind, QWidget* parent)
    : QWidget(parent), context_(context), columnKind_(columnKind)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    FollowFrame();
}

CItemForm::~CItemForm()
{
    DiscardInPlaceEdit();
    // The row source was the derived form's and has gone with it.
    if (list_ != nullptr) list_->SetRowSource(nullptr);
}

void CItemForm::DiscardInPlaceEdit()
{
    if (list_ == nullptr) return;
    ItemFormFocusOutEater eater;
    for (QWidget* editor : list_->viewport()->findChildren<QWidget*>(QStringLiteral("inplaceEditor"))) {
        editor->installEventFilter(&eater);
        delete editor;
    }
}

QWidget* CItemForm::Body()
{
    return List();
}

CVXClassStore& CItemForm::Store() const
{
    return context_.document.GetClassStore();
}

CCSBase* CItemForm::ResolveShown() const
{
    return Store().Resolve(shown_).item;
}

void CItemForm::SetItem(const ItemHandle& item)
{
    shown_ = item;
    if (updated_) {
        Retitle();
        Refill();
        return;
    }
    InitialUpdate();
}

void CItemForm::InitialUpdate()
{
    updated_ = true;
    list_ = List();
    if (QWidget* body = Body()) {
        body->setFont(ItemFormFont());
        layout()->addWidget(body);
    }
    Retitle();
    if (list_ != nullptr) CreateListColumns(*list_);
    Fill();
    if (list_ != nullptr) list_->SyncFixedColumn();
}

void CItemForm::CreateListColumns(CTreeList& list)
{
    if (columnKind_ != ItemClass && columnKind_ != ItemClassView && columnKind_ != ItemCompositeView &&
        columnKind_ != ItemEnumeration) {
        return;
    }
    // The filler column exists only when the scrolling is known beforehand.
    list.SetFixedColumnScrolling(context_.fixedColumnScrolling);
    list.CreateColumns(context_.columnSets.Get(columnKind_));
    if (list.ListColumnCount() > 0) list.FitLastColumn();
}

void CItemForm::OnUpdate(const UpdateHint& hint)
{
    // A form on its way out shows an item that may be gone already.
    if (closing_) return;
    // A hint of a kind without an item stands for every item of the kind.
    if (hint.number == UpdateHint::PlainUpdate) return;
    OnHint(hint);
}

void CItemForm::Retitle()
{
    Retitle(Title());
}

void CItemForm::Retitle(const std::wstring& caption)
{
    SetViewCaption(*this, caption);
}

void CItemForm::Refill()
{
    CTreeList* list = List();
    if (list != nullptr) list->DeleteAllItems();
    Fill();
    if (list != nullptr) list->SyncFixedColumn();
}

void CItemForm::CloseForm()
{
    if (closing_) return;
    closing_ = true;
    // Queued: the form may be taking a hint whose sender goes on using it.
    QWidget* window = frame_ != nullptr ? static_cast<QWidget*>(frame_.data()) : this;
    QTimer::singleShot(0, window, &QWidget::close);
}

void CItemForm::SetStatusText(const std::wstring& text)
{
    context_.services.SetStatusText(123, text);
}

void CItemForm::SendItemChanged(std::int32_t kind, ItemPtr item)
{
    context_.document.UpdateViewsItemChanged(kind, item, this);
}

void CItemForm::SendAddedRemoved(std::int32_t kind, ItemPtr item)
{
    context_.document.UpdateViewsItemsAddedRemoved(kind, item, this);
}

void CItemForm::SendAddedRemovedToAll(std::int32_t kind, ItemPtr item)
{
    context_.document.UpdateViewsItemsAddedRemoved(kind, item, nullptr);
}

void CItemForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ParentChange) FollowFrame();
}

void CItemForm::closeEvent(QCloseEvent* event)
{
    DiscardInPlaceEdit();
    QWidget::closeEvent(event);
}

void CItemForm::FollowFrame()
{
    if (frame_ != nullptr) disconnect(frame_, nullptr, this, nullptr);
    frame_ = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (frame_ == nullptr) return;
    connect(frame_, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates, Qt::WindowStates now) { FollowActivation(now.testFlag(Qt::WindowActive)); });
}

void CItemForm::FollowActivation(bool active)
{
    // SetActive redraws the current row in its active or inactive colours.
    if (list_ != nullptr && list_->IsActive() != active) list_->SetActive(active);
}
