/*
 * Shows result text in an editable plain text control and answers the commands that act on it. A
 * command passes through three steps: Handles says whether it belongs to this view, Update works
 * out whether it can run now, and Execute asks Update again before acting. Changes in text,
 * selection or undo history are relayed as commandStatesChanged, so whoever displays the commands
 * can query them anew. Printing and preview share PrintTo and therefore the same page layout.
 */
#include "app/output/resultsview.h"

#include "shell/viewcaption.h"
#include "dialogs/multilinewrap.h"
#include "shell/iprintdialogs.h"
#include "shell/menus.h"
#include "shell/ownercontextmenu.h"
#include "shell/qstringwide.h"
#include "app/output/resultsfinddialog.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMarginsF>
#include <QMenu>
#include <QPageLayout>
#include <QPrinter>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <utility>

namespace {

QFont ResultsFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.5);
    // Steers Qt to another sans serif face where Tahoma is not installed.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

CResultsView::CResultsView(IPrintDialogs& printing, QWidget* parent) : QTextEdit(parent), printing_(printing)
{
    // Formatted text pasted from elsewhere arrives as plain text.
    setAcceptRichText(false);
    setFont(ResultsFont());
    connect(this, &QTextEdit::textChanged, this, &CResultsView::commandStatesChanged);
    connect(this, &QTextEdit::copyAvailable, this, &CResultsView::commandStatesChanged);
    connect(this, &QTextEdit::undoAvailable, this, &CResultsView::commandStatesChanged);
    connect(this, &QTextEdit::redoAvailable, this, &CResultsView::commandStatesChanged);
}

CResultsView::~CResultsView() = default;

QSize CResultsView::sizeHint() const
{
    constexpr int kCharactersAcross = 100;
    constexpr int kLinesDown = 25;
    const QFontMetrics metrics(font());
    const int frame = 2 * frameWidth();
    // With characters 6 pixels wide, a frame of 1 and a scroll bar of 16, the width is 600 + 2 +
    // 16 = 618.
    return {kCharactersAcross * metrics.averageCharWidth() + frame + verticalScrollBar()->sizeHint().width(),
            kLinesDown * metrics.lineSpacing() + frame + horizontalScrollBar()->sizeHint().height()};
}

void CResultsView::SetResultsText(std::wstring text)
{
    // Chosen before the text is laid out: a compared description of one long
    // word would otherwise be fitted at word boundaries line by line.
    const QString shown = ToQString(text);
    setWordWrapMode(WrapsAnywhere(shown) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Replaces the whole text and resets the undo history, so Undo cannot bring back an earlier
    // result.
    setPlainText(shown);
}

void CResultsView::SetFrameTitle(std::wstring title)
{
    SetViewCaption(*this, title);
}

bool CResultsView::Handles(Cmd id) const
{
    // The menu table decides what the view handles. A command added there also needs a case in
    // Update and in Execute; without one in Update it stays disabled.
    return std::ranges::any_of(kResultsViewMenu,
                               [id](const MenuEntry& entry) { return !entry.separator && entry.id == id; });
}

void CResultsView::Update(Cmd id, CommandState& state) const
{
    switch (id) {
    case Cmd::Undo: state.enabled = document()->isUndoAvailable(); break;
    case Cmd::Redo: state.enabled = document()->isRedoAvailable(); break;
    // Cut changes the text, so unlike Copy it also needs a view that is not read-only.
    case Cmd::Cut: state.enabled = textCursor().hasSelection() && !isReadOnly(); break;
    case Cmd::Copy: state.enabled = textCursor().hasSelection(); break;
    case Cmd::Paste: state.enabled = canPaste(); break;
    case Cmd::Find: state.enabled = true; break;
    case Cmd::Print:
    case Cmd::PrintPreview:
    case Cmd::PrintSetup: state.enabled = !document()->isEmpty(); break;
    default: state.enabled = false; break;
    }
}

void CResultsView::Execute(Cmd id)
{
    CommandState state;
    // States shown elsewhere may be out of date, so the command is checked once more at the moment
    // it runs. Each path through Update sets enabled.
    Update(id, state);
    if (!state.enabled) return;
    switch (id) {
    case Cmd::Undo: undo(); break;
    case Cmd::Redo: redo(); break;
    case Cmd::Cut: cut(); break;
    case Cmd::Copy: copy(); break;
    case Cmd::Paste: paste(); break;
    case Cmd::Find: ShowFindDialog(); break;
    case Cmd::Print:
        // Nothing is printed unless the print dialog returns true.
        if (printing_.AskToPrint(window())) PrintTo(printing_.GetPrinter());
        break;
    case Cmd::PrintPreview: printing_.ShowPreview(window(), [this](QPrinter& printer) { PrintTo(printer); }); break;
    case Cmd::PrintSetup: printing_.EditPageSetup(window()); break;
    default: break;
    }
}

void CResultsView::PrintTo(QPrinter& printer) const
{
    const QMarginsF margins(kPrintMarginMm, kPrintMarginMm, kPrintMarginMm, kPrintMarginMm);
    printer.setPageMargins(margins, QPageLayout::Millimeter);
    // A copy laid out on the printer's page: printing the view's own document
    // unpaginated would add margins of its own inside the printer's.
    std::unique_ptr<QTextDocument> pages(document()->clone());
    pages->setDocumentMargin(0);
    // Fonts are measured for the printer, and the page size below is in the printer's pixels too.
    // Both must use the same unit, or the text would come out at the wrong scale for the page.
    pages->documentLayout()->setPaintDevice(&printer);
    pages->setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
    pages->print(&printer);
}

// The editing commands are the view's own, whichever view the window's router
// would pick.
std::unique_ptr<QMenu> CResultsView::CreateContextMenu()
{
    return BuildOwnerContextMenu(*this, kResultsViewMenu, this);
}

void CResultsView::contextMenuEvent(QContextMenuEvent* event)
{
    // Built anew for each click so the states are current. exec() returns once the menu closes,
    // and the menu is deleted after that.
    const std::unique_ptr<QMenu> menu = CreateContextMenu();
    menu->exec(event->globalPos());
}

CResultsFindDialog* CResultsView::GetFindDialog() const
{
    return findDialog_;
}

void CResultsView::ShowFindDialog()
{
    // One dialog is reused, keeping its last text and options. The QPointer turns null if the
    // dialog is deleted, and a new one is then made.
    if (findDialog_ == nullptr) findDialog_ = new CResultsFindDialog(*this);
    findDialog_->show();
    findDialog_->raise();
    findDialog_->activateWindow();
}
