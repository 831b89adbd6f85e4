/*
 * Turns a class view attribute into a node that leads to a class view of its own, and checks the
 * new view, its bindings, the changed attribute and the saved XML. NewNodeClassView takes the
 * attribute and works in the library that holds its definition. The fixture prepares the copied
 * files but leaves loading to the tests, as some change the files further. The refusal tests
 * record the state of the store before the call and compare it afterwards, so a partial change
 * would show.
 */
#include "classstore/allitemkinds.h"
#include "classstore/newitemfixture.h"
#include "platform/guid.h"
#include "platform/utf8.h"
#include "support/texthelpers.h"
#include "support/threaderror.h"
#include "viewsunits/csclassviewattribute.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using vxtest::Text;
using vxtest::ThreadErrorDescription;
using ::testing::HasSubstr;

// Replaces the first occurrence of the text in the fixture file.
void Rewrite(const std::string& path, const std::string& from, const std::string& to)
{
    std::string bytes = vxtest::ReadBytes(path);
    const std::size_t at = bytes.find(from);
    // A missing text is reported here instead of letting replace throw for a position past the
    // end. The assertion leaves just this helper, so the caller goes on with the failure recorded.
    ASSERT_NE(at, std::string::npos) << from;
    bytes.replace(at, from.size(), to);
    vxtest::WriteBytes(path, bytes);
}

std::vector<std::wstring> BindingNames(const CCSClassView& view)
{
    // The order of the bindings is kept, so callers compare order as well as names.
    std::vector<CCSClassViewBinding*> bindings;
    view.GetBindings(bindings);
    std::vector<std::wstring> names;
    for (const CCSClassViewBinding* binding : bindings) names.push_back(Text(binding->GetName()));
    return names;
}

// The plant set, whose root's public view PumpDatasheet is bound to the
// composite views PumpComposite and MotorComposite. Its attribute Tag is made
// a Real one with a quantity type and units, and SystemModel.vxcs gets the
// public view SkidSheet with the node attribute Frame.
class NodeViewTest : public vxtest::PlantStoreTest {
protected:
    NodeViewTest()
    {
        // Tag starts as a Real attribute with units and a quantity type, so that a test can see
        // them cleared when it becomes a node.
        Rewrite(set.File("Project/Plant.vxcl"),
                "<ClassViewAttribute Name=\"Tag\" PrimaryGUID=\"{F1E30000-0000-0000-0000-000000000011}\" "
                "Multiplicity=\"1\" Type=\"String\"></ClassViewAttribute>",
                "<ClassViewAttribute Name=\"Tag\" PrimaryGUID=\"{F1E30000-0000-0000-0000-000000000011}\" "
                "Multiplicity=\"1\" Type=\"Real\"><Units>mm</Units><QuantityType>Length</QuantityType>"
                "</ClassViewAttribute>");
        // The closing tag is replaced by the new view plus the same tag, which makes SkidSheet the
        // last element of the store.
        Rewrite(set.File("WorkspaceLibraries/DataModel/Core/SystemModel.vxcs"), "</VXClassStore>",
                "<ClassView Name=\"SkidSheet\" PrimaryGUID=\"{F1E30000-0000-0000-0000-0000000000A1}\" Visible=\"1\">"
                "<ClassViewAttribute Name=\"Frame\" PrimaryGUID=\"{F1E30000-0000-0000-0000-0000000000A2}\" "
                "Multiplicity=\"1\" Type=\"Object\"/></ClassView></VXClassStore>");
    }

    // The view must exist and have at least one attribute. When no name matches, the failure is
    // recorded and the first attribute is returned, because a reference has to refer to something.
    CCSClassViewAttribute& Node(const wchar_t* view, const wchar_t* attribute)
    {
        CCSClassView* item = store.FindItem<CCSClassView>(view);
        EXPECT_NE(item, nullptr) << Text(view);
        std::vector<CCSClassViewAttribute*> attributes;
        item->GetAttributes(attributes);
        for (CCSClassViewAttribute* candidate : attributes) {
            if (Text(candidate->GetName()) == attribute) return *candidate;
        }
        ADD_FAILURE() << "no attribute " << Text(attribute);
        return *attributes.front();
    }

