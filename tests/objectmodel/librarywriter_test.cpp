/*
 * Checks the XML that library definitions are turned into, both as text and as a finished file on
 * disk. The element tests build definitions in memory, run them through WriteXML into a string and
 * compare the exact text. The file tests send a whole library through OMLibraryFileWriter into a
 * temporary folder and compare bytes, error texts and what is left in the folder. A null or set
 * ReferenceGUID decides in many of these tests whether a definition is written as a primary one or
 * as an extension, which leaves out most of its values. Where GUIDs show in the expected text, the
 * sequential source has to be installed before the definitions are made.
 */
#include "objectmodel/omlibrarywriter.h"

#include "objectmodel/guidsource.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omtestsupport.h"
#include "objectmodel/omvxclasslibrary.h"
#include "objectmodel/plantlibrary.h"
#include "objectmodel/stringxmlwriter.h"
#include "platform/safefile.h"
#include "support/scoped_locale.h"
#include "support/scoped_temp_folder.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>

namespace {

using vxtest::ReadBytes;
using vxtest::ScopedTempFolder;
using vxtest::StringXMLWriter;

// Put into ReferenceGUID to turn a definition into an extension. It is kept as text because the
// expected lines contain it as it stands, with braces and upper-case digits.
const std::wstring kExtends = L"{0A1B2C3D-0000-4000-8000-00000000000E}";

std::string FixtureBytes(const std::string& name)
{
    // The raw bytes are compared, so the byte order mark, the line ends and the indentation of a
    // fixture count as much as its elements.
    return ReadBytes(std::string(VX_FIXTURES_DIR) + "/libraries/" + name);
}

// The lines as the writer puts them: each element starts on a new line.
std::wstring Lines(std::initializer_list<const wchar_t*> lines)
{
    // The break goes before a line, not after it, so the text starts with one and ends without:
    // the lines <A> and </A> give "\n<A>\n</A>".
    std::wstring text;
    for (const wchar_t* line : lines) text.append(L"\n").append(line);
    return text;
}

// A template because WriteXML has an overload for each kind of definition. The text passes through
// the CheckedXMLWriter into the string writer, which is declared first because the checked one
// refers to it.
template <class Definition>
std::wstring Written(Definition& definition)
{
    StringXMLWriter writer;
    CheckedXMLWriter checked(writer);
    WriteXML(definition, checked);
    return writer.text;
}

vx::com::Guid Extends()
{
    // The result is dereferenced without a test, so kExtends must remain a text that GuidFromText
    // can parse.
    return *vx::com::GuidFromText(kExtends);
}

// Definitions of a library without a file, so that a change would show as its
// modified flag; GUIDs made in memory are sequential.
class LibraryWriterElementTest : public ::testing::Test {
protected:
    // The order of these members matters. The source must exist before the scope installs it, and
    // members are destroyed in reverse, so the scope ends while its source is still alive. The
    // library comes last and is made and destroyed with the source in place.
    SequentialGuidSource guids{1};
    ScopedGuidSource scopedGuids{guids};
    COMVXClassLibrary library;
};

TEST(LibraryFileWriterTest, WritesThePlantLibraryExactlyAsTheFixture)
{
    // Installed before the library is built, so that GUIDs drawn during the build are the same on
    // each run. With random ones the byte comparison could not hold.
    SequentialGuidSource guids(1);
    ScopedGuidSource scoped(guids);
    COMVXClassLibrary library;
    vxtest::plant::BuildPlantLibrary(library);
    ScopedTempFolder folder;

    OMLibraryFileWriter writer;
    ASSERT_EQ(writer.WriteLibraryFile(library, folder.WideFile("Plant.vxcl")), S_OK);

    EXPECT_EQ(ReadBytes(folder.File("Plant.vxcl")), FixtureBytes("Plant.vxcl"));
    // WriteLibraryFile only reads the library from the caller's point of view: writing must not
    // leave it marked as changed.
    EXPECT_FALSE(library.IsModified());
}

// The Header with its Version is written even when the library holds nothing else, and a name that
// was never assigned becomes Name="". The file uses CRLF line ends and has no line break after the
// last tag.
TEST(LibraryFileWriterTest, AnEmptyLibraryWritesOnlyTheHeaderWithItsVersion)
{
    COMVXClassLibrary library;
    library.Format = 1;
    library.Major = 2;
    library.Minor = 3;
    ScopedTempFolder folder;

    OMLibraryFileWriter writer;
    ASSERT_EQ(writer.WriteLibraryFile(library, folder.WideFile("Empty.vxci")), S_OK);

    EXPECT_EQ(ReadBytes(folder.File("Empty.vxci")),
              "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<VXClassLibrary Name=\"\" Format=\"1\">\r\n  <Header>\r\n"
              "    <Version Major=\"2\" Minor=\"3\"/>\r\n  </Header>\r\n</VXClassLibrary>");
}

// Save takes no path: it writes to the one given by SetPath, here over a file that already exists.
// Only the start of the file is compared, which is enough to show that "old" is gone and the new
// header is in its place.
TEST(LibraryFileWriterTest, SaveReplacesTheFileOfTheLibrary)
{
    ScopedTempFolder folder;
    vxtest::WriteBytes(folder.File("Plant.vxcl"), "old");
    COMVXClassLibrary library;
    library.Name.Assign(L"Plant");
    library.Format = 1;
    library.SetPath(folder.WideFile("Plant.vxcl"));

    OMLibraryFileWriter writer;
    EXPECT_EQ(library.Save(writer), S_OK);

    EXPECT_TRUE(
        ReadBytes(folder.File("Plant.vxcl"))
            .starts_with("\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<VXClassLibrary Name=\"Plant\" Format=\"1\">\r\n"));
}

TEST(LibraryFileWriterTest, AFailedWriteKeepsTheOldFileAndFails)
{
    ScopedTempFolder folder;
    vxtest::WriteBytes(folder.File("Plant.vxcl"), "old");
    SequentialGuidSource guids(1);
    ScopedGuidSource scoped(guids);
    COMVXClassLibrary library;
    vxtest::plant::BuildPlantLibrary(library);
    library.SetPath(folder.WideFile("Plant.vxcl"));

    // Declared outside the block so that the result outlives the simulated failure. The failure
    // has to end before the checks below use the file system again.
    HRESULT hr = S_OK;
    {
        vx::ScopedWriteFailure diskFull(ENOSPC, 1000);
        OMLibraryFileWriter writer;
        hr = library.Save(writer);
    }

    EXPECT_TRUE(Failed(hr));
    const std::vector<std::wstring> chain = vxtest::ThreadErrorChain();
    // An assertion rather than an expectation, because front() on an empty chain would be
    // undefined. Two entries are the least that can hold both the outer message and its cause.
    ASSERT_GE(chain.size(), 2u);
    EXPECT_EQ(chain.front(), L"Could not save the library file " + folder.WideFile("Plant.vxcl"));
    // The cause is looked for anywhere in the chain, so layers between it and the outer message
    // may add texts of their own.
    EXPECT_NE(std::find(chain.begin(), chain.end(), L"Can't write to file"), chain.end());
    EXPECT_EQ(ReadBytes(folder.File("Plant.vxcl")), "old");
    // One entry in the folder means that only the old file is there and that no partly written
    // temporary file stayed behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), std::filesystem::directory_iterator()),
              1);
}

