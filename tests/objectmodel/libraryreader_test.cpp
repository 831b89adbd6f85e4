/*
 * Loads library files and compares the objects, GUIDs, log lines and error texts that result with
 * what each file is known to hold. The fixture puts a counting GUID source and a log capture in
 * place before it builds the library, and its Load keeps the error text of a failed read for the
 * test. A table first counts the definitions of every listed file; later tests look at single
 * values, write files back, and go through old formats, blank GUIDs, includes, skipped elements
 * and failures. Two tests drive the parser directly, to see what it reports before Load judges it.
 */
#include "objectmodel/omvxclasslibrary.h"

#include "globalinclude/capturingsinks.h"
#include "globalinclude/errortext.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/libraryreaderguid.h"
#include "objectmodel/libraryreadertestsupport.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omtestsupport.h"
#include "objectmodel/vxclasslibraryparser.h"
#include "platform/saxxmlreader.h"
#include "support/scoped_locale.h"
#include "support/scoped_temp_folder.h"
#include "support/texthelpers.h"

#include <expat.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace {

using vx::com::Guid;
using vxtest::GuidOf;
using vxtest::LibraryFixture;
using vxtest::ReaderFixture;
using vxtest::PairsOf;
using vxtest::TakeErrorText;
using vxtest::Text;
using vxtest::Texts;

using Pairs = vxtest::TextPairs;

// Keeps the order and any repeats, so a comparison with the result also fails on mappings that are
// swapped or doubled.
Pairs MappingsOf(const std::vector<std::unique_ptr<COMClassViewMapping>>& mappings)
{
    Pairs result;
    for (const auto& mapping : mappings) result.emplace_back(Text(mapping->From), Text(mapping->To));
    return result;
}

// Counts the attributes of classes only. Those of class views and composite views are not part of
// the number in the table.
std::size_t CountAttributes(const COMVXClassLibrary& library)
{
    std::size_t count = 0;
    for (const auto& definition : library.Classes) count += definition->Attributes.size();
    return count;
}

// Every load runs with sequential GUIDs and no wait, and with the log captured.
class LibraryReaderTest : public ::testing::Test {
protected:
    HRESULT Load(const std::wstring& path, IIncludeLoader* loader = nullptr)
    {
        // Without a loader the includes are recorded but not opened, so a test sees the
        // definitions of one file alone.
        const HRESULT hr = library.Load(path, loader);
        // Taken only after a failure, so the text stays empty for a load that succeeded.
        if (Failed(hr)) error = TakeErrorText();
        return hr;
    }

    // The Warning log lines that reached the output pane.
    std::vector<std::wstring> Warnings() const
    {
        return log.pane.Texts();
    }

    // The scope refers to this source, so the source has to be declared first: members are
    // destroyed in reverse, and the scope is gone before the source it uses.
    SequentialGuidSource guids{0x1000};
    ScopedGuidSource guidScope{guids};
    vxtest::ScopedModuleCapture log{LogSeverity::Progress};
    COMVXClassLibrary library;
    std::wstring error;
};

// --- The fixture set: every file, what it yields ---------------------------

enum class Outcome { Loaded, BadGuid, Malformed, NotALibrary };

// A row names the file and the library's name, and states only what differs
// from a format-1 file of the library fixtures that loads and holds nothing:
// a count left out is zero.
struct FixtureCase {
    // The rows use designated initialisers, which have to follow the order of these fields. A new
    // field therefore needs its place in every row that names it.
    const char* file;
    // Chooses the folder: true takes the file from the reader's own fixtures, false from the
    // library fixtures.
    bool readerSet = false;
    Outcome outcome = Outcome::Loaded;
    // The one field besides the file without a default, so each row states it, even as an empty
    // string.
    const wchar_t* name;
    std::int32_t format = 1;
    bool compiled = false;
    std::size_t unitSets = 0;
    std::size_t quantityTypes = 0;
    std::size_t enumerations = 0;
    std::size_t classes = 0;
    std::size_t attributes = 0;
    std::size_t associations = 0;
    std::size_t classViews = 0;
    std::size_t compositeViews = 0;
    std::size_t bindings = 0;
    std::size_t revisions = 0;
    std::size_t includes = 0;
};

// GoogleTest finds this by argument-dependent lookup and shows the file name for a failing row in
// place of the raw bytes of the struct.
void PrintTo(const FixtureCase& c, std::ostream* out) { *out << c.file; }

class FixtureSetTest : public LibraryReaderTest, public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(FixtureSetTest, LoadsWithTheDefinitionsOfTheFile)
{
    const FixtureCase& c = GetParam();
    const HRESULT hr = Load(c.readerSet ? ReaderFixture(c.file) : LibraryFixture(c.file));
    switch (c.outcome) {
    case Outcome::Loaded: EXPECT_EQ(hr, S_OK) << vx::WideToUtf8(error); break;
    case Outcome::BadGuid: EXPECT_EQ(hr, CO_E_CLASSSTRING); break;
    // The low twelve bits carry the XML parser's own error code, so masking them accepts any
    // malformed file. The test of the truncated file checks the exact code.
    case Outcome::Malformed: EXPECT_EQ(hr & ~HRESULT{0xFFF}, vx::sax::kSAXMalformedBase); break;
    case Outcome::NotALibrary: EXPECT_EQ(hr, E_FAIL); break;
    }
    // Every outcome but Loaded has to set the flag, also that of a well-formed file that is no
    // library.
    EXPECT_EQ(library.IsLoadFailed(), c.outcome != Outcome::Loaded);
    // As every reader of a name sees it: a file that is no library leaves it null, read as empty.
    EXPECT_EQ(library.Name.view(), c.name);
    EXPECT_EQ(library.Format, c.format);
    EXPECT_EQ(library.Compiled, c.compiled);
    EXPECT_EQ(library.UnitSets.size(), c.unitSets);
    EXPECT_EQ(library.QuantityTypes.size(), c.quantityTypes);
    EXPECT_EQ(library.Enumerations.size(), c.enumerations);
    EXPECT_EQ(library.Classes.size(), c.classes);
    EXPECT_EQ(CountAttributes(library), c.attributes);
    EXPECT_EQ(library.Associations.size(), c.associations);
    EXPECT_EQ(library.ClassViews.size(), c.classViews);
    EXPECT_EQ(library.CompositeViews.size(), c.compositeViews);
    EXPECT_EQ(library.ClassViewBindings.size(), c.bindings);
    EXPECT_EQ(library.Revisions.size(), c.revisions);
    EXPECT_EQ(library.Includes.size(), c.includes);
}