    // Per library: its class view and binding counts and its modified flag.
    std::vector<std::tuple<std::size_t, std::size_t, bool>> LibraryStates() const
    {
        std::vector<std::tuple<std::size_t, std::size_t, bool>> states;
        for (const auto& library : store.GetLibraries()) {
            states.emplace_back(library->ClassViews.size(), library->ClassViewBindings.size(), library->IsModified());
        }
        return states;
    }
};

TEST_F(NodeViewTest, ANodeViewIsHiddenNamedByItsGuidAndBoundAsItsParent)
{
    Load();
    CCSClassViewAttribute& tag = Node(L"PumpDatasheet", L"Tag");
    CCSClassView* view = store.NewNodeClassView(tag);

    ASSERT_NE(view, nullptr);
    // The view is named by the text of its own GUID: 36 characters and two braces make the 38
    // checked below.
    const std::wstring name = vx::com::GuidToText(view->GetGUID());
    EXPECT_EQ(name.size(), 38u);
    EXPECT_EQ(Text(view->GetName()), name);
    EXPECT_EQ(store.FindItem<CCSClassView>(name.c_str()), view);
    ASSERT_EQ(view->GetDefinitions().size(), 1u);
    const COMClassView& definition = *view->GetDefinitions().front();
    // The definition goes to the end of the root library, where the definition of Tag lies, and is
    // not visible.
    EXPECT_EQ(&definition, Root().ClassViews.back().get());
    EXPECT_FALSE(definition.Visible);
    EXPECT_EQ(view->GetParentView(), store.FindItem<CCSClassView>(L"PumpDatasheet"));
    EXPECT_EQ(view->GetParentAttribute(), &tag);
    // The node view receives one binding for each composite view bound to its parent
    // PumpDatasheet, in the same order. A binding is named view::composite, so the names start
    // with the new GUID.
    EXPECT_EQ(BindingNames(*view), (std::vector<std::wstring>{name + L"::PumpComposite", name + L"::MotorComposite"}));

    const COMClassViewAttribute& primary = *tag.GetPrimaryDefinition();
    EXPECT_EQ(Text(primary.ClassViewName), name);
    // Units and a quantity type belong to the former Real value, so they are emptied when the
    // attribute changes to Object.
    EXPECT_EQ(primary.Type, AttributeTypeObject);
    EXPECT_TRUE(primary.QuantityType.IsEmpty());
    EXPECT_TRUE(primary.Units.IsEmpty());
    EXPECT_TRUE(Root().IsModified());
    EXPECT_FALSE(Library(L"Piping.vxci")->IsModified());

    const std::string guid = vx::WideToUtf8(name);
    const std::string saved = SavedBytes(Root());
    // The expected element holds the class view name alone, which shows that the emptied Units and
    // QuantityType are not written as empty elements.
    EXPECT_THAT(saved, HasSubstr("<ClassViewAttribute Name=\"Tag\" "
                                 "PrimaryGUID=\"{F1E30000-0000-0000-0000-000000000011}\" Multiplicity=\"1\" "
                                 "Type=\"Object\">\r\n      <ClassViewName>" +
                                 guid + "</ClassViewName>\r\n    </ClassViewAttribute>"));
    // The saved view points back to its parent by two GUIDs, one for the view and one for the
    // attribute; the latter is that of Tag, ending in 11.
    EXPECT_THAT(saved, HasSubstr("<ClassView Name=\"" + guid + "\" PrimaryGUID=\"" + guid +
                                 "\" ParentViewGUID=\"{F1E30000-0000-0000-0000-000000000001}\" "
                                 "ParentAttributeGUID=\"{F1E30000-0000-0000-0000-000000000011}\" Visible=\"0\"/>"));
    EXPECT_THAT(saved, HasSubstr("ClassViewName=\"" + guid + "\" CompositeName=\"MotorComposite\""));
}

TEST_F(NodeViewTest, ANodeThatLeadsToTheNewNameAlreadyIsLeftAsItIs)
{
    Load();
    CCSClassViewAttribute& tag = Node(L"PumpDatasheet", L"Tag");
    // A counter started after the load makes the next GUID known in advance: 0x500 gives the text
    // in next, which will be the name of the new view.
    SequentialGuidSource guids(0x500);
    ScopedGuidSource scopedGuids(guids);
    const wchar_t* next = L"{00000000-0000-0000-0000-000000000500}";
    // The attribute already leads to the name that the view is about to get. The view is still
    // made, but the attribute needs no edit and keeps its type Real, its quantity type Length and
    // its unit mm.
    tag.GetPrimaryDefinition()->ClassViewName.Assign(next);
    CCSClassView* view = store.NewNodeClassView(tag);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Text(view->GetName()), next);
    const COMClassViewAttribute& primary = *tag.GetPrimaryDefinition();
    EXPECT_EQ(primary.Type, AttributeTypeReal);
    EXPECT_EQ(Text(primary.QuantityType), L"Length");
    EXPECT_EQ(Text(primary.Units), L"mm");
}

