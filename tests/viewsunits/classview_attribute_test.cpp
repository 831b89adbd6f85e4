/*
 * Checks how an attribute of a class view gets its values from several definitions, and where an
 * edit of it ends up. The first group builds a class store and a root library in memory, lets a
 * case fill in the primary and the extension, and calls Combine before it asks for values. The
 * second group calls Load on a set of library files, looks attributes up by name, and compares
 * return codes, log lines and saved bytes after an edit. Both rest on one split: a primary in a
 * class store stays as it is, and the root library takes the changes.
 */
#include "classview_fixture.h"

#include "classstore/cstestsupport.h"
#include "globalinclude/capturingsinks.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"

#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vxtest::Named;
using vxtest::StoreLibraries;
using vxtest::TestGuid;
using vxtest::Text;

// The primary definitions carry these numbers as their own id and the root's extensions carry the
// same numbers as their reference, which is how an extension is tied to its primary.
constexpr std::uint32_t kView = 1;
constexpr std::uint32_t kAttribute = 11;

// The view V with one attribute a: its primary in the class store Base, an
// extension in the root as each case fills it in.
class ClassViewAttributeValues : public ::testing::Test {
protected:
    // The fixture keeps raw pointers to the definitions it adds, so that a case can change them in
    // place before it calls Combine.
    ClassViewAttributeValues() : capture(LogSeverity::Trace), libraries(store)
    {
        // The store is given the address of host, so host has to outlive it; see the order of the
        // members below.
        store.SetClassStoreHost(&host);
        base = &libraries.Add({L"Base", 1, true});
        COMClassView& baseView = Named(base->AddClassView(), L"V", TestGuid(kView));
        primary = &Named(baseView.AddAttribute(), L"a", TestGuid(kAttribute));
        // The third argument, the id of a primary, is left empty here and the fourth gives the
        // reference: this makes the root's V an extension and not a second primary.
        COMClassView& rootView = Named(libraries.Root().AddClassView(), L"V", {}, TestGuid(kView));
        extension = &Named(rootView.AddAttribute(), L"a", {}, TestGuid(kAttribute));
    }

    // Rebuilds the view from its two definitions, the class store's primary first and the root's
    // extension second. Clearing first lets a case change the definitions and call this again
    // without adding them twice. Values set on primary or extension before the call are the ones
    // the case then sees through the returned attribute.
    CCSClassViewAttribute& Combine()
    {
        view = &store.FindOrCreateItem<CCSClassView>(L"V");
        view->ClearDefinitions();
        view->AddDefinition(*base->ClassViews.front());
        view->AddDefinition(*libraries.Root().ClassViews.front());
        EXPECT_TRUE(view->PostCombine(L"V"));
        return *view->FindAttribute(L"a");
    }

    // Members are built from top to bottom and destroyed in reverse: the capture exists before the
    // libraries are set up, and host is destroyed after the store that was given its address.
    vxtest::ScopedModuleCapture capture;
    vxtest::RecordingStoreHost host;
    CVXClassStore store;
    StoreLibraries libraries;
    COMVXClassLibrary* base = nullptr;
    COMClassViewAttribute* primary = nullptr;
    COMClassViewAttribute* extension = nullptr;
    // Null until Combine has run.
    CCSClassView* view = nullptr;
};

// One row of the type rule. A null extensionQuantityType stands for an extension that holds no
// quantity type, and effective is the type the combined attribute must answer.
struct TypeCase {
    const char* what;
    AttributeType primaryType;
    const wchar_t* extensionQuantityType;
    AttributeType extensionType;
    AttributeType effective;
};

