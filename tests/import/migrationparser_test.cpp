/*
 * Imports migration files into a loaded class library and checks the class view, composite view,
 * binding and enumerations that come out of them. The fixture loads the library and attaches a
 * recording host; a test then queues the answers for the chooser, may pass a stub service that
 * translates class names and routes, and calls Import. Successful runs are checked through the
 * store, the log and in part a golden library file. Failures are of two kinds: E_ABORT for
 * cancelling or for an error told in a message box, and other codes, described in the thread
 * error, for a file that is missing or malformed.
 */
#include "classstore/cstestsupport.h"
#include "classstore/loadfixture.h"
#include "classstore/vxclassstore.h"
#include "import/impvxmftestsupport.h"
#include "import/vxclassviewmigrationparser.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/omcompositeview.h"
#include "objectmodel/omenumeration.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/filepath.h"
#include "support/scoped_temp_folder.h"
#include "support/threaderror.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"
#include "viewsunits/csenumeration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vxtest::ScriptedChooserPrompt;
using vxtest::StubMigrationService;

// Building a std::wstring from a null pointer is undefined, so an unset text is turned into an
// empty one; a test using this does not tell the two apart.
std::wstring TextOrEmpty(const wchar_t* text) { return text != nullptr ? std::wstring(text) : std::wstring(); }

// The Sheets library of the import_vxmf set, loaded with GUIDs from a counter;
// the migration files lie beside its folder.
class MigrationParserTest : public vxtest::FixtureStoreTest {
protected:
    // The counter starts at a fixed number, so a run hands out the same GUIDs each time and the
    // saved library can be compared with a golden file.
    MigrationParserTest() : FixtureStoreTest("import_vxmf"), guids_(0x100), scopedGuids_(guids_) {}

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // loaded root.
        ASSERT_EQ(store.LoadRootLibrary(set.WideFile("Project/Sheets.vxcl")).GetRootResult(), S_OK);
        // Attached after the load, so the refreshes the host counts come from the import alone.
        store.SetClassStoreHost(&host);
        // Drops what loading wrote, because the tests compare the complete log.
        log.Clear();
    }
    // The host is a member of this class and is destroyed before the base class members, so it is
    // detached while it still exists.
    void TearDown() override { store.SetClassStoreHost(nullptr); }

    // The file name is relative to the fixture set. Without a service no class or route is
    // queried, and the names in the file are used as they are.
    HRESULT Import(const char* file, IVXMigrationService* service = nullptr)
    {
        return VXClassViewMigrationParser::ImportMigrationFile(*store.GetRootLibrary(), store, set.WideFile(file),
                                                               service);
    }

    // Saves the root to its own path and reads that file back. The save is checked with EXPECT
    // because the function returns a value, which rules out the ASSERT macros.
    std::string SavedRoot()
    {
        OMLibraryFileWriter writer;
        COMVXClassLibrary& root = *store.GetRootLibrary();
        EXPECT_EQ(root.Save(writer), S_OK);
        return vxtest::ReadBytes(vx::ToNativePath(root.GetPath().view()));
    }

    // Reads the expected library from the fixtures folder, not from the set the test works on.
    std::string Golden(const std::string& name) const
    {
        return vxtest::ReadBytes(std::string(VX_FIXTURES_DIR) + "/stores/import_vxmf/expected/" + name);
    }

    // Gives null when the store has no class view of that name, which the failure tests use to
    // show that nothing was left behind.
    CCSClassView* View(const wchar_t* name) const { return store.FindItem<CCSClassView>(name); }
    CCSCompositeView* Composite(const wchar_t* name) const { return store.FindItem<CCSCompositeView>(name); }
    // The index also holds the hidden views behind node attributes, so an import with nodes raises
    // this count by more than one.
    std::size_t ClassViewCount() const { return store.Index<CCSClassView>().size(); }
    std::size_t CompositeViewCount() const { return store.Index<CCSCompositeView>().size(); }

    // Holds the scripted answers and records the choices offered and the boxes shown. Answers must
    // be set before Import, as the parser asks while it runs.
    ScriptedChooserPrompt chooser;
    vxtest::RecordingStoreHost host;

private:
    // Must be declared before scopedGuids_, which is constructed from it; members are destroyed in
    // reverse order, so the counter also outlives the scope that uses it.
    SequentialGuidSource guids_;
    ScopedGuidSource scopedGuids_;
};

