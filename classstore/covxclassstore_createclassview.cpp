/*
 * Creates a class view, with a name check of its own in place of the shared CheckNameFree. The
 * other steps are the shared ones, in the usual order of name, library, making and hand-out.
 */
#include "classstore/covxclassstoresteps.h"
#include "classstore/covxclassstore.h"

#include "classstore/allitemkinds.h"

namespace com = vx::com;

namespace {

constexpr CreateTexts kClassViewTexts{L"Cannot create a Class View with an empty class name",
                                      L"A Class View with the name %ls already exists", false};

// A class view whose merged "Disable" property is exactly "True" gives up its
// name: a new definition of that name joins it.
void CheckClassViewNameFree(VXComException& record, const CVXClassStore& store, const wchar_t* name)
{
    // With a view Pump in the store, creating Pump again raises E_FAIL while that view is enabled;
    // once it is disabled the test passes and NewClassView receives the name.
    const CCSClassView* namesake = store.FindItem<CCSClassView>(name);
    if (namesake != nullptr && !namesake->IsDisabled()) {
        ThrowVXComException(record, E_FAIL, kClassViewTexts.duplicate, name);
    }
}

} // namespace

HRESULT CoVXClassStore::CreateClassView(const com::Bstr& strClassName, const com::Variant& vLibrary,
                                        IBXRClassView** ppClass)
{
    return Run([&](VXComException& record) {
        CVXClassStore& store = Connected(record);
        CheckOutPointer(record, ppClass);
        *ppClass = nullptr;
        const wchar_t* name = strClassName.Get();
        CheckNewName(record, name, kClassViewTexts);
        // CheckNameFree would refuse a disabled namesake too, and so block the added definition.
        CheckClassViewNameFree(record, store, name);
        COMVXClassLibrary& library = TargetLibrary(record, store, vLibrary, kClassViewTexts);
        HandOut(record, Made(record, store.NewClassView(name, &library)), ppClass);
    });
}
