/*
 * Checks the automation wrapper of a class view as a client sees it, calling its members by name
 * through dispatch and, for out pointers and identity, directly. The first group works on
 * connected wrappers and follows each edit into the view, the index and the library that would be
 * saved. The second loads the set with R.vxcl read-only and expects refusals that change nothing.
 * The third deletes V while its wrappers are still held, so that its members must answer the
 * disconnect error. The fixtures' constructors set up these states before a test starts, with the
 * libraries' modified flags cleared after loading.
 */
#include "classstore/classstorewrapperfixture.h"
#include "classstore/cocsinstances.h"
#include "platform/systemmessage.h"
#include "support/disconnectedreplies.h"
#include "support/threaderror.h"
#include "viewsunits/classviewwrapperfixture.h"
#include "viewsunits/ibxrcompositeview.h"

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
using vxtest::kNodeView;
// The second hidden view below Top; binding Top must reach it as well as kNodeView.
constexpr wchar_t kSubNodeView[] = L"{F1E30000-0000-0000-0000-000000000022}";

// Wrappers of three views that differ in where their edits go: V's to B.vxci, Top's bindings to
// N.vxci, StoreOnly's to an extension in the root.
class ClassViewMembers : public vxtest::ClassViewWrapperTest {
protected:
    // The base class has loaded the set and cleared the flags by the time these wrappers are
    // taken, so a flag found set later comes from the test.
    ClassViewMembers() : v(WrapView(L"V")), top(WrapView(L"Top")), storeOnly(WrapView(L"StoreOnly")) {}

    com::ComPtr<IBXRClassView> v;
    com::ComPtr<IBXRClassView> top;
    com::ComPtr<IBXRClassView> storeOnly;
};

// Texts that no definition gives read "", never null; a hidden node view
// answers its braced GUID name.
TEST_F(ClassViewMembers, TextGettersGiveTheMergedTextsAndEmptyWhenNoneIsSet)
{
    const com::ComPtr<IBXRClassView> node = WrapView(kNodeView);
    struct Case {
        IBXRClassView* view;
        const wchar_t* member;
        const wchar_t* expected;
    };
    // The table borrows raw pointers; v, top and node hold the references while it is in use.
    const Case cases[] = {
        {v.Get(), L"Name", L"V"},
        {v.Get(), L"Description", L"Base view"},
        {v.Get(), L"DisplayName", L""},
        {v.Get(), L"CategoryName", L""},
        {top.Get(), L"DisplayName", L"Top sheet"},
        {top.Get(), L"Description", L""},
        {node.Get(), L"Name", kNodeView},
    };
    for (const Case& c : cases) {
        // The member's name is narrowed character by character, which is enough for these ASCII
        // names.
        SCOPED_TRACE(testing::Message() << std::string(c.member, c.member + wcslen(c.member)));
        const DispatchReply reply = GetProperty(*c.view, c.member);
        EXPECT_EQ(reply.hr, S_OK);
        EXPECT_EQ(TextOf(reply), c.expected);
    }
}

TEST_F(ClassViewMembers, AttributesComeInTheViewsOrderFromOne)
{
    // The first entry describes the array: "4@1" means four elements counted from index 1. The
    // names of the elements follow.
    EXPECT_EQ(PropertyOfEach(GetProperty(*v, L"Attributes"), L"Name"), (Names{L"4@1", L"r1", L"r2", L"b1", L"b2"}));

    // A view without attributes must still give an array, "0@1", and no error, so that a client
    // can loop over it without a special case.
    CCSClassView* empty = store.NewClassView(L"Empty", &Root());
    ASSERT_NE(empty, nullptr);
    IBXRClassView* face = nullptr;
    ASSERT_EQ(empty->GetInterface(&face), S_OK);
    const com::ComPtr<IBXRClassView> held = com::ComPtr<IBXRClassView>::Adopt(face);
    const DispatchReply none = GetProperty(*held, L"Attributes");
    EXPECT_EQ(none.hr, S_OK);
    EXPECT_EQ(ArrayShape(none.result), (Names{L"0@1"}));
}

