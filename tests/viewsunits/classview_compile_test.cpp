#include "classview_fixture.h"

#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vxtest::ElementLines;
using vxtest::ReadBytes;
using vxtest::Text;

std::string Golden(const char* name) { return ReadBytes(std::string(VX_FIXTURES_DIR) + "/views/classviews/" + name); }

class ClassViewCompile : public vxtest::ClassViewSetTest {
protected:
    std::string Compile()
    {
        EXPECT_EQ(store.CompileXML(folder.WideFile("out.vxcs").c_str()), S_OK) << vxtest::ThreadErrorDescription();
        return ReadBytes(folder.File("out.vxcs"));
    }
};

// The golden files hold the class view and binding elements of the compiled
// fixture: both forms of each, hidden node views with their parent GUIDs,
// nothing for the items that only the class store S holds.
TEST_F(ClassViewCompile, WritesTheGoldenElements)
{
    Load();
    const std::string out = Compile();
    EXPECT_EQ(ElementLines(out, "ClassView"), Golden("classviews.golden.xml"));
    EXPECT_EQ(ElementLines(out, "Implementation"), Golden("implementations.golden.xml"));
    EXPECT_EQ(out.find("StoreOnly"), std::string::npos);
    EXPECT_EQ(out.find("ApplicationDate"), std::string::npos);
    EXPECT_EQ(out.find("Visible"), std::string::npos);
}

TEST_F(ClassViewCompile, LogsEachViewAndBindingWritten)
{
    Load();
    log.Clear();
    (void)Compile();
    for (const wchar_t* line : {L"[1] Compiling XML for Class View V", L"[1] Compiling XML for Class View Datasheet",
                                L"[1] Compiling XML for Class View {F1E30000-0000-0000-0000-000000000022}",
                                L"[1] Compiling XML for Class View Binding V::CV",
                                L"[1] Compiling XML for Class View Binding Datasheet::PumpCV"}) {
        EXPECT_TRUE(log.Contains(line)) << Text(line);
    }
    EXPECT_FALSE(log.Contains(L"[1] Compiling XML for Class View StoreOnly"));
    EXPECT_FALSE(log.Contains(L"[1] Compiling XML for Class View Binding StoreOnly::PumpCV"));
}

// A single definition outside the class stores is written as its library
// holds it: the library form orders its children otherwise than the merged one.
TEST_F(ClassViewCompile, ASingleAttributeDefinitionKeepsItsLibraryForm)
{
    Load();
    const std::string out = Compile();
    const std::string b2 = "    <ClassViewAttribute Name=\"b2\" PrimaryGUID=\"{F1E3A000-0000-0000-0000-0000000000B2}\" "
                           "Multiplicity=\"1\" Type=\"Enumeration\">\r\n      <EnumName>Finish</EnumName>\r\n";
    EXPECT_NE(out.find(b2), std::string::npos);
}

// A root that includes the compiled file sees the values the compiled store
// was made from.
TEST_F(ClassViewCompile, ARootIncludingTheResultSeesTheSameValues)
{
    Load();
    (void)Compile();
    vxtest::WriteBytes(folder.File("Reader.vxcl"),
                       "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<VXClassLibrary Name=\"Reader\" Format=\"1\">\n  <Header>\n"
                       "    <Version Major=\"1\" Minor=\"0\"/>\n    <Include Library=\"out.vxcs\"/>\n  </Header>\n"
                       "</VXClassLibrary>\n");
    CVXClassStore reader;
    ASSERT_EQ(reader.LoadRootLibrary(folder.WideFile("Reader.vxcl")).GetRootResult(), S_OK);
    const CCSClassView* v = reader.FindItem<CCSClassView>(L"V");
    ASSERT_NE(v, nullptr);
    const CCSClassViewAttribute* r1 = v->FindAttribute(L"r1");
    ASSERT_NE(r1, nullptr);
    EXPECT_EQ(Text(r1->GetUnits()), L"cm");
    EXPECT_EQ(Text(r1->GetHelpText()), L"From the include");
    EXPECT_EQ(r1->GetDataType(), AttributeTypeReal);
    EXPECT_EQ(Text(v->FindAttribute(L"b1")->GetMultiplicity()), L"n");
    StringPairMap properties;
    reader.FindItem<CCSClassView>(L"Top")->GetCustomProperties(properties);
    EXPECT_EQ(Text(properties[properties.Find(L"Owner").index].value.c_str()), L"Root");
    const CCSClassViewBinding* binding = reader.FindItem<CCSClassViewBinding>(L"V::CV");
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(Text(binding->GetMappedCompositeAttribute(L"r1")), L"x");
}

} // namespace
