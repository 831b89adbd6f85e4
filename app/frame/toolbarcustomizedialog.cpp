/*
 * Builds the Customize dialog's pages and passes the user's edits on to the ToolbarCustomization.
 * On the commands page a chosen category fills the command list, a chosen toolbar fills the button
 * list, and the choices decide which push buttons are enabled. Edits go straight to the
 * customisation, and its changed signal then refreshes the toolbar choices, the button list and
 * the menu option, so the handlers do not update the lists' contents themselves. The customisation
 * is held by a weak pointer, which the handlers check because the dialog may outlive it.
 */
#include "app/frame/toolbarcustomizedialog.h"

#include "app/frame/owntoolbarrules.h"
#include "app/frame/toolbarbuttondrag.h"
#include "app/frame/toolbarcustomizerules.h"
#include "app/frame/toolbarspage.h"
#include "globalinclude/userpromptregistry.h"
#include "shell/qstringwide.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The role under which a list entry keeps its command number. Dragging and adding read the command
// from here, not from the entry's text.
constexpr int kCustomizeCommandRole = Qt::UserRole;

// The entry has no owner until the caller adds it to a list. A command without an action is still
// listed, just without an icon.
QListWidgetItem* CommandListItem(const ToolbarCustomization& customization, Cmd id)
{
    auto* item = new QListWidgetItem(ToQString(CommandListText(id)));
    if (const QAction* action = customization.CommandAction(id)) item->setIcon(action->icon());
    item->setData(kCustomizeCommandRole, static_cast<int>(id));
    return item;
}

// The buddy lets the shortcut letter in the label move the focus to the list. The stretch of 1
// gives the list the spare height.
QVBoxLayout* CustomizeLabelledColumn(const QString& label, QWidget* list)
{
    auto* column = new QVBoxLayout;
    auto* title = new QLabel(label);
    title->setBuddy(list);
    column->addWidget(title);
    column->addWidget(list, 1);
    return column;
}