// Counts as the files hold them, less what the reader skips or never reaches:
// the unbound attribute, the class and attribute after a bad GUID, the
// attribute cut short by the end of a truncated file.
INSTANTIATE_TEST_SUITE_P(
    Files, FixtureSetTest,
    ::testing::Values(
        FixtureCase{.file = "Plant.vxcl", .name = L"Plant", .unitSets = 2, .quantityTypes = 4, .enumerations = 2,
                    .classes = 5, .attributes = 12, .associations = 2, .classViews = 3, .compositeViews = 2,
                    .bindings = 2, .revisions = 2, .includes = 2},
        FixtureCase{.file = "Equipment.vxci", .name = L"Equipment", .quantityTypes = 2, .enumerations = 2, .classes = 3,
                    .attributes = 7, .associations = 1, .classViews = 1, .revisions = 1, .includes = 1},
        FixtureCase{.file = "Instruments.vxci", .name = L"Instruments", .enumerations = 1, .classes = 2,
                    .attributes = 3, .classViews = 1, .compositeViews = 1, .bindings = 1, .revisions = 1},
        FixtureCase{.file = "ProcessBase.vxcs", .name = L"Process Base", .compiled = true, .unitSets = 2,
                    .quantityTypes = 3, .enumerations = 1, .classes = 1, .attributes = 3, .revisions = 1},
        FixtureCase{.file = "ClosedRevision.vxcl", .name = L"Plant Archive", .classes = 1, .revisions = 2,
                    .includes = 1},
        FixtureCase{.file = "HideProperty.vxcl", .name = L"Hide Property", .classes = 1, .includes = 1},
        FixtureCase{.file = "RepeatedUOM.vxci", .name = L"Repeated UOM", .quantityTypes = 1},
        FixtureCase{.file = "RoundTripLoss.vxci", .name = L"Round Trip", .unitSets = 1, .quantityTypes = 1,
                    .classViews = 1, .revisions = 1},
        FixtureCase{.file = "BlankGuids.vxci", .name = L"Blank GUIDs", .unitSets = 1, .quantityTypes = 1,
                    .enumerations = 1, .classes = 3, .attributes = 3, .associations = 1, .classViews = 1,
                    .compositeViews = 1, .bindings = 1},
        FixtureCase{.file = "CompiledBlankGuids.vxci", .name = L"Compiled Blank GUIDs", .compiled = true, .classes = 1,
                    .attributes = 1},
        FixtureCase{.file = "Legacy.qcl", .name = L"Legacy Plant", .format = 0, .quantityTypes = 1, .enumerations = 1,
                    .classes = 2, .attributes = 5, .associations = 1, .classViews = 2, .compositeViews = 1,
                    .bindings = 1, .revisions = 1},
        FixtureCase{.file = "ThirdRole.vxci", .name = L"Third Role", .classes = 2, .associations = 2},
        FixtureCase{.file = "UnboundAttribute.vxci", .name = L"Unbound Attribute", .classes = 1, .attributes = 1},
        FixtureCase{.file = "UnknownElement.vxci", .name = L"Unknown Element", .classes = 2},
        FixtureCase{.file = "BadGuid.vxci", .outcome = Outcome::BadGuid, .name = L"Bad GUID", .classes = 3},
        FixtureCase{.file = "Truncated.vxci", .outcome = Outcome::Malformed, .name = L"Truncated", .classes = 2,
                    .attributes = 1},
        FixtureCase{.file = "NotALibrary.vxcl", .outcome = Outcome::NotALibrary, .name = L"", .format = 0},
        FixtureCase{.file = "CustomPropertyRules.vxci", .readerSet = true, .name = L"Custom Property Rules",
                    .enumerations = 1, .classes = 4},
        FixtureCase{.file = "OddValues.vxci", .readerSet = true, .name = L"Odd Values", .quantityTypes = 1,
                    .enumerations = 1, .classes = 2, .attributes = 5, .classViews = 1, .bindings = 1, .revisions = 1},
        FixtureCase{.file = "IncludeOrder.vxcl", .readerSet = true, .name = L"Include Order", .classes = 1,
                    .includes = 4}));

// --- What the definitions hold ---------------------------------------------

TEST_F(LibraryReaderTest, ReadsTheHeaderOfARootLibrary)
{
    ASSERT_EQ(Load(LibraryFixture("Plant.vxcl")), S_OK);
    EXPECT_EQ(library.Major, 3);
    EXPECT_EQ(library.Minor, 1);
    EXPECT_EQ(Text(library.Author), L"Process Systems Group");
    // XML allows no bare ampersand in a value, so finding a plain one here shows that the file's
    // escaped form was decoded.
    EXPECT_EQ(Text(library.Company), L"Example Process Engineering & Design");
    EXPECT_EQ(Text(library.Comments), L"Root library of the pump station model.\nEdit the includes through the library dialog.");
    EXPECT_EQ(Text(library.Keywords), L"pumps; piping; \"station 4\"");
    ASSERT_EQ(library.Revisions.size(), 2u);
    const COMRevision& second = *library.Revisions[1];
    EXPECT_EQ(Text(second.Label), L"B");
    EXPECT_EQ(Text(second.Name), L"Pump data");
    EXPECT_EQ(Text(second.Status), L"Open");
    EXPECT_EQ(Text(second.MappingFile), L"PlantB.vxmap");
    EXPECT_EQ(Text(second.Description), L"Adds the pump datasheet <rev B>.");
    EXPECT_EQ(Text(second.Note), L"Checked by the process group.");
    ASSERT_EQ(library.Includes.size(), 2u);
    EXPECT_EQ(Text(library.Includes[0]->FileName), L"Equipment.vxci");
    EXPECT_EQ(Text(library.Includes[1]->FileName), L"ProcessBase.vxcs");
    // The link to the included library stays null because this load was given no loader.
    EXPECT_EQ(library.Includes[0]->Library, nullptr);
    // Reading sets many fields, but none of that counts as a change by the user.
    EXPECT_FALSE(library.IsModified());
}

TEST_F(LibraryReaderTest, ReadsUnitSetsQuantityTypesAndUOMs)
{
    ASSERT_EQ(Load(LibraryFixture("Plant.vxcl")), S_OK);
    const COMUnitSet& units = *library.UnitSets[0];
    EXPECT_EQ(Text(units.DisplayName), L"Plant units");
    EXPECT_EQ(Text(units.CategoryName), L"Units");
    EXPECT_EQ(Text(units.Description), L"The units printed on the plant datasheets.");
    EXPECT_EQ(PairsOf(units.CustomProperties), (Pairs{{L"Owner", L"Process"}, {L"standard", L"ISO 80000"}}));
    EXPECT_EQ(library.UnitSets[1]->ReferenceGUID, GuidOf(L"{FFC9EE4B-38EA-50F4-B40F-09AE74EB1513}"));

    const COMQuantityType& flow = *library.QuantityTypes[0];
    EXPECT_EQ(Text(flow.DisplayName), L"Mass flow rate");
    EXPECT_EQ(Text(flow.CategoryName), L"Flow");
    EXPECT_EQ(PairsOf(flow.CustomProperties), (Pairs{{L"Dimension", L"M T-1"}}));
    ASSERT_EQ(flow.UOMs.size(), 4u);
    const COMUOM& perSecond = *flow.UOMs[0];
    // Compares addresses: the unit has to point to the very quantity type that holds it, not to an
    // equal one.
    EXPECT_EQ(perSecond.Owner, &flow);
    EXPECT_EQ(perSecond.PrimaryGUID, GuidOf(L"{00000000-0000-0000-0000-000000000004}"));
    EXPECT_EQ(perSecond.Formula, UOMFormulaLinear);
    EXPECT_EQ(perSecond.Factor, 1.0);
    EXPECT_EQ(perSecond.Offset, 0.0);
    EXPECT_EQ(PairsOf(perSecond.CustomProperties), (Pairs{{L"Symbol", L"kg\u00B7s\u207B\u00B9"}}));
    // Compared without a tolerance, so the decimal text of the file has to convert to exactly the
    // same double as this literal.
    EXPECT_EQ(flow.UOMs[1]->Factor, 0.0002777777777777778);
    // An offset that is not set must stay distinct from 0, the value the first unit really holds.
    EXPECT_FALSE(IsUOMValueSet(flow.UOMs[2]->Offset));
    const COMUOM& unset = *flow.UOMs[3];
    EXPECT_EQ(unset.Formula, UOMFormulaNotSet);
    EXPECT_FALSE(IsUOMValueSet(unset.Factor));
    EXPECT_FALSE(IsUOMValueSet(unset.Offset));
    // Vectors are equal only in the same order, so this checks the sequence of the units and not
    // just which ones are listed.
    EXPECT_EQ(Texts(flow.UOMDisplayOrder), (std::vector<std::wstring>{L"t/h", L"kg/h", L"kg/s", L"lb/h"}));
    EXPECT_EQ(PairsOf(flow.UnitSetUOMs),
              (Pairs{{L"Imperial", L"lb/h"}, {L"Plant Units", L"t/h"}, {L"SI", L"kg/s"}}));

    const COMQuantityType& pressure = *library.QuantityTypes[1];
    EXPECT_EQ(pressure.UOMs[0]->Formula, UOMFormulaGaugePressure);
    EXPECT_EQ(pressure.UOMs[1]->Formula, UOMFormulaVacuumPressure);
    EXPECT_EQ(pressure.UOMs[1]->Offset, -101325.0);
    EXPECT_EQ(pressure.UOMs[2]->ReferenceGUID, GuidOf(L"{23F5590C-6835-545D-9A01-1C55BF8F1127}"));
    EXPECT_EQ(library.QuantityTypes[2]->UOMs[1]->Formula, UOMFormulaDegreesAPI);
    EXPECT_EQ(Text(library.QuantityTypes[2]->UOMs[0]->Name), L"kg/m\u00B3");
    EXPECT_EQ(Text(library.QuantityTypes[3]->BaseTypeName), L"Length");
}