// An extension's type counts when the extension also holds a quantity type and the type is set.
// Integer in the primary and Real in the extension stay Integer; with Length added the result is
// Real; with Length but no type it is Integer again.
TEST_F(ClassViewAttributeValues, TheTypeChangesOnlyTogetherWithAQuantityType)
{
    const TypeCase cases[] = {
        {"no quantity type", AttributeTypeInteger, nullptr, AttributeTypeReal, AttributeTypeInteger},
        {"a quantity type with a type", AttributeTypeInteger, L"Length", AttributeTypeReal, AttributeTypeReal},
        {"a quantity type without a type", AttributeTypeInteger, L"Length", AttributeTypeNotSet, AttributeTypeInteger},
    };
    // The rows share one pair of definitions, so each pass assigns every field that the previous
    // one set, the null quantity type included.
    for (const TypeCase& c : cases) {
        primary->Type = c.primaryType;
        extension->QuantityType.Assign(c.extensionQuantityType);
        extension->Type = c.extensionType;
        EXPECT_EQ(Combine().GetDataType(), c.effective) << c.what;
    }
}

// Values merge one by one. The extension holds units, so "mm" replaces "m", while multiplicity and
// quantity type come through from the primary. The class view name is an exception: the primary's
// "Target" stays although the extension holds "Ignored". Help text, which neither definition
// holds, is null.
TEST_F(ClassViewAttributeValues, AnExtensionOverridesTheValuesItHolds)
{
    primary->Multiplicity.Assign(L"n");
    primary->QuantityType.Assign(L"Length");
    primary->Units.Assign(L"m");
    primary->ClassViewName.Assign(L"Target");
    extension->Units.Assign(L"mm");
    extension->ClassViewName.Assign(L"Ignored");
    CCSClassViewAttribute& a = Combine();
    EXPECT_EQ(Text(a.GetMultiplicity()), L"n");
    EXPECT_EQ(Text(a.GetQuantityType()), L"Length");
    EXPECT_EQ(Text(a.GetUnits()), L"mm");
    EXPECT_EQ(Text(a.GetClassViewName()), L"Target");
    EXPECT_EQ(a.GetHelpText(), nullptr);

    // The edit goes into the root's extension, because the primary lies in a class store. An empty
    // multiplicity counts as no edit: the value stays "1" until "N" replaces it.
    EXPECT_EQ(a.SetMultiplicity(L"1"), EditResult::Written);
    EXPECT_EQ(Text(a.GetMultiplicity()), L"1");
    EXPECT_EQ(a.SetMultiplicity(L""), EditResult::Unchanged);
    EXPECT_EQ(a.SetMultiplicity(L"N"), EditResult::Written);
    EXPECT_EQ(Text(extension->Multiplicity.c_str()), L"N");
}

TEST_F(ClassViewAttributeValues, TheLocationAddsTheAttributeToItsView)
{
    CCSClassViewAttribute& a = Combine();
    // The indices are the ones that the rows of the class view check carry; GetLocation passes
    // each through unchanged next to the names of view and attribute.
    for (const std::int32_t index : {0, 4, 6, 9}) {
        CLocationObject location;
        a.GetLocation(location, index);
        EXPECT_EQ(location, (CLocationObject{ItemClassViewAttribute, L"V", L"a", index}));
    }
    EXPECT_EQ(a.FindDefinitionInLibrary(&libraries.Root()), extension);
    EXPECT_EQ(a.FindDefinitionInLibrary(base), primary);
    // The two questions differ: one definition lies in a class store, so not all are editable, yet
    // the extension in the root can take an edit, which is enough for CanEdit.
    EXPECT_FALSE(a.AllDefinitionsEditable());
    EXPECT_TRUE(a.CanEdit());
}

// The referenced view and enumeration are the primary's, and a class store
// is never written.
TEST_F(ClassViewAttributeValues, APrimaryInAClassStoreRefusesItsReferencedNames)
{
    CCSClassViewAttribute& a = Combine();
    EXPECT_EQ(a.SetClassViewName(L"X"), EditResult::Refused);
    EXPECT_EQ(vxtest::ThreadErrorDescription(),
              L"The class view name of a cannot be changed: it is defined in the Class Store 'Base'");
    EXPECT_EQ(a.SetEnumName(L"E"), EditResult::Refused);
    // The refusal leaves no trace: the primary still holds no name, and the root has not been
    // given the value instead, as happens with a multiplicity.
    EXPECT_TRUE(primary->ClassViewName.IsNull());
    EXPECT_FALSE(libraries.Root().IsModified());
}