TEST_F(MigrationParserTest, BuildsTheViewTheNewCompositeViewAndTheirBinding)
{
    chooser.answers = {L"NewCompositeViewFor_DS1"};

    ASSERT_EQ(Import("Flow.vxmf"), S_OK);

    ASSERT_EQ(chooser.choices.size(), 1u);
    EXPECT_EQ(chooser.choices[0].title, L"Choose Item");
    // The two composite views of the store and the name for a new one appear together in
    // alphabetical order. The new name is built from the view's name, DS1, and is preselected
    // although no such view exists yet.
    EXPECT_EQ(chooser.choices[0].names,
              (std::vector<std::wstring>{L"AnotherPumpComposite", L"NewCompositeViewFor_DS1", L"PumpComposite"}));
    EXPECT_EQ(chooser.choices[0].initial, L"NewCompositeViewFor_DS1");
    const CCSClassView* view = View(L"DS1");
    ASSERT_NE(view, nullptr);
    const CCSClassViewAttribute* flow = view->FindAttribute(L"Flow");
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->GetDataType(), AttributeTypeReal);
    EXPECT_EQ(TextOrEmpty(flow->GetQuantityType()), L"VolumeFlow");
    CCSCompositeView* composite = Composite(L"NewCompositeViewFor_DS1");
    ASSERT_NE(composite, nullptr);
    // The new composite view takes its class from the file.
    EXPECT_EQ(composite->GetPrimaryDefinition()->ClassName.view(), L"Pump");
    const CCSCompositeViewAttribute* target = composite->FindAttribute(L"Flow");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(TextOrEmpty(target->GetRoute()), L"Flow");
    EXPECT_EQ(TextOrEmpty(target->GetQuantityType()), L"VolumeFlow");
    const CCSClassViewBinding* binding = view->FindBinding(*composite);
    ASSERT_NE(binding, nullptr);
    // The binding's name joins the names of both views with "::".
    EXPECT_EQ(TextOrEmpty(binding->GetName()), L"DS1::NewCompositeViewFor_DS1");
    EXPECT_EQ(TextOrEmpty(binding->GetMappedCompositeAttribute(L"Flow")), L"Flow");
    // The attribute has a route, yet the counts are zero: only queries to a service are counted,
    // and none was passed.
    EXPECT_EQ(log.Lines(), std::vector<std::wstring>{L"[2] 0 Routes Queried, 0 Routes Found, 0 Routes Translated"});
    EXPECT_EQ(host.workspaceRefreshes, 1);
    EXPECT_TRUE(chooser.boxes.empty());
    EXPECT_EQ(SavedRoot(), Golden("Flow.vxcl"));
}

// One choice in the composite view prompt and the binding target that must follow from it.
struct PickCase {
    const char* name;
    // An empty text stands for OK without a choice, which is not the same as cancelling.
    std::wstring answer;
    const wchar_t* composite;
    // The composite attribute that Flow of the class view must end up bound to; its name may
    // differ, since routes are what is matched.
    const wchar_t* mappedTo;
};

// Runs the same import of Flow.vxmf once for each answer.
class MigrationCompositePick : public MigrationParserTest, public ::testing::WithParamInterface<PickCase> {};

// OK without a choice takes the first name of the list; an existing view is
// used as it is, its attribute of the same route (in any case) taken over.
TEST_P(MigrationCompositePick, UsesTheChosenCompositeView)
{
    const PickCase& run = GetParam();
    chooser.answers = {run.answer};
    // Counted before the import, so that an equal count afterwards shows that no new composite
    // view was made.
    const std::size_t composites = CompositeViewCount();

    ASSERT_EQ(Import("Flow.vxmf"), S_OK);

    EXPECT_EQ(CompositeViewCount(), composites);
    CCSCompositeView* composite = Composite(run.composite);
    ASSERT_NE(composite, nullptr);
    const CCSClassViewBinding* binding = View(L"DS1")->FindBinding(*composite);
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(TextOrEmpty(binding->GetMappedCompositeAttribute(L"Flow")), run.mappedTo);
}

