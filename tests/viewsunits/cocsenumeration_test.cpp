/*
 * Tests the scripting wrapper of class store enumerations by calling its members by name through
 * the dispatch table and checking the replies, the option lists and the text the libraries would
 * save. A test starts from a store loaded from Enums.vxcl, looks an item up by name, wraps it as
 * IBXREnumeration and gets, puts or calls members on it. An enumeration is merged from definitions
 * in several libraries, so many tests turn on which definition a read or a write reaches. Locks
 * and modified flags belong to the loaded libraries, so they are set up before the calls under
 * test. A second fixture deletes an item while its wrapper is still held, to pin what the members
 * answer once they are disconnected.
 */
#include "viewsunits/units_fixture.h"

#include "classstore/associationwrapperfixture.h"
#include "classstore/attributewrapperfixture.h"
#include "classstore/classstorewrapperfixture.h"
#include "classstore/cstestsupport.h"
#include "classstore/dispatchtabledescription.h"
#include "platform/systemmessage.h"
#include "support/disconnectedreplies.h"
#include "support/dispatchcall.h"
#include "support/threaderror.h"
#include "viewsunits/cocsenumeration.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cwchar>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace com = vx::com;
using vxtest::ArrayShape;
using vxtest::CallMethod;
using vxtest::DispatchReply;
using vxtest::GetProperty;
using vxtest::Holds;
using vxtest::PutProperty;
using vxtest::ReplyText;
using vxtest::ThreadErrorDescription;
using Names = std::vector<std::wstring>;

using vxtest::kDisconnected;

// Adopt takes over the reference that GetInterface handed out instead of adding one, so the
// returned pointer's release balances it. The leak check in ReleasedWrappersAreFreed depends on
// this.
com::ComPtr<IBXREnumeration> Wrap(CCSEnumeration& item)
{
    IBXREnumeration* face = nullptr;
    EXPECT_EQ(item.GetInterface(&face), S_OK);
    return com::ComPtr<IBXREnumeration>::Adopt(face);
}

// A failing member has to deliver its text inside the reply and leave no error object on the
// thread, where a later, unrelated call could pick it up.
void ExpectError(const DispatchReply& reply, HRESULT hr, const std::wstring& description)
{
    EXPECT_EQ(reply.hr, hr);
    EXPECT_EQ(reply.description, description);
    EXPECT_FALSE(reply.errorLeftOnThread);
}

// Enums.vxcl as the root, with EnumInc.vxci and the compiled EnumBase.vxcs:
// Kept (primary compiled, options A and X also in the root's extension), Dup
// (primary in EnumInc with A and B, the root's extension with a), Moves (the
// include's I1 = 1, I2 = 2, the root's R1 = 3, R2 = 4), Unique (root only,
// stored as integer), Empty (root only, no options).
class EnumerationMembers : public vxtest::UnitsFixtureTest {
protected:
    // gtest builds a new fixture object for each test, so this load runs again each time and a
    // test may rename, add or remove items in its store.
    void SetUp() override { Load("Enums.vxcl"); }

    // The name must exist in the loaded store, because the pointer is dereferenced whatever the
    // check finds. Lookup ignores case: "moves" finds Moves.
    CCSEnumeration& Item(const wchar_t* name) const
    {
        CCSEnumeration* item = store.FindItem<CCSEnumeration>(name);
        EXPECT_NE(item, nullptr);
        return *item;
    }
    // Repeated calls give the same wrapper while somebody holds it. A temporary result lives to
    // the end of the full expression, long enough for the one call made on it.
    com::ComPtr<IBXREnumeration> Enumeration(const wchar_t* name) const { return Wrap(Item(name)); }
    // The first entry is the shape of the array, count@lower bound, and the elements follow: "4@1"
    // is four names indexed from 1.
    Names Options(const wchar_t* name) const { return ArrayShape(GetProperty(*Enumeration(name), L"Options").result); }
    // For options that must exist: a failed get is reported here. The option name may be null,
    // since a null name can be stored.
    std::int32_t ValueOf(const wchar_t* name, const wchar_t* option) const
    {
        const DispatchReply reply = GetProperty(*Enumeration(name), L"OptionValue", option);
        EXPECT_EQ(reply.hr, S_OK);
        return reply.result.i4();
    }
    // Goes after MakeReadOnly and before the calls under test, so that AnyModified then reports
    // only what those calls did. Both look at the root and the include, not at the compiled
    // library.
    void ClearModified()
    {
        Root().SetModified(false);
        Library(L"EnumInc.vxci").SetModified(false);
    }
    bool AnyModified() { return Root().IsModified() || Library(L"EnumInc.vxci").IsModified(); }
};

