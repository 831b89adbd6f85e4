/*
 * Copies the effective values of one attribute onto another, mostly through the target's setters,
 * so that the target's own rules decide what it accepts. Values that a role does not have are
 * skipped for a role attribute target. The flags and the GUID are written directly into the
 * definitions, which is why those steps mark the change themselves.
 */
#include "classstore/csclassattribute.h"

#include "classstore/copycommonproperties.h"

// The target takes what it may: a property it refuses keeps the target's value.
void CCSClassAttribute::CopyPropertiesTo(CCSClassAttribute& target, bool copyGuid) const
{
    const bool toOwnAttribute = !target.IsRoleAttribute();
    if (toOwnAttribute) AllowRefusal(target.SetDisplayName(GetOwnDisplayName()));
    // Takes the base class's description, not this class's GetDescription, which answers the
    // role's text for a role attribute.
    AllowRefusal(target.SetDescription(CCSItemT::GetDescription()));
    if (toOwnAttribute) AllowRefusal(target.SetCategoryName(GetCategoryName()));
    CopyCustomProperties(*this, target);
    AllowRefusal(target.SetMultiplicity(GetMultiplicity()));
    if (toOwnAttribute) {
        CopyFlagsTo(target);
        // Comes before CopyReferenceTo: it clears names the new type does not use, so an
        // Enumeration target turned into an Object loses its old enumeration name before the class
        // name arrives.
        AllowRefusal(target.SetDataType(GetDataType(), target.GetPrimaryDefinition()));
    }
    CopyReferenceTo(target);
    OwnedStringArray disciplines;
    GetDisciplines(disciplines);
    AllowRefusal(target.SetDisciplines(disciplines));
    const COMAttribute* sourcePrimary = GetOwnPrimary();
    COMAttribute* targetPrimary = target.GetOwnPrimary();
    // The definition and the item must carry the same GUID, so both are set together, and only
    // when both sides have a primary of their own.
    if (copyGuid && sourcePrimary != nullptr && targetPrimary != nullptr) {
        targetPrimary->PrimaryGUID = sourcePrimary->PrimaryGUID;
        target.SetItemGuid(sourcePrimary->PrimaryGUID);
        MarkDefinitionChanged(*targetPrimary);
    }
}

// An Object attribute keeps the flags its type gives it.
void CCSClassAttribute::CopyFlagsTo(CCSClassAttribute& target) const
{
    COMAttribute* editable = target.GetEditableDefinition(true, nullptr, false);
    if (editable == nullptr || editable->Type == AttributeTypeObject) return;
    // The effective flag is a plain yes or no, so a source that never set it gives an explicit
    // false, which replaces a target value that is not set.
    const TriStateFlag caseFixed = IsCaseFixed() ? TriStateTrue : TriStateFalse;
    if (editable->CaseFixed != caseFixed) {
        editable->CaseFixed = caseFixed;
        MarkDefinitionChanged(*editable);
    }
    const TriStateFlag cloneFixed = IsCloneFixed() ? TriStateTrue : TriStateFalse;
    if (editable->CloneFixed != cloneFixed) {
        editable->CloneFixed = cloneFixed;
        MarkDefinitionChanged(*editable);
    }
}

void CCSClassAttribute::CopyReferenceTo(CCSClassAttribute& target) const
{
    // The source's type picks the one reference to copy; other types have none.
    switch (GetDataType()) {
    case AttributeTypeEnumeration: AllowRefusal(target.SetEnumName(GetEnumName())); return;
    case AttributeTypeObject: AllowRefusal(target.SetClassName(GetClassName())); return;
    case AttributeTypeReal: AllowRefusal(target.SetQuantityType(GetQuantityTypeName())); return;
    default: return;
    }
}
