#include "app/mainframe.h"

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
