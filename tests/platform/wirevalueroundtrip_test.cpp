/*
 * Checks that values keep their type and content over the wire. A Variant is written into a reply,
 * compared with the exact JSON expected, and read back as the argument of a request; the two
 * Variants are then compared through Describe. Both directions share one handle table, so an
 * object written in a reply can be found again by its number. The later tests cover what the
 * reader accepts beyond the writer's own form, such as bare JSON values and integers given for
 * reals.
 */
#include "platform/safearray.h"
#include "platform/utf8.h"
#include "platform/variant.h"
#include "platform/wirehandletable.h"
#include "platform/wirereplywriter.h"
#include "platform/wirerequestreader.h"
#include "support/fakecomobject.h"
#include "wiretestsupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cfloat>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace vx::com {
namespace {

using vxtest::Describe;

// An array of the type and bounds holding the elements in wire order, the
// first index fastest.
Variant MakeArray(VARTYPE type, std::initializer_list<SafeArrayBound> bounds, const std::vector<Variant>& elements)
{
    SafeArrayPtr array;
    EXPECT_EQ(SafeArray::Create(type, bounds, array), S_OK);
    // Starts at the lower bounds and then runs like an odometer whose first wheel turns fastest.
    std::vector<std::int32_t> indexes;
    for (const SafeArrayBound& bound : bounds) indexes.push_back(bound.lowerBound);
    // An empty list puts nothing, which the 2 x 0 matrix needs because it has no cell to fill.
    for (const Variant& element : elements) {
        EXPECT_EQ(array->PutElement(indexes, element), S_OK);
        std::size_t d = 0;
        // Advances the first index that still has room and sets those before it back to their
        // lower bounds. With the bounds {2, 0}, {1, 5}, {2, -1} the indexes run (0,5,-1),
        // (1,5,-1), (0,5,0), (1,5,0).
        for (const SafeArrayBound& bound : bounds) {
            if (indexes[d] + 1 < bound.lowerBound + static_cast<std::int32_t>(bound.count)) {
                ++indexes[d];
                break;
            }
            // After the last cell all indexes are back at their lower bounds, so a list longer
            // than the array would start over at the first cell instead of running past the end.
            indexes[d++] = bound.lowerBound;
        }
    }
    return Variant::FromArray(std::move(array));
}

Variant Text(const wchar_t* text) { return Variant::FromText(Bstr(text)); }

// The custom properties matrix of a client: names in row 1, values in row 2.
Variant NameValueMatrix()
{
    SafeArrayPtr array;
    // Each pair is a count and a lower bound, so both dimensions run from 1 to 2.
    EXPECT_EQ(SafeArray::Create(VT_VARIANT, {{2, 1}, {2, 1}}, array), S_OK);
    // The first index is the row, so the cells are filled column by column: Owner, Ops, Rev, 3.
    // That is the order expected on the wire, and the explicit indexes check it without relying on
    // the stepping in MakeArray.
    EXPECT_EQ(array->PutElement({1, 1}, Text(L"Owner")), S_OK);
    EXPECT_EQ(array->PutElement({2, 1}, Text(L"Ops")), S_OK);
    EXPECT_EQ(array->PutElement({1, 2}, Text(L"Rev")), S_OK);
    EXPECT_EQ(array->PutElement({2, 2}, Text(L"3")), S_OK);
    return Variant::FromArray(std::move(array));
}

class WireRoundTrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The item only gets its interface name here. It has no handle until a reply first carries
        // it.
        namer.Name(*item, L"IBXRClass");
        // Writing the ready line registers the application as object 1, the target that ReadBack
        // puts into its requests.
        EXPECT_EQ(WriteWireReady(handles, *application, L"VXBXR.Application"),
                  R"({"ready":true,"progid":"VXBXR.Application","object":1,"interface":"IFake"})");
    }

    // The value as a reply carries it.
    std::string Written(const Variant& value)
    {
        WireReply reply;
        reply.id = 1;
        reply.result = value;
        // Parsing the line and dumping one member cuts the value out whole. The ordered type keeps
        // the members as written, where plain nlohmann::json would sort them by key. Numbers pass
        // through the parser as well, so the text compared has the library's spelling of them,
        // such as 1e+300.
        const nlohmann::ordered_json line = nlohmann::ordered_json::parse(WriteWireReply(reply, handles));
        return line.at("result").dump();
    }

    // The value as a request that sends it back reads it.
    Variant ReadBack(const std::string& value)
    {
        const std::string line = R"({"id":2,"object":1,"member":"Value","invoke":"put","args":[)" + value + "]}";
        WireReadResult read = ReadWireRequest(line, handles);
        // A refusal fails the test with its own description and yields an empty Variant, so that
        // the test can go on without touching an absent request.
        if (!read.request) {
            ADD_FAILURE() << "refused: " << WideToUtf8(read.refusal.description.View());
            return {};
        }
        EXPECT_EQ(read.request->args.size(), 1u);
        // The EXPECT above does not end the function, so an empty argument list still has to be
        // caught before indexing.
        return read.request->args.empty() ? Variant() : read.request->args[0];
    }

    vxtest::FakeInterfaceNamer namer;
    WireHandleTable handles{namer};
    ComPtr<vxtest::FakeComObject> application = MakeRef<vxtest::FakeComObject>();
    ComPtr<vxtest::FakeComObject> item = MakeRef<vxtest::FakeComObject>();
};

