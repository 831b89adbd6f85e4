#include "search/replace/foundtarget.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/csitemtype.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/omenumeration.h"
#include "objectmodel/omvxclasslibrary.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"
#include "viewsunits/csenumeration.h"

#include <string>
#include <string_view>

namespace {

// Each part of the path in the class view reached so far; an Object part leads
// on to the view it refers to.
CCSClassViewAttribute* FoundTargetFollowPath(CCSClassView* view, std::wstring_view path)
{
    CCSClassViewAttribute* attribute = nullptr;
    while (view != nullptr) {
        const std::size_t dot = path.find(L'.');
        const std::wstring part(path.substr(0, dot));
        attribute = view->FindAttribute(part.c_str());
        if (attribute == nullptr || dot == std::wstring_view::npos) return attribute;
        path.remove_prefix(dot + 1);
        view = attribute->GetDataType() == AttributeTypeObject ? attribute->GetReferencedClassView() : nullptr;
    }
    return nullptr;
}

// The definitions from the last to the first: the first that has the option.
COMOption* FoundTargetOption(const CCSEnumeration& enumeration, const std::wstring& name)
{
    const auto& definitions = enumeration.GetDefinitions();
    for (auto at = definitions.rbegin(); at != definitions.rend(); ++at) {
        if (COMOption* option = (*at)->FindOption(name.c_str())) return option;
    }
    return nullptr;
}

bool FoundTargetOptionLocked(const COMOption& option)
{
    const COMVXClassLibrary* library = option.Owner != nullptr ? option.Owner->Library : nullptr;
    return library != nullptr && library->IsLocked();
}

FoundTarget FoundTargetOfClass(const CVXClassStore& store, const CFindEntry& entry)
{
    FoundTarget target;
    const CCSClass* owner = store.FindClass(entry.location.constructName.c_str());
    if (owner == nullptr) return target;
    target.readOnly = !owner->CanEdit();
    target.classAttribute = owner->FindAttribute(entry.text.c_str(), true);
    return target;
}

FoundTarget FoundTargetOfCompositeView(const CVXClassStore& store, const CFindEntry& entry)
{
    FoundTarget target;
    const CCSCompositeView* owner = store.FindItem<CCSCompositeView>(entry.location.constructName.c_str());
    if (owner == nullptr) return target;
    target.readOnly = !owner->CanEdit();
    target.compositeAttribute = owner->FindAttribute(entry.text.c_str());
    return target;
}

FoundTarget FoundTargetOfClassView(const CVXClassStore& store, const CFindEntry& entry)
{
    FoundTarget target;
    CCSClassView* owner = store.FindItem<CCSClassView>(entry.location.constructName.c_str());
    if (owner == nullptr) return target;
    target.readOnly = !owner->CanEdit();
    target.viewAttribute = FoundTargetFollowPath(owner, entry.location.subName);
    return target;
}

FoundTarget FoundTargetOfEnumeration(const CVXClassStore& store, const CFindEntry& entry)
{
    FoundTarget target;
    const CCSEnumeration* owner = store.FindItem<CCSEnumeration>(entry.location.constructName.c_str());
    if (owner == nullptr) return target;
    target.option = FoundTargetOption(*owner, entry.text);
    // The option is written into the definition that holds it, which need not
    // lie in the library the enumeration's edits go to: a read-only file there
    // is warned about when written, but a locked library takes no change.
    target.readOnly = !owner->CanEdit() || (target.option != nullptr && FoundTargetOptionLocked(*target.option));
    return target;
}

} // namespace

FoundTarget FindFoundTarget(const CVXClassStore& store, const CFindEntry& entry)
{
    switch (entry.location.kind) {
    case ItemAttribute:
        return FoundTargetOfClass(store, entry);
    case ItemCompositeViewAttribute:
        return FoundTargetOfCompositeView(store, entry);
    case ItemClassViewAttribute:
        return FoundTargetOfClassView(store, entry);
    case ItemEnumerationOption:
        return FoundTargetOfEnumeration(store, entry);
    default:
        return {};
    }
}
