/*
 * Runs edits on composite views and their attributes through a loaded class store. A test loads
 * Root.vxcl with its included libraries, calls a setter, rename, copy, move or delete, and then
 * compares the result code, the modified flags and the text that a save writes. One view may have
 * a primary in one library and an extension in another, so the main question is which definition
 * an edit reaches and which ones must stay as they were. File permissions take part in that
 * choice, so a test that needs a read-only library sets it before Load.
 */
#include "classstore/cstestsupport.h"
#include "compositeview_fixture.h"
#include "globalinclude/logthresholdguard.h"
#include "globalinclude/vxbxrmodule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using vxtest::Text;

class CompositeEdit : public vxtest::CompositeStoreTest {};

// One row gives the file made read-only before the load, or null for none, the attribute to look
// up, and its expected values. A null route means that no definition gives one.
struct EffectiveCase {
    const char* readOnlyFile;
    const wchar_t* view;
    const wchar_t* attribute;
    const wchar_t* multiplicity;
    AttributeType type;
    const wchar_t* route;
};

class EffectiveValues : public vxtest::CompositeStoreTest, public ::testing::WithParamInterface<EffectiveCase> {};

// The type, multiplicity, route and quantity type come from the editable
// definition when it has them, else from the primary: not from the last
// definition, which a read-only or compiled library may hold.
TEST_P(EffectiveValues, PreferTheEditableDefinition)
{
    const EffectiveCase& c = GetParam();
    if (c.readOnlyFile != nullptr) MakeReadOnly(c.readOnlyFile);
    Load();
    // Fetched after Load, since the items exist only once the libraries have been combined.
    const CCSCompositeViewAttribute& attribute = Attribute(c.view, c.attribute);
    EXPECT_EQ(Text(attribute.GetMultiplicity()), c.multiplicity);
    EXPECT_EQ(attribute.GetDataType(), c.type);
    // Both sides go through Text because the last row expects a null route. No row expects a null
    // multiplicity, so that one is compared with the plain text.
    EXPECT_EQ(Text(attribute.GetRoute()), Text(c.route));
}

// The first two rows read the same attribute and differ only in the permission of Base.vxci.
// Writable, it gives the primary's multiplicity 1; read-only, it gives the n of the root's
// extension. Type and route are the same in both, so the multiplicity alone tells which definition
// was used.
INSTANTIATE_TEST_SUITE_P(
    CompositeAttributes, EffectiveValues,
    ::testing::Values(
        // The included library's primary is the editable definition.
        EffectiveCase{nullptr, L"V", L"b1", L"1", AttributeTypeReal, L"Size"},
        // Its file is read-only: the root's extension is the editable one.
        EffectiveCase{"Base.vxci", L"V", L"b1", L"n", AttributeTypeReal, L"Size"},
        // A compiled primary, extended in the root.
        EffectiveCase{nullptr, L"S", L"s1", L"n", AttributeTypeInteger, L"Seq"},
        // Only the compiled primary.
        EffectiveCase{nullptr, L"S", L"s2", L"1", AttributeTypeEnumeration, nullptr}));

// The fallback works per value and not per definition: the emptied multiplicity comes from the
// primary as 1, while the route of the same extension still wins.
TEST_F(CompositeEdit, AnEmptyExtensionValueGivesThePrimarys)
{
    Load();
    // s1 has a compiled primary and an extension in the root, which is the last of its
    // definitions. The fields are assigned directly, past the setters, to give the extension an
    // empty value.
    COMCompositeViewAttribute* extension = Attribute(L"S", L"s1").GetDefinitions().back();
    extension->Multiplicity.Assign(L"");
    extension->Route.Assign(L"Other");
    EXPECT_EQ(Text(Attribute(L"S", L"s1").GetMultiplicity()), L"1");
    EXPECT_EQ(Text(Attribute(L"S", L"s1").GetRoute()), L"Other");
}

