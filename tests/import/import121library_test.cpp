/*
 * Imports a 12.1 library and its units file into a working store and checks where the items land,
 * what is saved, what the log shows and what a failure leaves behind. The fixture loads the
 * working store in its constructor, so a test starts from that store with one library, sets the
 * user's log level, runs the import and reads the store or the log. Error displays and prompts are
 * reached through registries, so the two test classes for them install themselves when built and
 * put the previous one back when destroyed.
 */
#include "import/import121library.h"

#include "classstore/csclass.h"
#include "globalinclude/errordisplayregistry.h"
#include "globalinclude/userpromptregistry.h"
#include "import/impwalktestsupport.h"
#include "objectmodel/ominclude.h"
#include "support/texthelpers.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <stdexcept>

#include <string>
#include <vector>

namespace {

using vxtest::HasLine;
using vxtest::MentionsAnywhere;

class Import121LibraryTest : public vxtest::ImportWalkTest {
protected:
    Import121LibraryTest() { LoadWork(); }

    // Sets the user's level, imports the Plant library with its units, and checks that the level
    // is the same afterwards. The result goes back to the caller, which can then stop its test on
    // a failure.
    HRESULT ImportPlant(LogSeverity level)
    {
        SetUserLevel(level);
        const HRESULT result = Import121Library(store, File("legacy/Plant.qcl"), File("legacy/PlantUnits.xml"));
        EXPECT_EQ(UserLevel(), level);
        return result;
    }

    std::vector<std::wstring> OwnedFileNames() const
    {
        std::vector<std::wstring> names;
        // Each file name is copied into a string of its own, so the list does not depend on the
        // libraries staying loaded.
        for (const auto& library : store.GetLibraries()) names.emplace_back(library->GetFileName().view());
        return names;
    }

    std::vector<std::wstring> RootIncludes()
    {
        std::vector<std::wstring> names;
        for (const auto& include : Root().Includes) names.push_back(vxtest::Text(include->FileName));
        return names;
    }

