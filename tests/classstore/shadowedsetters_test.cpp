/*
 * Edits properties of a class and an attribute that two libraries define, where the root's value
 * covers that of an include. A table describes each setter by a function that sets, one that reads
 * back and the texts to expect, and three tests run over all its rows. An edit must go to the
 * library whose value shows, because a change in the include would stay hidden. If that library is
 * read-only, the edit is refused and neither library changes.
 */
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/newitemfixture.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

namespace {

// Pipe and its attribute Diameter: the primaries lie in the writable include
// Base.vxci, which therefore holds the editable definitions; the root library
// Shadow.vxcl extends both with a value of every property that the setters
// below edit, and so gives the values that show.
constexpr char kBaseLibrary[] = R"(<?xml version="1.0"?>
<VXClassLibrary Name="Base" Format="1">
  <Header>
    <Version Major="1" Minor="0"/>
  </Header>
  <Class Name="Pipe" PrimaryGUID="{C1A55000-0000-0000-0000-000000000003}">
    <DisplayName>Base display name</DisplayName>
    <Description>Base description</Description>
    <CategoryName>Base category</CategoryName>
    <CustomProperties>
      <CustomProperty Name="Owner" Value="Base owner"/>
    </CustomProperties>
  </Class>
  <ClassAttributes PrimaryGUID="{C1A55000-0000-0000-0000-000000000003}">
    <ClassName>Pipe</ClassName>
    <KnownName>Base known name</KnownName>
    <Attribute Name="Diameter" PrimaryGUID="{A77B0000-0000-0000-0000-000000000031}" Type="Real" Multiplicity="1" DefaultFixed="0">
      <DisplayName>Base attribute name</DisplayName>
      <Description>Base attribute description</Description>
      <CategoryName>Base attribute category</CategoryName>
      <QuantityType>Base quantity type</QuantityType>
      <DisciplineName>Base discipline</DisciplineName>
      <CustomProperties>
        <CustomProperty Name="Checker" Value="Base checker"/>
      </CustomProperties>
    </Attribute>
  </ClassAttributes>
</VXClassLibrary>)";

// The ReferenceGUIDs repeat the PrimaryGUIDs of Base.vxci, which makes these definitions extend
// the ones there. The values differ from Base's in their first word, so a result tells which
// library it came from.
constexpr char kRootLibrary[] = R"(<?xml version="1.0"?>
<VXClassLibrary Name="Shadow" Format="1">
  <Header>
    <Version Major="1" Minor="0"/>
    <Include Library="Base.vxci"/>
  </Header>
  <Class Name="Pipe" ReferenceGUID="{C1A55000-0000-0000-0000-000000000003}">
    <DisplayName>Root display name</DisplayName>
    <Description>Root description</Description>
    <CategoryName>Root category</CategoryName>
    <CustomProperties>
      <CustomProperty Name="Owner" Value="Root owner"/>
    </CustomProperties>
  </Class>
  <ClassAttributes ReferenceGUID="{C1A55000-0000-0000-0000-000000000003}">
    <ClassName>Pipe</ClassName>
    <KnownName>Root known name</KnownName>
    <Attribute Name="Diameter" ReferenceGUID="{A77B0000-0000-0000-0000-000000000031}">
      <DisplayName>Root attribute name</DisplayName>
      <Description>Root attribute description</Description>
      <CategoryName>Root attribute category</CategoryName>
      <QuantityType>Root quantity type</QuantityType>
      <DisciplineName>Root discipline</DisciplineName>
      <CustomProperties>
        <CustomProperty Name="Checker" Value="Root checker"/>
      </CustomProperties>
    </Attribute>
  </ClassAttributes>
</VXClassLibrary>)";

// The class is looked up anew at each use, so no reference is kept across an edit. The libraries
// must be loaded, as a missing Pipe would be dereferenced.
CCSClass& Pipe(const CVXClassStore& store) { return *store.FindClass(L"Pipe"); }
CCSClassAttribute& Diameter(const CVXClassStore& store) { return *Pipe(store).FindAttribute(L"Diameter", true); }