// s2 starts with only its compiled primary, so the edits have to end in an extension in the root
// while the compiled library stays unmodified.
TEST_F(CompositeEdit, SettersWriteTheEditableDefinitionAndSaveIt)
{
    Load();
    CCSCompositeViewAttribute& s2 = Attribute(L"S", L"s2");
    // Multiplicities are compared without regard to case, so n after N is no change. Routes are
    // compared exactly: Service over Service is no change, but SERVICE is written.
    EXPECT_EQ(s2.SetMultiplicity(L"N"), EditResult::Written);
    EXPECT_EQ(s2.SetMultiplicity(L"n"), EditResult::Unchanged);
    EXPECT_EQ(s2.SetRoute(L"Service"), EditResult::Written);
    EXPECT_EQ(s2.SetRoute(L"Service"), EditResult::Unchanged);
    EXPECT_EQ(s2.SetRoute(L"SERVICE"), EditResult::Written);
    EXPECT_EQ(s2.SetDataType(AttributeTypeString), EditResult::Written);
    // The compiled primary keeps its enumeration, which the checks read.
    EXPECT_EQ(Text(s2.GetPrimaryDefinition()->EnumName.c_str()), L"ServiceType");
    EXPECT_FALSE(Library(L"Frozen.vxcs").IsModified());
    // The extension is tied to its primary by ReferenceGUID and carries only the three values set
    // above. The enumeration name is not copied into it.
    EXPECT_THAT(SavedView(Root(), "S"),
                HasSubstr("<CompositeViewAttribute Name=\"s2\" ReferenceGUID=\"{CA000000-0000-0000-0000-000000000006}\" "
                          "Multiplicity=\"N\" Type=\"String\">\n      <Route>SERVICE</Route>\n    "
                          "</CompositeViewAttribute>"));
}

TEST_F(CompositeEdit, AnEmptyMultiplicityIsScalarAndAQuantityTypeStaysOnARealAttribute)
{
    Load();
    CCSCompositeViewAttribute& b1 = Attribute(L"V", L"b1");
    // b1 is already scalar with multiplicity 1, and empty means the same, so nothing is written.
    EXPECT_EQ(b1.SetMultiplicity(L""), EditResult::Unchanged);
    // A Real attribute keeps its quantity type when null is given. The result is Unchanged, and
    // neither library may be marked as modified by these two calls.
    EXPECT_EQ(b1.SetQuantityTypeName(nullptr), EditResult::Unchanged);
    EXPECT_EQ(Text(b1.GetQuantityType()), L"Length");
    EXPECT_FALSE(Library(L"Base.vxci").IsModified());
    EXPECT_FALSE(Root().IsModified());
}

// The rename reaches V::b2, whose primary lies in an editable library. The primary of S::s2 is
// compiled, so it only gets a warning, and no extension is made in the root to carry the new name.
TEST_F(CompositeEdit, EnumerationRenameCorrectsAnEditablePrimaryOnly)
{
    Load();
    // Drops what the load logged, so that the whole list of lines can be compared below.
    log.Clear();
    // The old name is given in capitals while the definition holds ServiceType: the match ignores
    // case.
    View(L"V").OnEnumerationRenamed(L"SERVICETYPE", L"Duty");
    View(L"S").OnEnumerationRenamed(L"ServiceType", L"Duty");
    EXPECT_EQ(log.Lines(),
              (std::vector<std::wstring>{
                  L"[2] Correcting Enumeration Name of Composite View attribute V::b2",
                  L"[3] WARNING: Unable to correct Enumeration Name of Composite View attribute S::s2 - it is definied "
                  L"in the Class Store (Frozen)"}));
    EXPECT_THAT(SavedView(Library(L"Base.vxci"), "V"), HasSubstr("<EnumName>Duty</EnumName>"));
    EXPECT_EQ(Text(Attribute(L"S", L"s2").GetPrimaryDefinition()->EnumName.c_str()), L"ServiceType");
    EXPECT_FALSE(Root().IsModified());
}

