/*
 * Runs the upgrade of format 0 libraries and checks what it leaves in memory, in the log, on disk
 * and in the questions to the user. The fixture copies two old files into a temporary folder,
 * loads them root first and offers the upgrade under a GUID source counting from 1, so that a test
 * can name each new GUID by its number. LoadFixtures has to run before Offer, which works on the
 * loaded list. A table of libraries built by hand then covers formats and file names that the two
 * files do not have.
 */
#include "objectmodel/omlegacyupgrade.h"

#include "globalinclude/capturingsinks.h"
#include "globalinclude/headlessuserprompt.h"
#include "globalinclude/userprompt.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/omlegacyupgradetargets.h"
#include "objectmodel/omlibraryfilewriter.h"
#include "objectmodel/omtestsupport.h"
#include "objectmodel/omvxclasslibrary.h"
#include "platform/utf8.h"
#include "support/scoped_temp_folder.h"
#include "support/texthelpers.h"
#include "support/threaderror.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using vxtest::FakeLibraryOwner;
using vxtest::RecordingHost;
using vxtest::ScopedModuleCapture;
using vxtest::ScopedTempFolder;
using vxtest::Text;

const std::string kLegacyDir = VX_FIXTURES_DIR "/legacy/";

// A user who reads every notice and gives the queued answers (no when none is left).
class ScriptedPrompt final : public IUserPrompt {
public:
    void Notify(std::wstring_view text) override { notices.emplace_back(text); }
    bool AskYesNo(std::wstring_view text, bool defaultAnswer) override
    {
        questions.emplace_back(text);
        defaults.push_back(defaultAnswer);
        // An empty queue means no, whatever default the caller passed, so a question the test did
        // not plan for is not agreed to by accident.
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::vector<std::wstring> notices;
    std::vector<std::wstring> questions;
    std::vector<bool> defaults;
    std::deque<bool> answers;
};

// Gives the first GUID of a source started at n, which is also the nth GUID of a source counting
// from 1.
vx::com::Guid Sequential(std::uint64_t n) { return SequentialGuidSource(n).Create(); }

std::vector<std::wstring> PassLines()
{
    // Logged once for each library that is really upgraded. The order of the passes also decides
    // which number a definition gets from a counting source.
    return {L"Upgrade - Create GUIDs\n",
            L"Upgrade - Create GUIDs for Enumerations\n",
            L"Upgrade - Create GUIDs for Classes\n",
            L"Upgrade - Create GUIDs for Associations\n",
            L"Upgrade - Create GUIDs for Class Views\n",
            L"Upgrade - Create GUIDs for Class View Attributes\n",
            L"Upgrade - Create GUIDs for Composite Views\n",
            L"Upgrade - Create GUIDs for Bindings\n"};
}

// Old.qcl (the root, including OldBase.qcl) and OldBase.qcl, copied into a
// temporary folder and read as the class store reads them, the root first.
class LegacyUpgradeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tests upgrade, save and create files beside these two, so they work on copies and
        // leave the fixtures as they are.
        for (const char* name : {"Old.qcl", "OldBase.qcl"}) {
            std::filesystem::copy_file(kLegacyDir + name, folder_.File(name));
        }
    }

    void LoadFixtures()
    {
        // The reader counts from 1000 and the upgrade from 1, so a GUID given while reading can't
        // be mistaken for one the upgrade gave.
        SequentialGuidSource readerGuids(1000);
        ScopedGuidSource scope(readerGuids);
        for (const char* name : {"Old.qcl", "OldBase.qcl"}) {
            auto library = std::make_unique<COMVXClassLibrary>(&store_);
            ASSERT_EQ(library->Load(folder_.WideFile(name)), S_OK) << vxtest::ThreadErrorDescription();
            libraries_.push_back(std::move(library));
        }
        // The root is the library that becomes .vxcl; one that is not the root becomes .vxci.
        store_.SetRoot(libraries_[0].get());
    }

    // The loader's step, with GUIDs counted from 1.
    bool Offer()
    {
        SequentialGuidSource guids;
        ScopedGuidSource scope(guids);
        return OfferLegacyUpgrade(libraries_, prompt_, targets_);
    }

    COMVXClassLibrary& Old() { return *libraries_[0]; }
    COMVXClassLibrary& OldBase() { return *libraries_[1]; }

    ScopedTempFolder folder_;
    // The order of these members matters: store_ takes the address of host_, and the libraries are
    // built with the address of store_. Members are destroyed in reverse, so each outlives those
    // that point to it.
    RecordingHost host_;
    FakeLibraryOwner store_{&host_};
    std::vector<std::unique_ptr<COMVXClassLibrary>> libraries_;
    ScriptedPrompt prompt_;
    LegacyUpgradeTargets targets_;
};

