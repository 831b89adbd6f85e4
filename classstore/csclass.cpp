/*
 * Gathers the definitions and attributes of a merged class and answers lookups over them. Searches
 * and listings that include superclasses start from GetInheritanceList and look at each class's
 * own attributes before its role attributes. The class owns the attribute items, while the lists
 * it fills hold plain pointers that last only as long as those items.
 */
#include "classstore/csclass.h"

#include "classstore/attributemerge.h"
#include "classstore/csclassattribute.h"
#include "classstore/effectivevalue.h"
#include "classstore/toplevelextension.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "objectmodel/omtypes.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"

namespace {

void AppendAttributes(const std::vector<std::unique_ptr<CCSClassAttribute>>& attributes,
                      std::vector<CCSClassAttribute*>& out)
{
    for (const auto& attribute : attributes) out.push_back(attribute.get());
}

CCSClassAttribute* FindLocalAttribute(const CCSClass& item, const wchar_t* name)
{
    // An own attribute wins over a role attribute of the same name.
    CCSClassAttribute* found = FindAttributeByName(item.GetOwnAttributes(), name);
    return found != nullptr ? found : FindAttributeByName(item.GetRoleAttributes(), name);
}

bool IsDisplayNameCandidate(const CCSClassAttribute& attribute)
{
    const COMAttribute* primary = attribute.GetPrimaryDefinition();
    if (primary == nullptr || attribute.GetName() == nullptr) return false;
    // Multiplicity is tested only against "n", without regard to case, so "1" passes and so does
    // other text.
    return !StringEqualNoCase(primary->Multiplicity.c_str(), L"n") && primary->Type == AttributeTypeString &&
           attribute.IsCaseFixed();
}

} // namespace

CCSClass::~CCSClass()
{
    if (store_ != nullptr) store_->GetClassReferences().Forget(*this);
    // Clearing here destroys own attributes before role attributes. Left to the implicit member
    // destruction the order would be reversed, as roleAttributes_ is declared last.
    ownAttributes_.clear();
    roleAttributes_.clear();
}

void CCSClass::AddDefinition(COMClass& definition)
{
    CCSItemT::AddDefinition(definition);
    const bool keepOrphans = store_ != nullptr && store_->KeepsOrphanedDefinitions();
    MergeAttributeDefinitions(ownAttributes_, definition, GetName(), keepOrphans,
                              [this] { return std::make_unique<CCSClassAttribute>(this); });
    // Comes last because the references are read from the definitions and the own attributes,
    // which the steps above have just changed.
    FileReferences();
}

void CCSClass::ClearDefinitions()
{
    CCSItemT::ClearDefinitions();
    for (const AttributeList* list : {&ownAttributes_, &roleAttributes_}) {
        for (const auto& attribute : *list) {
            attribute->ClearDefinitions();
            attribute->SetAssociation(nullptr);
        }
    }
}

void CCSClass::GetAllAttributes(std::vector<CCSClassAttribute*>& out) const
{
    // Emptied once here, since GetLocalAttributes only appends for each class in turn.
    out.clear();
    std::vector<CCSClass*> classes;
    GetInheritanceList(classes);
    for (const CCSClass* item : classes) item->GetLocalAttributes(out);
}

void CCSClass::GetLocalAttributes(std::vector<CCSClassAttribute*>& out) const
{
    AppendAttributes(ownAttributes_, out);
    AppendAttributes(roleAttributes_, out);
}

CCSClassAttribute* CCSClass::FindAttribute(const wchar_t* name, bool localOnly) const
{
    if (localOnly) return FindLocalAttribute(*this, name);
    std::vector<CCSClass*> classes;
    GetInheritanceList(classes);
    for (const CCSClass* item : classes) {
        if (CCSClassAttribute* found = FindLocalAttribute(*item, name)) return found;
    }
    return nullptr;
}

bool CCSClass::FindAttributeIndex(const CCSClassAttribute* attribute, std::size_t& index) const
{
    std::vector<CCSClassAttribute*> all;
    GetAllAttributes(all);
    // With three attributes in all, the second gives true and index 1, while a pointer that is not
    // among them gives false and index 3.
    index = 0;
    while (index < all.size() && all[index] != attribute) ++index;
    return index < all.size();
}

const wchar_t* CCSClass::GetDisplayNameAttribute() const
{
    return LastNonEmptyText(GetDefinitions(), &COMClass::KnownName);
}

EditResult CCSClass::SetDisplayNameAttribute(const wchar_t* name)
{
    if (StringEqualNoCase(name, GetDisplayNameAttribute())) return EditResult::Unchanged;
    return WriteLastNonEmpty(&COMClass::KnownName, OwnedString(name), L"display-name attribute");
}

void CCSClass::GetDisplayNameAttributeCandidates(SortedStringSet& out) const
{
    // Role attributes and inherited ones are not offered. The candidate test also turns away a
    // null name, so none reaches the set.
    for (const auto& attribute : ownAttributes_) {
        if (IsDisplayNameCandidate(*attribute)) out.Add(attribute->GetName());
    }
}

void CCSClass::GetLocation(CLocationObject& out) const
{
    out.kind = ItemClass;
    out.constructName = GetName() != nullptr ? GetName() : L"";
    // Reset so that a location object used before keeps nothing of its former place.
    out.subName.clear();
    out.index = 0;
}

bool CCSClass::MatchesClassViewBinding(const CCSClassView* classView) const
{
    if (classView == nullptr) return false;
    std::vector<CCSClassViewBinding*> bindings;
    classView->GetBindings(bindings);
    for (const CCSClassViewBinding* binding : bindings) {
        if (StringEqualNoCase(binding->GetCompositeClassName(), GetName())) return true;
    }
    // A second pass, so that the superclass walk starts only when no binding names this class
    // itself. Depth 0 lets a view bound to a distant ancestor match too.
    for (const CCSClassViewBinding* binding : bindings) {
        if (IsSubClassOf(binding->GetCompositeClassName(), 0)) return true;
    }
    return false;
}

COMClass* CCSClass::CreateExtension(const COMClass& primary, COMVXClassLibrary& target)
{
    return CompleteTopLevelExtension(*this, target.AddClass(), primary, target, true);
}

void CCSClass::DisconnectWrappers()
{
    for (const auto& attribute : ownAttributes_) attribute->DisconnectWrapper();
    for (const auto& attribute : roleAttributes_) attribute->DisconnectWrapper();
    DisconnectWrapper();
}