// One value with its exact wire text. The table is filled at program start, before a test runs, so
// make builds the value later, inside the test, where the EXPECT checks in MakeArray have a test
// to report to.
struct ValueCase {
    const char* name;
    std::function<Variant()> make;
    const char* wire;
};

// Integers sit at the ends of their ranges, where a wrong width or sign would show. NaN and the
// infinities travel as strings because JSON has no numbers for them. An R4 must use the shortest
// text that gives the same float: widened to double first, 0.1f would read 0.10000000149011612.
// Real 2.0 keeps its fraction, since a bare 2 would read as an integer. The missing argument is
// 0x80020004 as a signed 32-bit number. Null text and empty text stay distinct, also inside a BSTR
// array.
const ValueCase kValueCases[] = {
    {"empty", [] { return Variant(); }, R"({"vt":"EMPTY"})"},
    {"null", [] { return Variant::Null(); }, R"({"vt":"NULL"})"},
    {"I1", [] { return Variant::FromI1(-128); }, R"({"vt":"I1","v":-128})"},
    {"I2", [] { return Variant::FromI2(-32768); }, R"({"vt":"I2","v":-32768})"},
    {"I4", [] { return Variant::FromI4(2147483647); }, R"({"vt":"I4","v":2147483647})"},
    {"I8", [] { return Variant::FromI8(std::numeric_limits<std::int64_t>::min()); }, R"({"vt":"I8","v":-9223372036854775808})"},
    {"INT", [] { return Variant::FromInt(-5); }, R"({"vt":"INT","v":-5})"},
    {"UI1", [] { return Variant::FromUI1(255); }, R"({"vt":"UI1","v":255})"},
    {"UI2", [] { return Variant::FromUI2(65535); }, R"({"vt":"UI2","v":65535})"},
    {"UI4", [] { return Variant::FromUI4(4294967295u); }, R"({"vt":"UI4","v":4294967295})"},
    {"UI8", [] { return Variant::FromUI8(std::numeric_limits<std::uint64_t>::max()); }, R"({"vt":"UI8","v":18446744073709551615})"},
    {"UINT", [] { return Variant::FromUInt(7); }, R"({"vt":"UINT","v":7})"},
    {"R4 in its shortest form", [] { return Variant::FromR4(0.1f); }, R"({"vt":"R4","v":0.1})"},
    {"largest R4", [] { return Variant::FromR4(FLT_MAX); }, R"({"vt":"R4","v":3.4028235e+38})"},
    {"smallest R4", [] { return Variant::FromR4(std::numeric_limits<float>::denorm_min()); }, R"({"vt":"R4","v":1e-45})"},
    {"R8", [] { return Variant::FromR8(1.5); }, R"({"vt":"R8","v":1.5})"},
    {"R8 without a fraction stays a real", [] { return Variant::FromR8(2.0); }, R"({"vt":"R8","v":2.0})"},
    {"R8 shortest", [] { return Variant::FromR8(0.1); }, R"({"vt":"R8","v":0.1})"},
    {"negative zero", [] { return Variant::FromR8(-0.0); }, R"({"vt":"R8","v":-0.0})"},
    {"large R8", [] { return Variant::FromR8(1e300); }, R"({"vt":"R8","v":1e+300})"},
    {"smallest R8", [] { return Variant::FromR8(std::numeric_limits<double>::denorm_min()); }, R"({"vt":"R8","v":5e-324})"},
    {"not a number", [] { return Variant::FromR8(std::numeric_limits<double>::quiet_NaN()); }, R"({"vt":"R8","v":"NaN"})"},
    {"infinity", [] { return Variant::FromR8(std::numeric_limits<double>::infinity()); }, R"({"vt":"R8","v":"Infinity"})"},
    {"R4 minus infinity", [] { return Variant::FromR4(-std::numeric_limits<float>::infinity()); }, R"({"vt":"R4","v":"-Infinity"})"},
    {"DATE", [] { return Variant::FromDate(45000.25); }, R"({"vt":"DATE","v":45000.25})"},
    {"true", [] { return Variant::FromBool(true); }, R"({"vt":"BOOL","v":true})"},
    {"false", [] { return Variant::FromBool(false); }, R"({"vt":"BOOL","v":false})"},
    {"text", [] { return Text(L"Pump"); }, R"({"vt":"BSTR","v":"Pump"})"},
    {"null text", [] { return Variant::FromText(Bstr()); }, R"({"vt":"BSTR","v":null})"},
    {"empty text", [] { return Text(L""); }, R"({"vt":"BSTR","v":""})"},
    {"text with quotes and a line break", [] { return Text(L"a\"b\\c\r\nd"); }, R"({"vt":"BSTR","v":"a\"b\\c\r\nd"})"},
    {"missing argument", [] { return Variant::Missing(); }, R"({"vt":"ERROR","v":-2147352572})"},
    {"null object", [] { return Variant::FromDispatch(nullptr); }, R"({"vt":"DISPATCH","v":null,"interface":null})"},
    {"null unknown", [] { return Variant::FromUnknown(nullptr); }, R"({"vt":"UNKNOWN","v":null,"interface":null})"},
    {"null array", [] { return Variant::FromArray(nullptr); }, R"({"vt":"ARRAY","type":"VARIANT","v":null})"},
    {"2 x 0 matrix with lower bounds 0", [] { return MakeArray(VT_VARIANT, {{2, 0}, {0, 0}}, {}); },
     R"({"vt":"ARRAY","type":"VARIANT","dims":[2,0],"lbounds":[0,0],"v":[]})"},
    {"2 x 2 matrix, first index fastest", NameValueMatrix,
     R"({"vt":"ARRAY","type":"VARIANT","dims":[2,2],"lbounds":[1,1],"v":[{"vt":"BSTR","v":"Owner"},)"
     R"({"vt":"BSTR","v":"Ops"},{"vt":"BSTR","v":"Rev"},{"vt":"BSTR","v":"3"}]})"},
    {"typed text array with null and empty", [] { return MakeArray(VT_BSTR, {{3, 1}}, {Text(L"a"), Variant::FromText(Bstr()), Text(L"")}); },
     R"({"vt":"ARRAY","type":"BSTR","dims":[3],"lbounds":[1],"v":["a",null,""]})"},
    {"I4 array from -3", [] { return MakeArray(VT_I4, {{2, -3}}, {Variant::FromI4(1), Variant::FromI4(-2)}); },
     R"({"vt":"ARRAY","type":"I4","dims":[2],"lbounds":[-3],"v":[1,-2]})"},
    {"I2 array", [] { return MakeArray(VT_I2, {{1, 0}}, {Variant::FromI2(-7)}); },
     R"({"vt":"ARRAY","type":"I2","dims":[1],"lbounds":[0],"v":[-7]})"},
    {"R4 array", [] { return MakeArray(VT_R4, {{2, 1}}, {Variant::FromR4(0.1f), Variant::FromR4(2.0f)}); },
     R"({"vt":"ARRAY","type":"R4","dims":[2],"lbounds":[1],"v":[0.1,2.0]})"},
    {"R8 array", [] { return MakeArray(VT_R8, {{2, 1}}, {Variant::FromR8(std::numeric_limits<double>::quiet_NaN()), Variant::FromR8(0.5)}); },
     R"({"vt":"ARRAY","type":"R8","dims":[2],"lbounds":[1],"v":["NaN",0.5]})"},
    {"BOOL array", [] { return MakeArray(VT_BOOL, {{2, 1}}, {Variant::FromBool(true), Variant::FromBool(false)}); },
     R"({"vt":"ARRAY","type":"BOOL","dims":[2],"lbounds":[1],"v":[true,false]})"},
    {"I8 array", [] { return MakeArray(VT_I8, {{1, 1}}, {Variant::FromI8(std::numeric_limits<std::int64_t>::max())}); },
     R"({"vt":"ARRAY","type":"I8","dims":[1],"lbounds":[1],"v":[9223372036854775807]})"},
    {"three dimensions", [] { return MakeArray(VT_I4, {{2, 0}, {1, 5}, {2, -1}}, {Variant::FromI4(1), Variant::FromI4(2), Variant::FromI4(3), Variant::FromI4(4)}); },
     R"({"vt":"ARRAY","type":"I4","dims":[2,1,2],"lbounds":[0,5,-1],"v":[1,2,3,4]})"},
    {"array inside an array", [] { return MakeArray(VT_VARIANT, {{2, 1}}, {MakeArray(VT_I2, {{1, 1}}, {Variant::FromI2(3)}), Variant()}); },
     R"({"vt":"ARRAY","type":"VARIANT","dims":[2],"lbounds":[1],"v":[{"vt":"ARRAY","type":"I2","dims":[1],"lbounds":[1],"v":[3]},{"vt":"EMPTY"}]})"},
};

