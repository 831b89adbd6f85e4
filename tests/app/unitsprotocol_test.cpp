/*
 * Drives a real server process through its line protocol, one JSON request and one reply per line,
 * and compares most replies as exact text, so key order and spacing count. Objects come back as
 * numbered handles that later requests name, which ties the requests to their order. The test
 * opens a copied library, edits a quantity type and its units, saves, and reads the file on disk
 * once the server has ended.
 */
#include "serverprocess.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace {

constexpr char kReadyLine[] =
    R"({"ready":true,"progid":"VXBXR.Application","object":1,"interface":"IBXRApplication"})";
// The tail of a reply: Reply puts the opening brace and the id in front, and this text brings the
// closing brace.
constexpr char kEmpty[] = R"("hr":0,"result":{"vt":"EMPTY"},"out":[]})";

std::string Reply(int id, const std::string& rest) { return R"({"id":)" + std::to_string(id) + "," + rest; }

std::string Object(int handle, const std::string& face)
{
    return R"("hr":0,"result":{"vt":"DISPATCH","v":)" + std::to_string(handle) + R"(,"interface":")" + face +
           R"("},"out":[]})";
}

std::string FileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A client drives a quantity type and its units over the protocol: a unit
// handle as an input, a 2 x N matrix with lower bounds 0, a null text, a real,
// and refusals that name the unit.
TEST(UnitsOverTheProtocol, AUnitHandleAMatrixAndANullTextTravelIntact)
{
    vxtest::ScopedTempFolder folder;
    std::filesystem::copy(std::string(VX_FIXTURES_DIR) + "/views/units", folder.Path(),
                          std::filesystem::copy_options::recursive);
    ServerProcess server;
    ASSERT_EQ(server.ReadLine(), kReadyLine);
    const std::string root = folder.File("Compiled.vxcl");
    server.Send(R"({"id":1,"object":1,"member":"OpenDocument","invoke":"method","args":[")" + root + R"("]})");
    EXPECT_EQ(server.ReadLine(), Reply(1, Object(2, "IBXRDocument")));
    server.Send(R"({"id":2,"object":2,"member":"ClassStore","invoke":"get"})");
    EXPECT_EQ(server.ReadLine(), Reply(2, Object(3, "IBXRClassStore")));
    server.Send(R"({"id":3,"object":3,"member":"FindQuantityType","invoke":"method","args":["length"]})");
    EXPECT_EQ(server.ReadLine(), Reply(3, Object(4, "IBXRQuantityType")));
    // MM finds the unit stored as mm, and si and owner below work likewise: these names are
    // matched without regard to case.
    server.Send(R"({"id":4,"object":4,"member":"FindUOM","invoke":"method","args":["MM"]})");
    EXPECT_EQ(server.ReadLine(), Reply(4, Object(5, "IBXRUOM")));
    server.Send(R"({"id":5,"object":4,"member":"UnitSetUOM","invoke":"put","args":["SI",{"vt":"DISPATCH","v":5}]})");
    EXPECT_EQ(server.ReadLine(), Reply(5, kEmpty));
    // Reading the unit back gives handle 5 again, not a new number: an object already handed out
    // keeps its handle.
    server.Send(R"({"id":6,"object":4,"member":"UnitSetUOM","invoke":"get","args":["si"]})");
    EXPECT_EQ(server.ReadLine(), Reply(6, Object(5, "IBXRUOM")));
    // Two rows by one column, both counted from 0: the name Owner in the first row and its value C
    // in the second.
    server.Send(R"({"id":7,"object":4,"member":"CustomProperties","invoke":"put","args":[)"
                R"({"vt":"ARRAY","type":"VARIANT","dims":[2,1],"lbounds":[0,0],"v":["Owner","C"]}]})");
    EXPECT_EQ(server.ReadLine(), Reply(7, kEmpty));
    server.Send(R"({"id":8,"object":4,"member":"CustomProperty","invoke":"get","args":["owner"]})");
    EXPECT_EQ(server.ReadLine(), Reply(8, R"("hr":0,"result":{"vt":"BSTR","v":"C"},"out":[]})"));
    server.Send(R"({"id":9,"object":4,"member":"UOMs","invoke":"get"})");
    const std::optional<std::string> units = server.ReadLine();
    ASSERT_TRUE(units);
    EXPECT_NE(units->find(R"("dims":[4],"lbounds":[1])"), std::string::npos) << *units;
    EXPECT_NE(units->find(R"({"vt":"DISPATCH","v":5,"interface":"IBXRUOM"})"), std::string::npos) << *units;
    // The four units listed above take handles 5 to 8, 5 being already known, so Area becomes 9
    // and its sqm 10; a request added earlier that returns a new object would shift these. Five
    // requests go out before a reply is read. The server answers in order, so request 11 can use
    // handle 9 before reply 10 has been seen.
    server.Send(R"({"id":10,"object":3,"member":"FindQuantityType","invoke":"method","args":["Area"]})");
    server.Send(R"({"id":11,"object":9,"member":"FindUOM","invoke":"method","args":["sqm"]})");
    server.Send(R"({"id":12,"object":10,"member":"Formula","invoke":"get"})");
    server.Send(R"({"id":13,"object":10,"member":"Factor","invoke":"put","args":[{"vt":"R8","v":0.5}]})");
    server.Send(R"({"id":14,"object":10,"member":"Factor","invoke":"get"})");
    EXPECT_EQ(server.ReadLine(), Reply(10, Object(9, "IBXRQuantityType")));
    EXPECT_EQ(server.ReadLine(), Reply(11, Object(10, "IBXRUOM")));
    EXPECT_EQ(server.ReadLine(), Reply(12, R"("hr":0,"result":{"vt":"BSTR","v":null},"out":[]})"));
    EXPECT_EQ(server.ReadLine(), Reply(13, kEmpty));
    EXPECT_EQ(server.ReadLine(), Reply(14, R"("hr":0,"result":{"vt":"R8","v":0.5},"out":[]})"));
    // For a refusal the test looks for the description alone and leaves the rest of the reply
    // open. The backslashes are part of the reply, where JSON escapes the inner quotes.
    server.Send(R"({"id":15,"object":4,"member":"AddNewUOM","invoke":"method","args":[""]})");
    const std::optional<std::string> refused = server.ReadLine();
    ASSERT_TRUE(refused);
    EXPECT_NE(refused->find(R"(Desc=\"Invalid UOM name\")"), std::string::npos) << *refused;
    server.Send(R"({"id":16,"object":4,"member":"AddNewUOM","invoke":"method","args":["mm"]})");
    const std::optional<std::string> taken = server.ReadLine();
    ASSERT_TRUE(taken);
    EXPECT_NE(taken->find(R"(Desc=\"A UOM with the name mm already exists\")"), std::string::npos) << *taken;
    server.Send(R"({"id":17,"object":2,"member":"Save","invoke":"method"})");
    EXPECT_EQ(server.ReadLine(), Reply(17, kEmpty));
    // End of input makes the server finish, and its exit is awaited before the saved file is read.
    server.CloseInput();
    EXPECT_EQ(server.Wait(), 0) << server.Err();
    // The document opened was Compiled.vxcl, yet the edits are looked for in Extra.vxci: saving
    // the document also writes the library file that holds these quantity types.
    const std::string extra = FileText(folder.File("Extra.vxci"));
    EXPECT_NE(extra.find(R"(<UnitSetUOM UnitSet="SI" UOM="mm"/>)"), std::string::npos) << extra;
    EXPECT_NE(extra.find(R"(<UOM Name="sqm" PrimaryGUID="{00E00000-0000-0000-0000-0000000000A1}" Factor="0.5")"),
              std::string::npos)
        << extra;
}

} // namespace
