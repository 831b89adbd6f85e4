/*
 * Implements the name, flags and description of an enumeration's automation object. Each setter
 * first asks whether all definitions are writable, then makes the edit on the live item and turns
 * a refusal into an error. The two flags share GetFlag and PutFlag, which take a field or a setter
 * as a member pointer. A rename also looks in the class store for another holder of the name.
 */
#include "viewsunits/cocsenumeration.h"

#include "classstore/vxclassstore.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/textref.h"

namespace com = vx::com;

namespace {

// Another enumeration already has the name (A-Z folded); the enumeration
// itself does not count, so that a change of case renames.
bool NameTakenByAnother(const CCSEnumeration& item, const wchar_t* name)
{
    const CVXClassStore* store = item.GetClassStore();
    // Without a store there is nothing to search. An empty name is not a duplicate either; it goes
    // on to SetName, which refuses it, and the client gets E_INVALIDARG.
    if (store == nullptr || IsEmptyText(name)) return false;
    const CCSEnumeration* holder = store->FindItem<CCSEnumeration>(name);
    // The comparison is by address. Renaming Color to COLOR finds Color itself and gives false, so
    // the rename goes on; renaming it to size while another enumeration is called Size gives true.
    return holder != nullptr && holder != &item;
}

} // namespace

void RaiseEnumerationNotEditable(VXComException& record, const CCSEnumeration& item)
{
    ThrowVXComException(record, E_FAIL, kEnumerationNotEditable, TextRef(item.GetName()).view());
}

HRESULT CoCSEnumeration::put_Name(const com::Bstr& name)
{
    return Run(L"CoCSEnumeration::put_Name", [&](VXComException& record) {
        CCSEnumeration& item = Connected(record);
        // Comes before the duplicate test, so an enumeration that is locked reports that and not a
        // name clash.
        if (!item.AreAllDefinitionsWritable()) RaiseEnumerationNotEditable(record, item);
        if (NameTakenByAnother(item, name.Get())) ThrowVXComException(record, E_FAIL, kEnumerationNameTaken);
        // Success leaves the lambda here; the lines below run only for a refused rename.
        if (item.SetName(name.Get()) != EditResult::Refused) return;
        // Only an empty name is left to refuse; the rename told why.
        record.SetResult(E_INVALIDARG);
        Rethrow(record);
    });
}

HRESULT CoCSEnumeration::get_Name(com::Bstr* name)
{
    return Run(L"CoCSEnumeration::get_Name", [&](VXComException& record) {
        CheckOutPointer(record, name);
        *name = com::Bstr(Connected(record).GetName());
    });
}

// Reads the flag from the primary definition alone; other definitions are not consulted.
HRESULT CoCSEnumeration::GetFlag(const wchar_t* methodName, com::VARIANT_BOOL* out, bool COMEnumeration::*flag)
{
    return Run(methodName, [&](VXComException& record) {
        const CCSEnumeration& item = Connected(record);
        CheckOutPointer(record, out);
        // The null test has to come first in the expression below, as it guards the member access.
        // No primary definition reads as VARIANT_FALSE, not as an error.
        const COMEnumeration* primary = item.GetPrimaryDefinition();
        *out = primary != nullptr && primary->*flag ? com::VARIANT_TRUE : com::VARIANT_FALSE;
    });
}

HRESULT CoCSEnumeration::PutFlag(const wchar_t* methodName, com::VARIANT_BOOL value, FlagSetter setter)
{
    return Run(methodName, [&](VXComException& record) {
        CCSEnumeration& item = Connected(record);
        if (!item.AreAllDefinitionsWritable()) RaiseEnumerationNotEditable(record, item);
        // Any value but VARIANT_FALSE counts as true, so a client may pass 1 as well as
        // VARIANT_TRUE, which is -1. A refusal is still possible after the test above, as when
        // there is no primary definition, and it gets the same text.
        if ((item.*setter)(value != com::VARIANT_FALSE) == EditResult::Refused) {
            RaiseEnumerationNotEditable(record, item);
        }
    });
}

HRESULT CoCSEnumeration::put_EnumIsClosed(com::VARIANT_BOOL isClosed)
{
    return PutFlag(L"CoCSEnumeration::put_EnumIsClosed", isClosed, &CCSEnumeration::SetEnumIsClosed);
}

HRESULT CoCSEnumeration::get_EnumIsClosed(com::VARIANT_BOOL* isClosed)
{
    return GetFlag(L"CoCSEnumeration::get_EnumIsClosed", isClosed, &COMEnumeration::EnumIsClosed);
}

HRESULT CoCSEnumeration::put_StoreAsInteger(com::VARIANT_BOOL asInteger)
{
    return PutFlag(L"CoCSEnumeration::put_StoreAsInteger", asInteger, &CCSEnumeration::SetStoreAsInteger);
}

HRESULT CoCSEnumeration::get_StoreAsInteger(com::VARIANT_BOOL* asInteger)
{
    return GetFlag(L"CoCSEnumeration::get_StoreAsInteger", asInteger, &COMEnumeration::StoreAsInteger);
}

HRESULT CoCSEnumeration::put_Description(const com::Bstr& description)
{
    return Run(L"CoCSEnumeration::put_Description", [&](VXComException& record) {
        CCSEnumeration& item = Connected(record);
        if (!item.AreAllDefinitionsWritable()) RaiseEnumerationNotEditable(record, item);
        // Unlike the flags, the description has a setter that takes text, so the two refusal
        // points of PutFlag are written out here.
        if (item.SetDescription(description.Get()) == EditResult::Refused) RaiseEnumerationNotEditable(record, item);
    });
}

HRESULT CoCSEnumeration::get_Description(com::Bstr* description)
{
    return Run(L"CoCSEnumeration::get_Description", [&](VXComException& record) {
        CheckOutPointer(record, description);
        *description = com::Bstr(Connected(record).GetDescription());
    });
}