TEST_F(LegacyUpgradeTest, OpeningTellsTheUserOnceAndLogsEveryPass)
{
    LoadFixtures();
    ScopedModuleCapture capture(LogSeverity::Trace);
    ASSERT_TRUE(Offer());

    EXPECT_EQ(prompt_.notices, std::vector<std::wstring>{
                                   L"This library or one of its dependent libraries has not been upgraded.\r\n"
                                   L"This may take a few minutes."});
    // One heading, eight pass lines for each of the two libraries, then two steps that each go
    // through both libraries: 1 + 2 * 8 + 4 = 21 lines.
    std::vector<std::wstring> expected{L"Upgrading QCL\n"};
    for (int library = 0; library < 2; ++library) {
        for (const std::wstring& line : PassLines()) expected.push_back(line);
    }
    expected.insert(expected.end(), {L"Upgrade - Create Bindings\n", L"Upgrade - Create Bindings\n",
                                     L"Upgrade - Finalize\n", L"Upgrade - Finalize\n"});
    EXPECT_EQ(capture.pane.Texts(), expected);
    EXPECT_EQ(capture.pane.lines[0].colour, kRgbBlack);
    EXPECT_EQ(capture.pane.lines[1].colour, kRgbGrey);
    // Only files that existed before the upgrade are kept as targets, and the folder holds none of
    // the new names yet.
    EXPECT_TRUE(targets_.empty());
}

TEST_F(LegacyUpgradeTest, LibrariesMoveToCurrentNamesInMemoryOnly)
{
    LoadFixtures();
    const std::string oldBytes = vxtest::ReadBytes(folder_.File("Old.qcl"));
    ASSERT_TRUE(Offer());

    EXPECT_EQ(Text(Old().GetPath()), folder_.WideFile("Old.vxcl"));
    EXPECT_EQ(Text(Old().GetFileName()), L"Old.vxcl");
    EXPECT_EQ(Text(OldBase().GetPath()), folder_.WideFile("OldBase.vxci"));
    EXPECT_EQ(Text(OldBase().GetFileName()), L"OldBase.vxci");
    ASSERT_EQ(Old().Includes.size(), 2u);
    EXPECT_EQ(Text(Old().Includes[0]->FileName), L"OldBase.vxci");
    EXPECT_EQ(Text(Old().Includes[1]->FileName), L"Units.vxcs");
    for (const auto& library : libraries_) {
        EXPECT_EQ(library->Format, 1);
        EXPECT_TRUE(library->IsModified());
        EXPECT_FALSE(library->Compiled);
    }
    // Two libraries give two notifications, although the upgrade changes many things in each of
    // them.
    EXPECT_EQ(host_.flags, (std::vector<bool>{true, true}));

    // The new names are for a later save: until then the old file keeps its bytes and no new file
    // appears.
    EXPECT_EQ(vxtest::ReadBytes(folder_.File("Old.qcl")), oldBytes);
    EXPECT_FALSE(std::filesystem::exists(folder_.File("Old.vxcl")));
    EXPECT_FALSE(std::filesystem::exists(folder_.File("OldBase.vxci")));
}

