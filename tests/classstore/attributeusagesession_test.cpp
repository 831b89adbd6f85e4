/*
 * Sends request lines to an automation session and compares each reply with the exact expected
 * text. A create request returns a numbered handle, later requests read and write members through
 * it, and a release request or the end of the session gives it up. The module's lock count is
 * compared with its value at the start, to show that each live record holds one lock and returns
 * it.
 */
#include "classstore/creatableclasses.h"
#include "globalinclude/automationsession.h"
#include "globalinclude/vxbxrmodule.h"
#include "platform/errorinfo.h"
#include "support/toydispatch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

namespace {

// Replies are compared as plain strings, so key order and spacing count as well as the values.
struct Exchange {
    const char* request;
    const char* reply;
};

// A client of the automation server creating usage records by ProgID.
class AttributeUsageSessionTest : public ::testing::Test {
protected:
    // Clears the error information that a failed request may have left, so that it does not reach
    // the next test.
    void TearDown() override { vx::com::SetErrorInfo(nullptr); }

    void ExpectReplies(std::initializer_list<Exchange> exchanges)
    {
        for (const Exchange& exchange : exchanges) {
            EXPECT_EQ(session.ServeLine(exchange.request), exchange.reply) << exchange.request;
        }
    }

    static std::int32_t LockCount() { return CVXBXRModule::Instance().GetLockCount(); }

    // Declared first, so the count is read before the application and the session exist. Tests
    // later find the count back at this value while both are alive, so neither holds a lock of its
    // own.
    const std::int32_t lockBefore = LockCount();
    vx::com::ComPtr<vxtest::ToyObject> application = vx::com::MakeRef<vxtest::ToyObject>();
    // The session is given the application by reference, so the application is declared before it
    // and destroyed after it.
    AutomationSession session{*application, L"VXBXR.Application", CreatableClasses()};
};

TEST_F(AttributeUsageSessionTest, ARecordCreatedByProgIdKeepsTheLockUntilReleased)
{
    // The first record gets handle 2. Request 5 asks for the member in lower case and still finds
    // it. Requests 8 to 11 show that an empty text and a null text stay distinct: a description
    // written as "" reads back as "", and a name overwritten with null reads back as null.
    ExpectReplies({
        {R"({"id":1,"create":"VXBXR.AttributeUsage"})",
         R"({"id":1,"hr":0,"result":{"vt":"DISPATCH","v":2,"interface":"IBXRAttributeUsage"},"out":[]})"},
        {R"({"id":2,"object":2,"member":"Construct","invoke":"get","args":[]})",
         R"({"id":2,"hr":0,"result":{"vt":"BSTR","v":null},"out":[]})"},
        {R"({"id":3,"object":2,"member":"Construct","invoke":"put","args":["Class"]})",
         R"({"id":3,"hr":0,"result":{"vt":"EMPTY"},"out":[]})"},
        {R"({"id":4,"object":2,"member":"Name","invoke":"put","args":["Pressure"]})",
         R"({"id":4,"hr":0,"result":{"vt":"EMPTY"},"out":[]})"},
        {R"({"id":5,"object":2,"member":"construct","invoke":"get","args":[]})",
         R"({"id":5,"hr":0,"result":{"vt":"BSTR","v":"Class"},"out":[]})"},
        {R"({"id":6,"object":2,"member":"Name","invoke":"get","args":[]})",
         R"({"id":6,"hr":0,"result":{"vt":"BSTR","v":"Pressure"},"out":[]})"},
        {R"({"id":7,"object":2,"member":"In","invoke":"get","args":[]})",
         R"({"id":7,"hr":0,"result":{"vt":"BSTR","v":null},"out":[]})"},
        {R"({"id":8,"object":2,"member":"Description","invoke":"put","args":[""]})",
         R"({"id":8,"hr":0,"result":{"vt":"EMPTY"},"out":[]})"},
        {R"({"id":9,"object":2,"member":"Description","invoke":"get","args":[]})",
         R"({"id":9,"hr":0,"result":{"vt":"BSTR","v":""},"out":[]})"},
        {R"({"id":10,"object":2,"member":"Name","invoke":"put","args":[{"vt":"BSTR","v":null}]})",
         R"({"id":10,"hr":0,"result":{"vt":"EMPTY"},"out":[]})"},
        {R"({"id":11,"object":2,"member":"Name","invoke":"get","args":[]})",
         R"({"id":11,"hr":0,"result":{"vt":"BSTR","v":null},"out":[]})"},
    });
    // One record is alive, and the property calls in between have added no further lock.
    EXPECT_EQ(LockCount(), lockBefore + 1);
    // After the release the handle stays known as released: using it again gives an error reply
    // that says so, and no member is called.
    ExpectReplies({
        {R"({"id":12,"release":2})", R"({"id":12,"hr":0,"result":{"vt":"EMPTY"},"out":[]})"},
        {R"({"id":13,"object":2,"member":"Name","invoke":"get","args":[]})",
         R"({"id":13,"hr":-2147024809,"name":"E_INVALIDARG","description":"<VXError Desc=\"Malformed request: object: handle 2 was released\" HR=\"E_INVALIDARG\" />","source":null})"},
    });
    EXPECT_EQ(LockCount(), lockBefore);
}