TEST_F(LibraryReaderTest, ReadsEnumerationsAndTheirOptions)
{
    ASSERT_EQ(Load(LibraryFixture("Plant.vxcl")), S_OK);
    const COMEnumeration& phase = *library.Enumerations[0];
    EXPECT_TRUE(phase.EnumIsClosed);
    EXPECT_FALSE(phase.StoreAsInteger);
    EXPECT_EQ(Text(phase.DisplayName), L"Fluid phase");
    EXPECT_EQ(Text(phase.CategoryName), L"Process");
    ASSERT_EQ(phase.Options.size(), 5u);
    const std::vector<OptionStatus> statuses = {OptionStatusEnabled, OptionStatusEnabled, OptionStatusDeprecated,
                                                OptionStatusDisabled, OptionStatusCompulsory};
    // The index is added to the message because the same three checks run for five options, and a
    // bare failure would not tell which one it was.
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        EXPECT_EQ(phase.Options[i]->Status, statuses[i]) << i;
        EXPECT_EQ(phase.Options[i]->Owner, &phase);
        // The reader leaves options without a GUID, and the upgrade gives them none either.
        EXPECT_TRUE(phase.Options[i]->PrimaryGUID.IsNull());
    }
    EXPECT_EQ(phase.Options[4]->IntegerValue, -1);
    EXPECT_EQ(Text(phase.Options[0]->Description), L"Single liquid phase.");
    EXPECT_FALSE(library.Enumerations[1]->IsPrimary());
}

TEST_F(LibraryReaderTest, ReadsClassesWithTheirAttributes)
{
    ASSERT_EQ(Load(LibraryFixture("Plant.vxcl")), S_OK);
    const COMClass& pump = *library.Classes[0];
    EXPECT_EQ(pump.Library, &library);
    // An XML parser turns a line break typed into a file into a single \n, so the \r here can only
    // come from a character reference. Losing it would change the text at the next save.
    EXPECT_EQ(Text(pump.Description), L"A machine that raises the pressure of a liquid.\r\nDrivers are separate items.");
    EXPECT_EQ(PairsOf(pump.CustomProperties),
              (Pairs{{L"Datasheet", L"PDS-100"}, {L"ISO Symbol", L"X8100\t(ISO 14617)"}}));
    EXPECT_EQ(Texts(library.Classes[2]->Superclasses), (std::vector<std::wstring>{L"Pump", L"Motor"}));
    EXPECT_EQ(Text(pump.KnownName), L"Tag");
    ASSERT_EQ(pump.Attributes.size(), 9u);

    const COMAttribute& flow = *pump.Attributes[0];
    EXPECT_EQ(flow.Owner, &pump);
    EXPECT_EQ(flow.Type, AttributeTypeReal);
    EXPECT_EQ(Text(flow.Multiplicity), L"1");
    EXPECT_EQ(flow.CloneFixed, TriStateTrue);
    EXPECT_EQ(flow.CaseFixed, TriStateFalse);
    EXPECT_FALSE(flow.DefaultFixed);
    EXPECT_EQ(Text(flow.DefaultValue), L"0");
    EXPECT_EQ(Text(flow.QuantityType), L"Mass Flow");
    EXPECT_EQ(Texts(flow.DisciplineNames), (std::vector<std::wstring>{L"Mechanical", L"Process"}));
    EXPECT_EQ(PairsOf(flow.CustomProperties), (Pairs{{L"Datasheet Line", L"12"}, {L"Guarantee", L"Yes"}}));
    EXPECT_EQ(Text(pump.Attributes[2]->ClassName), L"Motor");
    EXPECT_TRUE(pump.Attributes[3]->DefaultFixed);
    EXPECT_EQ(pump.Attributes[6]->Type, AttributeTypeBinary);
    EXPECT_EQ(pump.Attributes[7]->CaseFixed, TriStateTrue);
    EXPECT_EQ(pump.Attributes[8]->Type, AttributeTypeNotSet);

    const COMClass& vessel = *library.Classes[4];
    EXPECT_EQ(vessel.ReferenceGUID, GuidOf(L"{97CD9A2B-99F8-505A-AE78-180C2ADB52F6}"));
    ASSERT_EQ(vessel.Attributes.size(), 2u);
    EXPECT_EQ(vessel.Attributes[0]->CaseFixed, TriStateTrue);
    // CaseFixed is set on this attribute and CloneFixed is not. The three states keep a flag that
    // was not given apart from one given as false.
    EXPECT_EQ(vessel.Attributes[0]->CloneFixed, TriStateNotSet);
    // Null, not empty: no multiplicity was read for this attribute, whereas the first one of the
    // pump holds "1".
    EXPECT_TRUE(vessel.Attributes[0]->Multiplicity.IsNull());
}