    template <class Item>
    std::wstring LibraryFileOf(const wchar_t* name) const
    {
        const Item* item = store.FindItem<Item>(name);
        if (item == nullptr || item->GetPrimaryDefinition() == nullptr) return L"<none>";
        return std::wstring(item->GetPrimaryDefinition()->Library->GetFileName().view());
    }
};

TEST_F(Import121LibraryTest, LegacyLibraryArrivesInTheExpectedLibraries)
{
    ASSERT_EQ(ImportPlant(LogSeverity::Detail), S_OK);

    EXPECT_EQ(OwnedFileNames(), (std::vector<std::wstring>{L"W.vxcl", L"Pumps.vxci", L"CustomUOMs.vxci"}));
    // The order differs from the store's list above: the store holds Pumps.vxci before
    // CustomUOMs.vxci, while the root names CustomUOMs.vxci first. The two lists are therefore
    // checked apart.
    EXPECT_EQ(RootIncludes(), (std::vector<std::wstring>{L"CustomUOMs.vxci", L"Pumps.vxci"}));
    EXPECT_EQ(LibraryFileOf<CCSClass>(L"Pump"), L"W.vxcl");
    EXPECT_EQ(LibraryFileOf<CCSClassView>(L"PumpDS"), L"W.vxcl");
    EXPECT_EQ(LibraryFileOf<CCSCompositeView>(L"PumpCV"), L"W.vxcl");
    // A binding is found by the names of its class view and its composite view, joined by "::".
    EXPECT_EQ(LibraryFileOf<CCSClassViewBinding>(L"PumpDS::PumpCV"), L"W.vxcl");
    EXPECT_EQ(LibraryFileOf<CCSClass>(L"Impeller"), L"Pumps.vxci");
    EXPECT_EQ(LibraryFileOf<CCSUnitSet>(L"SI"), L"CustomUOMs.vxci");
    EXPECT_EQ(LibraryFileOf<CCSQuantityType>(L"Length"), L"CustomUOMs.vxci");

    const CCSClassViewBinding* binding = store.FindItem<CCSClassViewBinding>(L"PumpDS::PumpCV");
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(vxtest::Text(binding->GetMappedCompositeAttribute(L"Flow")), L"Flow");
}

TEST_F(Import121LibraryTest, SavedFilesMatchAndLegacyFilesStayAsTheyWere)
{
    ASSERT_EQ(ImportPlant(LogSeverity::Detail), S_OK);

    // Whole files are compared byte for byte, so a change in item order, in GUIDs or in formatting
    // fails too, not just a missing item.
    EXPECT_EQ(SavedBytes(Root()), Expected("W.vxcl"));
    EXPECT_EQ(SavedBytes(*store.FindIncludedLibrary(L"Pumps.vxci")), Expected("Pumps.vxci"));
    EXPECT_EQ(SavedBytes(*store.FindIncludedLibrary(L"CustomUOMs.vxci")), Expected("CustomUOMs.vxci"));
    for (const char* legacy : {"legacy/Plant.qcl", "legacy/Pumps.qcl", "legacy/PlantUnits.xml"}) {
        SCOPED_TRACE(legacy);
        EXPECT_EQ(vxtest::ReadBytes(set.File(legacy)), Original(legacy));
    }
    // The import must not leave a converted library beside the legacy one.
    EXPECT_FALSE(vx::LookUpFile(File("legacy/Plant.vxcl")).has_value());

}

struct LevelCase {
    const char* label;
    LogSeverity level;
    bool loadShown;
};

TEST_F(Import121LibraryTest, TemporaryStoreSpeaksOnlyAtHigh)
{
    const LevelCase cases[] = {
        {"Normal", LogSeverity::Detail, false},
        {"High", LogSeverity::Trace, true},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case gets a new store read from disk. After the first import the items would
        // already be there, and the second case would no longer log the same copying.
        CVXClassStore work;
        work.SetModulePath(set.ModulePath());
        ASSERT_EQ(work.LoadRootLibrary(File("w/W.vxcl")).GetRootResult(), S_OK);
        log.Clear();
        SetUserLevel(c.level);
        ASSERT_EQ(Import121Library(work, File("legacy/Plant.qcl"), File("legacy/PlantUnits.xml")), S_OK);
        EXPECT_EQ(UserLevel(), c.level);

        EXPECT_EQ(HasLine(log, 2, L"Loading 12.1 Library " + File("legacy/Plant.qcl")), c.loadShown);
        // The line has no end of its own: the next shown text continues it.
        EXPECT_EQ(MentionsAnywhere(log, L"Converting 12.1 structures from new format"), c.loadShown);
        if (!c.loadShown) {
            // Not one line of the temporary store: the walk's first line comes first.
            ASSERT_FALSE(log.Lines().empty());
            EXPECT_EQ(log.Lines().front(), L"[2] Copying Unit Set SI");
        }
        // The temporary store's detail lines never show.
        EXPECT_FALSE(MentionsAnywhere(log, L"Upgrade - Create GUIDs"));
        EXPECT_FALSE(MentionsAnywhere(log, L"Loading Include Library"));
        // The walk speaks at the user's own level.
        EXPECT_TRUE(HasLine(log, 2, L"Copying Unit Set SI"));
        EXPECT_TRUE(HasLine(log, 2, L"Copying class Impeller"));
        EXPECT_TRUE(HasLine(log, 2, L"Copying Class View Binding PumpDS::PumpCV"));
    }
}

// Runs at Trace, the level that shows more than Detail, so that the absence of a line means the
// step did not happen and not that it was hidden.
TEST_F(Import121LibraryTest, SkipKeysKeepNodeWithoutPlantItemAndLeaveTheMapperView)
{
    ASSERT_EQ(ImportPlant(LogSeverity::Trace), S_OK);

    EXPECT_FALSE(store.FindClass(L"Node")->HasSuperClass(L"PlantItem"));
    EXPECT_FALSE(MentionsAnywhere(log, L"Adding superclass PlantItem"));
    EXPECT_EQ(store.FindItem<CCSClassView>(L"ObjectMapperPumpAround"), nullptr);
    EXPECT_FALSE(MentionsAnywhere(log, L"ObjectMapperPumpAround"));
}

struct FailedLoadCase {
    const char* label;
    const char* library;
    const wchar_t* shownText;
};

// A root whose include is malformed or missing reads whole itself: the store
// is only part of the library all the same, and none of it is imported.
TEST_F(Import121LibraryTest, LibraryThatCannotBeReadChangesNothing)
{
    // The cases share one working store. That works because none may change it: a case that did
    // would make the checks of the later ones fail as well.
    const FailedLoadCase cases[] = {
        {"missing", "legacy/Missing.qcl", L"Could not open the library file"},
        {"truncated", "bad/Truncated.qcl", L"Fatal error"},
        {"truncated include", "bad/TruncatedInclude.qcl", L"Fatal error"},
        {"missing include", "bad/MissingInclude.qcl", L"Could not find library include Absent.qcl"},
    };
    for (const FailedLoadCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Shown messages add up over the cases, so the list is emptied first. Exactly one message
        // is then expected for each failure.
        errors.shown.clear();
        SetUserLevel(LogSeverity::Detail);
        const HRESULT result = Import121Library(store, File(c.library), File("legacy/PlantUnits.xml"));

        EXPECT_TRUE(Failed(result));
        EXPECT_EQ(UserLevel(), LogSeverity::Detail);
        ASSERT_EQ(errors.shown.size(), 1u);
        EXPECT_NE(errors.shown[0].find(c.shownText), std::wstring::npos);
        EXPECT_EQ(store.GetLibraries().size(), 1u);
        EXPECT_FALSE(Root().IsModified());
        // The units file given here is readable, and SI still must not arrive: a library that
        // fails to load stops the units import too.
        EXPECT_EQ(store.FindItem<CCSUnitSet>(L"SI"), nullptr);
        EXPECT_EQ(store.FindClass(L"Gauge"), nullptr);
        EXPECT_FALSE(MentionsAnywhere(log, L"Copying"));
    }
}

// An error display that throws, and a prompt that counts the wait cursor: an
// exception out of the import still restores the level and ends the wait.
class ThrowingErrorDisplay final : public IErrorDisplay {
public:
    // Install returns the display that was there before, which the destructor puts back. Objects
    // of this kind must therefore end in the reverse order of their making, as local variables do.
    ThrowingErrorDisplay() : previous_(ErrorDisplayRegistry::Install(this)) {}
    ~ThrowingErrorDisplay() { ErrorDisplayRegistry::Install(previous_); }
    // A copy would put the previous display back in its own destructor, while the first object is
    // still meant to be installed.
    ThrowingErrorDisplay(const ThrowingErrorDisplay&) = delete;
    ThrowingErrorDisplay& operator=(const ThrowingErrorDisplay&) = delete;

