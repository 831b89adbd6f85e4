/*
 * Lets the user put together a list of class stores by choosing from the available names. Buttons,
 * double clicks and the keys caught by the event filter lead to the same handlers. To add or
 * replace an item, a handler calls ChooseClassStore, which works out the candidates from the
 * available names and the present items and asks through the current user prompt. An empty answer
 * means no choice and leaves the list unchanged.
 */
#include "dialogs/editclassstores.h"

#include "dialogs/newlibraryrules.h"
#include "shell/qstringwide.h"
#include "globalinclude/userpromptregistry.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace {

constexpr wchar_t kChooseClassStoreTitle[] = L"Choose Item";

QToolButton* AddClassStoreButton(QHBoxLayout& row, const QString& text, const QString& tip, const char* name)
{
    auto* button = new QToolButton;
    button->setText(text);
    button->setToolTip(tip);
    button->setObjectName(QString::fromLatin1(name));
    row.addWidget(button);
    return button;
}

} // namespace

// The list, label and buttons are created without a parent; the layout set on this widget makes
// them its children, which settles their ownership.
CEditClassStores::CEditClassStores(QWidget* parent) : QWidget(parent), list_(new QListWidget)
{
    list_->setObjectName(QStringLiteral("classStoreList"));
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    auto* header = new QHBoxLayout;
    header->addWidget(new QLabel(QStringLiteral("Class Stores to include:")), 1);
    auto* add = AddClassStoreButton(*header, QStringLiteral("New"), QStringLiteral("New (Insert)"), "newButton");
    auto* remove = AddClassStoreButton(*header, QStringLiteral("Delete"), QStringLiteral("Delete"), "deleteButton");
    auto* browse = AddClassStoreButton(*header, QStringLiteral("..."), QStringLiteral("Browse"), "browseButton");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(header);
    layout->addWidget(list_);

    connect(add, &QToolButton::clicked, this, &CEditClassStores::OnNewItem);
    connect(remove, &QToolButton::clicked, this, &CEditClassStores::OnDeleteItem);
    connect(browse, &QToolButton::clicked, this, &CEditClassStores::OnBrowseItem);
    connect(list_, &QListWidget::itemDoubleClicked, this, &CEditClassStores::OnEditItem);
    list_->installEventFilter(this);
}

// The list's own keys: F2 edits the current item, Insert adds one, Delete
// removes the selected one.
bool CEditClassStores::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != list_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // A key pressed with a modifier is left to the list, so Ctrl+Delete, for example, removes
    // nothing here.
    if (key->modifiers() != Qt::NoModifier) return false;
    switch (key->key()) {
    // The current item is null in an empty list; OnEditItem ignores that.
    case Qt::Key_F2: OnEditItem(list_->currentItem()); return true;
    case Qt::Key_Insert: OnNewItem(); return true;
    case Qt::Key_Delete: OnDeleteItem(); return true;
    default: return false;
    }
}

std::vector<std::wstring> CEditClassStores::Items() const
{
    std::vector<std::wstring> items;
    for (int row = 0; row < list_->count(); ++row) items.push_back(ToWide(list_->item(row)->text()));
    return items;
}

void CEditClassStores::AddItem(const std::wstring& name)
{
    list_->addItem(ToQString(name));
    list_->setCurrentRow(list_->count() - 1);
}

void CEditClassStores::OnNewItem()
{
    // npos matches no row, so no listed item is set aside when the candidates are worked out.
    const std::wstring chosen = ChooseClassStore(std::wstring::npos, {});
    if (!chosen.empty()) AddItem(chosen);
}

void CEditClassStores::OnEditItem(QListWidgetItem* item)
{
    if (item == nullptr) return;
    // Passing the item's own row keeps its present name from counting as taken, so it can be
    // offered as the initial choice.
    const std::wstring chosen = ChooseClassStore(static_cast<std::size_t>(list_->row(item)), ToWide(item->text()));
    if (!chosen.empty()) item->setText(ToQString(chosen));
}

void CEditClassStores::OnBrowseItem()
{
    const std::wstring chosen = ChooseClassStore(std::wstring::npos, {});
    if (chosen.empty()) return;
    // An item can be current without being selected, and only a selected one may be replaced;
    // otherwise the choice is appended.
    if (QListWidgetItem* selected = list_->currentItem(); selected != nullptr && selected->isSelected()) {
        selected->setText(ToQString(chosen));
    } else {
        AddItem(chosen);
    }
}

void CEditClassStores::OnDeleteItem()
{
    QListWidgetItem* selected = list_->currentItem();
    if (selected == nullptr || !selected->isSelected()) return;
    // takeItem passes ownership to the caller, so the delete frees the item.
    delete list_->takeItem(list_->row(selected));
}

std::wstring CEditClassStores::ChooseClassStore(std::size_t keep, const std::wstring& initial)
{
    const std::vector<std::wstring> candidates = ClassStoreCandidates(available_, Items(), keep);
    IUserPrompt& prompt = UserPromptRegistry::Current();
    // The notice is shown only when there is nothing to choose from; a cancelled chooser returns
    // the same empty name without it.
    if (candidates.empty()) {
        (void)prompt.Ask({kAllClassStoresIncluded, {}, PromptIcon::Information, PromptButtons::Ok});
        return {};
    }
    return prompt.ChooseItem(kChooseClassStoreTitle, candidates, initial).value_or(std::wstring());
}