// A null text counts as empty here, so that getters returning pointers can be compared with the
// strings of the table.
std::wstring Shown(const wchar_t* text) { return text != nullptr ? text : L""; }

std::wstring Joined(const OwnedStringArray& names)
{
    // Names are separated by commas without blanks: A and B give "A,B", a single name stands as it
    // is, and no names give an empty text.
    std::wstring joined;
    for (const OwnedString& name : names) joined += (joined.empty() ? L"" : L",") + std::wstring(name.view());
    return joined;
}

OwnedStringArray ListOf(const wchar_t* value)
{
    // An empty value becomes an empty list and not a list with one empty name; this is how
    // disciplines are cleared.
    OwnedStringArray list;
    if (value[0] != L'\0') list.Add(OwnedString(value));
    return list;
}

// The effective property with the key set to the value, or removed for an
// empty value, as a user edits one property of the set.
template <class Item>
EditResult SetProperty(Item& item, const wchar_t* key, const wchar_t* value)
{
    // The setter takes a whole set, so the current one is read first. Passing just the edited key
    // would drop the other properties.
    StringPairMap properties;
    item.GetCustomProperties(properties);
    if (value[0] != L'\0') {
        properties.SetAt(key, value);
    } else {
        (void)properties.Remove(key);  // the key is there: the value shows
    }
    return item.SetCustomProperties(properties);
}

// An absent key reads as empty text, the value that the table expects once a custom property has
// been removed.
template <class Item>
std::wstring PropertyOf(const Item& item, const wchar_t* key)
{
    StringPairMap properties;
    item.GetCustomProperties(properties);
    const SearchResult at = properties.Find(key);
    return at.found ? std::wstring(properties[at.index].value.view()) : std::wstring();
}

// One row of the table: how to edit a property, how to read it back and what to expect. A new
// setter gets all three tests by adding a row to kSetters.
struct Setter {
    const char* label;
    // A plain function pointer is enough, as the lambdas in the table capture nothing and get the
    // store passed in.
    EditResult (*set)(CVXClassStore& store, const wchar_t* value);
    std::wstring (*get)(const CVXClassStore& store);
    // The value as the refusal text names it, and the item.
    const wchar_t* what;
    const wchar_t* item;
    // What shows after the load; it must match the text in kRootLibrary.
    const wchar_t* rootValue;
    // What shows once the root's value is cleared.
    const wchar_t* afterClearing;
    // The saved root library holds the value between these.
    const char* before;
    // For ClassDisplayName the two enclose the value as <DisplayName>...</DisplayName>; for custom
    // properties they cut through the element around its Value attribute.
    const char* after;
};

