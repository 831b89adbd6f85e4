#include "app/mainframe.h"

#include "app/librarydocument.h"
#include "app/qstringwide.h"
#include "platform/filepath.h"

#include <QCloseEvent>

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QString::fromUtf8(kMainFrameTitle));
    // An empty main window would otherwise open at the toolkit's minimum size;
    // no window state is stored yet to restore a size from.
    resize(1000, 700);
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (mayClose_ && !mayClose_()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void CMainFrame::OnDocumentChanged(LibraryDocument* document)
{
    QString title = QString::fromUtf8(kMainFrameTitle);
    if (document != nullptr) title += QStringLiteral(" - ") + ToQString(vx::PathFileName(document->GetPathName()));
    setWindowTitle(title);
}