TEST_F(EnumerationMembers, TheDispatchTableListsTheMembersInInterfaceOrder)
{
    const com::DispatchTable& table = Enumeration(L"Moves")->GetDispatchTable();
    EXPECT_EQ(table.name, L"IBXREnumeration");
    EXPECT_EQ(table.helpString, L"IBXREnumeration Interface");
    EXPECT_EQ(table.iid, IBXREnumeration::kIID);
    // Each line gives kind, name, member id, parameters and help text. The get and the put of one
    // property share an id, and an unnamed "in:" is the value being put. The order counts: the
    // puts come before their gets except for OptionValue, where the get is first.
    EXPECT_EQ(vxtest::DescribeDispatchTable(table),
              (Names{
                  L"put Name 0x60020001 (in: ) Put Name",
                  L"get Name 0x60020001 (retval:pbstrName ) Get Name",
                  L"put EnumIsClosed 0x60020002 (in: ) Put EnumIsClosed",
                  L"get EnumIsClosed 0x60020002 (retval:pbIsClosed ) Get EnumIsClosed",
                  L"put StoreAsInteger 0x60020003 (in: ) Put StoreAsInteger",
                  L"get StoreAsInteger 0x60020003 (retval:pbAsInteger ) Get StoreAsInteger",
                  L"put Description 0x60020005 (in: ) Put Description",
                  L"get Description 0x60020005 (retval:pbstrDescription ) Get Description",
                  L"get Options 0x60020007 (retval:pOptions ) Number of Options",
                  L"get OptionValue 0x60020009 (in:strName retval:plValue ) Integer value assiged to Option",
                  L"put OptionValue 0x60020009 (in:strName in: ) Integer value assiged to Option",
                  L"method AddOption 0x6002010a (in:strName in:vIntegerValue ) Add a new Option",
                  L"method RemoveOption 0x6002010b (in:strName ) Remove an Option",
              }));
    for (const com::DispatchMember& member : table.members) {
        for (const com::DispatchParam& param : member.Params()) {
            // Only the value of AddOption may be left out, which is what lets a client call it
            // with just a name.
            EXPECT_EQ(param.optional, param.name == L"vIntegerValue");
        }
    }
}

TEST_F(EnumerationMembers, GettersGiveNameFlagsAndDescription)
{
    // The text is set on the definition directly, past the wrapper's setter, so that only the
    // getter is under test.
    Item(L"Moves").GetDefinitions().front()->Description.Assign(L"Moving parts");
    EXPECT_EQ(ReplyText(GetProperty(*Enumeration(L"moves"), L"Name")), L"Moves");
    EXPECT_EQ(ReplyText(GetProperty(*Enumeration(L"Moves"), L"Description")), L"Moving parts");
    // A description that was never set comes back as a null string, which ReplyText shows as
    // "(null)", and not as an empty one.
    EXPECT_EQ(ReplyText(GetProperty(*Enumeration(L"Unique"), L"Description")), L"(null)");
    struct Case {
        const wchar_t* item;
        const wchar_t* member;
        com::VARIANT_BOOL expected;
    };
    for (const Case& c : {Case{L"Unique", L"StoreAsInteger", com::VARIANT_TRUE},
                          Case{L"Unique", L"EnumIsClosed", com::VARIANT_FALSE},
                          Case{L"Dup", L"StoreAsInteger", com::VARIANT_FALSE}}) {
        const DispatchReply reply = GetProperty(*Enumeration(c.item), c.member);
        EXPECT_EQ(reply.hr, S_OK);
        // The type is tested besides the value, so a reply holding a plain integer would not pass
        // for a flag.
        EXPECT_EQ(reply.result.vt(), com::VT_BOOL);
        EXPECT_EQ(reply.result.boolVal(), c.expected) << std::wstring(c.item) << L" " << c.member;
    }
}

TEST_F(EnumerationMembers, OptionsComeInListOrderInAVectorFromOne)
{
    // The root's options come before those of the include, although the include holds the primary
    // definition of Moves.
    EXPECT_EQ(Options(L"Moves"), (Names{L"4@1", L"R1", L"R2", L"I1", L"I2"}));
    // The root's "a" and the include's "A" stay two entries: the list does not merge names that
    // differ only in case.
    EXPECT_EQ(Options(L"Dup"), (Names{L"3@1", L"a", L"A", L"B"}));
    // X is held by the compiled definition and by the root's extension, yet it is listed once.
    EXPECT_EQ(Options(L"Kept"), (Names{L"2@1", L"A", L"X"}));
    EXPECT_EQ(Options(L"Empty"), (Names{L"0@1"}));
}

