/*
 * Drives the Find Attribute dialog through its widgets, over a real class store with the Output
 * pane, status bar and choosers faked. A test resolves a store item to a start, hands it to the
 * dialog with the services, works the controls by id and then reads the fakes. The memory object
 * links one opening to the next: the dialog fills its controls from it and writes them back on
 * Find or Cancel. Values meant to show at opening must therefore be put in memory before the
 * dialog is made. Find runs the search inside the click, so results can be checked as soon as the
 * click returns.
 */
#include "dialogcontrols.h"
#include "fattr_fixture.h"
#include "itemforms/formfixture.h"

#include "dialogs/findattributedlg/findattributedlgids.h"
#include "objectmodel/omvxclasslibrary.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using dlgtest::ClickControl;
using dlgtest::ExpectControl;
using dlgtest::RequireControl;
using fattrtest::FattrFixture;
using ::testing::ElementsAre;
using ::testing::Pair;

// Reads the state a user would see, which is also false when a parent widget is disabled. A
// missing control gives false too, but fails the test on the way, so a wrong id can't pass as a
// disabled control.
bool FattrEnabled(const QWidget& dialog, int id)
{
    const QWidget* control = ExpectControl(dialog, id);
    return control != nullptr && control->isEnabled();
}

// Clicks the check box of that id; a disabled one ignores it, as for a user.
void FattrTick(const QWidget& dialog, int id)
{
    // A click toggles the box, so the outcome depends on its state before: the same call ticks the
    // filter in one step and clears it in a later one. A missing box throws and ends the test.
    RequireControl<QCheckBox>(dialog, id).click();
}

// Replaces the whole text in one go instead of sending keys. The combo box must be editable, since
// setEditText does nothing on one that isn't.
void FattrTypeFind(const QWidget& dialog, const QString& text)
{
    RequireControl<QComboBox>(dialog, kFindAttributeFindWhatId).setEditText(text);
}

// The user picks the data type in its list.
void FattrPickType(const QWidget& dialog, const QString& text)
{
    auto& list = RequireControl<QComboBox>(dialog, kFindAttributeDataTypeId);
    // The text must match an entry exactly, case included; otherwise findText gives -1 and the
    // selection is cleared. Unlike a click, setCurrentIndex also works on a disabled list, which
    // lets a test change the type while the filter is off.
    list.setCurrentIndex(list.findText(text));
}

