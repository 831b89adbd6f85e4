/*
 * Holds the button lists of the window's toolbars and of the user's own, shows them on the bars
 * and keeps them in the settings. One list holds them all, the window's toolbars first and the
 * user's after them, so an index tells the kind of a toolbar, and deleting one shifts the indexes
 * behind it. A change of buttons edits the list of slots, then Show rebuilds the bar, Keep writes
 * the settings and the changed signal tells the dialog and the drag filter. Nothing is written
 * until UseSettings has read the stored state.
 */
#include "app/frame/toolbarcustomizer.h"

#include "app/frame/basicmenus.h"
#include "app/frame/owntoolbarrules.h"
#include "app/frame/toolbarbuttondrag.h"
#include "app/settings/customizationsettings.h"
#include "globalinclude/vxbxrmodule.h"
#include "shell/commandrouter.h"
#include "shell/qstringwide.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

namespace {

// A menu entry shows "&" as a mark unless it is doubled.
QString MenuEntryText(const std::wstring& name)
{
    return ToQString(name).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

FrameCustomization::FrameCustomization(const CommandRouter& router, QMainWindow& window,
                                       std::array<QToolBar*, kFrameToolbarCount> toolbars, BasicMenus& menus,
                                       QObject* parent)
    : ToolbarCustomization(parent),
      router_(router),
      window_(window),
      menus_(menus),
      categories_(CommandCategoriesByMenu())
{
    for (std::size_t toolbar = 0; toolbar < kFrameToolbarCount; ++toolbar) {
        // The window's toolbars carry number 0, no name and no menu toggle. NewToolbar passes over
        // the zeros when it collects the numbers in use.
        toolbars_.push_back({toolbars[toolbar], DefaultToolbarButtons(toolbar), {}, 0, {}, nullptr});
        Show(toolbar);
    }
    // Made after the bars are filled, so its first pass finds their buttons. As a child it is
    // deleted with this object.
    new ToolbarButtonDrag(*this, this);
    connect(&menus_, &BasicMenus::changed, this, &FrameCustomization::KeepMenus);
}

FrameCustomization::~FrameCustomization() = default;

void FrameCustomization::UseSettings(QSettings& settings)
{
    // Without settings, Keep and KeepMenus write nothing while the stored values are still being
    // read. Otherwise applying the used commands could, through the menus' changed signal,
    // overwrite the full-menus option before it is read.
    settings_ = nullptr;
    const CustomizationSettings stored(settings);
    menus_.SetUsedCommands(ParseUsedCommands(stored.UsedCommands()));
    menus_.SetAlwaysShowFullMenus(stored.AlwaysShowFullMenus());
    for (std::size_t toolbar = 0; toolbar < kFrameToolbarCount; ++toolbar) {
        const std::optional<std::wstring> text = stored.ToolbarText(FrameToolbarName(toolbar));
        // A toolbar with no stored text gets its default buttons quietly. A text that cannot be
        // parsed gives none, which is logged below before the defaults are taken.
        std::optional<ToolbarButtons> buttons = text ? ParseToolbarButtons(*text) : DefaultToolbarButtons(toolbar);
        if (!buttons) {
            CVXBXRModule::Instance().LogMessage(
                LogSeverity::Detail, L"The buttons of the toolbar \"%ls\" in %ls are not a list of commands: "
                                     L"the toolbar shows its default buttons\n",
                FrameToolbarName(toolbar), stored.ToolbarPlace(FrameToolbarName(toolbar)));
            buttons = DefaultToolbarButtons(toolbar);
        }
        toolbars_[toolbar].buttons = std::move(*buttons);
        Show(toolbar);
    }
    // Own toolbars from an earlier call go first, so that reading settings again does not double
    // them.
    DropOwnToolbars();
    for (const StoredOwnToolbar& toolbar : stored.OwnToolbars()) TakeStoredOwnToolbar(stored, toolbar);
    settings_ = &settings;
    emit changed();
}

void FrameCustomization::TakeStoredOwnToolbar(const CustomizationSettings& stored, const StoredOwnToolbar& toolbar)
{
    // These include the own toolbars read before this one, so the check also sees names stored
    // earlier in the same settings.
    const std::vector<std::wstring> names = ToolbarNames();
    std::wstring name = TidyToolbarName(toolbar.name);
    if (const std::optional<std::wstring> error = ToolbarNameError(name, names, std::nullopt)) {
        name = NewToolbarName(names);
        CVXBXRModule::Instance().LogMessage(LogSeverity::Detail,
                                            L"The toolbar in %ls cannot keep its name \"%ls\" (%ls): it is named "
                                            L"\"%ls\"\n",
                                            stored.OwnToolbarPlace(toolbar.number), toolbar.name, *error, name);
    }
    std::optional<ToolbarButtons> buttons = ParseToolbarButtons(toolbar.buttons);
    if (!buttons) {
        CVXBXRModule::Instance().LogMessage(LogSeverity::Detail,
                                            L"The buttons of the toolbar \"%ls\" in %ls are not a list of commands: "
                                            L"the toolbar shows no buttons\n",
                                            name, stored.OwnToolbarPlace(toolbar.number));
        // A toolbar of the user's has no defaults to fall back on, so it comes up empty but keeps
        // its name and place.
        buttons.emplace();
    }
    AddOwnToolbar(toolbar.number, name, std::move(*buttons), toolbar.shown);
}

// Makes the bar, its menu toggle and its entry in the list, but neither stores nor signals
// anything. UseSettings and NewToolbar do that once they are ready.
void FrameCustomization::AddOwnToolbar(int number, const std::wstring& name, ToolbarButtons buttons, bool shown)
{
    auto* bar = new QToolBar(ToQString(name), &window_);
    // The window's layout finds its bars by their object names, which
    // renaming leaves as they are.
    bar->setObjectName(QStringLiteral("OwnToolbar%1").arg(number));
    window_.addToolBar(Qt::TopToolBarArea, bar);
    bar->setVisible(shown);
    auto* toggle = new QAction(MenuEntryText(name), bar);
    toggle->setCheckable(true);
    // The triggered signal is not sent by setChecked, so ListOwnToolbars can set the mark without
    // showing or hiding anything. The index is looked up at the click because it may have shifted
    // since.
    connect(toggle, &QAction::triggered, this, [this, bar](bool checked) {
        if (const std::optional<std::size_t> toolbar = ToolbarIndex(bar)) ShowToolbar(*toolbar, checked);
    });
    toolbars_.push_back({bar, std::move(buttons), {}, number, name, toggle});
    // Show works by index, so the entry must be in the list first.
    Show(toolbars_.size() - 1);
}

void FrameCustomization::DropOwnToolbars()
{
    while (toolbars_.size() > kFrameToolbarCount) {
        QToolBar* bar = toolbars_.back().bar;
        // The entry goes before the bar, so nothing that runs during the removal finds a bar about
        // to be deleted. Deleting the bar also deletes its toggle and separators, which are its
        // children.
        toolbars_.pop_back();
        window_.removeToolBar(bar);
        delete bar;
    }
}

QAction* FrameCustomization::CommandAction(Cmd id) const
{
    return router_.Action(id);
}

QString FrameCustomization::ToolbarName(std::size_t toolbar) const
{
    if (IsOwnToolbar(toolbar)) return toolbar < toolbars_.size() ? ToQString(toolbars_[toolbar].name) : QString();
    return ToQString(FrameToolbarName(toolbar));
}

std::vector<std::wstring> FrameCustomization::ToolbarNames() const
{
    std::vector<std::wstring> names;
    for (std::size_t toolbar = 0; toolbar < toolbars_.size(); ++toolbar) {
        names.push_back(ToWide(ToolbarName(toolbar)));
    }
    return names;
}

ToolbarButtons FrameCustomization::Buttons(std::size_t toolbar) const
{
    // The caller gets a copy, which stays valid across later changes; an index out of range gives
    // an empty list.
    return toolbar < toolbars_.size() ? toolbars_[toolbar].buttons : ToolbarButtons{};
}

void FrameCustomization::AddButton(std::size_t toolbar, Cmd id, std::size_t position)
{
    // A command without an action is refused, as Show would put a separator in its place.
    if (toolbar >= toolbars_.size() || router_.Action(id) == nullptr) return;
    AddToolbarButton(toolbars_[toolbar].buttons, id, position);
    Changed(toolbar);
}

void FrameCustomization::RemoveButton(std::size_t toolbar, std::size_t index)
{
    if (toolbar >= toolbars_.size()) return;
    RemoveToolbarButton(toolbars_[toolbar].buttons, index);
    Changed(toolbar);
}

// A toolbar of the user's has no first buttons to go back to.
void FrameCustomization::ResetToolbar(std::size_t toolbar)
{
    if (IsOwnToolbar(toolbar)) return;
    toolbars_[toolbar].buttons = DefaultToolbarButtons(toolbar);
    Changed(toolbar);
}

bool FrameCustomization::IsToolbarShown(std::size_t toolbar) const
{
    // Asks whether the bar would be seen if the window were, so a window not yet shown does not
    // make its bars count as hidden.
    return toolbar < toolbars_.size() && toolbars_[toolbar].bar->isVisibleTo(&window_);
}

void FrameCustomization::ShowToolbar(std::size_t toolbar, bool shown)
{
    if (toolbar >= toolbars_.size()) return;
    toolbars_[toolbar].bar->setVisible(shown);
    // Just the user's toolbars have their visibility stored here; Keep writes the buttons alone
    // for the window's own.
    if (IsOwnToolbar(toolbar)) Keep(toolbar);
    emit changed();
}

std::size_t FrameCustomization::NewToolbar()
{
    // The number forms the bar's object name (3 gives "OwnToolbar3") and goes into its stored
    // entry, so it has to differ from those in use.
    std::vector<int> numbers;
    for (const FrameToolbarState& toolbar : toolbars_) {
        if (toolbar.number > 0) numbers.push_back(toolbar.number);
    }
    AddOwnToolbar(NewToolbarNumber(numbers), NewToolbarName(ToolbarNames()), {}, true);
    const std::size_t toolbar = toolbars_.size() - 1;
    Keep(toolbar);
    emit changed();
    return toolbar;
}

std::optional<std::wstring> FrameCustomization::RenameToolbar(std::size_t toolbar, const QString& name)
{
    if (!IsOwnToolbar(toolbar) || toolbar >= toolbars_.size()) {
        return std::wstring(L"The window's own toolbars keep their names.");
    }
    const std::wstring wanted = ToWide(name);
    // The names include the toolbar's present one, so its index goes along to tell which entry is
    // its own. On an error nothing has been changed yet.
    if (std::optional<std::wstring> error = ToolbarNameError(wanted, ToolbarNames(), toolbar)) return error;
    FrameToolbarState& state = toolbars_[toolbar];
    state.name = TidyToolbarName(wanted);
    state.bar->setWindowTitle(ToQString(state.name));
    state.toggle->setText(MenuEntryText(state.name));
    Keep(toolbar);
    emit changed();
    return std::nullopt;
}

void FrameCustomization::DeleteToolbar(std::size_t toolbar)
{
    if (!IsOwnToolbar(toolbar) || toolbar >= toolbars_.size()) return;
    QToolBar* bar = toolbars_[toolbar].bar;
    // Done before the entry is erased, since the entry holds the number.
    if (settings_ != nullptr) CustomizationSettings(*settings_).RemoveOwnToolbar(toolbars_[toolbar].number);
    // Toolbars behind this one move down by one index, so an index held from before the call may
    // now mean another toolbar. The signal makes the dialog read them afresh.
    toolbars_.erase(toolbars_.begin() + static_cast<std::ptrdiff_t>(toolbar));
    window_.removeToolBar(bar);
    delete bar;
    emit changed();
}

bool FrameCustomization::AlwaysShowsFullMenus() const
{
    return menus_.AlwaysShowsFullMenus();
}

void FrameCustomization::SetAlwaysShowFullMenus(bool always)
{
    // Storing and signalling are left to KeepMenus, which runs on the menus' own changed signal.
    menus_.SetAlwaysShowFullMenus(always);
}

void FrameCustomization::ResetMenuUsage()
{
    menus_.SetUsedCommands({});
}

void FrameCustomization::SetCustomizing(bool customizing)
{
    customizing_ = customizing;
}

void FrameCustomization::MoveButton(std::size_t fromToolbar, std::size_t index, std::size_t toToolbar,
                                    std::size_t position)
{
    if (fromToolbar >= toolbars_.size() || toToolbar >= toolbars_.size()) return;
    // Within one toolbar both references are the same list. The index and the position are both
    // counted as the buttons stood before the move.
    MoveToolbarButton(toolbars_[fromToolbar].buttons, index, toolbars_[toToolbar].buttons, position);
    if (fromToolbar != toToolbar) {
        // The source bar is rebuilt and stored without a signal; Changed signals once, when both
        // bars are up to date.
        Show(fromToolbar);
        Keep(fromToolbar);
    }
    Changed(toToolbar);
}

std::optional<std::size_t> FrameCustomization::ToolbarIndex(const QToolBar* toolbar) const
{
    for (std::size_t i = 0; i < toolbars_.size(); ++i) {
        if (toolbars_[i].bar == toolbar) return i;
    }
    return std::nullopt;
}

// Works because Show keeps one action for each slot, in the same order, so the place in that list
// is the slot number. The toolbar must be in range, as an index from ToolbarIndex is.
std::optional<std::size_t> FrameCustomization::SlotOfButton(std::size_t toolbar, const QWidget* button) const
{
    const FrameToolbarState& state = toolbars_[toolbar];
    for (std::size_t slot = 0; slot < state.shown.size(); ++slot) {
        if (state.bar->widgetForAction(state.shown[slot]) == button) return slot;
    }
    return std::nullopt;
}

// Gives the first slot whose middle lies beyond the point, along the bar's direction. With middles
// at 10, 30 and 50, a drop at 25 gives slot 1 and a drop at 60 gives 3, behind the last. The
// toolbar must be in range.
std::size_t FrameCustomization::DropPosition(std::size_t toolbar, const QPoint& point) const
{
    const QToolBar& bar = *toolbars_[toolbar].bar;
    const bool across = bar.orientation() == Qt::Horizontal;
    const std::vector<QAction*>& shown = toolbars_[toolbar].shown;
    for (std::size_t slot = 0; slot < shown.size(); ++slot) {
        const QWidget* widget = bar.widgetForAction(shown[slot]);
        // Buttons that do not fit on the bar are hidden, and their geometry says nothing about
        // where the drop fell.
        if (widget == nullptr || !widget->isVisible()) continue;
        const QPoint middle = widget->geometry().center();
        if (across ? point.x() < middle.x() : point.y() < middle.y()) return slot;
    }
    return shown.size();
}

void FrameCustomization::ListOwnToolbars(QMenu& menu) const
{
    // The toggles go in front of the menu's first separator. Without one this stays null, and
    // insertAction then appends them at the end.
    QAction* before = nullptr;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            before = action;
            break;
        }
    }
    for (std::size_t toolbar = kFrameToolbarCount; toolbar < toolbars_.size(); ++toolbar) {
        QAction* toggle = toolbars_[toolbar].toggle;
        // Taken out first, so that calling this for the same menu again neither doubles the
        // toggles nor mixes up their order.
        menu.removeAction(toggle);
        toggle->setChecked(IsToolbarShown(toolbar));
        menu.insertAction(before, toggle);
    }
}