// Clearing uncovers Base's value in nine of the eleven rows. The two custom property rows expect
// an empty text instead: a removed key stays removed, and Base's value does not come back. Class
// and attribute rows share tags such as DisplayName, but their root values differ, so a search of
// the saved file cannot mistake one for the other.
const Setter kSetters[] = {
    {"ClassDisplayName", [](CVXClassStore& s, const wchar_t* v) { return Pipe(s).SetDisplayName(v); },
     [](const CVXClassStore& s) { return Shown(Pipe(s).GetDisplayName()); }, L"display name", L"Pipe",
     L"Root display name", L"Base display name", "<DisplayName>", "</DisplayName>"},
    {"ClassDescription", [](CVXClassStore& s, const wchar_t* v) { return Pipe(s).SetDescription(v); },
     [](const CVXClassStore& s) { return Shown(Pipe(s).GetDescription()); }, L"description", L"Pipe",
     L"Root description", L"Base description", "<Description>", "</Description>"},
    {"ClassCategory", [](CVXClassStore& s, const wchar_t* v) { return Pipe(s).SetCategoryName(v); },
     [](const CVXClassStore& s) { return Shown(Pipe(s).GetCategoryName()); }, L"category", L"Pipe",
     L"Root category", L"Base category", "<CategoryName>", "</CategoryName>"},
    {"ClassCustomProperty", [](CVXClassStore& s, const wchar_t* v) { return SetProperty(Pipe(s), L"Owner", v); },
     [](const CVXClassStore& s) { return PropertyOf(Pipe(s), L"Owner"); }, L"custom property 'Owner'", L"Pipe",
     L"Root owner", L"", "<CustomProperty Name=\"Owner\" Value=\"", "\"/>"},
    {"ClassDisplayNameAttribute", [](CVXClassStore& s, const wchar_t* v) { return Pipe(s).SetDisplayNameAttribute(v); },
     [](const CVXClassStore& s) { return Shown(Pipe(s).GetDisplayNameAttribute()); }, L"display-name attribute",
     L"Pipe", L"Root known name", L"Base known name", "<KnownName>", "</KnownName>"},
    {"AttributeDisplayName", [](CVXClassStore& s, const wchar_t* v) { return Diameter(s).SetDisplayName(v); },
     [](const CVXClassStore& s) { return Shown(Diameter(s).GetDisplayName()); }, L"display name", L"Diameter",
     L"Root attribute name", L"Base attribute name", "<DisplayName>", "</DisplayName>"},
    {"AttributeDescription", [](CVXClassStore& s, const wchar_t* v) { return Diameter(s).SetDescription(v); },
     [](const CVXClassStore& s) { return Shown(Diameter(s).GetDescription()); }, L"description", L"Diameter",
     L"Root attribute description", L"Base attribute description", "<Description>", "</Description>"},
    {"AttributeCategory", [](CVXClassStore& s, const wchar_t* v) { return Diameter(s).SetCategoryName(v); },
     [](const CVXClassStore& s) { return Shown(Diameter(s).GetCategoryName()); }, L"category", L"Diameter",
     L"Root attribute category", L"Base attribute category", "<CategoryName>", "</CategoryName>"},
    {"AttributeCustomProperty",
     [](CVXClassStore& s, const wchar_t* v) { return SetProperty(Diameter(s), L"Checker", v); },
     [](const CVXClassStore& s) { return PropertyOf(Diameter(s), L"Checker"); }, L"custom property 'Checker'",
     L"Diameter", L"Root checker", L"", "<CustomProperty Name=\"Checker\" Value=\"", "\"/>"},
    {"AttributeQuantityType", [](CVXClassStore& s, const wchar_t* v) { return Diameter(s).SetQuantityType(v); },
     [](const CVXClassStore& s) { return Shown(Diameter(s).GetQuantityTypeName()); }, L"quantity type",
     L"Diameter", L"Root quantity type", L"Base quantity type", "<QuantityType>", "</QuantityType>"},
    {"AttributeDisciplines", [](CVXClassStore& s, const wchar_t* v) { return Diameter(s).SetDisciplines(ListOf(v)); },
     [](const CVXClassStore& s) {
         // GetDisciplines fills a list, which is joined into one text so that this row compares
         // like the others.
         OwnedStringArray names;
         Diameter(s).GetDisciplines(names);
         return Joined(names);
     },
     L"disciplines", L"Diameter", L"Root discipline", L"Base discipline", "<DisciplineName>", "</DisciplineName>"},
};

// The plant set serves as a folder and a store here; its own root library is not loaded.
class ShadowedSetters : public vxtest::PlantStoreTest, public ::testing::WithParamInterface<Setter> {
protected:
    // Writes both libraries, the root's with the given mode, and loads them.
    void LoadShadowed(mode_t rootMode)
    {
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before they are loaded.
        std::ofstream(set.File("Project/Base.vxci"), std::ios::binary) << kBaseLibrary;
        std::ofstream(set.File("Project/Shadow.vxcl"), std::ios::binary) << kRootLibrary;
        // The mode is set after writing, since a file of mode 0444 could not be opened for that,
        // and before the load.
        ASSERT_EQ(::chmod(set.File("Project/Shadow.vxcl").c_str(), rootMode), 0);
        ASSERT_EQ(store.LoadRootLibrary(set.WideFile("Project/Shadow.vxcl")).GetRootResult(), S_OK);
        base = Library(L"Base.vxci");
        ASSERT_NE(base, nullptr);
        // Confirms that the root's value covers Base's before the edit; otherwise the tests would
        // prove nothing about shadowing.
        ASSERT_EQ(GetParam().get(store), GetParam().rootValue);
    }