TEST_F(AttributeUsageSessionTest, TheVersionedProgIdCreatesTheSameClass)
{
    // A fresh record has a null description, not an empty one.
    ExpectReplies({
        {R"({"id":1,"create":"VXBXR.AttributeUsage.380"})",
         R"({"id":1,"hr":0,"result":{"vt":"DISPATCH","v":2,"interface":"IBXRAttributeUsage"},"out":[]})"},
        {R"({"id":2,"object":2,"member":"Description","invoke":"get","args":[]})",
         R"({"id":2,"hr":0,"result":{"vt":"BSTR","v":null},"out":[]})"},
    });
}

TEST_F(AttributeUsageSessionTest, AnyOtherProgIdIsNotRegistered)
{
    // The application's own name is refused as well, although the session was built with it, and
    // so is a version number that differs by one. The reply code -2147221164 is 0x80040154 as a
    // signed 32-bit number.
    for (const char* request : {R"({"id":1,"create":"VXBXR.Application"})", R"({"id":1,"create":"VXBXR.Usage"})",
                                R"({"id":1,"create":"VXBXR.AttributeUsage.381"})"}) {
        EXPECT_EQ(session.ServeLine(request),
                  R"({"id":1,"hr":-2147221164,"name":"0x80040154","description":"<VXError Desc=\"Class not registered\" HR=\"0x80040154\" />","source":null})")
            << request;
    }
    // The one handle left is there before any record is created, which is why the first record
    // gets number 2. A refused request adds neither a handle nor a lock.
    EXPECT_EQ(session.Handles().Size(), 1u);
    EXPECT_EQ(LockCount(), lockBefore);
}

TEST_F(AttributeUsageSessionTest, TheEndOfInputReleasesEveryRecord)
{
    ExpectReplies({
        {R"({"id":1,"create":"VXBXR.AttributeUsage"})",
         R"({"id":1,"hr":0,"result":{"vt":"DISPATCH","v":2,"interface":"IBXRAttributeUsage"},"out":[]})"},
        {R"({"id":2,"create":"VXBXR.AttributeUsage"})",
         R"({"id":2,"hr":0,"result":{"vt":"DISPATCH","v":3,"interface":"IBXRAttributeUsage"},"out":[]})"},
    });
    EXPECT_EQ(LockCount(), lockBefore + 2);
    // No release request was sent, so ending the session must itself give up both records. The
    // count is read while the session object still exists, so its destructor plays no part.
    session.End();
    EXPECT_EQ(LockCount(), lockBefore);
}

} // namespace