TEST_F(LegacyUpgradeTest, ImplementsRecordsBecomeBindings)
{
    LoadFixtures();
    ASSERT_TRUE(Offer());

    const COMCompositeView& composite = *Old().CompositeViews.at(0);
    EXPECT_TRUE(composite.Implements.empty());
    const auto& bindings = Old().ClassViewBindings;
    ASSERT_EQ(bindings.size(), 3u);
    EXPECT_EQ(Text(bindings[0]->Name), L"Summary::PumpCV");

    const COMClassViewBinding& viewA = *bindings[1];
    EXPECT_EQ(Text(viewA.Name), L"ViewA::PumpCV");
    EXPECT_EQ(Text(viewA.ClassViewName), L"ViewA");
    EXPECT_EQ(Text(viewA.CompositeName), L"PumpCV");
    EXPECT_EQ(viewA.Library, &Old());
    EXPECT_TRUE(viewA.MultiMap);
    EXPECT_TRUE(viewA.Read);
    EXPECT_FALSE(viewA.Write);
    // Bindings are created after the GUID passes have run, so those made from Implements records
    // have no GUID. The first binding was there before and got one in its pass.
    EXPECT_TRUE(viewA.PrimaryGUID.IsNull());
    EXPECT_TRUE(viewA.ReferenceGUID.IsNull());
    ASSERT_EQ(viewA.Mappings.size(), 2u);
    EXPECT_EQ(Text(viewA.Mappings[0]->From), L"a");
    EXPECT_EQ(Text(viewA.Mappings[0]->To), L"x");
    EXPECT_EQ(Text(viewA.Mappings[1]->From), L"b");
    EXPECT_EQ(Text(viewA.Mappings[1]->To), L"y");

    const COMClassViewBinding& viewB = *bindings[2];
    EXPECT_EQ(Text(viewB.Name), L"ViewB::PumpCV");
    EXPECT_TRUE(viewB.Mappings.empty());
    EXPECT_TRUE(viewB.MultiMap);
    EXPECT_TRUE(OldBase().ClassViewBindings.empty());
}

TEST_F(LegacyUpgradeTest, EveryDefinitionGetsANewGuidInPassOrder)
{
    LoadFixtures();
    ASSERT_TRUE(Offer());

    // One counter runs on through the passes. The first class takes 1, its attributes 2 and 3, the
    // second class 4, the association and its roles 5 to 7. Class views differ from classes: all
    // the views come first, 8 to 10, and their attributes follow in a pass of their own from 11.
    const COMClass& pump = *Old().Classes[0];
    EXPECT_EQ(pump.PrimaryGUID, Sequential(1));
    EXPECT_EQ(pump.Attributes[1]->PrimaryGUID, Sequential(3));
    EXPECT_EQ(Old().Classes[1]->PrimaryGUID, Sequential(4));
    const COMAssociation& association = *Old().Associations[0];
    EXPECT_EQ(association.PrimaryGUID, Sequential(5));
    EXPECT_EQ(association.Roles[0].PrimaryGUID, Sequential(6));
    EXPECT_EQ(association.Roles[1].PrimaryGUID, Sequential(7));
    EXPECT_EQ(Old().ClassViews[2]->PrimaryGUID, Sequential(10));
    EXPECT_EQ(Old().ClassViews[1]->Attributes[0]->PrimaryGUID, Sequential(15));
    const COMCompositeView& composite = *Old().CompositeViews[0];
    EXPECT_EQ(composite.PrimaryGUID, Sequential(16));
    EXPECT_EQ(composite.Attributes[1]->PrimaryGUID, Sequential(18));
    EXPECT_EQ(Old().ClassViewBindings[0]->PrimaryGUID, Sequential(19));
    // The passes of the root library end at 19 before those of the included one begin, so its
    // first enumeration gets 20.
    EXPECT_EQ(OldBase().Enumerations[0]->PrimaryGUID, Sequential(20));
    EXPECT_EQ(OldBase().ClassViews[0]->Attributes[0]->PrimaryGUID, Sequential(22));
    // Options get none of their own.
    EXPECT_TRUE(OldBase().Enumerations[0]->Options[0]->PrimaryGUID.IsNull());
}

