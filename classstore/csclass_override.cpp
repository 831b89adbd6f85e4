#include "classstore/csclass.h"

#include "classstore/attributeanchor.h"
#include "classstore/definitionlibrary.h"
#include "classstore/editresult.h"

namespace {

constexpr wchar_t kNotInSuperClasses[] = L"The attribute %ls does not exist in any of this classes super classes";

TriStateFlag FlagOf(bool set) { return set ? TriStateTrue : TriStateFalse; }

// Each write marks the written definition's library only when the value
// changes, so an override that matches what it inherits leaves files alone.
void WriteFlag(COMAttribute& definition, TriStateFlag COMAttribute::*field, TriStateFlag value)
{
    if (definition.*field == value) return;
    definition.*field = value;
    MarkDefinitionChanged(definition);
}

// An Object attribute keeps the flags that its type gives it.
void CopyInheritedFlags(const CCSClassAttribute& inherited, CCSClassAttribute& made)
{
    COMAttribute* editable = made.GetEditableDefinition(true, nullptr, false);
    if (editable == nullptr || editable->Type == AttributeTypeObject) return;
    WriteFlag(*editable, &COMAttribute::CaseFixed, FlagOf(inherited.IsCaseFixed()));
    WriteFlag(*editable, &COMAttribute::CloneFixed, FlagOf(inherited.IsCloneFixed()));
}

void CopyInheritedDefaultFixed(const CCSClassAttribute& inherited, CCSClassAttribute& made)
{
    COMAttribute* primary = made.GetPrimaryDefinition();
    const bool fixed = inherited.IsDefaultFixed();
    if (primary == nullptr || primary->DefaultFixed == fixed) return;
    primary->DefaultFixed = fixed;
    MarkDefinitionChanged(*primary);
}

// The reference that the type uses: the enumeration, the class (of the role,
// for a role attribute) or the quantity type; each setter makes the type again
// for a name it writes.
void CopyInheritedReference(const CCSClassAttribute& inherited, CCSClassAttribute& made, AttributeType type)
{
    switch (type) {
    case AttributeTypeEnumeration: AllowRefusal(made.SetEnumName(inherited.GetEnumName())); return;
    case AttributeTypeObject: AllowRefusal(made.SetClassName(inherited.GetClassName())); return;
    case AttributeTypeReal: AllowRefusal(made.SetQuantityType(inherited.GetQuantityTypeName())); return;
    default: return;
    }
}

// What makes the attribute behave as the inherited one; its texts (display
// name, description, category, custom properties, default value,
// disciplines) stay the override's own.
void CopyInheritedBehaviour(const CCSClassAttribute& inherited, CCSClassAttribute& made)
{
    CopyInheritedFlags(inherited, made);
    AllowRefusal(made.SetMultiplicity(inherited.GetMultiplicity()));
    CopyInheritedDefaultFixed(inherited, made);
    const AttributeType type = inherited.GetDataType();
    AllowRefusal(made.SetDataType(type, made.GetPrimaryDefinition()));
    CopyInheritedReference(inherited, made, type);
}

} // namespace

HRESULT CCSClass::OverrideInheritedAttribute(const wchar_t* name, CCSClassAttribute*& out)
{
    out = nullptr;
    VXComException record;
    return RunMethod(record, [&] {
        if (CCSClassAttribute* local = FindAttribute(name, true)) {
            out = local;
            return;
        }
        const CCSClassAttribute* inherited = FindAttribute(name, false);
        if (inherited == nullptr) ThrowVXComException(record, E_FAIL, kNotInSuperClasses, name);
        CCSClassAttribute& made = AddBehindFirstOrRaise(*this, record, name);
        CopyInheritedBehaviour(*inherited, made);
        out = &made;
    });
}
