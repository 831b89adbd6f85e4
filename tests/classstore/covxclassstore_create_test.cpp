/*
 * Exercises the Create members of the class store's wrapper, both where they refuse and where they
 * make an item. Calls go through dispatch by name, so argument conversion and error text are
 * tested together with the creation itself. Refusals are checked against a snapshot of counts and
 * modified marks, which must not move. Successful calls are checked in the store behind the
 * wrapper: which library owns the new definition, how names are spelled there and, for some kinds,
 * what is written to the library's file. Tests call Open before the first Create, since the
 * wrapper and the libraries come from the loaded project.
 */
#include "classstore/classstorewrapperfixture.h"
#include "classstore/allitemkinds.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/systemmessage.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

namespace com = vx::com;
using vxtest::Arg;
using vxtest::CallMethod;
using vxtest::DispatchReply;
using vxtest::GetProperty;
using vxtest::ReplyText;
using vxtest::ResultName;

using vxtest::kNullText;

// Adds creation helpers to the wrapper fixture. Create goes through the wrapper as a client would,
// Snapshot shows whether a call left a trace, and LibraryOfItem looks past the wrapper into the
// store to see where an item landed.
class CreateItems : public vxtest::ClassStoreWrapperTest {
protected:
    // Takes the arguments as a list, so that tables of cases can hold calls with different numbers
    // of arguments.
    DispatchReply Create(const wchar_t* member, const std::vector<com::Variant>& args)
    {
        return vxtest::CallByName(*classStore, member, com::MemberKind::Method, args);
    }

    // Every count, and which libraries are marked changed.
    std::vector<std::int64_t> Snapshot()
    {
        // The seven counts come first, then one entry per library, so comparing two snapshots also
        // notices a library that was added or removed.
        std::vector<std::int64_t> state;
        for (const wchar_t* count : {L"ClassCount", L"EnumerationCount", L"ClassViewCount", L"CompositeViewCount",
                                     L"AssociationCount", L"QuantityTypeCount", L"UnitSetCount"}) {
            state.push_back(GetProperty(*classStore, count).result.i4());
        }
        for (const auto& library : store.GetLibraries()) state.push_back(library->IsModified());
        return state;
    }

    COMVXClassLibrary& Piping() { return *Library(L"Piping.vxci"); }

    // Reads the last definition, which is where a newly joined one is found when an item already
    // had others. An unknown item or one without definitions gives null, so a comparison with an
    // expected library fails instead of dereferencing nothing.
    template <class Item>
    COMVXClassLibrary* LibraryOfItem(const wchar_t* name)
    {
        Item* item = store.FindItem<Item>(name);
        if (item == nullptr || item->GetDefinitions().empty()) return nullptr;
        return item->GetDefinitions().back()->Library;
    }
};

