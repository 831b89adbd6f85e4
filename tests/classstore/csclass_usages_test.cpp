/*
 * Checks how a class finds the places where a name is used, and how it corrects enumeration and
 * quantity type names in its own attributes. The usage calls fill a CUsageInfo, which Describe
 * turns into lines of text, so that one comparison covers the order, the wording and the location
 * of each entry. The rename test goes by the log and the saved library instead. The last test
 * builds its own store, for a class that is its own superclass.
 */
#include "classstore/csclass.h"

#include "classstore/csclasstestsupport.h"
#include "classstore/drivenplantfixture.h"
#include "globalinclude/usageinfo.h"
#include "platform/format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One usage as one text: kind, name, text, then the location.
std::vector<std::wstring> Describe(const CUsageInfo& usages)
{
    // The part in braces is the location: kind, construct name, sub name and index. A usage in an
    // attribute names the owning class first and the attribute as sub name; the other usages leave
    // the sub name empty.
    std::vector<std::wstring> lines;
    for (const CUsageEntry& entry : usages.GetEntries()) {
        const CLocationObject& at = entry.location;
        lines.push_back(vx::Format(L"%ld|%ls|%ls|{%ld,%ls,%ls,%ld}", entry.kind, entry.name, entry.text, at.kind,
                                   at.constructName, at.subName, at.index));
    }
    return lines;
}

class ClassUsages : public vxtest::DrivenPlantTest {};

// Classes in index order, then associations, then composite views; the class
// looked for lists its own self-referencing attribute, a compiled class store
// counts like any library, and the association whose both roles name Motor
// comes once.
TEST_F(ClassUsages, EveryPlaceThatNamesTheClassIsListed)
{
    CUsageInfo usages;
    // Prime Mover belongs to a class of the compiled store and is listed like the rest, since a
    // search writes nothing. The log must stay empty for the same reason.
    store.FindClass(L"Motor")->FindUsages(usages);
    EXPECT_EQ(Describe(usages),
              (std::vector<std::wstring>{
                  L"1|Gearbox|The class is used as base class of Gearbox|{1,Gearbox,,0}",
                  L"2|Prime Mover|The class is used as the type of attribute Gearbox::Prime Mover|{2,Gearbox,Prime "
                  L"Mover,6}",
                  L"2|Standby|The class is used as the type of attribute Motor::Standby|{2,Motor,Standby,6}",
                  L"1|Pipe|The class is used as base class of Pipe|{1,Pipe,,0}",
                  L"2|Motor|The class is used as the type of attribute Pump::Motor|{2,Pump,Motor,6}",
                  L"3|PumpDrivenBy|The class is used as a role of association PumpDrivenBy|{3,PumpDrivenBy,,0}",
                  L"3|Tandem|The class is used as a role of association Tandem|{3,Tandem,,0}",
                  L"5|MotorComposite|The class is implemented by composite view MotorComposite|{5,MotorComposite,,0}",
              }));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ClassUsages, AnEnumerationOrAQuantityTypeIsFoundInTheOwnAttributes)
{
    CCSClass& pipe = *store.FindClass(L"Pipe");
    // One list serves all three calls, so each must add to what the earlier ones found.
    CUsageInfo usages;
    // Names are matched without regard to case, and the texts show the attribute's own spelling.
    // Mass is not used by Pipe and adds no entry.
    pipe.FindEnumerationUsages(L"MATERIAL", usages);
    pipe.FindQuantityTypeUsages(L"pipesize", usages);
    pipe.FindQuantityTypeUsages(L"Mass", usages);
    EXPECT_EQ(Describe(usages),
              (std::vector<std::wstring>{
                  L"2|Material|The Enumeration is used as the type of attribute Pipe::Material|{2,Pipe,Material,6}",
                  L"2|Diameter|The Quantity Type is used as the type of attribute Pipe::Diameter|{2,Pipe,Diameter,"
                  + std::to_wstring(CCSClassAttribute::ColumnQuantityType) + L"}",
              }));
}

TEST_F(ClassUsages, EnumerationAndQuantityTypeRenamesReachTheOwnAttributes)
{
    CCSClass& pipe = *store.FindClass(L"Pipe");
    pipe.CorrectEnumerationName(L"material", L"Grade");
    pipe.CorrectQuantityTypeName(L"PIPESIZE", L"Bore");
    // No attribute of Pipe uses Mass, so this call must leave no line in the log.
    pipe.CorrectQuantityTypeName(L"Mass", L"Weight");
    EXPECT_EQ(log.Lines(), (std::vector<std::wstring>{
                               L"[2] Correcting Enumeration Name of attribute Pipe::Material",
                               L"[2] Updating Quantity Type of attribute Pipe::Diameter",
                           }));
    // Pipe's own attributes are saved in Piping.vxci, so the new names have to appear there.
    const std::string piping = SavedBytes(*Library(L"Piping.vxci"));
    EXPECT_NE(piping.find("<EnumName>Grade</EnumName>"), std::string::npos) << piping;
    EXPECT_NE(piping.find("<QuantityType>Bore</QuantityType>"), std::string::npos) << piping;
}

// A class that names itself as its superclass (a cycle the check reports) is
// no base class of itself; its attribute that refers to it is still a usage.
class SelfUsage : public vxtest::ClassStoreTest {};

TEST_F(SelfUsage, AClassIsNoBaseClassOfItself)
{
    // The superclass is the class itself in another case, so leaving it out takes a comparison
    // that ignores case.
    COMClass& loop = Define(L"Loop", 1, {L"loop"});
    Attribute(loop, L"Next", 11, AttributeTypeObject).ClassName.Assign(L"Loop");
    // Other names the class in yet another case and is listed, which shows that Loop is missing as
    // its own base class because of the self-reference and not because of the spelling.
    Define(L"Other", 2, {L"LOOP"});
    Combine();
    CUsageInfo usages;
    Class(L"Loop").FindUsages(usages);
    EXPECT_EQ(Describe(usages), (std::vector<std::wstring>{
                                    L"2|Next|The class is used as the type of attribute Loop::Next|{2,Loop,Next,6}",
                                    L"1|Other|The class is used as base class of Other|{1,Other,,0}",
                                }));
}

} // namespace