TEST_F(LibraryReaderTest, ReadsAssociationsWithTwoRoles)
{
    ASSERT_EQ(Load(LibraryFixture("Plant.vxcl")), S_OK);
    const COMAssociation& driven = *library.Associations[0];
    EXPECT_EQ(Texts(driven.DisciplineNames), (std::vector<std::wstring>{L"Electrical", L"Mechanical"}));
    EXPECT_EQ(Text(driven.Description), L"Connects a pump to the machine that turns it.");
    const COMRole& first = driven.Roles[0];
    EXPECT_EQ(Text(first.Name), L"Driven Pump");
    EXPECT_EQ(first.PrimaryGUID, GuidOf(L"{00000000-0000-0000-0000-000000000023}"));
    EXPECT_EQ(Text(first.Multiplicity), L"0..*");
    EXPECT_EQ(Text(first.ClassName), L"Pump");
    EXPECT_EQ(PairsOf(first.CustomProperties), (Pairs{{L"Navigable", L"Yes"}}));
    EXPECT_EQ(Text(driven.Roles[1].Name), L"Driver");

    const COMRole& unnamed = library.Associations[1]->Roles[1];
    // Together the two checks tell a name that was read as empty from one that was not read at
    // all.
    EXPECT_TRUE(unnamed.Name.IsEmpty());
    EXPECT_FALSE(unnamed.Name.IsNull());
    EXPECT_EQ(library.Associations[1]->Roles[0].ReferenceGUID, GuidOf(L"{7A52D717-E81F-50DC-841F-927CFAA2C349}"));
}

TEST_F(LibraryReaderTest, ReadsClassViewsCompositeViewsAndBindings)
{
    ASSERT_EQ(Load(LibraryFixture("Plant.vxcl")), S_OK);
    const COMClassView& sheet = *library.ClassViews[0];
    EXPECT_EQ(Text(sheet.ApplicationOwner), L"Rotating Equipment Team");
    EXPECT_EQ(Text(sheet.ApplicationVersion), L"4.2");
    EXPECT_EQ(Text(sheet.ApplicationDate), L"2024-03-18");
    EXPECT_EQ(Texts(sheet.ApplicationClasses), (std::vector<std::wstring>{L"Centrifugal Pump", L"Pump"}));
    EXPECT_EQ(Text(sheet.Usage), L"Datasheet");
    EXPECT_EQ(Text(sheet.Activity), L"Design");
    EXPECT_TRUE(sheet.Visible);
    ASSERT_EQ(sheet.Attributes.size(), 5u);
    const std::vector<AttributeType> types = {AttributeTypeString, AttributeTypeReal, AttributeTypeEnumeration,
                                              AttributeTypeObject, AttributeTypeNotSet};
    // The last type is the one that stays unset, so the loop also covers an attribute for which no
    // type was taken.
    for (std::size_t i = 0; i < types.size(); ++i) EXPECT_EQ(sheet.Attributes[i]->Type, types[i]) << i;
    EXPECT_EQ(Text(sheet.Attributes[0]->HelpText), L"The plant tag, for example P-101A.");
    EXPECT_EQ(Text(sheet.Attributes[1]->Units), L"t/h");
    EXPECT_EQ(PairsOf(sheet.Attributes[2]->CustomProperties), (Pairs{{L"Cell", L"B7"}}));
    EXPECT_EQ(Text(sheet.Attributes[3]->ClassViewName), L"Pump Nozzle");

    const COMClassView& nozzle = *library.ClassViews[1];
    EXPECT_FALSE(nozzle.Visible);
    // The two links are stored as GUIDs, not pointers. They lead to the datasheet view and to its
    // fourth attribute, the one of type Object that names this view in its ClassViewName.
    EXPECT_EQ(nozzle.ParentViewGUID, sheet.PrimaryGUID);
    EXPECT_EQ(nozzle.ParentAttributeGUID, sheet.Attributes[3]->PrimaryGUID);

    const COMCompositeView& summary = *library.CompositeViews[0];
    EXPECT_EQ(Text(summary.ClassName), L"Pump");
    ASSERT_EQ(summary.Attributes.size(), 6u);
    EXPECT_EQ(Text(summary.Attributes[1]->Route), L"Driver.Rated Power");
    EXPECT_EQ(PairsOf(summary.Attributes[1]->CustomProperties), (Pairs{{L"Column", L"F"}}));
    // The reader keeps a route as plain text: the brackets, the equals sign and the inner quotes
    // come through untouched.
    EXPECT_EQ(Text(summary.Attributes[4]->Route), L"Driver[Driver Type='Electric Motor'].Speed");
    // In a file of the current format the link from class views to composites sits in the bindings
    // below, so no Implements record is expected.
    EXPECT_TRUE(summary.Implements.empty());

    const COMClassViewBinding& binding = *library.ClassViewBindings[0];
    EXPECT_EQ(Text(binding.ClassViewName), L"Pump Datasheet");
    EXPECT_EQ(Text(binding.CompositeName), L"Pump Summary");
    EXPECT_FALSE(binding.MultiMap);
    EXPECT_TRUE(binding.Read);
    EXPECT_FALSE(binding.Write);
    // The last mapping has a source but no target. It has to stay in the list with an empty To and
    // must not be dropped.
    EXPECT_EQ(MappingsOf(binding.Mappings), (Pairs{{L"Tag", L"Tag"}, {L"Phase", L"Phase"}, {L"Notes", L""}}));
}

TEST_F(LibraryReaderTest, ReadsBackWhatTheWriterPutsWhereTheOlderReaderLookedElsewhere)
{
    // The round trip test further down writes this same file back, so a value lost in reading
    // would show there as well, though only as a difference in bytes.
    ASSERT_EQ(Load(LibraryFixture("RoundTripLoss.vxci")), S_OK);
    const COMRevision& revision = *library.Revisions[0];
    EXPECT_EQ(Text(revision.MappingFile), L"Register.vxmap");
    EXPECT_EQ(Text(revision.Note), L"The note survives a save and a reopen.");
    const COMUnitSet& units = *library.UnitSets[0];
    EXPECT_EQ(Text(units.DisplayName), L"Site units");
    EXPECT_EQ(Text(units.CategoryName), L"Units");
    EXPECT_EQ(PairsOf(units.CustomProperties), (Pairs{{L"Standard", L"SITE-001"}}));
    EXPECT_EQ(Text(library.QuantityTypes[0]->DisplayName), L"Rotational speed");
    EXPECT_EQ(Text(library.ClassViews[0]->ApplicationDate), L"2023-11-02");
}

TEST_F(LibraryReaderTest, KeepsACustomPropertyWithAnEmptyValue)
{
    ASSERT_EQ(Load(LibraryFixture("HideProperty.vxcl")), S_OK);
    const StringPairMap& properties = library.Classes[0]->CustomProperties;
    // Checked with ASSERT because the lines below index the first entry, which must not happen on
    // an empty list.
    ASSERT_EQ(properties.size(), 1u);
    EXPECT_EQ(Text(properties[0].name), L"Datasheet");
    EXPECT_TRUE(properties[0].value.IsEmpty());
}

TEST_F(LibraryReaderTest, FollowsTheCustomPropertyRules)
{
    ASSERT_EQ(Load(ReaderFixture("CustomPropertyRules.vxci")), S_OK);
    // Whole lists are compared, so a property too many or a doubled one fails just like a missing
    // one.
    EXPECT_EQ(PairsOf(library.Classes[0]->CustomProperties), (Pairs{{L"a", L"one"}, {L"B", L""}}));
    EXPECT_EQ(PairsOf(library.Classes[1]->CustomProperties), (Pairs{{L"M", L"2"}}));
    EXPECT_EQ(PairsOf(library.Classes[2]->CustomProperties), (Pairs{{L"P", L"1"}}));
    EXPECT_EQ(PairsOf(library.Classes[3]->CustomProperties), (Pairs{{L"Second", L"2"}}));
    EXPECT_TRUE(library.Enumerations[0]->CustomProperties.empty());
}

