#pragma once

#include <QWidget>

#include <cstddef>
#include <optional>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class ToolbarCustomization;

// The Customize dialog's Toolbars page: every toolbar, checked while it
// shows, and New, Rename, Delete and Reset for the one chosen. A new toolbar
// opens its name for editing; a name is edited in the list, and one the
// toolbar cannot have is refused with a message and put back.
class ToolbarsPage final : public QWidget {
    Q_OBJECT

public:
    // The customisation must outlive this.
    explicit ToolbarsPage(ToolbarCustomization& customization, QWidget* parent = nullptr);

private:
    // The list as the toolbars are now; the list's entries stay where they
    // can, so that one being edited is not taken away under the editor.
    void ShowToolbars();
    void ShowStates();
    void OnItemChanged(QListWidgetItem* item);
    void OnNew();
    void OnRename();
    void OnDelete();
    void OnReset();
    std::optional<std::size_t> ChosenToolbar() const;

    ToolbarCustomization& customization_;
    QListWidget* list_ = nullptr;
    QPushButton* new_ = nullptr;
    QPushButton* rename_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* reset_ = nullptr;
};