// The first option of the list with the name, the root's "a" before the
// include's "A".
TEST_F(EnumerationMembers, OptionValueReadsTheFirstListedOptionOfTheName)
{
    // Option names match without regard to case.
    EXPECT_EQ(ValueOf(L"Moves", L"r2"), 4);
    EXPECT_EQ(ValueOf(L"Moves", L"I1"), 1);
    // The root's "a" is 3 and the include's "A" is 1. Asking for "A" gives 3, so list order wins
    // over an exact match of case.
    EXPECT_EQ(ValueOf(L"Dup", L"A"), 3);
    EXPECT_EQ(ValueOf(L"Dup", L"b"), 2);
    ExpectError(GetProperty(*Enumeration(L"Dup"), L"OptionValue", L"Z"), E_FAIL, L"Unknown option Z");
    // A null name matches nothing here and adds nothing to the message, which therefore ends after
    // the space.
    ExpectError(GetProperty(*Enumeration(L"Dup"), L"OptionValue", static_cast<const wchar_t*>(nullptr)), E_FAIL,
                L"Unknown option ");

    // Calls the interface directly to see the out value itself. Starting from 99 shows that a
    // failed lookup writes 0 and does not leave the caller's old number.
    std::int32_t value = 99;
    const com::ComPtr<IBXREnumeration> dup = Enumeration(L"Dup");
    EXPECT_EQ(dup->get_OptionValue(com::Bstr(L"nope"), &value), E_FAIL);
    EXPECT_EQ(value, 0);
}

TEST_F(EnumerationMembers, OptionValuePutsReachTheDefinitionThatHoldsTheOption)
{
    const com::ComPtr<IBXREnumeration> dup = Enumeration(L"Dup");
    // The put picks its option as the get does, by first match in the list: "A" reaches the root's
    // "a" and leaves the include's "A" at 1. "B" exists only in the include, so the second put
    // changes that file. One enumeration can thus write to two libraries.
    EXPECT_EQ(PutProperty(*dup, L"OptionValue", L"A", 7).hr, S_OK);
    EXPECT_EQ(PutProperty(*dup, L"OptionValue", L"B", 7).hr, S_OK);
    EXPECT_EQ(ValueOf(L"Dup", L"a"), 7);
    EXPECT_TRUE(Holds(SavedBytes(Root()), "<Option Name=\"a\" IntegerValue=\"7\""));
    const std::string include = SavedBytes(Library(L"EnumInc.vxci"));
    EXPECT_TRUE(Holds(include, "<Option Name=\"A\" IntegerValue=\"1\""));
    EXPECT_TRUE(Holds(include, "<Option Name=\"B\" IntegerValue=\"7\""));
    ExpectError(PutProperty(*dup, L"OptionValue", L"C", 1), E_FAIL, L"Unknown option C");
}

TEST_F(EnumerationMembers, OptionValuePutsInALockedLibraryAreRefused)
{
    MakeReadOnly("EnumInc.vxci");
    // The root is locked as well because the first listed X of Kept lies in its extension there.
    MakeReadOnly("Enums.vxcl");
    ClearModified();
    const com::ComPtr<IBXREnumeration> dup = Enumeration(L"Dup");
    // The message repeats the name as the caller spelled it, "b", and not as it is stored, "B".
    ExpectError(PutProperty(*dup, L"OptionValue", L"b", 9), E_FAIL, L"Cannot modify the value for option b");
    ExpectError(PutProperty(*Enumeration(L"Kept"), L"OptionValue", L"x", 9), E_FAIL,
                L"Cannot modify the value for option x");
    EXPECT_EQ(ValueOf(L"Dup", L"B"), 2);
    EXPECT_FALSE(AnyModified());
}

