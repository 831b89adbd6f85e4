#include "app/output/resultsview.h"

#include "app/frame/childframe.h"
#include "shell/iprintdialogs.h"
#include "shell/qstringwide.h"
#include "app/output/resultsfinddialog.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QMarginsF>
#include <QMenu>
#include <QPageLayout>
#include <QPrinter>
#include <QTextDocument>

#include <array>
#include <utility>

namespace {

struct MenuEntry {
    Cmd id;
    const char* text;
    bool separatorAfter;
};

// Menu 313, owned by the view.
constexpr std::array<MenuEntry, 9> kContextMenu{{
    {Cmd::Undo, "&Undo\tCtrl+Z", false},
    {Cmd::Redo, "&Redo\tCtrl+Y", true},
    {Cmd::Cut, "Cu&t\tCtrl+X", false},
    {Cmd::Copy, "&Copy\tCtrl+C", false},
    {Cmd::Paste, "&Paste\tCtrl+V", true},
    {Cmd::Find, "&Find...", true},
    {Cmd::Print, "&Print...\tCtrl+P", false},
    {Cmd::PrintPreview, "Print Pre&view", false},
    {Cmd::PrintSetup, "P&rint Setup...", false},
}};

QFont ResultsFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.5);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

CResultsView::CResultsView(IPrintDialogs& printing, QWidget* parent) : QTextEdit(parent), printing_(printing)
{
    setAcceptRichText(false);
    setFont(ResultsFont());
    connect(this, &QTextEdit::textChanged, this, &CResultsView::commandStatesChanged);
    connect(this, &QTextEdit::copyAvailable, this, &CResultsView::commandStatesChanged);
    connect(this, &QTextEdit::undoAvailable, this, &CResultsView::commandStatesChanged);
    connect(this, &QTextEdit::redoAvailable, this, &CResultsView::commandStatesChanged);
}

CResultsView::~CResultsView() = default;

void CResultsView::SetResultsText(std::wstring text)
{
    setPlainText(ToQString(text));
}

void CResultsView::SetFrameTitle(std::wstring title)
{
    SetViewCaption(*this, title);
}

bool CResultsView::Handles(Cmd id) const
{
    for (const MenuEntry& entry : kContextMenu) {
        if (entry.id == id) return true;
    }
    return false;
}

void CResultsView::Update(Cmd id, CommandState& state) const
{
    switch (id) {
    case Cmd::Undo: state.enabled = document()->isUndoAvailable(); break;
    case Cmd::Redo: state.enabled = document()->isRedoAvailable(); break;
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
    pages->documentLayout()->setPaintDevice(&printer);
    pages->setPageSize(printer.pageRect(QPrinter::DevicePixel).size());
    pages->print(&printer);
}

std::unique_ptr<QMenu> CResultsView::CreateContextMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    for (const MenuEntry& entry : kContextMenu) {
        QAction* action = menu->addAction(QString::fromUtf8(entry.text));
        CommandState state;
        Update(entry.id, state);
        action->setEnabled(state.enabled);
        action->setData(static_cast<int>(entry.id));
        const Cmd id = entry.id;
        connect(action, &QAction::triggered, this, [this, id] { Execute(id); });
        if (entry.separatorAfter) menu->addSeparator();
    }
    return menu;
}

void CResultsView::contextMenuEvent(QContextMenuEvent* event)
{
    const std::unique_ptr<QMenu> menu = CreateContextMenu();
    menu->exec(event->globalPos());
}

CResultsFindDialog* CResultsView::GetFindDialog() const
{
    return findDialog_;
}

void CResultsView::ShowFindDialog()
{
    if (findDialog_ == nullptr) findDialog_ = new CResultsFindDialog(*this);
    findDialog_->show();
    findDialog_->raise();
    findDialog_->activateWindow();
}
