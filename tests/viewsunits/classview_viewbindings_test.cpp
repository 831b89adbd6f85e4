/*
 * Checks how a class view is bound to composite views, how bindings are found again and how they
 * are removed. The tests go through the view's own methods and then look at the store's index, the
 * library that holds the new binding and the saved bytes. Hidden node views take part through
 * their GUID names, so a binding made or removed for a view is also looked up for those below it.
 * Tests that change R.vxcl do so before Load, which reads it.
 */
#include "classview_fixture.h"

#include "globalinclude/usageinfo.h"
#include "viewsunits/cscompositeview.h"

#include "support/threaderror.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using vxtest::Text;

class ClassViewOwnBindings : public vxtest::ClassViewSetTest {
protected:
    // Some tests dereference the result, so the name given there must exist in the loaded set.
    CCSCompositeView* Composite(const wchar_t* name) { return store.FindItem<CCSCompositeView>(name); }
};

TEST_F(ClassViewOwnBindings, BindingTwiceGivesTheSameBindingAndWritesNothing)
{
    Load();
    // No library is named here, so the view chooses one: the new binding lands in B.vxci, as the
    // checks below show.
    CCSClassViewBinding* binding = View(L"V").CreateViewBinding(Composite(L"PumpCV"), nullptr);
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(Text(binding->GetName()), L"V::PumpCV");
    EXPECT_EQ(binding->GetDefinitions().front()->Library, &Library(L"B.vxci"));
    EXPECT_TRUE(Library(L"B.vxci").IsModified());
    // Clearing the flag lets the check after the second call see whether that call wrote anything.
    Library(L"B.vxci").SetModified(false);
    EXPECT_EQ(View(L"V").CreateViewBinding(Composite(L"PumpCV"), nullptr), binding);
    EXPECT_FALSE(Library(L"B.vxci").IsModified());
    EXPECT_EQ(View(L"V").FindBinding(*Composite(L"PumpCV")), binding);
}

// StoreOnly lies only in the class store S, which is never written.
TEST_F(ClassViewOwnBindings, AViewOfAClassStoreIsBoundInTheRoot)
{
    Load();
    CCSClassViewBinding* binding = View(L"StoreOnly").CreateViewBinding(Composite(L"CV"), nullptr);
    ASSERT_NE(binding, nullptr);
    // A new binding without mappings is saved with MultiMap, Read and Write written out as 0, and
    // in the root although the view does not lie there.
    EXPECT_NE(SavedBytes(Root()).find("<Implementation Name=\"StoreOnly::CV\" PrimaryGUID=\"{00000000-0000-0000-0000-"
                                      "000000000101}\" ClassViewName=\"StoreOnly\" CompositeName=\"CV\" MultiMap=\"0\" "
                                      "Read=\"0\" Write=\"0\"/>"),
              std::string::npos)
        << SavedBytes(Root());
}

TEST_F(ClassViewOwnBindings, ABindingIsRefusedWhereItCouldNotBeSaved)
{
    // The mode is changed before Load so that the root is already read-only when the library is
    // read.
    ASSERT_EQ(::chmod(folder.File("R.vxcl").c_str(), 0444), 0);
    Load();
    EXPECT_EQ(View(L"StoreOnly").CreateViewBinding(Composite(L"CV"), nullptr), nullptr);
    // rfind with position 0 tests for a prefix; the rest of the message is left open.
    EXPECT_EQ(vxtest::ThreadErrorDescription().rfind(L"The class view StoreOnly cannot be bound to CV: the library 'R'", 0), 0u)
        << vxtest::ThreadErrorDescription();
    // V is already bound to CV, so the existing binding is answered and the library named does not
    // matter. The next line needs a new binding, which the class store S.vxcs cannot take, and
    // gets null.
    EXPECT_EQ(View(L"V").CreateViewBinding(Composite(L"CV"), &Library(L"S.vxcs")), View(L"V").FindBinding(*Composite(L"CV")));
    EXPECT_EQ(View(L"V").CreateViewBinding(Composite(L"PumpCV"), &Library(L"S.vxcs")), nullptr);
    EXPECT_EQ(View(L"V").CreateViewBinding(nullptr, nullptr), nullptr);
    // The refusals must leave no binding in the index and no library marked as changed.
    EXPECT_EQ(Binding(L"StoreOnly::CV"), nullptr);
    EXPECT_EQ(Binding(L"V::PumpCV"), nullptr);
    EXPECT_FALSE(Root().IsModified());
    EXPECT_FALSE(Library(L"B.vxci").IsModified());
}