TEST_F(EnumerationMembers, AddOptionTakesTheLargestValuePlusOneOrTheValueGiven)
{
    const com::ComPtr<IBXREnumeration> moves = Enumeration(L"Moves");
    struct Case {
        const wchar_t* name;
        com::Variant value;
        std::int32_t expected;
    };
    // The cases build on each other and must run in this order. The largest value of Moves is R2 =
    // 4, so the first three get 5, 6 and 7: a missing, an empty and a null value all count as none
    // given. A zero is a given value and is stored as 0.
    const Case cases[] = {
        {L"missing", com::Variant::Missing(), 5},
        {L"empty", com::Variant(), 6},
        {L"null", com::Variant::Null(), 7},
        {L"given", com::Variant::FromI4(-2), -2},
        {L"zero", com::Variant::FromI4(0), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vxtest::CallByName(*moves, L"AddOption", com::MemberKind::Method, {vxtest::Arg(c.name), c.value}).hr,
                  S_OK);
        EXPECT_EQ(ValueOf(L"Moves", c.name), c.expected) << c.name;
    }
    // A name already in use is not refused. The second R1 goes to the end, which makes ten
    // entries: four loaded, five from the cases and this one.
    EXPECT_EQ(CallMethod(*moves, L"AddOption", L"R1").hr, S_OK);
    EXPECT_EQ(Options(L"Moves"), (Names{L"10@1", L"R1", L"R2", L"I1", L"I2", L"missing", L"empty", L"null", L"given",
                                        L"zero", L"R1"}));
    // New options go into the primary definition of Moves, in the include, right behind its last
    // option. That is why they follow I2 in the list and not R2.
    const std::string include = SavedBytes(Library(L"EnumInc.vxci"));
    EXPECT_TRUE(Holds(include, "<Option Name=\"I2\" IntegerValue=\"2\" Status=\"Enabled\"></Option>\r\n    <Option "
                               "Name=\"missing\" IntegerValue=\"5\" Status=\"Enabled\"></Option>"));
    EXPECT_TRUE(Holds(include, "<Option Name=\"given\" IntegerValue=\"-2\""));
}

// A value that is not an integer fails with the conversion's error; the new
// option stays with the value it was made with.
TEST_F(EnumerationMembers, AddOptionWithAValueThatIsNotAnIntegerKeepsTheNewOption)
{
    const com::ComPtr<IBXREnumeration> unique = Enumeration(L"Unique");
    // The option is made before its value is converted, so a call that fails here has still
    // changed the library. Callers cannot take the error to mean that nothing happened.
    ExpectError(CallMethod(*unique, L"AddOption", L"y", L"abc"), DISP_E_TYPEMISMATCH,
                L"Option value must be an integer");
    // 7.5 is refused and not rounded. The failed call before it left y at 6, so z is made with 7.
    ExpectError(CallMethod(*unique, L"AddOption", L"z", 7.5), DISP_E_TYPEMISMATCH,
                L"Option value must be an integer");
    EXPECT_EQ(ValueOf(L"Unique", L"y"), 6);
    EXPECT_EQ(ValueOf(L"Unique", L"z"), 7);
    EXPECT_EQ(Options(L"Unique"), (Names{L"5@1", L"P", L"Q", L"R", L"y", L"z"}));
    EXPECT_TRUE(Holds(SavedBytes(Root()), "<Option Name=\"y\" IntegerValue=\"6\""));
}

TEST_F(EnumerationMembers, AddOptionFailsWhereNoDefinitionCanTakeIt)
{
    // Kept's primary is compiled and its extension is now locked, which leaves no definition to
    // write to. The include is still writable, but the call does not start a new definition for
    // Kept there.
    MakeReadOnly("Enums.vxcl");
    ClearModified();
    ExpectError(CallMethod(*Enumeration(L"Kept"), L"AddOption", L"New", 3), E_FAIL, L"Failed to create option");
    EXPECT_EQ(Options(L"Kept"), (Names{L"2@1", L"A", L"X"}));
    EXPECT_FALSE(Root().IsModified());
}

// Names are not tested: an empty or a null name is stored, and found again.
TEST_F(EnumerationMembers, AddOptionStoresAnyName)
{
    const com::ComPtr<IBXREnumeration> empty = Enumeration(L"Empty");
    EXPECT_EQ(CallMethod(*empty, L"AddOption", static_cast<const wchar_t*>(nullptr), 4).hr, S_OK);
    EXPECT_EQ(CallMethod(*empty, L"AddOption", L"", 5).hr, S_OK);
    // Null and empty are two different names: each finds its own value, 4 and 5, and the list
    // shows them apart.
    EXPECT_EQ(ValueOf(L"Empty", nullptr), 4);
    EXPECT_EQ(ValueOf(L"Empty", L""), 5);
    EXPECT_EQ(Options(L"Empty"), (Names{L"2@1", L"(null)", L""}));
}

