#pragma once

#include "classstore/associationwrapperfixture.h"
#include "support/comidentity.h"
#include "support/dispatchcall.h"
#include "viewsunits/cocscompositeview.h"
#include "viewsunits/cocscompositeviewattribute.h"
#include "viewsunits/compositeview_fixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>

namespace vxtest {

// The composite view fixture (see its README), loaded after an optional
// change of its copied files, with the automation wrappers of its views and
// attributes as a client holds them.
class CompositeWrapperTest : public CompositeStoreTest {
protected:
    struct FileChange {
        std::string fileName;
        std::string from;
        std::string to;
    };

    explicit CompositeWrapperTest(std::initializer_list<FileChange> changes = {},
                                  std::initializer_list<std::string> readOnly = {})
    {
        for (const FileChange& change : changes) {
            const std::string path = set.File(change.fileName);
            std::string bytes = ReadBytes(path);
            const std::size_t at = bytes.find(change.from);
            EXPECT_NE(at, std::string::npos) << change.fileName << " lacks " << change.from;
            if (at != std::string::npos) bytes.replace(at, change.from.size(), change.to);
            WriteBytes(path, bytes);
        }
        for (const std::string& fileName : readOnly) MakeReadOnly(fileName);
        Load();
        Root().SetModified(false);
    }

    vx::com::ComPtr<IBXRCompositeView> WrapView(const wchar_t* name)
    {
        IBXRCompositeView* face = nullptr;
        EXPECT_EQ(View(name).GetInterface(&face), S_OK);
        return vx::com::ComPtr<IBXRCompositeView>::Adopt(face);
    }
    vx::com::ComPtr<IBXRCompositeViewAttribute> WrapAttribute(const wchar_t* viewName, const wchar_t* name)
    {
        IBXRCompositeViewAttribute* face = nullptr;
        EXPECT_EQ(Attribute(viewName, name).GetInterface(&face), S_OK);
        return vx::com::ComPtr<IBXRCompositeViewAttribute>::Adopt(face);
    }

    static void ExpectError(const DispatchReply& reply, HRESULT hr, const std::wstring& description)
    {
        EXPECT_EQ(reply.hr, hr);
        EXPECT_EQ(reply.description, description);
        EXPECT_FALSE(reply.errorLeftOnThread);
    }
};

// A text result as the client sees it; "(null)" for a null text.
inline std::wstring TextOf(const DispatchReply& reply)
{
    if (reply.result.vt() != vx::com::VT_BSTR) return L"(not a text)";
    return reply.result.text().IsNull() ? L"(null)" : std::wstring(reply.result.text().View());
}

// The object a reply carries; null when it carries none.
inline vx::com::IUnknownBase* ObjectOf(const DispatchReply& reply)
{
    return reply.result.vt() == vx::com::VT_DISPATCH ? reply.result.object().Get() : nullptr;
}

// The named property of each object of a vector, after its shape as
// "count@lower bound".
inline std::vector<std::wstring> PropertyOfEach(const DispatchReply& reply, const wchar_t* property)
{
    const vx::com::SafeArray* array = reply.result.array();
    if (array == nullptr) return {L"(no array)"};
    vx::com::SafeArrayBound bound;
    EXPECT_EQ(array->GetBound(1, bound), S_OK);
    std::vector<std::wstring> texts{std::to_wstring(bound.count) + L"@" + std::to_wstring(bound.lowerBound)};
    for (std::uint32_t k = 0; k < bound.count; ++k) {
        vx::com::Variant element;
        EXPECT_EQ(array->GetElement({bound.lowerBound + static_cast<std::int32_t>(k)}, element), S_OK);
        if (element.vt() != vx::com::VT_DISPATCH || !element.object()) {
            texts.push_back(L"(not an object)");
            continue;
        }
        texts.push_back(TextOf(GetProperty(*element.object(), property)));
    }
    return texts;
}

} // namespace vxtest