// The parent folder of the path does not exist. The writer must report that it could not open the
// file, with the full path in the text, and must not create the folder on its own.
TEST(LibraryFileWriterTest, AMissingFolderFailsWithTheOpenError)
{
    ScopedTempFolder folder;
    COMVXClassLibrary library;
    const std::wstring path = folder.WideFile("missing/Plant.vxcl");

    OMLibraryFileWriter writer;
    EXPECT_TRUE(Failed(writer.WriteLibraryFile(library, path)));

    EXPECT_NE(vxtest::ThreadErrorDescription().find(L"Open failed for " + path), std::wstring::npos);
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing")));
}

TEST_F(LibraryWriterElementTest, AnExtensionAttributeWritesOnlyItsTriStateFlags)
{
    COMClass& owner = library.AddClass();
    COMAttribute& weight = owner.AddAttribute();
    weight.Name.Assign(L"Weight");
    // A set reference makes the attribute an extension. Type, multiplicity, DefaultFixed and the
    // class and enumeration names are filled in below just to show that they are left out.
    // CaseFixed is written since it is set, while CloneFixed keeps its not-set state and does not
    // appear.
    weight.ReferenceGUID = Extends();
    weight.Type = AttributeTypeReal;
    weight.Multiplicity.Assign(L"0..1");
    weight.DefaultFixed = true;
    weight.ClassName.Assign(L"Pump");
    weight.EnumName.Assign(L"Phase");
    weight.CaseFixed = TriStateTrue;

    // The c_str() pointer belongs to a temporary string that lives until the end of the full
    // expression, and Lines has copied the text by then.
    EXPECT_EQ(Written(weight),
              Lines({(L"<Attribute Name=\"Weight\" ReferenceGUID=\"" + kExtends + L"\" CaseFixed=\"1\"/>").c_str()}));
}

