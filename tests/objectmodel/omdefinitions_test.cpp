/*
 * Checks the in-memory definitions of a class library without reading or writing files: the values
 * they start with, how they are looked up, and how parts relate to the library that holds them.
 * Parts such as attributes and options reach the library through their owner, so the modified and
 * read-only states are tested along that path, and also with null owners, where the path ends
 * early. FillEverything puts an entry into the library's lists for the tests of destruction and
 * clearing.
 */
#include "objectmodel/guidsource.h"
#include "objectmodel/omvxclasslibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using vx::com::GuidToText;

TEST(COMAssociation, MadeWithTwoRolesOfTheirOwnGuids)
{
    COMVXClassLibrary library;
    COMAssociation& association = library.AddAssociation();

    const COMRole& role0 = association.Roles[0];
    const COMRole& role1 = association.Roles[1];
    // The roles have their GUIDs as soon as the association is made, while the association itself
    // starts without one. The two must differ, or the ends could not be told apart by GUID.
    EXPECT_FALSE(role0.PrimaryGUID.IsNull());
    EXPECT_FALSE(role1.PrimaryGUID.IsNull());
    EXPECT_FALSE(role0.PrimaryGUID == role1.PrimaryGUID);
    EXPECT_TRUE(role0.ReferenceGUID.IsNull());
    EXPECT_TRUE(role1.ReferenceGUID.IsNull());
    EXPECT_TRUE(role0.Multiplicity.IsNull());
    EXPECT_TRUE(role0.ClassName.IsNull());
    EXPECT_TRUE(association.PrimaryGUID.IsNull());
    EXPECT_EQ(association.Library, &library);
}

TEST(COMAssociation, RolesTakeTheirGuidsFromTheInstalledSourceInOrder)
{
    SequentialGuidSource sequential;
    // The scope has to be in place before the association is constructed, because the roles draw
    // their GUIDs at that moment. The source starts at 1 when made without an argument, and
    // Roles[0] draws first.
    ScopedGuidSource scope(sequential);
    COMAssociation association(nullptr);

    EXPECT_EQ(GuidToText(association.Roles[0].PrimaryGUID), L"{00000000-0000-0000-0000-000000000001}");
    EXPECT_EQ(GuidToText(association.Roles[1].PrimaryGUID), L"{00000000-0000-0000-0000-000000000002}");
}

TEST(Definitions, StartEmptyWithTheirDocumentedDefaults)
{
    COMVXClassLibrary library;
    COMClassView& view = library.AddClassView();
    COMEnumeration& enumeration = library.AddEnumeration();
    COMOption& option = enumeration.AddOption();
    COMQuantityType& quantityType = library.AddQuantityType();
    COMUOM& uom = quantityType.AddUOM();
    COMClass& cls = library.AddClass();
    COMAttribute& attribute = cls.AddAttribute();
    COMClassViewBinding& binding = library.AddClassViewBinding();

    EXPECT_TRUE(view.Visible);
    EXPECT_TRUE(view.ParentViewGUID.IsNull());
    EXPECT_EQ(option.Status, OptionStatusEnabled);
    EXPECT_EQ(option.IntegerValue, 0);
    EXPECT_EQ(option.Owner, &enumeration);
    EXPECT_FALSE(enumeration.EnumIsClosed);
    EXPECT_FALSE(enumeration.StoreAsInteger);
    EXPECT_EQ(uom.Formula, UOMFormulaNotSet);
    // Unset unit values are tested with IsUOMValueSet and not against zero, since zero is a valid
    // factor or offset.
    EXPECT_FALSE(IsUOMValueSet(uom.Factor));
    EXPECT_FALSE(IsUOMValueSet(uom.Offset));
    EXPECT_EQ(uom.Owner, &quantityType);
    EXPECT_TRUE(quantityType.BaseTypeGUID.IsNull());
    EXPECT_EQ(attribute.Owner, &cls);
    EXPECT_EQ(attribute.Type, AttributeTypeNotSet);
    EXPECT_EQ(attribute.CaseFixed, TriStateNotSet);
    EXPECT_EQ(attribute.CloneFixed, TriStateNotSet);
    EXPECT_FALSE(attribute.DefaultFixed);
    EXPECT_TRUE(attribute.Multiplicity.IsNull());
    EXPECT_TRUE(attribute.PrimaryGUID.IsNull());
    // An attribute counts as primary although its PrimaryGUID is null, so that GUID cannot be used
    // to tell primary attributes from extensions.
    EXPECT_TRUE(attribute.IsPrimary());
    EXPECT_TRUE(attribute.Name.IsNull());
    EXPECT_TRUE(attribute.CustomProperties.empty());
    EXPECT_TRUE(binding.ClassViewName.IsNull());
    EXPECT_TRUE(binding.Mappings.empty());
    EXPECT_FALSE(binding.MultiMap || binding.Read || binding.Write);
    EXPECT_EQ(binding.Library, &library);
}