// Besides the texts, the rows fix the order of the checks, because several calls are wrong in two
// ways and only the first fault may be reported. Changing that order in a Create member changes
// which row's text comes back.
TEST_F(CreateItems, EveryRefusalNamesItsCauseAndChangesNothing)
{
    Open();
    struct Case {
        const wchar_t* member;
        std::vector<com::Variant> args;
        HRESULT hr;
        std::wstring description;
    };
    // The system's own text is fetched at run time, so the expectation does not depend on a
    // literal copy of it.
    const std::wstring mismatch = com::FormatSystemMessage(DISP_E_TYPEMISMATCH);
    // An existing name is refused before the class is looked up: PumpComposite with Ghost reports
    // the name. A composite view then looks for its class before its library, so Ghost with BadLib
    // reports Ghost. An association does the reverse: Yyy with Nope reports the library, and only
    // with a usable library does Yyy, then Zzz, come up. A quantity type also settles its library
    // before its base type. Item and class names are quoted as the caller typed them, such as
    // pUMP, but a library that was found is quoted by its own name.
    const Case cases[] = {
        {L"CreateClass", {Arg(L"")}, E_INVALIDARG, L"Cannot create a class with an empty class name"},
        {L"CreateClass", {kNullText}, E_INVALIDARG, L"Cannot create a class with an empty class name"},
        {L"CreateEnumeration", {Arg(L"")}, E_INVALIDARG, L"Cannot create a enumeration with an empty enumeration name"},
        {L"CreateClassView", {kNullText}, E_INVALIDARG, L"Cannot create a Class View with an empty class name"},
        {L"CreateCompositeView", {Arg(L""), Arg(L"Pump")}, E_INVALIDARG,
         L"Cannot create a Composite View with an empty name"},
        {L"CreateAssociation", {Arg(L""), Arg(L"a"), Arg(L"Pump"), Arg(L"b"), Arg(L"Pipe")}, E_INVALIDARG,
         L"Cannot create an Association with an empty name"},
        {L"CreateQuantityType", {Arg(L"")}, E_INVALIDARG, L"Cannot create an Quantity Type with an empty name"},
        {L"CreateUnitSet", {Arg(L"")}, E_INVALIDARG, L"Cannot create an Unit Set with an empty name"},
        {L"CreateClass", {Arg(L"pUMP")}, E_FAIL, L"A class with the name pUMP already exists"},
        {L"CreateEnumeration", {Arg(L"COLOUR")}, E_FAIL, L"A enumeration with the name COLOUR already exists"},
        {L"CreateClassView", {Arg(L"pumpdatasheet")}, E_FAIL,
         L"A Class View with the name pumpdatasheet already exists"},
        {L"CreateCompositeView", {Arg(L"PumpComposite"), Arg(L"Ghost")}, E_FAIL,
         L"A Composite View with the name PumpComposite already exists"},
        {L"CreateAssociation", {Arg(L"pumpDrivenBy"), Arg(L"a"), Arg(L"Pump"), Arg(L"b"), Arg(L"Pipe")}, E_FAIL,
         L"An Associaiton with the name pumpDrivenBy already exists"},
        {L"CreateQuantityType", {Arg(L"mass")}, E_FAIL, L"An Quantity Type with the name mass already exists"},
        {L"CreateUnitSet", {Arg(L"si")}, E_FAIL, L"An Unit Set with the name si already exists"},
        {L"CreateClass", {Arg(L"X"), Arg(L"Nope")}, E_FAIL, L"Could not find library Nope"},
        {L"CreateClass", {Arg(L"X"), Arg(5)}, DISP_E_TYPEMISMATCH, mismatch},
        {L"CreateUnitSet", {Arg(L"X"), Arg(2.5)}, DISP_E_TYPEMISMATCH, mismatch},
        {L"CreateClass", {Arg(L"X"), Arg(L"system model")}, E_FAIL, L"Library System Model cannot be edited"},
        {L"CreateUnitSet", {Arg(L"X"), Arg(L"Units")}, E_FAIL, L"Library Units cannot be edited"},
        {L"CreateCompositeView", {Arg(L"CV"), Arg(L"Ghost"), Arg(L"BadLib")}, E_FAIL,
         L"The class Ghost could not be found"},
        {L"CreateCompositeView", {Arg(L"CV"), Arg(L"pump"), Arg(L"BadLib")}, E_FAIL, L"Could not find library BadLib"},
        {L"CreateAssociation", {Arg(L"L"), Arg(L"a"), Arg(L"Yyy"), Arg(L"b"), Arg(L"Zzz")}, E_FAIL,
         L"Could not find class Yyy"},
        {L"CreateAssociation", {Arg(L"L"), Arg(L"a"), Arg(L"Pump"), Arg(L"b"), Arg(L"Zzz")}, E_FAIL,
         L"Could not find class Zzz"},
        {L"CreateAssociation", {Arg(L"L"), Arg(L"a"), Arg(L"Yyy"), Arg(L"b"), Arg(L"Zzz"), Arg(L"Nope")}, E_FAIL,
         L"Could not find library Nope"},
        {L"CreateAssociation", {Arg(L"L"), Arg(L"a"), Arg(L"Yyy"), Arg(L"b"), Arg(L"Zzz"), Arg(L"System Model")},
         E_FAIL, L"Library System Model cannot be edited"},
        {L"CreateQuantityType", {Arg(L"Q"), Arg(3)}, DISP_E_TYPEMISMATCH, L"Base type must be a string"},
        {L"CreateQuantityType", {Arg(L"Q"), Arg(L"Nope")}, E_FAIL, L"Invalid Base Type Nope"},
        {L"CreateQuantityType", {Arg(L"Q"), Arg(L"Nope"), Arg(L"Units")}, E_FAIL, L"Library Units cannot be edited"},
    };
    // Taken once and compared after each row, so a call that creates something before failing is
    // caught at the row that did it.
    const std::vector<std::int64_t> before = Snapshot();
    for (const Case& c : cases) {
        const DispatchReply reply = Create(c.member, c.args);
        EXPECT_EQ(reply.hr, c.hr) << c.member << " " << c.description;
        EXPECT_EQ(reply.description, c.description) << c.member;
        EXPECT_EQ(vxtest::ResultObject(reply), nullptr) << c.member;
        EXPECT_FALSE(reply.errorLeftOnThread) << c.member;
        EXPECT_EQ(Snapshot(), before) << c.member << " " << c.description;
    }
}

