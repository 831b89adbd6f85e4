#include "classstore/csclass.h"

#include "classstore/checkscope.h"
#include "classstore/itemnamerules.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/reportinfo.h"
#include "globalinclude/stringhelpers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Whether the superclass links lead from the start class back to the target,
// the start class itself included. Each class is entered once, so cycles that
// do not pass through the target end the walk.
bool Reaches(const CCSClass& start, const CCSClass& target, const CVXClassStore& store)
{
    std::vector<const CCSClass*> pending{&start};
    std::vector<const CCSClass*> visited;
    while (!pending.empty()) {
        const CCSClass* current = pending.back();
        pending.pop_back();
        if (current == &target) return true;
        if (std::find(visited.begin(), visited.end(), current) != visited.end()) continue;
        visited.push_back(current);
        for (const COMClass* definition : current->GetDefinitions()) {
            for (const OwnedString& name : definition->Superclasses) {
                if (const CCSClass* next = store.FindClass(name.c_str())) pending.push_back(next);
            }
        }
    }
    return false;
}

// The places after the first where the class stands in the superclass's
// inheritance list.
std::size_t LaterPlacesInInheritance(const CCSClass& superclass, const CCSClass& self)
{
    std::vector<CCSClass*> inheritance;
    superclass.GetInheritanceList(inheritance);
    if (inheritance.empty()) return 0;
    return static_cast<std::size_t>(std::count(inheritance.begin() + 1, inheritance.end(), &self));
}

bool IsDisplayableType(const CCSClassAttribute& attribute)
{
    const AttributeType type = attribute.GetDataType();
    if (!attribute.IsRoleAttribute() && (type == AttributeTypeString || type == AttributeTypeEnumeration)) return true;
    return type == AttributeTypeInteger;
}

} // namespace

void CCSClass::Check(CReportInfo& list, bool showWarnings, const COMVXClassLibrary* library, bool force) const
{
    CLocationObject location;
    GetLocation(location);
    if (IsInCheckScope(GetDefinitions(), library, force)) {
        std::wstring error;
        if (!ValidateItemName(GetName(), error)) list.AddReport(CheckMessageId::InvalidName, location, GetName(), error);
        CheckDisplayNameAttribute(list, showWarnings);
    }
    OwnedStringArray superclasses;
    GetSuperClassNames(superclasses);
    for (const OwnedString& name : superclasses) {
        const CCSClass* superclass = store_ != nullptr ? store_->FindClass(name.c_str()) : nullptr;
        if (superclass == nullptr) {
            list.AddReport(CheckMessageId::SuperclassMissing, location, name, name);
            continue;
        }
        std::size_t places = LaterPlacesInInheritance(*superclass, *this);
        // The inheritance list moves a class met again to its end, which hides
        // a class naming itself and two classes naming each other.
        if (places == 0 && Reaches(*superclass, *this, *store_)) places = 1;
        for (std::size_t i = 0; i < places; ++i) list.AddReport(CheckMessageId::SuperclassCircular, location, GetName(), name);
    }
    std::vector<CCSClassAttribute*> classAttributes;
    GetAllAttributes(classAttributes);
    for (const auto& attribute : GetOwnAttributes()) {
        attribute->Check(list, showWarnings, library, force, classAttributes);
    }
}

void CCSClass::CheckDisplayNameAttribute(CReportInfo& list, bool) const
{
    const wchar_t* name = GetDisplayNameAttribute();
    if (IsEmptyText(name)) return;
    CLocationObject location;
    GetLocation(location);
    const CCSClassAttribute* attribute = FindAttribute(name, false);
    if (attribute == nullptr) {
        list.AddReport(CheckMessageId::DisplayNameAttributeMissing, location, GetName(), name);
        return;
    }
    if (!attribute->IsSingleValued()) list.AddReport(CheckMessageId::DisplayNameAttributeNotScalar, location, GetName(), name);
    if (!IsDisplayableType(*attribute)) list.AddReport(CheckMessageId::DisplayNameAttributeWrongType, location, GetName(), name);
    if (!attribute->IsCaseFixed()) list.AddReport(CheckMessageId::DisplayNameAttributeNotCaseFixed, location, GetName(), name);
}
