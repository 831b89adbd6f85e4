/*
 * Drives the automation wrapper of a composite view by member name and compares replies, error
 * texts and saved library text with what is expected. A test acts through GetProperty, PutProperty
 * or CallMethod, then looks behind the wrapper at the view, the root and Base.vxci to see whether
 * an edit landed there or was refused without a trace. The state under test comes from the
 * fixture: an editable store, a store whose Base.vxci is read-only, or a store from which view W
 * has been deleted. In the last case the wrappers have to be made before the deletion, because
 * they are looked up by the names of live items.
 */
#include "classstore/classstorewrapperfixture.h"
#include "classstore/cocsinstances.h"
#include "platform/systemmessage.h"
#include "support/disconnectedreplies.h"
#include "support/threaderror.h"
#include "viewsunits/compositewrapperfixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace com = vx::com;
using vxtest::ArrayShape;
using vxtest::CallMethod;
using vxtest::DispatchReply;
using vxtest::GetProperty;
using vxtest::IdentityOf;
using vxtest::ObjectOf;
using vxtest::PropertyOfEach;
using vxtest::PutProperty;
using vxtest::TextMatrix;
using vxtest::TextOf;
using vxtest::TextVector;
using vxtest::ThreadErrorDescription;
using Names = std::vector<std::wstring>;

using vxtest::kDisconnected;

class CompositeViewMembers : public vxtest::CompositeWrapperTest {
protected:
    // V has its primary in Base.vxci and an extension in the root, while F starts with one
    // definition in the compiled store. Between them they cover edits that go to an existing
    // definition and edits that first need a new one.
    CompositeViewMembers() : v(WrapView(L"V")), f(WrapView(L"F")) {}

    com::ComPtr<IBXRCompositeView> v;
    com::ComPtr<IBXRCompositeView> f;
};

TEST_F(CompositeViewMembers, TextGettersGiveTheMergedTextsAndNullWhenNoneIsSet)
{
    struct Case {
        IBXRCompositeView* view;
        const wchar_t* member;
        const wchar_t* expected;
    };
    // "(null)" is how TextOf shows a null string, so these rows tell a text that was never set
    // from one that is empty.
    const Case cases[] = {
        {v.Get(), L"Name", L"V"},
        {v.Get(), L"Description", L"Pump data in the root."},
        {v.Get(), L"DisplayName", L"(null)"},
        {v.Get(), L"CategoryName", L"(null)"},
        {f.Get(), L"Name", L"F"},
        {f.Get(), L"Description", L"(null)"},
    };
    for (const Case& c : cases) {
        // The range constructor narrows the wide name character by character, which is enough
        // because the member names are plain ASCII. The trace names the failing row.
        SCOPED_TRACE(testing::Message() << std::string(c.member, c.member + wcslen(c.member)));
        const DispatchReply reply = GetProperty(*c.view, c.member);
        EXPECT_EQ(reply.hr, S_OK);
        EXPECT_EQ(TextOf(reply), c.expected);
    }
}

TEST_F(CompositeViewMembers, AttributesComeInTheViewsOrderFromOne)
{
    // The first entry of a shape is the element count and the lower bound, so four elements
    // counted from one read "4@1"; the names follow in array order.
    std::vector<std::wstring> expected{std::to_wstring(AttributeNames(L"V").size()) + L"@1"};
    for (const std::wstring& name : AttributeNames(L"V")) expected.push_back(name);
    EXPECT_EQ(PropertyOfEach(GetProperty(*v, L"Attributes"), L"Name"), expected);

    // A view without attributes must still answer with an array, of no elements and lower bound 1,
    // so that a client can loop over it without a special case.
    CCSCompositeView* empty = store.NewCompositeView(L"Empty", &Root());
    ASSERT_NE(empty, nullptr);
    IBXRCompositeView* face = nullptr;
    ASSERT_EQ(empty->GetInterface(&face), S_OK);
    // GetInterface has already counted a reference for the caller. Adopt takes that one over, so
    // the pointer is released once, at the end of the test.
    const com::ComPtr<IBXRCompositeView> held = com::ComPtr<IBXRCompositeView>::Adopt(face);
    const DispatchReply none = GetProperty(*held, L"Attributes");
    EXPECT_EQ(none.hr, S_OK);
    EXPECT_EQ(ArrayShape(none.result), (Names{L"0@1"}));
}

