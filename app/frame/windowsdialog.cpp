/*
 * Lists the open windows and runs actions on the chosen rows. A selection change goes to
 * FollowChoice, which copies the list's selection into state_ and enables the buttons by its
 * rules. Run does the same, hands the rows to IOpenWindows, then either ends the dialog or reads
 * the windows anew and refills the list. Rows are places in the last List() result, so list_ and
 * state_ must be renewed together.
 */
#include "app/frame/windowsdialog.h"

#include "shell/qstringwide.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

WindowsDialog::WindowsDialog(IOpenWindows& windows, QWidget* parent)
    : QDialog(parent), windows_(windows), state_(windows.List())
{
    setWindowTitle(QStringLiteral("Windows"));
    list_ = new QListWidget(this);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* label = new QLabel(QStringLiteral("&Select window:"), this);
    label->setBuddy(list_);
    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(label);
    listColumn->addWidget(list_);

    auto* buttonColumn = new QVBoxLayout;
    for (const WindowsDialogButton& entry : kWindowsDialogButtons) {
        auto* button = new QPushButton(QString::fromUtf8(entry.text), this);
        // A push button in a dialog is auto-default, so the one with the focus would otherwise
        // take Enter in place of OK.
        button->setAutoDefault(false);
        buttons_[entry.action] = button;
        buttonColumn->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, action = entry.action] { Run(action); });
        // OK stands directly below Activate; for the other actions the loop body ends here.
        if (entry.action != WindowAction::Activate) continue;
        auto* ok = new QPushButton(QStringLiteral("&OK"), this);
        ok->setObjectName(QStringLiteral("ok"));
        ok->setDefault(true);
        buttonColumn->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
    buttonColumn->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(listColumn, 1);
    layout->addLayout(buttonColumn);
    connect(list_, &QListWidget::itemSelectionChanged, this, &WindowsDialog::FollowChoice);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { Run(WindowAction::Activate); });
    // Comes last because Fill ends in FollowChoice, which needs the buttons made above.
    Fill(ActiveRow());
}

std::vector<std::size_t> WindowsDialog::ActiveRow() const
{
    const std::optional<std::size_t> active = windows_.ActiveWindow();
    return active ? std::vector<std::size_t>{*active} : std::vector<std::size_t>{};
}

void WindowsDialog::Fill(const std::vector<std::size_t>& chosen)
{
    // Clearing and selecting would otherwise call FollowChoice on a half-filled list; the one call
    // at the end stands in for those.
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const OpenWindow& window : state_.Windows()) list_->addItem(ToQString(window.caption));
    for (const std::size_t row : chosen) {
        if (row < state_.Windows().size()) list_->item(static_cast<int>(row))->setSelected(true);
    }
    if (!chosen.empty() && chosen.front() < state_.Windows().size()) {
        // NoUpdate moves the current row and leaves the selection made above as it is.
        list_->setCurrentRow(static_cast<int>(chosen.front()), QItemSelectionModel::NoUpdate);
    }
    FollowChoice();
}

void WindowsDialog::FollowChoice()
{
    std::vector<std::size_t> rows;
    for (const QModelIndex& index : list_->selectionModel()->selectedRows()) {
        rows.push_back(static_cast<std::size_t>(index.row()));
    }
    state_.Choose(rows);
    for (const auto& [action, button] : buttons_) button->setEnabled(state_.IsEnabled(action));
}

void WindowsDialog::Run(WindowAction action)
{
    // A double click gets here without a button, so the rule is tested here too: Activate with two
    // rows chosen does nothing.
    FollowChoice();
    if (!state_.IsEnabled(action)) return;
    windows_.Act(action, state_.Chosen());
    if (WindowsDialogState::EndsDialog(action)) {
        accept();
        return;
    }
    // The same windows stay chosen, unless some have closed.
    const std::vector<std::size_t> chosen = action == WindowAction::Close ? ActiveRow() : state_.Chosen();
    // The chosen rows were copied beforehand because this assignment discards them. After a close,
    // old row numbers could name other windows, so the active row is used instead.
    state_ = WindowsDialogState(windows_.List());
    Fill(chosen);
}
