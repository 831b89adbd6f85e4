#pragma once

#include "classstore/attributewrapperfixture.h"
#include "classstore/covxclassstore.h"
#include "classstore/newitemfixture.h"
#include "support/dispatchcall.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace vxtest {

// The class store's automation object as a client holds it.
inline vx::com::ComPtr<IBXRClassStore> WrapStore(CVXClassStore& store)
{
    IBXRClassStore* face = nullptr;
    EXPECT_EQ(store.GetInterface(&face), S_OK);
    return vx::com::ComPtr<IBXRClassStore>::Adopt(face);
}

// The object a reply carries as its result; null when it carries none.
inline vx::com::IUnknownBase* ResultObject(const DispatchReply& reply)
{
    return reply.result.vt() == vx::com::VT_DISPATCH ? reply.result.object().Get() : nullptr;
}

// The Name a returned object gives through its own dispatch table.
inline std::wstring ResultName(const DispatchReply& reply)
{
    vx::com::IUnknownBase* object = ResultObject(reply);
    if (object == nullptr) return L"(no object)";
    return ReplyText(GetProperty(*object, L"Name"));
}

// The plant set (Plant.vxcl including Piping.vxci, which includes
// Extras.vxci, and the compiled SystemModel.vxcs with its Units.vxcs), opened
// after an optional change of its files, and the store's automation object.
class ClassStoreWrapperTest : public PlantStoreTest {
protected:
    void Open()
    {
        Load();
        Root().SetModified(false);
        classStore = WrapStore(store);
    }
    // Takes the owner's write permission off a file of the set before Open.
    void MakeReadOnly(const std::string& relative) const
    {
        std::filesystem::permissions(set.File(relative), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
    }

    vx::com::ComPtr<IBXRClassStore> classStore;
};

} // namespace vxtest