TEST_F(LibraryWriterElementTest, APrimaryAttributeWritesItsShapeAndUnknownTypesAsEmpty)
{
    COMAttribute& code = library.AddClass().AddAttribute();
    code.Name.Assign(L"Code");
    // A number without a name among the attribute types. On a primary attribute the Type is still
    // written, but empty.
    code.Type = static_cast<AttributeType>(12);
    code.Multiplicity.Assign(L"0..*");
    // A tri-state flag set to false is written as "0", while CaseFixed, which is not set, is left
    // out. DefaultFixed is a plain bool and therefore appears as "0" without having been assigned.
    code.CloneFixed = TriStateFalse;
    code.ClassName.Assign(L"Pump");
    code.DisciplineNames.Add(L"Process");

    EXPECT_EQ(
        Written(code),
        Lines({L"<Attribute Name=\"Code\" Type=\"\" Multiplicity=\"0..*\" DefaultFixed=\"0\" CloneFixed=\"0\">",
               L"  <ClassName>Pump</ClassName>", L"  <DisciplineName>Process</DisciplineName>", L"</Attribute>"}));
}

// An attribute made with a null owner is skipped whole: the result is an empty text, not an
// element with empty values.
TEST_F(LibraryWriterElementTest, AnAttributeWithoutOwnerWritesNothing)
{
    COMAttribute orphan(nullptr);
    orphan.Name.Assign(L"Orphan");

    EXPECT_EQ(Written(orphan), L"");
}

TEST_F(LibraryWriterElementTest, AnEmptyPrimaryMultiplicityIsWrittenAndKeptAsOne)
{
    COMAttribute& attribute = library.AddClass().AddAttribute();
    COMClassViewAttribute& viewAttribute = library.AddClassView().AddAttribute();
    COMCompositeViewAttribute& compositeAttribute = library.AddCompositeView().AddAttribute();
    // The first two attributes never get a multiplicity and this one gets an empty text. Both
    // cases must come out as "1".
    compositeAttribute.Multiplicity.Assign(L"");

    EXPECT_NE(Written(attribute).find(L" Multiplicity=\"1\""), std::wstring::npos);
    EXPECT_NE(Written(viewAttribute).find(L" Multiplicity=\"1\""), std::wstring::npos);
    EXPECT_NE(Written(compositeAttribute).find(L" Multiplicity=\"1\""), std::wstring::npos);

    // Writing changes the definitions themselves: the default is stored back, so memory and file
    // agree afterwards. The library must not count as modified through this.
    EXPECT_EQ(attribute.Multiplicity.view(), L"1");
    EXPECT_EQ(viewAttribute.Multiplicity.view(), L"1");
    EXPECT_EQ(compositeAttribute.Multiplicity.view(), L"1");
    EXPECT_FALSE(library.IsModified());
}

