#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

// Lets an in-place cell editor take the keys it acts on before the window's
// shortcuts see them: Enter and Return with any modifier, Escape, Delete and
// every key with Ctrl held. Without it Delete would delete the selected item
// while a cell is edited, Shift+Enter would open a dialog and Ctrl+V would
// paste rows into the list instead of text into the editor.
class CInPlaceKeyFilter final : public QObject {
    Q_OBJECT

public:
    // Filters the editor's events from now on; the editor owns the filter.
    static void Install(QWidget& editor);

    static bool IsEditorKey(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit CInPlaceKeyFilter(QWidget& editor);
};
