#pragma once

#include "classstore/attributewrapperfixture.h"
#include "classstore/cocsclass.h"
#include "classstore/newitemfixture.h"
#include "support/dispatchcall.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace vxtest {

// The plant set loaded: Pump (root library, an Equipment, with the own
// attributes Tag, Rated Flow and Motor and the role attribute Driver),
// Equipment (compiled store, extended in the root), Pipe (Piping, extended in
// the root), Motor (Piping only) and Skid (compiled store only).
class ClassWrapperTest : public PlantStoreTest {
protected:
    // One text of a copied file replaced before the load.
    struct FileChange {
        std::string relative;
        std::string from;
        std::string to;
    };

    explicit ClassWrapperTest(std::initializer_list<FileChange> changes = {})
    {
        for (const FileChange& change : changes) {
            const std::string path = set.File(change.relative);
            std::string bytes = ReadBytes(path);
            const std::size_t at = bytes.find(change.from);
            EXPECT_NE(at, std::string::npos) << change.relative << " lacks " << change.from;
            if (at != std::string::npos) bytes.replace(at, change.from.size(), change.to);
            WriteBytes(path, bytes);
        }
        Load();
    }

    CCSClass& Item(const wchar_t* name) const
    {
        CCSClass* item = store.FindClass(name);
        EXPECT_NE(item, nullptr);
        return *item;
    }
    vx::com::ComPtr<IBXRClass> WrapClass(const wchar_t* name) const
    {
        IBXRClass* face = nullptr;
        EXPECT_EQ(Item(name).GetInterface(&face), S_OK);
        return vx::com::ComPtr<IBXRClass>::Adopt(face);
    }
    // Clears the owner write bit of a copied library file.
    void LockFile(const std::string& relative) const { EXPECT_EQ(::chmod(set.File(relative).c_str(), 0444), 0); }

    static void ExpectError(const DispatchReply& reply, HRESULT hr, const std::wstring& description)
    {
        EXPECT_EQ(reply.hr, hr);
        EXPECT_EQ(reply.description, description);
        EXPECT_FALSE(reply.errorLeftOnThread);
    }
};

// The names of the attribute objects of a vector as the client reads them,
// after the shape: "count@lower bound" first.
inline std::vector<std::wstring> AttributeNames(const DispatchReply& reply)
{
    const vx::com::SafeArray* array = reply.result.array();
    if (array == nullptr) return {L"(no array)"};
    vx::com::SafeArrayBound bound;
    EXPECT_EQ(array->GetBound(1, bound), S_OK);
    std::vector<std::wstring> names{std::to_wstring(bound.count) + L"@" + std::to_wstring(bound.lowerBound)};
    for (std::uint32_t k = 0; k < bound.count; ++k) {
        vx::com::Variant element;
        EXPECT_EQ(array->GetElement({bound.lowerBound + static_cast<std::int32_t>(k)}, element), S_OK);
        if (element.vt() != vx::com::VT_DISPATCH || !element.object()) {
            names.push_back(L"(not an object)");
            continue;
        }
        names.push_back(ReplyText(GetProperty(*element.object(), L"Name")));
    }
    return names;
}

} // namespace vxtest