// Kept's root extension holds X again: that one is listed first and goes;
// the compiled one stays.
TEST_F(EnumerationMembers, RemoveOptionTakesTheFirstListedOptionOutOfAnEditableLibrary)
{
    const com::ComPtr<IBXREnumeration> kept = Enumeration(L"Kept");
    EXPECT_EQ(CallMethod(*kept, L"RemoveOption", L"x").hr, S_OK);
    // The list reads the same as before the removal, because the compiled X now shows in place of
    // the root's. The size of the definition and the saved text below are what prove that
    // something went.
    EXPECT_EQ(Options(L"Kept"), (Names{L"2@1", L"A", L"X"}));
    EXPECT_EQ(Item(L"Kept").GetDefinitions().back()->Options.size(), 1U);
    EXPECT_TRUE(Root().IsModified());
    const std::string root = SavedBytes(Root());
    // The closing tag straight after A shows that the root's X is gone from the saved text.
    EXPECT_TRUE(Holds(root, "<Option Name=\"A\" IntegerValue=\"1\" Status=\"Disabled\"></Option>\r\n  "
                            "</Enumeration>"));
    // The first removal set the flag. It is cleared here so that the last check covers only the
    // two refused calls.
    Root().SetModified(false);
    // Now the first X found is the compiled one, which cannot be edited. That is a different error
    // from a name that is not found at all.
    ExpectError(CallMethod(*kept, L"RemoveOption", L"X"), E_FAIL, L"Cannot delete option X");
    ExpectError(CallMethod(*kept, L"RemoveOption", L"Nope"), E_FAIL, L"Unknown option Nope");
    EXPECT_EQ(Options(L"Kept"), (Names{L"2@1", L"A", L"X"}));
    EXPECT_FALSE(Root().IsModified());
}

TEST_F(EnumerationMembers, RemoveOptionInAReadOnlyFileIsRefused)
{
    // Only the include is locked. The library that holds the option decides: I1 is refused, while
    // R1 in the root can go even though the primary definition of Moves is locked.
    MakeReadOnly("EnumInc.vxci");
    ExpectError(CallMethod(*Enumeration(L"Moves"), L"RemoveOption", L"I1"), E_FAIL, L"Cannot delete option I1");
    EXPECT_EQ(CallMethod(*Enumeration(L"Moves"), L"RemoveOption", L"R1").hr, S_OK);
    EXPECT_EQ(Options(L"Moves"), (Names{L"3@1", L"R2", L"I1", L"I2"}));
}

TEST_F(EnumerationMembers, PutsReachTheSavedFiles)
{
    ClearModified();
    const com::ComPtr<IBXREnumeration> unique = Enumeration(L"Unique");
    // Unique starts open and stored as integer, so both flag puts change a value and both show in
    // the saved attributes.
    EXPECT_EQ(PutProperty(*unique, L"EnumIsClosed", true).hr, S_OK);
    EXPECT_EQ(PutProperty(*unique, L"StoreAsInteger", false).hr, S_OK);
    // Blanks and line ends around the text are cut off before it is stored.
    EXPECT_EQ(PutProperty(*unique, L"Description", L"  Unique values \r\n").hr, S_OK);
    EXPECT_EQ(GetProperty(*unique, L"EnumIsClosed").result.boolVal(), com::VARIANT_TRUE);
    EXPECT_EQ(ReplyText(GetProperty(*unique, L"Description")), L"Unique values");
    EXPECT_TRUE(Root().IsModified());
    const std::string root = SavedBytes(Root());
    EXPECT_TRUE(Holds(root, "<Enumeration Name=\"Unique\" PrimaryGUID=\"{E0000000-0000-0000-0000-000000000006}\" "
                            "EnumIsClosed=\"1\" StoreAsInteger=\"0\">"));
    EXPECT_TRUE(Holds(root, "<Description>Unique values</Description>"));
    // Putting the text that is already there must not mark the library as modified, hence the
    // cleared flag and the equal value.
    Root().SetModified(false);
    EXPECT_EQ(PutProperty(*unique, L"Description", L"Unique values").hr, S_OK);
    EXPECT_FALSE(Root().IsModified());
}

// Dup's primary lies in the include: the flags go there.
TEST_F(EnumerationMembers, FlagsAreWrittenToThePrimaryDefinition)
{
    // Dup reads false for this flag when loaded, so the "1" in the include can only come from this
    // put.
    EXPECT_EQ(PutProperty(*Enumeration(L"Dup"), L"StoreAsInteger", true).hr, S_OK);
    EXPECT_TRUE(Holds(SavedBytes(Library(L"EnumInc.vxci")),
                      "<Enumeration Name=\"Dup\" PrimaryGUID=\"{E0000000-0000-0000-0000-000000000002}\" "
                      "EnumIsClosed=\"0\" StoreAsInteger=\"1\">"));
    EXPECT_EQ(GetProperty(*Enumeration(L"dup"), L"StoreAsInteger").result.boolVal(), com::VARIANT_TRUE);
}

