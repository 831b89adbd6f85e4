/*
 * Connects the choosers and item dialogs to the document that is open when they are called. The
 * document source is asked afresh on each call, so no document pointer is kept between calls. Some
 * dialogs receive the document or store even when it is null, while others return early without
 * one. Find Attribute also needs the targets given to SetFindTargets.
 */
#include "app/frame/qtuidialogs.h"

#include "classstore/vxclassstore.h"
#include "dialogs/choosers/chooseitem.h"
#include "dialogs/choosers/chooselevel.h"
#include "dialogs/choosers/chooseqtypedlg.h"
#include "dialogs/custommetadata/custommetadatadlg.h"
#include "dialogs/disciplinedlg/disciplinedlgrunner.h"
#include "dialogs/findattributedlg/findattributedlgrunner.h"
#include "dialogs/nodedlg/nodedlgrunners.h"
#include "shell/librarydocument.h"

namespace {

// Null stands both for no source installed and for a source with no open document; callers test
// only the result.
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
    // A read-only dialog never yields pairs, even when closed with OK, so the caller sees no
    // change.
    if (dialog.exec() != QDialog::Accepted || readOnly) return std::nullopt;
    return dialog.Pairs();
}

std::optional<std::vector<std::wstring>> QtUiDialogs::ChooseDisciplines(const std::vector<std::wstring>& disciplines,
                                                                         QWidget* parent)
{
    return ChooseDisciplineNames(documentSource_ ? documentSource_() : nullptr, disciplines, parent);
}

std::optional<ClassViewNodeChoice> QtUiDialogs::RunClassViewNodeDialog(const ItemHandle&, QWidget* parent)
{
    // The leading :: is needed: inside the class the plain name finds this member, which hides the
    // free function. The same holds for ChooseLevel.
    return ::RunClassViewNodeDialog(documentSource_ ? documentSource_() : nullptr, *this, parent);
}

std::optional<ItemHandle> QtUiDialogs::ChooseSubclass(const ItemHandle& ofClass, QWidget* parent)
{
    return ChooseSubclassOf(documentSource_ ? documentSource_() : nullptr, ofClass, parent);
}

std::optional<ItemHandle> QtUiDialogs::ChooseItem(ChooseItemKind kind, std::wstring_view presetName, QWidget* parent)
{
    const CVXClassStore* store = ChooserOpenStore(documentSource_);
    if (store == nullptr) return std::nullopt;
    CChooseItem dialog(*store, kind, parent);
    dialog.SetPresetName(presetName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const ChooseItemRow* chosen = dialog.GetChosen();
    // Acceptance alone is not enough: with no row chosen, or a row whose item is null, the caller
    // gets none rather than a null handle.
    if (chosen == nullptr || chosen->item.IsNull()) return std::nullopt;
    return chosen->item;
}

std::optional<std::wstring> QtUiDialogs::ChooseQuantityType(std::wstring_view presetName, QWidget* parent)
{
    const CVXClassStore* store = ChooserOpenStore(documentSource_);
    if (store == nullptr) return std::nullopt;
    return ChooseQuantityTypeName(*store, presetName, parent);
}

void QtUiDialogs::SetFindTargets(IOutputPane* output, IMainFrameServices* frame)
{
    findOutput_ = output;
    findFrame_ = frame;
}

void QtUiDialogs::RunFindAttributeDialog(std::int32_t kind, const ItemHandle& item, QWidget* parent)
{
    // Both targets are dereferenced below, so both must be set; the store, by contrast, is passed
    // on as a pointer and may be null.
    if (findOutput_ == nullptr || findFrame_ == nullptr) return;
    LibraryDocument* document = documentSource_ ? documentSource_() : nullptr;
    CVXClassStore* store = document != nullptr ? &document->GetClassStore() : nullptr;
    ExecFindAttributeDialog(store, kind, item, *findOutput_, *findFrame_, *this, parent);
}

std::optional<int> QtUiDialogs::ChooseLevel(QWidget* parent) { return ::ChooseLevel(parent); }