TEST_F(WireRoundTrip, EveryValueIsWrittenTaggedAndReadsBackTheSame)
{
    for (const ValueCase& value : kValueCases) {
        SCOPED_TRACE(value.name);
        const Variant original = value.make();
        EXPECT_EQ(Written(original), value.wire);
        // Reads the table's text and not the one just written, so each direction is judged by
        // itself against the same fixed form. Comparing descriptions instead of numbers lets NaN
        // match, which never equals itself.
        EXPECT_EQ(Describe(ReadBack(value.wire)), Describe(original));
    }
}

TEST_F(WireRoundTrip, AnObjectTravelsAsItsHandleWithItsInterface)
{
    const std::string wire = Written(Variant::FromDispatch(ComPtr<IUnknownBase>(item.Get())));
    // The application has held 1 since the ready line, so the item takes 2 when it is first
    // written.
    EXPECT_EQ(wire, R"({"vt":"DISPATCH","v":2,"interface":"IBXRClass"})");
    const Variant back = ReadBack(wire);
    // Asserted, because the next check is only meaningful for a value that holds an object.
    ASSERT_EQ(back.vt(), VT_DISPATCH);
    // The handle must lead back to the very same object, not to one that merely looks alike.
    EXPECT_EQ(back.object().Get(), item.Get());
    // The interface member may be left out on the way in, and a handle handed out as DISPATCH may
    // come back as UNKNOWN.
    EXPECT_EQ(Describe(ReadBack(R"({"vt":"UNKNOWN","v":2})")), Describe(Variant::FromUnknown(ComPtr<IUnknownBase>(item.Get()))));
}