TEST_F(LegacyUpgradeTest, AttributesLeadingToInvisibleViewsLinkThem)
{
    LoadFixtures();
    ASSERT_TRUE(Offer());

    const COMClassView& viewA = *Old().ClassViews[0];
    const COMClassView& node = *Old().ClassViews[1];
    const COMClassView& summary = *Old().ClassViews[2];
    ASSERT_EQ(Text(node.Name), L"NodeView1");
    // The view that the attribute leads to points back to it by the GUID the upgrade has just
    // given, so the link depends on the attribute having its new GUID.
    EXPECT_EQ(node.ParentAttributeGUID, viewA.Attributes[2]->PrimaryGUID);
    EXPECT_EQ(node.ParentAttributeGUID, Sequential(13));
    EXPECT_EQ(node.ParentViewGUID, viewA.PrimaryGUID);
    EXPECT_TRUE(summary.ParentAttributeGUID.IsNull());
    EXPECT_TRUE(summary.ParentViewGUID.IsNull());
}

TEST_F(LegacyUpgradeTest, SecondRunChangesNothing)
{
    LoadFixtures();
    ASSERT_TRUE(Offer());
    const vx::com::Guid pump = Old().Classes[0]->PrimaryGUID;
    // Copied into a string of its own, so that the comparison below does not read the library's
    // path twice.
    const std::wstring path(Old().GetPath().view());

    ScopedModuleCapture capture(LogSeverity::Trace);
    // The first run left both libraries at format 1, so there is nothing to offer and no second
    // notice.
    EXPECT_FALSE(Offer());
    // Called directly, past the check in the offer, and outside the counting scope: a GUID
    // replaced by mistake would be a random one here and not the same 1 again.
    UpgradeLegacyLibraries(libraries_, targets_);
    EXPECT_EQ(prompt_.notices.size(), 1u);
    EXPECT_EQ(Old().Classes[0]->PrimaryGUID, pump);
    EXPECT_EQ(Old().ClassViewBindings.size(), 3u);
    EXPECT_EQ(Text(Old().GetPath()), path);
    EXPECT_EQ(capture.pane.Texts(),
              (std::vector<std::wstring>{L"Upgrading QCL\n", L"Upgrade - Create GUIDs\n", L"Upgrade - Create GUIDs\n",
                                         L"Upgrade - Create Bindings\n", L"Upgrade - Create Bindings\n",
                                         L"Upgrade - Finalize\n", L"Upgrade - Finalize\n"}));
}

TEST_F(LegacyUpgradeTest, SavedUpgradeMatchesTheCurrentFormat)
{
    LoadFixtures();
    ASSERT_TRUE(Offer());
    OMLibraryFileWriter writer;
    for (const auto& library : libraries_) ASSERT_EQ(library->Save(writer), S_OK) << vxtest::ThreadErrorDescription();

    // A comparison of whole files works because the GUIDs are counted and so come out the same in
    // every run.
    EXPECT_EQ(vxtest::ReadBytes(folder_.File("Old.vxcl")), vxtest::ReadBytes(kLegacyDir + "Old.upgraded.vxcl"));
    EXPECT_EQ(vxtest::ReadBytes(folder_.File("OldBase.vxci")),
              vxtest::ReadBytes(kLegacyDir + "OldBase.upgraded.vxci"));
}

