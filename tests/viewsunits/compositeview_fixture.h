#pragma once

#include "classstore/loadfixture.h"
#include "classstore/vxclassstore.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/filepath.h"
#include "platform/errorinfo.h"
#include "support/threaderror.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace vxtest {

// The composite view fixture (tests/fixtures/views/composite, see its README)
// copied to a temporary folder and loaded, with GUIDs from a counter so that
// saved files are stable.
class CompositeStoreTest : public FixtureStoreTest {
protected:
    CompositeStoreTest() : FixtureStoreTest("../views/composite"), guids_(0x100), scopedGuids_(guids_)
    {
        vx::com::SetErrorInfo(nullptr);  // a stale error would be chained into the next one
    }

    void Load() { ASSERT_EQ(store.LoadRootLibrary(set.WideFile("Root.vxcl")).GetRootResult(), S_OK); }
    void MakeReadOnly(const std::string& fileName) const { ASSERT_EQ(::chmod(set.File(fileName).c_str(), 0444), 0); }

    COMVXClassLibrary& Root() { return *store.GetRootLibrary(); }
    COMVXClassLibrary& Library(const wchar_t* fileName)
    {
        COMVXClassLibrary* library = store.FindIncludedLibrary(fileName);
        EXPECT_NE(library, nullptr) << "no library " << std::string(fileName, fileName + std::wcslen(fileName));
        return *library;
    }

    CCSCompositeView& View(const wchar_t* name)
    {
        CCSCompositeView* view = store.FindItem<CCSCompositeView>(name);
        EXPECT_NE(view, nullptr);
        return *view;
    }
    CCSCompositeViewAttribute& Attribute(const wchar_t* viewName, const wchar_t* name)
    {
        CCSCompositeViewAttribute* attribute = View(viewName).FindAttribute(name);
        EXPECT_NE(attribute, nullptr);
        return *attribute;
    }
    // The names of the view's attributes in order.
    std::vector<std::wstring> AttributeNames(const wchar_t* viewName)
    {
        std::vector<CCSCompositeViewAttribute*> attributes;
        View(viewName).GetAttributes(attributes);
        std::vector<std::wstring> names;
        for (const CCSCompositeViewAttribute* attribute : attributes) names.emplace_back(attribute->GetName());
        return names;
    }

    // The library saved to its file, read back without the byte-order mark
    // and with plain line feeds.
    std::string SavedText(COMVXClassLibrary& library)
    {
        OMLibraryFileWriter writer;
        EXPECT_EQ(library.Save(writer), S_OK) << ThreadErrorDescription();
        return Plain(ReadBytes(vx::ToNativePath(library.GetPath().view())));
    }
    // The first element of the saved text that starts with the opening text,
    // up to its end tag; empty when there is none.
    static std::string Element(const std::string& text, const std::string& opening, const std::string& tag)
    {
        const std::size_t from = text.find("<" + opening);
        if (from == std::string::npos) return {};
        const std::string end = "</" + tag + ">";
        const std::size_t to = text.find(end, from);
        return to == std::string::npos ? std::string() : text.substr(from, to + end.size() - from);
    }
    std::string SavedView(COMVXClassLibrary& library, const std::string& name)
    {
        return Element(SavedText(library), "CompositeView Name=\"" + name + "\"", "CompositeView");
    }

    static std::string Plain(std::string bytes)
    {
        if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);
        std::string out;
        for (char c : bytes) {
            if (c != '\r') out += c;
        }
        return out;
    }

private:
    SequentialGuidSource guids_;
    ScopedGuidSource scopedGuids_;
};

} // namespace vxtest