// The library argument 7 is not a text. The whole error text is compared, so no further detail,
// such as the item's name, may be added to the system's message; the HR value is
// DISP_E_TYPEMISMATCH in hexadecimal.
TEST_F(CreateItems, AConversionFailureCarriesOnlyTheSystemText)
{
    Open();
    const DispatchReply reply = Create(L"CreateEnumeration", {Arg(L"E"), Arg(7)});
    EXPECT_EQ(reply.hr, DISP_E_TYPEMISMATCH);
    EXPECT_EQ(reply.errorText,
              L"<VXError Desc=\"" + com::FormatSystemMessage(DISP_E_TYPEMISMATCH) + L"\" HR=\"0x80020005\" />");
}

// A null library text is refused by every kind; an empty one is looked up as
// a library's Name by classes and class views only.
TEST_F(CreateItems, NullAndEmptyLibraryTextsPerKind)
{
    Open();
    struct Case {
        const wchar_t* member;
        // The arguments before the library, valid in themselves, so that the library text alone
        // decides the outcome.
        std::vector<com::Variant> leading;
        // True where an empty text goes on to the lookup and fails there with E_FAIL; false where
        // it is refused at once with E_INVALIDARG, just like a null one.
        bool looksUpEmpty;
    };
    // The quantity type passes a missing base type to hold that place, since the library is its
    // third argument.
    const Case cases[] = {
        {L"CreateClass", {Arg(L"N")}, true},
        {L"CreateEnumeration", {Arg(L"N")}, false},
        {L"CreateClassView", {Arg(L"N")}, true},
        {L"CreateCompositeView", {Arg(L"N"), Arg(L"Pump")}, false},
        {L"CreateAssociation", {Arg(L"N"), Arg(L"a"), Arg(L"Pump"), Arg(L"b"), Arg(L"Pipe")}, false},
        {L"CreateQuantityType", {Arg(L"N"), com::Variant::Missing()}, false},
        {L"CreateUnitSet", {Arg(L"N")}, false},
    };
    const std::vector<std::int64_t> before = Snapshot();
    for (const Case& c : cases) {
        std::vector<com::Variant> args = c.leading;
        args.push_back(kNullText);
        const DispatchReply nullText = Create(c.member, args);
        EXPECT_EQ(nullText.hr, E_INVALIDARG) << c.member;
        EXPECT_EQ(nullText.description, L"Empty library name given") << c.member;
        // Only the last argument is swapped, so the two calls differ in nothing but null against
        // empty.
        args.back() = Arg(L"");
        const DispatchReply empty = Create(c.member, args);
        EXPECT_EQ(empty.hr, c.looksUpEmpty ? E_FAIL : E_INVALIDARG) << c.member;
        // The lookup's message ends in a blank because the name it quotes is empty.
        EXPECT_EQ(empty.description, c.looksUpEmpty ? L"Could not find library " : L"Empty library name given")
            << c.member;
    }
    EXPECT_EQ(Snapshot(), before);
}

