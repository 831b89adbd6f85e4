#pragma once

#include "shell/cmd.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QAction;

// One place on a toolbar: a command's button or a separator.
struct ToolbarSlot {
    Cmd id{};
    bool separator = false;

    friend bool operator==(const ToolbarSlot&, const ToolbarSlot&) = default;
};

using ToolbarButtons = std::vector<ToolbarSlot>;

// The commands of one menu, as the Customize dialog offers them for buttons.
struct CommandCategory {
    std::wstring title;
    std::vector<Cmd> commands;
};

// What the Customize dialog shows and changes: the commands by menu, the
// toolbars with their buttons (the window's own first, then those the user
// made), whether the menus always show whole, and what they remember. Every
// change takes effect in the window at once and is remembered; changed() tells
// whoever shows the state, the dialog among them, that it is to be read again.
class ToolbarCustomization : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~ToolbarCustomization() override;

    virtual std::span<const CommandCategory> Categories() const = 0;
    // The command's action, for its text and icon; null for an id without one.
    virtual QAction* CommandAction(Cmd id) const = 0;

    virtual std::size_t ToolbarCount() const = 0;
    virtual QString ToolbarName(std::size_t toolbar) const = 0;
    virtual ToolbarButtons Buttons(std::size_t toolbar) const = 0;
    // Puts the command's button at the position (at the end when past it).
    virtual void AddButton(std::size_t toolbar, Cmd id, std::size_t position) = 0;
    virtual void RemoveButton(std::size_t toolbar, std::size_t index) = 0;
    // One of the window's own toolbars with its buttons as the program first
    // shows them.
    virtual void ResetToolbar(std::size_t toolbar) = 0;
    virtual bool IsToolbarShown(std::size_t toolbar) const = 0;
    virtual void ShowToolbar(std::size_t toolbar, bool shown) = 0;

    // A toolbar of the user's, shown and empty under a name no toolbar has;
    // returns its index.
    virtual std::size_t NewToolbar() = 0;
    // Why the toolbar keeps its name (one of the window's own, or a name it
    // cannot have); none once it has the new one.
    virtual std::optional<std::wstring> RenameToolbar(std::size_t toolbar, const QString& name) = 0;
    // A toolbar of the user's goes with its buttons; the window's own stay.
    virtual void DeleteToolbar(std::size_t toolbar) = 0;

    virtual bool AlwaysShowsFullMenus() const = 0;
    virtual void SetAlwaysShowFullMenus(bool always) = 0;
    // The menus forget the commands chosen from them: shortened, they show
    // the basic commands alone again.
    virtual void ResetMenuUsage() = 0;

    // While the dialog is open: any drag of a toolbar button moves it, Alt
    // or not, and the toolbar menus stay shut.
    virtual void SetCustomizing(bool customizing) = 0;
    virtual bool IsCustomizing() const = 0;

signals:
    void changed();
};
