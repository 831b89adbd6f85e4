/*
 * Checks how a handle table matches the client's references to an object's own reference count.
 * The tests hand out the two interfaces of one object, give the handles back directly or through a
 * release request line, and compare handle numbers, client counts and the object's count. The
 * fixture's holder keeps the one reference that is not the table's, so a test that clears it
 * leaves the table as sole owner. Handles are numbered from 1 in the order of handing out, and the
 * expected numbers rest on that.
 */
#include "platform/variant.h"
#include "platform/wirehandletable.h"
#include "platform/wirerelease.h"
#include "platform/wirereplywriter.h"
#include "platform/wirerequestreader.h"
#include "platform/utf8.h"
#include "support/fakecomobject.h"
#include "wiretestsupport.h"

#include <gtest/gtest.h>

namespace vx::com {
namespace {

class WireHandles : public ::testing::Test {
protected:
    // The writer hands out the objects it finds in the values through the fixture's table, so
    // calling this changes the client counts even when the line is thrown away.
    std::string Reply(const Variant& result, std::vector<Variant> outs = {})
    {
        WireReply reply;
        reply.id = 1;
        reply.result = result;
        reply.outs = std::move(outs);
        return WriteWireReply(reply, handles);
    }

    // Takes the whole path of a release: the line is read against the table, then served. A line
    // the reader refuses gives its refusal instead, so both outcomes come back as a reply with id
    // 5.
    WireReply Release(WireHandle handle)
    {
        const WireReadResult read = ReadWireRequest(R"({"id":5,"release":)" + std::to_string(handle) + "}", handles);
        return read.request ? ServeWireRelease(*read.request, handles) : read.refusal;
    }

