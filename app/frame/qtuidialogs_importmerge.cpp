/*
 * Runs the import and merge dialogs modally. Each choice is read while its dialog still exists,
 * and any result but acceptance gives none.
 */
#include "app/frame/qtuidialogs.h"

#include "dialogs/importlibrarydlg.h"
#include "dialogs/mergelibrarydlg.h"

std::optional<ImportLibraryChoice> QtUiDialogs::RunImportLibraryDialog(QWidget* parent)
{
    CImport121Library dialog(parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.GetChoice();
}

std::optional<MergeLibraryChoice> QtUiDialogs::RunMergeLibraryDialog(QWidget* parent)
{
    CMergeLibrary dialog(parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.GetChoice();
}