// A read-only file still takes the correction, with the warning that it
// must be made writable before the save.
TEST_F(CompositeEdit, ACorrectionInAReadOnlyFileWarns)
{
    MakeReadOnly("Base.vxci");
    Load();
    log.Clear();
    View(L"V").OnEnumerationRenamed(L"ServiceType", L"Duty");
    const std::vector<std::wstring> lines = log.Lines();
    // An assertion, because the lines are indexed next and a shorter list would be read past its
    // end. The text of the third line is left unchecked.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], L"[2] Correcting Enumeration Name of Composite View attribute V::b2");
    EXPECT_EQ(lines[1], L"[3] Warning a change has been made to the read-only library \"Base\"");
    EXPECT_EQ(Text(Attribute(L"V", L"b2").GetPrimaryDefinition()->EnumName.c_str()), L"Duty");
    EXPECT_TRUE(Library(L"Base.vxci").IsModified());
}

// F is defined where it cannot be edited, so an edit needs an extension in the root. With the root
// read-only there is no place for one, and each setter refuses.
TEST_F(CompositeEdit, SettersWithoutAnEditableLibraryChangeNothing)
{
    MakeReadOnly("Root.vxcl");
    Load();
    CCSCompositeViewAttribute& f1 = Attribute(L"F", L"f1");
    EXPECT_EQ(f1.SetRoute(L"Tag"), EditResult::Refused);
    EXPECT_EQ(f1.SetMultiplicity(L"n"), EditResult::Refused);
    EXPECT_EQ(f1.SetDataType(AttributeTypeInteger), EditResult::Refused);
    // A refusal must not leave an empty extension behind, neither on the attribute nor on its
    // view.
    EXPECT_EQ(f1.GetDefinitions().size(), 1u);
    EXPECT_EQ(View(L"F").GetDefinitions().size(), 1u);
    for (const auto& library : store.GetLibraries()) EXPECT_FALSE(library->IsModified());
}

// An extension that gives the effective quantity type follows the rename as
// well, or the check would report a quantity type that no longer exists.
TEST_F(CompositeEdit, QuantityTypeRenameCorrectsEverySourceDefinitionHoldingIt)
{
    Load();
    log.Clear();
    View(L"V").OnQuantityTypeRenamed(L"length", L"Span");
    View(L"S").OnQuantityTypeRenamed(L"length", L"Span");
    // One line is logged per corrected definition, not per attribute. V::b1 appears twice because
    // both its primary in Base and its extension in the root name the quantity type.
    EXPECT_EQ(log.Lines(), (std::vector<std::wstring>{L"[2] Updating Quantity Type of attribute V::b1",
                                                      L"[2] Updating Quantity Type of attribute V::b1",
                                                      L"[2] Updating Quantity Type of attribute S::r2"}));
    const std::string root = SavedText(Root());
    // Searches the whole root library and not just one view, so a definition that was passed over
    // would show up here.
    EXPECT_THAT(root, Not(HasSubstr("Length")));
    EXPECT_THAT(SavedView(Library(L"Base.vxci"), "V"), HasSubstr("<QuantityType>Span</QuantityType>"));
    EXPECT_EQ(Text(Attribute(L"V", L"b1").GetQuantityType()), L"Span");
}

TEST_F(CompositeEdit, RenamingAViewRenamesEveryDefinitionAndRefusesATakenName)
{
    Load();
    // The new name differs from V only in case and still counts as taken. The check has to come
    // before any write, since W must stay filed under its old name and its library unmodified.
    EXPECT_EQ(View(L"W").SetName(L"v"), EditResult::Refused);
    EXPECT_THAT(vxtest::ThreadErrorDescription(), HasSubstr(L"already exists"));
    EXPECT_NE(store.FindItem<CCSCompositeView>(L"W"), nullptr);
    EXPECT_EQ(Text(store.FindItem<CCSCompositeView>(L"V")->GetName()), L"V");
    EXPECT_FALSE(Library(L"Base.vxci").IsModified());

    CCSCompositeView& v = View(L"V");
    EXPECT_EQ(v.SetName(L"Pumps"), EditResult::Written);
    // The same item is found under the new name, so references to the view stay good through a
    // rename.
    EXPECT_EQ(store.FindItem<CCSCompositeView>(L"pumps"), &v);
    EXPECT_EQ(store.FindItem<CCSCompositeView>(L"V"), nullptr);
    // V has a definition in each of these two libraries, and both must carry the new name.
    EXPECT_NE(SavedView(Root(), "Pumps"), "");
    EXPECT_NE(SavedView(Library(L"Base.vxci"), "Pumps"), "");
}

