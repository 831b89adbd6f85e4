#pragma once

#include "app/frame/toolbarcustomizerules.h"
#include "shell/toolbarcustomization.h"

#include <QPointer>

#include <array>
#include <optional>
#include <string>
#include <vector>

class BasicMenus;
class CommandRouter;
class CustomizationSettings;
class QMainWindow;
class QMenu;
class QPoint;
class QSettings;
class QToolBar;
struct StoredOwnToolbar;

// The window's customisation: the buttons of its toolbars, the toolbars the
// user makes beside them, and the menus' option and memory, as the Customize
// dialog and the drags of buttons change them. Each toolbar shows the
// commands' own actions, so a button shares its command's state, text and
// keys. Without settings nothing is read or kept; with them, every change is
// written at once.
class FrameCustomization final : public ToolbarCustomization {
    Q_OBJECT

public:
    // None is owned; all must outlive this. The toolbars are the window's
    // own, in the order of FrameToolbar, and show their default buttons from
    // now on; the user's toolbars go into the window too.
    FrameCustomization(const CommandRouter& router, QMainWindow& window,
                       std::array<QToolBar*, kFrameToolbarCount> toolbars, BasicMenus& menus,
                       QObject* parent = nullptr);
    ~FrameCustomization() override;

    // Takes the used commands, the option, the toolbars' buttons and the
    // user's toolbars from the settings, which must outlive this, and keeps
    // every change there. A toolbar's text that cannot be read leaves its
    // default buttons (none for a toolbar of the user's), and a user's
    // toolbar whose name cannot be one gets a new name, each with a log line
    // naming the settings file.
    void UseSettings(QSettings& settings);

    std::span<const CommandCategory> Categories() const override { return categories_; }
    QAction* CommandAction(Cmd id) const override;
    std::size_t ToolbarCount() const override { return toolbars_.size(); }
    QString ToolbarName(std::size_t toolbar) const override;
    ToolbarButtons Buttons(std::size_t toolbar) const override;
    void AddButton(std::size_t toolbar, Cmd id, std::size_t position) override;
    void RemoveButton(std::size_t toolbar, std::size_t index) override;
    void ResetToolbar(std::size_t toolbar) override;
    bool IsToolbarShown(std::size_t toolbar) const override;
    void ShowToolbar(std::size_t toolbar, bool shown) override;
    std::size_t NewToolbar() override;
    std::optional<std::wstring> RenameToolbar(std::size_t toolbar, const QString& name) override;
    void DeleteToolbar(std::size_t toolbar) override;
    bool AlwaysShowsFullMenus() const override;
    void SetAlwaysShowFullMenus(bool always) override;
    void ResetMenuUsage() override;
    void SetCustomizing(bool customizing) override;
    bool IsCustomizing() const override { return customizing_; }

    // Moves a button within a toolbar or to another; the position counts in
    // the target's list as it is.
    void MoveButton(std::size_t fromToolbar, std::size_t index, std::size_t toToolbar, std::size_t position);

    // The toolbar's index; none for a widget that is none of them.
    std::optional<std::size_t> ToolbarIndex(const QToolBar* toolbar) const;
    QToolBar* Toolbar(std::size_t toolbar) const { return toolbars_[toolbar].bar; }
    // The slot a button of the toolbar shows; none for another widget.
    std::optional<std::size_t> SlotOfButton(std::size_t toolbar, const QWidget* button) const;
    // Where a button dropped at the point (in the toolbar's coordinates) goes:
    // before the slot whose middle lies beyond the point, else at the end.
    std::size_t DropPosition(std::size_t toolbar, const QPoint& point) const;

    // Puts the switches of the user's toolbars into a toolbars' menu, before
    // its separator, in place of those put there before.
    void ListOwnToolbars(QMenu& menu) const;

private:
    struct FrameToolbarState {
        QToolBar* bar = nullptr;
        ToolbarButtons buttons;
        // The actions the toolbar shows, slot by slot; the separators are its own.
        std::vector<QAction*> shown;
        // The user's toolbars: the number the settings keep it under, its
        // name and the menus' switch that shows and hides it.
        int number = 0;
        std::wstring name;
        QAction* toggle = nullptr;
    };

    void Show(std::size_t toolbar);
    void Keep(std::size_t toolbar);
    void KeepMenus();
    void Changed(std::size_t toolbar);
    std::vector<std::wstring> ToolbarNames() const;
    void AddOwnToolbar(int number, const std::wstring& name, ToolbarButtons buttons, bool shown);
    void TakeStoredOwnToolbar(const CustomizationSettings& stored, const StoredOwnToolbar& toolbar);
    void DropOwnToolbars();

    const CommandRouter& router_;
    QMainWindow& window_;
    BasicMenus& menus_;
    std::vector<CommandCategory> categories_;
    std::vector<FrameToolbarState> toolbars_;
    QSettings* settings_ = nullptr;
    bool customizing_ = false;
};