TEST_F(LibraryReaderTest, TakesOddValuesAsTheRulesSay)
{
    ASSERT_EQ(Load(ReaderFixture("OddValues.vxci")), S_OK);
    EXPECT_EQ(library.Major, 4);
    EXPECT_EQ(library.Minor, 0);
    const COMRevision& revision = *library.Revisions[0];
    EXPECT_EQ(Text(revision.Description), L"ab c");
    EXPECT_EQ(Text(revision.Note), L"old and new");
    EXPECT_TRUE(revision.MappingFile.IsNull());

    const COMQuantityType& odd = *library.QuantityTypes[0];
    // NaN is not equal to anything, not even to itself, so EXPECT_EQ could not check this value.
    EXPECT_TRUE(std::isnan(odd.UOMs[0]->Factor));
    EXPECT_TRUE(std::isnan(odd.UOMs[0]->Offset));
    EXPECT_EQ(odd.UOMs[0]->Formula, UOMFormulaNotSet);
    EXPECT_EQ(odd.UOMs[1]->Formula, UOMFormulaGaugePressure);
    EXPECT_EQ(odd.UOMs[1]->Factor, 0.3048);
    EXPECT_EQ(odd.UOMs[2]->Formula, UOMFormulaLinear);
    EXPECT_EQ(odd.UOMs[3]->Formula, UOMFormulaLinear);
    // A unit set whose unit is empty still keeps its entry.
    EXPECT_EQ(PairsOf(odd.UnitSetUOMs), (Pairs{{L"Site", L""}}));

    const auto& options = library.Enumerations[0]->Options;
    // Six options, of which three come out as Enabled. The order follows the file, so the index in
    // a failure message leads straight to the option.
    const std::vector<OptionStatus> statuses = {OptionStatusCompulsory, OptionStatusDeprecated, OptionStatusEnabled,
                                                OptionStatusEnabled,    OptionStatusDisabled,   OptionStatusEnabled};
    for (std::size_t i = 0; i < statuses.size(); ++i) EXPECT_EQ(options[i]->Status, statuses[i]) << i;
    EXPECT_EQ(options[4]->IntegerValue, 12);

    // Neither end is trimmed: the two leading spaces and the closing \r both belong to the value.
    EXPECT_EQ(Text(library.Classes[0]->Description), L"  keeps its start\r");
    const COMClass& motor = *library.Classes[1];
    EXPECT_EQ(Text(motor.KnownName), L"Tag");
    ASSERT_EQ(motor.Attributes.size(), 4u);
    EXPECT_EQ(motor.Attributes[0]->Type, AttributeTypeInteger);
    EXPECT_EQ(motor.Attributes[0]->CaseFixed, TriStateFalse);
    EXPECT_EQ(motor.Attributes[0]->CloneFixed, TriStateTrue);
    EXPECT_EQ(motor.Attributes[1]->Type, AttributeTypeBoolean);
    EXPECT_EQ(motor.Attributes[2]->Type, AttributeTypeNotSet);
    EXPECT_EQ(motor.Attributes[3]->Type, AttributeTypeEnumeration);
    // The two counts, four for the motor and one here, show that each attribute went to its own
    // class.
    ASSERT_EQ(library.Classes[0]->Attributes.size(), 1u);
    EXPECT_EQ(Text(library.Classes[0]->Attributes[0]->Name), L"p1");

    EXPECT_EQ(library.ClassViews[0]->Attributes[0]->Type, AttributeTypeObject);
    EXPECT_EQ(library.ClassViews[0]->Attributes[1]->Type, AttributeTypeInteger);
    EXPECT_EQ(MappingsOf(library.ClassViewBindings[0]->Mappings), (Pairs{{L"a", L""}}));
}

TEST_F(LibraryReaderTest, ReadsNumbersWithAPointUnderACommaLocale)
{
    // Has to come before the load. Under a German locale the C library's number functions expect a
    // decimal comma and would stop at the point, reading 0.3048 as 0.
    VX_REQUIRE_LOCALE(locale, "de_DE.UTF-8");
    ASSERT_EQ(Load(ReaderFixture("OddValues.vxci")), S_OK);
    EXPECT_EQ(library.QuantityTypes[0]->UOMs[1]->Factor, 0.3048);
}

// --- Round trip --------------------------------------------------------------

class RoundTripTest : public LibraryReaderTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RoundTripTest, WritesTheBytesItRead)
{
    const std::wstring path = LibraryFixture(GetParam());
    ASSERT_EQ(Load(path), S_OK) << vx::WideToUtf8(error);
    vxtest::ScopedTempFolder folder;
    OMLibraryFileWriter writer;
    // Calls the writer with a path of its own. Saving through the library would use the path it
    // was loaded from and so overwrite the fixture.
    ASSERT_EQ(writer.WriteLibraryFile(library, folder.WideFile(GetParam())), S_OK);
    // Comparing bytes also covers what the objects do not show, such as the order of attributes,
    // the indentation and the line ends.
    EXPECT_EQ(vxtest::ReadBytes(folder.File(GetParam())), vxtest::ReadBytes(vx::WideToUtf8(path)));
    EXPECT_FALSE(library.IsModified());
}

// Only files that the reader takes over whole can come back unchanged. BlankGuids.vxci gets new
// GUIDs while loading and ThirdRole.vxci loses a role, so neither could stand in this list.
INSTANTIATE_TEST_SUITE_P(CleanFiles, RoundTripTest,
                         ::testing::Values("Plant.vxcl", "Equipment.vxci", "Instruments.vxci", "ClosedRevision.vxcl",
                                           "HideProperty.vxcl", "RoundTripLoss.vxci"));

// --- Older files -----------------------------------------------------------