// A start is a live library, class, composite view or class view of the kind
// asked for; anything else opens no dialog.
TEST(FattrDialog, TheStartIsTheLiveItemOfTheKindAskedFor)
{
    FattrFixture fixture;
    ASSERT_TRUE(fixture.opened);
    CVXClassStore& store = fixture.Store();
    const ItemHandle pump = store.HandleOf(*fixture.Class(L"Pump"));
    const ItemHandle root = store.HandleOf(*store.GetRootLibrary());
    // A null name marks a row that must resolve to no start. The last row keeps the pump's kind
    // and item id and changes just the store id, so nothing but the store can be the reason for
    // refusing it.
    const struct {
        const char* what;
        std::int32_t kind;
        ItemHandle item;
        const wchar_t* name;
    } cases[] = {
        {"a class", ItemClass, pump, L"Pump"},
        {"the root library", ItemLibrary, root, L"Plant"},
        {"a class asked for as a class view", ItemClassView, pump, nullptr},
        {"a library asked for as a class", ItemClass, root, nullptr},
        {"nothing", ItemClass, ItemHandle{}, nullptr},
        {"an item of another store", ItemClass, {pump.storeId + 1, pump.kind, pump.itemId}, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<FindAttributeStart> start = ResolveFindAttributeStart(store, c.kind, c.item);
        ASSERT_EQ(start.has_value(), c.name != nullptr) << c.what;
        // The rows without a start end here, as reading through an empty optional is undefined.
        if (!start) continue;
        EXPECT_EQ(start->name.kind, c.kind) << c.what;
        EXPECT_EQ(start->name.name, c.name) << c.what;
    }
}

// Views start their own searches: the hit inside the view, the summary named
// after the view with its kind.
TEST(FattrDialog, FindFromACompositeViewOrAClassViewSearchesThatView)
{
    vxtest::FormFixture forms;
    const struct {
        std::int32_t kind;
        const CCSBase* view;
        const char* pattern;
        const wchar_t* name;
    } cases[] = {
        {ItemCompositeView, forms.CompositeView(L"PumpCV"), "Rating", L"PumpCV"},
        {ItemClassView, forms.ClassView(L"PumpView"), "Flush", L"PumpView"},
    };
    for (const auto& c : cases) {
        // The view is dereferenced for its handle below, so a missing one has to end the test
        // first.
        ASSERT_NE(c.view, nullptr) << c.pattern;
        // Memory and fakes are new for each view, so the first pattern and its entries can't reach
        // the second round. They are declared before the dialog and so outlive it.
        FindAttributeMemory memory;
        vxtest::FakeOutputPane output;
        vxtest::FakeMainFrameServices frame;
        std::optional<FindAttributeStart> start =
            ResolveFindAttributeStart(forms.Store(), c.kind, forms.Handle(*c.view));
        ASSERT_TRUE(start.has_value()) << c.pattern;
        CFindAttributeDlg dialog(std::move(*start), {forms.Store(), output, frame, forms.dialogs, memory});
        dialog.show();
        FattrTypeFind(dialog, QString::fromLatin1(c.pattern));
        ClickControl(dialog, kFindAttributeFindId);

        // One hit and the closing summary line make two entries, with the summary last.
        ASSERT_EQ(output.find.GetCount(), 2u) << c.pattern;
        // The hit carries the kind of an attribute within the view, while the summary below
        // carries the kind of the view itself.
        EXPECT_EQ(output.find.GetAt(0).kind, c.kind == ItemCompositeView ? ItemCompositeViewAttribute
                                                                          : ItemClassViewAttribute)
            << c.pattern;
        const CFindEntry& summary = output.find.GetAt(1);
        EXPECT_EQ(summary.text, L"Search completed - 1 matches found") << c.pattern;
        EXPECT_EQ(summary.name, c.name) << c.pattern;
        EXPECT_EQ(summary.kind, c.kind) << c.pattern;
        EXPECT_EQ(output.find.GetTitle(), QString::fromLatin1(c.pattern).toStdWString() + L" in " + c.name);
    }
}

// Checks the opening state from untouched memory, then how ticking and picking enable the other
// controls.
TEST(FattrDialog, OpensOnAClassWithTheStartValuesAndEnablesByItsControls)
{
    FattrFixture fixture;
    ASSERT_TRUE(fixture.opened);
    const auto dialog = fixture.Dialog(fixture.ClassStart(L"Pump"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Find Attribute in Pump"));
    EXPECT_EQ(RequireControl<QCheckBox>(*dialog, kFindAttributeSubObjectsId).text(),
              QStringLiteral("Search Sub-Objects"));
    EXPECT_EQ(RequireControl<QLabel>(*dialog, kFindAttributeSubObjectDepthLabelId).text(),
              QStringLiteral("Maximum Sub-Object Depth:"));
    EXPECT_TRUE(RequireControl<QCheckBox>(*dialog, kFindAttributeNameId).isChecked());
    EXPECT_FALSE(RequireControl<QCheckBox>(*dialog, kFindAttributeDescriptionId).isChecked());
    EXPECT_TRUE(RequireControl<QCheckBox>(*dialog, kFindAttributeTypeWholeWordId).isChecked());
    EXPECT_TRUE(RequireControl<QCheckBox>(*dialog, kFindAttributeInheritanceId).isChecked());
    EXPECT_EQ(RequireControl<QComboBox>(*dialog, kFindAttributeDataTypeId).currentText(), QStringLiteral("String"));
    EXPECT_EQ(RequireControl<QSpinBox>(*dialog, kFindAttributeSubObjectSpinId).maximum(), 256);

    // The flags are the enabled states expected once act has run. typeName stands for four
    // controls that change together: the type name, Browse and the two match options.
    struct Step {
        const char* what;
        std::function<void()> act;
        bool dataType, typeName, subObjectDepth, associations, subClassDepth;
    };
    // The steps share one dialog and build on each other, so their order matters. Clearing the
    // filter disables the type name although Object is still picked; picking Real then enables it
    // again with the filter still off, because a change of type looks at the type alone. Clearing
    // the sub-objects takes both their depth and the associations with it.
    const std::vector<Step> steps = {
        {"opened", [] {}, false, false, true, true, false},
        {"filter ticked", [&] { FattrTick(*dialog, kFindAttributeFilterId); }, true, false, true, true, false},
        {"Object picked", [&] { FattrPickType(*dialog, QStringLiteral("Object")); }, true, true, true, true, false},
        {"filter cleared", [&] { FattrTick(*dialog, kFindAttributeFilterId); }, false, false, true, true, false},
        {"Real picked", [&] { FattrPickType(*dialog, QStringLiteral("Real")); }, false, true, true, true, false},
        {"sub-objects cleared", [&] { FattrTick(*dialog, kFindAttributeSubObjectsId); }, false, true, false,
         false, false},
        {"sub-classes ticked", [&] { FattrTick(*dialog, kFindAttributeSubClassesId); }, false, true, false, false,
         true},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(FattrEnabled(*dialog, kFindAttributeDataTypeId), step.dataType) << step.what;
        for (int id : {kFindAttributeTypeNameId, kFindAttributeBrowseId, kFindAttributeTypeWholeWordId,
                       kFindAttributeTypeRegExpId}) {
            EXPECT_EQ(FattrEnabled(*dialog, id), step.typeName) << step.what << " " << id;
        }
        EXPECT_EQ(FattrEnabled(*dialog, kFindAttributeSubObjectDepthId), step.subObjectDepth) << step.what;
        EXPECT_EQ(FattrEnabled(*dialog, kFindAttributeAssociationsId), step.associations) << step.what;
        EXPECT_EQ(FattrEnabled(*dialog, kFindAttributeSubClassSpinId), step.subClassDepth) << step.what;
    }
}

// A library start reuses the sub-object controls for included libraries and shuts off associations
// and sub-classes.
TEST(FattrDialog, ALibraryStartSearchesTheLibraryAndItsIncludes)
{
    FattrFixture fixture;
    ASSERT_TRUE(fixture.opened);
    // Set before the dialog opens, so that the unticked box further down proves the library start
    // overrides the stored value.
    fixture.memory.searchSubClasses = true;
    const auto dialog = fixture.Dialog(fixture.LibraryStart());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Find Attribute in Plant"));
    EXPECT_EQ(RequireControl<QCheckBox>(*dialog, kFindAttributeSubObjectsId).text(),
              QStringLiteral("Search Included Libraries"));
    EXPECT_EQ(RequireControl<QLabel>(*dialog, kFindAttributeSubObjectDepthLabelId).text(),
              QStringLiteral("Maximum Library Depth:"));
    EXPECT_FALSE(FattrEnabled(*dialog, kFindAttributeAssociationsId));
    EXPECT_FALSE(FattrEnabled(*dialog, kFindAttributeSubClassesId));
    EXPECT_FALSE(FattrEnabled(*dialog, kFindAttributeSubClassSpinId));
    EXPECT_FALSE(RequireControl<QCheckBox>(*dialog, kFindAttributeSubClassesId).isChecked());

    FattrTypeFind(*dialog, QStringLiteral("Tag"));
    ClickControl(*dialog, kFindAttributeFindId);

    // A search that runs to its end accepts and hides the dialog; a cancelled one leaves it open.
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_THAT(fixture.Texts(), ElementsAre(L"Tag", L"Seal Tag", L"Search completed - 2 matches found"));
    const CFindEntry& summary = fixture.output.find.GetEntries().back();
    // For a library the summary points at no item: empty name, kind 0 and a default location. A
    // class or view start puts its own name and kind there.
    EXPECT_EQ(summary.name, L"");
    EXPECT_EQ(summary.kind, 0);
    EXPECT_EQ(summary.location, CLocationObject{});
    // The title says Library where the window caption gives the library's name, Plant.
    EXPECT_EQ(fixture.output.find.GetTitle(), L"Tag in Library");
    // Both matchers compare the whole sequence: the old list is cleared once before the new one is
    // filled, and the status bar returns to Ready after the search text.
    EXPECT_THAT(fixture.output.calls, ElementsAre("ClearFind", "FillFind"));
    EXPECT_THAT(fixture.frame.statusTexts,
                ElementsAre(Pair(0, L"Searching - Press Cancel to abort."), Pair(0, L"Ready")));
    EXPECT_FALSE(fixture.memory.searchSubClasses) << "the unticked box is stored";
    EXPECT_TRUE(fixture.errors.shown.empty());
}

TEST(FattrDialog, TheStringFilterHitsOnlyStringAttributesAndIgnoresTheTypeName)
{
    FattrFixture fixture;
    ASSERT_TRUE(fixture.opened);
    fixture.memory.filterByType = true;
    // The newest history entry becomes the type name at opening. No attribute has this type, so
    // applying it would leave no hits; the String type has to make the search pass over it.
    AddRecent(fixture.memory.typeNameHistory, L"NoSuchType");
    const auto dialog = fixture.Dialog(fixture.ClassStart(L"Pump"));
    EXPECT_FALSE(FattrEnabled(*dialog, kFindAttributeTypeNameId));
    // Enter in the pattern runs Find, the default button.
    QTest::keyClick(RequireControl<QComboBox>(*dialog, kFindAttributeFindWhatId).lineEdit(), Qt::Key_Return);

    // The pattern is empty and so matches any name, which leaves the type filter alone to pick
    // these two attributes. The empty pattern is also why the title below starts with a space.
    EXPECT_THAT(fixture.Texts(), ElementsAre(L"Tag", L"Casing.Material", L"Search completed - 2 matches found"));
    const CFindEntry& summary = fixture.output.find.GetEntries().back();
    EXPECT_EQ(summary.name, L"Pump");
    EXPECT_EQ(summary.kind, ItemClass);
    EXPECT_EQ(fixture.output.find.GetTitle(), L" in Pump");
}

// The three roads of a user's cancel while the search runs: the button, the
// Escape key and the close box.
TEST(FattrDialog, ACancelledSearchKeepsTheDialogOpenWithItsHits)
{
    const std::vector<std::pair<const char*, std::function<void(QDialog&)>>> roads = {
        {"Cancel", [](QDialog& dialog) { ClickControl(dialog, kFindAttributeCancelId); }},
        {"Escape", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
        {"close box", [](QDialog& dialog) { dialog.close(); }},
    };
    for (const auto& [road, cancel] : roads) {
        // Each road gets its own document, because the attributes appended below change the class
        // store.
        FattrFixture fixture;
        ASSERT_TRUE(fixture.opened);
        CCSClass* bulk = fixture.Class(L"Bulk");
        // 1100 matches are enough for the search to call its pump once with work still left.
        // Cancelling there is expected to leave 1001 hits.
        for (int i = 0; i < 1100; ++i) {
            ASSERT_NE(bulk->AppendAttribute((L"Extra" + std::to_wstring(i)).c_str()), nullptr);
        }
        const auto dialog = fixture.Dialog(fixture.ClassStart(L"Bulk"));
        FattrTypeFind(*dialog, QStringLiteral("Extra"));
        int pumped = 0;
        bool cancelEnabledAfter = true;
        // The search calls the pump from within the Find click, so the cancel arrives while that
        // click is still being handled, as an event from the user would.
        dialog->SetPump(SearchPump([&] {
            ++pumped;
            cancel(*dialog);
            // Cancel is disabled from the request until the search has wound down. That state is
            // gone once the Find click returns, so it is caught here; the variable starts as true
            // so that a pump that never ran fails the check.
            cancelEnabledAfter = FattrEnabled(*dialog, kFindAttributeCancelId);
        }));
        ClickControl(*dialog, kFindAttributeFindId);

        // A second call would mean the search went on after the cancel.
        EXPECT_EQ(pumped, 1) << road;
        EXPECT_FALSE(cancelEnabledAfter) << road;
        EXPECT_TRUE(dialog->isVisible()) << road;
        EXPECT_FALSE(dialog->IsSearching()) << road;
        EXPECT_TRUE(FattrEnabled(*dialog, kFindAttributeFindId)) << road;
        EXPECT_TRUE(FattrEnabled(*dialog, kFindAttributeCancelId)) << road;
        // 1001 hits and the summary make 1002 entries.
        ASSERT_EQ(fixture.output.find.GetCount(), 1002u) << road;
        EXPECT_EQ(fixture.Texts().back(), L"Search canceled - 1001 matches found") << road;
        EXPECT_EQ(fixture.frame.statusTexts.back().second, L"Ready") << road;

        // Find runs again, this time to its end, and closes the dialog.
        dialog->SetPump(SearchPump());
        // The earlier pump had to be replaced first, or it would cancel this run too. The count of
        // 1100 shows that the search starts over and doesn't add to the 1001 hits kept before.
        ClickControl(*dialog, kFindAttributeFindId);
        EXPECT_EQ(fixture.Texts().back(), L"Search completed - 1100 matches found") << road;
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << road;
        EXPECT_FALSE(dialog->isVisible()) << road;
    }
}

TEST(FattrDialog, AnInvalidTypeNameExpressionIsShownAndTheFindListKept)
{
    FattrFixture fixture;
    ASSERT_TRUE(fixture.opened);
    // The type name is used as an expression just when the filter is on and the type has names, as
    // Object does; with String the bad text would be passed over.
    fixture.memory.filterByType = true;
    fixture.memory.dataType = L"Object";
    fixture.memory.typeRegularExpression = true;
    // Placed straight into the list, so it leaves no trace in the recorded calls and shows whether
    // the failed search touched the list.
    fixture.output.find.AddFound({ItemClass, L"Earlier", L"", 0}, L"Earlier", L"earlier hit");
    const auto dialog = fixture.Dialog(fixture.ClassStart(L"Pump"));
    FattrTypeFind(*dialog, QStringLiteral("Tag"));
    RequireControl<QComboBox>(*dialog, kFindAttributeTypeNameId).setEditText(QStringLiteral("[abc"));
    ClickControl(*dialog, kFindAttributeFindId);

    EXPECT_THAT(fixture.errors.shown, ElementsAre(L"A closing bracket was expected"));
    EXPECT_THAT(fixture.Texts(), ElementsAre(L"earlier hit"));
    // Neither ClearFind nor FillFind was called, so the expression is checked before the old list
    // is given up.
    EXPECT_TRUE(fixture.output.calls.empty());
    // The controls are stored before the search fails, so both texts, even the invalid one, are in
    // the histories.
    ASSERT_EQ(fixture.memory.findHistory.size(), 1u);
    EXPECT_EQ(fixture.memory.findHistory[0].view(), L"Tag");
    ASSERT_EQ(fixture.memory.typeNameHistory.size(), 1u);
    EXPECT_EQ(fixture.memory.typeNameHistory[0].view(), L"[abc");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(fixture.frame.statusTexts.back().second, L"Ready");
}

TEST(FattrDialog, BrowseChoosesByTheDataType)
{
    FattrFixture fixture;
    ASSERT_TRUE(fixture.opened);
    fixture.memory.filterByType = true;
    // One item is queued for two item requests. The class chooser takes it, and the enumeration
    // chooser finds none left, which counts as the user cancelling.
    fixture.dialogs.chosenItems.push_back(fixture.Store().HandleOf(*fixture.Class(L"Casing")));
    fixture.dialogs.quantityTypes.push_back(L"VolumeFlow");
    const auto dialog = fixture.Dialog(fixture.ClassStart(L"Pump"));
    auto& typeName = RequireControl<QComboBox>(*dialog, kFindAttributeTypeNameId);

    FattrPickType(*dialog, QStringLiteral("Object"));
    ClickControl(*dialog, kFindAttributeBrowseId);
    EXPECT_EQ(typeName.currentText(), QStringLiteral("Casing"));
    FattrPickType(*dialog, QStringLiteral("Enumeration"));
    ClickControl(*dialog, kFindAttributeBrowseId);
    EXPECT_EQ(typeName.currentText(), QStringLiteral("Casing")) << "a cancelled chooser changes nothing";
    // The text typed so far is handed to the quantity type chooser, as the recorded request at the
    // end shows.
    typeName.setEditText(QStringLiteral("Vol"));
    FattrPickType(*dialog, QStringLiteral("Real"));
    ClickControl(*dialog, kFindAttributeBrowseId);
    EXPECT_EQ(typeName.currentText(), QStringLiteral("VolumeFlow"));

    ASSERT_EQ(fixture.dialogs.chooseItemRequests.size(), 2u);
    EXPECT_EQ(fixture.dialogs.chooseItemRequests[0].kind, ChooseItemKind::Class);
    EXPECT_EQ(fixture.dialogs.chooseItemRequests[1].kind, ChooseItemKind::Enumeration);
    EXPECT_THAT(fixture.dialogs.quantityTypeRequests, ElementsAre(L"Vol"));
}

// Cancel discards the search, not the input: the controls are stored although the dialog is
// rejected and the Output pane stays untouched.
TEST(FattrDialog, CancelWhenIdleStoresTheControlsAndCloses)
{
    FattrFixture fixture;
    ASSERT_TRUE(fixture.opened);
    const auto dialog = fixture.Dialog(fixture.ClassStart(L"Pump"));
    FattrTypeFind(*dialog, QStringLiteral("Flow"));
    FattrTick(*dialog, kFindAttributeDescriptionId);
    RequireControl<QSpinBox>(*dialog, kFindAttributeSubObjectSpinId).setValue(3);
    ClickControl(*dialog, kFindAttributeCancelId);

    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(fixture.memory.findHistory.size(), 1u);
    EXPECT_EQ(fixture.memory.findHistory[0].view(), L"Flow");
    EXPECT_TRUE(fixture.memory.description);
    EXPECT_EQ(fixture.memory.maxSubObjectDepth, 3);
    EXPECT_TRUE(fixture.output.calls.empty());

    // The next opening shows what was stored.
    const auto again = fixture.Dialog(fixture.ClassStart(L"Pump"));
    EXPECT_EQ(RequireControl<QComboBox>(*again, kFindAttributeFindWhatId).currentText(), QStringLiteral("Flow"));
    EXPECT_TRUE(RequireControl<QCheckBox>(*again, kFindAttributeDescriptionId).isChecked());
    EXPECT_EQ(RequireControl<QSpinBox>(*again, kFindAttributeSubObjectSpinId).value(), 3);
}

} // namespace