TEST_F(LibraryWriterElementTest, AnExtensionViewAttributeWritesOnlyASetMultiplicityAndAKnownType)
{
    struct Case {
        const wchar_t* multiplicity;
        // Held as a plain integer so that a row can carry a number that has no named type, such as
        // 9.
        std::int32_t type;
        const wchar_t* shape;
    };
    // The second row shows the difference from a primary attribute: on an extension an empty
    // multiplicity is not replaced by "1", and an unknown type is dropped instead of being written
    // as Type="".
    const Case cases[] = {
        {nullptr, AttributeTypeNotSet, L""},
        {L"", 9, L""},
        {L"0..1", AttributeTypeBinary, L" Multiplicity=\"0..1\" Type=\"Binary\""},
        {nullptr, AttributeTypeString, L" Type=\"String\""},
    };
    for (const Case& c : cases) {
        COMClassViewAttribute& viewAttribute = library.AddClassView().AddAttribute();
        COMCompositeViewAttribute& compositeAttribute = library.AddCompositeView().AddAttribute();
        // Name and ReferenceGUID belong to the common base and are set through it. Multiplicity
        // and Type are members of each kind, so they are assigned separately below.
        for (OMBase* base : {static_cast<OMBase*>(&viewAttribute), static_cast<OMBase*>(&compositeAttribute)}) {
            base->Name.Assign(L"A");
            base->ReferenceGUID = Extends();
        }
        viewAttribute.Multiplicity.Assign(c.multiplicity);
        viewAttribute.Type = static_cast<AttributeType>(c.type);
        compositeAttribute.Multiplicity.Assign(c.multiplicity);
        compositeAttribute.Type = static_cast<AttributeType>(c.type);
        const std::wstring head = L"Name=\"A\" ReferenceGUID=\"" + kExtends + L"\"" + c.shape;

        // Without children the class view attribute still gets a separate end tag, while the
        // composite view attribute closes itself. The attributes in between are the same for both.
        EXPECT_EQ(Written(viewAttribute), L"\n<ClassViewAttribute " + head + L"></ClassViewAttribute>") << c.shape;
        EXPECT_EQ(Written(compositeAttribute), L"\n<CompositeViewAttribute " + head + L"/>") << c.shape;
    }
}

TEST_F(LibraryWriterElementTest, UOMValuesAreWrittenOnlyWhenSet)
{
    struct Case {
        std::int32_t formula;
        double factor;
        double offset;
        const wchar_t* values;
    };
    // Far negative numbers count as not set, not just the constant: -1e61 and -1e300 are left out,
    // while -9.99e59 is written. Zero is a set value, so a factor of 0 appears. An unset formula
    // is left out, but an unknown one such as 7 gives Formula="".
    const Case cases[] = {
        {UOMFormulaNotSet, kUOMValueNotSet, kUOMValueNotSet, L""},
        {UOMFormulaLinear, 0, -1e61, L" Formula=\"Linear\" Factor=\"0\""},
        {UOMFormulaDegreesAPI, -1e300, 131.5, L" Formula=\"DegreesAPI\" Offset=\"131.5\""},
        {UOMFormulaVacuumPressure, 1e20, -101325, L" Formula=\"VacuumPressure\" Factor=\"1e+20\" Offset=\"-101325\""},
        {7, -9.99e59, kUOMValueNotSet, L" Formula=\"\" Factor=\"-9.99e+59\""},
    };
    for (const Case& c : cases) {
        // A unit without an owner is written all the same, unlike an attribute without one.
        COMUOM uom(nullptr);
        uom.Name.Assign(L"u");
        uom.Formula = static_cast<UOMFormula>(c.formula);
        uom.Factor = c.factor;
        uom.Offset = c.offset;

        EXPECT_EQ(Written(uom), std::wstring(L"\n<UOM Name=\"u\"") + c.values + L"/>");
    }
}

TEST_F(LibraryWriterElementTest, FactorsUseAPointInACommaDecimalLocale)
{
    // This locale uses a comma as its decimal separator, so number formatting that follows the
    // locale would give 0,3048 here.
    VX_REQUIRE_LOCALE(locale, "de_DE.UTF-8");
    COMUOM foot(nullptr);
    foot.Name.Assign(L"ft");
    foot.Factor = 0.3048;
    foot.Offset = 0;

    EXPECT_EQ(Written(foot), L"\n<UOM Name=\"ft\" Factor=\"0.3048\" Offset=\"0\"/>");
}

TEST_F(LibraryWriterElementTest, OfUOMsWithTheSameNameOnlyTheFirstIsWritten)
{
    COMQuantityType& length = library.AddQuantityType();
    length.Name.Assign(L"Length");
    // Names are compared with their case, so "m" and "M" both stay and the second "m" is dropped.
    // Null and empty count as different names though both are written as Name="", and the second
    // null is dropped: six units give four lines.
    for (const wchar_t* name : std::initializer_list<const wchar_t*>{L"m", L"M", L"m", nullptr, L"", nullptr}) {
        length.AddUOM().Name.Assign(name);
    }
    // Marks the repeated unit, so that a writer that kept it or merged it into the first would
    // show a Description element.
    length.UOMs[2]->Description.Assign(L"second m");

    EXPECT_EQ(Written(length),
              Lines({L"<QuantityTypeDefn Name=\"Length\">", L"  <UOM Name=\"m\"/>", L"  <UOM Name=\"M\"/>",
                     L"  <UOM Name=\"\"/>", L"  <UOM Name=\"\"/>", L"</QuantityTypeDefn>"}));
}

