#pragma once

#include "shell/icommandtarget.h"

#include <QTextEdit>

#include <memory>
#include <string_view>

class QMenu;
class QTextCharFormat;

// The log of the Output pane: read-only text the program appends to, which
// the user may select, copy and clear. Inserts are not undoable. While it has
// the focus it takes every Ctrl+key itself, so Ctrl+C copies the log and
// Ctrl+S does not save the library.
class COutputList final : public QTextEdit, public ICommandTarget {
public:
    explicit COutputList(QWidget* parent = nullptr);

    // Appends the text with the format (null: black text). The log follows
    // the end, unless the user has put the caret or a selection elsewhere:
    // then the caret, selection and scroll position stay as they were.
    void AppendOutput(std::wstring_view text, const QTextCharFormat* format);

    // The context menu as it would show now.
    std::unique_ptr<QMenu> CreateContextMenu();

    bool Handles(Cmd id) const override;
    void Update(Cmd id, CommandState& state) const override;
    void Execute(Cmd id) override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};