// Class view name and enumeration name are corrected in the primary, which lies in Base, so each
// gives one warning. The quantity type is looked at in both definitions, primary first: a warning
// for Base, then an update of the root's extension. That makes four lines. The old names differ in
// case from the stored ones and still match.
TEST_F(ClassViewAttributeValues, RenameFollowUpsLeaveAClassStoreAsItIs)
{
    primary->ClassViewName.Assign(L"Old");
    primary->EnumName.Assign(L"OldEnum");
    primary->QuantityType.Assign(L"OldQt");
    extension->QuantityType.Assign(L"OLDQT");
    CCSClassViewAttribute& a = Combine();
    // Drops what was captured before, so that the indices below count from the first correction.
    capture.pane.lines.clear();
    a.CorrectClassViewName(L"old", L"New");
    a.CorrectEnumerationName(L"oldenum", L"NewEnum");
    a.CorrectQuantityTypeName(L"OldQt", L"NewQt");
    // An assertion, since the lines are indexed right after it and a shorter list must end the
    // test here.
    ASSERT_EQ(capture.pane.lines.size(), 4u);
    EXPECT_EQ(capture.pane.lines[0].text,
              L"WARNING: Unable to correct Class View Name of Class View attribute V::a - it is defined in Class Store Base\n");
    EXPECT_EQ(capture.pane.lines[1].text,
              L"WARNING: Unable to correct Enumeration Name of Class View attribute V::a - it is defined in Class Store Base\n");
    EXPECT_EQ(capture.pane.lines[2].text,
              L"WARNING: Unable to update Quantity Type of attribute V::a - it is defined in the Class Store Base\n");
    EXPECT_EQ(capture.pane.lines[3].text, L"Updating Quantity Type of attribute V::a\n");
    EXPECT_EQ(capture.pane.lines[3].colour, kRgbBlack);
    EXPECT_EQ(Text(primary->ClassViewName.c_str()), L"Old");
    EXPECT_EQ(Text(primary->QuantityType.c_str()), L"OldQt");
    // The extension gives the effective quantity type, so it follows the rename.
    EXPECT_EQ(Text(a.GetQuantityType()), L"NewQt");
    EXPECT_TRUE(libraries.Root().IsModified());
}

using ClassViewAttributeEdits = vxtest::ClassViewSetTest;

// b2 starts as an enumeration. Naming a class view switches its type to Object and drops the
// enumeration name, so the two kinds of reference do not stand side by side. "x" after "X" is no
// change, because the comparison ignores case.
TEST_F(ClassViewAttributeEdits, AClassViewNameMakesAnEnumerationAnObject)
{
    Load();
    CCSClassViewAttribute& b2 = Attribute(L"V", L"b2");
    EXPECT_EQ(b2.SetClassViewName(L"X"), EditResult::Written);
    EXPECT_EQ(b2.GetDataType(), AttributeTypeObject);
    EXPECT_EQ(b2.GetEnumName(), nullptr);
    EXPECT_EQ(Text(b2.GetClassViewName()), L"X");
    EXPECT_EQ(b2.SetClassViewName(L"x"), EditResult::Unchanged);
    // The class view name follows directly on the opening tag in the searched text, so a leftover
    // element between the two would make the search fail.
    const std::string saved = SavedBytes(Library(L"B.vxci"));
    EXPECT_NE(saved.find("<ClassViewAttribute Name=\"b2\" PrimaryGUID=\"{F1E3A000-0000-0000-0000-0000000000B2}\" "
                         "Multiplicity=\"1\" Type=\"Object\">\r\n      <ClassViewName>X</ClassViewName>\r\n"),
              std::string::npos)
        << saved;
}

