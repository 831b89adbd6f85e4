/*
 * Creates a quantity type, optionally based on one already in the store. The shared name and
 * library checks run first, then the base type is resolved, and the new type is made from the
 * name, the base and the library. A base that is given but cannot be resolved stops the creation
 * before anything is made.
 */
#include "classstore/covxclassstoresteps.h"
#include "classstore/covxclassstore.h"

#include "classstore/allitemkinds.h"
#include "globalinclude/variantutil.h"
#include "platform/bstr.h"

namespace com = vx::com;

namespace {

constexpr CreateTexts kQuantityTypeTexts{L"Cannot create an Quantity Type with an empty name",
                                         L"An Quantity Type with the name %ls already exists", true};
constexpr wchar_t kBaseTypeNotText[] = L"Base type must be a string";
constexpr wchar_t kBaseTypeNotFound[] = L"Invalid Base Type %ls";

// The quantity type the new one is based on; null when none is given, and
// for a null or empty text.
const CCSQuantityType* BaseType(VXComException& record, const CVXClassStore& store, const com::Variant& vBaseType)
{
    if (!IsVariantGiven(vBaseType)) return nullptr;
    com::Bstr text;
    const HRESULT hr = VariantToBSTR(vBaseType, text);
    // The conversion's own result is kept but gets a text about the base type, whereas a library
    // value that fails to convert has its failure passed on as it is.
    if (Failed(hr)) ThrowVXComException(record, hr, kBaseTypeNotText);
    // An empty text counts as no base, so it must be caught before the lookup, which would
    // otherwise end in the not-found error.
    if (text.View().empty()) return nullptr;
    const CCSQuantityType* base = store.FindQuantityType(text.Get());
    if (base == nullptr) ThrowVXComException(record, E_FAIL, kBaseTypeNotFound, text.Get());
    return base;
}

} // namespace

HRESULT CoVXClassStore::CreateQuantityType(const com::Bstr& strName, const com::Variant& vOptionalBaseType,
                                           const com::Variant& vLibrary, IBXRQuantityType** ppAssoc)
{
    return Run([&](VXComException& record) {
        CVXClassStore& store = Connected(record);
        CheckOutPointer(record, ppAssoc);
        *ppAssoc = nullptr;
        const wchar_t* name = strName.Get();
        CheckNewName(record, name, kQuantityTypeTexts);
        CheckNameFree<CCSQuantityType>(record, store, name, kQuantityTypeTexts);
        COMVXClassLibrary& library = TargetLibrary(record, store, vLibrary, kQuantityTypeTexts);
        // A null base is a valid outcome and goes on to NewQuantityType as it is; an unknown name
        // such as Length raises "Invalid Base Type Length" here.
        const CCSQuantityType* base = BaseType(record, store, vOptionalBaseType);
        HandOut(record, Made(record, store.NewQuantityType(name, base, &library)), ppAssoc);
    });
}
