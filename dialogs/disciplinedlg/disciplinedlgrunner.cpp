/*
 * Runs the disciplines dialog modally and returns its result, so that callers need not handle the
 * dialog class.
 */
#include "dialogs/disciplinedlg/disciplinedlgrunner.h"

#include "classstore/vxclassstore.h"
#include "dialogs/disciplinedlg/disciplinedlg.h"
#include "shell/librarydocument.h"

std::optional<std::vector<std::wstring>> ChooseDisciplineNames(LibraryDocument* document,
                                                               const std::vector<std::wstring>& disciplines,
                                                               QWidget* parent)
{
    if (document == nullptr) return std::nullopt;
    // The set is passed by reference, so accepted names are recorded in the document's store
    // itself.
    CDisciplineDlg dialog(disciplines, document->GetClassStore().GetDisciplineNames(), parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Disciplines();
}
