/*
 * Checks how an XML file of quantity types, units of measure and unit sets becomes a class
 * library. The fixture loads a file from the fixture folder, or XML text put into a temporary one,
 * through LoadUOMDefinitionsLibrary into library_, and the tests then look at the types, units,
 * GUIDs, log lines and errors that come out. Numbered GUIDs and a capturing error display stand in
 * for the program's own, so results can be compared exactly. The last group runs
 * MakeUOMDisplayText alone, without a file.
 */
#include "objectmodel/classstore_loaduomxml.h"

#include "globalinclude/capturingsinks.h"
#include "globalinclude/errordisplayregistry.h"
#include "globalinclude/errortext.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/omtestsupport.h"
#include "objectmodel/omvxclasslibrary.h"
#include "objectmodel/uomdisplaytext.h"
#include "platform/errorinfo.h"
#include "platform/utf8.h"
#include "support/scoped_locale.h"
#include "support/scoped_temp_folder.h"
#include "support/texthelpers.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using vxtest::DefinitionNames;
using vxtest::FakeLibraryOwner;
using vxtest::ScopedModuleCapture;
using vxtest::ScopedTempFolder;
using vxtest::Text;
using vxtest::Texts;

const std::wstring kUomDir = vx::Utf8ToWide(VX_FIXTURES_DIR "/uom/");

// Records what would have been shown to the user.
class CapturingErrorDisplay final : public IErrorDisplay {
public:
    // Install hands back the display it replaces. The destructor puts that one back, so objects of
    // this class must end in the reverse order of their creation.
    CapturingErrorDisplay() : previous_(ErrorDisplayRegistry::Install(this)) {}
    ~CapturingErrorDisplay() { ErrorDisplayRegistry::Install(previous_); }
    // A copy would put the previous display back a second time, possibly over one installed since.
    CapturingErrorDisplay(const CapturingErrorDisplay&) = delete;
    CapturingErrorDisplay& operator=(const CapturingErrorDisplay&) = delete;

    void Show(std::wstring_view description, WindowHandle owner) override
    {
        // The view is copied into a string of its own, because the text behind it need not outlive
        // the call.
        shown.emplace_back(description);
        owners.push_back(owner);
    }

    // Filled in step with owners: the entry at an index in one belongs to the same Show call as
    // that index in the other.
    std::vector<std::wstring> shown;
    std::vector<WindowHandle> owners;

private:
    IErrorDisplay* previous_;
};

class UOMDefinitionsTest : public ::testing::Test {
protected:
    // The error object belongs to the thread and outlasts a test, so one left by an earlier test
    // could otherwise be taken for this test's result.
    void SetUp() override { vx::com::SetErrorInfo(nullptr); }

    HRESULT Load(const std::wstring& path)
    {
        return LoadUOMDefinitionsLibrary(&store_, path.c_str(), window_, library_);
    }
    HRESULT LoadFixture(const std::wstring& name) { return Load(kUomDir + name); }
    HRESULT LoadText(const std::string& xml)
    {
        vxtest::WriteBytes(folder_.File("defs.xml"), xml);
        return Load(folder_.WideFile("defs.xml"));
    }

    // The reference points into library_, so it must not be used after another load has replaced
    // or reset that pointer.
    const COMQuantityType& Type(const wchar_t* name) const
    {
        const COMQuantityType* type = library_->FindQuantityType(name);
        EXPECT_NE(type, nullptr) << std::wstring(name);
        return *type;
    }

    // Declared ahead of guidScope_, which takes a reference to it; members are built in this order
    // and destroyed in the reverse one.
    SequentialGuidSource guids_;
    ScopedGuidSource guidScope_{guids_};
    FakeLibraryOwner store_;
    CapturingErrorDisplay display_;
    ScopedTempFolder folder_;
    // Exists for its address alone, which serves as a non-null window handle that the failure
    // tests can recognise.
    int windowTag_ = 0;
    WindowHandle window_ = &windowTag_;
    // Last of the members, so it is destroyed first, while the store that its ClassStore points to
    // still exists.
    std::unique_ptr<COMVXClassLibrary> library_;
};

