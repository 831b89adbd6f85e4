#include "app/frame/qtuidialogs.h"

std::optional<ImportLibraryChoice> QtUiDialogs::RunImportLibraryDialog(QWidget*)
{
    return std::nullopt;
}

std::optional<MergeLibraryChoice> QtUiDialogs::RunMergeLibraryDialog(QWidget*)
{
    return std::nullopt;
}
