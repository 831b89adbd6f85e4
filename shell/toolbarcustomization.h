#pragma once

#include "shell/cmd.h"

#include <QObject>
#include <QString>

#include <cstddef>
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
// toolbars with their buttons, and whether the menus always show whole. Every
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
    // The toolbar's buttons as the program first shows them.
    virtual void ResetToolbar(std::size_t toolbar) = 0;

    virtual bool AlwaysShowsFullMenus() const = 0;
    virtual void SetAlwaysShowFullMenus(bool always) = 0;

    // While the dialog is open: any drag of a toolbar button moves it, Alt
    // or not, and the toolbar menus stay shut.
    virtual void SetCustomizing(bool customizing) = 0;
    virtual bool IsCustomizing() const = 0;

signals:
    void changed();
};
