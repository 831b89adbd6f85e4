#include "app/frame/qtuidialogs.h"

std::optional<StringPairMap> QtUiDialogs::EditCustomProperties(const StringPairMap&, bool, QWidget*)
{
    return std::nullopt;
}

std::optional<std::vector<std::wstring>> QtUiDialogs::ChooseDisciplines(const std::vector<std::wstring>&, QWidget*)
{
    return std::nullopt;
}

std::optional<ClassViewNodeChoice> QtUiDialogs::RunClassViewNodeDialog(const ItemHandle&, QWidget*)
{
    return std::nullopt;
}

std::optional<ItemHandle> QtUiDialogs::ChooseSubclass(const ItemHandle&, QWidget*)
{
    return std::nullopt;
}

std::optional<ItemHandle> QtUiDialogs::ChooseItem(ChooseItemKind, std::wstring_view, QWidget*)
{
    return std::nullopt;
}

std::optional<std::wstring> QtUiDialogs::ChooseQuantityType(std::wstring_view, QWidget*)
{
    return std::nullopt;
}

void QtUiDialogs::RunFindAttributeDialog(std::int32_t, const ItemHandle&, QWidget*) {}
