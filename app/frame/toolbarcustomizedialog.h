#pragma once

#include "shell/cmd.h"
#include "shell/toolbarcustomization.h"

#include <QDialog>
#include <QListWidget>
#include <QPointer>

#include <cstddef>
#include <optional>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QVBoxLayout;
class QPushButton;

// The command list of the Customize dialog: its entries drag onto a toolbar
// as buttons.
class CommandDragList final : public QListWidget {
    Q_OBJECT

public:
    explicit CommandDragList(QWidget* parent = nullptr);

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
};

// "Customize": the commands by menu, the toolbars with their buttons (add,
// remove, reset), the toolbars themselves (make, rename, delete, reset, show)
// and the menus' option and memory. It does not block the window, so that
// commands and buttons may be dragged onto the toolbars while it is open; its
// changes take effect at once, and Close ends it. While it is open the
// toolbars are being customised.
class ToolbarCustomizeDialog final : public QDialog {
    Q_OBJECT

public:
    ToolbarCustomizeDialog(ToolbarCustomization& customization, QWidget* parent = nullptr);
    ~ToolbarCustomizeDialog() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* MakeCommandsPage();
    QHBoxLayout* MakeCommandColumns(QWidget& page);
    QVBoxLayout* MakeToolbarColumn(QWidget& page);
    QWidget* MakeOptionsPage();
    void ShowChanges();
    void ShowToolbarChoices();
    void ShowCategory(int row);
    void ShowToolbar();
    void ShowStates();
    void OnAdd();
    void OnRemove();
    void OnReset();
    void OnResetMenuUsage();
    std::size_t ChosenToolbar() const;
    std::optional<std::size_t> ChosenSlot() const;
    std::optional<Cmd> ChosenCommand() const;

    QPointer<ToolbarCustomization> customization_;
    QListWidget* categories_ = nullptr;
    CommandDragList* commands_ = nullptr;
    QComboBox* toolbars_ = nullptr;
    QListWidget* buttons_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* reset_ = nullptr;
    QCheckBox* alwaysFullMenus_ = nullptr;
};
