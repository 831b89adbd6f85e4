/*
 * Reads and writes the data type, the fixed flags and the default value of an attribute. The type
 * goes through a setter of the live attribute, but flags and default value are written straight
 * into a definition. Those direct writers therefore follow one pattern: check, find the
 * definition, return if nothing changes, assign, then call MarkDefinitionChanged. GetFlag and
 * FlagOfWord translate between bool and the words used by callers.
 */
#include "classstore/cocsattribute.h"

#include "classstore/attributetypeargument.h"
#include "classstore/definitionlibrary.h"
#include "classstore/stringequal.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"
#include "objectmodel/omtypes.h"

namespace com = vx::com;

namespace {

// The comparison ignores case, so the "True" or "False" that GetFlag answers can be written back
// as it is. Text such as "1" or "yes" matches neither word and raises an error that quotes it.
bool FlagOfWord(VXComException& record, const wchar_t* text)
{
    if (StringEqualNoCase(text, L"true")) return true;
    if (StringEqualNoCase(text, L"false")) return false;
    ThrowVXComException(record, E_FAIL, kAttributeFlagNotValid, TextRef(text).view());
}

// The editable definition, made when the attribute has none; raises the
// not-editable error when none can be had.
COMAttribute& EditableDefinition(VXComException& record, CCSClassAttribute& attribute)
{
    // This call can create a definition, so callers run their checks and parse their arguments
    // before coming here.
    COMAttribute* editable = attribute.GetEditableDefinition(true, nullptr, false);
    if (editable == nullptr) RaiseAttributeNotEditable(record, attribute);
    return *editable;
}

} // namespace

HRESULT CoCSAttribute::GetFlag(com::Bstr* out, bool (CCSClassAttribute::*flag)() const)
{
    return Run([&](VXComException& record) {
        CheckOutPointer(record, out);
        *out = com::Bstr((Connected(record).*flag)() ? L"True" : L"False");
    });
}

// An Object definition keeps the flags its type gives it.
HRESULT CoCSAttribute::PutFixedFlag(const com::Bstr& text, TriStateFlag COMAttribute::*flag)
{
    return Run([&](VXComException& record) {
        CCSClassAttribute& attribute = Connected(record);
        CheckAttributeEditable(record, attribute, &CCSClassAttribute::AreAllDefinitionsWritable);
        // The word is parsed before EditableDefinition is called, so an invalid text raises
        // without a definition being created for it.
        const TriStateFlag wanted = FlagOfWord(record, text.Get()) ? TriStateTrue : TriStateFalse;
        COMAttribute& editable = EditableDefinition(record, attribute);
        // The comparison is with the stored tri-state and not with a bool, so a flag holding
        // neither TriStateTrue nor TriStateFalse is still written when the caller passes "false".
        if (editable.Type == AttributeTypeObject || editable.*flag == wanted) return;
        editable.*flag = wanted;
        // The field was assigned directly, with no setter involved, so the change has to be
        // reported here.
        MarkDefinitionChanged(editable);
    });
}

HRESULT CoCSAttribute::put_Type(const com::Bstr& type)
{
    return Run([&](VXComException& record) {
        CCSClassAttribute& attribute = Connected(record);
        CheckAttributeEditable(record, attribute, &CCSClassAttribute::AreAllDefinitionsWritable);
        // Read after the edit check: an attribute that cannot be edited gives that error even when
        // the type word is also wrong.
        const AttributeType wanted = AttributeTypeArgument(record, type.Get());
        CheckAttributeEditTaken(record, attribute.SetDataType(wanted, attribute.GetPrimaryDefinition()), attribute);
    });
}

HRESULT CoCSAttribute::get_Type(com::Bstr* type)
{
    return Run([&](VXComException& record) {
        CheckOutPointer(record, type);
        // A type without a name yields null, which is turned into an empty text.
        const wchar_t* word = GetAttributeTypeName(Connected(record).GetDataType());
        *type = com::Bstr(word != nullptr ? word : L"");
    });
}

HRESULT CoCSAttribute::put_CaseFixed(const com::Bstr& caseFixed)
{
    return PutFixedFlag(caseFixed, &COMAttribute::CaseFixed);
}

HRESULT CoCSAttribute::get_CaseFixed(com::Bstr* caseFixed) { return GetFlag(caseFixed, &CCSClassAttribute::IsCaseFixed); }

HRESULT CoCSAttribute::put_CloneFixed(const com::Bstr& cloneFixed)
{
    return PutFixedFlag(cloneFixed, &COMAttribute::CloneFixed);
}

HRESULT CoCSAttribute::get_CloneFixed(com::Bstr* cloneFixed)
{
    return GetFlag(cloneFixed, &CCSClassAttribute::IsCloneFixed);
}

// The primary definition alone holds whether the default may be changed.
HRESULT CoCSAttribute::put_DefaultFixed(const com::Bstr& defaultFixed)
{
    return Run([&](VXComException& record) {
        CCSClassAttribute& attribute = Connected(record);
        CheckAttributeEditable(record, attribute, &CCSClassAttribute::AreAllDefinitionsWritable);
        const bool wanted = FlagOfWord(record, defaultFixed.Get());
        // Unlike PutFixedFlag, this neither creates a definition nor makes an exception for the
        // Object type; without a primary definition the edit is refused.
        COMAttribute* primary = attribute.GetPrimaryDefinition();
        if (primary == nullptr) RaiseAttributeNotEditable(record, attribute);
        if (primary->DefaultFixed == wanted) return;
        primary->DefaultFixed = wanted;
        MarkDefinitionChanged(*primary);
    });
}

HRESULT CoCSAttribute::get_DefaultFixed(com::Bstr* defaultFixed)
{
    return GetFlag(defaultFixed, &CCSClassAttribute::IsDefaultFixed);
}

// The text is kept as given: whether it suits the type is the check's concern.
HRESULT CoCSAttribute::put_DefaultValue(const com::Bstr& defaultValue)
{
    return Run([&](VXComException& record) {
        CCSClassAttribute& attribute = Connected(record);
        CheckAttributeEditable(record, attribute, &CCSClassAttribute::IsEditable);
        COMAttribute& editable = EditableDefinition(record, attribute);
        // Writing the text already stored returns early, so the definition is not marked as
        // changed.
        if (StringEqual(editable.DefaultValue.c_str(), defaultValue.Get())) return;
        editable.DefaultValue.Assign(defaultValue.Get());
        MarkDefinitionChanged(editable);
    });
}

// A role attribute has no default: an empty text, never a null one.
HRESULT CoCSAttribute::get_DefaultValue(com::Bstr* defaultValue)
{
    return Run([&](VXComException& record) {
        CheckOutPointer(record, defaultValue);
        const CCSClassAttribute& attribute = Connected(record);
        *defaultValue = attribute.IsRoleAttribute() ? com::Bstr(L"") : com::Bstr(attribute.GetDefaultValue());
    });
}