TEST_F(ClassViewMembers, FindAttributeIgnoresCaseAndAnswersNullWithoutAMatch)
{
    const DispatchReply found = CallMethod(*v, L"FindAttribute", L"B2");
    ASSERT_EQ(found.hr, S_OK);
    EXPECT_EQ(TextOf(GetProperty(*ObjectOf(found), L"Name")), L"b2");
    // Identities are compared instead of names, as two wrappers of one attribute would have equal
    // names.
    EXPECT_EQ(IdentityOf(*ObjectOf(found)), IdentityOf(*WrapAttribute(L"V", L"b2")));
    const DispatchReply listed = GetProperty(*v, L"Attributes");
    com::Variant fourth;
    // The array counts from one, so index 4 of r1, r2, b1, b2 is b2, the attribute found above.
    ASSERT_EQ(listed.result.array()->GetElement({4}, fourth), S_OK);
    EXPECT_EQ(IdentityOf(*fourth.object()), IdentityOf(*ObjectOf(found))) << "one attribute, one wrapper";

    // The cast gives the three list entries one type; a bare nullptr would keep the list's type
    // from being deduced.
    for (const wchar_t* name : {L"nosuch", L"", static_cast<const wchar_t*>(nullptr)}) {
        const DispatchReply missing = CallMethod(*v, L"FindAttribute", name);
        EXPECT_EQ(missing.hr, S_OK);
        // No match is a success that carries a null object, not an empty variant and not an error,
        // so the client tests the object itself.
        EXPECT_EQ(missing.result.vt(), com::VT_DISPATCH);
        EXPECT_EQ(ObjectOf(missing), nullptr);
        EXPECT_EQ(missing.errorText, L"(none)");
    }
}

// StoreOnly lies only in the compiled store: the first addition makes its
// extension in the root and goes first; each later one follows that first one.
TEST_F(ClassViewMembers, AddAttributePutsEachNewOneBehindTheFirstOfTheEditableDefinition)
{
    // The list grows from Tag to a, Tag; then b goes behind a, giving a, b, Tag; then c goes
    // behind a too, giving a, c, b, Tag.
    for (const wchar_t* name : {L"a", L"b", L"c"}) {
        const DispatchReply added = CallMethod(*storeOnly, L"AddAttribute", name);
        ASSERT_EQ(added.hr, S_OK) << added.description;
        EXPECT_EQ(TextOf(GetProperty(*ObjectOf(added), L"Name")), name);
    }
    EXPECT_EQ(PropertyOfEach(GetProperty(*storeOnly, L"Attributes"), L"Name"),
              (Names{L"4@1", L"a", L"c", L"b", L"Tag"}));
    EXPECT_TRUE(Root().IsModified());
    const std::string saved = SavedClassView(Root(), "StoreOnly");
    // The extension in the root is tied to the view in the class store by this reference to its
    // GUID.
    EXPECT_NE(saved.find("ReferenceGUID=\"{F1E30000-0000-0000-0000-000000000011}\""), std::string::npos) << saved;
    // The positions in the saved text show that the file keeps the same order as the view: a, then
    // c, then b.
    const std::size_t a = saved.find("Name=\"a\"");
    const std::size_t c = saved.find("Name=\"c\"");
    const std::size_t b = saved.find("Name=\"b\"");
    ASSERT_NE(a, std::string::npos) << saved;
    EXPECT_LT(a, c) << saved;
    EXPECT_LT(c, b) << saved;
    // The extension holds just the additions; Tag stays with the definition in the class store.
    EXPECT_EQ(saved.find("Name=\"Tag\""), std::string::npos) << saved;
    EXPECT_FALSE(Library(L"B.vxci").IsModified());
}

// V's editable definition is its primary in B.vxci, whose first attribute is b1.
TEST_F(ClassViewMembers, AddAttributeFollowsTheFirstAttributeThatTheEditableDefinitionHolds)
{
    // x goes behind b1, and y then goes behind b1 as well, so y ends up ahead of x: b1, y, x, b2.
    for (const wchar_t* name : {L"x", L"y"}) ASSERT_EQ(CallMethod(*v, L"AddAttribute", name).hr, S_OK);
    EXPECT_EQ(AttributeNames(L"V"), (Names{L"r1", L"r2", L"b1", L"y", L"x", L"b2"}));
    // The file's own order differs from the merged one above: r1 stands last in B.vxci but first
    // in the view. The new attributes sit directly behind b1 in both.
    EXPECT_EQ(AttributeDefinitionNames(Library(L"B.vxci"), L"V"), (Names{L"b1", L"y", L"x", L"b2", L"r1"}));
    EXPECT_TRUE(Library(L"B.vxci").IsModified());
    EXPECT_FALSE(Root().IsModified());
}

