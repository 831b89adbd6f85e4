#pragma once

#include "classview_editfixture.h"
#include "compositewrapperfixture.h"
#include "support/dispatchcall.h"
#include "viewsunits/cocsclassview.h"
#include "viewsunits/cocsclassviewattribute.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace vxtest {

// The hidden view of the edit set's node attribute.
inline constexpr wchar_t kNodeView[] = L"{F1E30000-0000-0000-0000-000000000021}";

// The class view edit set (see tests/fixtures/views/classviewedits/README.md),
// loaded after the files named are made read-only, with the automation
// wrappers of its views and attributes as a client holds them. R.vxcl is the
// root; StoreOnly lies only in the compiled S.vxcs, Datasheet there and in R.
class ClassViewWrapperTest : public ClassViewEditTest {
protected:
    explicit ClassViewWrapperTest(std::initializer_list<std::string> readOnly = {})
    {
        for (const std::string& file : readOnly) MakeReadOnly(file);
        Load();
        Root().SetModified(false);
        Library(L"B.vxci").SetModified(false);
        Library(L"N.vxci").SetModified(false);
        log.Clear();
    }

    vx::com::ComPtr<IBXRClassView> WrapView(const wchar_t* name)
    {
        IBXRClassView* face = nullptr;
        EXPECT_EQ(View(name).GetInterface(&face), S_OK);
        return vx::com::ComPtr<IBXRClassView>::Adopt(face);
    }
    vx::com::ComPtr<IBXRClassViewAttribute> WrapAttribute(const wchar_t* view, const wchar_t* name)
    {
        IBXRClassViewAttribute* face = nullptr;
        EXPECT_EQ(Attribute(view, name).GetInterface(&face), S_OK);
        return vx::com::ComPtr<IBXRClassViewAttribute>::Adopt(face);
    }

    // The saved library's definition of the class view of that name, its
    // attribute definitions included.
    std::string SavedClassView(COMVXClassLibrary& library, const std::string& name)
    {
        const std::string views = ElementLines(SavedBytes(library), "ClassView");
        const std::size_t at = views.find("<ClassView Name=\"" + name + "\"");
        if (at == std::string::npos) return "";
        const std::size_t end = views.find("</ClassView>", at);
        return views.substr(at, end == std::string::npos ? std::string::npos : end - at);
    }

    static void ExpectError(const DispatchReply& reply, HRESULT hr, const std::wstring& description)
    {
        EXPECT_EQ(reply.hr, hr);
        EXPECT_EQ(reply.description, description);
        EXPECT_FALSE(reply.errorLeftOnThread);
    }
};

} // namespace vxtest