// A null Name and an empty Name are different states of a library. The same call fails while
// Piping's Name is null and succeeds once it is empty; it can only succeed the second time because
// the failed call left no view called Sheet behind.
TEST_F(CreateItems, AnEmptyLibraryTextFindsALibraryWhoseNameIsEmptyButNotOneWithoutAName)
{
    Open();
    Piping().Name.Assign(nullptr);
    EXPECT_EQ(Create(L"CreateClassView", {Arg(L"Sheet"), Arg(L"")}).description, L"Could not find library ");
    Piping().Name.Assign(L"");
    EXPECT_EQ(ResultName(Create(L"CreateClassView", {Arg(L"Sheet"), Arg(L"")})), L"Sheet");
    EXPECT_EQ(LibraryOfItem<CCSClassView>(L"Sheet"), &Piping());
    EXPECT_TRUE(Piping().IsModified());
    EXPECT_FALSE(Root().IsModified());
}

// Five ways of saying nothing must mean the same: a missing argument, an empty variant, a null
// one, an error value other than the one for a missing argument, and an object variant holding no
// object.
TEST_F(CreateItems, ALibraryNotGivenIsTheRoot)
{
    Open();
    com::Variant nullObject = com::Variant::FromDispatch(nullptr);
    const com::Variant notGiven[] = {com::Variant::Missing(), com::Variant(), com::Variant::Null(),
                                     com::Variant::FromError(E_FAIL), nullObject};
    int n = 0;
    for (const com::Variant& library : notGiven) {
        // Each round needs a fresh name, Link1 to Link5, because an existing association name is
        // refused.
        const std::wstring name = L"Link" + std::to_wstring(++n);
        const DispatchReply reply =
            Create(L"CreateAssociation", {Arg(name.c_str()), Arg(L"a"), Arg(L"Pump"), Arg(L"b"), Arg(L"Pipe"), library});
        EXPECT_EQ(reply.hr, S_OK) << name << reply.errorText;
        EXPECT_EQ(LibraryOfItem<CCSAssociation>(name.c_str()), &Root()) << name;
    }
    // The loaded project has one association already, so five new ones make 6.
    EXPECT_EQ(GetProperty(*classStore, L"AssociationCount").result.i4(), 1 + n);
}