// Setting a quantity type also sets the type to Real, which is the type that units and quantity
// types belong to. "LENGTH" after "Length" is no change, as names are compared without regard to
// case.
TEST_F(ClassViewAttributeEdits, AQuantityTypeMakesTheAttributeReal)
{
    Load();
    CCSClassViewAttribute& r2 = Attribute(L"V", L"r2");
    EXPECT_EQ(r2.SetQuantityType(L"Length"), EditResult::Written);
    EXPECT_EQ(r2.GetDataType(), AttributeTypeReal);
    EXPECT_EQ(r2.SetQuantityType(L"LENGTH"), EditResult::Unchanged);
    EXPECT_EQ(r2.SetUnits(L"mm"), EditResult::Written);
    EXPECT_EQ(r2.SetUnits(L"mm"), EditResult::Unchanged);
    EXPECT_EQ(Text(r2.GetUnits()), L"mm");
    EXPECT_TRUE(Root().IsModified());
}

// The only definition of Flow lies in the class store S: the description goes
// into the root's extension of Datasheet, which gains one of Flow.
TEST_F(ClassViewAttributeEdits, AnEditOfAClassStoreAttributeExtendsItInTheRoot)
{
    Load();
    CCSClassViewAttribute& kind = Attribute(L"Datasheet", L"Kind");
    EXPECT_EQ(kind.SetDescription(L"What it is"), EditResult::Written);
    EXPECT_EQ(Text(kind.GetDescription()), L"What it is");
    const std::string saved = SavedBytes(Root());
    // The opening tag closes right after the reference and the description is the only element:
    // the extension holds the edited value and copies nothing else from the primary.
    EXPECT_NE(saved.find("    <ClassViewAttribute Name=\"Kind\" ReferenceGUID=\"{F1E3A000-0000-0000-0000-000000000011}\">\r\n"
                         "      <Description>What it is</Description>\r\n"
                         "    </ClassViewAttribute>\r\n"),
              std::string::npos)
        << saved;
}

// A view with no definition in the root: its extension is made there, and
// the library tree is told of it.
TEST_F(ClassViewAttributeEdits, AnEditMakesTheViewExtensionInTheRootWhenNeeded)
{
    Load();
    CCSClassViewAttribute& kind = Attribute(L"StoreOnly", L"Tag");
    EXPECT_EQ(kind.SetUnits(L"none"), EditResult::Written);
    // An assertion, because back() on an empty list is undefined.
    ASSERT_FALSE(host.added.empty());
    EXPECT_EQ(host.added.back().name, L"StoreOnly");
    EXPECT_NE(SavedBytes(Root()).find("<ClassView Name=\"StoreOnly\" ReferenceGUID=\"{F1E30000-0000-0000-0000-000000000011}\""),
              std::string::npos);
}

TEST_F(ClassViewAttributeEdits, AReadOnlyFileIsWarnedAndStillWritten)
{
    // The mode is changed before Load, so that the library is already read-only when it is read.
    ASSERT_EQ(::chmod(folder.File("B.vxci").c_str(), 0444), 0);
    Load();
    log.Clear();
    // b1's only definition lies in the read-only file, and no other can take
    // the edit; the primary-only names go there all the same.
    EXPECT_EQ(Attribute(L"V", L"b1").SetEnumName(L"Grade"), EditResult::Written);
    const std::wstring warning = L"[3] Warning a change has been made to the read-only library \"B\"";
    EXPECT_TRUE(log.Contains(warning));
    EXPECT_TRUE(Library(L"B.vxci").IsModified());
    // Multiplicity is not one of the primary-only names, so it is not pushed into the read-only
    // file: the edit is refused and the reason is left as the thread's error description.
    EXPECT_EQ(Attribute(L"V", L"b1").SetMultiplicity(L"2"), EditResult::Refused);
    EXPECT_FALSE(vxtest::ThreadErrorDescription().empty());
}