TEST_F(LibraryReaderTest, AcceptsTheElementsOfOlderFiles)
{
    ASSERT_EQ(Load(LibraryFixture("Legacy.qcl")), S_OK) << vx::WideToUtf8(error);
    // Loading leaves the format at 0: reading an old file and upgrading it are separate steps.
    EXPECT_EQ(library.Format, 0);
    EXPECT_EQ(library.Major, 1);
    EXPECT_EQ(Text(library.Author), L"Old Process Group");
    EXPECT_EQ(Text(library.Keywords), L"legacy");
    const COMRevision& revision = *library.Revisions[0];
    // The description comes in more than one piece and has to end up as one text, in order and
    // with nothing lost between the pieces.
    EXPECT_EQ(Text(revision.Description), L"First part and second part.");
    EXPECT_EQ(Text(revision.Note), L"Converted from the paper register.");
    EXPECT_TRUE(revision.MappingFile.IsNull());

    const COMQuantityType& temperature = *library.QuantityTypes[0];
    EXPECT_EQ(PairsOf(temperature.CustomProperties), (Pairs{{L"Owner", L"Process"}, {L"Symbol", L"T"}}));
    EXPECT_EQ(Text(temperature.UOMs[0]->Name), L"\u00B0C");
    EXPECT_EQ(temperature.UOMs[0]->Formula, UOMFormulaLinear);
    EXPECT_EQ(PairsOf(temperature.UOMs[0]->CustomProperties), (Pairs{{L"Symbol", L"\u00B0C"}}));

    const auto& options = library.Enumerations[0]->Options;
    EXPECT_EQ(options[1]->Status, OptionStatusCompulsory);
    EXPECT_EQ(options[2]->Status, OptionStatusDeprecated);

    const COMClass& pump = *library.Classes[0];
    EXPECT_EQ(PairsOf(pump.CustomProperties), (Pairs{{L"Datasheet", L"PDS-1"}, {L"Symbol", L"X8100"}}));
    ASSERT_EQ(pump.Attributes.size(), 5u);
    EXPECT_EQ(pump.Attributes[0]->Type, AttributeTypeBoolean);
    EXPECT_EQ(pump.Attributes[0]->CaseFixed, TriStateFalse);
    EXPECT_EQ(pump.Attributes[0]->CloneFixed, TriStateTrue);
    EXPECT_EQ(pump.Attributes[1]->Type, AttributeTypeInteger);
    EXPECT_EQ(pump.Attributes[2]->Type, AttributeTypeEnumeration);
    EXPECT_EQ(PairsOf(pump.Attributes[3]->CustomProperties), (Pairs{{L"B", L"2"}}));
    EXPECT_EQ(PairsOf(pump.Attributes[4]->CustomProperties), (Pairs{{L"Y", L"2"}}));
    EXPECT_EQ(PairsOf(library.Associations[0]->Roles[0].CustomProperties), (Pairs{{L"Side", L"A"}}));

    const COMClassView& sheet = *library.ClassViews[0];
    EXPECT_EQ(PairsOf(sheet.CustomProperties), (Pairs{{L"Form", L"Old"}}));
    EXPECT_EQ(sheet.Attributes[0]->Type, AttributeTypeObject);
    EXPECT_EQ(Text(sheet.Attributes[0]->ClassViewName), L"Nozzle Sheet");
    EXPECT_EQ(sheet.Attributes[1]->Type, AttributeTypeString);

    const COMCompositeView& list = *library.CompositeViews[0];
    EXPECT_TRUE(list.MultiMap);
    EXPECT_TRUE(list.Read);
    EXPECT_FALSE(list.Write);
    // The record is kept on the composite view as it was read. Turning it into a binding is the
    // work of the upgrade, so the one binding checked below is the file's own.
    ASSERT_EQ(list.Implements.size(), 1u);
    EXPECT_EQ(Text(list.Implements[0]->Name), L"Pump Sheet");
    EXPECT_EQ(MappingsOf(list.Implements[0]->Mappings), (Pairs{{L"Tag", L"Tag"}}));
    EXPECT_EQ(PairsOf(list.Attributes[0]->CustomProperties), (Pairs{{L"Column", L"A"}}));
    EXPECT_EQ(MappingsOf(library.ClassViewBindings[0]->Mappings), (Pairs{{L"Tag", L""}}));

    // Definitions without a PrimaryGUID attribute keep zeros: nothing was freshened.
    EXPECT_TRUE(pump.PrimaryGUID.IsNull());
    // The flag would be set if a GUID had been filled in, as the tests of blank GUIDs below show.
    EXPECT_FALSE(library.IsModified());
}

// --- GUIDs ------------------------------------------------------------------

std::vector<const OMBase*> FreshenedDefinitions(const COMVXClassLibrary& library)
{
    // Lists thirteen definitions, one for each place where a blank GUID has to be filled. The
    // pointers belong to the library and are valid only while it lives, and each list indexed here
    // must have the entry, as nothing checks for an empty one.
    return {library.UnitSets[0].get(),
            library.QuantityTypes[0].get(),
            library.QuantityTypes[0]->UOMs[0].get(),
            library.Enumerations[0].get(),
            library.Classes[0].get(),
            library.Classes[1].get(),
            library.Classes[0]->Attributes[0].get(),
            library.Associations[0].get(),
            library.ClassViews[0].get(),
            library.ClassViews[0]->Attributes[0].get(),
            library.CompositeViews[0].get(),
            library.CompositeViews[0]->Attributes[0].get(),
            library.ClassViewBindings[0].get()};
}

