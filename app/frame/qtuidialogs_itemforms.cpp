#include "app/frame/qtuidialogs.h"

#include "dialogs/custommetadata/custommetadatadlg.h"

std::optional<StringPairMap> QtUiDialogs::EditCustomProperties(const StringPairMap& properties, bool readOnly,
                                                              QWidget* parent)
{
    CCustomMetaData dialog(properties, readOnly, parent);
    if (dialog.exec() != QDialog::Accepted || readOnly) return std::nullopt;
    return dialog.Pairs();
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
