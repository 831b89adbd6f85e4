#include "app/frame/mainframe.h"

#include "app/frame/helpfilepath.h"
#include "app/frame/helppages.h"
#include "shell/qstringwide.h"

#include <QCoreApplication>

// Help beside the application's own help file: the support help file, which
// the desktop opens at its start (a topic number cannot be passed), and the
// web pages.
void CMainFrame::ExecuteHelpCommand(Cmd id)
{
    switch (id) {
    case Cmd::ContactingSupport:
        OpenHelpFile(HelpFilePath(ToWide(QCoreApplication::applicationFilePath()), kSupportHelpFile),
                     L"CMainFrame::OnHelpContactingSupport", this);
        return;
    case Cmd::Documentation: (void)OpenWebHelp(WebHelpPage::Support, this); return;
    case Cmd::Training: (void)OpenWebHelp(WebHelpPage::Training, this); return;
    default: return;
    }
}
