#include "globalinclude/xmlreadback.h"
#include "objectmodel/vxclasslibraryschema.h"
#include "platform/utf8.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

// "Element" for an element, "Element@attribute" for an attribute of it.
using NameSet = std::set<std::wstring>;

NameSet NamesOfTheSchema()
{
    VXClassLibrarySchema schema;
    NameSet names;
    std::wstring element;
    for (const SchemaEntry* entry = schema.GetSchema(); entry->kind != SchemaEntryKind::End; ++entry) {
        if (IsElementKind(entry->kind)) {
            element = entry->name;
            names.insert(element);
        } else if (IsAttributeKind(entry->kind)) {
            names.insert(element + L"@" + entry->name);
        }
    }
    return names;
}

void AddNamesOfTheFile(const std::filesystem::path& file, NameSet& names)
{
    HRESULT hr = S_OK;
    const std::vector<std::wstring> events = vxtest::XmlReadBack::Read(vx::Utf8ToWide(file.string()), &hr);
    if (Failed(hr)) return;  // the malformed files show the reader's failures, not the format
    std::wstring element;
    for (const std::wstring& event : events) {
        if (event.starts_with(L"</")) continue;
        if (event.starts_with(L"<")) {
            element = event.substr(1);
            names.insert(element);
        } else if (event.starts_with(L"@")) {
            names.insert(element + L"@" + event.substr(1, event.find(L'=') - 1));
        }
    }
}

// Accepted by the schema but without a fixture of their own: the reader ignores
// every attribute of the two roots but Name and Format (the legacy root's are in
// a fixture all the same), and the identity of the legacy "ClassViewBinding" is
// read by the handler of "Implementation", whose fixtures carry it.
const NameSet kWithoutFixture = {
    L"VXClassLibrary@ReferenceGUID",   L"VXClassStore@Count",
    L"VXClassStore@PrimaryGUID",       L"VXClassStore@ReferenceGUID",
    L"VXClassStore@Root",              L"ClassViewBinding@PrimaryGUID",
    L"ClassViewBinding@ReferenceGUID",
};

// The fixture set stands for the whole format: a reader or writer fault in an
// element or attribute that no fixture holds would go unseen.
TEST(LibraryFixtureSet, HoldsEveryElementAndAttributeOfTheFormat)
{
    NameSet used = kWithoutFixture;
    for (const auto& entry : std::filesystem::directory_iterator(VX_FIXTURES_DIR "/libraries")) {
        if (entry.path().extension() != ".md") AddNamesOfTheFile(entry.path(), used);
    }
    std::vector<std::string> missing;
    for (const std::wstring& name : NamesOfTheSchema()) {
        if (!used.contains(name)) missing.push_back(vx::WideToUtf8(name));
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

} // namespace
