#include "import/importmerges.h"

#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "import/impmergetestsupport.h"
#include "support/texthelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::Text;

using Lines = std::vector<std::wstring>;

class MergeExtensionTest : public vxtest::ImportMergeTest {
protected:
    void MergeClassNamed(const wchar_t* name)
    {
        ImportCommonProperties(Context(false), SourceItem<CCSClass>(name), WorkItem<CCSClass>(name));
    }

    COMVXClassLibrary* Library(const wchar_t* name)
    {
        for (const auto& library : store.GetLibraries()) {
            if (Text(library->Name) == name) return library.get();
        }
        return nullptr;
    }

    std::wstring Locked(const std::wstring& library) const
    {
        return L"[3] Unable to import extension the library " + WideWorkFile("") + library + L" is not writeable";
    }
};

// W's Impeller lies only in a compiled class store: the first write makes an
// extension in the library the import chooses for the source's root (W's
// root), and the second write goes to the same extension.
TEST_F(MergeExtensionTest, ItemOfACompiledStoreGetsAnExtensionInTheRootLibrary)
{
    LoadBoth();
    MergeClassNamed(L"Impeller");

    EXPECT_EQ(log.Lines(), (Lines{L"[2] Overriding Display Name for Class Impeller",
                                  L"[2] Adding custom property (Kind=Closed) to Class Impeller"}));
    EXPECT_EQ(SavedBytes(Root()), Expected("W_Impeller.vxcl"));
}

// Motor comes from the source's include "Pumps": its extension goes to a new
// library of that name beside W's root, which W's root now includes.
TEST_F(MergeExtensionTest, ItemOfAnIncludeGetsAnExtensionInTheLibraryOfTheSameName)
{
    LoadBoth();
    MergeClassNamed(L"Motor");

    EXPECT_EQ(log.Lines(), (Lines{L"[2] Overriding Display Name for Class Motor",
                                  L"[2] Adding custom property (Kind=Electric) to Class Motor"}));
    COMVXClassLibrary* pumps = Library(L"Pumps");
    ASSERT_NE(pumps, nullptr);
    EXPECT_EQ(SavedBytes(*pumps), Expected("Pumps.vxci"));
    EXPECT_NE(SavedBytes(Root()).find("<Include Library=\"Pumps.vxci\"/>"), std::string::npos);
}

// Where no write can be made each change is still logged, followed by the
// reason, and no library changes. "<w>" stands for W's folder.
struct RefusedCase {
    const char* label;
    std::vector<std::string> readOnlyFiles;
    const wchar_t* className;
    const wchar_t* attributeName;  // of the class; null to merge the class itself
    Lines lines;
    // The library choice marks the library it picks, even when the write is
    // then refused.
    std::vector<std::wstring> marked;
};

class MergeRefusedExtensionTest : public MergeExtensionTest, public ::testing::WithParamInterface<RefusedCase> {
protected:
    std::vector<std::wstring> ModifiedLibraries() const
    {
        std::vector<std::wstring> names;
        for (const auto& library : store.GetLibraries()) {
            if (library->IsModified()) names.push_back(Text(library->Name));
        }
        return names;
    }

    Lines WithFolder(const Lines& lines) const
    {
        Lines out;
        for (std::wstring line : lines) {
            const std::size_t at = line.find(L"<w>/");
            if (at != std::wstring::npos) line.replace(at, 4, WideWorkFile(""));
            out.push_back(line);
        }
        return out;
    }
};

TEST_P(MergeRefusedExtensionTest, EveryRefusedWriteIsLoggedAndNoLibraryChanges)
{
    const RefusedCase& row = GetParam();
    LoadBoth(row.readOnlyFiles);
    const std::wstring displayName = Text(row.attributeName == nullptr
                                              ? WorkItem<CCSClass>(row.className).GetDisplayName()
                                              : WorkItem<CCSClass>(row.className)
                                                    .FindAttribute(row.attributeName, true)
                                                    ->GetDisplayName());
    const std::vector<std::wstring> modified = ModifiedLibraries();
    const CCSClass& source = SourceItem<CCSClass>(row.className);
    CCSClass& target = WorkItem<CCSClass>(row.className);
    if (row.attributeName == nullptr) {
        ImportCommonProperties(Context(false), source, target);
    } else {
        CCSClassAttribute* held = target.FindAttribute(row.attributeName, true);
        ASSERT_NE(held, nullptr);
        ImportCommonProperties(Context(false), *source.FindAttribute(row.attributeName, true), *held);
    }

    EXPECT_EQ(log.Lines(), WithFolder(row.lines));
    EXPECT_EQ(Text(row.attributeName == nullptr ? target.GetDisplayName()
                                                : target.FindAttribute(row.attributeName, true)->GetDisplayName()),
              displayName);
    std::vector<std::wstring> expected = modified;
    expected.insert(expected.end(), row.marked.begin(), row.marked.end());
    EXPECT_EQ(ModifiedLibraries(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, MergeRefusedExtensionTest,
    ::testing::Values(
        // W's Driver is the role of its association PumpDrive; the source's
        // is an own attribute with a display name.
        RefusedCase{"RoleAttribute",
                    {},
                    L"Pump",
                    L"Driver",
                    {L"[2] Overriding Display Name for Attribute Driver", L"[3] Unable to create extension for Driver"},
                    {}},
        // Valve lies in a read-only file of W: every write is refused there,
        // not moved to another library.
        RefusedCase{"ReadOnlyFile",
                    {"Locked.vxci"},
                    L"Valve",
                    nullptr,
                    {L"[2] Overriding Display Name for Class Valve",
                     L"[3] Unable to import extension the library <w>/Locked.vxci is not writeable",
                     L"[2] Adding custom property (Kind=Gate) to Class Valve",
                     L"[3] Unable to import extension the library <w>/Locked.vxci is not writeable"},
                    {}},
        // Impeller lies in a compiled store and its extension would go to W's
        // root, whose file is read-only: the library choice warns each time.
        RefusedCase{"CompiledAndRootReadOnly",
                    {"W.vxcl"},
                    L"Impeller",
                    nullptr,
                    {L"[2] Overriding Display Name for Class Impeller",
                     L"[3] Warning a change has been made to the read-only library \"Work\"",
                     L"[3]   The file <w>/W.vxcl must be made writeable before you can save your changes",
                     L"[3] Unable to create extension for Impeller",
                     L"[2] Adding custom property (Kind=Closed) to Class Impeller",
                     L"[3] Warning a change has been made to the read-only library \"Work\"",
                     L"[3]   The file <w>/W.vxcl must be made writeable before you can save your changes",
                     L"[3] Unable to create extension for Impeller"},
                    {L"Work"}}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.label); });

} // namespace