TEST_F(WireRoundTrip, ObjectArrayElementsAreTaggedSoTheyKeepTheirInterface)
{
    const Variant objects =
        MakeArray(VT_DISPATCH, {{2, 1}}, {Variant::FromDispatch(ComPtr<IUnknownBase>(item.Get())), Variant::FromDispatch(nullptr)});
    const std::string wire = Written(objects);
    // I4 and BSTR elements are written bare under the array's type. Object elements repeat the
    // tag, because the interface belongs to each element and the array's type does not tell it.
    EXPECT_EQ(wire, R"({"vt":"ARRAY","type":"DISPATCH","dims":[2],"lbounds":[1],"v":[)"
                    R"({"vt":"DISPATCH","v":2,"interface":"IBXRClass"},{"vt":"DISPATCH","v":null,"interface":null}]})");
    EXPECT_EQ(Describe(ReadBack(wire)), Describe(objects));
    // Reading also takes a bare handle number or null as an element, with the type taken from the
    // array. Handle 2 exists only because the write above put the item into the table.
    EXPECT_EQ(Describe(ReadBack(R"({"vt":"ARRAY","type":"DISPATCH","dims":[2],"lbounds":[1],"v":[2,null]})")), Describe(objects));
}

TEST_F(WireRoundTrip, OutValuesFollowTheResultInParameterOrder)
{
    // Replaces the name given in SetUp before the item is first written, so the reply carries this
    // one.
    namer.Name(*item, L"IBXRAssociation");
    WireReply reply;
    reply.id = 10;
    reply.result = Variant::FromDispatch(ComPtr<IUnknownBase>(item.Get()));
    reply.outs = {Variant::FromI4(1), Variant::FromText(Bstr())};
    const std::string line = WriteWireReply(reply, handles);
    // The whole line is compared, unlike in Written, so the id, the hr and the place of out after
    // result are checked too.
    EXPECT_EQ(line, R"({"id":10,"hr":0,"result":{"vt":"DISPATCH","v":2,"interface":"IBXRAssociation"},)"
                    R"("out":[{"vt":"I4","v":1},{"vt":"BSTR","v":null}]})");
    // Each out value is cut from the line and sent back alone, which shows that it has the same
    // form as a result and needs nothing around it.
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(line);
    EXPECT_EQ(Describe(ReadBack(parsed["out"][0].dump())), Describe(reply.outs[0]));
    EXPECT_EQ(Describe(ReadBack(parsed["out"][1].dump())), Describe(reply.outs[1]));
}