    void Show(std::wstring_view, WindowHandle) override { throw std::runtime_error("display failed"); }

private:
    IErrorDisplay* previous_;
};

class WaitCountingPrompt final : public IUserPrompt {
public:
    WaitCountingPrompt() : previous_(UserPromptRegistry::Install(this)) {}
    ~WaitCountingPrompt() { UserPromptRegistry::Install(previous_); }
    WaitCountingPrompt(const WaitCountingPrompt&) = delete;
    WaitCountingPrompt& operator=(const WaitCountingPrompt&) = delete;

    void Notify(std::wstring_view) override {}
    bool AskYesNo(std::wstring_view, bool defaultAnswer) override { return defaultAnswer; }
    // Adds one when a wait starts and takes one away when it ends, so zero means that starts and
    // ends match. A plain flag would miss a wait that is started twice and ended once.
    void SetWaitCursor(bool busy) override { depth += busy ? 1 : -1; }

    int depth = 0;

private:
    IUserPrompt* previous_;
};

TEST_F(Import121LibraryTest, ExceptionRestoresLevelAndEndsTheWait)
{
    WaitCountingPrompt waits;
    ThrowingErrorDisplay display;
    // Three different levels are tried, because a level restored to a fixed value would pass for
    // one of them and fail for the others.
    for (const LogSeverity level : {LogSeverity::Trace, LogSeverity::Detail, LogSeverity::Progress}) {
        SetUserLevel(level);
        // The missing file makes the import report an error, and the display throws while showing
        // it. The exception has to pass through the import to the test, with the cleanup done on
        // the way.
        EXPECT_THROW((void)Import121Library(store, File("legacy/Missing.qcl"), L""), std::runtime_error);
        EXPECT_EQ(UserLevel(), level);
        EXPECT_EQ(waits.depth, 0);
    }
    EXPECT_EQ(store.GetLibraries().size(), 1u);
}

// The store is already loaded when the file is locked, so the import has to notice the state at
// the time it copies. It still returns S_OK: a class with no library to go to is logged and left
// out.
TEST_F(Import121LibraryTest, ReadOnlyWorkingRootTakesNoCopy)
{
    ASSERT_EQ(::chmod(set.File("w/W.vxcl").c_str(), 0444), 0);
    ASSERT_EQ(ImportPlant(LogSeverity::Detail), S_OK);

    EXPECT_TRUE(HasLine(log, 3, L"No writeable library to copy class Pump to."));
    EXPECT_EQ(store.FindClass(L"Pump"), nullptr);
}

// Valve is looked for first, to show that the import did run. Without that line the two empty
// indexes would prove nothing.
TEST_F(Import121LibraryTest, ItemsWithoutNameAreLeftOut)
{
    ASSERT_EQ(Import121Library(store, File("bad/Unnamed.qcl"), L""), S_OK);

    EXPECT_TRUE(HasLine(log, 2, L"Copying class Valve"));
    EXPECT_EQ(store.Index<CCSClassView>().size(), 0u);
    EXPECT_EQ(store.Index<CCSCompositeView>().size(), 0u);
}

// Two empty paths are a valid call with nothing to do: the result is S_OK, and the root must not
// be marked as modified.
TEST_F(Import121LibraryTest, BothPathsEmptyImportNothing)
{
    SetUserLevel(LogSeverity::Trace);
    ASSERT_EQ(Import121Library(store, L"", L""), S_OK);

    EXPECT_EQ(store.GetLibraries().size(), 1u);
    EXPECT_FALSE(Root().IsModified());
    EXPECT_FALSE(MentionsAnywhere(log, L"Converting"));
    EXPECT_FALSE(MentionsAnywhere(log, L"Copying"));
}

// Without a library path there is nothing to convert, but the units still get their own
// CustomUOMs.vxci, just as in a full import.
TEST_F(Import121LibraryTest, OnlyUnitsFileBringsItsUnits)
{
    SetUserLevel(LogSeverity::Trace);
    ASSERT_EQ(Import121Library(store, L"", File("legacy/PlantUnits.xml")), S_OK);

    EXPECT_FALSE(MentionsAnywhere(log, L"Converting"));
    EXPECT_EQ(LibraryFileOf<CCSQuantityType>(L"Length"), L"CustomUOMs.vxci");
    EXPECT_EQ(LibraryFileOf<CCSUnitSet>(L"SI"), L"CustomUOMs.vxci");
    EXPECT_EQ(store.FindClass(L"Pump"), nullptr);
}

} // namespace
