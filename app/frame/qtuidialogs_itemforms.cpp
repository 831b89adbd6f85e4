#include "app/frame/qtuidialogs.h"

#include "classstore/vxclassstore.h"
#include "dialogs/choosers/chooseitem.h"
#include "dialogs/choosers/chooseqtypedlg.h"
#include "dialogs/custommetadata/custommetadatadlg.h"
#include "shell/librarydocument.h"

namespace {

const CVXClassStore* ChooserOpenStore(const std::function<LibraryDocument*()>& source)
{
    LibraryDocument* document = source ? source() : nullptr;
    return document != nullptr ? &document->GetClassStore() : nullptr;
}

} // namespace

void QtUiDialogs::SetDocumentSource(std::function<LibraryDocument*()> source) { documentSource_ = std::move(source); }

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

std::optional<ItemHandle> QtUiDialogs::ChooseItem(ChooseItemKind kind, std::wstring_view presetName, QWidget* parent)
{
    const CVXClassStore* store = ChooserOpenStore(documentSource_);
    if (store == nullptr) return std::nullopt;
    CChooseItem dialog(*store, kind, parent);
    dialog.SetPresetName(presetName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const ChooseItemRow* chosen = dialog.GetChosen();
    if (chosen == nullptr || chosen->item.IsNull()) return std::nullopt;
    return chosen->item;
}

std::optional<std::wstring> QtUiDialogs::ChooseQuantityType(std::wstring_view presetName, QWidget* parent)
{
    const CVXClassStore* store = ChooserOpenStore(documentSource_);
    if (store == nullptr) return std::nullopt;
    return ChooseQuantityTypeName(*store, presetName, parent);
}

void QtUiDialogs::RunFindAttributeDialog(std::int32_t, const ItemHandle&, QWidget*) {}
