#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

// Lets a focused control take its own keys before the window's shortcuts see
// them: it accepts the ShortcutOverride event of every key the test picks,
// so Qt delivers that key to the control as a key press and no action runs.
// Otherwise Ctrl+S in the log would save, and Delete in the tree or in a
// cell editor would delete the selected item.
class ShortcutOverrideFilter final : public QObject {
    Q_OBJECT

public:
    using KeyTest = std::function<bool(const QKeyEvent& key)>;

    // Filters the control's events from now on; the control owns the filter.
    ShortcutOverrideFilter(QWidget& control, KeyTest takesKey);

    // The log takes every Ctrl+key (copy, select all, and what it ignores).
    static ShortcutOverrideFilter* InstallForLog(QWidget& log);
    // The library tree takes Delete and Escape.
    static ShortcutOverrideFilter* InstallForTree(QWidget& tree);

    static bool IsCtrlKey(const QKeyEvent& key);
    static bool IsDeleteOrEscape(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyTest takesKey_;
};
