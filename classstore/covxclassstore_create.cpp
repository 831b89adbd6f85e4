/*
 * Creates classes, enumerations and unit sets in the store, and holds the name and library checks
 * that the other creation members share. Each Create works inside Run, so a step that fails raises
 * through the record and the later steps are skipped. The name is tested first, then whether its
 * kind already uses it, then the library; after that the New operation makes the item and HandOut
 * gives its interface to the caller. The CreateTexts passed along supply each kind's messages and
 * its rule for an empty library text.
 */
#include "classstore/covxclassstoresteps.h"
#include "classstore/covxclassstore.h"

#include "classstore/allitemkinds.h"
#include "globalinclude/stringhelpers.h"
#include "globalinclude/variantutil.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/bstr.h"

namespace com = vx::com;

namespace {

constexpr wchar_t kEmptyLibraryName[] = L"Empty library name given";
constexpr wchar_t kLibraryNotFound[] = L"Could not find library %ls";
constexpr wchar_t kLibraryNotEditable[] = L"Library %ls cannot be edited";

// With false as the last field, a library text of length 0 goes on to the lookup and ends in
// E_FAIL unless some library has an empty Name; for an enumeration the same text gives
// E_INVALIDARG.
constexpr CreateTexts kClassTexts{L"Cannot create a class with an empty class name",
                                  L"A class with the name %ls already exists", false};
constexpr CreateTexts kEnumerationTexts{L"Cannot create a enumeration with an empty enumeration name",
                                        L"A enumeration with the name %ls already exists", true};
constexpr CreateTexts kUnitSetTexts{L"Cannot create an Unit Set with an empty name",
                                    L"An Unit Set with the name %ls already exists", true};

// The pointer is borrowed: the store's own list goes on holding the library.
COMVXClassLibrary* FindOwnedLibrary(const CVXClassStore& store, const wchar_t* name)
{
    for (const auto& library : store.GetLibraries()) {
        if (StringEqualNoCase(library->Name.c_str(), name)) return library.get();
    }
    return nullptr;
}

COMVXClassLibrary& NamedLibrary(VXComException& record, const CVXClassStore& store, const com::Variant& vLibrary,
                                const CreateTexts& texts)
{
    com::Bstr text;
    record.SetResult(VariantToBSTR(vLibrary, text));
    if (Failed(record.hr)) Rethrow(record);
    if (text.IsNull() || (texts.emptyLibraryRefused && text.View().empty())) {
        ThrowVXComException(record, E_INVALIDARG, kEmptyLibraryName);
    }
    COMVXClassLibrary* library = FindOwnedLibrary(store, text.Get());
    if (library == nullptr) ThrowVXComException(record, E_FAIL, kLibraryNotFound, text.Get());
    return *library;
}

} // namespace

void CheckNewName(VXComException& record, const wchar_t* name, const CreateTexts& texts)
{
    if (name == nullptr || name[0] == L'\0') ThrowVXComException(record, E_INVALIDARG, texts.emptyName);
}

COMVXClassLibrary& TargetLibrary(VXComException& record, const CVXClassStore& store, const com::Variant& vLibrary,
                                 const CreateTexts& texts)
{
    // Leaving vLibrary out picks the root library, which has to pass CanCreateIn like a named one,
    // so a Create without a library can still end in E_FAIL.
    COMVXClassLibrary& library =
        IsVariantGiven(vLibrary) ? NamedLibrary(record, store, vLibrary, texts) : *store.GetRootLibrary();
    // An item made where it cannot be saved would be lost without a word.
    if (!store.CanCreateIn(&library)) ThrowVXComException(record, E_FAIL, kLibraryNotEditable, library.Name.c_str());
    return library;
}

// The New operations refuse only the libraries that CanCreateIn refuses, with
// E_ACCESSDENIED and their reason on the thread.
void RaiseNotMade(VXComException& record)
{
    record.SetResult(E_ACCESSDENIED);
    Rethrow(record);
}

HRESULT CoVXClassStore::CreateClass(const com::Bstr& strClassName, const com::Variant& vLibrary, IBXRClass** ppClass)
{
    return Run([&](VXComException& record) {
        // Comes before *ppClass is cleared, so a disconnected object leaves the caller's pointer
        // as it was.
        CVXClassStore& store = Connected(record);
        CheckOutPointer(record, ppClass);
        *ppClass = nullptr;
        const wchar_t* name = strClassName.Get();
        CheckNewName(record, name, kClassTexts);
        // Comes before the library is looked up, so a name already in use is the error reported
        // even when vLibrary is wrong as well.
        CheckNameFree<CCSClass>(record, store, name, kClassTexts);
        COMVXClassLibrary& library = TargetLibrary(record, store, vLibrary, kClassTexts);
        // NewClass signals a refusal with a null item; Made raises it before HandOut is entered,
        // so HandOut can take the item by reference.
        HandOut(record, Made(record, store.NewClass(name, &library)), ppClass);
    });
}

HRESULT CoVXClassStore::CreateEnumeration(const com::Bstr& strEnumerationName, const com::Variant& vLibrary,
                                          IBXREnumeration** ppClass)
{
    return Run([&](VXComException& record) {
        CVXClassStore& store = Connected(record);
        CheckOutPointer(record, ppClass);
        *ppClass = nullptr;
        const wchar_t* name = strEnumerationName.Get();
        CheckNewName(record, name, kEnumerationTexts);
        CheckNameFree<CCSEnumeration>(record, store, name, kEnumerationTexts);
        COMVXClassLibrary& library = TargetLibrary(record, store, vLibrary, kEnumerationTexts);
        HandOut(record, Made(record, store.NewEnumeration(name, &library)), ppClass);
    });
}

HRESULT CoVXClassStore::CreateUnitSet(const com::Bstr& strName, const com::Variant& vLibrary, IBXRUnitSet** ppUnitSet)
{
    return Run([&](VXComException& record) {
        // The pointer is tested before the connection here, the reverse of CreateClass, so a null
        // pointer on a disconnected object gives the pointer error and not the disconnect error.
        CheckOutPointer(record, ppUnitSet);
        CVXClassStore& store = Connected(record);
        *ppUnitSet = nullptr;
        const wchar_t* name = strName.Get();
        CheckNewName(record, name, kUnitSetTexts);
        CheckNameFree<CCSUnitSet>(record, store, name, kUnitSetTexts);
        COMVXClassLibrary& library = TargetLibrary(record, store, vLibrary, kUnitSetTexts);
        HandOut(record, Made(record, store.NewUnitSet(name, &library)), ppUnitSet);
    });
}
