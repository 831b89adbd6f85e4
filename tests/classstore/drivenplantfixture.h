#pragma once

#include "classstore/newitemfixture.h"
#include "support/scoped_temp_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace vxtest {

// The plant fixture with more that names Motor, so that a rename of Motor and
// a usage query of it reach every kind of place:
// - Drives.vxcs, a compiled store the root includes, defines Gearbox, a Motor
//   with an attribute of class Motor, and the association Tandem whose both
//   roles name Motor;
// - the root's extension of Pipe names "motor" as a superclass;
// - Motor's own attribute Standby refers to Motor itself.
// The plant set already has Pump's attribute Motor, the role Driver of
// PumpDrivenBy and the composite view MotorComposite.
class DrivenPlantTest : public PlantStoreTest {
protected:
    DrivenPlantTest()
    {
        const std::string project = "Project/";
        WriteBytes(set.File(project + "Drives.vxcs"), ReadBytes(FixtureFile("edits/rename/Drives.vxcs")));
        Patch(project + "Plant.vxcl", "<Include Library=\"SystemModel.vxcs\"/>",
              "\n    <Include Library=\"Drives.vxcs\"/>");
        Patch(project + "Plant.vxcl", "<DisplayName>Pipe run</DisplayName>", "\n    <Superclass>motor</Superclass>");
        Patch(project + "Piping.vxci",
              "<Attribute Name=\"Speed\" PrimaryGUID=\"{A77B0000-0000-0000-0000-000000000041}\" Type=\"Integer\" "
              "Multiplicity=\"1\" DefaultFixed=\"0\"/>",
              "\n    <Attribute Name=\"Standby\" PrimaryGUID=\"{A77B0000-0000-0000-0000-000000000042}\" Type=\"Object\" "
              "Multiplicity=\"0..1\" DefaultFixed=\"0\" CaseFixed=\"1\" CloneFixed=\"0\">"
              "\n      <ClassName>Motor</ClassName>\n    </Attribute>");
        Load();
        log.Clear();
    }

    static std::string FixtureFile(const std::string& relative) { return std::string(VX_FIXTURES_DIR) + "/" + relative; }

private:
    // Inserts the text after the marker in the copied file.
    void Patch(const std::string& relative, const std::string& marker, const std::string& inserted)
    {
        std::string bytes = ReadBytes(set.File(relative));
        const std::size_t at = bytes.find(marker);
        ASSERT_NE(at, std::string::npos) << relative << " lacks " << marker;
        bytes.insert(at + marker.size(), inserted);
        WriteBytes(set.File(relative), bytes);
    }
};

} // namespace vxtest
