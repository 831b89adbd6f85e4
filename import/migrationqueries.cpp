/*
 * Answers questions about classes from the store without changing it: the superclass names as an
 * array, and whether an attribute fits a multiplicity. Both answers check their out pointer first
 * and report a failure by throwing through the record, not by a return value. An unknown class
 * ends either answer quietly. The attribute search is a function of its own on which the
 * validation builds.
 */
#include "import/migrationqueries.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/textref.h"
#include "globalinclude/vxcomexception.h"
#include "platform/nocase.h"
#include "platform/safearray.h"

#include <cstdint>
#include <new>
#include <vector>

namespace {

// An element whose copy cannot be made says so in place of the name, so that
// the service still learns how many names there are.
vx::com::Variant NameElement(const OwnedString& name)
{
    try {
        return vx::com::Variant::FromText(vx::com::Bstr(name.view()));
    } catch (const std::bad_alloc&) {
        return vx::com::Variant::FromError(E_OUTOFMEMORY);
    }
}

// An empty request or "1" fits whatever the attribute has; any other text needs an attribute whose
// own multiplicity is n. So "1" against n passes, while "n" against an own "1" does not. The null
// test must come before the comparison, which needs a real text.
bool MultiplicityFits(const CCSClassAttribute& attribute, std::wstring_view multiplicity)
{
    const wchar_t* own = attribute.GetMultiplicity();
    return multiplicity.empty() || (own != nullptr && vx::EqualNoCase(own, L"n")) ||
           vx::EqualNoCase(multiplicity, L"1");
}

} // namespace

void AnswerSuperClasses(VXComException& record, const CVXClassStore& store, const vx::com::Bstr& className,
                        vx::com::SafeArrayPtr* names)
{
    CheckOutPointer(record, names);
    const CCSClass* found = store.FindClass(className.c_str());
    if (found == nullptr) return;
    OwnedStringArray superclasses;
    found->GetSuperClassNames(superclasses);
    // Filled here and moved to the caller only when complete, so a throw on the way never hands
    // out a half-filled array.
    vx::com::SafeArrayPtr array;
    record.SetResult(vx::com::SafeArray::Create(
        vx::com::VT_VARIANT, {{static_cast<std::uint32_t>(superclasses.size()), 1}}, array));
    if (Failed(record.hr)) Rethrow(record);
    for (std::size_t i = 0; i < superclasses.size(); ++i) {
        // Indexes follow the lower bound of 1: superclasses[0] goes to element 1, and of three
        // names the last goes to element 3.
        record.SetResult(array->PutElement({static_cast<std::int32_t>(i + 1)}, NameElement(superclasses[i])));
        if (Failed(record.hr)) Rethrow(record);
    }
    *names = std::move(array);
}

const CCSClassAttribute* FindMigrationAttribute(const CVXClassStore& store, const wchar_t* className,
                                                const wchar_t* attributeName)
{
    const CCSClass* found = store.FindClass(className);
    if (found == nullptr) return nullptr;
    // The class's own search wins; the subclasses are tried only when it finds nothing.
    if (const CCSClassAttribute* attribute = found->FindAttribute(attributeName, false)) return attribute;
    std::vector<CCSClass*> subclasses;
    found->GetSubClasses(subclasses);
    for (const CCSClass* subclass : subclasses) {
        if (const CCSClassAttribute* attribute = subclass->FindAttribute(attributeName, false)) return attribute;
    }
    return nullptr;
}

void AnswerValidateAttribute(VXComException& record, const CVXClassStore& store, const vx::com::Bstr& className,
                             const vx::com::Bstr& attributeName, const vx::com::Bstr& multiplicity,
                             vx::com::VARIANT_BOOL* valid, vx::com::Bstr* referencedClass)
{
    CheckOutPointer(record, valid);
    *valid = vx::com::VARIANT_FALSE;
    const CCSClassAttribute* attribute = FindMigrationAttribute(store, className.c_str(), attributeName.c_str());
    // Leaves valid at false and referencedClass untouched.
    if (attribute == nullptr) return;
    if (!MultiplicityFits(*attribute, multiplicity.View())) {
        // The throw leaves the function, so the lines below run only for a fitting multiplicity.
        ThrowVXComException(record, E_FAIL, L"The multiplicity %ls passed for attribute %ls is not valid for class %ls",
                            multiplicity.c_str(), attributeName.c_str(), TextRef(attribute->GetClassName()).view());
    }
    *valid = vx::com::VARIANT_TRUE;
    if (referencedClass != nullptr) *referencedClass = vx::com::Bstr(attribute->GetClassName());
}
