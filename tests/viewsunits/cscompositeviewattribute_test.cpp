/*
 * Checks where reads and edits of a composite view attribute land when its first definition, the
 * primary, may sit in a compiled, an included or the root library. Each test picks that library
 * through Flow, which also sets the primary and composite members used later. Reads go to a root
 * library definition first and fall back to the primary, while a setter may write to both. The
 * tests therefore compare the getters with the raw fields, the libraries' modified marks and what
 * the host recorded.
 */
#include "viewsunits/cscompositeviewattribute.h"

#include "classstore/cstestsupport.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/capturingsinks.h"
#include "viewsunits/cscompositeview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::Named;
using vxtest::RecordingStoreHost;
using vxtest::StoreLibraries;
using vxtest::TestGuid;
using vxtest::Text;

// The composite view C with the attribute Flow, both defined in the library
// given; Flow is a Real attribute with a route and a quantity type.
class CompositeViewAttributes : public ::testing::Test {
protected:
    CompositeViewAttributes() : capture(LogSeverity::Progress), libraries(store)
    {
        store.SetClassStoreHost(&host);
        compiled = &libraries.Add({L"Base", 2, true});
        include = &libraries.Add({L"Include", 1});
    }

    // Call this before using primary or composite, since both are null until then. The returned
    // attribute is the store's merged item, whereas primary points at the raw definition beneath
    // it, so a test can tell a stored value from one that is only read through.
    CCSCompositeViewAttribute& Flow(COMVXClassLibrary& library)
    {
        COMCompositeView& view = Named(library.AddCompositeView(), L"C", TestGuid(1));
        view.ClassName.Assign(L"Pump");
        primary = &Named(view.AddAttribute(), L"Flow", TestGuid(11));
        primary->Type = AttributeTypeReal;
        primary->Route.Assign(L"Outlet.Flow");
        primary->QuantityType.Assign(L"VolumeFlow");
        primary->Multiplicity.Assign(L"1");
        composite = &store.FindOrCreateItem<CCSCompositeView>(L"C");
        // Flow is already in the view when the view is added, and front() below needs
        // GetAttributes to return at least one entry.
        composite->AddDefinition(view);
        std::vector<CCSCompositeViewAttribute*> attributes;
        composite->GetAttributes(attributes);
        return *attributes.front();
    }

    // The order of these members matters: libraries is built from store, and host is declared
    // before store so that it outlives the store that was given its address.
    vxtest::ScopedModuleCapture capture;
    RecordingStoreHost host;
    CVXClassStore store;
    StoreLibraries libraries;
    COMVXClassLibrary* compiled = nullptr;
    COMVXClassLibrary* include = nullptr;
    CCSCompositeView* composite = nullptr;
    COMCompositeViewAttribute* primary = nullptr;
};

TEST_F(CompositeViewAttributes, ReadsPreferTheEditableDefinitionWhenItHasAValue)
{
    CCSCompositeViewAttribute& flow = Flow(*compiled);
    EXPECT_EQ(flow.GetCompositeView(), composite);
    EXPECT_EQ(flow.GetClassStore(), &store);
    EXPECT_EQ(Text(flow.GetRoute()), L"Outlet.Flow");
    EXPECT_EQ(flow.GetDataType(), AttributeTypeReal);
    EXPECT_EQ(Text(flow.GetQuantityType()), L"VolumeFlow");
    EXPECT_EQ(Text(flow.GetMultiplicity()), L"1");

    // Creating the editable definition changes nothing that is read: the route is still
    // Outlet.Flow and the type still Real. Only the values assigned below take over from the
    // primary.
    COMCompositeViewAttribute* editable = flow.GetEditableDefinition(true, nullptr, false);
    ASSERT_NE(editable, nullptr);
    EXPECT_EQ(Text(flow.GetRoute()), L"Outlet.Flow");
    EXPECT_EQ(flow.GetDataType(), AttributeTypeReal);
    editable->Route.Assign(L"Inlet.Flow");
    editable->Type = AttributeTypeInteger;
    editable->QuantityType.Assign(L"MassFlow");
    editable->Multiplicity.Assign(L"n");
    EXPECT_EQ(Text(flow.GetRoute()), L"Inlet.Flow");
    EXPECT_EQ(flow.GetDataType(), AttributeTypeInteger);
    EXPECT_EQ(Text(flow.GetQuantityType()), L"MassFlow");
    EXPECT_EQ(Text(flow.GetMultiplicity()), L"n");

    // With no definition behind it, the attribute gives null for route and quantity type, but
    // multiplicity reads as an empty string, so callers cannot test all getters the same way.
    CCSCompositeViewAttribute empty(composite);
    EXPECT_EQ(empty.GetRoute(), nullptr);
    EXPECT_EQ(empty.GetDataType(), AttributeTypeNotSet);
    EXPECT_EQ(Text(empty.GetMultiplicity()), L"");
    EXPECT_EQ(empty.GetQuantityType(), nullptr);
}