TEST_F(LegacyUpgradeTest, AnExistingTargetIsWarnedAboutAndKeptUntilTheUserAgrees)
{
    // Written before the upgrade runs, since the upgrade itself looks for files that already have
    // the new names.
    vxtest::WriteBytes(folder_.File("Old.vxcl"), "edited since the last upgrade");
    LoadFixtures();
    ScopedModuleCapture capture(LogSeverity::Trace);
    ASSERT_TRUE(Offer());

    const std::wstring target = folder_.WideFile("Old.vxcl");
    const std::wstring warning = L"Warning the upgraded library \"Old\" is to be saved as " + target +
                                 L", which already exists; you will be asked before it is replaced\n";
    ASSERT_EQ(capture.pane.lines.size(), 22u);
    EXPECT_EQ(capture.pane.lines[19].text, L"Upgrade - Finalize\n");
    EXPECT_EQ(capture.pane.lines[20].text, warning);
    EXPECT_EQ(capture.pane.lines[20].colour, kRgbRed);
    EXPECT_TRUE(targets_.Contains(target));
    EXPECT_FALSE(targets_.Contains(folder_.WideFile("OldBase.vxci")));

    // Four calls use up two answers: the first for the root is refused, the included library is
    // not a target and goes through unasked, the second for the root is agreed to, and after that
    // the root is no longer asked about.
    prompt_.answers = {false, true};
    EXPECT_FALSE(targets_.ConfirmSave(Old(), prompt_));
    EXPECT_TRUE(targets_.ConfirmSave(OldBase(), prompt_));
    EXPECT_TRUE(targets_.ConfirmSave(Old(), prompt_));
    EXPECT_TRUE(targets_.ConfirmSave(Old(), prompt_));
    ASSERT_EQ(prompt_.questions.size(), 2u);
    EXPECT_EQ(prompt_.questions[0], L"The upgraded library \"Old\" is to be saved as " + target +
                                        L".\nThat file existed before the upgrade and may hold changes made since "
                                        L"then.\nDo you want to replace it?");
    EXPECT_EQ(prompt_.defaults, (std::vector<bool>{false, false}));
    // ConfirmSave only asks; even after a yes the file is untouched until something saves.
    EXPECT_EQ(vxtest::ReadBytes(folder_.File("Old.vxcl")), "edited since the last upgrade");
}

TEST_F(LegacyUpgradeTest, AReadOnlyExistingTargetGetsTheReadOnlyWarningToo)
{
    vxtest::WriteBytes(folder_.File("OldBase.vxci"), "kept");
    ASSERT_EQ(::chmod(folder_.File("OldBase.vxci").c_str(), 0444), 0);
    LoadFixtures();
    ScopedModuleCapture capture(LogSeverity::Trace);
    ASSERT_TRUE(Offer());

    const std::wstring target = folder_.WideFile("OldBase.vxci");
    const std::vector<std::wstring> lines = capture.pane.Texts();
    // The included library is finalized last, so its two warnings close the log, the existing file
    // before the read-only one.
    const std::vector<std::wstring> tail(lines.end() - 3, lines.end());
    EXPECT_EQ(tail, (std::vector<std::wstring>{
                        L"Upgrade - Finalize\n",
                        L"Warning the upgraded library \"OldBase\" is to be saved as " + target +
                            L", which already exists; you will be asked before it is replaced\n",
                        L"Warning a change has been made to the read-only library \"OldBase\"\n  The file " + target +
                            L" must be made writeable before you can save your changes\n"}));
    EXPECT_TRUE(targets_.Contains(target));
}

TEST(LegacyUpgradeOffer, CurrentLibrariesAreNotOffered)
{
    FakeLibraryOwner store;
    std::vector<std::unique_ptr<COMVXClassLibrary>> libraries;
    libraries.push_back(std::make_unique<COMVXClassLibrary>(&store));
    libraries[0]->Format = 1;
    store.SetRoot(libraries[0].get());
    ScriptedPrompt prompt;
    LegacyUpgradeTargets targets;
    ScopedModuleCapture capture(LogSeverity::Trace);
    EXPECT_FALSE(OfferLegacyUpgrade(libraries, prompt, targets));
    EXPECT_TRUE(prompt.notices.empty());
    EXPECT_TRUE(capture.debug.lines.empty());
}

// A library of the given format and path holding one composite view with an
// Implements record and one class, as a store's root or include.
struct FormatCase {
    std::int32_t format;
    // Decides the place in the list, 0 for the root and 1 otherwise, and with it the expected
    // extension.
    bool root;
    const wchar_t* path;
    const wchar_t* include;
    // After the upgrade; null when nothing may change.
    const wchar_t* newPath;
    const wchar_t* newInclude;
};

class LegacyUpgradeFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(LegacyUpgradeFormatTest, OnlyFormatZeroChanges)
{
    const FormatCase& c = GetParam();
    FakeLibraryOwner store;
    std::vector<std::unique_ptr<COMVXClassLibrary>> libraries;
    libraries.push_back(std::make_unique<COMVXClassLibrary>(&store));
    libraries.push_back(std::make_unique<COMVXClassLibrary>(&store));
    store.SetRoot(libraries[0].get());
    COMVXClassLibrary& library = *libraries[c.root ? 0 : 1];
    library.Format = c.format;
    library.SetPath(c.path);
    library.AddInclude().FileName = OwnedString(c.include);
    COMClass& definition = library.AddClass();
    // Far from the counter used below, which starts at 1, so a replaced GUID always differs from
    // this one.
    definition.PrimaryGUID = Sequential(500);
    COMCompositeView& view = library.AddCompositeView();
    view.Name = OwnedString(L"CV");
    view.Implements.push_back(std::make_unique<COMImplements>());
    view.Implements[0]->Name = OwnedString(L"View");
    // The other library is at format 1, so it stays out of the upgrade and takes no GUIDs.
    libraries[c.root ? 1 : 0]->Format = 1;

    SequentialGuidSource guids;
    ScopedGuidSource scope(guids);
    LegacyUpgradeTargets targets;
    UpgradeLegacyLibraries(libraries, targets);

    const bool upgraded = c.format == 0;
    EXPECT_EQ(library.Format, upgraded ? 1 : c.format);
    EXPECT_EQ(library.IsModified(), upgraded);
    // The new names are null in rows where nothing may change, so they are read only when the
    // library is upgraded.
    EXPECT_EQ(Text(library.GetPath()), upgraded ? c.newPath : c.path);
    EXPECT_EQ(Text(library.Includes[0]->FileName), upgraded ? c.newInclude : c.include);
    EXPECT_EQ(definition.PrimaryGUID == Sequential(500), !upgraded);
    EXPECT_EQ(view.Implements.size(), upgraded ? 0u : 1u);
    EXPECT_EQ(library.ClassViewBindings.size(), upgraded ? 1u : 0u);
}

// The rows at format 0 show the renaming: the extension is matched in any letter case while the
// stem keeps its own, an included file becomes .vxci even under a root, current names stay,
// "x.qcl.bak" stays because .qcl is not its last extension, and a bare ".qcl" becomes ".vxci".
INSTANTIATE_TEST_SUITE_P(
    Libraries, LegacyUpgradeFormatTest,
    ::testing::Values(FormatCase{0, true, L"/lib/ROOT.QCL", L"Base.QcL", L"/lib/ROOT.vxcl", L"Base.vxci"},
                      FormatCase{0, false, L"/lib/Base.qcl", L"Deep.qcl", L"/lib/Base.vxci", L"Deep.vxci"},
                      FormatCase{0, true, L"/lib/Plant.vxcl", L"Units.vxcs", L"/lib/Plant.vxcl", L"Units.vxcs"},
                      FormatCase{0, false, L"x.qcl.bak", L".qcl", L"x.qcl.bak", L".vxci"},
                      FormatCase{1, true, L"/lib/Old.qcl", L"Base.qcl", nullptr, nullptr},
                      FormatCase{-1, false, L"/lib/Old.qcl", L"Base.qcl", nullptr, nullptr}));

TEST(LegacyUpgradeTargets, HeadlessSaveNeverReplacesAnExistingTarget)
{
    COMVXClassLibrary library;
    library.SetPath(L"/lib/Old.vxcl");
    LegacyUpgradeTargets targets;
    targets.Add(L"/lib/Old.vxcl");
    std::FILE* stream = std::tmpfile();
    ASSERT_NE(stream, nullptr);
    HeadlessUserPrompt prompt(stream);
    EXPECT_FALSE(targets.ConfirmSave(library, prompt));
    // A refused save keeps the path among the targets, so the next save has to ask again.
    EXPECT_TRUE(targets.Contains(L"/lib/Old.vxcl"));
    std::fclose(stream);
}

} // namespace