// Every definition takes the new name, so the next combine keeps it; the
// bindings map from it.
TEST_F(ClassViewAttributeEdits, ARenameReachesEveryDefinitionAndTheMappings)
{
    Load();
    EXPECT_EQ(Attribute(L"V", L"r1").SetName(L"Length"), EditResult::Written);
    EXPECT_EQ(Text(Binding(L"V::CV")->GetMappedCompositeAttribute(L"Length")), L"x");
    EXPECT_EQ(Binding(L"V::CV")->GetMappedCompositeAttribute(L"r1"), nullptr);
    // Combining again rebuilds the view from the definitions, which shows that they agree on the
    // new name; the attribute also keeps its place at the front of the list.
    store.Combine();
    EXPECT_EQ(AttributeNames(L"V"), (std::vector<std::wstring>{L"Length", L"r2", L"b1", L"b2"}));
    EXPECT_NE(SavedBytes(Library(L"B.vxci")).find("Name=\"Length\" ReferenceGUID"), std::string::npos);
    EXPECT_NE(SavedBytes(Root()).find("<ClassViewMapping From=\"Length\" To=\"x\"/>"), std::string::npos);

    // A name cannot be changed through an extension as a description can, so an attribute of a
    // class store refuses it. An empty name is refused too, and the present name counts as no
    // change.
    EXPECT_EQ(Attribute(L"Datasheet", L"Flow").SetName(L"Rate"), EditResult::Refused);
    EXPECT_EQ(Attribute(L"V", L"Length").SetName(L""), EditResult::Refused);
    EXPECT_EQ(Attribute(L"V", L"Length").SetName(L"Length"), EditResult::Unchanged);
}

// Renaming Top: the node attribute of the class store S that names it
// cannot follow.
TEST_F(ClassViewAttributeEdits, AViewRenameCorrectsTheAttributesThatNameIt)
{
    Load();
    log.Clear();
    EXPECT_EQ(View(L"Top").SetName(L"Summit"), EditResult::Written);
    EXPECT_TRUE(log.Contains(L"[3] WARNING: Unable to correct Class View Name of Class View attribute Datasheet::Kind - "
                             L"it is defined in Class Store S"));
    // Kind goes on naming Top, which no longer exists under that name, while the bindings of the
    // view have moved to the new one.
    EXPECT_EQ(Text(Attribute(L"Datasheet", L"Kind").GetClassViewName()), L"Top");
    EXPECT_NE(Binding(L"Summit::CV"), nullptr);
    EXPECT_EQ(Binding(L"Top::CV"), nullptr);
}

} // namespace

namespace {

// Links.ToV names V; b2 names the enumeration Finish. Both lie outside the
// class stores, so the renames reach them and their files.
TEST_F(ClassViewAttributeEdits, RenameFollowUpsCorrectWritableLibraries)
{
    // The element is added before Load, because the library is read from its file there.
    AppendToFile("R.vxcl", "  <ClassView Name=\"Links\" PrimaryGUID=\"{F1E30000-0000-0000-0000-000000000030}\" Visible=\"1\">\n"
                           "    <ClassViewAttribute Name=\"ToV\" PrimaryGUID=\"{F1E3A000-0000-0000-0000-000000000030}\" "
                           "Multiplicity=\"1\" Type=\"Object\">\n      <ClassViewName>V</ClassViewName>\n"
                           "    </ClassViewAttribute>\n  </ClassView>\n");
    Load();
    log.Clear();
    EXPECT_EQ(View(L"V").SetName(L"W"), EditResult::Written);
    EXPECT_TRUE(log.Contains(L"[2] Correcting Class View Name of Class View attribute Links::ToV"));
    EXPECT_EQ(Text(Attribute(L"Links", L"ToV").GetClassViewName()), L"W");
    EXPECT_NE(SavedBytes(Root()).find("<ClassViewName>W</ClassViewName>"), std::string::npos);

    // The view is asked for as W, since V was renamed above. b2 holds Finish, which matches
    // "FINISH" without regard to case; the same call on b1 finds nothing to correct and logs
    // nothing.
    Attribute(L"W", L"b2").CorrectEnumerationName(L"FINISH", L"Coat");
    Attribute(L"W", L"b1").CorrectEnumerationName(L"FINISH", L"Coat");
    EXPECT_TRUE(log.Contains(L"[2] Correcting Enumeration Name of Class View attribute W::b2"));
    EXPECT_FALSE(log.Contains(L"[2] Correcting Enumeration Name of Class View attribute W::b1"));
    EXPECT_NE(SavedBytes(Library(L"B.vxci")).find("<EnumName>Coat</EnumName>"), std::string::npos);
}

} // namespace