TEST_F(CompositeEdit, AnAttributeRenameNeedsEveryLibraryEditable)
{
    MakeReadOnly("Root.vxcl");
    Load();
    CCSCompositeViewAttribute& b1 = Attribute(L"V", L"b1");
    // b1 is defined in Base and extended in the read-only root. Renaming only the editable half
    // would leave its definitions with different names, so the whole rename is refused and Base
    // stays unmodified.
    EXPECT_EQ(b1.SetName(L"Bore"), EditResult::Refused);
    EXPECT_EQ(Text(b1.GetName()), L"b1");
    EXPECT_FALSE(Library(L"Base.vxci").IsModified());

    // b2 has its definition in Base alone, so the read-only root does not stand in the way.
    CCSCompositeViewAttribute& b2 = Attribute(L"V", L"b2");
    EXPECT_EQ(b2.SetName(L"Duty"), EditResult::Written);
    EXPECT_EQ(View(L"V").FindAttribute(L"DUTY"), &b2);
    EXPECT_THAT(SavedView(Library(L"Base.vxci"), "V"), HasSubstr("<CompositeViewAttribute Name=\"Duty\""));
}

TEST_F(CompositeEdit, LookupsAndLocations)
{
    Load();
    CCSCompositeView& v = View(L"V");
    CCSCompositeViewAttribute* b2 = v.FindAttribute(L"B2");
    ASSERT_NE(b2, nullptr);
    EXPECT_EQ(v.FindAttribute(nullptr), nullptr);
    std::size_t at = 0;
    ASSERT_TRUE(v.IndexOfAttribute(b2, at));
    // The order is r1, b1, b2, so b2 is at index 2.
    EXPECT_EQ(at, 2u);
    // An attribute of another view is reported as absent, not as an error.
    EXPECT_FALSE(v.IndexOfAttribute(&Attribute(L"S", L"s1"), at));
    EXPECT_EQ(v.GetLocation(), (CLocationObject{ItemCompositeView, L"V", L"", 0}));
    // The column asked for is passed on unchanged as the last part of the location.
    for (const std::int32_t column : {0, 2, 4, 5}) {
        EXPECT_EQ(b2->GetLocation(column), (CLocationObject{ItemCompositeViewAttribute, L"V", L"b2", column}));
    }
    // w1 is an Object attribute of class Motor. b2 is an Enumeration and so has no class to
    // resolve.
    EXPECT_EQ(Attribute(L"W", L"w1").GetTypeClass(), store.FindClass(L"Motor"));
    EXPECT_EQ(b2->GetTypeClass(), nullptr);
}

// Separates two questions: canEdit expects some place for an edit, allEditable expects that no
// definition is locked. A view can satisfy the first and fail the second.
struct EditabilityCase {
    const char* readOnlyFile;
    const wchar_t* view;
    bool canEdit;
    bool allEditable;
};

class Editability : public vxtest::CompositeStoreTest, public ::testing::WithParamInterface<EditabilityCase> {};

TEST_P(Editability, FollowsTheLibraryAnEditWouldGoTo)
{
    const EditabilityCase& c = GetParam();
    if (c.readOnlyFile != nullptr) MakeReadOnly(c.readOnlyFile);
    Load();
    EXPECT_EQ(View(c.view).CanEdit(), c.canEdit);
    EXPECT_EQ(View(c.view).AllDefinitionsEditable(), c.allEditable);
}

// With Base.vxci read-only, V can still be edited through its root extension, though not all its
// definitions can. W has its only definition in that file, and no extension is made beside it, so
// both answers are false.
INSTANTIATE_TEST_SUITE_P(CompositeViews, Editability,
                         ::testing::Values(
                             // An extension would be made in the root.
                             EditabilityCase{nullptr, L"F", true, false},
                             EditabilityCase{"Root.vxcl", L"F", false, false},
                             EditabilityCase{nullptr, L"V", true, true},
                             EditabilityCase{"Base.vxci", L"V", true, false},
                             EditabilityCase{"Base.vxci", L"W", false, false}));

