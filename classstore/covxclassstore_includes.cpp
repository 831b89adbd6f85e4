#include "classstore/covxclassstore.h"

#include "classstore/disciplinevector.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/ominclude.h"
#include "objectmodel/omvxclasslibrary.h"

namespace com = vx::com;

namespace {

constexpr wchar_t kEmptyInclude[] = L"An empty library was given";

// The root library's include entries as its file holds them.
void ListDirectIncludes(const CVXClassStore& store, OwnedStringArray& out)
{
    for (const auto& include : store.GetRootLibrary()->Includes) out.Add(include->FileName);
}

// The file name of every library in precedence order, the root's first.
void ListAllIncludes(const CVXClassStore& store, OwnedStringArray& out)
{
    for (const COMVXClassLibrary* library : store.GetPrecedenceList()) out.Add(library->GetFileName());
}

} // namespace

HRESULT CoVXClassStore::AddInclude(const com::Bstr& strLibrary)
{
    return Run([&](VXComException& record) {
        CVXClassStore& store = Connected(record);
        if (strLibrary.View().empty()) ThrowVXComException(record, E_INVALIDARG, kEmptyInclude);
        // S_FALSE, for the root's own file, goes back to the caller as it is.
        record.SetResult(store.AddInclude(strLibrary.View()));
        if (Failed(record.hr)) Rethrow(record);
    });
}

HRESULT CoVXClassStore::GetIncludes(com::SafeArrayPtr* out, void (*list)(const CVXClassStore&, OwnedStringArray&))
{
    return Run([&](VXComException& record) {
        const CVXClassStore& store = Connected(record);
        CheckOutPointer(record, out);
        OwnedStringArray texts;
        list(store, texts);
        // The same vector of texts as the disciplines of an item.
        record.SetResult(CreateDisciplineVector(texts, *out));
        if (Failed(record.hr)) Rethrow(record);
    });
}

HRESULT CoVXClassStore::get_DirectIncludes(com::SafeArrayPtr* pIncludes)
{
    return GetIncludes(pIncludes, ListDirectIncludes);
}

HRESULT CoVXClassStore::get_AllIncludes(com::SafeArrayPtr* pIncludes) { return GetIncludes(pIncludes, ListAllIncludes); }
