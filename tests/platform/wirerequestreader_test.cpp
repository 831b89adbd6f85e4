/*
 * Feeds single request lines to the reader and checks what comes out: a request with its handles
 * already turned into objects, or a refusal that is ready to be written as a reply. The fixture
 * fills the table first, so handle 1 is the application and handle 2 the item in every line below.
 * Well-formed invoke, create and release lines have their own tests. Malformed ones sit in one
 * table that pairs each line with the id and the fault its refusal must carry.
 */
#include "platform/utf8.h"
#include "platform/wirehandletable.h"
#include "platform/wirereplywriter.h"
#include "platform/wirerequestreader.h"
#include "support/fakecomobject.h"
#include "wiretestsupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vx::com {
namespace {

class WireRequests : public ::testing::Test {
protected:
    // The order fixes the numbers that the request lines spell out: the ready line gives the
    // application handle 1, then the item gets 2. Any handle given earlier would shift them.
    void SetUp() override
    {
        (void)WriteWireReady(handles, *application, L"VXBXR.Application");  // handle 1
        EXPECT_EQ(handles.HandOut(*item), 2);
    }

    vxtest::FakeInterfaceNamer namer;
    // Keeps a reference to the namer, which is declared first so that it outlives the table.
    WireHandleTable handles{namer};
    ComPtr<vxtest::FakeComObject> application = MakeRef<vxtest::FakeComObject>();
    ComPtr<vxtest::FakeComObject> item = MakeRef<vxtest::FakeComObject>();
};

TEST_F(WireRequests, AnInvokeNamesItsObjectMemberKindAndArguments)
{
    struct Case {
        const char* line;
        WireInvokeKind kind;
        std::size_t args;
    };
    // The argument count includes the new value of a put, which comes last: 0 and "Driver" make 2.
    // The last case leaves out the args key, which reads the same as an empty list.
    const Case cases[] = {
        {R"({"id":7,"object":2,"member":"CustomProperties","invoke":"get","args":[]})", WireInvokeKind::Get, 0},
        {R"({"id":7,"object":2,"member":"CustomProperty","invoke":"get","args":["Owner"]})", WireInvokeKind::Get, 1},
        {R"({"id":7,"object":2,"member":"RoleName","invoke":"put","args":[0,"Driver"]})", WireInvokeKind::Put, 2},
        {R"({"id":7,"object":2,"member":"AddSuperClass","invoke":"method","args":["Equipment"]})", WireInvokeKind::Method, 1},
        {R"({"id":7,"object":2,"member":"Count","invoke":"method"})", WireInvokeKind::Method, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const WireReadResult read = ReadWireRequest(c.line, handles);
        // Has to be an assertion that ends the test, since the lines below look into the optional.
        // On failure it prints the reader's own reason.
        ASSERT_TRUE(read.request.has_value()) << WideToUtf8(read.refusal.description.View());
        EXPECT_EQ(read.request->id, 7);
        EXPECT_EQ(read.request->kind, WireRequestKind::Invoke);
        EXPECT_EQ(read.request->object, 2);
        // The reader has already looked up the handle, so a request carries the object to call as
        // well as its number.
        EXPECT_EQ(read.request->target.Get(), item.Get());
        EXPECT_EQ(read.request->invoke, c.kind);
        EXPECT_EQ(read.request->args.size(), c.args);
    }
}

TEST_F(WireRequests, TheMemberIsPassedAsSpelt)
{
    // The member begins with a small letter here and must arrive that way; the reader does not
    // adjust the case.
    const WireReadResult read = ReadWireRequest(R"({"id":1,"object":1,"member":"classStore","invoke":"get"})", handles);
    ASSERT_TRUE(read.request.has_value());
    EXPECT_EQ(read.request->member, L"classStore");
}

TEST_F(WireRequests, AnObjectArgumentIsTheObjectOfItsHandle)
{
    const WireReadResult read =
        ReadWireRequest(R"({"id":3,"object":1,"member":"Use","invoke":"method","args":[{"vt":"DISPATCH","v":2,"interface":"IFake"}]})", handles);
    ASSERT_TRUE(read.request.has_value());
    ASSERT_EQ(read.request->args.at(0).vt(), VT_DISPATCH);
    EXPECT_EQ(read.request->args[0].object().Get(), item.Get());
    // Still the one reference from the fixture's setup: an object the client sends back as an
    // argument is not handed out again, so the client owes no extra release.
    EXPECT_EQ(handles.ClientReferences(2), 1u);
}

TEST_F(WireRequests, ACreateNamesItsProgId)
{
    // A create line names no object, so it needs no handle in the table.
    const WireReadResult read = ReadWireRequest(R"({"id":12,"create":"VXBXR.AttributeUsage.380"})", handles);
    ASSERT_TRUE(read.request.has_value());
    EXPECT_EQ(read.request->kind, WireRequestKind::Create);
    EXPECT_EQ(read.request->progId, L"VXBXR.AttributeUsage.380");
}

TEST_F(WireRequests, AReleaseNamesItsHandle)
{
    const WireReadResult read = ReadWireRequest(R"({"id":13,"release":2})", handles);
    ASSERT_TRUE(read.request.has_value());
    EXPECT_EQ(read.request->kind, WireRequestKind::Release);
    // A release uses the same field for its handle as an invoke does for its target.
    EXPECT_EQ(read.request->object, 2);
}

// One line that must be refused, with the parts of the refusal that depend on it.
struct MalformedCase {
    std::string line;
    // The id the refusal must echo, so that a client can match it to its request. It is empty when
    // the line fails as a whole, as with a syntax error or a key given twice, and when the id is
    // absent or is no 64-bit integer.
    std::optional<std::int64_t> id;
    // Only a part of the description, so the text around it is free. Faults inside values start
    // with a path: args[0].v[0].v[1] is the second element of an array that is itself the first
    // element of the array sent as first argument.
    std::wstring fault;
};

// Deeply(3) gives [[[]]]. The object around it in the test lines adds one more level, so 63
// reaches the limit of 64 and 64 goes past it.
std::string Deeply(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// Puts the text into the argument list as it stands, so a text with a comma outside any braces
// makes two arguments: 1,{"vt":"I2","v":40000} is faulted at args[1]. Lines built here have id 4.
std::string Call(const std::string& args)
{
    return R"({"id":4,"object":1,"member":"M","invoke":"method","args":[)" + args + "]}";
}

// Grouped by how far the reader gets: first lines refused without an id, then faults in the
// request's own keys with id 3, then faults in argument values with id 4. An integer too large for
// 64 bits is a fault of its own, even inside an R8, yet it still keeps a readable id, as the
// release line with id 7 shows. The same digits in quotes are a text and get the R8 message
// instead. The handles 42, 77 and 99 are unknown because the setup gives only 1 and 2.
const MalformedCase kMalformedCases[] = {
    {"", std::nullopt, L"the line is empty"},
    {" \r", std::nullopt, L"the line is empty"},
    {"{\"id\":1,", std::nullopt, L"parse error at line 1, column 9: syntax error while parsing object key - unexpected end of input; expected string literal"},
    {"{\"id\":1}x", std::nullopt, L"parse error at line 1, column 9: syntax error while parsing value - invalid literal; last read: '1}x'; expected end of input"},
    {"{\"id\":1,\"member\":\"a\tb\"}", std::nullopt, L"control character U+0009 (HT) must be escaped"},
    {"[1]", std::nullopt, L"the line is no JSON object"},
    {R"({"id":1,"id":2,"create":"X"})", std::nullopt, L"key 'id' given twice in one object"},
    {R"({"id":1,"object":1,"member":"M","invoke":"method","args":[{"vt":"I4","vt":"I2","v":1}]})", std::nullopt, L"key 'vt' given twice in one object"},
    {"{\"id\":1,\"args\":" + Deeply(64) + "}", std::nullopt, L"the line nests objects and lists deeper than 64 levels"},
    {R"({"object":1,"member":"Name","invoke":"get"})", std::nullopt, L"the request has no 'id'"},
    {R"({"id":"7","create":"X"})", std::nullopt, L"id: an id is a 64-bit integer; got '7'"},
    {R"({"id":1.5,"create":"X"})", std::nullopt, L"id: an id is a 64-bit integer; got 1.5"},
    {R"({"id":9223372036854775808,"create":"X"})", std::nullopt, L"id: an id is a 64-bit integer; got 9223372036854775808"},
    {R"({"id":3,"object":1,"invoke":"get"})", 3, L"the request has no 'member'"},
    {R"({"id":3,"object":1,"member":"","invoke":"get"})", 3, L"member: a name is a text that is not empty; got ''"},
    {R"({"id":3,"object":1,"member":5,"invoke":"get"})", 3, L"member: a name is a text that is not empty; got 5"},
    {R"({"id":3,"member":"Name","invoke":"get"})", 3, L"the request has no 'object'"},
    {R"({"id":3,"object":1,"member":"Name"})", 3, L"the request has no 'invoke' kind"},
    {R"({"id":3,"object":1,"member":"Name","invoke":"call"})", 3, L"invoke: the invoke kind is 'get', 'put' or 'method'; got 'call'"},
    {R"({"id":3,"object":1,"member":"Name","invoke":"put","args":[]})", 3, L"args: a put needs the new value as its last argument"},
    {R"({"id":3,"object":1,"member":"Name","invoke":"get","args":"x"})", 3, L"args: the arguments are a list; got 'x'"},
    {R"({"id":3,"object":99,"member":"Name","invoke":"get"})", 3, L"object: unknown handle 99"},
    {R"({"id":3,"object":"1","member":"Name","invoke":"get"})", 3, L"object: a handle is an integer; got '1'"},
    {R"({"id":3,"object":1,"member":"Name","invoke":"get","arg":[]})", 3, L"unexpected key 'arg' in an invoke request"},
    {R"({"id":3,"create":"X","member":"Name"})", 3, L"unexpected key 'member' in a create request"},
    {R"({"id":3,"create":""})", 3, L"create: a name is a text that is not empty; got ''"},
    {R"({"id":3,"release":"x"})", 3, L"release: a handle is an integer; got 'x'"},
    {R"({"id":3,"release":42})", 3, L"release: unknown handle 42"},
    {R"({"id":3,"release":2,"create":"X"})", 3, L"unexpected key 'release' in a create request"},
    {Call(R"({"vt":"BSTRX","v":"a"})"), 4, L"args[0]: unknown vt 'BSTRX'"},
    {Call(R"({"v":1})"), 4, L"args[0]: a value object needs 'vt'"},
    {Call(R"({"vt":3,"v":1})"), 4, L"args[0]: 'vt' is not a text: 3"},
    {Call(R"({"vt":"VARIANT","v":1})"), 4, L"args[0]: VARIANT is an array element type, not a vt"},
    {Call(R"({"vt":"EMPTY","v":null})"), 4, L"args[0]: unexpected key 'v' in a value of vt EMPTY"},
    {Call(R"({"vt":"BSTR","v":"a","interface":"I"})"), 4, L"args[0]: unexpected key 'interface' in a value of vt BSTR"},
    {Call(R"({"vt":"I2"})"), 4, L"args[0]: a value of vt I2 needs 'v'"},
    {Call(R"(1,{"vt":"I2","v":40000})"), 4, L"args[1]: 40000 is outside I2"},
    {Call(R"({"vt":"UI1","v":-1})"), 4, L"args[0]: -1 is outside UI1"},
    {Call(R"({"vt":"I4","v":1.5})"), 4, L"args[0]: I4 takes an integer; got 1.5"},
    {Call(R"({"vt":"ERROR","v":2147614724})"), 4, L"args[0]: 2147614724 is outside ERROR"},
    {Call(R"({"vt":"R4","v":1e39})"), 4, L"args[0]: 1e+39 is outside R4"},
    {Call(R"({"vt":"R8","v":"x"})"), 4, L"args[0]: R8 takes a number, 'NaN', 'Infinity' or '-Infinity'; got 'x'"},
    {Call(R"({"vt":"BOOL","v":1})"), 4, L"args[0]: BOOL takes true or false; got 1"},
    {Call(R"({"vt":"BSTR","v":5})"), 4, L"args[0]: BSTR takes a text or null; got 5"},
    {Call(R"({"vt":"DISPATCH","v":77})"), 4, L"args[0]: unknown handle 77"},
    {Call(R"({"vt":"DISPATCH","v":"2"})"), 4, L"args[0]: a handle is an integer; got '2'"},
    {Call(R"({"vt":"DISPATCH","v":2,"interface":5})"), 4, L"args[0]: 'interface' is a text or null; got 5"},
    {Call("3000000000"), 4, L"args[0]: 3000000000 is outside I4; tag it to send another type"},
    {Call("100000000000000000000"), 4, L"the integer 100000000000000000000 does not fit 64 bits; send a real with a fraction or an exponent"},
    {Call(R"({"vt":"R8","v":-9223372036854775809})"), 4, L"the integer -9223372036854775809 does not fit 64 bits; send a real with a fraction or an exponent"},
    {R"({"id":7,"release":18446744073709551616})", 7, L"the integer 18446744073709551616 does not fit 64 bits; send a real with a fraction or an exponent"},
    {R"({"id":100000000000000000000,"create":"X"})", std::nullopt, L"the integer 100000000000000000000 does not fit 64 bits; send a real with a fraction or an exponent"},
    {R"({"id":"x\u00e9","create":"X","v":[-100000000000000000000]})", std::nullopt, L"the integer -100000000000000000000 does not fit 64 bits; send a real with a fraction or an exponent"},
    {Call("18446744073709551615"), 4, L"args[0]: 18446744073709551615 is outside I4; tag it to send another type"},
    {Call(R"({"vt":"R8","v":"100000000000000000000"})"), 4, L"args[0]: R8 takes a number, 'NaN', 'Infinity' or '-Infinity'; got '100000000000000000000'"},
    {Call(R"(["a"])"), 4, L"args[0]: a bare list is no value; arrays are sent tagged as ARRAY"},
    {Call(R"({"vt":"ARRAY","dims":[1],"lbounds":[1],"v":[1]})"), 4, L"args[0]: a value of vt ARRAY needs 'type'"},
    {Call(R"({"vt":"ARRAY","type":"EMPTY","dims":[1],"lbounds":[1],"v":[1]})"), 4, L"args[0]: no array element type: 'EMPTY'"},
    {Call(R"({"vt":"ARRAY","type":"STRING","dims":[1],"lbounds":[1],"v":[1]})"), 4, L"args[0]: no array element type: 'STRING'"},
    {Call(R"({"vt":"ARRAY","type":"I4","dims":[1],"lbounds":[1]})"), 4, L"args[0]: a value of vt ARRAY needs 'v'"},
    {Call(R"({"vt":"ARRAY","type":"I4","dims":[1],"lbounds":[1],"v":[1],"count":1})"), 4, L"args[0]: unexpected key 'count' in a value of vt ARRAY"},
    {Call(R"({"vt":"ARRAY","type":"I4","dims":[0],"lbounds":[1],"v":null})"), 4, L"args[0]: a null array has no 'dims' or 'lbounds'"},
    {Call(R"({"vt":"ARRAY","type":"I4","v":5})"), 4, L"args[0]: 'v' of an ARRAY is a list or null"},
    {Call(R"({"vt":"ARRAY","type":"I4","lbounds":[1],"v":[1]})"), 4, L"args[0]: a value of vt ARRAY needs 'dims'"},
    {Call(R"({"vt":"ARRAY","type":"I4","dims":[1],"v":[1]})"), 4, L"args[0]: a value of vt ARRAY needs 'lbounds'"},
    {Call(R"({"vt":"ARRAY","type":"I4","dims":[],"lbounds":[],"v":[]})"), 4, L"args[0]: 'dims' is a list of 1 to 32 element counts"},
    {Call(R"({"vt":"ARRAY","type":"I4","dims":[1,1],"lbounds":[1],"v":[1]})"), 4, L"args[0]: 'lbounds' needs one lower bound per dimension"},
    {Call(R"({"vt":"ARRAY","type":"I4","dims":[1,-1],"lbounds":[1,1],"v":[]})"), 4, L"args[0].dims[1]: an element count is an integer from 0 to 4294967295; got -1"},
    {Call(R"({"vt":"ARRAY","type":"I4","dims":[1],"lbounds":[2147483648],"v":[1]})"), 4, L"args[0].lbounds[0]: a lower bound is a 32-bit integer; got 2147483648"},
    {Call(R"({"vt":"ARRAY","type":"I4","dims":[2,2],"lbounds":[1,1],"v":[1,2,3]})"), 4, L"args[0]: 'dims' do not hold the 3 elements of 'v'"},
    {Call(R"({"vt":"ARRAY","type":"I4","dims":[4294967295,4294967295],"lbounds":[1,1],"v":[1]})"), 4, L"args[0]: 'dims' do not hold the 1 elements of 'v'"},
    {Call(R"({"vt":"ARRAY","type":"I4","dims":[2],"lbounds":[2147483647],"v":[1,2]})"), 4, L"args[0]: a dimension runs past the 32-bit indexes"},
    {Call(R"({"vt":"ARRAY","type":"BSTR","dims":[2],"lbounds":[1],"v":["a",5]})"), 4, L"args[0].v[1]: BSTR takes a text or null; got 5"},
    {Call(R"({"vt":"ARRAY","type":"BSTR","dims":[1],"lbounds":[1],"v":[{"vt":"I4","v":1}]})"), 4, L"args[0].v[0]: the element's vt is not the array's type BSTR"},
    {Call(R"({"vt":"ARRAY","type":"VARIANT","dims":[1],"lbounds":[1],"v":[{"vt":"ARRAY","type":"I2","dims":[2],"lbounds":[0],"v":[1,"x"]}]})"), 4,
     L"args[0].v[0].v[1]: I2 takes an integer; got 'x'"},
};

// Every refusal has the same frame, which the prefix and suffix checks pin for all the lines; only
// the fault between them and the id differ.
TEST_F(WireRequests, EveryMalformedLineIsRefusedWithInvalidArgNamingTheFault)
{
    // Several array lines sit on arithmetic edges. Dims of 2 by 2 call for 4 elements and get 3.
    // Two dims of 4294967295 multiply to a number that is 1 when cut to 32 bits, which would match
    // the single element sent, so the product must not wrap. A lower bound of 2147483647 with 2
    // elements would need the index 2147483648, one more than a signed 32-bit integer holds.
    for (const MalformedCase& c : kMalformedCases) {
        // Adds the line to any failure message, since all cases share the same checks.
        SCOPED_TRACE(c.line);
        const WireReadResult read = ReadWireRequest(c.line, handles);
        ASSERT_FALSE(read.request.has_value());
        EXPECT_EQ(read.refusal.hr, E_INVALIDARG);
        // Compares two optionals, so a case without an id also fails if the refusal carries one.
        EXPECT_EQ(read.refusal.id, c.id);
        const std::wstring description(read.refusal.description.View());
        EXPECT_TRUE(description.starts_with(L"<VXError Desc=\"Malformed request: ")) << WideToUtf8(description);
        EXPECT_TRUE(description.ends_with(L"\" HR=\"E_INVALIDARG\" />")) << WideToUtf8(description);
        EXPECT_NE(description.find(c.fault), std::wstring::npos) << WideToUtf8(description);
    }
}

TEST_F(WireRequests, ARefusalIsAFailureReplyWithTheWholeDescription)
{
    // The value lacks its v as well, but the unknown vt is what gets reported.
    const WireReadResult read = ReadWireRequest(R"({"id":4,"object":1,"member":"M","invoke":"method","args":[{"vt":"BSTRX"}]})", handles);
    ASSERT_FALSE(read.request.has_value());
    EXPECT_EQ(WriteWireReply(read.refusal, handles),
              R"({"id":4,"hr":-2147024809,"name":"E_INVALIDARG",)"
              R"("description":"<VXError Desc=\"Malformed request: args[0]: unknown vt 'BSTRX'\" HR=\"E_INVALIDARG\" />","source":null})");
    // Without a readable id the reply says null. Only the first 22 characters are compared, up to
    // the start of the code, which leaves the parser's wording open.
    EXPECT_EQ(WriteWireReply(ReadWireRequest("nonsense", handles).refusal, handles).substr(0, 22), R"({"id":null,"hr":-21470)");
}

TEST_F(WireRequests, NestingUpToTheLimitIsRead)
{
    // The line is still refused, but for its missing object. That fault shows that 64 levels, the
    // outer object and 63 lists, passed the nesting check. It is also reported ahead of the bare
    // lists in args, which are no valid values.
    const WireReadResult read = ReadWireRequest("{\"id\":1,\"args\":" + Deeply(63) + "}", handles);
    ASSERT_FALSE(read.request.has_value());
    EXPECT_NE(std::wstring(read.refusal.description.View()).find(L"the request has no 'object'"), std::wstring::npos);
}

} // namespace
} // namespace vx::com
