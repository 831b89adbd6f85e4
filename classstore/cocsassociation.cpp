/*
 * Carries the name and disciplines of an association between automation clients and the live item,
 * and defines the checks that the role properties share. Each property method passes a body to
 * Run, which supplies the error record; the body reaches the item through Connected and raises
 * when a check fails.
 */
#include "classstore/cocsassociation.h"

#include "classstore/disciplinevector.h"
#include "globalinclude/ownedstringarray.h"

namespace com = vx::com;

void CheckRoleIndex(VXComException& record, std::int32_t iRole)
{
    if (iRole != 0 && iRole != 1) ThrowVXComException(record, E_INVALIDARG, kRoleIndexOutOfRange);
}

void CheckAssociationWritable(VXComException& record, const CCSAssociation& association, const wchar_t* message)
{
    if (!association.AreAllDefinitionsWritable()) ThrowVXComException(record, E_FAIL, message, association.GetName());
}

void CheckEditTaken(VXComException& record, EditResult result, const CCSAssociation& association,
                    const wchar_t* message)
{
    // Refused is the one result that raises; whatever else the edit answers passes as taken.
    if (result == EditResult::Refused) ThrowVXComException(record, E_FAIL, message, association.GetName());
}

HRESULT CCSAssociation::CreateCoObject(com::ComPtr<ivxCSItem>& out)
{
    void* created = nullptr;
    const HRESULT hr = CoCSAssociation::CreateInstance(this, ivxCSAssociation::kIID, &created);
    // The void pointer must first go back to the interface that kIID asked for; only from that
    // type can it be converted to ivxCSItem.
    if (Succeeded(hr)) out = com::ComPtr<ivxCSItem>::Adopt(static_cast<ivxCSAssociation*>(created));
    return hr;
}

HRESULT CoCSAssociation::put_Name(const com::Bstr& name)
{
    return Run([&](VXComException& record) {
        CCSAssociation& association = Connected(record);
        CheckAssociationWritable(record, association, kRoleAttributeNotEditable);
        record.SetResult(association.SetName(name.Get()));
        if (Failed(record.hr)) Rethrow(record);
    });
}

HRESULT CoCSAssociation::get_Name(com::Bstr* name)
{
    return Run([&](VXComException& record) {
        CheckOutPointer(record, name);
        *name = com::Bstr(Connected(record).GetName());
    });
}

HRESULT CoCSAssociation::put_Disciplines(com::SafeArray* disciplines)
{
    return Run([&](VXComException& record) {
        CCSAssociation& association = Connected(record);
        OwnedStringArray names;
        // The names are read before the item is edited, so a vector that raises leaves its
        // disciplines alone.
        ReadDisciplineVector(record, disciplines, names);
        CheckEditTaken(record, association.SetDisciplines(names), association, kRoleAttributeNotEditable);
    });
}

HRESULT CoCSAssociation::get_Disciplines(com::SafeArrayPtr* disciplines)
{
    return Run([&](VXComException& record) {
        CheckOutPointer(record, disciplines);
        AnswerDisciplines(record, Connected(record), *disciplines);
    });
}