    vxtest::FakeInterfaceNamer namer;
    // Declared ahead of the table and the holder, so it is destroyed after them: the object writes
    // to this flag when the last of them lets go.
    bool destroyed = false;
    WireHandleTable handles{namer};
    // Owns nothing. The object starts with a count of 0 and the holder takes the first reference,
    // so this pointer dangles once the holder and the table have both let go.
    vxtest::TwoFacedObject* object = new vxtest::TwoFacedObject(destroyed);
    ComPtr<IUnknownBase> holder{object->First()};
};

TEST_F(WireHandles, EveryInterfaceOfAnObjectGivesTheSameHandle)
{
    EXPECT_EQ(handles.HandOut(*object->First()), 1);
    // Second() is another address, but the object answers IUnknown with First() from either side,
    // and that identity decides the handle.
    EXPECT_EQ(handles.HandOut(*object->Second()), 1);
    EXPECT_EQ(handles.ClientReferences(1), 2u);
    EXPECT_EQ(handles.Find(1).Get(), object->First());
    EXPECT_EQ(handles.Size(), 1u);
}

TEST_F(WireHandles, TheTableHoldsOneReferenceUntilTheClientReleasesItsLast)
{
    const WireHandle handle = handles.HandOut(*object->Second());
    (void)handles.HandOut(*object->First());  // the same handle, a second client reference
    // One reference is the holder's and one the table's; the second client reference is counted in
    // the table alone.
    EXPECT_EQ(object->References(), 2u);
    EXPECT_EQ(handles.Release(handle), S_OK);
    EXPECT_EQ(object->References(), 2u);
    EXPECT_EQ(handles.Release(handle), S_OK);
    EXPECT_EQ(object->References(), 1u);
    EXPECT_EQ(handles.Find(handle), nullptr);
    EXPECT_EQ(handles.Release(handle), E_INVALIDARG);
}

TEST_F(WireHandles, AnObjectHandedOutAgainAfterItsReleaseGetsANewHandle)
{
    bool otherDestroyed = false;
    // IUnknownBase is a base of the object twice, so the cast has to choose one of the two.
    const ComPtr<IUnknownBase> other(static_cast<vxtest::IFirstFace*>(new vxtest::TwoFacedObject(otherDestroyed)));
    EXPECT_EQ(handles.HandOut(*object->First()), 1);
    EXPECT_EQ(handles.HandOut(*other), 2);
    EXPECT_EQ(handles.Release(1), S_OK);
    // Numbers are not used again: 1 is spent and 2 is live, so the same object comes back as 3.
    // This is how a released handle can be told from one never given.
    EXPECT_EQ(handles.HandOut(*object->First()), 3);
    EXPECT_EQ(handles.HandleFault(1), L"handle 1 was released");
    EXPECT_EQ(handles.HandleFault(4), L"unknown handle 4");
    EXPECT_EQ(handles.HandleFault(0), L"unknown handle 0");
    EXPECT_EQ(handles.HandleFault(3), L"");
    // The table must let go of the other object here. Its flag is a local of this test, while the
    // table lives on in the fixture and would otherwise destroy the object after the flag is gone.
    handles.ReleaseAll();
}

TEST_F(WireHandles, TheLastReleaseFreesAnObjectNobodyElseHolds)
{
    (void)handles.HandOut(*object->First());  // the client's reference
    // Leaves the table's reference as the last one, so the release below destroys the object and
    // its pointer must not be used afterwards.
    holder = nullptr;
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(Release(1).hr, S_OK);
    EXPECT_TRUE(destroyed);
}

TEST_F(WireHandles, ReleasingEverythingLetsEveryObjectGo)
{
    bool otherDestroyed = false;
    auto* other = new vxtest::TwoFacedObject(otherDestroyed);
    (void)handles.HandOut(*object->First());  // three client references on one handle
    (void)handles.HandOut(*object->First());
    (void)handles.HandOut(*object->Second());
    (void)handles.HandOut(*other->Second());
    holder = nullptr;
    handles.ReleaseAll();
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(otherDestroyed);
    EXPECT_EQ(handles.Size(), 0u);
    EXPECT_EQ(handles.HandleFault(2), L"handle 2 was released");
}

TEST_F(WireHandles, TheTableLetsGoOfItsObjectsWhenItEnds)
{
    {
        WireHandleTable shortLived(namer);
        (void)shortLived.HandOut(*object->Second());  // held until the table ends
        EXPECT_EQ(object->References(), 2u);
    }
    EXPECT_EQ(object->References(), 1u);
}

TEST_F(WireHandles, EveryObjectInAReplyCountsOneClientReference)
{
    const Variant dispatch = Variant::FromDispatch(holder);
    SafeArrayPtr array;
    // One dimension of two elements with lower bound 1, so the valid indexes are 1 and 2.
    ASSERT_EQ(SafeArray::Create(VT_DISPATCH, {{2, 1}}, array), S_OK);
    ASSERT_EQ(array->PutElement({1}, dispatch), S_OK);
    ASSERT_EQ(array->PutElement({2}, dispatch), S_OK);
    (void)Reply(dispatch, {dispatch, Variant::FromArray(std::move(array))});
    // One for the result, one for the first out value and two for the array elements make 4; three
    // releases leave 1.
    EXPECT_EQ(handles.ClientReferences(1), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Release(1).hr, S_OK);
    EXPECT_EQ(handles.ClientReferences(1), 1u);
}

TEST_F(WireHandles, TheInterfaceNameIsTheNamersAnswer)
{
    // The fake namer goes by address, so this name is found only if it is asked about the
    // interface that was sent. Asked about First(), it would answer IFake.
    namer.Name(*object->Second(), L"IBXRClassStore");
    EXPECT_EQ(Reply(Variant::FromDispatch(ComPtr<IUnknownBase>(object->Second()))),
              R"({"id":1,"hr":0,"result":{"vt":"DISPATCH","v":1,"interface":"IBXRClassStore"},"out":[]})");
    EXPECT_EQ(handles.InterfaceName(1), L"IBXRClassStore");
}

TEST_F(WireHandles, AReleaseAnswersEmptyAndAReleasedHandleIsRefusedByName)
{
    (void)handles.HandOut(*object->First());  // handle 1, one client reference
    const WireReply released = Release(1);
    EXPECT_EQ(WriteWireReply(released, handles), R"({"id":5,"hr":0,"result":{"vt":"EMPTY"},"out":[]})");
    // The second release fails while the line is read, before anything is served; the refusal
    // still carries the request's id.
    EXPECT_EQ(WriteWireReply(Release(1), handles),
              R"({"id":5,"hr":-2147024809,"name":"E_INVALIDARG",)"
              R"("description":"<VXError Desc=\"Malformed request: release: handle 1 was released\" HR=\"E_INVALIDARG\" />","source":null})");
}

TEST_F(WireHandles, ACallOnAReleasedHandleIsRefusedByName)
{
    (void)handles.HandOut(*object->First());  // handle 1
    ASSERT_EQ(handles.Release(1), S_OK);
    const WireReadResult read = ReadWireRequest(R"({"id":6,"object":1,"member":"Name","invoke":"get"})", handles);
    ASSERT_FALSE(read.request.has_value());
    EXPECT_EQ(read.refusal.hr, E_INVALIDARG);
    EXPECT_EQ(read.refusal.id, 6);
    EXPECT_EQ(read.refusal.description.View(),
              L"<VXError Desc=\"Malformed request: object: handle 1 was released\" HR=\"E_INVALIDARG\" />");
}

} // namespace
} // namespace vx::com
