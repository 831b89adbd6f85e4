/*
 * Pins the numbers and words of the item kinds. One test passes raw numbers to GetItemTypeName;
 * the other creates an object of each item class used here and compares its GetType answer with
 * the named constant. A renumbered kind or a changed word would therefore show up here.
 */
#include "classstore/csitemtype.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/vxclassstore.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"
#include "viewsunits/csenumeration.h"
#include "viewsunits/csquantitytype.h"
#include "support/texthelpers.h"
#include "viewsunits/csunitset.h"
#include "viewsunits/csuom.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vxtest::Text;

TEST(GetItemTypeName, GivesTheFixedWordOrNull)
{
    // Plain integers allow numbers that have no word: 17 and 18 lie inside the range, 25 and -1
    // outside it. All four give null, which Text shows as "<null>". The spacing belongs to the
    // word, as "CompositeView" and "Class View Binding" show.
    const struct {
        std::int32_t type;
        const wchar_t* word;
    } cases[] = {
        {0, L"Library"},
        {1, L"Class"},
        {5, L"CompositeView"},
        {6, L"ClassView"},
        {11, L"Reference Library Folder"},
        {13, L"Class View Binding"},
        {16, L"Class View Attribute"},
        {17, L"<null>"},
        {18, L"<null>"},
        {19, L"Enumeration Option"},
        {20, L"Unit of Measurement"},
        {22, L"Units Set"},
        {24, L"Unit Set Folder"},
        {25, L"<null>"},
        {-1, L"<null>"},
    };
    for (const auto& c : cases) EXPECT_EQ(Text(GetItemTypeName(c.type)), c.word) << c.type;
}

TEST(GetType, EveryItemClassAnswersItsKind)
{
    // Items with a name of their own come from the store. Attributes, view attributes and units
    // are temporaries built on an owner, so the owners are created first and kept as references.
    CVXClassStore store;
    CCSClass& pump = store.FindOrCreateItem<CCSClass>(L"Pump");
    CCSAssociation& owns = store.FindOrCreateItem<CCSAssociation>(L"Owns");
    CCSClassView& view = store.FindOrCreateItem<CCSClassView>(L"V");
    CCSCompositeView& composite = store.FindOrCreateItem<CCSCompositeView>(L"C");
    CCSQuantityType& length = store.FindOrCreateItem<CCSQuantityType>(L"Length");

    EXPECT_EQ(pump.GetType(), ItemClass);
    EXPECT_EQ(CCSClassAttribute(&pump).GetType(), ItemAttribute);
    // An attribute built on an association answers the same kind as one built on a class.
    EXPECT_EQ(CCSClassAttribute(&owns, 1).GetType(), ItemAttribute);
    EXPECT_EQ(owns.GetType(), ItemAssociation);
    EXPECT_EQ(store.FindOrCreateItem<CCSEnumeration>(L"E").GetType(), ItemEnumeration);
    EXPECT_EQ(composite.GetType(), ItemCompositeView);
    EXPECT_EQ(CCSCompositeViewAttribute(&composite).GetType(), ItemCompositeViewAttribute);
    EXPECT_EQ(view.GetType(), ItemClassView);
    EXPECT_EQ(CCSClassViewAttribute(&view).GetType(), ItemClassViewAttribute);
    // The binding's name joins those of the view V and the composite view C created above.
    EXPECT_EQ(store.FindOrCreateItem<CCSClassViewBinding>(L"V::C").GetType(), ItemClassViewBinding);
    EXPECT_EQ(length.GetType(), ItemQuantityType);
    EXPECT_EQ(CCSUOM(&length).GetType(), ItemUOM);
    EXPECT_EQ(store.FindOrCreateItem<CCSUnitSet>(L"SI").GetType(), ItemUnitSet);
}

} // namespace