TEST_F(CompositeViewMembers, FindAttributeIgnoresCaseAndAnswersNullWithoutAMatch)
{
    // The search text is B2 but the attribute keeps its own spelling, so its Name still reads b2.
    const DispatchReply found = CallMethod(*v, L"FindAttribute", L"B2");
    ASSERT_EQ(found.hr, S_OK);
    EXPECT_EQ(TextOf(GetProperty(*ObjectOf(found), L"Name")), L"b2");
    IBXRCompositeViewAttribute* b2 = nullptr;
    ASSERT_EQ(Attribute(L"V", L"b2").GetInterface(&b2), S_OK);
    // Comparing identities shows that the search returned the wrapper of the item itself and not a
    // second object with the same name. The raw pointer has no owner here, hence the Release by
    // hand.
    EXPECT_EQ(IdentityOf(*ObjectOf(found)), IdentityOf(*b2));
    b2->Release();

    // A miss is no error: the reply is S_OK with a dispatch variant that holds null, and no error
    // text is left behind. Callers have to test the object, not the result code.
    const DispatchReply missing = CallMethod(*v, L"FindAttribute", L"x");
    EXPECT_EQ(missing.hr, S_OK);
    EXPECT_EQ(missing.result.vt(), com::VT_DISPATCH);
    EXPECT_EQ(ObjectOf(missing), nullptr);
    EXPECT_EQ(missing.errorText, L"(none)");
}

// F lies only in the compiled store: the first addition makes its extension in
// the root and goes first; each later one follows that first one.
TEST_F(CompositeViewMembers, AddAttributePutsEachNewOneBehindTheFirstOfTheEditableDefinition)
{
    // Traced through: n1 gives n1; n2 goes behind it and gives n1, n2; n3 also goes behind n1 and
    // gives n1, n3, n2. The f1 of the compiled store comes after them all in the merged list.
    for (const wchar_t* name : {L"n1", L"n2", L"n3"}) {
        const DispatchReply added = CallMethod(*f, L"AddAttribute", name);
        ASSERT_EQ(added.hr, S_OK) << added.description;
        EXPECT_EQ(TextOf(GetProperty(*ObjectOf(added), L"Name")), name);
    }
    EXPECT_EQ(PropertyOfEach(GetProperty(*f, L"Attributes"), L"Name"), (Names{L"4@1", L"n1", L"n3", L"n2", L"f1"}));
    EXPECT_TRUE(Root().IsModified());
    // The offsets in the saved text show that the file keeps the same order as the merged list.
    const std::string saved = SavedView(Root(), "F");
    const std::size_t n1 = saved.find("Name=\"n1\"");
    const std::size_t n3 = saved.find("Name=\"n3\"");
    const std::size_t n2 = saved.find("Name=\"n2\"");
    ASSERT_NE(n1, std::string::npos) << saved;
    EXPECT_LT(n1, n3) << saved;
    EXPECT_LT(n3, n2) << saved;
    // The root saves an extension, which points to another definition by ReferenceGUID and holds
    // only what was added here. Finding f1 in it would mean that the compiled attribute had been
    // copied into the root.
    EXPECT_NE(saved.find("ReferenceGUID=\"{C0000000-0000-0000-0000-000000000004}\""), std::string::npos) << saved;
    EXPECT_EQ(saved.find("Name=\"f1\""), std::string::npos) << saved;
}

// V's editable definition is its primary in Base, which holds b1 first.
TEST_F(CompositeViewMembers, AddAttributeFollowsTheFirstAttributeThatTheEditableDefinitionHolds)
{
    const std::vector<std::wstring> before = AttributeNames(L"V");
    // A name the view already has is accepted, so V ends up with two attributes called b1.
    ASSERT_EQ(CallMethod(*v, L"AddAttribute", L"b1").hr, S_OK);
    std::vector<std::wstring> expected = before;
    const auto b1 = std::find(expected.begin(), expected.end(), L"b1");
    ASSERT_NE(b1, expected.end());
    // The new entry is expected right behind the old one. As both carry the same name, the list
    // proves the position without telling the two apart.
    expected.insert(b1 + 1, L"b1");
    EXPECT_EQ(AttributeNames(L"V"), expected);
    EXPECT_TRUE(Library(L"Base.vxci").IsModified());
}