// Role and class names are kept as the caller typed them: pump and PIPE find their classes without
// regard to case but are stored and saved in that spelling. An empty role name is accepted.
TEST_F(CreateItems, AnAssociationIsMadeInTheNamedLibraryWithItsRolesAsGiven)
{
    Open();
    const DispatchReply made = Create(
        L"CreateAssociation", {Arg(L"Feeds"), Arg(L"Source"), Arg(L"pump"), Arg(L""), Arg(L"PIPE"), Arg(L"piping")});
    ASSERT_EQ(made.hr, S_OK) << made.errorText;
    EXPECT_EQ(ResultName(made), L"Feeds");
    com::IUnknownBase& feeds = *vxtest::ResultObject(made);
    struct Role {
        const wchar_t* member;
        int role;
        const wchar_t* expected;
    };
    for (const Role& r : {Role{L"RoleName", 0, L"Source"}, Role{L"RoleClassName", 0, L"pump"},
                          Role{L"RoleName", 1, L""}, Role{L"RoleClassName", 1, L"PIPE"}}) {
        EXPECT_EQ(ReplyText(GetProperty(feeds, r.member, r.role)), r.expected) << r.member << r.role;
    }
    // Finding the new association must give the wrapper that Create returned, not a second one.
    EXPECT_EQ(vxtest::ResultObject(CallMethod(*classStore, L"FindAssociation", L"FEEDS")), &feeds);
    EXPECT_EQ(GetProperty(*classStore, L"AssociationCount").result.i4(), 2);
    // The role held by Pump shows up as an attribute of the class at the other end, so creating an
    // association has to update the classes as well as the index.
    EXPECT_NE(store.FindClass(L"Pipe")->FindAttribute(L"Source", true), nullptr);
    EXPECT_TRUE(Piping().IsModified());
    EXPECT_FALSE(Root().IsModified());

    std::string saved = SavedBytes(Piping());
    // Two of the searches below span a line end written as a bare newline, which would not match
    // if a carriage return stood before it.
    std::erase(saved, '\r');
    EXPECT_NE(saved.find("  <Association Name=\"Feeds\" PrimaryGUID=\"{"), std::string::npos) << saved;
    EXPECT_NE(saved.find("    <Role Name=\"Source\" "), std::string::npos) << saved;
    EXPECT_NE(saved.find("      <ClassName>pump</ClassName>\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("      <ClassName>PIPE</ClassName>\n"), std::string::npos) << saved;
}

TEST_F(CreateItems, AReadOnlyFileTakesNoNewItem)
{
    // Done before Open, so that the libraries are loaded from files that are already read-only.
    MakeReadOnly("Project/Piping.vxci");
    MakeReadOnly("Project/Plant.vxcl");
    Open();
    const std::vector<std::int64_t> before = Snapshot();
    struct Case {
        const wchar_t* member;
        std::vector<com::Variant> args;
        const wchar_t* description;
    };
    // Leaving the library out does not get round the check, since the root, Plant, is then the
    // target. In the last row Zzz does not exist either, but the library is refused first.
    const Case cases[] = {
        {L"CreateEnumeration", {Arg(L"E"), Arg(L"Piping")}, L"Library Piping cannot be edited"},
        {L"CreateClass", {Arg(L"X")}, L"Library Plant cannot be edited"},
        {L"CreateAssociation", {Arg(L"L"), Arg(L"a"), Arg(L"Pump"), Arg(L"b"), Arg(L"Zzz")},
         L"Library Plant cannot be edited"},
    };
    for (const Case& c : cases) {
        const DispatchReply reply = Create(c.member, c.args);
        EXPECT_EQ(reply.hr, E_FAIL) << c.member;
        EXPECT_EQ(reply.description, c.description) << c.member;
    }
    EXPECT_EQ(Snapshot(), before);
}

// A name in the reply shows that the new item was wrapped and handed out; the count, one higher
// than before the call, shows that the same call also put it into the store's index.
TEST_F(CreateItems, AViewsAndUnitsHandOutComesAfterTheItemWasMade)
{
    Open();
    struct Case {
        const wchar_t* member;
        std::vector<com::Variant> args;
        const wchar_t* count;
        const wchar_t* name;
    };
    const Case cases[] = {
        {L"CreateClassView", {Arg(L"Sheet")}, L"ClassViewCount", L"Sheet"},
        {L"CreateQuantityType", {Arg(L"Area")}, L"QuantityTypeCount", L"Area"},
        {L"CreateUnitSet", {Arg(L"Metric")}, L"UnitSetCount", L"Metric"},
    };
    for (const Case& c : cases) {
        const std::int32_t count = GetProperty(*classStore, c.count).result.i4();
        EXPECT_EQ(ResultName(Create(c.member, c.args)), c.name) << c.member;
        EXPECT_EQ(GetProperty(*classStore, c.count).result.i4(), count + 1) << c.member;
    }
    EXPECT_EQ(ResultName(Create(L"CreateEnumeration", {Arg(L"Shade")})), L"Shade");
    // Two enumerations come with the loaded project, so the new one makes three.
    EXPECT_EQ(GetProperty(*classStore, L"EnumerationCount").result.i4(), 3);
    EXPECT_EQ(LibraryOfItem<CCSEnumeration>(L"shade"), &Root());
    EXPECT_EQ(LibraryOfItem<CCSUnitSet>(L"metric"), &Root());
    EXPECT_TRUE(Root().IsModified());
}

// The class view's custom properties merged over its definitions decide;
// only "Disable" = "True" exactly gives the name up.
TEST_F(CreateItems, AClassViewDisabledWithTrueTakesANewDefinitionOfItsName)
{
    struct Case {
        const wchar_t* key;
        const wchar_t* value;
        bool joins;
    };
    const Case cases[] = {
        {L"Disable", L"True", true},   {L"DISABLE", L"True", true}, {L"Disable", L"true", false},
        {L"Disable", L"TRUE", false},  {L"Disable", L"", false},    {L"Other", L"True", false},
        {nullptr, nullptr, false},
    };
    Open();
    CCSClassView& sheet = *store.FindItem<CCSClassView>(L"PumpDatasheet");
    COMClassView& primary = *sheet.GetDefinitions().front();
    for (const Case& c : cases) {
        // Clears what the previous row set, so that each row is decided by its own property alone.
        primary.CustomProperties.RemoveAll();
        if (c.key != nullptr) primary.CustomProperties.SetAt(c.key, c.value);
        // Counted anew for each row, because definitions added by earlier rows stay in the view.
        const std::size_t definitions = sheet.GetDefinitions().size();
        const DispatchReply reply = Create(L"CreateClassView", {Arg(L"PUMPDATASHEET"), Arg(L"Piping")});
        const auto label = std::wstring(c.key == nullptr ? L"(none)" : c.key) + L"=" + (c.value ? c.value : L"");
        if (c.joins) {
            // The view keeps the spelling it already had, although the call asked for
            // PUMPDATASHEET.
            EXPECT_EQ(ResultName(reply), L"PumpDatasheet") << label;
            ASSERT_EQ(sheet.GetDefinitions().size(), definitions + 1) << label;
            EXPECT_EQ(sheet.GetDefinitions().back()->Library, &Piping()) << label;
        } else {
            EXPECT_EQ(reply.hr, E_FAIL) << label;
            EXPECT_EQ(reply.description, L"A Class View with the name PUMPDATASHEET already exists") << label;
            EXPECT_EQ(sheet.GetDefinitions().size(), definitions) << label;
        }
    }
    // The two rows that join add definitions to an existing view and not new views, so the count
    // stays at 2.
    EXPECT_EQ(GetProperty(*classStore, L"ClassViewCount").result.i4(), 2);
}

// Unlike an association, which stores the caller's spelling, a composite view stores the name of
// the class it found: pUMP becomes Pump in the definition and in the file.
TEST_F(CreateItems, ACompositeViewTakesTheClassAsTheClassSpellsIt)
{
    Open();
    const DispatchReply made = Create(L"CreateCompositeView", {Arg(L"Whole"), Arg(L"pUMP"), Arg(L"piping")});
    EXPECT_EQ(made.hr, S_OK);
    EXPECT_EQ(ResultName(made), L"Whole");
    const CCSCompositeView* whole = store.FindItem<CCSCompositeView>(L"Whole");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->GetPrimaryDefinition()->ClassName.view(), L"Pump");
    EXPECT_EQ(whole->GetPrimaryDefinition()->Library, &Piping());
    std::string saved = SavedBytes(Piping());
    EXPECT_NE(saved.find("<ClassName>Pump</ClassName>"), std::string::npos) << saved;
}

// The base type is stored under its own spelling and with its GUID, so pipesize becomes PipeSize.
// Null, empty and missing texts all mean no base type and leave the name null, not empty; the text
// (null) in the table keeps those two states apart.
TEST_F(CreateItems, AQuantityTypeNamesItsBaseTypeWhenOneIsGiven)
{
    Open();
    const CCSQuantityType& pipeSize = *store.FindQuantityType(L"PipeSize");
    struct Case {
        const wchar_t* name;
        com::Variant base;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"Q1", Arg(L"pipesize"), L"PipeSize"},
        {L"Q2", Arg(L""), L"(null)"},
        {L"Q3", kNullText, L"(null)"},
        {L"Q4", com::Variant::Missing(), L"(null)"},
        {L"Q5", com::Variant(), L"(null)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResultName(Create(L"CreateQuantityType", {Arg(c.name), c.base})), c.name);
        const CCSQuantityType* made = store.FindQuantityType(c.name);
        ASSERT_NE(made, nullptr) << c.name;
        const COMQuantityType& definition = *made->GetPrimaryDefinition();
        EXPECT_EQ(definition.BaseTypeName.IsNull() ? L"(null)" : std::wstring(definition.BaseTypeName.view()),
                  c.expected)
            << c.name;
        // Only Q1 has a base type, so only its GUID may equal that of PipeSize. Turning one side
        // into a wstring compares the characters; two plain pointers would compare addresses.
        EXPECT_EQ(definition.BaseTypeGUID == pipeSize.GetGUID(), c.name == std::wstring(L"Q1")) << c.name;
    }
}

} // namespace
