#include "app/frame/qtuidialogs.h"

std::optional<std::wstring> QtUiDialogs::RunNewLibraryDialog(QWidget*)
{
    return std::nullopt;
}
