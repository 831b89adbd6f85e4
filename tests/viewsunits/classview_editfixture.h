#pragma once

#include "classview_fixture.h"

#include "support/texthelpers.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace vxtest {

// The class view set of ClassViewSetTest with the additions of
// tests/fixtures/views/classviewedits: Top has a plain attribute Tag beside
// its node, Top::CV maps Tag and the deepest node view's binding maps Leaf,
// both to CV::x; Top carries application fields.
class ClassViewEditTest : public ClassViewSetTest {
protected:
    ClassViewEditTest()
    {
        std::filesystem::copy(FixtureFolder(), folder.Path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }

    static std::string FixtureFolder() { return std::string(VX_FIXTURES_DIR) + "/views/classviewedits"; }
    static std::string Golden(const std::string& name) { return ReadBytes(FixtureFolder() + "/golden/" + name); }

    // Read-only by its mode bits, before the set loads.
    void MakeReadOnly(const std::string& file) { ASSERT_EQ(::chmod(folder.File(file).c_str(), 0444), 0); }

    // The names of the attribute definitions that the library's definition of
    // the view lists, in order.
    std::vector<std::wstring> AttributeDefinitionNames(COMVXClassLibrary& library, const wchar_t* view)
    {
        for (const auto& definition : library.ClassViews) {
            if (definition->Name.view() == view) return DefinitionNames(definition->Attributes);
        }
        return {L"<no definition>"};
    }

    bool AnyLibraryModified()
    {
        return Root().IsModified() || Library(L"B.vxci").IsModified() || Library(L"N.vxci").IsModified();
    }
};

} // namespace vxtest