TEST(Definitions, DisciplinesAreASetButSuperclassesKeepDuplicates)
{
    COMVXClassLibrary library;
    COMClass& cls = library.AddClass();
    COMAttribute& attribute = cls.AddAttribute();

    EXPECT_TRUE(attribute.DisciplineNames.Add(L"Process"));
    // Add reports false for a name that is already there in another case. The list keeps the first
    // spelling, "Process".
    EXPECT_FALSE(attribute.DisciplineNames.Add(L"process"));
    // Superclasses are a plain list: adding the same name twice gives two entries.
    cls.Superclasses.Add(OwnedString(L"Equipment"));
    cls.Superclasses.Add(OwnedString(L"Equipment"));

    ASSERT_EQ(attribute.DisciplineNames.size(), 1u);
    EXPECT_EQ(attribute.DisciplineNames[0].view(), L"Process");
    EXPECT_EQ(cls.Superclasses.size(), 2u);
}

TEST(Definitions, WithoutLibraryOrOwnerAreEditableAndIgnoreModified)
{
    // A null library or owner is allowed for these kinds. They then count as editable, since there
    // is no library that could be read-only.
    COMClass cls(nullptr);
    COMAttribute orphan(nullptr);
    COMOption option(nullptr);
    COMClassViewAttribute viewAttribute(nullptr);
    COMCompositeViewAttribute compositeAttribute(nullptr);

    EXPECT_FALSE(cls.IsReadOnly());
    EXPECT_FALSE(orphan.IsReadOnly());
    EXPECT_FALSE(option.IsReadOnly());
    EXPECT_FALSE(viewAttribute.IsReadOnly());
    EXPECT_FALSE(compositeAttribute.IsReadOnly());
    // Nothing is compared from here on: the calls pass if they return without following the null
    // pointer.
    cls.SetModified(true);
    orphan.SetModified(true);
    option.SetModified(true);
    viewAttribute.SetModified(true);
    compositeAttribute.SetModified(true);
    // An attribute of an orphan class reaches no library either.
    cls.AddAttribute().SetModified(true);
}

TEST(Definitions, PartsMarkTheLibraryThroughTheirOwner)
{
    COMVXClassLibrary library;
    library.AddClass().AddAttribute().SetModified(true);
    EXPECT_TRUE(library.IsModified());

    // The flag is cleared before each kind, so that a kind that fails to pass the change on cannot
    // hide behind the one before it.
    library.SetModified(false);
    library.AddEnumeration().AddOption().SetModified(true);
    EXPECT_TRUE(library.IsModified());

    library.SetModified(false);
    library.AddClassView().AddAttribute().SetModified(true);
    EXPECT_TRUE(library.IsModified());

    library.SetModified(false);
    library.AddCompositeView().AddAttribute().SetModified(true);
    EXPECT_TRUE(library.IsModified());

    library.SetModified(false);
    library.AddAssociation().SetModified(true);
    EXPECT_TRUE(library.IsModified());

    library.SetModified(false);
    library.AddClassViewBinding().SetModified(true);
    EXPECT_TRUE(library.IsModified());
}

