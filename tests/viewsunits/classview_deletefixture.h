#pragma once

#include "classview_fixture.h"

#include "support/texthelpers.h"

#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vxtest {

// The set of tests/fixtures/views/classviewdelete (its README tells what it
// holds) over the class view set, in a temporary folder.
class ClassViewDeleteTest : public ClassViewSetTest {
protected:
    static constexpr wchar_t kPortView[] = L"{F1E30000-0000-0000-0000-0000000000C0}";
    static constexpr wchar_t kNodeView[] = L"{F1E30000-0000-0000-0000-000000000021}";
    static constexpr wchar_t kSubNodeView[] = L"{F1E30000-0000-0000-0000-000000000022}";

    ClassViewDeleteTest()
    {
        std::filesystem::copy(std::string(VX_FIXTURES_DIR) + "/views/classviewdelete", folder.Path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }

    // Loads the set and forgets what the load wrote to the log.
    void LoadSet()
    {
        Load();
        log.Clear();
    }

    // The library as its file reads after a Save.
    std::unique_ptr<COMVXClassLibrary> Saved(COMVXClassLibrary& library)
    {
        OMLibraryFileWriter writer;
        EXPECT_EQ(library.Save(writer), S_OK);
        auto saved = std::make_unique<COMVXClassLibrary>();
        EXPECT_EQ(saved->Load(library.GetPath().view()), S_OK);
        return saved;
    }

    // Replaces the first occurrence of the text in the copied file.
    void ReplaceInFile(const std::string& file, const std::string& from, const std::string& to)
    {
        std::string bytes = ReadBytes(folder.File(file));
        const std::size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        bytes.replace(at, from.size(), to);
        WriteBytes(folder.File(file), bytes);
    }

    // Clears the owner write bit of the copied file.
    void MakeReadOnly(const std::string& file) { EXPECT_EQ(::chmod(folder.File(file).c_str(), 0444), 0); }

    static std::vector<std::wstring> ViewNames(const COMVXClassLibrary& library)
    {
        return DefinitionNames(library.ClassViews);
    }
    static std::vector<std::wstring> BindingNames(const COMVXClassLibrary& library)
    {
        return DefinitionNames(library.ClassViewBindings);
    }
    // The names of the attribute definitions that the library's definition of
    // the view holds; empty when it has none.
    static std::vector<std::wstring> AttributeNamesIn(const COMVXClassLibrary& library, const wchar_t* view)
    {
        for (const auto& definition : library.ClassViews) {
            if (definition->Name.view() == view) return DefinitionNames(definition->Attributes);
        }
        return {};
    }

    bool AnyModified() const
    {
        for (const auto& library : store.GetLibraries()) {
            if (library->IsModified()) return true;
        }
        return false;
    }
};

} // namespace vxtest