// V is bound to CV: the new node's hidden view is bound there too.
TEST_F(ClassViewMembers, AddNodeAttributeLeadsToANewHiddenViewBoundLikeTheView)
{
    // One call has to make three things that fit together: the attribute, the hidden view it leads
    // to, and that view's binding.
    const DispatchReply added = CallMethod(*v, L"AddNodeAttribute", L"Motor");
    ASSERT_EQ(added.hr, S_OK) << added.description;
    com::IUnknownBase* motor = ObjectOf(added);
    ASSERT_NE(motor, nullptr);
    EXPECT_EQ(TextOf(GetProperty(*motor, L"Type")), L"Object");
    const std::wstring hidden = TextOf(GetProperty(*motor, L"ClassViewName"));
    // The hidden view's name is a braced GUID; the attribute carries it as its ClassViewName.
    ASSERT_EQ(hidden.front(), L'{');
    // Following the attribute to its view must end at the same name, so the reference resolves in
    // the store and not just as text.
    const DispatchReply led = GetProperty(*motor, L"ClassView");
    ASSERT_NE(ObjectOf(led), nullptr);
    EXPECT_EQ(TextOf(GetProperty(*ObjectOf(led), L"Name")), hidden);
    EXPECT_NE(Binding((hidden + L"::CV").c_str()), nullptr);
    // Motor goes behind b1, by the same rule as AddAttribute.
    EXPECT_EQ(AttributeNames(L"V"), (Names{L"r1", L"r2", L"b1", L"Motor", L"b2"}));
    const std::string saved = SavedBytes(Library(L"B.vxci"));
    // A braced GUID is plain ASCII, so copying each wide character into a char loses nothing.
    const std::string hiddenName(hidden.begin(), hidden.end());
    // Both ends must be saved in the same library: the hidden view's definition and the
    // attribute's reference to it.
    EXPECT_NE(saved.find("<ClassView Name=\"" + hiddenName + "\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("<ClassViewName>" + hiddenName + "</ClassViewName>"), std::string::npos) << saved;
}

TEST_F(ClassViewMembers, CustomPropertiesTravelAsATwoByNMatrixSortedByName)
{
    // "2@1" twice means two rows and two columns, each counted from one; then come name and value
    // of each property, here Owner with Root and Rev with 2.
    EXPECT_EQ(ArrayShape(GetProperty(*top, L"CustomProperties").result),
              (Names{L"2@1", L"2@1", L"Owner", L"Root", L"Rev", L"2"}));
    const DispatchReply none = GetProperty(*v, L"CustomProperties");
    EXPECT_EQ(none.hr, S_OK);
    // Without properties the matrix keeps its two rows and has no columns; it is not null.
    EXPECT_EQ(ArrayShape(none.result), (Names{L"2@1", L"0@1"}));
    // Asking for a property that does not exist is no error and reads as an empty text.
    const DispatchReply absent = GetProperty(*v, L"CustomProperty", L"absent");
    EXPECT_EQ(absent.hr, S_OK);
    EXPECT_EQ(TextOf(absent), L"");
    EXPECT_EQ(TextOf(GetProperty(*top, L"CustomProperty", L"OWNER")), L"Root");

    // Putting the matrix replaces the whole set; it is read back by name, so K1 comes before K2
    // although it was put second.
    EXPECT_EQ(PutProperty(*v, L"CustomProperties", TextMatrix(2, 2, 1, {L"K2", L"v2", L"K1", L"v1"})).hr, S_OK);
    EXPECT_EQ(ArrayShape(GetProperty(*v, L"CustomProperties").result),
              (Names{L"2@1", L"2@1", L"K1", L"v1", L"K2", L"v2"}));
    // This matrix counts from 0, which is accepted too. "K" meets the earlier "k" without case:
    // the later value 3 wins and the first spelling stays, so three columns give two properties,
    // and K1 and K2 are gone.
    EXPECT_EQ(PutProperty(*v, L"CustomProperties", TextMatrix(2, 3, 0, {L"k", L"1", L"j", L"2", L"K", L"3"})).hr,
              S_OK);
    EXPECT_EQ(ArrayShape(GetProperty(*v, L"CustomProperties").result),
              (Names{L"2@1", L"2@1", L"j", L"2", L"k", L"3"}));
    // The put of a single property adds to the set where the matrix would replace it.
    EXPECT_EQ(PutProperty(*v, L"CustomProperty", L"a", L"0").hr, S_OK);
    EXPECT_EQ(ArrayShape(GetProperty(*v, L"CustomProperties").result),
              (Names{L"2@1", L"3@1", L"a", L"0", L"j", L"2", L"k", L"3"}));
    EXPECT_TRUE(Library(L"B.vxci").IsModified());
    const std::string saved = SavedClassView(Library(L"B.vxci"), "V");
    EXPECT_NE(saved.find("<CustomProperty Name=\"k\" Value=\"3\""), std::string::npos) << saved;

    // A matrix with two rows and no columns is valid and removes every property.
    EXPECT_EQ(PutProperty(*top, L"CustomProperties", TextMatrix(2, 0, 1, {})).hr, S_OK);
    EXPECT_EQ(ArrayShape(GetProperty(*top, L"CustomProperties").result), (Names{L"2@1", L"0@1"}));
}

TEST_F(ClassViewMembers, CustomPropertyMatricesOfAWrongShapeChangeNothing)
{
    // The first dimension holds the name and the value, so any other size is refused, and a null
    // array gets the same answer.
    const std::wstring notTwo = L"Properties Matrix x-first dimension must be 2";
    ExpectError(PutProperty(*top, L"CustomProperties", TextMatrix(3, 2, 1, {L"a", L"b", L"c", L"d", L"e", L"f"})),
                E_FAIL, notTwo);
    ExpectError(PutProperty(*top, L"CustomProperties", com::Variant::FromArray(nullptr)), E_FAIL, notTwo);
    // An array of one dimension fails at an earlier test, with its own code and text.
    ExpectError(PutProperty(*top, L"CustomProperties", TextVector({L"a", L"b"})), E_INVALIDARG,
                L"Safe array is not a 2-Dimensional vector");
    // The shape is right here, two by one, but the value is a number. It is not converted to text;
    // the put fails as a type mismatch.
    com::SafeArrayPtr numbers;
    ASSERT_EQ(com::SafeArray::Create(com::VT_VARIANT, {{2, 1}, {1, 1}}, numbers), S_OK);
    ASSERT_EQ(numbers->PutElement({1, 1}, vxtest::Arg(L"a")), S_OK);
    ASSERT_EQ(numbers->PutElement({2, 1}, com::Variant::FromI4(1)), S_OK);
    ExpectError(PutProperty(*top, L"CustomProperties", com::Variant::FromArray(std::move(numbers))),
                DISP_E_TYPEMISMATCH, com::FormatSystemMessage(DISP_E_TYPEMISMATCH));
    // After all four refusals Top still has the properties it was loaded with, so no matrix was
    // applied in part.
    EXPECT_EQ(ArrayShape(GetProperty(*top, L"CustomProperties").result),
              (Names{L"2@1", L"2@1", L"Owner", L"Root", L"Rev", L"2"}));
    EXPECT_FALSE(AnyLibraryModified());
}

TEST_F(ClassViewMembers, TextPutsReachTheViewAndItsSavedFile)
{
    struct Case {
        const wchar_t* member;
        const wchar_t* value;
        const wchar_t* expected;
    };
    // Blanks and tabs around a text are cut off before it is stored: " Pump data \t" becomes "Pump
    // data".
    const Case cases[] = {
        {L"Description", L" Pump data \t", L"Pump data"},
        {L"DisplayName", L" Pumps ", L"Pumps"},
        {L"CategoryName", L" Process ", L"Process"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.member, c.member + wcslen(c.member)));
        EXPECT_EQ(PutProperty(*storeOnly, c.member, c.value).hr, S_OK);
        EXPECT_EQ(TextOf(GetProperty(*storeOnly, c.member)), c.expected);
    }
    // StoreOnly lies in a compiled store, so the three texts are saved in its definition in the
    // root.
    EXPECT_TRUE(Root().IsModified());
    const std::string saved = SavedClassView(Root(), "StoreOnly");
    EXPECT_NE(saved.find("<Description>Pump data</Description>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<DisplayName>Pumps</DisplayName>"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<CategoryName>Process</CategoryName>"), std::string::npos) << saved;
}

// A refused rename comes back to the client without a notice to the user; a
// namesake whose "Disable" is "True" gives its name up.
TEST_F(ClassViewMembers, RenamesOntoATakenNameAreRefusedUnlessTheNamesakeIsDisabled)
{
    // "top" differs from Top only in case and still counts as taken.
    ExpectError(PutProperty(*v, L"Name", L"top"), E_FAIL, L"The name given is a duplicate name");
    EXPECT_EQ(TextOf(GetProperty(*v, L"Name")), L"V");
    EXPECT_EQ(store.FindItem<CCSClassView>(L"TOP"), &View(L"Top"));
    EXPECT_TRUE(prompt.notices.empty());
    EXPECT_FALSE(AnyLibraryModified());

    // An empty name is refused as a bad argument, with a code and a text other than those for a
    // duplicate.
    ExpectError(PutProperty(*v, L"Name", L""), E_INVALIDARG, L"The name of V cannot be empty");
    EXPECT_EQ(TextOf(GetProperty(*v, L"Name")), L"V");
    EXPECT_FALSE(AnyLibraryModified());

    // This put is the only change before the same rename is tried again, so the property alone
    // decides the outcome.
    ASSERT_EQ(PutProperty(*top, L"CustomProperty", L"Disable", L"True").hr, S_OK);
    EXPECT_EQ(PutProperty(*v, L"Name", L"Top").hr, S_OK);
    EXPECT_EQ(TextOf(GetProperty(*v, L"Name")), L"Top");
    EXPECT_TRUE(prompt.notices.empty());
    // V's definition in B.vxci must be saved under its new name; the helper answers an empty text
    // when it finds none.
    EXPECT_NE(SavedClassView(Library(L"B.vxci"), "Top"), "");

    // StoreOnly takes new texts and attributes through an extension in the root, but a new name is
    // refused.
    EXPECT_EQ(PutProperty(*storeOnly, L"Name", L"Other").hr, E_FAIL);
}

// Binding Top binds its two hidden node views as well, in N.vxci where they
// lie; the list of bound composite views holds the view's own bindings only.
TEST_F(ClassViewMembers, CreateViewBindingBindsTheViewAndItsNodeViews)
{
    // The message quotes the name as given; a null name is quoted as an empty one.
    ExpectError(CallMethod(*top, L"CreateViewBinding", L"Nope"), E_FAIL, L"Invalid composite view name 'Nope'");
    ExpectError(CallMethod(*top, L"CreateViewBinding", static_cast<const wchar_t*>(nullptr)), E_FAIL,
                L"Invalid composite view name ''");
    EXPECT_FALSE(AnyLibraryModified());
    // Top starts out bound to CV alone, which the longer list below is measured against.
    EXPECT_EQ(PropertyOfEach(GetProperty(*top, L"BoundCompositeViews"), L"Name"), (Names{L"1@1", L"CV"}));

    // The composite is found without case, but the new bindings carry its own spelling, PumpCV.
    ASSERT_EQ(CallMethod(*top, L"CreateViewBinding", L"pumpcv").hr, S_OK);
    for (const std::wstring& view : {std::wstring(L"Top"), std::wstring(kNodeView), std::wstring(kSubNodeView)}) {
        const std::wstring name = view + L"::PumpCV";
        EXPECT_NE(Binding(name.c_str()), nullptr) << std::string(name.begin(), name.end());
    }
    EXPECT_EQ(PropertyOfEach(GetProperty(*top, L"BoundCompositeViews"), L"Name"), (Names{L"2@1", L"CV", L"PumpCV"}));
    // Only N.vxci changes, as Top and its hidden views lie there.
    EXPECT_TRUE(Library(L"N.vxci").IsModified());
    EXPECT_FALSE(Root().IsModified());
    const std::string saved = SavedBytes(Library(L"N.vxci"));
    EXPECT_NE(saved.find("Name=\"Top::PumpCV\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("Name=\"{F1E30000-0000-0000-0000-000000000022}::PumpCV\""), std::string::npos) << saved;

    // Binding again to CV succeeds and adds nothing: the hidden view's list below still has two
    // entries, CV and PumpCV.
    EXPECT_EQ(CallMethod(*top, L"CreateViewBinding", L"CV").hr, S_OK) << "already bound";
    EXPECT_EQ(PropertyOfEach(GetProperty(*WrapView(kNodeView), L"BoundCompositeViews"), L"Name"),
              (Names{L"2@1", L"CV", L"PumpCV"}));

    const com::ComPtr<IBXRClassStore> classStore = vxtest::WrapStore(store);
    const DispatchReply bound = GetProperty(*top, L"BoundCompositeViews");
    com::Variant second;
    // The list counts from one, so index 2 is PumpCV; its wrapper must be the same object that the
    // class store hands out for that name.
    ASSERT_EQ(bound.result.array()->GetElement({2}, second), S_OK);
    EXPECT_EQ(IdentityOf(*second.object()),
              IdentityOf(*ObjectOf(CallMethod(*classStore, L"FindCompositeView", L"PumpCV"))));
}

TEST_F(ClassViewMembers, TheItemHandsOutOneWrapperWhateverAsksForIt)
{
    const com::ComPtr<IBXRClassStore> classStore = vxtest::WrapStore(store);
    // Three ways lead to Top: a search in the class store, the attribute Datasheet::Kind, and the
    // item itself. Each must give the wrapper that the fixture already holds.
    const DispatchReply found = CallMethod(*classStore, L"FindClassView", L"top");
    ASSERT_NE(ObjectOf(found), nullptr);
    EXPECT_EQ(IdentityOf(*ObjectOf(found)), IdentityOf(*top));
    const DispatchReply led = GetProperty(*WrapAttribute(L"Datasheet", L"Kind"), L"ClassView");
    ASSERT_NE(ObjectOf(led), nullptr);
    EXPECT_EQ(IdentityOf(*ObjectOf(led)), IdentityOf(*top));
    EXPECT_EQ(WrapView(L"Top").Get(), top.Get());

    // The cast reaches members that the automation interface does not have; it relies on the
    // wrapper being a CoCSClassView.
    auto& wrapper = static_cast<CoCSClassView&>(*top);
    EXPECT_EQ(wrapper.InterfaceSupportsErrorInfo(IBXRClassView::kIID), S_OK);
    // Rich error information is promised for the view's own interface only; for the attribute's
    // interface the answer is S_FALSE.
    EXPECT_EQ(wrapper.InterfaceSupportsErrorInfo(IBXRClassViewAttribute::kIID), S_FALSE);
    EXPECT_EQ(wrapper.GetClassInfo().coclassName, L"BXRClassView");
    EXPECT_EQ(wrapper.GetType(), ItemClassView);
    EXPECT_EQ(std::wstring(wrapper.GetName()), L"Top");
    EXPECT_EQ(wrapper.GetGUID(), View(L"Top").GetGUID());
    void* internal = nullptr;
    // A successful QueryInterface adds a reference, so the pointer is released at once to keep the
    // count balanced.
    EXPECT_EQ(top->QueryInterface(ivxCSClassView::kIID, &internal), S_OK);
    static_cast<ivxCSClassView*>(internal)->Release();
}

TEST_F(ClassViewMembers, ConnectedMembersRefuseANullOutPointerAndSetOutputsToNull)
{
    // Taken before the failing calls, so that the comparison below shows whether one of them added
    // an attribute.
    const Names before = AttributeNames(L"V");
    EXPECT_EQ(v->get_Attributes(nullptr), E_POINTER);
    EXPECT_EQ(ThreadErrorDescription(), vxtest::InvalidPointerText(L"CoCSClassView", L"get_Attributes"));
    // The out pointer has to be tested before the edit; otherwise x would stay in V with nothing
    // handed to the client.
    EXPECT_EQ(v->AddAttribute(com::Bstr(L"x"), nullptr), E_POINTER);
    EXPECT_EQ(ThreadErrorDescription(), vxtest::InvalidPointerText(L"CoCSClassView", L"AddAttribute"));
    EXPECT_EQ(v->AddNodeAttribute(com::Bstr(L"x"), nullptr), E_POINTER);
    EXPECT_EQ(v->get_BoundCompositeViews(nullptr), E_POINTER);
    EXPECT_EQ(AttributeNames(L"V"), before);

    // Any address that is not null will do: the pointer is never followed, and FindAttribute must
    // overwrite it with null when nothing matches.
    int somewhere = 0;
    IBXRClassViewAttribute* stale = reinterpret_cast<IBXRClassViewAttribute*>(&somewhere);
    EXPECT_EQ(v->FindAttribute(com::Bstr(L"nope"), &stale), S_OK);
    EXPECT_EQ(stale, nullptr);
}

// R.vxcl is read-only: StoreOnly (only in the compiled store) and Datasheet
// (there and in R) take no edit; V's texts go to B.vxci, its name not.
class LockedClassViewMembers : public vxtest::ClassViewWrapperTest {
protected:
    // The file name goes to the base class, which makes R.vxcl read-only before it loads the set;
    // the wrappers are taken after that.
    LockedClassViewMembers()
        : ClassViewWrapperTest({"R.vxcl"}), v(WrapView(L"V")), storeOnly(WrapView(L"StoreOnly")),
          datasheet(WrapView(L"Datasheet"))
    {
    }

    com::ComPtr<IBXRClassView> v;
    com::ComPtr<IBXRClassView> storeOnly;
    com::ComPtr<IBXRClassView> datasheet;
};

TEST_F(LockedClassViewMembers, EditsOfAViewInALockedLibraryAreRefusedAndChangeNothing)
{
    const std::wstring locked = L"Class StoreOnly is not in an editable library";
    // The reply is kept in the case, so the calls run one after the other while the table is built
    // and the loop only compares what they gave.
    struct Case {
        const char* name;
        DispatchReply reply;
        HRESULT hr;
        std::wstring description;
    };
    // Two messages occur: adding an attribute fails because the view cannot be extended, while the
    // other edits name the library that cannot be edited.
    const Case cases[] = {
        {"put Description", PutProperty(*storeOnly, L"Description", L"x"), E_FAIL, locked},
        {"put DisplayName", PutProperty(*storeOnly, L"DisplayName", L"x"), E_FAIL, locked},
        {"put CategoryName", PutProperty(*storeOnly, L"CategoryName", L"x"), E_FAIL, locked},
        {"put Name", PutProperty(*storeOnly, L"Name", L"X"), E_FAIL, locked},
        {"put CustomProperty", PutProperty(*storeOnly, L"CustomProperty", L"k", L"v"), E_FAIL, locked},
        {"put CustomProperties", PutProperty(*storeOnly, L"CustomProperties", TextMatrix(2, 1, 1, {L"k", L"v"})),
         E_FAIL, locked},
        {"AddAttribute", CallMethod(*storeOnly, L"AddAttribute", L"n"), E_FAIL,
         L"Unable to extend Class View StoreOnly"},
        {"AddNodeAttribute", CallMethod(*storeOnly, L"AddNodeAttribute", L"n"), E_FAIL,
         L"Unable to extend Class View StoreOnly"},
        {"CreateViewBinding", CallMethod(*storeOnly, L"CreateViewBinding", L"CV"), E_FAIL, locked},
        {"Datasheet AddAttribute", CallMethod(*datasheet, L"AddAttribute", L"n"), E_FAIL,
         L"Unable to extend Class View Datasheet"},
        {"Datasheet CreateViewBinding", CallMethod(*datasheet, L"CreateViewBinding", L"CV"), E_FAIL,
         L"Class Datasheet is not in an editable library"},
        {"put Name of V", PutProperty(*v, L"Name", L"X"), E_FAIL, L"Class V is not in an editable library"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectError(c.reply, c.hr, c.description);
    }
    // By now every edit in the table has been tried, so these checks cover all of them together.
    EXPECT_EQ(AttributeNames(L"StoreOnly"), (Names{L"Tag"}));
    EXPECT_EQ(AttributeNames(L"Datasheet"), (Names{L"Flow", L"Kind"}));
    EXPECT_EQ(Binding(L"StoreOnly::CV"), nullptr);
    EXPECT_EQ(Binding(L"Datasheet::CV"), nullptr);
    EXPECT_EQ(TextOf(GetProperty(*storeOnly, L"Description")), L"");
    EXPECT_EQ(TextOf(GetProperty(*v, L"Name")), L"V");
    EXPECT_FALSE(AnyLibraryModified());
    // StoreOnly has no properties, so an empty matrix asks for no change and succeeds even though
    // an edit would be refused.
    EXPECT_EQ(PutProperty(*storeOnly, L"CustomProperties", TextMatrix(2, 0, 1, {})).hr, S_OK) << "an unchanged set";

    // The same view whose rename was refused in the table takes a text, so the lock works by
    // definition and not by view.
    EXPECT_EQ(PutProperty(*v, L"DisplayName", L"Pumps").hr, S_OK) << "V's texts go to B.vxci";
    EXPECT_TRUE(Library(L"B.vxci").IsModified());
    EXPECT_FALSE(Root().IsModified());
}

// V is deleted: its wrapper and its attribute's live on while the client
// holds them.
class DeletedClassViewMembers : public vxtest::ClassViewWrapperTest {
protected:
    // Both wrappers are taken in the initializer list, as V and b1 can no longer be looked up once
    // the body has deleted V.
    DeletedClassViewMembers() : view(WrapView(L"V")), tag(WrapAttribute(L"V", L"b1"))
    {
        EXPECT_TRUE(View(L"V").Delete(nullptr));
    }

    com::ComPtr<IBXRClassView> view;
    com::ComPtr<IBXRClassViewAttribute> tag;
};

TEST_F(DeletedClassViewMembers, EveryMemberAnswersTheDisconnectError)
{
    // As in the table above, the replies are collected while the cases are built.
    struct Case {
        const char* name;
        DispatchReply reply;
    };
    // Getters, puts and methods are all listed, and the last entry asks the attribute's wrapper,
    // which loses its item together with the view.
    const Case cases[] = {
        {"get Name", GetProperty(*view, L"Name")},
        {"put Name", PutProperty(*view, L"Name", L"X")},
        {"get DisplayName", GetProperty(*view, L"DisplayName")},
        {"put DisplayName", PutProperty(*view, L"DisplayName", L"x")},
        {"get Description", GetProperty(*view, L"Description")},
        {"put Description", PutProperty(*view, L"Description", L"x")},
        {"get CategoryName", GetProperty(*view, L"CategoryName")},
        {"put CategoryName", PutProperty(*view, L"CategoryName", L"x")},
        {"get Attributes", GetProperty(*view, L"Attributes")},
        {"FindAttribute", CallMethod(*view, L"FindAttribute", L"b1")},
        {"AddAttribute", CallMethod(*view, L"AddAttribute", L"n")},
        {"AddNodeAttribute", CallMethod(*view, L"AddNodeAttribute", L"n")},
        {"get CustomProperty", GetProperty(*view, L"CustomProperty", L"k")},
        {"put CustomProperty", PutProperty(*view, L"CustomProperty", L"k", L"v")},
        {"get CustomProperties", GetProperty(*view, L"CustomProperties")},
        {"put CustomProperties", PutProperty(*view, L"CustomProperties", com::Variant::FromArray(nullptr))},
        {"CreateViewBinding", CallMethod(*view, L"CreateViewBinding", L"CV")},
        {"get BoundCompositeViews", GetProperty(*view, L"BoundCompositeViews")},
        {"attribute get Name", GetProperty(*tag, L"Name")},
    };
    vxtest::ExpectEveryReplyDisconnected(cases);
    auto& wrapper = static_cast<CoCSClassView&>(*view);
    // The wrapper object itself is still alive and can say that it has lost its item.
    EXPECT_FALSE(wrapper.IsConnected());
    // The accessors for C++ callers return plain values and have no result code, so they report
    // the lost item by throwing.
    EXPECT_THROW((void)wrapper.GetName(), VXComException);
    EXPECT_THROW((void)wrapper.GetType(), VXComException);
    EXPECT_THROW((void)wrapper.GetGUID(), VXComException);
}

// A getter of a text tests its out pointer first; the others test the
// disconnection first.
TEST_F(DeletedClassViewMembers, OutPointersAreCheckedBeforeOrAfterTheDisconnectTest)
{
    const com::Bstr name(L"b1");
    // The call is stored and not its reply, because the thread's error text must be read straight
    // after each call, before the next one replaces it.
    struct Case {
        const wchar_t* member;
        std::function<HRESULT()> call;
        HRESULT hr;
    };
    // With a null pointer on a deleted view both tests would fail, so the code returned tells
    // which one came first: E_POINTER for the four texts, E_UNEXPECTED for the rest.
    const Case cases[] = {
        {L"get_Name", [&] { return view->get_Name(nullptr); }, E_POINTER},
        {L"get_DisplayName", [&] { return view->get_DisplayName(nullptr); }, E_POINTER},
        {L"get_Description", [&] { return view->get_Description(nullptr); }, E_POINTER},
        {L"get_CategoryName", [&] { return view->get_CategoryName(nullptr); }, E_POINTER},
        {L"get_Attributes", [&] { return view->get_Attributes(nullptr); }, E_UNEXPECTED},
        {L"FindAttribute", [&] { return view->FindAttribute(name, nullptr); }, E_UNEXPECTED},
        {L"AddAttribute", [&] { return view->AddAttribute(name, nullptr); }, E_UNEXPECTED},
        {L"AddNodeAttribute", [&] { return view->AddNodeAttribute(name, nullptr); }, E_UNEXPECTED},
        {L"get_CustomProperty", [&] { return view->get_CustomProperty(name, nullptr); }, E_UNEXPECTED},
        {L"get_CustomProperties", [&] { return view->get_CustomProperties(nullptr); }, E_UNEXPECTED},
        {L"get_BoundCompositeViews", [&] { return view->get_BoundCompositeViews(nullptr); }, E_UNEXPECTED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        EXPECT_EQ(c.call(), c.hr);
        // The text must belong to the same test as the code: the invalid pointer text names the
        // class and the member, the other is the disconnect message.
        EXPECT_EQ(ThreadErrorDescription(),
                  c.hr == E_POINTER ? vxtest::InvalidPointerText(L"CoCSClassView", c.member) : kDisconnected);
    }
}

TEST_F(DeletedClassViewMembers, ReleasedWrappersAreFreed)
{
    // The fixture's two references must be the last ones; the count falls to zero only if neither
    // the deletion nor the store still holds a wrapper.
    view.Reset();
    tag.Reset();
    EXPECT_EQ(CoCSInstances::Live(), 0);
}

} // namespace
