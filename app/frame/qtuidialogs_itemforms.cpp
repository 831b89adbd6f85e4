#include "app/frame/qtuidialogs.h"

#include "dialogs/disciplinedlg/disciplinedlgrunner.h"
#include "dialogs/nodedlg/nodedlgrunners.h"

void QtUiDialogs::SetDocumentSource(std::function<LibraryDocument*()> source) { documentSource_ = std::move(source); }

std::optional<StringPairMap> QtUiDialogs::EditCustomProperties(const StringPairMap&, bool, QWidget*)
{
    return std::nullopt;
}

std::optional<std::vector<std::wstring>> QtUiDialogs::ChooseDisciplines(const std::vector<std::wstring>& disciplines,
                                                                         QWidget* parent)
{
    return ChooseDisciplineNames(documentSource_ ? documentSource_() : nullptr, disciplines, parent);
}

std::optional<ClassViewNodeChoice> QtUiDialogs::RunClassViewNodeDialog(const ItemHandle&, QWidget* parent)
{
    return ::RunClassViewNodeDialog(documentSource_ ? documentSource_() : nullptr, *this, parent);
}

std::optional<ItemHandle> QtUiDialogs::ChooseSubclass(const ItemHandle& ofClass, QWidget* parent)
{
    return ChooseSubclassOf(documentSource_ ? documentSource_() : nullptr, ofClass, parent);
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