TEST_F(EnumerationMembers, SettersOfAnEnumerationInALockedLibraryAreRefused)
{
    // The root stays writable, and both Kept and Dup have an extension there. The setters are
    // refused all the same: name, flags and description need an editable primary definition, and
    // an editable extension is not enough.
    MakeReadOnly("EnumInc.vxci");
    ClearModified();
    struct Case {
        const wchar_t* item;
        const wchar_t* member;
        com::Variant value;
    };
    const Case cases[] = {
        {L"Kept", L"Name", vxtest::Arg(L"Held")},
        {L"Kept", L"EnumIsClosed", vxtest::Arg(true)},
        {L"Kept", L"StoreAsInteger", vxtest::Arg(true)},
        {L"Kept", L"Description", vxtest::Arg(L"text")},
        {L"Dup", L"Description", vxtest::Arg(L"text")},
        {L"Dup", L"Name", vxtest::Arg(L"Twice")},
    };
    for (const Case& c : cases) {
        // Copies the wide characters one by one into a narrow string, which keeps the text intact
        // because the member names are plain ASCII.
        SCOPED_TRACE(testing::Message() << std::string(c.member, c.member + wcslen(c.member)));
        ExpectError(PutProperty(*Enumeration(c.item), c.member, c.value), E_FAIL,
                    L"Enumeration " + std::wstring(c.item) + L" is not in an editable library");
    }
    EXPECT_EQ(GetProperty(*Enumeration(L"Kept"), L"EnumIsClosed").result.boolVal(), com::VARIANT_FALSE);
    EXPECT_EQ(ReplyText(GetProperty(*Enumeration(L"Dup"), L"Description")), L"(null)");
    // The refused rename must leave the item under its old name in the store's lookup.
    EXPECT_NE(store.FindItem<CCSEnumeration>(L"Kept"), nullptr);
    EXPECT_FALSE(AnyModified());
}

TEST_F(EnumerationMembers, RenamesOntoAnotherEnumerationAreRefused)
{
    ClearModified();
    const com::ComPtr<IBXREnumeration> moves = Enumeration(L"Moves");
    // The duplicate test ignores case, so "DUP" collides with Dup.
    ExpectError(PutProperty(*moves, L"Name", L"DUP"), E_FAIL, L"The enumeration name given is a duplicate name");
    EXPECT_EQ(store.FindItem<CCSEnumeration>(L"Moves"), &Item(L"Moves"));
    EXPECT_EQ(ReplyText(GetProperty(*Enumeration(L"Dup"), L"Name")), L"Dup");
    EXPECT_FALSE(AnyModified());
    // An empty name is turned down with its own code, E_INVALIDARG, and not with the E_FAIL of a
    // duplicate.
    EXPECT_EQ(PutProperty(*moves, L"Name", L"").hr, E_INVALIDARG);
    EXPECT_EQ(ReplyText(GetProperty(*moves, L"Name")), L"Moves");

    // A change of case alone finds only the item itself under that name, which does not count as a
    // duplicate.
    EXPECT_EQ(PutProperty(*moves, L"Name", L"MOVES").hr, S_OK);
    EXPECT_EQ(PutProperty(*moves, L"Name", L"Shifts").hr, S_OK);
    EXPECT_EQ(ReplyText(GetProperty(*moves, L"Name")), L"Shifts");
    // Both definitions carry the name, the primary in the include and the extension in the root,
    // so a rename has to reach both files.
    EXPECT_TRUE(Holds(SavedBytes(Library(L"EnumInc.vxci")), "<Enumeration Name=\"Shifts\" PrimaryGUID="));
    EXPECT_TRUE(Holds(SavedBytes(Root()), "<Enumeration Name=\"Shifts\" ReferenceGUID="));
}

