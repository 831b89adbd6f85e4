/*
 * Shows the toolbars as a list with check marks and turns clicks and edits there into calls on the
 * customisation. A row's number is the toolbar's index throughout. The page keeps no copy of the
 * state: whenever the customisation signals a change, the rows are filled again from it. The
 * list's signals are blocked meanwhile, so that only the user's own edits reach OnItemChanged.
 */
#include "app/frame/toolbarspage.h"

#include "app/frame/owntoolbarrules.h"
#include "globalinclude/userpromptregistry.h"
#include "shell/qstringwide.h"
#include "shell/toolbarcustomization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* PageButton(const QString& text, const char* name, QWidget& parent)
{
    auto* button = new QPushButton(text, &parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

Qt::ItemFlags ToolbarItemFlags(std::size_t toolbar)
{
    const Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    // Only the user's toolbars can have their names edited in the list.
    return IsOwnToolbar(toolbar) ? flags | Qt::ItemIsEditable : flags;
}

} // namespace

ToolbarsPage::ToolbarsPage(ToolbarCustomization& customization, QWidget* parent)
    : QWidget(parent), customization_(customization)
{
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("toolbarList"));
    new_ = PageButton(QStringLiteral("&New"), "newToolbar", *this);
    rename_ = PageButton(QStringLiteral("Rena&me"), "renameToolbar", *this);
    delete_ = PageButton(QStringLiteral("&Delete"), "deleteToolbar", *this);
    reset_ = PageButton(QStringLiteral("&Reset"), "resetToolbar", *this);
    auto* label = new QLabel(QStringLiteral("Toolb&ars:"), this);
    // The label's Alt key moves the focus to the list.
    label->setBuddy(list_);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {new_, rename_, delete_, reset_}) buttons->addWidget(button);
    buttons->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addWidget(list_, 1);
    columns->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(columns, 1);

    connect(list_, &QListWidget::currentRowChanged, this, &ToolbarsPage::ShowStates);
    connect(list_, &QListWidget::itemChanged, this, &ToolbarsPage::OnItemChanged);
    connect(new_, &QPushButton::clicked, this, &ToolbarsPage::OnNew);
    connect(rename_, &QPushButton::clicked, this, &ToolbarsPage::OnRename);
    connect(delete_, &QPushButton::clicked, this, &ToolbarsPage::OnDelete);
    connect(reset_, &QPushButton::clicked, this, &ToolbarsPage::OnReset);
    connect(&customization_, &ToolbarCustomization::changed, this, &ToolbarsPage::ShowToolbars);
    ShowToolbars();
    // Comes after the connections and the filling: row 0 must exist, and choosing it runs
    // ShowStates through currentRowChanged.
    list_->setCurrentRow(0);
}

void ToolbarsPage::ShowToolbars()
{
    // Each setter below would otherwise emit itemChanged with the row half updated. After setText,
    // for example, the check mark is still the old one, and OnItemChanged would apply it to the
    // toolbar.
    const QSignalBlocker blocker(list_);
    // Rows are added and taken away only at the end, and the rest are relabelled. When the third
    // of four toolbars is deleted, the last row goes and the third shows what was the fourth.
    const int count = static_cast<int>(customization_.ToolbarCount());
    while (list_->count() > count) delete list_->takeItem(list_->count() - 1);
    while (list_->count() < count) list_->addItem(new QListWidgetItem);
    for (std::size_t toolbar = 0; toolbar < customization_.ToolbarCount(); ++toolbar) {
        QListWidgetItem* item = list_->item(static_cast<int>(toolbar));
        item->setFlags(ToolbarItemFlags(toolbar));
        item->setText(customization_.ToolbarName(toolbar));
        item->setCheckState(customization_.IsToolbarShown(toolbar) ? Qt::Checked : Qt::Unchecked);
    }
    // The blocker also holds back currentRowChanged, so the buttons are brought up to date by
    // hand.
    ShowStates();
}

void ToolbarsPage::ShowStates()
{
    const std::optional<std::size_t> toolbar = ChosenToolbar();
    // Without a chosen toolbar there is no index to ask for buttons with, so an empty list stands
    // in.
    const ToolbarsPageStates states =
        ToolbarsPageStatesOf(toolbar, toolbar ? customization_.Buttons(*toolbar) : ToolbarButtons{});
    rename_->setEnabled(states.rename);
    delete_->setEnabled(states.remove);
    reset_->setEnabled(states.reset);
}

// A check mark set or cleared, or a name edited.
void ToolbarsPage::OnItemChanged(QListWidgetItem* item)
{
    const int row = list_->row(item);
    // The row is -1 for an item that is not in the list.
    if (row < 0) return;
    const auto toolbar = static_cast<std::size_t>(row);
    const bool shown = item->checkState() == Qt::Checked;
    // The signal does not say whether the mark or the name changed, so each is compared with the
    // customisation and only a difference is passed on.
    if (shown != customization_.IsToolbarShown(toolbar)) customization_.ShowToolbar(toolbar, shown);
    const QString name = item->text();
    if (name == customization_.ToolbarName(toolbar)) return;
    if (const std::optional<std::wstring> error = customization_.RenameToolbar(toolbar, name)) {
        UserPromptRegistry::Current().Ask({*error, L"Customize", PromptIcon::Warning, PromptButtons::Ok});
        // Puts the old name back into the row after a refusal.
        ShowToolbars();
    }
}

void ToolbarsPage::OnNew()
{
    const std::size_t toolbar = customization_.NewToolbar();
    // Relies on the changed signal having been emitted within NewToolbar, so that ShowToolbars has
    // already added the row.
    list_->setCurrentRow(static_cast<int>(toolbar));
    list_->editItem(list_->item(static_cast<int>(toolbar)));
}

void ToolbarsPage::OnRename()
{
    // This only opens the editor; the new name arrives through OnItemChanged.
    if (QListWidgetItem* item = list_->currentItem()) list_->editItem(item);
}

void ToolbarsPage::OnDelete()
{
    const std::optional<std::size_t> toolbar = ChosenToolbar();
    // The window's own toolbars cannot be deleted, whatever state the button is in.
    if (!toolbar || !IsOwnToolbar(*toolbar)) return;
    const std::wstring question = DeleteToolbarQuestion(ToWide(customization_.ToolbarName(*toolbar)));
    const PromptMessage message{question, L"Customize", PromptIcon::Question, PromptButtons::YesNo};
    // Any answer but Yes leaves the toolbar as it is.
    if (UserPromptRegistry::Current().Ask(message) == PromptAnswer::Yes) customization_.DeleteToolbar(*toolbar);
}

void ToolbarsPage::OnReset()
{
    if (const std::optional<std::size_t> toolbar = ChosenToolbar()) customization_.ResetToolbar(*toolbar);
}

std::optional<std::size_t> ToolbarsPage::ChosenToolbar() const
{
    const int row = list_->currentRow();
    // Qt gives -1 when no row is current, which the cast would turn into a huge index.
    if (row < 0) return std::nullopt;
    return static_cast<std::size_t>(row);
}