    // With the row ClassDisplayName, "Edited" gives <DisplayName>Edited</DisplayName>. Characters
    // are narrowed one by one, so values must be ASCII.
    std::string Saved(const wchar_t* value) const
    {
        const std::wstring wide(value);
        return GetParam().before + std::string(wide.begin(), wide.end()) + GetParam().after;
    }

    // Set by LoadShadowed and owned by the store; the tests use it to see that the include stays
    // unmodified.
    COMVXClassLibrary* base = nullptr;
};

TEST_P(ShadowedSetters, AValueSetOverTheRootsValueIsWrittenThereAndShows)
{
    // An assertion inside LoadShadowed ends just that function, so the wrapper is needed to stop
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(LoadShadowed(0644));
    EXPECT_EQ(GetParam().set(store, L"Edited"), EditResult::Written);
    EXPECT_EQ(GetParam().get(store), L"Edited");
    // Base.vxci is writable and holds the primary definition, yet it is the wrong place for the
    // edit: the root's value would go on covering it.
    EXPECT_FALSE(base->IsModified());
    EXPECT_TRUE(Root().IsModified());
    const std::string saved = SavedBytes(Root());
    EXPECT_NE(saved.find(Saved(L"Edited")), std::string::npos);
    // The old value must be gone, which shows that the edit replaced it and did not add a second
    // one beside it.
    EXPECT_EQ(saved.find(Saved(GetParam().rootValue)), std::string::npos);
}

TEST_P(ShadowedSetters, AValueClearedIsEmptiedWhereItShows)
{
    ASSERT_NO_FATAL_FAILURE(LoadShadowed(0644));
    EXPECT_EQ(GetParam().set(store, L""), EditResult::Written);
    // Clearing the class category, for example, changes what shows from "Root category" to "Base
    // category".
    EXPECT_EQ(GetParam().get(store), GetParam().afterClearing);
    // Base's value shows again because the root's was emptied, not because anything was written to
    // the include.
    EXPECT_FALSE(base->IsModified());
    EXPECT_TRUE(Root().IsModified());
    EXPECT_EQ(SavedBytes(Root()).find(Saved(GetParam().rootValue)), std::string::npos);
}

TEST_P(ShadowedSetters, AnEditTheReadOnlyRootWouldHideIsRefusedAndChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(LoadShadowed(0444));
    // Setting and clearing are both refused. They run in turn on the same store, so the second
    // also shows that the first refusal left nothing behind.
    for (const wchar_t* value : {L"Edited", L""}) {
        EXPECT_EQ(GetParam().set(store, value), EditResult::Refused) << "value \"" << value << "\"";
        // For the first row the text starts "The display name of Pipe comes from the library
        // 'Shadow'", so the user learns which library blocks the edit.
        EXPECT_EQ(vxtest::ThreadErrorDescription(), std::wstring(L"The ") + GetParam().what + L" of " +
                                                        GetParam().item + L" comes from the library 'Shadow' (" +
                                                        std::wstring(Root().GetPath().view()) +
                                                        L"), which cannot be edited");
        EXPECT_EQ(GetParam().get(store), GetParam().rootValue);
        EXPECT_FALSE(base->IsModified());
        EXPECT_FALSE(Root().IsModified());
    }
    // One definition comes from each library. A third would mean that a refused edit had still
    // added an extending definition.
    EXPECT_EQ(Pipe(store).GetDefinitions().size(), 2u);
    EXPECT_EQ(Diameter(store).GetDefinitions().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(EverySetter, ShadowedSetters, ::testing::ValuesIn(kSetters),
                         [](const ::testing::TestParamInfo<Setter>& info) { return std::string(info.param.label); });

} // namespace