TEST_F(ClassViewOwnBindings, NodeViewsAreBoundUnderTheirGuidNames)
{
    Load();
    // The call returns nothing, so its effect is read from the index: one binding for Top and one
    // for each of the two hidden views.
    View(L"Top").CreateNodeViewBindings(*Composite(L"PumpCV"));
    for (const wchar_t* name : {L"Top::PumpCV", L"{F1E30000-0000-0000-0000-000000000021}::PumpCV",
                                L"{F1E30000-0000-0000-0000-000000000022}::PumpCV"}) {
        ASSERT_NE(Binding(name), nullptr) << Text(name);
        EXPECT_EQ(Binding(name)->GetDefinitions().front()->Library, &Library(L"N.vxci"));
    }
    // V is not below Top and must stay unbound.
    EXPECT_EQ(Binding(L"V::PumpCV"), nullptr);
}

TEST_F(ClassViewOwnBindings, RemovingABindingTakesTheNodeViewsBindingsAlong)
{
    Load();
    EXPECT_FALSE(View(L"Top").RemoveViewBinding(L"NotBound"));
    EXPECT_FALSE(View(L"Top").RemoveViewBinding(nullptr));
    EXPECT_FALSE(Root().IsModified());
    // Makes sure that the deepest hidden view is bound at the start; otherwise its missing binding
    // below would prove nothing.
    ASSERT_NE(Binding(L"{F1E30000-0000-0000-0000-000000000022}::CV"), nullptr);

    // "cv" finds the binding to CV, as the composite's name is matched without case.
    EXPECT_TRUE(View(L"Top").RemoveViewBinding(L"cv"));
    for (const wchar_t* name : {L"Top::CV", L"{F1E30000-0000-0000-0000-000000000021}::CV",
                                L"{F1E30000-0000-0000-0000-000000000022}::CV"}) {
        EXPECT_EQ(Binding(name), nullptr) << Text(name);
    }
    EXPECT_NE(Binding(L"V::CV"), nullptr);
    // N.vxci holds no other bindings, so after the removal no Implementation element may be left
    // in it.
    EXPECT_EQ(SavedBytes(Library(L"N.vxci")).find("<Implementation"), std::string::npos);
}

// SubPump has no composite view of its own; V is bound to CV, whose class is
// SubPump's superclass Pump.
TEST_F(ClassViewOwnBindings, ABindingServesTheSubclassesOfItsClass)
{
    // The class must be in the file before Load, so that its superclass is known when the view is
    // asked.
    AppendToFile("R.vxcl", "  <Class Name=\"SubPump\" PrimaryGUID=\"{C1A55000-0000-0000-0000-000000000003}\">\n"
                           "    <Superclass>Pump</Superclass>\n  </Class>\n");
    Load();
    CCSClassViewBinding* bound = Binding(L"V::CV");
    EXPECT_EQ(View(L"V").FindBindingForClass(L"pump"), bound);
    // SubPump has no binding of its own; the search goes on to its superclass Pump, so both names
    // give the same binding.
    EXPECT_EQ(View(L"V").FindBindingForClass(L"SubPump"), bound);
    EXPECT_EQ(View(L"V").FindBindingForClass(L"Equipment"), nullptr);
    EXPECT_EQ(View(L"V").FindBindingForClass(L""), nullptr);
    EXPECT_EQ(View(L"Datasheet").FindBindingForClass(L"SubPump"), Binding(L"Datasheet::PumpCV"));
}

// V maps r1 to CV's x, and to PumpCV's y, which PumpCV does not have.
TEST_F(ClassViewOwnBindings, AMappedAttributeIsUsedByTheCompositeAttribute)
{
    Load();
    CCSClassViewBinding* second = View(L"V").CreateViewBinding(Composite(L"PumpCV"), nullptr);
    ASSERT_NE(second, nullptr);
    // The mapping is accepted although PumpCV has no y; the missing attribute matters only when
    // usages are collected.
    EXPECT_EQ(second->SetMapping(L"r1", L"y"), EditResult::Written);
    CUsageInfo usages;
    View(L"V").FindMappedAttributeUsages(L"R1", usages);
    // Two bindings map r1, but only CV's x exists, so one usage is reported and the mapping to y
    // is passed over.
    ASSERT_EQ(usages.GetCount(), 1u);
    EXPECT_EQ(usages.GetAt(0).name, L"x");
    EXPECT_EQ(usages.GetAt(0).text, L"The Class View Attribute is mapped to Composite Attribute CV::x");
    EXPECT_EQ(usages.GetAt(0).kind, ItemCompositeViewAttribute);
    EXPECT_EQ(usages.GetAt(0).location, (CLocationObject{ItemCompositeViewAttribute, L"CV", L"x", 0}));
}

} // namespace