struct RefusalCase {
    const char* name;
    const char* rootStatus;
    // Applied after the load, unlike rootStatus, which is written into the file before it.
    mode_t rootMode;
    const wchar_t* view;
    const wchar_t* node;
    // A part of the expected error text; it stops before the library's path, which differs from
    // run to run.
    const wchar_t* reason;
};

class NodeViewRefusal : public NodeViewTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(NodeViewRefusal, ChangesNothing)
{
    const RefusalCase& row = GetParam();
    Rewrite(set.File("Project/Plant.vxcl"), "Status=\"Open\"", std::string("Status=\"") + row.rootStatus + "\"");
    Load();
    // Drops the lines of the load, so that the empty log expected at the end speaks for the
    // refused call alone.
    log.Clear();
    // The root file was still writable while it was loaded, so the read-only row shows that a
    // later change of the file mode is noticed too.
    ASSERT_EQ(::chmod(set.File("Project/Plant.vxcl").c_str(), row.rootMode), 0);
    CCSClassViewAttribute& node = Node(row.view, row.node);
    // The values are copied before the call, since comparing through the definition afterwards
    // would compare it with itself.
    const std::wstring classViewName = Text(node.GetPrimaryDefinition()->ClassViewName);
    const AttributeType type = node.GetPrimaryDefinition()->Type;
    const auto states = LibraryStates();
    const std::size_t views = store.Index<CCSClassView>().size();
    const std::size_t bindings = store.Index<CCSClassViewBinding>().size();

    EXPECT_EQ(store.NewNodeClassView(node), nullptr);
    EXPECT_THAT(ThreadErrorDescription(), HasSubstr(row.reason));
    EXPECT_EQ(LibraryStates(), states);
    EXPECT_EQ(store.Index<CCSClassView>().size(), views);
    EXPECT_EQ(store.Index<CCSClassViewBinding>().size(), bindings);
    // An attribute can have definitions in several libraries, so a refusal must not leave an
    // extending one behind.
    EXPECT_EQ(node.GetDefinitions().size(), 1u);
    EXPECT_EQ(Text(node.GetPrimaryDefinition()->ClassViewName), classViewName);
    EXPECT_EQ(node.GetPrimaryDefinition()->Type, type);
    EXPECT_TRUE(log.Lines().empty());
}

// In the first two rows the error names the library that refuses. With a read-only root file it
// says instead that no definition of the attribute can be edited.
INSTANTIATE_TEST_SUITE_P(
    NewNodeClassView, NodeViewRefusal,
    ::testing::Values(
        RefusalCase{"CompiledStore", "Open", 0644, L"SkidSheet", L"Frame",
                    L"Cannot create a node view for 'SkidSheet.Frame': the library 'System Model' ("},
        RefusalCase{"ClosedRoot", "Closed", 0644, L"PumpDatasheet", L"Tag",
                    L"Cannot create a node view for 'PumpDatasheet.Tag': the library 'Plant' ("},
        RefusalCase{"ReadOnlyRootFile", "Open", 0444, L"PumpDatasheet", L"Tag",
                    L"Cannot create a node view for 'PumpDatasheet.Tag': no definition of the attribute can be "
                    L"edited"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(NodeViewTest, ANodeWithoutAPrimaryDefinitionIsRefused)
{
    Load();
    // Built by hand and not from a library, so the attribute has no definition that could be
    // changed. The view is declared first and so outlives the attribute that refers to it.
    CCSClassView view(&store);
    CCSClassViewAttribute node(&view);
    EXPECT_EQ(store.NewNodeClassView(node), nullptr);
    EXPECT_THAT(ThreadErrorDescription(), HasSubstr(L"the attribute has no primary definition in a loaded library"));
    EXPECT_FALSE(Root().IsModified());
}

} // namespace