void FrameCustomization::Show(std::size_t toolbar)
{
    FrameToolbarState& state = toolbars_[toolbar];
    for (QAction* action : state.shown) {
        state.bar->removeAction(action);
        // Separators are made below for this bar alone and are deleted here. The command actions
        // come from the router and are just taken off the bar.
        if (action->isSeparator()) delete action;
    }
    state.shown.clear();
    for (const ToolbarSlot& slot : state.buttons) {
        QAction* action = slot.separator ? nullptr : router_.Action(slot.id);
        // A command the router has no action for also shows as a separator. Leaving it out would
        // shift the actions against the slots, and SlotOfButton and DropPosition would give wrong
        // slots.
        if (action == nullptr) {
            action = new QAction(state.bar);
            action->setSeparator(true);
        }
        state.bar->addAction(action);
        state.shown.push_back(action);
    }
}

void FrameCustomization::Keep(std::size_t toolbar)
{
    if (settings_ == nullptr) return;
    CustomizationSettings stored(*settings_);
    const FrameToolbarState& state = toolbars_[toolbar];
    if (IsOwnToolbar(toolbar)) {
        stored.SetOwnToolbar({state.number, state.name, ToolbarButtonsText(state.buttons), IsToolbarShown(toolbar)});
        return;
    }
    stored.SetToolbarText(FrameToolbarName(toolbar), StoredToolbarText(toolbar, state.buttons));
}

void FrameCustomization::KeepMenus()
{
    if (settings_ != nullptr) {
        CustomizationSettings stored(*settings_);
        stored.SetUsedCommands(UsedCommandsText(menus_.UsedCommands()));
        stored.SetAlwaysShowFullMenus(menus_.AlwaysShowsFullMenus());
    }
    // Sent even when there are no settings to write, so that the dialog's check box follows the
    // menus.
    emit changed();
}

void FrameCustomization::Changed(std::size_t toolbar)
{
    // The bar is rebuilt before the signal, because the drag filter answers it by watching the
    // buttons now on the bars.
    Show(toolbar);
    Keep(toolbar);
    emit changed();
}