TEST_F(CompositeViewAttributes, TheClassNameGoesIntoThePrimaryAndTheTypeIntoTheEditableDefinition)
{
    CCSCompositeViewAttribute& flow = Flow(*compiled);
    // One call writes to two places when the primary is compiled. The name goes into the primary,
    // whose type stays Real, and the type Object goes into a new definition in the root library.
    // GetDataType then answers Object, and both libraries are marked modified.
    EXPECT_EQ(flow.SetClassName(L"Motor"), EditResult::Written);
    EXPECT_EQ(primary->ClassName.view(), L"Motor");
    EXPECT_EQ(primary->Type, AttributeTypeReal);
    const COMCompositeViewAttribute* editable = flow.GetExistingEditableDefinition();
    ASSERT_NE(editable, nullptr);
    EXPECT_EQ(editable->Owner->Library, &libraries.Root());
    EXPECT_EQ(editable->Type, AttributeTypeObject);
    EXPECT_EQ(flow.GetDataType(), AttributeTypeObject);
    EXPECT_TRUE(compiled->IsModified());
    EXPECT_TRUE(libraries.Root().IsModified());
    // The host hears of one added item, a composite view and not an attribute, because the new
    // attribute definition needs an owning view in the root library.
    ASSERT_EQ(host.added.size(), 1u);
    EXPECT_EQ(host.added[0].kind, ItemCompositeView);

    // Names are compared without regard to case, so MOTOR equals the stored Motor and nothing is
    // written.
    EXPECT_EQ(flow.SetClassName(L"MOTOR"), EditResult::Unchanged);
    EXPECT_EQ(flow.SetEnumName(L"Colour"), EditResult::Written);
    EXPECT_EQ(primary->EnumName.view(), L"Colour");
    EXPECT_EQ(editable->Type, AttributeTypeEnumeration);
    // A null name clears the stored name but does not reset the type, which stays Enumeration.
    EXPECT_EQ(flow.SetEnumName(nullptr), EditResult::Written);
    EXPECT_TRUE(primary->EnumName.IsNull());
    EXPECT_EQ(editable->Type, AttributeTypeEnumeration);
}

TEST_F(CompositeViewAttributes, AQuantityTypeEditKeepsTheTypeAndARealAttributeKeepsItsQuantityType)
{
    CCSCompositeViewAttribute& flow = Flow(libraries.Root());
    // A Real attribute does not give up its quantity type: null leaves VolumeFlow in place. Like
    // the spelling that differs only in case, it must not mark the library modified.
    EXPECT_EQ(flow.SetQuantityTypeName(nullptr), EditResult::Unchanged);
    EXPECT_EQ(primary->QuantityType.view(), L"VolumeFlow");
    EXPECT_EQ(flow.SetQuantityTypeName(L"volumeflow"), EditResult::Unchanged);
    EXPECT_FALSE(libraries.Root().IsModified());

    EXPECT_EQ(flow.SetQuantityTypeName(L"MassFlow"), EditResult::Written);
    EXPECT_EQ(primary->QuantityType.view(), L"MassFlow");
    EXPECT_EQ(primary->Type, AttributeTypeReal);
    EXPECT_TRUE(libraries.Root().IsModified());

    // The type is changed directly in the definition, so the quantity type is still there. The
    // null refused a moment ago as Unchanged now clears it.
    primary->Type = AttributeTypeString;
    EXPECT_EQ(flow.SetQuantityTypeName(nullptr), EditResult::Written);
    EXPECT_TRUE(primary->QuantityType.IsNull());
}

