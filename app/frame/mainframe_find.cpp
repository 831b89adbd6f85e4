#include "app/frame/mainframe.h"

#include "dialogs/finddlg/finddlg.h"
#include "shell/librarydocument.h"

// Find: the dialog over the open library's store, its hits in the Output
// pane's Find tab. What it returns tells nothing the pane does not show.
void CMainFrame::OnEditFind()
{
    if (document_.isNull() || output_ == nullptr) return;
    CFindDlg dialog(document_->GetClassStore(), *output_, RememberedFindDlgState(), FindDialogPump(), this);
    dialog.exec();
}
