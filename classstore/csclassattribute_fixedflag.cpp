/*
 * Writes one of the two fixed flags, picked by a member pointer, into the editable definition and
 * marks it changed only when the value differs.
 */
#include "classstore/csclassattribute.h"
#include "classstore/definitionlibrary.h"
#include "classstore/itemedittexts.h"

EditResult CCSClassAttribute::SetFixedFlag(TriStateFlag COMAttribute::*flag, bool fixed)
{
    const wchar_t* what = flag == &COMAttribute::CaseFixed ? L"case fixed flag" : L"clone fixed flag";
    if (IsRoleAttribute()) return RefuseEdit(E_FAIL, kRoleAttributeValue, what, TextRef(GetName()).view());
    COMAttribute* editable = TargetOfEdit(nullptr, false, what);
    if (editable == nullptr) return EditResult::Refused;
    const TriStateFlag wanted = fixed ? TriStateTrue : TriStateFalse;
    // A flag not yet set differs from false, so clearing it is still written.
    if (editable->Type == AttributeTypeObject || editable->*flag == wanted) return EditResult::Unchanged;
    editable->*flag = wanted;
    MarkDefinitionChanged(*editable);
    return EditResult::Written;
}
