/*
 * Runs a fixed series of attribute edits on two classes and compares the bytes of both saved
 * libraries with stored files. The edits build on each other through returned pointers, so a
 * pointer is asserted before a later step uses it.
 */
#include "classstore/attributeeditfixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using AttributeEditScript = vxtest::AttributeEditTest;

std::string AttributeEditGolden(const std::string& fileName)
{
    return vxtest::ReadBytes(std::string(VX_FIXTURES_DIR) + "/edits/attributes/" + fileName);
}

// The script of tests/fixtures/edits/attributes/README.md, on the plant
// fixture with GUIDs counted from {…0100}.
TEST_F(AttributeEditScript, TheSavedLibrariesMatchTheGoldenFiles)
{
    Load();
    CCSClass& pump = Class(L"Pump");
    CCSClass& pipe = Class(L"Pipe");

    CCSClassAttribute* serial = pump.InsertAttribute(Attribute(pump, L"Tag"), false, L"Serial");
    ASSERT_NE(serial, nullptr);
    ASSERT_TRUE(pump.MoveAttributeDown(serial));
    ASSERT_TRUE(pump.DeleteAttribute(Attribute(pump, L"Rated Flow")));
    CCSClassAttribute* weight = nullptr;
    ASSERT_EQ(pump.OverrideInheritedAttribute(L"Weight", weight), S_OK);
    CCSClassAttribute* lining = pipe.AppendAttribute(L"Lining");
    ASSERT_NE(lining, nullptr);
    ASSERT_TRUE(pipe.MoveAttributeUp(lining));
    CCSClass* copy = store.NewClass(L"Pump Copy", nullptr);
    ASSERT_NE(copy, nullptr);
    // The copy is taken last, so its source is Pump as the edits above left it.
    pump.CopyTo(*copy);

    // The comparison is on whole files, so a change in spacing, element order or GUID numbering
    // fails it too.
    EXPECT_EQ(SavedBytes(Root()), AttributeEditGolden("Plant.vxcl"));
    EXPECT_EQ(SavedBytes(*Library(L"Piping.vxci")), AttributeEditGolden("Piping.vxci"));
}

} // namespace
