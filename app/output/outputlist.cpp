#include "app/output/outputlist.h"

#include "shell/menus.h"
#include "shell/ownercontextmenu.h"
#include "shell/qstringwide.h"
#include "shell/shortcutoverridefilter.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>

namespace {

QTextCharFormat BlackText()
{
    QTextCharFormat format;
    format.setForeground(QColor(Qt::black));
    return format;
}

} // namespace

COutputList::COutputList(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ShortcutOverrideFilter::InstallForLog(*this);  // owned by the log
}

void COutputList::AppendOutput(std::wstring_view text, const QTextCharFormat* format)
{
    const QTextCursor before = textCursor();
    const int anchor = before.anchor();
    const int position = before.position();
    const int scrollValue = verticalScrollBar()->value();
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    const bool following = before.selectionStart() == end.position();
    // Never bold: the format given sets only what it sets, on plain text.
    QTextCharFormat applied = format != nullptr ? *format : BlackText();
    applied.setFontWeight(QFont::Normal);
    end.insertText(ToQString(text), applied);
    QTextCursor caret(document());
    if (following) {
        caret.movePosition(QTextCursor::End);
        setTextCursor(caret);
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        return;
    }
    // The cursor the view held was carried along by the insert; the user's
    // selection is set back as it was, and the view stays where it was.
    caret.setPosition(anchor);
    caret.setPosition(position, QTextCursor::KeepAnchor);
    setTextCursor(caret);
    verticalScrollBar()->setValue(scrollValue);
}

std::unique_ptr<QMenu> COutputList::CreateContextMenu() { return BuildOwnerContextMenu(*this, kOutputLogMenu, this); }

void COutputList::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu = CreateContextMenu();
    menu->exec(event->globalPos());
}

bool COutputList::Handles(Cmd id) const { return id == Cmd::Copy || id == Cmd::ClearOutput; }

// Both stay enabled, as the log's menu always offered them.
void COutputList::Update(Cmd, CommandState&) const {}

void COutputList::Execute(Cmd id)
{
    if (id == Cmd::Copy) copy();
    if (id == Cmd::ClearOutput) clear();
}