TEST_F(CompositeEdit, DeletingTheRootExtensionKeepsTheView)
{
    Load();
    CCSCompositeView& v = View(L"V");
    // Delete returns false when the view survives the call. Here the primary in Base remains, and
    // only r1, which the root's extension added, leaves the attribute list.
    EXPECT_FALSE(v.Delete(&Root()));
    EXPECT_EQ(store.FindItem<CCSCompositeView>(L"V"), &v);
    EXPECT_EQ(AttributeNames(L"V"), (std::vector<std::wstring>{L"b1", L"b2"}));
    EXPECT_EQ(SavedView(Root(), "V"), "");
    EXPECT_NE(SavedView(Library(L"Base.vxci"), "V"), "");
    EXPECT_FALSE(Library(L"Base.vxci").IsModified());
}

TEST_F(CompositeEdit, DeletingThePrimaryRemovesEveryDefinitionQuietly)
{
    Load();
    // Lets everything through to the log, so that the empty log after the delete shows that
    // nothing was reported and not that it was filtered out.
    const CLogThresholdGuard everything(LogSeverity::Trace);
    CCSCompositeView& v = View(L"V");
    // The test keeps its own reference, so the wrapper can still be asked for its state once the
    // view has gone.
    auto wrapper = vx::com::MakeRef<vxtest::FakeWrapper>();
    v.SetWrapper(vx::com::ComPtr<ivxCSItem>(wrapper.Get()));
    log.Clear();
    // Deleting the primary takes the extension in the root with it, and Delete returns true
    // because no view is left. The reference v is not used after this.
    EXPECT_TRUE(v.Delete(&Library(L"Base.vxci")));
    // Delete must leave the log threshold as it found it.
    EXPECT_EQ(CVXBXRModule::Instance().GetLogThreshold(), LogSeverity::Trace);
    EXPECT_FALSE(wrapper->IsConnected());
    EXPECT_EQ(store.FindItem<CCSCompositeView>(L"V"), nullptr);
    // The bindings of the view leave with it.
    EXPECT_TRUE(log.Lines().empty());
    const std::string root = SavedText(Root());
    EXPECT_THAT(root, Not(HasSubstr("CompositeView Name=\"V\"")));
    EXPECT_THAT(root, Not(HasSubstr("CompositeName=\"V\"")));
    EXPECT_EQ(SavedView(Library(L"Base.vxci"), "V"), "");
    EXPECT_NE(SavedView(Library(L"Base.vxci"), "W"), "");
}

TEST_F(CompositeEdit, DeletingInALibraryWithoutADefinitionOnlyCombines)
{
    Load();
    CCSCompositeView& w = View(L"W");
    // W has no definition in the root, so there is nothing to remove and neither library may be
    // marked as modified.
    EXPECT_FALSE(w.Delete(&Root()));
    EXPECT_EQ(store.FindItem<CCSCompositeView>(L"W"), &w);
    EXPECT_FALSE(Root().IsModified());
    EXPECT_FALSE(Library(L"Base.vxci").IsModified());
}

TEST_F(CompositeEdit, MovingAViewTakesItsAttributesAlong)
{
    Load();
    // The definition moves whole and keeps its GUIDs, unlike a copy, which gets new ones.
    View(L"W").MoveToLibrary(Library(L"Base.vxci"), Root());
    EXPECT_TRUE(Root().IsModified());
    EXPECT_EQ(SavedView(Library(L"Base.vxci"), "W"), "");
    EXPECT_EQ(SavedView(Root(), "W"),
              "<CompositeView Name=\"W\" PrimaryGUID=\"{C0000000-0000-0000-0000-000000000002}\">\n"
              "    <ClassName>Motor</ClassName>\n"
              "    <CompositeViewAttribute Name=\"w1\" PrimaryGUID=\"{CA000000-0000-0000-0000-000000000004}\" "
              "Multiplicity=\"1\" Type=\"Object\">\n"
              "      <ClassName>Motor</ClassName>\n"
              "      <Route>Drive</Route>\n"
              "    </CompositeViewAttribute>\n"
              "  </CompositeView>");
    // By now Base holds no definition of W. The repeated move must leave the one in the root
    // alone.
    View(L"W").MoveToLibrary(Library(L"Base.vxci"), Root());
    EXPECT_NE(SavedView(Root(), "W"), "");
}