TEST_F(UOMDefinitionsTest, FixtureGivesTheCustomUOMLibrary)
{
    ASSERT_EQ(LoadFixture(L"CustomUOMs.xml"), S_OK);
    ASSERT_NE(library_, nullptr);
    EXPECT_TRUE(display_.shown.empty());
    EXPECT_EQ(library_->ClassStore, &store_);
    EXPECT_EQ(Text(library_->Name), L"CustomUOMs");
    // The library's path is a bare .vxci file name, not the folder and name of the XML that was
    // read.
    EXPECT_EQ(Text(library_->GetPath()), L"CustomUOMs.vxci");
    EXPECT_EQ(Text(library_->GetFileName()), L"CustomUOMs.vxci");
    EXPECT_EQ(library_->Format, 1);
    EXPECT_FALSE(library_->Compiled);
    EXPECT_FALSE(library_->IsModified());
    EXPECT_EQ(DefinitionNames(library_->QuantityTypes),
              (std::vector<std::wstring>{L"Length", L"PipeLength", L"Area", L"Temperature"}));
}

TEST_F(UOMDefinitionsTest, UOMsGoToTheBaseTypeAndChangeOnlyWhatTheyGive)
{
    ASSERT_EQ(LoadFixture(L"CustomUOMs.xml"), S_OK);
    const COMQuantityType& length = Type(L"Length");
    EXPECT_EQ(Text(length.Description), L"Distance between two points");
    ASSERT_EQ(DefinitionNames(length.UOMs), (std::vector<std::wstring>{L"m", L"km"}));

    // "m" was given three times: Factor, then Display and GaugePressure, then
    // "linear", which leaves the formula alone.
    const COMUOM& metre = *length.UOMs[0];
    EXPECT_EQ(Text(metre.DisplayName), L"metre");
    EXPECT_EQ(metre.Formula, UOMFormulaGaugePressure);
    EXPECT_EQ(metre.Factor, 1.0);
    EXPECT_EQ(metre.Offset, 0.0);
    // Owner is the type that holds the unit, here the base type.
    EXPECT_EQ(metre.Owner, &length);

    // "km" named the derived PipeLength; its Description is not kept.
    const COMUOM& kilometre = *length.UOMs[1];
    EXPECT_EQ(kilometre.Factor, 1000.0);
    EXPECT_EQ(kilometre.Offset, 0.0);
    EXPECT_EQ(kilometre.Formula, UOMFormulaLinear);
    EXPECT_TRUE(kilometre.DisplayName.IsEmpty());
    EXPECT_TRUE(kilometre.Description.IsEmpty());

    // The derived type stays empty because its "km" was moved to Length. Units of derived types
    // have to be looked up on the base.
    EXPECT_TRUE(Type(L"PipeLength").UOMs.empty());
    // degF named a type the file does not have.
    for (const auto& type : library_->QuantityTypes) EXPECT_EQ(type->FindUOM(L"degF"), nullptr);
}

TEST_F(UOMDefinitionsTest, DerivedTypesNameTheirBaseAndKeepOnlyItsUOMs)
{
    ASSERT_EQ(LoadFixture(L"CustomUOMs.xml"), S_OK);
    const COMQuantityType& pipeLength = Type(L"PipeLength");
    EXPECT_EQ(Text(pipeLength.BaseTypeName), L"Length");
    EXPECT_EQ(Texts(pipeLength.UOMDisplayOrder), std::vector<std::wstring>{L"km"});
    EXPECT_EQ(Texts(Type(L"Length").UOMDisplayOrder), (std::vector<std::wstring>{L"m", L"km"}));
    // A base type's display order is not checked against its UOMs.
    EXPECT_EQ(Texts(Type(L"Temperature").UOMDisplayOrder), std::vector<std::wstring>{L"degC"});
}