TEST_F(CompositeViewMembers, CustomPropertiesTravelAsATwoByNMatrixSortedByName)
{
    // The first dimension has two places, name and value, and the second has one place per
    // property. An empty set therefore keeps its shape and reads 2 by 0.
    const DispatchReply none = GetProperty(*v, L"CustomProperties");
    EXPECT_EQ(none.hr, S_OK);
    EXPECT_EQ(ArrayShape(none.result), (Names{L"2@1", L"0@1"}));
    // An unknown property answers S_OK with an empty text, so a client cannot tell it from a
    // property whose value is empty.
    const DispatchReply absent = GetProperty(*v, L"CustomProperty", L"absent");
    EXPECT_EQ(absent.hr, S_OK);
    EXPECT_EQ(TextOf(absent), L"");

    // The three pairs hold K2 twice, and the later value wins: K2 becomes v3 and two properties
    // remain. The incoming matrix counts from 5, yet the reply counts from 1. k1 comes before K2
    // because the sort ignores case; by character code the capital K would come first.
    EXPECT_EQ(PutProperty(*v, L"CustomProperties", TextMatrix(2, 3, 5, {L"K2", L"v2", L"k1", L"v1", L"K2", L"v3"})).hr,
              S_OK);
    EXPECT_EQ(ArrayShape(GetProperty(*v, L"CustomProperties").result),
              (Names{L"2@1", L"2@1", L"k1", L"v1", L"K2", L"v3"}));
    // Putting a single property adds to the set and keeps the others, whereas putting the matrix
    // replaces the whole set. Reading K1 finds k1, so the lookup ignores case as well.
    EXPECT_EQ(PutProperty(*v, L"CustomProperty", L"a", L"0").hr, S_OK);
    EXPECT_EQ(TextOf(GetProperty(*v, L"CustomProperty", L"K1")), L"v1");
    EXPECT_EQ(ArrayShape(GetProperty(*v, L"CustomProperties").result),
              (Names{L"2@1", L"3@1", L"a", L"0", L"k1", L"v1", L"K2", L"v3"}));
    // A matrix with no columns is valid and clears the set.
    EXPECT_EQ(PutProperty(*v, L"CustomProperties", TextMatrix(2, 0, 1, {})).hr, S_OK);
    EXPECT_EQ(ArrayShape(GetProperty(*v, L"CustomProperties").result), (Names{L"2@1", L"0@1"}));
}

TEST_F(CompositeViewMembers, CustomPropertyMatricesOfAWrongShapeChangeNothing)
{
    // One property is stored first so that there is something to lose. V's edit marks Base.vxci as
    // modified, and clearing the flag lets the last checks notice any change made by the refused
    // puts.
    ASSERT_EQ(PutProperty(*v, L"CustomProperty", L"Owner", L"Ops").hr, S_OK);
    Library(L"Base.vxci").SetModified(false);
    const std::wstring notTwo = L"Properties Matrix x-first dimension must be 2";
    ExpectError(PutProperty(*v, L"CustomProperties", TextMatrix(3, 1, 1, {L"a", L"b", L"c"})), E_FAIL, notTwo);
    // A null array gets the same answer as a matrix with three rows, while a one-dimensional array
    // is refused with another code and text.
    ExpectError(PutProperty(*v, L"CustomProperties", com::Variant::FromArray(nullptr)), E_FAIL, notTwo);
    ExpectError(PutProperty(*v, L"CustomProperties", TextVector({L"a", L"b"})), E_INVALIDARG,
                L"Safe array is not a 2-Dimensional vector");
    // The shape is right here, with bounds given as count and lower bound: two places from 1, then
    // one place from 1. Only the value at {2, 1} is wrong, being a number, and it is refused
    // rather than converted to text.
    com::SafeArrayPtr numbers;
    ASSERT_EQ(com::SafeArray::Create(com::VT_VARIANT, {{2, 1}, {1, 1}}, numbers), S_OK);
    ASSERT_EQ(numbers->PutElement({1, 1}, vxtest::Arg(L"a")), S_OK);
    ASSERT_EQ(numbers->PutElement({2, 1}, com::Variant::FromI4(1)), S_OK);
    ExpectError(PutProperty(*v, L"CustomProperties", com::Variant::FromArray(std::move(numbers))),
                DISP_E_TYPEMISMATCH, com::FormatSystemMessage(DISP_E_TYPEMISMATCH));
    // The name "a" in the last matrix was acceptable, yet it does not show up: a matrix with a bad
    // element must not be stored in part, and the old set has to survive.
    EXPECT_EQ(ArrayShape(GetProperty(*v, L"CustomProperties").result), (Names{L"2@1", L"1@1", L"Owner", L"Ops"}));
    EXPECT_FALSE(Library(L"Base.vxci").IsModified());
    EXPECT_FALSE(Root().IsModified());
}

