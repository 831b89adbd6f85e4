#include "app/frame/toolbarcustomizer.h"

#include "app/frame/basicmenus.h"
#include "app/frame/toolbarbuttondrag.h"
#include "app/settings/customizationsettings.h"
#include "globalinclude/vxbxrmodule.h"
#include "shell/commandrouter.h"
#include "shell/qstringwide.h"

#include <QAction>
#include <QToolBar>

FrameCustomization::FrameCustomization(const CommandRouter& router,
                                       std::array<QToolBar*, kFrameToolbarCount> toolbars, BasicMenus& menus,
                                       QObject* parent)
    : ToolbarCustomization(parent),
      router_(router),
      toolbars_(toolbars),
      menus_(menus),
      categories_(CommandCategoriesByMenu())
{
    for (std::size_t toolbar = 0; toolbar < kFrameToolbarCount; ++toolbar) {
        buttons_[toolbar] = DefaultToolbarButtons(toolbar);
        Show(toolbar);
    }
    new ToolbarButtonDrag(*this, this);
    connect(&menus_, &BasicMenus::changed, this, &FrameCustomization::KeepMenus);
}

FrameCustomization::~FrameCustomization() = default;

void FrameCustomization::UseSettings(QSettings& settings)
{
    settings_ = nullptr;
    const CustomizationSettings stored(settings);
    menus_.SetUsedCommands(ParseUsedCommands(stored.UsedCommands()));
    menus_.SetAlwaysShowFullMenus(stored.AlwaysShowFullMenus());
    for (std::size_t toolbar = 0; toolbar < kFrameToolbarCount; ++toolbar) {
        const std::optional<std::wstring> text = stored.ToolbarText(FrameToolbarName(toolbar));
        std::optional<ToolbarButtons> buttons = text ? ParseToolbarButtons(*text) : DefaultToolbarButtons(toolbar);
        if (!buttons) {
            CVXBXRModule::Instance().LogMessage(
                LogSeverity::Detail, L"The buttons of the toolbar \"%ls\" in %ls are not a list of commands: "
                                     L"the toolbar shows its default buttons\n",
                FrameToolbarName(toolbar), stored.ToolbarPlace(FrameToolbarName(toolbar)));
            buttons = DefaultToolbarButtons(toolbar);
        }
        buttons_[toolbar] = std::move(*buttons);
        Show(toolbar);
    }
    settings_ = &settings;
    emit changed();
}

QAction* FrameCustomization::CommandAction(Cmd id) const
{
    return router_.Action(id);
}

QString FrameCustomization::ToolbarName(std::size_t toolbar) const
{
    return ToQString(FrameToolbarName(toolbar));
}

ToolbarButtons FrameCustomization::Buttons(std::size_t toolbar) const
{
    return toolbar < kFrameToolbarCount ? buttons_[toolbar] : ToolbarButtons{};
}

void FrameCustomization::AddButton(std::size_t toolbar, Cmd id, std::size_t position)
{
    if (toolbar >= kFrameToolbarCount || router_.Action(id) == nullptr) return;
    AddToolbarButton(buttons_[toolbar], id, position);
    Changed(toolbar);
}

void FrameCustomization::RemoveButton(std::size_t toolbar, std::size_t index)
{
    if (toolbar >= kFrameToolbarCount) return;
    RemoveToolbarButton(buttons_[toolbar], index);
    Changed(toolbar);
}

void FrameCustomization::ResetToolbar(std::size_t toolbar)
{
    if (toolbar >= kFrameToolbarCount) return;
    buttons_[toolbar] = DefaultToolbarButtons(toolbar);
    Changed(toolbar);
}

void FrameCustomization::MoveButton(std::size_t fromToolbar, std::size_t index, std::size_t toToolbar,
                                    std::size_t position)
{
    if (fromToolbar >= kFrameToolbarCount || toToolbar >= kFrameToolbarCount) return;
    MoveToolbarButton(buttons_[fromToolbar], index, buttons_[toToolbar], position);
    if (fromToolbar != toToolbar) {
        Show(fromToolbar);
        Keep(fromToolbar);
    }
    Changed(toToolbar);
}

bool FrameCustomization::AlwaysShowsFullMenus() const
{
    return menus_.AlwaysShowsFullMenus();
}

void FrameCustomization::SetAlwaysShowFullMenus(bool always)
{
    menus_.SetAlwaysShowFullMenus(always);
}

void FrameCustomization::SetCustomizing(bool customizing)
{
    customizing_ = customizing;
}

std::optional<std::size_t> FrameCustomization::ToolbarIndex(const QToolBar* toolbar) const
{
    for (std::size_t i = 0; i < kFrameToolbarCount; ++i) {
        if (toolbars_[i] == toolbar) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> FrameCustomization::SlotOfButton(std::size_t toolbar, const QWidget* button) const
{
    const std::vector<QAction*>& shown = shown_[toolbar];
    for (std::size_t slot = 0; slot < shown.size(); ++slot) {
        if (toolbars_[toolbar]->widgetForAction(shown[slot]) == button) return slot;
    }
    return std::nullopt;
}

std::size_t FrameCustomization::DropPosition(std::size_t toolbar, const QPoint& point) const
{
    const QToolBar& bar = *toolbars_[toolbar];
    const bool across = bar.orientation() == Qt::Horizontal;
    const std::vector<QAction*>& shown = shown_[toolbar];
    for (std::size_t slot = 0; slot < shown.size(); ++slot) {
        const QWidget* widget = bar.widgetForAction(shown[slot]);
        if (widget == nullptr || !widget->isVisible()) continue;
        const QPoint middle = widget->geometry().center();
        if (across ? point.x() < middle.x() : point.y() < middle.y()) return slot;
    }
    return shown.size();
}

void FrameCustomization::Show(std::size_t toolbar)
{
    QToolBar& bar = *toolbars_[toolbar];
    for (QAction* action : shown_[toolbar]) {
        bar.removeAction(action);
        if (action->isSeparator()) delete action;
    }
    shown_[toolbar].clear();
    for (const ToolbarSlot& slot : buttons_[toolbar]) {
        QAction* action = slot.separator ? nullptr : router_.Action(slot.id);
        if (action == nullptr) {
            action = new QAction(&bar);
            action->setSeparator(true);
        }
        bar.addAction(action);
        shown_[toolbar].push_back(action);
    }
}

void FrameCustomization::Keep(std::size_t toolbar)
{
    if (settings_ == nullptr) return;
    CustomizationSettings(*settings_).SetToolbarText(FrameToolbarName(toolbar),
                                                        StoredToolbarText(toolbar, buttons_[toolbar]));
}

void FrameCustomization::KeepMenus()
{
    if (settings_ != nullptr) {
        CustomizationSettings stored(*settings_);
        stored.SetUsedCommands(UsedCommandsText(menus_.UsedCommands()));
        stored.SetAlwaysShowFullMenus(menus_.AlwaysShowsFullMenus());
    }
    emit changed();
}

void FrameCustomization::Changed(std::size_t toolbar)
{
    Show(toolbar);
    Keep(toolbar);
    emit changed();
}
