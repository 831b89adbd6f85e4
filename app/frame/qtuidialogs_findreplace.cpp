/*
 * Runs find and replace on the class store of the document passed in.
 */
#include "app/frame/qtuidialogs.h"

#include "dialogs/findreplacedlg/findreplacedlg.h"
#include "shell/librarydocument.h"

void QtUiDialogs::RunFindReplaceDialog(LibraryDocument& document, QWidget* parent)
{
    RunFindReplaceDlg(document.GetClassStore(), parent);
}