TEST_F(CompositeViewMembers, TextPutsReachTheViewAndItsSavedFile)
{
    struct Case {
        const wchar_t* member;
        const wchar_t* value;
        const wchar_t* expected;
    };
    // Blanks and tabs are cut from both ends only; the space inside "Valve data" stays.
    const Case cases[] = {
        {L"Description", L" Valve data \t", L"Valve data"},
        {L"DisplayName", L" Valves ", L"Valves"},
        {L"CategoryName", L" Process ", L"Process"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.member, c.member + wcslen(c.member)));
        EXPECT_EQ(PutProperty(*f, c.member, c.value).hr, S_OK);
        EXPECT_EQ(TextOf(GetProperty(*f, c.member)), c.expected);
    }
    // F had no definition in the root, so finding the texts in the root's file shows that the puts
    // made an extension there.
    EXPECT_TRUE(Root().IsModified());
    const std::string saved = SavedView(Root(), "F");
    EXPECT_NE(saved.find("<Description>Valve data</Description>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<CategoryName>Process</CategoryName>"), std::string::npos) << saved;
}

// The library files keep no display name and no custom properties of a
// composite view: such edits live until the store is closed.
TEST_F(CompositeViewMembers, DisplayNameAndCustomPropertiesOfAViewAreNotSaved)
{
    EXPECT_EQ(PutProperty(*v, L"DisplayName", L"Pumps").hr, S_OK);
    EXPECT_EQ(PutProperty(*v, L"CustomProperty", L"Owner", L"Ops").hr, S_OK);
    // The edits still mark the library as modified, although its saved text holds neither value.
    EXPECT_TRUE(Library(L"Base.vxci").IsModified());
    const std::string saved = SavedView(Library(L"Base.vxci"), "V");
    EXPECT_EQ(saved.find("Pumps"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("Owner"), std::string::npos) << saved;
    EXPECT_EQ(TextOf(GetProperty(*v, L"CustomProperty", L"owner")), L"Ops");
}

TEST_F(CompositeViewMembers, RenamesFollowTheRulesOfTheNameIndex)
{
    // The index ignores case, so "w" collides with W. The refusal must leave both names and both
    // modified flags as they were.
    ExpectError(PutProperty(*v, L"Name", L"w"), E_FAIL, L"The name given is a duplicate name");
    EXPECT_EQ(TextOf(GetProperty(*v, L"Name")), L"V");
    EXPECT_EQ(store.FindItem<CCSCompositeView>(L"W")->GetName(), std::wstring(L"W"));
    EXPECT_FALSE(Root().IsModified());
    EXPECT_FALSE(Library(L"Base.vxci").IsModified());

    ExpectError(PutProperty(*v, L"Name", L""), E_INVALIDARG, L"The name of V cannot be empty");
    // The cast gives the null a text type, so it is passed as a null string. It is refused in the
    // same words as an empty name.
    ExpectError(PutProperty(*v, L"Name", static_cast<const wchar_t*>(nullptr)), E_INVALIDARG,
                L"The name of V cannot be empty");
    EXPECT_EQ(TextOf(GetProperty(*v, L"Name")), L"V");

    // A change of case alone is allowed, as V does not count as a duplicate of itself.
    EXPECT_EQ(PutProperty(*v, L"Name", L"v").hr, S_OK);
    EXPECT_EQ(PutProperty(*v, L"Name", L"Pumps").hr, S_OK);
    EXPECT_EQ(TextOf(GetProperty(*v, L"Name")), L"Pumps");
    // After the rename the index finds the view under its new name, and the root's extension is
    // saved under that name too, although the primary lies in Base.vxci.
    EXPECT_EQ(store.FindItem<CCSCompositeView>(L"pumps"), &View(L"Pumps"));
    EXPECT_NE(SavedView(Root(), "Pumps"), "");

    // A description of F may go to a root extension, but a rename may not: the compiled primary
    // cannot take the new name, so the put is refused.
    ExpectError(PutProperty(*f, L"Name", L"G"), E_FAIL, L"Class F is not in an editable library");
}

TEST_F(CompositeViewMembers, ClassIsTheClassObjectTheStoreHandsOut)
{
    const com::ComPtr<IBXRClassStore> classStore = vxtest::WrapStore(store);
    const DispatchReply viewed = GetProperty(*v, L"Class");
    ASSERT_EQ(viewed.hr, S_OK);
    const DispatchReply pump = CallMethod(*classStore, L"FindClass", L"Pump");
    ASSERT_NE(ObjectOf(pump), nullptr);
    EXPECT_EQ(IdentityOf(*ObjectOf(viewed)), IdentityOf(*ObjectOf(pump)));

    // The class name is written straight into the definition and matches no class. The getter
    // treats that as a miss and answers S_OK with a null object.
    View(L"F").GetPrimaryDefinition()->ClassName.Assign(L"Nope");
    const DispatchReply unknown = GetProperty(*f, L"Class");
    EXPECT_EQ(unknown.hr, S_OK);
    EXPECT_EQ(unknown.result.vt(), com::VT_DISPATCH);
    EXPECT_EQ(ObjectOf(unknown), nullptr);
}

TEST_F(CompositeViewMembers, TheItemHandsOutOneWrapperWhateverAsksForIt)
{
    const com::ComPtr<IBXRClassStore> classStore = vxtest::WrapStore(store);
    const DispatchReply found = CallMethod(*classStore, L"FindCompositeView", L"v");
    ASSERT_NE(ObjectOf(found), nullptr);
    EXPECT_EQ(IdentityOf(*ObjectOf(found)), IdentityOf(*v));
    // This compares the interface pointers themselves, so asking again must give the existing
    // wrapper.
    EXPECT_EQ(WrapView(L"V").Get(), v.Get());

    // The downcast is unchecked and holds only because the object behind the interface is known to
    // be a CoCSCompositeView.
    auto& wrapper = static_cast<CoCSCompositeView&>(*v);
    EXPECT_EQ(wrapper.InterfaceSupportsErrorInfo(IBXRCompositeView::kIID), S_OK);
    EXPECT_EQ(wrapper.InterfaceSupportsErrorInfo(IBXRClass::kIID), S_FALSE);
    EXPECT_EQ(wrapper.GetClassInfo().coclassName, L"BXRCompositeView");
    EXPECT_EQ(wrapper.GetType(), ItemCompositeView);
    EXPECT_EQ(std::wstring(wrapper.GetName()), L"V");
    EXPECT_EQ(wrapper.GetGUID(), View(L"V").GetGUID());
    void* internal = nullptr;
    EXPECT_EQ(v->QueryInterface(ivxCSCompositeView::kIID, &internal), S_OK);
    // QueryInterface counted a reference on the internal interface, so it is released through that
    // same type; otherwise the wrapper would outlive the test.
    static_cast<ivxCSCompositeView*>(internal)->Release();
}

TEST_F(CompositeViewMembers, ConnectedMembersRefuseANullOutPointerAndSetOutputsToNull)
{
    EXPECT_EQ(v->get_Attributes(nullptr), E_POINTER);
    EXPECT_EQ(ThreadErrorDescription(), vxtest::InvalidPointerText(L"CoCSCompositeView", L"get_Attributes"));
    EXPECT_EQ(v->AddAttribute(com::Bstr(L"x"), nullptr), E_POINTER);
    EXPECT_EQ(ThreadErrorDescription(), vxtest::InvalidPointerText(L"CoCSCompositeView", L"AddAttribute"));
    // The refused AddAttribute must not have added x, so the out pointer is tested before the view
    // is edited.
    EXPECT_EQ(View(L"V").FindAttribute(L"x"), nullptr);

    // The address of a local only serves as a value that is not null, and it must never be used as
    // an object. The call has to overwrite it, or a client would go on to release a pointer it
    // never received.
    int somewhere = 0;
    IBXRCompositeViewAttribute* stale = reinterpret_cast<IBXRCompositeViewAttribute*>(&somewhere);
    EXPECT_EQ(v->FindAttribute(com::Bstr(L"nope"), &stale), S_OK);
    EXPECT_EQ(stale, nullptr);
}

// Base.vxci is read-only: V (primary there) and W (only there) cannot be edited.
class LockedCompositeViewMembers : public vxtest::CompositeWrapperTest {
protected:
    // The second argument lists the read-only files. The base class is constructed before the
    // members, so the store exists by the time the views are wrapped.
    LockedCompositeViewMembers() : CompositeWrapperTest({}, {"Base.vxci"}), v(WrapView(L"V")), w(WrapView(L"W")) {}

    com::ComPtr<IBXRCompositeView> v;
    com::ComPtr<IBXRCompositeView> w;
};

TEST_F(LockedCompositeViewMembers, EditsOfAViewInALockedLibraryAreRefusedAndChangeNothing)
{
    const std::wstring locked = L"Class W is not in an editable library";
    struct Case {
        const char* name;
        DispatchReply reply;
        HRESULT hr;
        std::wstring description;
    };
    // The calls run while the table is being filled, in row order, and each reply keeps its own
    // result. All edits have therefore been tried before the first check runs. V is refused a new
    // name even though its root extension is editable, because its primary is locked.
    const Case cases[] = {
        {"put Description", PutProperty(*w, L"Description", L"x"), E_FAIL, locked},
        {"put DisplayName", PutProperty(*w, L"DisplayName", L"x"), E_FAIL, locked},
        {"put CategoryName", PutProperty(*w, L"CategoryName", L"x"), E_FAIL, locked},
        {"put Name", PutProperty(*w, L"Name", L"X"), E_FAIL, locked},
        {"put CustomProperty", PutProperty(*w, L"CustomProperty", L"k", L"v"), E_FAIL, locked},
        {"put CustomProperties", PutProperty(*w, L"CustomProperties", TextMatrix(2, 1, 1, {L"k", L"v"})), E_FAIL,
         locked},
        {"AddAttribute", CallMethod(*w, L"AddAttribute", L"n"), E_FAIL, L"Unable to extend Composite View W"},
        {"put Name of V", PutProperty(*v, L"Name", L"X"), E_FAIL, L"Class V is not in an editable library"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectError(c.reply, c.hr, c.description);
    }
    EXPECT_EQ(AttributeNames(L"W"), (Names{L"w1"}));
    EXPECT_EQ(TextOf(GetProperty(*w, L"Description")), L"(null)");
    EXPECT_EQ(TextOf(GetProperty(*w, L"Name")), L"W");
    EXPECT_FALSE(Root().IsModified());
    EXPECT_FALSE(Library(L"Base.vxci").IsModified());
    // W has no custom properties, so an empty matrix changes nothing. It succeeds in a locked
    // library, where a put that does change the set is refused.
    EXPECT_EQ(PutProperty(*w, L"CustomProperties", TextMatrix(2, 0, 1, {})).hr, S_OK) << "an unchanged set";
}

// W is deleted: its wrapper and its attribute's live on while the client holds them.
class DeletedCompositeViewMembers : public vxtest::CompositeWrapperTest {
protected:
    // Both wrappers are made in the initializer list, before the body deletes W; afterwards their
    // names would no longer lead to an item.
    DeletedCompositeViewMembers() : w(WrapView(L"W")), w1(WrapAttribute(L"W", L"w1"))
    {
        EXPECT_TRUE(View(L"W").Delete(nullptr));
    }

    com::ComPtr<IBXRCompositeView> w;
    com::ComPtr<IBXRCompositeViewAttribute> w1;
};

TEST_F(DeletedCompositeViewMembers, EveryMemberAnswersTheDisconnectError)
{
    struct Case {
        const char* name;
        DispatchReply reply;
    };
    // The null array given to CustomProperties would be a shape error on a live view. Here it must
    // yield the disconnect error, which shows that the connection is tested before the argument.
    const Case cases[] = {
        {"get Name", GetProperty(*w, L"Name")},
        {"put Name", PutProperty(*w, L"Name", L"X")},
        {"get DisplayName", GetProperty(*w, L"DisplayName")},
        {"put DisplayName", PutProperty(*w, L"DisplayName", L"x")},
        {"get Description", GetProperty(*w, L"Description")},
        {"put Description", PutProperty(*w, L"Description", L"x")},
        {"get CategoryName", GetProperty(*w, L"CategoryName")},
        {"put CategoryName", PutProperty(*w, L"CategoryName", L"x")},
        {"get Attributes", GetProperty(*w, L"Attributes")},
        {"FindAttribute", CallMethod(*w, L"FindAttribute", L"w1")},
        {"AddAttribute", CallMethod(*w, L"AddAttribute", L"n")},
        {"get CustomProperty", GetProperty(*w, L"CustomProperty", L"k")},
        {"put CustomProperty", PutProperty(*w, L"CustomProperty", L"k", L"v")},
        {"get CustomProperties", GetProperty(*w, L"CustomProperties")},
        {"put CustomProperties", PutProperty(*w, L"CustomProperties", com::Variant::FromArray(nullptr))},
        {"get Class", GetProperty(*w, L"Class")},
        {"attribute get Name", GetProperty(*w1, L"Name")},
    };
    vxtest::ExpectEveryReplyDisconnected(cases);
    auto& wrapper = static_cast<CoCSCompositeView&>(*w);
    EXPECT_FALSE(wrapper.IsConnected());
    // These internal methods return their value directly and have no HRESULT to fail with, so a
    // disconnected wrapper throws instead.
    EXPECT_THROW((void)wrapper.GetName(), VXComException);
    EXPECT_THROW((void)wrapper.GetType(), VXComException);
    EXPECT_THROW((void)wrapper.GetGUID(), VXComException);
}

// A getter of a text tests its out pointer first; the others test the
// disconnection first.
TEST_F(DeletedCompositeViewMembers, OutPointersAreCheckedBeforeOrAfterTheDisconnectTest)
{
    const com::Bstr name(L"w1");
    struct Case {
        const wchar_t* member;
        std::function<HRESULT()> call;
        HRESULT hr;
    };
    // The calls are wrapped in lambdas and not run here, because the error text belongs to the
    // thread and the next call may replace it. Each one runs in the loop, right before its text is
    // read.
    const Case cases[] = {
        {L"get_Name", [&] { return w->get_Name(nullptr); }, E_POINTER},
        {L"get_DisplayName", [&] { return w->get_DisplayName(nullptr); }, E_POINTER},
        {L"get_Description", [&] { return w->get_Description(nullptr); }, E_POINTER},
        {L"get_CategoryName", [&] { return w->get_CategoryName(nullptr); }, E_POINTER},
        {L"get_Attributes", [&] { return w->get_Attributes(nullptr); }, E_UNEXPECTED},
        {L"FindAttribute", [&] { return w->FindAttribute(name, nullptr); }, E_UNEXPECTED},
        {L"AddAttribute", [&] { return w->AddAttribute(name, nullptr); }, E_UNEXPECTED},
        {L"get_CustomProperty", [&] { return w->get_CustomProperty(name, nullptr); }, E_UNEXPECTED},
        {L"get_CustomProperties", [&] { return w->get_CustomProperties(nullptr); }, E_UNEXPECTED},
        {L"get_Class", [&] { return w->get_Class(nullptr); }, E_UNEXPECTED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        EXPECT_EQ(c.call(), c.hr);
        EXPECT_EQ(ThreadErrorDescription(),
                  c.hr == E_POINTER ? vxtest::InvalidPointerText(L"CoCSCompositeView", c.member) : kDisconnected);
    }
}

TEST_F(DeletedCompositeViewMembers, ReleasedWrappersAreFreed)
{
    // W is already gone from the store, so these are the last references. A count above zero would
    // mean that something still holds a wrapper.
    w.Reset();
    w1.Reset();
    EXPECT_EQ(CoCSInstances::Live(), 0);
}

} // namespace
