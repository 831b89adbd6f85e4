/*
 * Turns the raw arguments of a new library request into a checked name, a base folder, a file path
 * and a list of class stores. Bad names and unreadable class stores raise through the caller's
 * record, while an unusable base folder quietly gives way to the default.
 */
#include "app/automation/newdocumentarguments.h"

#include "app/automation/defaultdatamodelfolder.h"
#include "classstore/itemnamerules.h"
#include "globalinclude/safearrayelement.h"
#include "globalinclude/safearraylock.h"
#include "globalinclude/variantutil.h"
#include "platform/changetype.h"

#include <cstdint>

namespace com = vx::com;

namespace {

void AddWhenNotEmpty(const com::Bstr& text, OwnedStringArray& out)
{
    if (!text.View().empty()) out.Add(OwnedString(text.View()));
}

void ReadVector(VXComException& record, com::SafeArray* vector, OwnedStringArray& out)
{
    if (vector == nullptr) return;
    SafeArrayLock lock;
    RaiseOnFailure(record, lock.AttachVector(vector, false));
    for (std::int32_t i = 0; i < lock.count; ++i) {
        com::Variant element;
        // Indexes count from the array's own lower bound: a vector of three that starts at 1 is
        // read at 1, 2 and 3. If an element fails here, the texts before it are already in out.
        RaiseOnFailure(record, SafeArrayGetElementAsVariant(*vector, {lock.lowerBound + i}, element));
        if (VariantCategory(element) != com::VT_BSTR) continue;
        com::Bstr text;
        RaiseOnFailure(record, VariantToBSTR(element, text));
        AddWhenNotEmpty(text, out);
    }
}

} // namespace

void CheckNewLibraryName(VXComException& record, std::wstring_view name)
{
    // The dot is refused anywhere, not just as "..", so "My.Lib" fails as well.
    constexpr std::wstring_view kRefused = L"/\\\".:<>|";
    if (name.empty() || name.find_first_of(kRefused) != std::wstring_view::npos) {
        ThrowVXComException(record, E_INVALIDARG, L"The library name %ls is not valid", name);
    }
    std::wstring error;
    if (!ValidateItemName(std::wstring(name).c_str(), error)) ThrowVXComException(record, E_INVALIDARG, L"%ls", error);
}

std::wstring NewDocumentBaseFolder(const com::Variant& given)
{
    com::Bstr folder;
    if (IsVariantGiven(given) && Succeeded(VariantToBSTR(given, folder)) && !folder.View().empty()) {
        return std::wstring(folder.View());
    }
    return GetDefaultDataModelFolder();
}

std::wstring NewLibraryPath(std::wstring_view folder, std::wstring_view name)
{
    std::wstring path(folder);
    // The empty test has to come first, since back() needs a character. "/data" and "/data/" with
    // the name "Lib" both give "/data/Lib/Lib.vxcl".
    if (path.empty() || path.back() != L'/') path += L'/';
    return path.append(name).append(L"/").append(name).append(L".vxcl");
}

void ReadIncludedClassStores(VXComException& record, const com::Variant& given, OwnedStringArray& out)
{
    if (!IsVariantGiven(given)) return;
    const com::Variant* value = given.Resolve();
    if (value->IsArray()) {
        ReadVector(record, value->array(), out);
        return;
    }
    com::Variant text;
    RaiseOnFailure(record, com::ChangeType(*value, com::VT_BSTR, text));
    AddWhenNotEmpty(text.text(), out);
}
