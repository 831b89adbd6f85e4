/*
 * Creates a composite view and ties it to an existing class. The class is looked up before the
 * view is made, so an unknown class name changes nothing in the store; once the view exists, the
 * class name is written into its primary definition and the interface is handed out.
 */
#include "classstore/covxclassstoresteps.h"
#include "classstore/covxclassstore.h"

#include "classstore/allitemkinds.h"

namespace com = vx::com;

namespace {

constexpr CreateTexts kCompositeViewTexts{L"Cannot create a Composite View with an empty name",
                                          L"A Composite View with the name %ls already exists", true};
constexpr wchar_t kClassNotFound[] = L"The class %ls could not be found";

// The reference is to the store's own item and has to stay valid while NewCompositeView runs,
// because SetViewedClass reads the name from it afterwards.
CCSClass& ViewedClass(VXComException& record, const CVXClassStore& store, const wchar_t* className)
{
    CCSClass* viewed = store.FindClass(className);
    if (viewed == nullptr) ThrowVXComException(record, E_FAIL, kClassNotFound, className);
    return *viewed;
}

// The view is new and its one definition lies in the editable target library,
// so its primary takes the class as the class item spells its name.
void SetViewedClass(CCSCompositeView& view, const CCSClass& viewed)
{
    // Used without a null test, which holds only because the view has just been made with its
    // definition; do not call this for a view of unknown state.
    COMCompositeView* primary = view.GetPrimaryDefinition();
    primary->ClassName.Assign(viewed.GetName());
    // The name is written straight into the definition's field, so the modified mark is set along
    // with it.
    primary->SetModified(true);
}

} // namespace

HRESULT CoVXClassStore::CreateCompositeView(const com::Bstr& strCompositeName, const com::Bstr& strClassName,
                                            const com::Variant& vLibrary, IBXRCompositeView** ppClass)
{
    return Run([&](VXComException& record) {
        CVXClassStore& store = Connected(record);
        CheckOutPointer(record, ppClass);
        *ppClass = nullptr;
        const wchar_t* name = strCompositeName.Get();
        CheckNewName(record, name, kCompositeViewTexts);
        CheckNameFree<CCSCompositeView>(record, store, name, kCompositeViewTexts);
        // Comes before TargetLibrary, so an unknown class is reported ahead of a wrong library.
        const CCSClass& viewed = ViewedClass(record, store, strClassName.Get());
        COMVXClassLibrary& library = TargetLibrary(record, store, vLibrary, kCompositeViewTexts);
        CCSCompositeView& view = Made(record, store.NewCompositeView(name, &library));
        SetViewedClass(view, viewed);
        HandOut(record, view, ppClass);
    });
}