TEST_F(UOMDefinitionsTest, DisplayTextsAreMadeFromNamesWhereTheFileGaveNone)
{
    ASSERT_EQ(LoadFixture(L"CustomUOMs.xml"), S_OK);
    // at() throws on an empty list, which fails the test instead of reading past the end.
    const COMUOM& squareMetre = *Type(L"Area").UOMs.at(0);
    EXPECT_EQ(Text(squareMetre.Name), L"m^2");
    // "^2" in the name becomes a superscript two, so "m^2" is displayed as "m²".
    EXPECT_EQ(Text(squareMetre.DisplayName), L"m\u00B2");
    EXPECT_EQ(squareMetre.Factor, 1.0);
    EXPECT_EQ(squareMetre.Offset, 0.0);

    const COMUOM& celsius = *Type(L"Temperature").UOMs.at(0);
    EXPECT_EQ(Text(celsius.DisplayName), L"\u00B0C");
    EXPECT_EQ(celsius.Offset, 273.15);
}

TEST_F(UOMDefinitionsTest, UnitSetsAreKeptTwiceAndFillTheUnitSetMaps)
{
    ASSERT_EQ(LoadFixture(L"CustomUOMs.xml"), S_OK);
    // One name appears twice in the list, so a lookup by position must not take unit set names for
    // unique.
    ASSERT_EQ(DefinitionNames(library_->UnitSets), (std::vector<std::wstring>{L"SI", L"SI"}));
    EXPECT_EQ(Text(library_->UnitSets[0]->Description), L"International system");
    for (const auto& unitSet : library_->UnitSets) {
        // Unit sets are left without a GUID, unlike quantity types and units, so they use up no
        // number of the sequence.
        EXPECT_TRUE(unitSet->PrimaryGUID.IsNull());
        EXPECT_EQ(unitSet->Library, library_.get());
    }
    const StringPairMap& map = Type(L"Length").UnitSetUOMs;
    // Two "SI" sets still give a single entry: the map holds one unit for each set name.
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(Text(map[0].name), L"SI");
    EXPECT_EQ(Text(map[0].value), L"m");
}

TEST_F(UOMDefinitionsTest, QuantityTypesAndUOMsGetFreshGuidsInFileOrder)
{
    ASSERT_EQ(LoadFixture(L"CustomUOMs.xml"), S_OK);
    // Builds the GUID that a sequence starting at n gives first, which is the n-th one of the
    // fixture's source. The four types take 1 to 4 in list order before any unit gets one; then
    // Length's "m" and "km" take 5 and 6, and Temperature's unit 8.
    const auto guid = [](std::uint64_t n) { return SequentialGuidSource(n).Create(); };
    EXPECT_EQ(Type(L"Length").PrimaryGUID, guid(1));
    EXPECT_EQ(Type(L"Temperature").PrimaryGUID, guid(4));
    EXPECT_EQ(Type(L"Length").UOMs[0]->PrimaryGUID, guid(5));
    EXPECT_EQ(Type(L"Length").UOMs[1]->PrimaryGUID, guid(6));
    EXPECT_EQ(Type(L"Temperature").UOMs[0]->PrimaryGUID, guid(8));
    EXPECT_TRUE(Type(L"Length").ReferenceGUID.IsNull());
}

TEST_F(UOMDefinitionsTest, NumbersReadTheSameUnderACommaLocale)
{
    // German writes the decimal separator as a comma, so a number parser that follows the locale
    // would stop at the point and read 273.15 as 273.
    VX_REQUIRE_LOCALE(locale, "de_DE.UTF-8");
    ASSERT_EQ(LoadFixture(L"CustomUOMs.xml"), S_OK);
    EXPECT_EQ(Type(L"Temperature").UOMs.at(0)->Offset, 273.15);
}

TEST_F(UOMDefinitionsTest, ProgressIsLoggedAtSeverityTwo)
{
    ScopedModuleCapture capture(LogSeverity::Detail);
    const std::wstring path = kUomDir + L"CustomUOMs.xml";
    ASSERT_EQ(Load(path), S_OK);
    ASSERT_EQ(capture.pane.lines.size(), 2u);
    EXPECT_EQ(capture.pane.lines[0].text, L"Loading UOM Definitions from " + path + L" ...\n");
    EXPECT_EQ(capture.pane.lines[1].text, L"Loading UOM Definitions from " + path + L" ... Finished\n");
    EXPECT_EQ(capture.pane.lines[1].colour, kRgbBlack);
}

