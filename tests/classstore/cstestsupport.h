#pragma once

#include "classstore/csbase.h"
#include "classstore/itemhandle.h"
#include "classstore/ivxcsitem.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/classstorehost.h"
#include "globalinclude/stringpairmap.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/guid.h"
#include "platform/unknown.h"
#include "support/scoped_temp_folder.h"
#include "support/texthelpers.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vxtest {

// {0000000n-0000-0000-0000-000000000000}: distinct, readable GUIDs.
inline vx::com::Guid TestGuid(std::uint32_t n)
{
    vx::com::Guid guid;
    guid.data1 = n;
    return guid;
}

inline StringPairMap Pairs(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> pairs)
{
    StringPairMap map;
    for (const auto& [name, value] : pairs) map.SetAt(name, value);
    return map;
}

// The pairs in order, for comparing maps in one expectation.
inline std::map<std::wstring, std::wstring> AsMap(const StringPairMap& pairs)
{
    std::map<std::wstring, std::wstring> result;
    for (const StringPair& pair : pairs) result[std::wstring(pair.name.view())] = std::wstring(pair.value.view());
    return result;
}

// The document's side of a store: records what the store tells it.
class RecordingStoreHost final : public IClassStoreHost {
public:
    struct Added {
        std::int32_t kind;
        COMVXClassLibrary* library;
        std::wstring name;
        CCSBase* item;
    };

    void OnModifiedChanged(bool modified) override { modifiedFlags.push_back(modified); }
    void OnItemAdded(std::int32_t kind, COMVXClassLibrary* library, std::wstring_view name, CCSBase* item) override
    {
        added.push_back({kind, library, std::wstring(name), item});
    }
    void OnItemRemoved(std::int32_t kind, const ItemHandle& item) override
    {
        removed.push_back({kind, item});
        if (onRemoved) onRemoved(item);
    }
    void OnStoreClosing() override { ++closings; }
    void OnWorkspaceRefresh() override { ++workspaceRefreshes; }

    struct Removed {
        std::int32_t kind;
        ItemHandle item;
    };

    std::vector<bool> modifiedFlags;
    std::vector<Added> added;
    std::vector<Removed> removed;
    // Runs inside each removal notice, as a view's handler would.
    std::function<void(const ItemHandle&)> onRemoved;
    int closings = 0;
    int workspaceRefreshes = 0;
};

// Stands in for an automation wrapper: counts its references and remembers
// whether its object cut it off.
class FakeWrapper final : public vx::com::RefCounted<ivxCSItem> {
public:
    HRESULT QueryInterface(const vx::com::Guid& iid, void** out) override
    {
        if (out == nullptr) return E_POINTER;
        *out = nullptr;
        if (!(iid == kIID_ivxCSItem) && !(iid == kIID_ivxCSBase) && !(iid == vx::com::kIID_IUnknown)) {
            return E_NOINTERFACE;
        }
        AddRef();
        *out = static_cast<ivxCSItem*>(this);
        return S_OK;
    }
    void Disconnect() override { connected_ = false; }
    bool IsConnected() const override { return connected_; }
    CSItemType GetType() const override { return ItemLibrary; }
    const wchar_t* GetName() const override { return nullptr; }
    vx::com::Guid GetGUID() const override { return {}; }

    std::uint32_t References()
    {
        AddRef();
        return Release();
    }

private:
    bool connected_ = true;
};

// A library of the store with a name, optionally a file of its own (made
// read-only on request) and a precedence index.
struct LibrarySetup {
    const wchar_t* name;
    std::int32_t precedence = 0;
    bool compiled = false;
    bool readOnlyFile = false;
};

// Libraries set up by hand: the root library and others appended to the
// store's owned libraries and to its precedence list in the given order.
class StoreLibraries {
public:
    explicit StoreLibraries(CVXClassStore& store) : store_(store) { store.GetRootLibrary()->Name.Assign(L"Root"); }

    COMVXClassLibrary& Root() const { return *store_.GetRootLibrary(); }

    COMVXClassLibrary& Add(const LibrarySetup& setup)
    {
        COMVXClassLibrary& library = store_.AddLibrary();
        library.Name.Assign(setup.name);
        library.PrecedenceIndex = setup.precedence;
        library.Compiled = setup.compiled;
        store_.GetPrecedenceList().push_back(&library);
        if (setup.readOnlyFile) MakeReadOnly(library);
        return library;
    }

    // Gives the library a file of its own whose owner write bit is clear.
    void MakeReadOnly(COMVXClassLibrary& library)
    {
        const std::string name = "lib" + std::to_string(++files_) + ".vxci";
        WriteBytes(folder_.File(name), "<VXClassLibrary/>");
        EXPECT_EQ(::chmod(folder_.File(name).c_str(), 0444), 0);
        library.SetPath(folder_.WideFile(name));
    }

    // A writable file, so that the path is set but the file may be written.
    void GiveWritableFile(COMVXClassLibrary& library)
    {
        const std::string name = "lib" + std::to_string(++files_) + ".vxci";
        WriteBytes(folder_.File(name), "<VXClassLibrary/>");
        library.SetPath(folder_.WideFile(name));
    }

    std::wstring PathOf(const COMVXClassLibrary& library) const { return std::wstring(library.GetPath().view()); }

private:
    CVXClassStore& store_;
    ScopedTempFolder folder_;
    int files_ = 0;
};

// A definition of the kind with its name and GUIDs: a primary with its own GUID,
// or an extension of the item with the given GUID.
template <class Definition>
Definition& Named(Definition& definition, const wchar_t* name, vx::com::Guid primaryGuid,
                  vx::com::Guid referenceGuid = {})
{
    definition.Name.Assign(name);
    definition.PrimaryGUID = primaryGuid;
    definition.ReferenceGUID = referenceGuid;
    return definition;
}

// The names of an enumeration's options, in the order the item gives them.
inline std::vector<std::wstring> OptionNames(const CCSEnumeration& enumeration)
{
    std::vector<COMOption*> options;
    enumeration.GetOptions(options);
    return DefinitionNames(options);
}

// The names of a quantity type's units, in the order the item gives them.
inline std::vector<std::wstring> UOMNames(const CCSQuantityType& quantityType)
{
    std::vector<CCSUOM*> uoms;
    quantityType.GetUOMs(uoms);
    return ItemNames(uoms);
}

} // namespace vxtest