TEST(Definitions, PartsAreReadOnlyWithTheirLibrary)
{
    COMVXClassLibrary library;
    // A compiled library makes its parts read-only. The Add methods below still work on it, so
    // this is a state that callers have to ask for, not one that Add enforces.
    library.Compiled = true;
    EXPECT_TRUE(library.AddClass().AddAttribute().IsReadOnly());
    EXPECT_TRUE(library.AddEnumeration().AddOption().IsReadOnly());
    EXPECT_TRUE(library.AddClassView().AddAttribute().IsReadOnly());
    EXPECT_TRUE(library.AddCompositeView().AddAttribute().IsReadOnly());
    EXPECT_TRUE(library.AddAssociation().IsReadOnly());
    EXPECT_TRUE(library.AddClassViewBinding().IsReadOnly());
}

TEST(Lookups, MatchWithoutRegardToCaseAndNullOnlyMatchesNull)
{
    COMVXClassLibrary library;
    // Its name is never assigned and stays null, so it is what a lookup with a null name must
    // find.
    COMQuantityType& unnamed = library.AddQuantityType();
    COMQuantityType& length = library.AddQuantityType();
    length.Name.Assign(L"Length");
    // Differs from "Length" only in case, so a lookup of "length" matches both. The one added
    // first must be returned.
    library.AddQuantityType().Name.Assign(L"LENGTH");

    EXPECT_EQ(library.FindQuantityType(L"length"), &length);
    EXPECT_EQ(library.FindQuantityType(nullptr), &unnamed);
    // An empty name does not match the null name of the first quantity type.
    EXPECT_EQ(library.FindQuantityType(L""), nullptr);
    EXPECT_EQ(library.FindQuantityType(L"Mass"), nullptr);

    COMUOM& emptyName = length.AddUOM();
    emptyName.Name.Assign(L"");
    COMUOM& metre = length.AddUOM();
    metre.Name.Assign(L"m");
    EXPECT_EQ(length.FindUOM(L"M"), &metre);
    EXPECT_EQ(length.FindUOM(L""), &emptyName);
    // The reverse case: a null name does not match a unit whose name is empty, so the result is
    // null although FindUOM(L"") finds one.
    EXPECT_EQ(length.FindUOM(nullptr), nullptr);

    COMEnumeration& colours = library.AddEnumeration();
    COMOption& red = colours.AddOption();
    red.Name.Assign(L"Red");
    EXPECT_EQ(colours.FindOption(L"RED"), &red);
    // The whole name has to match; a leading part of it is not enough.
    EXPECT_EQ(colours.FindOption(L"Re"), nullptr);
    EXPECT_EQ(colours.FindOption(nullptr), nullptr);
}

TEST(COMOption, LocationNamesTheEnumerationAndTheOption)
{
    COMEnumeration colours(nullptr);
    colours.Name.Assign(L"Colours");
    COMOption& red = colours.AddOption();
    red.Name.Assign(L"Red");

    const CLocationObject location = red.GetLocation(3);
    // The owner's name comes before the option's own, and the argument of GetLocation comes back
    // as the last value.
    EXPECT_EQ(location, (CLocationObject{19, L"Colours", L"Red", 3}));
    // Without an owner and a name both texts are empty, and the call must not follow the null
    // owner.
    EXPECT_EQ(COMOption(nullptr).GetLocation(0), (CLocationObject{19, L"", L"", 0}));
}