TEST_F(LibraryReaderTest, GivesBlankPrimaryGuidsFreshOnes)
{
    vxtest::RecordingHost host;
    vxtest::FakeLibraryOwner owner(&host);
    // Set before the load, because the GUIDs are filled in while the file is read and the change
    // is reported to the host through this owner.
    library.ClassStore = &owner;
    ASSERT_EQ(Load(LibraryFixture("BlankGuids.vxci")), S_OK);

    std::set<Guid> seen;
    for (const OMBase* definition : FreshenedDefinitions(library)) {
        EXPECT_FALSE(definition->PrimaryGUID.IsNull()) << vx::WideToUtf8(Text(definition->Name));
        seen.insert(definition->PrimaryGUID);
    }
    // A set drops repeats, so equal sizes mean that all thirteen GUIDs differ.
    EXPECT_EQ(seen.size(), FreshenedDefinitions(library).size());
    // An empty PrimaryGUID reads as zeros and so gets a fresh one too.
    EXPECT_EQ(Text(library.Classes[1]->Name), L"Empty GUID");

    // Without the attribute the GUID stays zero, also for two attributes of one class.
    EXPECT_TRUE(library.Classes[2]->PrimaryGUID.IsNull());
    EXPECT_TRUE(library.Classes[0]->Attributes[1]->PrimaryGUID.IsNull());
    EXPECT_TRUE(library.Classes[0]->Attributes[2]->PrimaryGUID.IsNull());
    // Roles never get one here, with or without the attribute.
    EXPECT_TRUE(library.Associations[0]->Roles[0].PrimaryGUID.IsNull());
    EXPECT_TRUE(library.Associations[0]->Roles[1].PrimaryGUID.IsNull());

    EXPECT_TRUE(library.IsModified());
    // Thirteen GUIDs were filled in but the host hears of it once: the report follows the change
    // of the flag and not each new GUID.
    EXPECT_EQ(host.flags, std::vector<bool>{true});
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(LibraryReaderTest, WarnsForEveryFreshGuidOfAReadOnlyFile)
{
    vxtest::ScopedTempFolder folder;
    const std::string copy = folder.File("BlankGuids.vxci");
    vxtest::WriteBytes(copy, vxtest::ReadBytes(vx::WideToUtf8(LibraryFixture("BlankGuids.vxci"))));
    // Made read-only after the bytes are written and before the load, since the warnings depend on
    // the state of the file while it is read. Working on a copy leaves the fixture writeable.
    ASSERT_EQ(::chmod(copy.c_str(), 0444), 0);

    ASSERT_EQ(Load(vx::Utf8ToWide(copy)), S_OK);
    EXPECT_TRUE(library.IsModified());
    const std::vector<std::wstring> warnings = Warnings();
    // One warning for each GUID filled in, thirteen here, and not one for the whole file.
    ASSERT_EQ(warnings.size(), FreshenedDefinitions(library).size());
    EXPECT_EQ(warnings[0], vx::Format(ReadOnlyLibraryWarning, L"Blank GUIDs", vx::Utf8ToWide(copy)));
}

TEST_F(LibraryReaderTest, KeepsBlankGuidsOfAClassStoreFile)
{
    // This file keeps its blank GUIDs although its name ends in .vxci: the Compiled flag it loads
    // with is enough to stop them from being filled.
    ASSERT_EQ(Load(LibraryFixture("CompiledBlankGuids.vxci")), S_OK);
    EXPECT_TRUE(library.Compiled);
    EXPECT_TRUE(library.Classes[0]->PrimaryGUID.IsNull());
    EXPECT_TRUE(library.Classes[0]->Attributes[0]->PrimaryGUID.IsNull());
    EXPECT_FALSE(library.IsModified());
}

TEST_F(LibraryReaderTest, KeepsBlankGuidsOfAFileNamedAsAClassStore)
{
    vxtest::ScopedTempFolder folder;
    // The same content loads as not compiled under its own name, so here the extension alone makes
    // the difference, and it counts in capitals too.
    const std::string copy = folder.File("Blank.VXCS");
    vxtest::WriteBytes(copy, vxtest::ReadBytes(vx::WideToUtf8(LibraryFixture("BlankGuids.vxci"))));

    ASSERT_EQ(Load(vx::Utf8ToWide(copy)), S_OK);
    EXPECT_TRUE(library.Compiled);
    // Goes through the same thirteen definitions that get a GUID in the ordinary case, now
    // expecting every one to stay zero.
    for (const OMBase* definition : FreshenedDefinitions(library)) EXPECT_TRUE(definition->PrimaryGUID.IsNull());
    EXPECT_FALSE(library.IsModified());
}

TEST_F(LibraryReaderTest, BindsClassAttributesWithoutAGuidByName)
{
    ASSERT_EQ(Load(LibraryFixture("ProcessBase.vxcs")), S_OK);
    // No PrimaryGUID on ClassAttributes: the ClassName binds.
    EXPECT_EQ(library.Classes[0]->Attributes.size(), 3u);
    EXPECT_EQ(Text(library.Classes[0]->KnownName), L"Tag");
}

// --- Includes ---------------------------------------------------------------

TEST_F(LibraryReaderTest, HandsEachIncludeOverAtTheEndOfItsElement)
{
    vxtest::RecordingIncludeLoader loader;
    ASSERT_EQ(Load(ReaderFixture("IncludeOrder.vxcl"), &loader), S_OK);
    // Three calls for four includes: the third include has an empty file name, so it is recorded
    // in the library but not handed to the loader.
    ASSERT_EQ(loader.calls.size(), 3u);
    EXPECT_EQ(loader.calls[0].fileName, L"Base.vxci");
    EXPECT_EQ(loader.calls[0].library, &library);
    // The loader is called in the middle of the read. No class has been read at the first include,
    // and one has at the last, which shows that the calls are not saved up for the end of the
    // file.
    EXPECT_EQ(loader.calls[0].classesSoFar, 0u);
    EXPECT_EQ(loader.calls[1].fileName, L"Other.vxci");
    EXPECT_EQ(loader.calls[2].fileName, L"Late.vxci");
    EXPECT_EQ(loader.calls[2].classesSoFar, 1u);
    ASSERT_EQ(library.Includes.size(), 4u);
    EXPECT_TRUE(library.Includes[2]->FileName.IsEmpty());
}

TEST_F(LibraryReaderTest, RecordsIncludesWithoutALoader)
{
    ASSERT_EQ(Load(ReaderFixture("IncludeOrder.vxcl")), S_OK);
    ASSERT_EQ(library.Includes.size(), 4u);
    EXPECT_EQ(Text(library.Includes[0]->FileName), L"Base.vxci");
}

TEST_F(LibraryReaderTest, LoadsIncludesDepthFirstWhileTheIncludingFileIsRead)
{
    // An empty file name yields the folder of the fixtures, where the loader looks up each include
    // by name.
    vxtest::FolderIncludeLoader loader(LibraryFixture(""));
    ASSERT_EQ(Load(LibraryFixture("Plant.vxcl"), &loader), S_OK);
    // Instruments comes before Process Base because Equipment brings it in: that include is loaded
    // while Equipment is still being read, and only then does Plant go on to its second one.
    EXPECT_EQ(vxtest::DefinitionNames(loader.libraries),
              (std::vector<std::wstring>{L"Equipment", L"Instruments", L"Process Base"}));
    EXPECT_EQ(loader.results, (std::vector<HRESULT>{S_OK, S_OK, S_OK}));
    EXPECT_TRUE(loader.libraries[2]->Compiled);
    EXPECT_EQ(loader.libraries[0]->Classes.size(), 3u);
    // Classes of included libraries stay in their own objects. Plant keeps the five it has when
    // loaded alone.
    EXPECT_EQ(library.Classes.size(), 5u);
}

// --- Elements the reader cannot place --------------------------------------

TEST_F(LibraryReaderTest, SkipsAnAttributeThatBelongsToNoClass)
{
    ASSERT_EQ(Load(LibraryFixture("UnboundAttribute.vxci")), S_OK);
    const COMClass& bound = *library.Classes[0];
    ASSERT_EQ(bound.Attributes.size(), 1u);
    EXPECT_EQ(Text(bound.Attributes[0]->Name), L"Kept");
    // The skipped attribute must leave no trace on the class either, so its KnownName is still
    // null.
    EXPECT_TRUE(bound.KnownName.IsNull());
    const std::vector<std::wstring> warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    // Looks for parts of the message only, the kind of element and the library's name, so that its
    // wording may change without breaking the test.
    EXPECT_NE(warnings[0].find(L"Attribute"), std::wstring::npos);
    EXPECT_NE(warnings[0].find(L"\"Unbound Attribute\""), std::wstring::npos);
    EXPECT_EQ(log.pane.lines[0].colour, kRgbRed);
}

TEST_F(LibraryReaderTest, SkipsARoleBeyondTheTwoOfAnAssociation)
{
    ASSERT_EQ(Load(LibraryFixture("ThirdRole.vxci")), S_OK);
    const COMAssociation& feeds = *library.Associations[0];
    EXPECT_EQ(Text(feeds.Roles[0].Name), L"Tank");
    EXPECT_EQ(Text(feeds.Roles[1].Name), L"Pipe");
    EXPECT_EQ(Text(feeds.Roles[1].Multiplicity), L"0..*");
    // A third role must not spill into the second: the description stays null and the name and
    // multiplicity are those of the second role.
    EXPECT_TRUE(feeds.Roles[1].Description.IsNull());
    // The next association starts again at its first role, so the count of roles does not carry
    // over from the one before.
    EXPECT_EQ(Text(library.Associations[1]->Roles[0].Name), L"Pipe");
    const std::vector<std::wstring> warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(L"\"Tank Feeds Pipe\""), std::wstring::npos);
    EXPECT_EQ(log.pane.lines[0].colour, kRgbRed);
}