TEST_F(LibraryWriterElementTest, ElementsWithoutChildrenCloseByTheirKind)
{
    COMClass& item = library.AddClass();
    item.Name.Assign(L"X");
    // Takes the first number of the fixture's sequence. The roles of the association made below
    // then get 2 and 3, so the order of these statements is part of the expected text.
    item.PrimaryGUID = NewGUID();
    COMUnitSet& unitSet = library.AddUnitSet();
    unitSet.Name.Assign(L"SI");
    COMOption& option = library.AddEnumeration().AddOption();
    option.Name.Assign(L"Open");
    // A status without a name is written as an empty text, as with unknown attribute types on a
    // primary attribute.
    option.Status = static_cast<OptionStatus>(4);
    COMAssociation& association = library.AddAssociation();

    EXPECT_EQ(Written(item), L"\n<Class Name=\"X\" PrimaryGUID=\"{00000000-0000-0000-0000-000000000001}\"></Class>");
    EXPECT_EQ(Written(unitSet), L"\n<UnitSet Name=\"SI\"/>");
    EXPECT_EQ(Written(option), L"\n<Option Name=\"Open\" IntegerValue=\"0\" Status=\"\"></Option>");
    EXPECT_EQ(
        Written(association),
        Lines({L"<Association Name=\"\">",
               L"  <Role Name=\"\" PrimaryGUID=\"{00000000-0000-0000-0000-000000000002}\" Multiplicity=\"\"></Role>",
               L"  <Role Name=\"\" PrimaryGUID=\"{00000000-0000-0000-0000-000000000003}\" Multiplicity=\"\"></Role>",
               L"</Association>"}));
}

TEST_F(LibraryWriterElementTest, EveryClassGetsItsAttributeListAfterAllClasses)
{
    library.Format = 1;
    for (const wchar_t* name : {L"A", L"B"}) library.AddClass().Name.Assign(name);
    // Makes B an extension without attributes. It must still get its ClassAttributes element,
    // which repeats the reference, while the one for A carries no GUID because A has none.
    library.Classes[1]->ReferenceGUID = Extends();
    library.Classes[0]->AddAttribute().Name.Assign(L"Size");

    StringXMLWriter writer;
    CheckedXMLWriter checked(writer);
    WriteXML(library, checked);

    // The XML declaration is put in front by hand because it starts the text and has no line break
    // before it. The attribute of A appears not inside its Class element but in the later list,
    // tied to it by the class name.
    EXPECT_EQ(writer.text,
              L"<?xml version=\"1.0\"?>" +
                  Lines({L"<VXClassLibrary Name=\"\" Format=\"1\">", L"  <Header>",
                         L"    <Version Major=\"0\" Minor=\"0\"/>", L"  </Header>", L"  <Class Name=\"A\"></Class>",
                         (L"  <Class Name=\"B\" ReferenceGUID=\"" + kExtends + L"\"></Class>").c_str(),
                         L"  <ClassAttributes>", L"    <ClassName>A</ClassName>",
                         L"    <Attribute Name=\"Size\" Type=\"\" Multiplicity=\"1\" DefaultFixed=\"0\"/>",
                         L"  </ClassAttributes>", (L"  <ClassAttributes ReferenceGUID=\"" + kExtends + L"\">").c_str(),
                         L"    <ClassName>B</ClassName>", L"  </ClassAttributes>", L"</VXClassLibrary>"}));
}

// The three child elements are written even when their texts are null. Other kinds leave out an
// unset description, as the attribute tests above show.
TEST_F(LibraryWriterElementTest, ARevisionAlwaysWritesItsThreeTexts)
{
    COMRevision revision;
    revision.Name.Assign(L"First");

    EXPECT_EQ(Written(revision), Lines({L"<Revision Label=\"\" Name=\"First\" Status=\"\">", L"  <MappingFile/>",
                                        L"  <Description/>", L"  <Note/>", L"</Revision>"}));
}

