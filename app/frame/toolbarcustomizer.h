#pragma once

#include "app/frame/toolbarcustomizerules.h"
#include "shell/toolbarcustomization.h"

#include <QPointer>

#include <array>
#include <optional>
#include <vector>

class BasicMenus;
class CommandRouter;
class CustomizationSettings;
class QPoint;
class QSettings;
class QToolBar;

// The window's customisation: the buttons of its toolbars and the menus'
// option, as the Customize dialog and the drags of buttons change them. Each
// toolbar shows the commands' own actions, so a button shares its command's
// state, text and keys. Without settings nothing is read or kept; with them,
// every change is written at once.
class FrameCustomization final : public ToolbarCustomization {
    Q_OBJECT

public:
    // None is owned; all must outlive this. The toolbars come in the order of
    // FrameToolbar and show their default buttons from now on.
    FrameCustomization(const CommandRouter& router, std::array<QToolBar*, kFrameToolbarCount> toolbars,
                       BasicMenus& menus, QObject* parent = nullptr);
    ~FrameCustomization() override;

    // Takes the used commands, the option and the toolbars' buttons from the
    // settings, which must outlive this, and keeps every change there. A
    // toolbar's text that cannot be read leaves its default buttons, with a
    // log line naming the settings file.
    void UseSettings(QSettings& settings);

    std::span<const CommandCategory> Categories() const override { return categories_; }
    QAction* CommandAction(Cmd id) const override;
    std::size_t ToolbarCount() const override { return kFrameToolbarCount; }
    QString ToolbarName(std::size_t toolbar) const override;
    ToolbarButtons Buttons(std::size_t toolbar) const override;
    void AddButton(std::size_t toolbar, Cmd id, std::size_t position) override;
    void RemoveButton(std::size_t toolbar, std::size_t index) override;
    void ResetToolbar(std::size_t toolbar) override;
    bool AlwaysShowsFullMenus() const override;
    void SetAlwaysShowFullMenus(bool always) override;
    void SetCustomizing(bool customizing) override;
    bool IsCustomizing() const override { return customizing_; }

    // Moves a button within a toolbar or to another; the position counts in
    // the target's list as it is.
    void MoveButton(std::size_t fromToolbar, std::size_t index, std::size_t toToolbar, std::size_t position);

    // The toolbar's index; none for a widget that is none of them.
    std::optional<std::size_t> ToolbarIndex(const QToolBar* toolbar) const;
    QToolBar* Toolbar(std::size_t toolbar) const { return toolbars_[toolbar]; }
    // The slot a button of the toolbar shows; none for another widget.
    std::optional<std::size_t> SlotOfButton(std::size_t toolbar, const QWidget* button) const;
    // Where a button dropped at the point (in the toolbar's coordinates) goes:
    // before the slot whose middle lies beyond the point, else at the end.
    std::size_t DropPosition(std::size_t toolbar, const QPoint& point) const;

private:
    void Show(std::size_t toolbar);
    void Keep(std::size_t toolbar);
    void KeepMenus();
    void Changed(std::size_t toolbar);

    const CommandRouter& router_;
    std::array<QToolBar*, kFrameToolbarCount> toolbars_;
    BasicMenus& menus_;
    std::vector<CommandCategory> categories_;
    std::array<ToolbarButtons, kFrameToolbarCount> buttons_;
    // The actions each toolbar shows, slot by slot; the separators are its own.
    std::array<std::vector<QAction*>, kFrameToolbarCount> shown_;
    QSettings* settings_ = nullptr;
    bool customizing_ = false;
};
