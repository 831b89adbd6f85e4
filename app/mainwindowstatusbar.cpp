/*
 * Shows or hides the status bar that QMainWindow creates on first use.
 */
#include "app/mainwindowstatusbar.h"

#include <QMainWindow>
#include <QStatusBar>

void MainWindowStatusBar::ShowStatusBar(bool show)
{
    window_.statusBar()->setVisible(show);
}