TEST_F(LibraryWriterElementTest, CustomPropertiesKeepEmptyValuesInNameOrder)
{
    COMRole role;
    // Without a GUID the role writes no PrimaryGUID, so the expected text does not depend on the
    // sequence.
    role.PrimaryGUID = vx::com::kNullGuid;
    role.Name.Assign(L"End");
    role.CustomProperties.SetAt(L"beta", L"");
    // Added after "beta" but written before it. The quotes need escaping inside an attribute
    // value, and the tab is written as &#9; because an XML reader turns a raw tab in an attribute
    // value into a space.
    role.CustomProperties.SetAt(L"Alpha", L"a \"quoted\"\tvalue");

    EXPECT_EQ(Written(role),
              Lines({L"<Role Name=\"End\" Multiplicity=\"\">", L"  <CustomProperties>",
                     L"    <CustomProperty Name=\"Alpha\" Value=\"a &quot;quoted&quot;&#9;value\"/>",
                     L"    <CustomProperty Name=\"beta\" Value=\"\"/>", L"  </CustomProperties>", L"</Role>"}));
}

// Custom properties of these kinds and the legacy parts of a composite view
// have no place in the file.
TEST_F(LibraryWriterElementTest, KindsWithoutCustomPropertiesWriteNone)
{
    COMEnumeration& enumeration = library.AddEnumeration();
    COMCompositeView& compositeView = library.AddCompositeView();
    COMClassViewBinding& binding = library.AddClassViewBinding();
    COMAssociation& association = library.AddAssociation();
    // The same base fields are set on four kinds, so that the differences below come from the kind
    // alone.
    for (OMBase* item : {static_cast<OMBase*>(&enumeration), static_cast<OMBase*>(&compositeView),
                         static_cast<OMBase*>(&binding), static_cast<OMBase*>(&association)}) {
        item->Name.Assign(L"N");
        item->ReferenceGUID = Extends();
        item->DisplayName.Assign(L"Shown");
        item->CustomProperties.SetAt(L"Kept", L"in memory");
    }
    compositeView.MultiMap = true;
    compositeView.Implements.push_back(std::make_unique<COMImplements>());
    // A new association gives its roles GUIDs. They are cleared here to keep them out of the
    // expected text.
    association.Roles[0].PrimaryGUID = vx::com::kNullGuid;
    association.Roles[1].PrimaryGUID = vx::com::kNullGuid;
    const std::wstring head = L"Name=\"N\" ReferenceGUID=\"" + kExtends + L"\"";

    EXPECT_EQ(Written(enumeration),
              L"\n<Enumeration " + head + L">\n  <DisplayName>Shown</DisplayName>\n</Enumeration>");
    // The composite view and the binding leave out the display name as well, while the enumeration
    // and the association write it.
    EXPECT_EQ(Written(compositeView), L"\n<CompositeView " + head + L"/>");
    EXPECT_EQ(Written(binding), L"\n<Implementation " + head + L"/>");
    EXPECT_EQ(Written(association),
              L"\n<Association " + head +
                  L">\n  <DisplayName>Shown</DisplayName>\n  <Role Name=\"\" Multiplicity=\"\"></Role>"
                  L"\n  <Role Name=\"\" Multiplicity=\"\"></Role>\n</Association>");
}

TEST_F(LibraryWriterElementTest, AnExtensionClassViewWritesNoPrimaryParts)
{
    COMClassView& view = library.AddClassView();
    view.Name.Assign(L"Sheet");
    // As an extension the view writes just its name, reference and description. The values set
    // below would otherwise show, among them Visible, whose default is true.
    view.ReferenceGUID = Extends();
    view.ParentViewGUID = Extends();
    view.Visible = false;
    view.Application.Assign(L"Editor");
    view.ApplicationDate.Assign(L"2024-01-01");
    view.ApplicationClasses.Add(L"Pump");
    view.Description.Assign(L"Extended");

    EXPECT_EQ(Written(view), Lines({(L"<ClassView Name=\"Sheet\" ReferenceGUID=\"" + kExtends + L"\">").c_str(),
                                    L"  <Description>Extended</Description>", L"</ClassView>"}));
}

TEST_F(LibraryWriterElementTest, APrimaryClassViewWritesItsApplicationDate)
{
    // The counterpart without a reference: Visible is written from its default, and the date
    // becomes a child element.
    COMClassView& view = library.AddClassView();
    view.Name.Assign(L"Sheet");
    view.ApplicationDate.Assign(L"2024-01-01");

    EXPECT_EQ(Written(view), Lines({L"<ClassView Name=\"Sheet\" Visible=\"1\">",
                                    L"  <ApplicationDate>2024-01-01</ApplicationDate>", L"</ClassView>"}));
}

} // namespace