TEST_F(EnumerationMembers, TheItemHandsOutOneWrapper)
{
    const com::ComPtr<IBXREnumeration> moves = Enumeration(L"Moves");
    // The comparison means something only because moves is held: without a holder the first
    // wrapper could be freed and another one made.
    EXPECT_EQ(Enumeration(L"MOVES").Get(), moves.Get());
    auto& wrapper = static_cast<CoCSEnumeration&>(*moves);
    EXPECT_EQ(wrapper.InterfaceSupportsErrorInfo(IBXREnumeration::kIID), S_OK);
    // Rich error information is promised for the scripting interface only. S_FALSE, not a failure
    // code, is the answer for another interface.
    EXPECT_EQ(wrapper.InterfaceSupportsErrorInfo(ivxCSEnumeration::kIID), S_FALSE);
    EXPECT_EQ(wrapper.GetClassInfo().coclassName, L"BXREnumeration");
    EXPECT_EQ(wrapper.GetType(), ItemEnumeration);
    EXPECT_EQ(std::wstring(wrapper.GetName()), L"Moves");
    EXPECT_EQ(wrapper.GetGUID(), Item(L"Moves").GetGUID());
}

// Whatever hands the enumeration out, the client holds the one wrapper.
TEST_F(EnumerationMembers, TheClassStoreHandsOutTheSameWrapper)
{
    const com::ComPtr<IBXREnumeration> moves = Enumeration(L"Moves");
    const com::ComPtr<IBXRClassStore> classStore = vxtest::WrapStore(store);
    EXPECT_EQ(vxtest::ResultObject(CallMethod(*classStore, L"FindEnumeration", L"MOVES")), moves.Get());
    const DispatchReply made = CallMethod(*classStore, L"CreateEnumeration", L"Shade");
    // Stops the test here on failure, since the lines below rely on the created object.
    ASSERT_EQ(made.hr, S_OK);
    EXPECT_EQ(vxtest::ResultObject(made), Enumeration(L"Shade").Get());
    // Read after Shade was created, so the loop covers it too. The index runs from 1 up to and
    // including the count.
    const DispatchReply count = GetProperty(*classStore, L"EnumerationCount");
    for (std::int32_t index = 1; index <= count.result.i4(); ++index) {
        const DispatchReply listed = GetProperty(*classStore, L"Enumeration", index);
        const std::wstring name = vxtest::ResultName(listed);
        // The reply in listed keeps its wrapper alive while the second lookup is made, so equal
        // pointers mean one shared object.
        EXPECT_EQ(vxtest::ResultObject(listed), Enumeration(name.c_str()).Get()) << name;
    }
}

TEST_F(EnumerationMembers, ConnectedMembersRefuseANullOutPointer)
{
    const com::ComPtr<IBXREnumeration> moves = Enumeration(L"Moves");
    // These go straight to the interface, because a call by name does not let the test choose the
    // out pointer. R1 exists, so a failing get_OptionValue can only be due to the null pointer.
    const std::pair<std::function<HRESULT()>, const wchar_t*> calls[] = {
        {[&] { return moves->get_Name(nullptr); }, L"get_Name"},
        {[&] { return moves->get_EnumIsClosed(nullptr); }, L"get_EnumIsClosed"},
        {[&] { return moves->get_StoreAsInteger(nullptr); }, L"get_StoreAsInteger"},
        {[&] { return moves->get_Description(nullptr); }, L"get_Description"},
        {[&] { return moves->get_Options(nullptr); }, L"get_Options"},
        {[&] { return moves->get_OptionValue(com::Bstr(L"R1"), nullptr); }, L"get_OptionValue"},
    };
    for (const auto& [call, member] : calls) {
        EXPECT_EQ(call(), E_POINTER);
        EXPECT_EQ(ThreadErrorDescription(), vxtest::InvalidPointerText(L"CoCSEnumeration", member));
    }
}

// An enumeration of extensions only: no primary holds its flags.
TEST(EnumerationWithoutPrimary, FlagsReadFalseAndCannotBeSet)
{
    CVXClassStore store;
    CCSEnumeration& loose = store.FindOrCreateItem<CCSEnumeration>(L"Loose");
    loose.AddDefinition(vxtest::Named(store.GetRootLibrary()->AddEnumeration(), L"Loose", vxtest::TestGuid(2),
                                      vxtest::TestGuid(1)));
    // Guards the premise of the test: with a primary present, the results below would say nothing
    // about its absence.
    ASSERT_EQ(loose.GetPrimaryDefinition(), nullptr);
    const com::ComPtr<IBXREnumeration> wrapper = Wrap(loose);
    for (const wchar_t* member : {L"EnumIsClosed", L"StoreAsInteger"}) {
        // Reading a flag without a primary succeeds and gives false. Only the put fails, with the
        // same text as for a locked library.
        const DispatchReply read = GetProperty(*wrapper, member);
        EXPECT_EQ(read.hr, S_OK);
        EXPECT_EQ(read.result.boolVal(), com::VARIANT_FALSE);
        ExpectError(PutProperty(*wrapper, member, true), E_FAIL, L"Enumeration Loose is not in an editable library");
    }
    EXPECT_FALSE(store.GetRootLibrary()->IsModified());
}