TEST_F(WireRoundTrip, BareJsonStandsForThePlainTypes)
{
    // The JSON spelling picks the type: 5 becomes I4, while 2.0 becomes R8 because of its
    // fraction. As an I4, -0 loses its sign and reads as 0. A bare null is an empty Variant, so a
    // null text has to be sent tagged, as the last argument is.
    const WireReadResult read = ReadWireRequest(
        R"({"id":8,"object":1,"member":"CreateClass","invoke":"method","args":["Compressor",5,-0,1.5,2.0,true,null,{"vt":"BSTR","v":null}]})",
        handles);
    ASSERT_TRUE(read.request.has_value());
    // The descriptions are collected and compared as one list, so a wrong number of arguments
    // fails as well.
    std::vector<std::wstring> described;
    for (const Variant& arg : read.request->args) described.push_back(Describe(arg));
    const std::vector<std::wstring> expected = {
        Describe(Text(L"Compressor")), Describe(Variant::FromI4(5)), Describe(Variant::FromI4(0)),
        Describe(Variant::FromR8(1.5)),  Describe(Variant::FromR8(2.0)), Describe(Variant::FromBool(true)),
        Describe(Variant()),             Describe(Variant::FromText(Bstr()))};
    EXPECT_EQ(described, expected);
}

TEST_F(WireRoundTrip, VariantArrayElementsMayBeBareAndOthersMayBeTagged)
{
    // Elements of a VARIANT array have no type from the array, so a bare one is typed by its JSON
    // form, as an argument is.
    const Variant matrix = ReadBack(R"({"vt":"ARRAY","type":"VARIANT","dims":[2,1],"lbounds":[0,0],"v":["Owner","Ops"]})");
    EXPECT_EQ(Describe(matrix), Describe(MakeArray(VT_VARIANT, {{2, 0}, {1, 0}}, {Text(L"Owner"), Text(L"Ops")})));
    // A typed array accepts a tagged element beside a bare one, here a null text before x.
    const Variant texts = ReadBack(R"({"vt":"ARRAY","type":"BSTR","dims":[2],"lbounds":[1],"v":[{"vt":"BSTR","v":null},"x"]})");
    EXPECT_EQ(Describe(texts), Describe(MakeArray(VT_BSTR, {{2, 1}}, {Variant::FromText(Bstr()), Text(L"x")})));
}

TEST_F(WireRoundTrip, RealsAreAcceptedFromIntegersAndRoundedIntoR4)
{
    EXPECT_EQ(Describe(ReadBack(R"({"vt":"R8","v":3})")), Describe(Variant::FromR8(3.0)));
    EXPECT_EQ(Describe(ReadBack(R"({"vt":"R4","v":0.1})")), Describe(Variant::FromR4(0.1f)));
    // This lies a little above FLT_MAX, about 3.40282347e38, but below the point near
    // 3.40282357e38 from which rounding would overflow. It must therefore round down to FLT_MAX
    // and not be refused as out of range.
    EXPECT_EQ(Describe(ReadBack(R"({"vt":"R4","v":3.40282356e38})")), Describe(Variant::FromR4(FLT_MAX)));
}

} // namespace
} // namespace vx::com