QPushButton* NamedButton(const QString& text, const char* name, QWidget& parent)
{
    auto* button = new QPushButton(text, &parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

CommandDragList::CommandDragList(QWidget* parent) : QListWidget(parent)
{
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    // With copy as the default action, a toolbar that accepts the proposed action leaves the entry
    // in the list. A finished move would have the view remove it.
    setDefaultDropAction(Qt::CopyAction);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

// Replaces the list widget's usual format with the one the toolbars' drag filter looks for.
QStringList CommandDragList::mimeTypes() const
{
    return {QString::fromLatin1(kDraggedButtonMimeType)};
}

// Selection is single, so the first item is the whole drag. Without items the null result means
// that no drag starts. The button names no toolbar, which makes ToolbarButtonDrag add it as a
// command instead of moving it.
QMimeData* CommandDragList::mimeData(const QList<QListWidgetItem*>& items) const
{
    if (items.isEmpty()) return nullptr;
    auto* mime = new QMimeData;
    const DraggedButton button{static_cast<Cmd>(items.front()->data(kCustomizeCommandRole).toInt()), std::nullopt, 0};
    mime->setData(QString::fromLatin1(kDraggedButtonMimeType), DraggedButtonData(button));
    return mime;
}

ToolbarCustomizeDialog::ToolbarCustomizeDialog(ToolbarCustomization& customization, QWidget* parent)
    : QDialog(parent), customization_(&customization)
{
    setObjectName(QStringLiteral("Customize"));
    setWindowTitle(QStringLiteral("Customize"));
    auto* tabs = new QTabWidget(this);
    tabs->addTab(MakeCommandsPage(), QStringLiteral("Commands"));
    tabs->addTab(new ToolbarsPage(customization), QStringLiteral("Toolbars"));
    tabs->addTab(MakeOptionsPage(), QStringLiteral("Options"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
    // Connected after the pages are made, since ShowChanges uses widgets of the commands page and
    // the options page.
    connect(&customization, &ToolbarCustomization::changed, this, &ToolbarCustomizeDialog::ShowChanges);
    // The page's signals are connected by now, so choosing the first category fills the command
    // list through ShowCategory. The toolbar box was filled before its signal was connected, so
    // the button list needs the direct call below.
    categories_->setCurrentRow(0);
    ShowToolbar();
}

// A dialog destroyed while it is shown no longer reaches this class's hideEvent, so customising is
// ended here as well. After an ordinary close this repeats the call harmlessly.
ToolbarCustomizeDialog::~ToolbarCustomizeDialog()
{
    if (customization_ != nullptr) customization_->SetCustomizing(false);
}

QWidget* ToolbarCustomizeDialog::MakeCommandsPage()
{
    auto* page = new QWidget;
    auto* lists = new QHBoxLayout;
    lists->addLayout(MakeCommandColumns(*page), 3);
    auto* addColumn = new QVBoxLayout;
    add_ = NamedButton(QStringLiteral("&Add >"), "add", *page);
    addColumn->addStretch();
    addColumn->addWidget(add_);
    addColumn->addStretch();
    lists->addLayout(addColumn);
    lists->addLayout(MakeToolbarColumn(*page), 2);
    auto* hint = new QLabel(QStringLiteral("Drag a command onto a toolbar to add its button there. With Alt held, or "
                                           "while this dialog is open, drag a button to move it, or off its toolbar "
                                           "to remove it."),
                            page);
    hint->setWordWrap(true);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(lists, 1);
    layout->addWidget(hint);

    // Connected when both column makers have run, as they set the widget members that these calls
    // and their slots use.
    connect(categories_, &QListWidget::currentRowChanged, this, &ToolbarCustomizeDialog::ShowCategory);
    connect(commands_, &QListWidget::currentRowChanged, this, &ToolbarCustomizeDialog::ShowStates);
    connect(toolbars_, &QComboBox::currentIndexChanged, this, &ToolbarCustomizeDialog::ShowToolbar);
    connect(buttons_, &QListWidget::currentRowChanged, this, &ToolbarCustomizeDialog::ShowStates);
    connect(add_, &QPushButton::clicked, this, &ToolbarCustomizeDialog::OnAdd);
    connect(remove_, &QPushButton::clicked, this, &ToolbarCustomizeDialog::OnRemove);
    connect(reset_, &QPushButton::clicked, this, &ToolbarCustomizeDialog::OnReset);
    return page;
}

// The menus, and the commands of the one chosen.
QHBoxLayout* ToolbarCustomizeDialog::MakeCommandColumns(QWidget& page)
{
    categories_ = new QListWidget(&page);
    categories_->setObjectName(QStringLiteral("categories"));
    // Row n stands for category n; ShowCategory uses the row as the index into the same list.
    for (const CommandCategory& category : customization_->Categories()) {
        categories_->addItem(ToQString(category.title));
    }
    commands_ = new CommandDragList(&page);
    commands_->setObjectName(QStringLiteral("commands"));
    auto* columns = new QHBoxLayout;
    columns->addLayout(CustomizeLabelledColumn(QStringLiteral("C&ategories:"), categories_), 1);
    columns->addLayout(CustomizeLabelledColumn(QStringLiteral("Co&mmands:"), commands_), 2);
    return columns;
}

// The toolbars, the buttons of the one chosen, Remove and Reset.
QVBoxLayout* ToolbarCustomizeDialog::MakeToolbarColumn(QWidget& page)
{
    toolbars_ = new QComboBox(&page);
    toolbars_->setObjectName(QStringLiteral("toolbars"));
    ShowToolbarChoices();
    buttons_ = new QListWidget(&page);
    buttons_->setObjectName(QStringLiteral("buttons"));
    remove_ = NamedButton(QStringLiteral("&Remove"), "remove", page);
    reset_ = NamedButton(QStringLiteral("Re&set"), "reset", page);
    auto* column = CustomizeLabelledColumn(QStringLiteral("&Buttons:"), buttons_);
    auto* toolbarLabel = new QLabel(QStringLiteral("&Toolbar:"), &page);
    toolbarLabel->setBuddy(toolbars_);
    // Both go in at the top, the label last, so the column reads from above: toolbar label,
    // toolbar box, buttons label, button list.
    column->insertWidget(0, toolbars_);
    column->insertWidget(0, toolbarLabel);
    auto* toolbarButtons = new QHBoxLayout;
    toolbarButtons->addWidget(remove_);
    toolbarButtons->addWidget(reset_);
    column->addLayout(toolbarButtons);
    return column;
}

QWidget* ToolbarCustomizeDialog::MakeOptionsPage()
{
    auto* page = new QWidget;
    alwaysFullMenus_ = new QCheckBox(QStringLiteral("Always show &full menus"), page);
    alwaysFullMenus_->setObjectName(QStringLiteral("alwaysFullMenus"));
    // Set before the signal is connected, so showing the present value does not write it back.
    alwaysFullMenus_->setChecked(customization_->AlwaysShowsFullMenus());
    connect(alwaysFullMenus_, &QCheckBox::toggled, this, [this](bool always) {
        if (customization_ != nullptr) customization_->SetAlwaysShowFullMenus(always);
    });
    auto* resetMenuUsage = NamedButton(QStringLiteral("&Reset Menu Usage"), "resetMenuUsage", *page);
    connect(resetMenuUsage, &QPushButton::clicked, this, &ToolbarCustomizeDialog::OnResetMenuUsage);
    auto* usage = new QLabel(QStringLiteral("Shortened menus show the basic commands and those you have chosen "
                                            "from them. Reset Menu Usage forgets the commands you have chosen."),
                             page);
    usage->setWordWrap(true);
    auto* resetRow = new QHBoxLayout;
    resetRow->addWidget(resetMenuUsage);
    resetRow->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(alwaysFullMenus_);
    layout->addWidget(usage);
    layout->addLayout(resetRow);
    layout->addStretch();
    return page;
}

void ToolbarCustomizeDialog::ShowChanges()
{
    if (customization_ == nullptr) return;
    // The choices come first, because ShowToolbar reads the chosen index from the box.
    ShowToolbarChoices();
    ShowToolbar();
    // The box emits toggled just for a new value. When the change came from the box itself, this
    // sets what it already shows and the round ends here.
    alwaysFullMenus_->setChecked(customization_->AlwaysShowsFullMenus());
}

// The toolbars come and go and change their names; the one chosen stays
// chosen where it can.
void ToolbarCustomizeDialog::ShowToolbarChoices()
{
    // Clearing and refilling move the current index, which would otherwise run ShowToolbar in the
    // middle of the refill. A caller that needs the button list refreshed calls ShowToolbar
    // afterwards.
    const QSignalBlocker blocker(toolbars_);
    const int chosen = toolbars_->currentIndex();
    toolbars_->clear();
    for (std::size_t toolbar = 0; toolbar < customization_->ToolbarCount(); ++toolbar) {
        toolbars_->addItem(customization_->ToolbarName(toolbar));
    }
    // What is kept is the position. With the last of three toolbars chosen and one deleted, 2 is
    // clamped to 1, the new last row; on the first fill the empty box's -1 becomes 0. There must
    // be at least one toolbar, or the upper bound falls below the lower.
    toolbars_->setCurrentIndex(std::clamp(chosen, 0, toolbars_->count() - 1));
}

void ToolbarCustomizeDialog::showEvent(QShowEvent* event)
{
    // While this is set, the drag filter lets a plain left press start a drag, without Alt.
    if (customization_ != nullptr) customization_->SetCustomizing(true);
    QDialog::showEvent(event);
}

void ToolbarCustomizeDialog::hideEvent(QHideEvent* event)
{
    // Undone on hiding and not just on destruction, so a closed dialog that is kept for later
    // leaves the buttons clickable again.
    if (customization_ != nullptr) customization_->SetCustomizing(false);
    QDialog::hideEvent(event);
}

void ToolbarCustomizeDialog::ShowCategory(int row)
{
    commands_->clear();
    // The row is -1 when no category is chosen; the command list then stays empty.
    if (customization_ == nullptr || row < 0) return;
    const std::span<const CommandCategory> categories = customization_->Categories();
    if (static_cast<std::size_t>(row) >= categories.size()) return;
    for (const Cmd id : categories[static_cast<std::size_t>(row)].commands) {
        commands_->addItem(CommandListItem(*customization_, id));
    }
    // A freshly filled list has no current command. If it had none before either, no signal comes,
    // so the states are refreshed here.
    ShowStates();
}

void ToolbarCustomizeDialog::ShowToolbar()
{
    if (customization_ == nullptr) return;
    // Read before the list is cleared, which loses it. Signals are blocked during the refill, so
    // the states are worked out once, at the end.
    const int row = buttons_->currentRow();
    const QSignalBlocker blocker(buttons_);
    buttons_->clear();
    for (const ToolbarSlot& slot : customization_->Buttons(ChosenToolbar())) {
        buttons_->addItem(slot.separator ? new QListWidgetItem(QStringLiteral("Separator"))
                                         : CommandListItem(*customization_, slot.id));
    }
    // Keeps the row where it can: after the last of five buttons is removed, row 4 becomes min(4,
    // 3) = 3. With no row chosen before, none is chosen now.
    if (buttons_->count() > 0 && row >= 0) buttons_->setCurrentRow(std::min(row, buttons_->count() - 1));
    ShowStates();
}

void ToolbarCustomizeDialog::ShowStates()
{
    if (customization_ == nullptr) return;
    const std::size_t toolbar = ChosenToolbar();
    const CustomizeDialogStates states =
        CustomizeDialogStatesOf(ChosenCommand().has_value(), ChosenSlot(), toolbar, customization_->Buttons(toolbar));
    add_->setEnabled(states.add);
    remove_->setEnabled(states.remove);
    reset_->setEnabled(states.reset);
}

void ToolbarCustomizeDialog::OnAdd()
{
    const std::optional<Cmd> id = ChosenCommand();
    if (customization_ == nullptr || !id) return;
    const std::size_t toolbar = ChosenToolbar();
    // Worked out from the chosen slot before the button is added, because the change signal
    // refills the list.
    const std::size_t position = AddPosition(ChosenSlot(), customization_->Buttons(toolbar));
    customization_->AddButton(toolbar, *id, position);
    const ToolbarButtons buttons = customization_->Buttons(toolbar);
    // The list has been refilled through the changed signal by now. The command is looked up
    // instead of being assumed at the position, as AddButton may have refused it; the row then
    // stays as ShowToolbar left it.
    const auto added = std::find(buttons.begin(), buttons.end(), ToolbarSlot{*id, false});
    if (added != buttons.end()) buttons_->setCurrentRow(static_cast<int>(added - buttons.begin()));
}

void ToolbarCustomizeDialog::OnRemove()
{
    const std::optional<std::size_t> slot = ChosenSlot();
    // The list is not touched here: the changed signal refills it and picks the nearest remaining
    // row.
    if (customization_ != nullptr && slot) customization_->RemoveButton(ChosenToolbar(), *slot);
}

void ToolbarCustomizeDialog::OnReset()
{
    if (customization_ != nullptr) customization_->ResetToolbar(ChosenToolbar());
}

void ToolbarCustomizeDialog::OnResetMenuUsage()
{
    const PromptMessage question{kResetMenuUsageQuestion, L"Customize", PromptIcon::Question, PromptButtons::YesNo};
    // The customisation is checked after the answer, since it may go while the question is open.
    if (UserPromptRegistry::Current().Ask(question) != PromptAnswer::Yes || customization_ == nullptr) return;
    customization_->ResetMenuUsage();
}

std::size_t ToolbarCustomizeDialog::ChosenToolbar() const
{
    // An empty choice (-1) counts as the first toolbar, so the callers need no case for it.
    return static_cast<std::size_t>(std::max(toolbars_->currentIndex(), 0));
}

// A row number is a slot number, because ShowToolbar lists separators as rows of their own.
std::optional<std::size_t> ToolbarCustomizeDialog::ChosenSlot() const
{
    const int row = buttons_->currentRow();
    if (row < 0) return std::nullopt;
    return static_cast<std::size_t>(row);
}

std::optional<Cmd> ToolbarCustomizeDialog::ChosenCommand() const
{
    const QListWidgetItem* item = commands_->currentItem();
    if (item == nullptr) return std::nullopt;
    return static_cast<Cmd>(item->data(kCustomizeCommandRole).toInt());
}
