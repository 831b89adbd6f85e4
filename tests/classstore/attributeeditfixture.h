#pragma once

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/definitionlibrary.h"
#include "classstore/newitemfixture.h"
#include "support/scoped_temp_folder.h"
#include "support/texthelpers.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

namespace vxtest {

// The plant fixture for attribute edits: helpers to change the copied files
// before the load and to read the class definitions' attribute lists after.
class AttributeEditTest : public PlantStoreTest {
protected:
    // Replaces the first occurrence of the text in the copied file.
    void ChangeFile(const std::string& relative, const std::string& from, const std::string& to)
    {
        const std::string path = set.File(relative);
        std::string bytes = ReadBytes(path);
        const std::size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << relative << " lacks " << from;
        bytes.replace(at, from.size(), to);
        WriteBytes(path, bytes);
    }

    void MakeReadOnly(const std::string& relative) { ::chmod(set.File(relative).c_str(), 0444); }

    // The root extends Pipe's attributes Diameter and Material, whose primaries
    // lie in Piping.vxci.
    void ExtendPipeAttributesInRoot()
    {
        ChangeFile("Project/Plant.vxcl", "  <Association Name=\"PumpDrivenBy\"",
                   "  <ClassAttributes ReferenceGUID=\"{C1A55000-0000-0000-0000-000000000003}\">\r\n"
                   "    <ClassName>Pipe</ClassName>\r\n"
                   "    <Attribute Name=\"Diameter\" ReferenceGUID=\"{A77B0000-0000-0000-0000-000000000031}\">\r\n"
                   "      <DisplayName>Bore</DisplayName>\r\n"
                   "    </Attribute>\r\n"
                   "    <Attribute Name=\"Material\" ReferenceGUID=\"{A77B0000-0000-0000-0000-000000000032}\">\r\n"
                   "      <DisplayName>Pipe material</DisplayName>\r\n"
                   "    </Attribute>\r\n"
                   "  </ClassAttributes>\r\n"
                   "  <Association Name=\"PumpDrivenBy\"");
    }

    // Piping.vxci defines Valve, a class without attributes.
    void AddValveToPiping()
    {
        ChangeFile("Project/Piping.vxci", "</VXClassLibrary>",
                   "  <Class Name=\"Valve\" PrimaryGUID=\"{C1A55000-0000-0000-0000-000000000006}\">\r\n"
                   "    <CategoryName>Piping</CategoryName>\r\n"
                   "  </Class>\r\n"
                   "</VXClassLibrary>");
    }

    CCSClass& Class(const wchar_t* name)
    {
        CCSClass* item = store.FindClass(name);
        EXPECT_NE(item, nullptr) << "no class " << Text(name);
        return *item;
    }

    // The attribute of the name that the class shows: own, role or inherited.
    static CCSClassAttribute* Attribute(const CCSClass& owner, const wchar_t* name)
    {
        return name != nullptr ? owner.FindAttribute(name, false) : nullptr;
    }

    static std::vector<std::wstring> OwnNames(const CCSClass& owner) { return ItemNames(owner.GetOwnAttributes()); }

    // The names of the attribute definitions of the class's definition in the
    // library, in list order.
    static std::vector<std::wstring> DefinitionNamesIn(const CCSClass& owner, const COMVXClassLibrary* library)
    {
        const COMClass* definition = FirstDefinitionIn(owner.GetDefinitions(), library);
        EXPECT_NE(definition, nullptr);
        return definition != nullptr ? DefinitionNames(definition->Attributes) : std::vector<std::wstring>{};
    }

    std::vector<bool> ModifiedFlags() const
    {
        std::vector<bool> flags;
        for (const auto& library : store.GetLibraries()) flags.push_back(library->IsModified());
        return flags;
    }

    std::vector<bool> NothingModified() const { return std::vector<bool>(store.GetLibraries().size(), false); }

    // The bytes of the library's file as it lies on disk now.
    std::string FileBytes(const COMVXClassLibrary& library) const
    {
        return ReadBytes(vx::ToNativePath(library.GetPath().view()));
    }
};

} // namespace vxtest