// Moves is deleted: its wrapper lives on while the client holds it.
class DeletedEnumerationMembers : public EnumerationMembers {
protected:
    void SetUp() override
    {
        // The order matters: the store must be loaded first, and the wrapper must be taken before
        // the deletion, since Moves can no longer be looked up afterwards.
        EnumerationMembers::SetUp();
        moves = Enumeration(L"Moves");
        EXPECT_TRUE(Item(L"Moves").Delete(nullptr));
    }

    // The reference that keeps the wrapper alive after its item is gone. Nothing else in the
    // fixture holds one.
    com::ComPtr<IBXREnumeration> moves;
};

TEST_F(DeletedEnumerationMembers, EveryMemberAnswersTheDisconnectError)
{
    struct Case {
        const char* name;
        DispatchReply reply;
    };
    // Covers the thirteen entries of the dispatch table. The calls run while the array is being
    // built, so all replies are in hand before the first is checked.
    const Case cases[] = {
        {"get Name", GetProperty(*moves, L"Name")},
        {"put Name", PutProperty(*moves, L"Name", L"Other")},
        {"get EnumIsClosed", GetProperty(*moves, L"EnumIsClosed")},
        {"put EnumIsClosed", PutProperty(*moves, L"EnumIsClosed", true)},
        {"get StoreAsInteger", GetProperty(*moves, L"StoreAsInteger")},
        {"put StoreAsInteger", PutProperty(*moves, L"StoreAsInteger", true)},
        {"get Description", GetProperty(*moves, L"Description")},
        {"put Description", PutProperty(*moves, L"Description", L"x")},
        {"get Options", GetProperty(*moves, L"Options")},
        {"get OptionValue", GetProperty(*moves, L"OptionValue", L"R1")},
        {"put OptionValue", PutProperty(*moves, L"OptionValue", L"R1", 1)},
        {"AddOption", CallMethod(*moves, L"AddOption", L"N")},
        {"RemoveOption", CallMethod(*moves, L"RemoveOption", L"R1")},
    };
    vxtest::ExpectEveryReplyDisconnected(cases);
    auto& wrapper = static_cast<CoCSEnumeration&>(*moves);
    EXPECT_FALSE(wrapper.IsConnected());
    // These accessors return their value directly and have no HRESULT to report with, so a
    // disconnected wrapper throws.
    EXPECT_THROW((void)wrapper.GetName(), VXComException);
    EXPECT_THROW((void)wrapper.GetType(), VXComException);
    EXPECT_THROW((void)wrapper.GetGUID(), VXComException);
}

// A getter of a text tests its out pointer first; the others test the
// disconnection first.
TEST_F(DeletedEnumerationMembers, OutPointersAreCheckedBeforeOrAfterTheDisconnectTest)
{
    struct Case {
        const wchar_t* member;
        std::function<HRESULT()> call;
        HRESULT hr;
    };
    // Both faults are present in each call, a null pointer and a deleted item, so the code that
    // comes back shows which test runs first.
    const Case cases[] = {
        {L"get_Name", [&] { return moves->get_Name(nullptr); }, E_POINTER},
        {L"get_Description", [&] { return moves->get_Description(nullptr); }, E_POINTER},
        {L"get_EnumIsClosed", [&] { return moves->get_EnumIsClosed(nullptr); }, E_UNEXPECTED},
        {L"get_StoreAsInteger", [&] { return moves->get_StoreAsInteger(nullptr); }, E_UNEXPECTED},
        {L"get_Options", [&] { return moves->get_Options(nullptr); }, E_UNEXPECTED},
        {L"get_OptionValue", [&] { return moves->get_OptionValue(com::Bstr(L"R1"), nullptr); }, E_UNEXPECTED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        EXPECT_EQ(c.call(), c.hr);
        EXPECT_EQ(ThreadErrorDescription(),
                  c.hr == E_POINTER ? vxtest::InvalidPointerText(L"CoCSEnumeration", c.member) : kDisconnected);
    }
}

TEST_F(DeletedEnumerationMembers, ReleasedWrappersAreFreed)
{
    // Drops the last reference. The count reaches 0 only if the deleted item kept none of its own
    // and no helper leaked one on the way.
    moves.Reset();
    EXPECT_EQ(CoCSInstances::Live(), 0);
}

} // namespace