// PumpComposite already has an attribute Rate with the route Flow, so the binding goes to Rate and
// not to a new Flow. The answer pumpcomposite finds the same view, so names are matched in any
// case. The empty answer falls to AnotherPumpComposite, the first name in the list.
INSTANTIATE_TEST_SUITE_P(
    Picks, MigrationCompositePick,
    ::testing::Values(PickCase{"ExistingWithTheRoute", L"PumpComposite", L"PumpComposite", L"Rate"},
                      PickCase{"ExistingInOtherCase", L"pumpcomposite", L"PumpComposite", L"Rate"},
                      PickCase{"NothingChosen", L"", L"AnotherPumpComposite", L"Flow"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    const char* file;
    // A nullopt cancels the chooser; a text is the chosen name. Rows without an answer script no
    // choice at all.
    std::vector<std::optional<std::wstring>> answers;
    // Stays empty for the cancelled chooser, since users who cancel need no message.
    std::vector<std::wstring> boxes;
    std::vector<std::wstring> logLines;
};

// Runs one file for each way an import can be stopped with E_ABORT.
class MigrationFailure : public MigrationParserTest, public ::testing::WithParamInterface<FailureCase> {};

// Whatever stops a file, the user is told once, and the store saves as it
// did before: no class view, no composite view made for the file stays.
TEST_P(MigrationFailure, TellsTheUserAndLeavesTheStoreAsItWas)
{
    const FailureCase& run = GetParam();
    chooser.answers.assign(run.answers.begin(), run.answers.end());
    // The baseline is saved by the same writer as the later result, so the two differ only if the
    // import changed the store.
    const std::string before = SavedRoot();
    const std::size_t views = ClassViewCount();
    const std::size_t composites = CompositeViewCount();

    EXPECT_EQ(Import(run.file), E_ABORT);

    std::vector<std::wstring> boxes;
    for (const ScriptedChooserPrompt::Box& box : chooser.boxes) {
        boxes.push_back(box.text);
        EXPECT_EQ(box.caption, L"Error detected");
    }
    EXPECT_EQ(boxes, run.boxes);
    EXPECT_EQ(ClassViewCount(), views);
    EXPECT_EQ(CompositeViewCount(), composites);
    EXPECT_EQ(View(L"DS1"), nullptr);
    EXPECT_EQ(Composite(L"NewCompositeViewFor_DS1"), nullptr);
    EXPECT_EQ(log.Lines(), run.logLines);
    // The workspace is refreshed only after an import that succeeded.
    EXPECT_EQ(host.workspaceRefreshes, 0);
    EXPECT_EQ(SavedRoot(), before);
}

// ReferencedViewMissing fails late, after the composite view was chosen, so it is the row that
// shows a new composite view being taken back. TakenName is refused with the name spelled
// existing, while the store's view is Existing, so the clash is found in any case. In
// InvalidViewName the name A.B is first skipped with a log line; the file is then left without a
// view name and ends with the same message as NoViewName.
INSTANTIATE_TEST_SUITE_P(
    Files, MigrationFailure,
    ::testing::Values(
        FailureCase{"ClassNotFound", "NoClass.vxmf", {}, {L"The class Nope could not be found."}, {}},
        FailureCase{"ChooserCancelled", "Flow.vxmf", {std::nullopt}, {}, {}},
        FailureCase{"ViewNameTaken", "TakenName.vxmf", {}, {L"The class view existing already exists."}, {}},
        FailureCase{"ReferencedViewMissing",
                    "MissingView.vxmf",
                    {L"NewCompositeViewFor_DS1"},
                    {L"The referenced class view Missing does not exists."},
                    {}},
        FailureCase{"NoViewName", "NoViewName.vxmf", {}, {L"The migration file does not give a valid class view name."}, {}},
        FailureCase{"InvalidViewName",
                    "DottedName.vxmf",
                    {},
                    {L"The migration file does not give a valid class view name."},
                    {L"[3]     The name A.B is not valid; the element was skipped"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A composite view that was there before the file stays, losing only the
// binding of the file's view; what the file gave its attributes stays too.
TEST_F(MigrationParserTest, AFailureKeepsACompositeViewThatExisted)
{
    chooser.answers = {L"PumpComposite"};

    // The same file as in the ReferencedViewMissing row, but with an existing composite view
    // chosen.
    EXPECT_EQ(Import("MissingView.vxmf"), E_ABORT);

    CCSCompositeView* composite = Composite(L"PumpComposite");
    ASSERT_NE(composite, nullptr);
    std::vector<CCSClassViewBinding*> bindings;
    composite->GetBindings(bindings);
    EXPECT_TRUE(bindings.empty());
    EXPECT_EQ(View(L"DS1"), nullptr);
    // The undo is therefore not complete for an existing composite view, which is why this test
    // does not compare the saved root with one from before, as the failure rows do.
    EXPECT_EQ(TextOrEmpty(composite->FindAttribute(L"Rate")->GetQuantityType()), L"VolumeFlow");
}

TEST_F(MigrationParserTest, AMalformedFileFailsWithItsPlaceAndLeavesNoView)
{
    chooser.answers = {L"NewCompositeViewFor_DS1"};
    const std::string before = SavedRoot();
    const std::size_t views = ClassViewCount();

    const HRESULT result = Import("Truncated.vxmf");

    EXPECT_TRUE(Failed(result));
    // E_ABORT would mean that the user had cancelled or been told already. Here no box is shown,
    // so the caller gets another code and finds the reason in the thread error.
    EXPECT_NE(result, E_ABORT);
    const std::wstring reason = vxtest::ThreadErrorDescription();
    // Only the file name is looked for, which keeps the test independent of the parser's wording;
    // the full text is printed when the check fails.
    EXPECT_NE(reason.find(L"Truncated.vxmf"), std::wstring::npos) << reason;
    EXPECT_TRUE(chooser.boxes.empty());
    EXPECT_EQ(ClassViewCount(), views);
    EXPECT_EQ(Composite(L"NewCompositeViewFor_DS1"), nullptr);
    EXPECT_EQ(SavedRoot(), before);
}

// A file that cannot be opened is reported like a malformed one: a code other than E_ABORT and a
// thread error with the file's name.
TEST_F(MigrationParserTest, AMissingFileFailsNamingIt)
{
    const std::size_t views = ClassViewCount();

    const HRESULT result = Import("Absent.vxmf");

    EXPECT_TRUE(Failed(result));
    EXPECT_NE(result, E_ABORT);
    const std::wstring reason = vxtest::ThreadErrorDescription();
    EXPECT_NE(reason.find(L"Absent.vxmf"), std::wstring::npos) << reason;
    EXPECT_EQ(ClassViewCount(), views);
}

// Migration files come from outside: an entity naming another file is not
// read, and the file builds nothing.
TEST_F(MigrationParserTest, AnExternalEntityIsNeverRead)
{
    const std::size_t views = ClassViewCount();

    EXPECT_TRUE(Failed(Import("Entity.vxmf")));

    EXPECT_EQ(ClassViewCount(), views);
    // An expanded entity could bring text of the other file in as a name, so the names of all
    // class views are searched as well as their number compared.
    for (const auto& entry : store.Index<CCSClassView>()) {
        EXPECT_EQ(TextOrEmpty(entry.item->GetName()).find(L"VXClassLibrary"), std::wstring::npos);
    }
}

TEST_F(MigrationParserTest, OptionListsBecomeEnumerationsExceptYesAndNo)
{
    ASSERT_EQ(Import("Options.vxmf"), S_OK);

    EXPECT_TRUE(chooser.choices.empty()) << "no class, no composite view to choose";
    const CCSClassView* view = View(L"DS1");
    ASSERT_NE(view, nullptr);
    const CCSClassViewAttribute* running = view->FindAttribute(L"Running");
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->GetDataType(), AttributeTypeEnumeration);
    // A list of yes and no is given the enumeration eYesOrNo, and no enumeration is created for
    // Running, as the next check shows.
    EXPECT_EQ(TextOrEmpty(running->GetEnumName()), L"eYesOrNo");
    EXPECT_EQ(store.FindItem<CCSEnumeration>(L"EnumerationFor_DS1_Running"), nullptr);
    const CCSClassViewAttribute* size = view->FindAttribute(L"Size");
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->GetDataType(), AttributeTypeEnumeration);
    // The generated name is made of the view's and the attribute's name: DS1 and Size give
    // EnumerationFor_DS1_Size.
    EXPECT_EQ(TextOrEmpty(size->GetEnumName()), L"EnumerationFor_DS1_Size");
    const CCSEnumeration* sizes = store.FindItem<CCSEnumeration>(L"EnumerationFor_DS1_Size");
    ASSERT_NE(sizes, nullptr);
    std::vector<COMOption*> options;
    sizes->GetOptions(options);
    std::vector<std::pair<std::wstring, std::int32_t>> seen;
    for (const COMOption* option : options) seen.emplace_back(option->Name.view(), option->IntegerValue);
    // The values follow the order of the options in the list, counted from 0: S is 0, M is 1 and L
    // is 2.
    EXPECT_EQ(seen, (std::vector<std::pair<std::wstring, std::int32_t>>{{L"S", 0}, {L"M", 1}, {L"L", 2}}));
    EXPECT_EQ(SavedRoot(), Golden("Options.vxcl"));
}

// Two routes that come to the same one share a composite view attribute; the
// log shows every query, and the counts close the file.
TEST_F(MigrationParserTest, TranslatesTheClassAndEveryRouteThroughTheService)
{
    const vx::com::ComPtr<StubMigrationService> service = vx::com::MakeRef<StubMigrationService>();
    service->classes = {{L"OldPump", L"Pump"}};
    // Three kinds of answer: OldFlow gets a different route, FLOW the same one in other case, and
    // Length comes back unchanged. Unknown is left out, so the service finds nothing for it.
    service->routes = {{L"OldFlow", L"Flow"}, {L"FLOW", L"Flow"}, {L"Length", L"Length"}};
    chooser.answers = {L"PumpComposite"};

    ASSERT_EQ(Import("Routes.vxmf", service.Get()), S_OK);

    EXPECT_EQ(service->classQueries, std::vector<std::wstring>{L"OldPump"});
    // Routes are asked for with the translated class Pump, not with OldPump, so the class has to
    // be translated before the first route.
    EXPECT_EQ(service->routeQueries, (std::vector<std::pair<std::wstring, std::wstring>>{
                                         {L"Pump", L"OldFlow"}, {L"Pump", L"FLOW"}, {L"Pump", L"Unknown"},
                                         {L"Pump", L"Length"}}));
    // Four routes are queried and three found, all but Unknown. Only OldFlow counts as translated,
    // because FLOW and Flow differ in case alone; that is also why its line says Queried and not
    // Translated.
    EXPECT_EQ(log.Lines(), (std::vector<std::wstring>{
                               L"[1]     Mapping Class OldPump",
                               L"[1]     Translated Class Pump",
                               L"[1]     Mapping Route = \"OldFlow\"       Translated Route Found = \" Flow \" ",
                               L"[1]     Mapping Route = \"FLOW\"       Queried Route Found = \" Flow \" ",
                               L"[1]     Mapping Route = \"Unknown\"       No Translated Route Found",
                               L"[1]     Mapping Route = \"Length\"       Queried Route Found = \" Length \" ",
                               L"[2] 4 Routes Queried, 3 Routes Found, 1 Routes Translated",
                           }));
    CCSCompositeView* composite = Composite(L"PumpComposite");
    std::vector<CCSCompositeViewAttribute*> attributes;
    composite->GetAttributes(attributes);
    std::vector<std::wstring> routes;
    for (const CCSCompositeViewAttribute* attribute : attributes) routes.push_back(TextOrEmpty(attribute->GetRoute()));
    // Four queried routes lead to three attributes: OldFlow and FLOW both come to Flow, and
    // Unknown is kept as the file has it.
    EXPECT_EQ(routes, (std::vector<std::wstring>{L"Flow", L"Unknown", L"Length"}));
    const CCSClassView* view = View(L"DS1");
    const CCSClassViewBinding* binding = view->FindBinding(*composite);
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(TextOrEmpty(binding->GetMappedCompositeAttribute(L"Flow")), L"Rate");
    // FlowAgain shares the target Rate with Flow, so a composite attribute can be bound to more
    // than one attribute of the class view.
    EXPECT_EQ(TextOrEmpty(binding->GetMappedCompositeAttribute(L"FlowAgain")), L"Rate");
    EXPECT_EQ(TextOrEmpty(binding->GetMappedCompositeAttribute(L"Tag")), L"Tag");
    // Neither side had a quantity type: the class attribute the route reaches gives it to both.
    EXPECT_EQ(TextOrEmpty(view->FindAttribute(L"Length")->GetQuantityType()), L"Length");
    EXPECT_EQ(TextOrEmpty(composite->FindAttribute(L"Length")->GetQuantityType()), L"Length");
    EXPECT_EQ(TextOrEmpty(view->FindAttribute(L"Flow")->GetQuantityType()), L"VolumeFlow");
    EXPECT_EQ(TextOrEmpty(composite->FindAttribute(L"Rate")->GetQuantityType()), L"VolumeFlow");
}

// A failing service is shown at once and the file's own names are used.
TEST_F(MigrationParserTest, AFailingServiceIsShownAndTheImportGoesOnUntranslated)
{
    const vx::com::ComPtr<StubMigrationService> service = vx::com::MakeRef<StubMigrationService>();
    service->failClasses = true;
    service->failingRoutes = {{L"Flow", true}};
    chooser.answers = {L"NewCompositeViewFor_DS1"};

    // Failures of the service do not stop the import, so the result is S_OK although two errors
    // are shown.
    ASSERT_EQ(Import("Flow.vxmf", service.Get()), S_OK);

    // One error for the class query and one for the route query, in the order in which they are
    // made.
    EXPECT_EQ(errors.shown,
              (std::vector<std::wstring>{L"The class mappings are not loaded", L"The route mappings are not loaded"}));
    // The failed query leaves its line open: the counts follow on it.
    EXPECT_EQ(log.Lines(),
              (std::vector<std::wstring>{
                  L"[1]     Mapping Class Pump",
                  L"[1]     Mapping Route = \"Flow\"   1 Routes Queried, 0 Routes Found, 0 Routes Translated"}));
    const CCSCompositeView* composite = Composite(L"NewCompositeViewFor_DS1");
    ASSERT_NE(composite, nullptr);
    EXPECT_EQ(TextOrEmpty(composite->FindAttribute(L"Flow")->GetRoute()), L"Flow");
}

// A Node names a node attribute of the file's view: a new one leads to a new
// hidden view, a known one (in any case) to the view it has. The node counts
// run on over all nodes; the file's own count only its direct attributes.
TEST_F(MigrationParserTest, NodesFillHiddenViewsAndCountTheirRoutesTogether)
{
    const vx::com::ComPtr<StubMigrationService> service = vx::com::MakeRef<StubMigrationService>();
    service->routes = {{L"Length", L"Length"}};
    chooser.answers = {L"NewCompositeViewFor_DS1"};
    const std::size_t views = ClassViewCount();

    ASSERT_EQ(Import("Nodes.vxmf", service.Get()), S_OK);

    // The two new views are DS1 and the hidden view of Nozzles. A Node that names Nozzles again
    // fills the view that is there and adds none.
    EXPECT_EQ(ClassViewCount(), views + 2);
    const CCSClassView* view = View(L"DS1");
    ASSERT_NE(view, nullptr);
    std::vector<CCSClassViewAttribute*> attributes;
    view->GetAttributes(attributes);
    // Fatal, because the second attribute is taken by its index below.
    ASSERT_EQ(attributes.size(), 2u);
    const CCSClassViewAttribute* nozzles = attributes[1];
    EXPECT_EQ(TextOrEmpty(nozzles->GetName()), L"Nozzles");
    EXPECT_EQ(TextOrEmpty(nozzles->GetMultiplicity()), L"n");
    const CCSClassView* nodeView = nozzles->GetReferencedClassView();
    ASSERT_NE(nodeView, nullptr);
    // Having a parent view sets the hidden node view apart from a view such as DS1.
    EXPECT_TRUE(nodeView->HasParentView());
    std::vector<CCSClassViewAttribute*> below;
    nodeView->GetAttributes(below);
    std::vector<std::wstring> names;
    for (const CCSClassViewAttribute* attribute : below) names.push_back(TextOrEmpty(attribute->GetName()));
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Size", L"Link", L"Rating"}));
    const CCSClassViewAttribute* link = nodeView->FindAttribute(L"Link");
    EXPECT_EQ(link->GetDataType(), AttributeTypeObject);
    EXPECT_EQ(TextOrEmpty(link->GetClassViewName()), L"Existing");
    const CCSCompositeView* composite = Composite(L"NewCompositeViewFor_DS1");
    ASSERT_NE(composite, nullptr);
    // The node view has a binding of its own to the composite view chosen for the file; its
    // attributes are not mapped through the binding of DS1.
    const CCSClassViewBinding* binding = nodeView->FindBinding(*composite);
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(TextOrEmpty(binding->GetMappedCompositeAttribute(L"Size")), L"Size");
    // The first two count lines close the two nodes. The second node makes no query, and still its
    // line reads 1, 1, 0, because the node counts are carried on. The last line is for the direct
    // attributes of DS1, which have no route to query, so it starts from zero. Length comes back
    // unchanged and is therefore found but not translated.
    EXPECT_EQ(log.Lines(), (std::vector<std::wstring>{
                               L"[1]     Mapping Class Pump",
                               L"[1]     Translated Class Pump",
                               L"[1]     Mapping Route = \"Length\"       Queried Route Found = \" Length \" ",
                               L"[2] 1 Routes Queried, 1 Routes Found, 0 Routes Translated",
                               L"[2] 1 Routes Queried, 1 Routes Found, 0 Routes Translated",
                               L"[2] 0 Routes Queried, 0 Routes Found, 0 Routes Translated",
                           }));
    EXPECT_EQ(SavedRoot(), Golden("Nodes.vxcl"));
}

} // namespace
