#include "forms/treelistcomboctrl.h"

#include "forms/inplacekeyfilter.h"
#include "platform/nocase.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRect>

#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr std::wstring_view kClearChoice = L"<Clear>";

int IndexOfNoCase(const std::vector<std::wstring>& choices, const std::wstring& text)
{
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (vx::EqualNoCase(choices[i], text)) return static_cast<int>(i);
    }
    return -1;
}

bool IsEnter(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// The keys the dropped list acts on itself.
bool IsListKey(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_F4:
        return true;
    default:
        return false;
    }
}

} // namespace

CTreeListComboCtrl::CTreeListComboCtrl(QWidget& list, QWidget& host, const QRect& cellRect,
                                       const std::vector<std::wstring>& choices, bool editable,
                                       const std::wstring& initialText, InPlaceEditEnd onEnd)
    : QComboBox(&host), list_(list), onEnd_(std::move(onEnd))
{
    setObjectName(QStringLiteral("inplaceEditor"));
    setFont(list.font());
    setGeometry(cellRect);
    setEditable(editable);
    if (editable) {
        // Typed text stays as typed: no entry added, no completion.
        setInsertPolicy(QComboBox::NoInsert);
        setCompleter(nullptr);
    }
    for (const std::wstring& choice : choices) addItem(QString::fromStdWString(choice));
    SetInitialText(choices, initialText);
    view()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view()->installEventFilter(this);
    CInPlaceKeyFilter::Install(*this);
    show();
    setFocus(Qt::OtherFocusReason);
    QMetaObject::invokeMethod(this, &QComboBox::showPopup, Qt::QueuedConnection);
}

// The entry equal to the text without regard to case is chosen; an editable
// combo shows the text itself in its field.
void CTreeListComboCtrl::SetInitialText(const std::vector<std::wstring>& choices, const std::wstring& initialText)
{
    setCurrentIndex(IndexOfNoCase(choices, initialText));
    if (isEditable()) setEditText(QString::fromStdWString(initialText));
    // Without a chosen entry the dropped list starts with none highlighted;
    // left alone, it would highlight its first entry on taking the focus.
    if (currentIndex() < 0) view()->setCurrentIndex(QModelIndex());
}

void CTreeListComboCtrl::hidePopup()
{
    QComboBox::hidePopup();
    list_.setFocus(Qt::OtherFocusReason);
    Close();
}

void CTreeListComboCtrl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) cancelled_ = true;
    if (event->key() == Qt::Key_Escape || IsEnter(*event)) {
        list_.setFocus(Qt::OtherFocusReason);
        Close();
    } else {
        QComboBox::keyPressEvent(event);
    }
    // No key goes on to the list, as in the edit box.
    event->accept();
}

// The dropped list takes the focus while it is open, and a window system
// moves the focus into it on opening; any other loss of the focus ends the
// edit, as it does when there are no choices and so no list.
void CTreeListComboCtrl::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && !FocusInOwnList()) Close();
}

bool CTreeListComboCtrl::FocusInOwnList() const
{
    const QWidget* focus = QApplication::focusWidget();
    const QWidget* dropped = view()->window();
    return focus != nullptr && (focus == dropped || dropped->isAncestorOf(focus));
}

bool CTreeListComboCtrl::eventFilter(QObject* watched, QEvent* event)
{
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (watched == view() && isKey && FilterPopupKey(static_cast<QKeyEvent&>(*event))) return true;
    return QComboBox::eventFilter(watched, event);
}

// Escape on the dropped list cancels before the list closes. With an
// editable combo the keys the list does not use edit the text field while
// the list is open, and Enter with no entry chosen closes the list on the
// field's text.
bool CTreeListComboCtrl::FilterPopupKey(QKeyEvent& key)
{
    if (key.key() == Qt::Key_Escape) {
        cancelled_ = true;
        return false;
    }
    if (!isEditable()) return false;
    if (IsEnter(key) && !view()->currentIndex().isValid()) {
        hidePopup();
        return true;
    }
    if (IsListKey(key) || key.type() != QEvent::KeyPress) return false;
    view()->setCurrentIndex(QModelIndex());
    QCoreApplication::sendEvent(lineEdit(), &key);
    return true;
}

void CTreeListComboCtrl::Close()
{
    if (closing_) return;
    closing_ = true;
    // Queued: a pick in the dropped list closes it before it sets the entry.
    QMetaObject::invokeMethod(this, &CTreeListComboCtrl::Commit, Qt::QueuedConnection);
}

void CTreeListComboCtrl::Commit()
{
    std::wstring text = currentText().toStdWString();
    if (vx::EqualNoCase(text, kClearChoice)) text.clear();
    std::optional<std::wstring> result;
    if (!cancelled_) result = std::move(text);
    deleteLater();
    onEnd_(std::move(result));
}
