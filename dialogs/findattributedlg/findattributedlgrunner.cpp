/*
 * Turns an item handle into a live search start and runs the dialog modally on it.
 * ExecFindAttributeDialog resolves the handle first and opens no dialog when that fails.
 */
#include "dialogs/findattributedlg/findattributedlgrunner.h"

#include "classstore/csbase.h"
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "dialogs/findattributedlg/findattributedlg.h"
#include "globalinclude/textref.h"
#include "objectmodel/omvxclasslibrary.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"

namespace {

// The cast checks that the live item really is an Item. ItemPtr is built from the typed pointer
// because the search later picks its route by the pointer type held there. The name is copied, but
// the item is only pointed to, so it must outlive the start.
template <class Item>
std::optional<FindAttributeStart> FattrStartOf(CCSBase& item, std::int32_t kind)
{
    auto* typed = dynamic_cast<Item*>(&item);
    if (typed == nullptr) return std::nullopt;
    return FindAttributeStart{{kind, std::wstring(TextRef(item.GetName()).view())}, ItemPtr(typed)};
}

} // namespace

std::optional<FindAttributeStart> ResolveFindAttributeStart(const CVXClassStore& store, std::int32_t kind,
                                                            const ItemHandle& item)
{
    if (item.kind != kind) return std::nullopt;
    const LiveItem live = store.Resolve(item);
    // Resolve reports libraries and other items in separate members, so a library is handled
    // before the item test.
    if (kind == ItemLibrary) {
        if (live.library == nullptr) return std::nullopt;
        return FindAttributeStart{{kind, std::wstring(live.library->Name.view())}, ItemPtr(live.library)};
    }
    if (live.item == nullptr) return std::nullopt;
    switch (kind) {
    case ItemClass: return FattrStartOf<CCSClass>(*live.item, kind);
    case ItemCompositeView: return FattrStartOf<CCSCompositeView>(*live.item, kind);
    case ItemClassView: return FattrStartOf<CCSClassView>(*live.item, kind);
    default: return std::nullopt;
    }
}

void ExecFindAttributeDialog(CVXClassStore* store, std::int32_t kind, const ItemHandle& item, IOutputPane& output,
                             IMainFrameServices& frame, IUiDialogs& dialogs, QWidget* parent)
{
    if (store == nullptr) return;
    std::optional<FindAttributeStart> start = ResolveFindAttributeStart(*store, kind, item);
    if (!start) return;
    // Passing the program-wide memory is what carries settings from one opening to the next.
    CFindAttributeDlg dialog(std::move(*start), {*store, output, frame, dialogs, ProgramFindAttributeMemory()},
                             parent);
    dialog.exec();
}