// Fills every kind and every nested list; the sanitizers report any leak or
// double free when the library goes.
void FillEverything(COMVXClassLibrary& library)
{
    // Gives an entry to all ten lists that the test of Clear looks at. A list added to the library
    // belongs here as well, or neither destruction nor clearing is tested for it.
    library.AddRevision().Status.Assign(L"Open");
    library.AddInclude().FileName.Assign(L"Base.vxci");
    library.AddUnitSet().Name.Assign(L"SI");
    COMQuantityType& quantityType = library.AddQuantityType();
    quantityType.AddUOM().Factor = 0.3048;
    quantityType.UOMDisplayOrder.Add(OwnedString(L"m"));
    quantityType.UnitSetUOMs.SetAt(L"SI", L"m");
    COMClass& cls = library.AddClass();
    cls.AddAttribute().DisciplineNames.Add(L"Process");
    cls.CustomProperties.SetAt(L"Owner", L"Plant");
    library.AddEnumeration().AddOption().Name.Assign(L"Red");
    library.AddAssociation().Roles[1].ClassName.Assign(L"Pump");
    library.AddClassView().AddAttribute().Units.Assign(L"m");
    COMCompositeView& composite = library.AddCompositeView();
    composite.AddAttribute().Route.Assign(L"A.B");
    // The reference refers to the object on the heap and not to the pointer in the list, so it
    // stays valid while the mapping is added. This makes the deepest nesting here: library,
    // composite view, implements, mapping.
    auto& implements = *composite.Implements.emplace_back(std::make_unique<COMImplements>());
    implements.Mappings.push_back(std::make_unique<COMClassViewMapping>(L"a", L"x"));
    library.AddClassViewBinding().Mappings.push_back(std::make_unique<COMClassViewMapping>(L"b", L"y"));
}

TEST(COMVXClassLibrary, DestroyingFreesEveryNestedDefinition)
{
    // Held by a pointer so that the destruction happens at a visible point, the reset below. There
    // is nothing to compare afterwards.
    auto library = std::make_unique<COMVXClassLibrary>();
    FillEverything(*library);
    library.reset();
}

TEST(COMVXClassLibrary, ClearEmptiesTheListsAndKeepsTheHeader)
{
    COMVXClassLibrary library;
    library.SetPath(L"/t/Plant.vxcl");
    library.Name.Assign(L"Plant");
    library.Format = 1;
    library.Major = 2;
    library.Author.Assign(L"Ann");
    FillEverything(library);
    // Set before clearing to show that Clear leaves the flag alone: the library still counts as
    // modified afterwards.
    library.SetModified(true);

    library.Clear();

    EXPECT_TRUE(library.Revisions.empty() && library.Includes.empty() && library.UnitSets.empty());
    EXPECT_TRUE(library.QuantityTypes.empty() && library.Classes.empty() && library.Enumerations.empty());
    EXPECT_TRUE(library.Associations.empty() && library.ClassViews.empty() && library.CompositeViews.empty());
    EXPECT_TRUE(library.ClassViewBindings.empty());
    // The path and the header values survive, so a cleared library can be filled again under the
    // same identity.
    EXPECT_EQ(library.GetPath().view(), L"/t/Plant.vxcl");
    EXPECT_EQ(library.Name.view(), L"Plant");
    EXPECT_EQ(library.Format, 1);
    EXPECT_EQ(library.Major, 2);
    EXPECT_EQ(library.Author.view(), L"Ann");
    EXPECT_TRUE(library.IsModified());
}

TEST(COMVXClassLibrary, StartsEmptyInTheLegacyFormatAndUnmodified)
{
    COMVXClassLibrary library;
    // The writer tests set Format to 1 themselves, because a new library starts at 0.
    EXPECT_EQ(library.Format, 0);
    EXPECT_FALSE(library.Compiled);
    EXPECT_FALSE(library.IsModified());
    EXPECT_FALSE(library.IsLoadFailed());
    EXPECT_TRUE(library.GetPath().IsNull());
    EXPECT_TRUE(library.Name.IsNull());
    EXPECT_EQ(library.PrecedenceIndex, 0);
    // A new include has no library attached, unlike an association or a binding, whose Library
    // member points to the library that holds it from the start.
    EXPECT_EQ(library.AddInclude().Library, nullptr);
}

} // namespace