TEST_F(UOMDefinitionsTest, EmptyPathGivesNoLibraryAndLogsNothing)
{
    ScopedModuleCapture capture(LogSeverity::Trace);
    // Starts with a library in place, so the null below proves that the call clears the pointer
    // and does not just leave it alone.
    library_ = std::make_unique<COMVXClassLibrary>();
    EXPECT_EQ(LoadUOMDefinitionsLibrary(&store_, L"", nullptr, library_), S_OK);
    EXPECT_EQ(library_, nullptr);
    // A null path counts as an empty one: success, and no library.
    EXPECT_EQ(LoadUOMDefinitionsLibrary(&store_, nullptr, nullptr, library_), S_OK);
    EXPECT_TRUE(capture.debug.lines.empty());
    EXPECT_TRUE(display_.shown.empty());
}

// A file that cannot be loaded: the error shown and left on the thread, its
// first line leading with the path, and the parser's account below it.
struct FailureCase {
    const wchar_t* file;
    const wchar_t* inner;     // a text the chain holds below the first element
    const wchar_t* position;  // where the chain says the fault is; null when nowhere
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class UOMDefinitionsFailureTest : public UOMDefinitionsTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(UOMDefinitionsFailureTest, ReportsTheFileAndWhereItFailedAndGivesNoLibrary)
{
    const FailureCase& c = GetParam();
    ScopedModuleCapture capture(LogSeverity::Detail);
    const std::wstring path = kUomDir + c.file;
    // Filled beforehand to show that a failed load drops the library the caller held.
    library_ = std::make_unique<COMVXClassLibrary>();

    EXPECT_TRUE(Failed(Load(path)));
    EXPECT_EQ(library_, nullptr);
    // Must stop the test on failure, since the lines below index the first entry of both lists.
    ASSERT_EQ(display_.shown.size(), 1u);
    EXPECT_EQ(display_.owners[0], window_);
    const std::wstring& chain = display_.shown[0];
    // The shown text is a chain of error elements. GetVXErrorDescription picks the description of
    // the first, while the searches below go over the whole chain.
    EXPECT_EQ(GetVXErrorDescription(vx::com::Bstr(chain)).View(), L"Unable to load UOM XMl file " + path);
    EXPECT_NE(chain.find(c.inner), std::wstring::npos) << chain;
    if (c.position != nullptr) {
        EXPECT_NE(chain.find(c.position), std::wstring::npos) << chain;
    }
    EXPECT_EQ(vxtest::ThreadErrorDescription(), L"Unable to load UOM XMl file " + path);

    ASSERT_EQ(capture.pane.lines.size(), 2u);
    // The closing "Finished" line is logged after a failure too, so it does not tell that the load
    // succeeded.
    EXPECT_EQ(capture.pane.lines[1].text, L"Loading UOM Definitions from " + path + L" ... Finished\n");
}

// The positions stop at "Col", which pins the line but not the column. A missing file has no
// position, and neither has a well-formed file without a known element, as no single place is at
// fault.
INSTANTIATE_TEST_SUITE_P(
    Files, UOMDefinitionsFailureTest,
    ::testing::Values(FailureCase{L"none.xml", L"No such file or directory", nullptr},
                      FailureCase{L"Truncated.xml", L"MSXML Fatal error", L"(Ln 5, Col"},
                      FailureCase{L"BadFactor.xml", L"The text of <Factor> is not a number",
                                  L"Parsing element Factor(Ln 4, Col"},
                      FailureCase{L"NotUOMDefinitions.xml",
                                  L"The file holds no UOMDefinitions, QuantityType, UOM or UOMSet element", nullptr}));

TEST_F(UOMDefinitionsTest, BaseTypeLoopsEndAsMissingBases)
{
    ASSERT_EQ(LoadFixture(L"BaseLoop.xml"), S_OK);
    // Upstream and Downstream name each other and Itself names itself: their
    // UOMs are dropped and the types removed.
    ASSERT_EQ(DefinitionNames(library_->QuantityTypes), std::vector<std::wstring>{L"Mass"});
    EXPECT_EQ(DefinitionNames(Type(L"Mass").UOMs), std::vector<std::wstring>{L"kg"});
    // "kg" holds nothing to replace, so no display text is made and the field stays empty.
    EXPECT_TRUE(Type(L"Mass").UOMs[0]->DisplayName.IsEmpty());
}

TEST_F(UOMDefinitionsTest, ChildrenBeforeTheNameOfAQuantityTypeAreIgnored)
{
    // Name has to come first, since it decides which type the later children apply to. Here the
    // description, the base "Length" and the unit "m" are dropped, and just "m3/h", after the
    // name, is kept.
    ASSERT_EQ(LoadText("<UOMDefinitions><QuantityType>"
                       "<Description>lost</Description><QTName>Length</QTName><DisplayUOM>m</DisplayUOM>"
                       "<Name>Flow</Name><DisplayUOM>m3/h</DisplayUOM>"
                       "</QuantityType></UOMDefinitions>"),
              S_OK);
    const COMQuantityType& flow = Type(L"Flow");
    EXPECT_TRUE(flow.Description.IsEmpty());
    EXPECT_TRUE(flow.BaseTypeName.IsEmpty());
    EXPECT_EQ(Texts(flow.UOMDisplayOrder), std::vector<std::wstring>{L"m3/h"});
}

TEST_F(UOMDefinitionsTest, ARepeatedQuantityTypeReplacesTheDisplayOrderAndKeepsItsBase)
{
    // "SPAN" finds the existing "Span", so type names match without regard to case. The second
    // element replaces the order "m", "mm" by "cm", "m", "yd"; "yd" then goes because Length has
    // no such unit. The new base "Area" is ignored.
    ASSERT_EQ(LoadText("<UOMDefinitions>"
                       "<QuantityType><Name>Length</Name></QuantityType>"
                       "<QuantityType><Name>Area</Name></QuantityType>"
                       "<QuantityType><Name>Span</Name><QTName>Length</QTName>"
                       "<DisplayUOM>m</DisplayUOM><DisplayUOM>mm</DisplayUOM></QuantityType>"
                       "<UOM><Name>m</Name><QTName>Length</QTName></UOM>"
                       "<UOM><Name>cm</Name><QTName>Length</QTName></UOM>"
                       "<UOM><Name>mm</Name><QTName>Length</QTName></UOM>"
                       "<QuantityType><Name>SPAN</Name><QTName>Area</QTName><Description>again</Description>"
                       "<DisplayUOM>cm</DisplayUOM><DisplayUOM>m</DisplayUOM><DisplayUOM>yd</DisplayUOM>"
                       "</QuantityType></UOMDefinitions>"),
              S_OK);
    ASSERT_EQ(library_->QuantityTypes.size(), 3u);
    const COMQuantityType& span = Type(L"Span");
    EXPECT_EQ(Text(span.BaseTypeName), L"Length");
    EXPECT_EQ(Text(span.Description), L"again");
    EXPECT_EQ(Texts(span.UOMDisplayOrder), (std::vector<std::wstring>{L"cm", L"m"}));
}

TEST_F(UOMDefinitionsTest, DerivedChainsAreShortenedToTheirBase)
{
    // Outer leads to Middle and on to Pressure, so its base becomes Pressure, and its unit "Pa"
    // lands there too. Bases and display units are named before their own elements appear, so they
    // can be settled only after the whole file is read. Orphan is removed for want of a base, and
    // the unknown "Bogus" leaves the formula at VacuumPressure.
    ASSERT_EQ(LoadText("<UOMDefinitions>"
                       "<QuantityType><Name>Outer</Name><QTName>Middle</QTName><DisplayUOM>Pa</DisplayUOM>"
                       "</QuantityType>"
                       "<QuantityType><Name>Middle</Name><QTName>Pressure</QTName></QuantityType>"
                       "<QuantityType><Name>Pressure</Name></QuantityType>"
                       "<QuantityType><Name>Orphan</Name><QTName>Nowhere</QTName></QuantityType>"
                       "<UOM><Name>Pa</Name><QTName>Outer</QTName><ConvType>VacuumPressure</ConvType>"
                       "<ConvType>Bogus</ConvType></UOM>"
                       "</UOMDefinitions>"),
              S_OK);
    EXPECT_EQ(DefinitionNames(library_->QuantityTypes), (std::vector<std::wstring>{L"Outer", L"Middle", L"Pressure"}));
    EXPECT_EQ(Text(Type(L"Outer").BaseTypeName), L"Pressure");
    EXPECT_EQ(Texts(Type(L"Outer").UOMDisplayOrder), std::vector<std::wstring>{L"Pa"});
    ASSERT_EQ(Type(L"Pressure").UOMs.size(), 1u);
    EXPECT_EQ(Type(L"Pressure").UOMs[0]->Formula, UOMFormulaVacuumPressure);
}

TEST_F(UOMDefinitionsTest, ItemsAreReadWithoutTheUOMDefinitionsElementToo)
{
    // An unknown element is skipped with its contents; otherwise the inner Name could be taken for
    // the name of the type.
    ASSERT_EQ(LoadText("<QuantityType><Name>Length</Name><Bogus><Name>Skipped</Name></Bogus></QuantityType>"), S_OK);
    EXPECT_EQ(DefinitionNames(library_->QuantityTypes), std::vector<std::wstring>{L"Length"});
}

TEST_F(UOMDefinitionsTest, NamesAreComparedWithRegardToCase)
{
    // Element names must match in case, unlike the type names they hold: "quantitytype" and "name"
    // are passed over as unknown.
    ASSERT_EQ(LoadText("<UOMDefinitions><quantitytype><Name>Lost</Name></quantitytype>"
                       "<QuantityType><name>Lost</name><Name>Kept</Name></QuantityType></UOMDefinitions>"),
              S_OK);
    EXPECT_EQ(DefinitionNames(library_->QuantityTypes), std::vector<std::wstring>{L"Kept"});
}

// A null before starts with a null display text, and a null after expects it to be null still,
// which is not the same as empty.
struct DisplayCase {
    const wchar_t* name;
    const wchar_t* before;
    const wchar_t* after;
};

class MakeUOMDisplayTextTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(MakeUOMDisplayTextTest, ReplacesOnlyWhenTheNameHoldsASequence)
{
    const DisplayCase& c = GetParam();
    OwnedString display(c.before);
    MakeUOMDisplayText(c.name, display);
    // Null is checked apart from the text, so that an empty string cannot pass for an untouched
    // null.
    EXPECT_EQ(display.IsNull(), c.after == nullptr);
    if (c.after != nullptr) {
        EXPECT_EQ(Text(display), c.after);
    }
}

// "deg" in any case becomes a degree sign, even inside a word: "DEGREE^4" gives "°REE^4", where
// "^4" stays as it is. "^0" counts as a sequence though it is written back unchanged, so "x^0"
// replaces "old". A lone "^" does not count, so "m^" leaves "kept" in place, as a null name does.
INSTANTIATE_TEST_SUITE_P(
    Names, MakeUOMDisplayTextTest,
    ::testing::Values(DisplayCase{L"m^3/h", nullptr, L"m\u00B3/h"}, DisplayCase{L"DegC", nullptr, L"\u00B0C"},
                      DisplayCase{L"x^0", L"old", L"x^0"}, DisplayCase{L"kg", nullptr, nullptr},
                      DisplayCase{L"kg", L"kilogram", L"kilogram"}, DisplayCase{L"m^1^2", nullptr, L"m\u00B9\u00B2"},
                      DisplayCase{L"DEGREE^4", nullptr, L"\u00B0REE^4"}, DisplayCase{L"m^", L"kept", L"kept"},
                      DisplayCase{L"^0dEg", nullptr, L"^0\u00B0"}, DisplayCase{nullptr, L"kept", L"kept"}));

} // namespace