TEST_F(CompositeViewAttributes, ClearingTheQuantityTypeMarksItsLibrary)
{
    CCSCompositeViewAttribute& flow = Flow(*include);
    primary->Type = AttributeTypeString;
    EXPECT_EQ(flow.SetQuantityTypeName(nullptr), EditResult::Written);
    EXPECT_TRUE(primary->QuantityType.IsNull());
    EXPECT_TRUE(include->IsModified());
    // Exactly one notice is expected, since assigning fields directly, as done above, does not
    // reach the host.
    EXPECT_EQ(host.modifiedFlags, std::vector<bool>{true});
}

TEST_F(CompositeViewAttributes, SetDataTypeClearsWhatTheNewTypeCannotUse)
{
    CCSCompositeViewAttribute& flow = Flow(libraries.Root());
    primary->ClassName.Assign(L"Motor");
    primary->EnumName.Assign(L"Colour");
    // The type is already Real, so this is Unchanged even with a class name and an enumeration
    // name present. The change to Object keeps the class name and clears the enumeration name and
    // quantity type; the route does not depend on the type and survives.
    EXPECT_EQ(flow.SetDataType(AttributeTypeReal), EditResult::Unchanged);
    EXPECT_EQ(flow.SetDataType(AttributeTypeObject), EditResult::Written);
    EXPECT_EQ(primary->ClassName.view(), L"Motor");
    EXPECT_TRUE(primary->EnumName.IsNull());
    EXPECT_TRUE(primary->QuantityType.IsNull());
    EXPECT_EQ(primary->Route.view(), L"Outlet.Flow");
    EXPECT_TRUE(libraries.Root().IsModified());
}

TEST_F(CompositeViewAttributes, AnEditOfAPrimaryInAReadOnlyFileIsMadeWarnedAndMarked)
{
    CCSCompositeViewAttribute& flow = Flow(*include);
    libraries.MakeReadOnly(*include);
    // A read-only file does not block the edit. The change is made in memory, one warning goes to
    // the pane and the library is marked, with no composite view added to the root library.
    EXPECT_EQ(flow.SetClassName(L"Motor"), EditResult::Written);
    EXPECT_EQ(primary->ClassName.view(), L"Motor");
    EXPECT_EQ(primary->Type, AttributeTypeReal);
    ASSERT_EQ(capture.pane.lines.size(), 1u);
    EXPECT_EQ(capture.pane.lines[0].text,
              L"Warning a change has been made to the read-only library \"Include\"\n  The file " +
                  libraries.PathOf(*include) + L" must be made writeable before you can save your changes\n");
    EXPECT_TRUE(include->IsModified());
    EXPECT_EQ(host.modifiedFlags, std::vector<bool>{true});
    EXPECT_TRUE(libraries.Root().CompositeViews.empty());
}

TEST_F(CompositeViewAttributes, WithoutAPrimaryTheSettersRefuse)
{
    // Flow is not called in this test, so composite is null and the attribute has neither a view
    // nor a definition to write into. Each setter must answer Refused.
    CCSCompositeViewAttribute empty(composite);
    EXPECT_EQ(empty.SetClassName(L"Motor"), EditResult::Refused);
    EXPECT_EQ(empty.SetQuantityTypeName(L"Length"), EditResult::Refused);
    EXPECT_EQ(empty.SetDataType(AttributeTypeReal), EditResult::Refused);
}

} // namespace