// The value is the nearest 32-bit one, as ever; the log says what was read.
TEST_F(LibraryReaderTest, TellsAnIntegerValueClampedTo32Bits)
{
    const std::wstring path = ReaderFixture("WideIntegerValues.vxci");
    ASSERT_EQ(Load(path), S_OK);
    const auto& options = library.Enumerations[0]->Options;
    ASSERT_EQ(options.size(), 4u);
    EXPECT_EQ(options[0]->IntegerValue, 2147483647);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the plain negative
    // literal would have a wider type.
    EXPECT_EQ(options[1]->IntegerValue, -2147483647 - 1);
    // The last two options also end at the limits but bring no warning: the message is for values
    // that were changed, not for values that are merely large.
    EXPECT_EQ(options[2]->IntegerValue, 2147483647);
    EXPECT_EQ(options[3]->IntegerValue, -2147483647 - 1);
    const std::wstring where = L"of the enumeration \"Codes\" in the library \"Wide Integers\" (" + path + L")";
    // Both messages share this part, which names the enumeration, the library and the path, so
    // that the option can be found in the file.
    EXPECT_EQ(Warnings(), (std::vector<std::wstring>{
                              L"The IntegerValue \"2147483648\" of the option \"Over\" " + where +
                                  L" lies beyond 32 bits and was read as 2147483647\n",
                              L"The IntegerValue \" -99999999999999999999\" of the option \"Under\" " + where +
                                  L" lies beyond 32 bits and was read as -2147483648\n",
                          }));
}

TEST_F(LibraryReaderTest, SkipsUnknownElementsWithTheirContent)
{
    ASSERT_EQ(Load(LibraryFixture("UnknownElement.vxci")), S_OK);
    ASSERT_EQ(library.Classes.size(), 2u);
    EXPECT_EQ(Text(library.Classes[0]->Name), L"Before");
    EXPECT_EQ(Text(library.Classes[1]->Name), L"After");
    // An unknown element is passed over silently, unlike an attribute or a role that has no place,
    // for which a warning is logged.
    EXPECT_TRUE(Warnings().empty());
}

// --- Failures ---------------------------------------------------------------

TEST_F(LibraryReaderTest, FailsOnABadGuidKeepingWhatWasRead)
{
    const std::wstring path = LibraryFixture("BadGuid.vxci");
    ASSERT_EQ(Load(path), CO_E_CLASSSTRING);
    EXPECT_EQ(GetVXErrorDescription(vx::com::Bstr(error)).View(), L"Invalid class string");
    // The error text carries a trail of activities. This entry gives the element and its position,
    // the next check the file that was being read.
    EXPECT_NE(error.find(L"Activity=\"Parsing element Class(Ln 8, Col 3)\""), std::wstring::npos)
        << vx::WideToUtf8(error);
    EXPECT_NE(error.find(L"Activity=\"Reading library file " + path + L"\""), std::wstring::npos);
    ASSERT_EQ(library.Classes.size(), 3u);
    // The class was already in the list with its name when its GUID turned out bad, so it stays
    // there with a GUID of zeros.
    EXPECT_EQ(Text(library.Classes[2]->Name), L"Third");
    EXPECT_TRUE(library.Classes[2]->PrimaryGUID.IsNull());
}

TEST_F(LibraryReaderTest, NeverSavesALibraryThatLoadedPartly)
{
    ASSERT_EQ(Load(LibraryFixture("BadGuid.vxci")), CO_E_CLASSSTRING);
    EXPECT_TRUE(library.IsLoadFailed());
    EXPECT_TRUE(library.IsReadOnly());
    vxtest::RecordingFileWriter writer;
    // Saving has to be refused because the library holds only what came before the error, and
    // writing that over the file would lose the rest. The empty list of calls shows that the
    // writer is not even reached.
    EXPECT_EQ(library.Save(writer), E_FAIL);
    EXPECT_TRUE(writer.calls.empty());
}

TEST_F(LibraryReaderTest, FailsOnATruncatedFile)
{
    // The exact code is the base plus Expat's own number for the error, here a token left open at
    // the end of the file.
    ASSERT_EQ(Load(LibraryFixture("Truncated.vxci")),
              vx::sax::kSAXMalformedBase + static_cast<HRESULT>(XML_ERROR_UNCLOSED_TOKEN));
    EXPECT_NE(error.find(L"MSXML Fatal error: "), std::wstring::npos) << vx::WideToUtf8(error);
    // The search text stops after "Col ", so the line is fixed but the column is left open.
    EXPECT_NE(error.find(L"Activity=\"Parsing XML (Ln 11, Col "), std::wstring::npos) << vx::WideToUtf8(error);
    ASSERT_EQ(library.Classes.size(), 2u);
    // The attribute that the end of the file cut short is not in the list; only the complete one
    // before it is.
    ASSERT_EQ(library.Classes[0]->Attributes.size(), 1u);
    EXPECT_EQ(Text(library.Classes[0]->Attributes[0]->Name), L"Kept");
    EXPECT_TRUE(library.IsLoadFailed());
}

TEST_F(LibraryReaderTest, FailsOnAMissingFileNamingIt)
{
    vxtest::ScopedTempFolder folder;
    const std::wstring path = folder.WideFile("Missing.vxci");
    // Asks only for a failure of some kind, with no particular code, since what matters here is
    // that the text names the file.
    EXPECT_TRUE(Failed(Load(path)));
    EXPECT_NE(error.find(path), std::wstring::npos) << vx::WideToUtf8(error);
    // The path is kept although nothing could be read, so later messages can still tell which file
    // was meant.
    EXPECT_EQ(library.GetPath().view(), path);
    EXPECT_TRUE(library.IsLoadFailed());
}

TEST_F(LibraryReaderTest, ReadsNothingFromAFileOfAnotherKind)
{
    VXClassLibraryParser parser(library, nullptr);
    // For the parser a well-formed file of another kind is no error: it returns S_OK and says
    // through IsLibraryFile that nothing was taken from it. Load turns that answer into a failure,
    // which is why IsLoadFailed is still false here.
    EXPECT_EQ(parser.Parse(LibraryFixture("NotALibrary.vxcl").c_str()), S_OK);
    EXPECT_FALSE(parser.IsLibraryFile());
    EXPECT_TRUE(library.Name.IsNull());
    EXPECT_EQ(library.Format, 0);
    EXPECT_FALSE(library.IsLoadFailed());
}

TEST_F(LibraryReaderTest, RefusesToLoadAFileOfAnotherKind)
{
    const std::wstring path = LibraryFixture("NotALibrary.vxcl");
    ASSERT_EQ(Load(path), E_FAIL);
    EXPECT_EQ(GetVXErrorDescription(vx::com::Bstr(error)).View(), L"The file " + path + L" is not a class library file");
    EXPECT_TRUE(library.IsLoadFailed());
    EXPECT_TRUE(library.IsReadOnly());
}

TEST_F(LibraryReaderTest, FailsOnAnUnknownElementWhenStrict)
{
    VXClassLibraryParser parser(library, nullptr);
    // Has to be set before Parse. The parser used by Load passes over the same unknown element, as
    // the test of UnknownElement.vxci above shows.
    parser.tolerant = false;
    EXPECT_EQ(parser.Parse(LibraryFixture("UnknownElement.vxci").c_str()), E_FAIL);
    // The parser is called without the fixture's Load, so the error text has to be taken here by
    // hand.
    const std::wstring text = TakeErrorText();
    EXPECT_EQ(GetVXErrorDescription(vx::com::Bstr(text)).View(), L"Unexpected element <Pipeline>");
    EXPECT_NE(text.find(L"Activity=\"Parsing element Pipeline(Ln 7, Col 3)\""), std::wstring::npos)
        << vx::WideToUtf8(text);
    // Reading stops at the unknown element, so only the class before it is there; a tolerant read
    // of this file finds two.
    ASSERT_EQ(library.Classes.size(), 1u);
}

} // namespace
