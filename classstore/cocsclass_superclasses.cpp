#include "classstore/cocsclass.h"

#include "classstore/disciplinevector.h"
#include "globalinclude/ownedstringarray.h"
#include "globalinclude/safearrayelement.h"
#include "globalinclude/safearraylock.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/variantutil.h"

#include <cstdint>
#include <optional>

namespace com = vx::com;

namespace {

// The texts of a vector of any lower bound in their order, empty ones passed
// over; the whole vector is read before the caller changes anything.
OwnedStringArray ReadNameVector(VXComException& record, com::SafeArray* vector)
{
    if (vector == nullptr) RaiseInvalidPointer(record, std::nullopt);
    SafeArrayLock lock;
    RaiseOnFailure(record, lock.AttachVector(vector, false));
    OwnedStringArray names;
    for (std::int32_t i = 0; i < lock.count; ++i) {
        com::Variant element;
        RaiseOnFailure(record, SafeArrayGetElementAsVariant(*vector, {lock.lowerBound + i}, element));
        com::Bstr text;
        RaiseOnFailure(record, VariantToBSTR(element, text));
        if (!IsEmptyText(text.Get())) names.Add(OwnedString(text.Get()));
    }
    return names;
}

} // namespace

// Superclass names travel as discipline names do: one text each, in order,
// duplicates kept.
HRESULT CoCSClass::get_SuperClasses(com::SafeArrayPtr* superClasses)
{
    return Run([&](VXComException& record) {
        const CCSClass& item = Connected(record);
        CheckOutPointer(record, superClasses);
        OwnedStringArray names;
        item.GetSuperClassNames(names);
        RaiseOnFailure(record, CreateDisciplineVector(names, *superClasses));
    });
}

HRESULT CoCSClass::put_SuperClasses(com::SafeArray* superClasses)
{
    return Run([&](VXComException& record) {
        CCSClass& item = Connected(record);
        const OwnedStringArray names = ReadNameVector(record, superClasses);
        if (!item.CanSetSuperClasses(names)) RaiseClassNotEditable(record, item);
        CheckClassEditTaken(record, item.SetSuperClasses(names), item);
    });
}

HRESULT CoCSClass::AddSuperClass(const com::Bstr& name)
{
    return Run([&](VXComException& record) {
        CCSClass& item = Connected(record);
        CheckClassEditTaken(record, item.AddSuperClassName(name.Get()), item);
    });
}