TEST_F(CompositeEdit, CopyingAViewCopiesItsClassTextsAndAttributes)
{
    Load();
    CCSCompositeView* copy = store.NewCompositeView(L"V2", nullptr);
    ASSERT_NE(copy, nullptr);
    View(L"V").CopyTo(*copy);
    EXPECT_EQ(AttributeNames(L"V2"), (std::vector<std::wstring>{L"r1", L"b1", L"b2"}));
    // GUIDs come from the fixture's counter, which starts at 0x100: the new view takes 100, and
    // r1, b1 and b2 take 101 to 103 in list order. Drawing one GUID more or in another order
    // changes this text. b1, spread over two libraries in V, arrives as a single primary with its
    // effective values.
    EXPECT_EQ(SavedView(Root(), "V2"),
              "<CompositeView Name=\"V2\" PrimaryGUID=\"{00000000-0000-0000-0000-000000000100}\">\n"
              "    <ClassName>Pump</ClassName>\n"
              "    <Description>Pump data in the root.</Description>\n"
              "    <CompositeViewAttribute Name=\"r1\" PrimaryGUID=\"{00000000-0000-0000-0000-000000000101}\" "
              "Multiplicity=\"1\" Type=\"String\">\n"
              "      <Route>Tag</Route>\n"
              "    </CompositeViewAttribute>\n"
              "    <CompositeViewAttribute Name=\"b1\" PrimaryGUID=\"{00000000-0000-0000-0000-000000000102}\" "
              "Multiplicity=\"1\" Type=\"Real\">\n"
              "      <QuantityType>Length</QuantityType>\n"
              "      <Route>Size</Route>\n"
              "    </CompositeViewAttribute>\n"
              "    <CompositeViewAttribute Name=\"b2\" PrimaryGUID=\"{00000000-0000-0000-0000-000000000103}\" "
              "Multiplicity=\"1\" Type=\"Enumeration\">\n"
              "      <EnumName>ServiceType</EnumName>\n"
              "      <Route>Service</Route>\n"
              "    </CompositeViewAttribute>\n"
              "  </CompositeView>");
}

TEST_F(CompositeEdit, CopyingAnObjectAttributeCopiesItsClass)
{
    Load();
    CCSCompositeView* copy = store.NewCompositeView(L"W2", nullptr);
    ASSERT_NE(copy, nullptr);
    View(L"W").CopyTo(*copy);
    EXPECT_THAT(SavedView(Root(), "W2"),
                HasSubstr("Multiplicity=\"1\" Type=\"Object\">\n"
                          "      <ClassName>Motor</ClassName>\n"
                          "      <Route>Drive</Route>\n"));
    EXPECT_EQ(Attribute(L"W2", L"w1").GetTypeClass(), store.FindClass(L"Motor"));
}

// The class goes into the target's primary only when no definition of the
// target lies in a library that may not be edited.
TEST_F(CompositeEdit, CopyingIntoAViewWithAReadOnlyDefinitionKeepsItsClass)
{
    MakeReadOnly("Base.vxci");
    Load();
    View(L"V").CopyTo(View(L"W"));
    // V has the class Pump, so Motor here shows that the class was not copied.
    EXPECT_EQ(Text(View(L"W").GetPrimaryDefinition()->ClassName.c_str()), L"Motor");
    EXPECT_FALSE(Library(L"Base.vxci").IsModified());
    // Its editable definition lies in the read-only file, which takes no new
    // attribute, and no extension is made beside it.
    EXPECT_EQ(AttributeNames(L"W"), std::vector<std::wstring>{L"w1"});
    EXPECT_FALSE(Root().IsModified());
}

TEST_F(CompositeEdit, AViewCopiedOntoItselfStaysAsItIs)
{
    Load();
    // Source and target are the same item. The copy must neither double the attributes nor mark a
    // library as modified.
    View(L"V").CopyTo(View(L"V"));
    EXPECT_EQ(AttributeNames(L"V"), (std::vector<std::wstring>{L"r1", L"b1", L"b2"}));
    for (const auto& library : store.GetLibraries()) EXPECT_FALSE(library->IsModified());
}

} // namespace
