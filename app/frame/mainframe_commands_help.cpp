#include "app/frame/mainframe.h"

#include "app/frame/helppages.h"

#include <string>

// Help beside the contents, which the application opens: the support page and
// the product family's web pages.
void CMainFrame::ExecuteHelpCommand(Cmd id)
{
    const std::wstring folder = helpFolder_ ? helpFolder_() : std::wstring(L"help");
    switch (id) {
    case Cmd::ContactingSupport:
        (void)OpenHelpTopic(folder, kSupportTopic, L"CMainFrame::OnHelpContactingSupport", this);
        return;
    case Cmd::Documentation: (void)OpenWebHelp(WebHelpPage::Support, folder, this); return;
    case Cmd::Training: (void)OpenWebHelp(WebHelpPage::Training, folder, this); return;
    default: return;
    }
}
