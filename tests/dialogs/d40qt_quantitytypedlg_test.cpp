/*
 * Exercises the quantity type dialog and the unit dialog it opens, from control states down to the
 * saved library. Unit, default and display order edits are held in the dialog's own records and
 * lists; OK carries them to the store and Cancel drops them. Modal dialogs and choosers are
 * scripted, so a test must queue its answer before the click that opens one. Since SetUp itself
 * edits the library, it clears the modified flag afterwards, and the tests then read that flag as
 * the effect of the dialog.
 */
#include "d40qttestsupport.h"
#include "dialogs/librarydlgtestsupport.h"
#include "itemforms/formfixture.h"

#include "dialogs/quantitytypedlg/quantitytypedlg.h"
#include "dialogs/quantitytypedlg/quantitytypedlgids.h"
#include "dialogs/quantitytypedlg/realedit.h"
#include "dialogs/quantitytypedlg/uomdlg.h"
#include "dialogs/quantitytypedlg/uomorderlist.h"
#include "classstore/custompropertyedits.h"
#include "platform/guid.h"
#include "viewsunits/csquantitytype.h"
#include "viewsunits/csunitset.h"
#include "viewsunits/csuom.h"
#include "shell/itemtypeicons.h"
#include "support/gridlinepixels.h"
#include "support/iconpixels.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using d40qttest::ChooserPrompt;
using d40qttest::RequireControl;
using libdlgtest::WhenModal;

// The forms' set with a unit set "SI" whose Mass default is "t", and a
// prompt that scripts the unit choosers.
class QuantityTypeDialog : public ::testing::Test {
protected:
    // The checks here are fatal, since every test builds on these units and on the SI default for
    // Mass.
    void SetUp() override
    {
        ASSERT_TRUE(fx.LoadedWhole());
        ASSERT_NE(fx.Store().NewUnitSet(L"SI", nullptr), nullptr);
        ASSERT_EQ(fx.QuantityType(L"Mass")->SetUnitSetUOM(L"SI", L"t"), EditResult::Written);
        // The unit set and the default have just changed the library; clearing the flag makes a
        // later IsModified speak for the dialog alone.
        fx.Library("Forms.vxcl")->SetModified(false);
    }

    // A null name opens the dialog for a new type, and preset then names the base to start with.
    // The decimal comma is passed in explicitly, so results do not depend on the locale of the
    // machine.
    std::unique_ptr<CQuantityTypeDlg> Open(const wchar_t* name, const std::wstring& preset = {})
    {
        CCSQuantityType* item = name != nullptr ? fx.QuantityType(name) : nullptr;
        auto dialog = std::make_unique<CQuantityTypeDlg>(fx.Store(), fx.dialogs, item, nullptr, preset, QChar(u','));
        dialog->show();
        return dialog;
    }
    // Sends a real mouse click, which a disabled button ignores.
    static void Click(const QWidget& dialog, int id)
    {
        QTest::mouseClick(&RequireControl<QPushButton>(dialog, id), Qt::LeftButton);
    }
    // Reads the texts as shown, top row first, so a comparison checks the order of the rows too.
    static QStringList Column(const QWidget& dialog, int listId, int column)
    {
        QStringList texts;
        const auto& list = RequireControl<QTreeWidget>(dialog, listId);
        for (int row = 0; row < list.topLevelItemCount(); ++row) texts.append(list.topLevelItem(row)->text(column));
        return texts;
    }
    // Matches the whole text of column 0 and wants exactly one such row. The ASSERT leaves only
    // this helper, so the calling test goes on after a failure.
    static void SelectRow(const QWidget& dialog, int listId, const QString& text)
    {
        auto& list = RequireControl<QTreeWidget>(dialog, listId);
        const QList<QTreeWidgetItem*> rows = list.findItems(text, Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1) << text.toStdString();
        list.setCurrentItem(rows.front());
    }
    static void PickBase(const QWidget& dialog, const QString& text)
    {
        auto& combo = RequireControl<QComboBox>(dialog, kQtDlgBaseTypeId);
        const int index = combo.findText(text);
        ASSERT_GE(index, 0);
        combo.setCurrentIndex(index);
        // setCurrentIndex does not send activated, which Qt keeps for choices made by the user, so
        // the signal is sent by hand.
        emit combo.activated(index);
    }
    // Reads the store and not the dialog, so it shows whether an edit has been written yet.
    std::vector<std::wstring> UomNames(const wchar_t* name)
    {
        std::vector<CCSUOM*> uoms;
        fx.QuantityType(name)->GetUOMs(uoms);
        std::vector<std::wstring> names;
        for (const CCSUOM* uom : uoms) names.emplace_back(uom->GetName());
        return names;
    }

    // "Flow", defined in the 0444 include and extended in the root: editable,
    // not fully writable.
    COMQuantityType& DefineLockedFlow()
    {
        // Definitions are added directly to the libraries, past the store's editing calls, which
        // is how a locked include can get one. The primary is returned so that a test can add to
        // it.
        COMQuantityType& primary = fx.Library("FormsLocked.vxci")->AddQuantityType();
        primary.Name = OwnedString(L"Flow");
        primary.PrimaryGUID = vx::com::NewGuid();
        primary.AddUOM().Name = OwnedString(L"l/s");
        COMQuantityType& extension = fx.Library("Forms.vxcl")->AddQuantityType();
        extension.Name = OwnedString(L"Flow");
        // The extension names its primary by GUID; the shared name alone is not the link.
        extension.ReferenceGUID = primary.PrimaryGUID;
        // Must come after both definitions are in place, since it is this step that makes the
        // store take them in as one item.
        fx.Store().Combine();
        return primary;
    }

    vxtest::FormFixture fx;
    // Choosers take their replies from answers, and an empty queue acts as a cancel. The lists
    // offered and the messages shown are recorded for the checks.
    ChooserPrompt prompt;
};

// The dialog reads and shows numbers with the comma it was given, while the file always takes a
// point: "2,5" is typed, 2.5 is stored and Factor="2.5" is saved.
TEST_F(QuantityTypeDialog, NewTypeWithAUnitTypedInCommaNotationIsSavedWithAPoint)
{
    auto dialog = Open(nullptr);
    EXPECT_EQ(RequireControl<QComboBox>(*dialog, kQtDlgBaseTypeId).currentText(), QStringLiteral("<none>"));
    EXPECT_TRUE(vxtest::SameIcon(dialog->windowIcon(), WorkspaceNodeIcon(ItemQuantityType)));
    EXPECT_TRUE(RequireControl<QPushButton>(*dialog, kQtDlgAddId).isEnabled());
    RequireControl<QLineEdit>(*dialog, kQtDlgNameId).setText(QStringLiteral("Flow"));
    // Must exist before the click on Add: that click does not return until the unit dialog closes,
    // so the script has to work from inside it.
    WhenModal<CUOMDlg> user([](CUOMDlg& uom) {
        RequireControl<QLineEdit>(uom, 1163).setText(QStringLiteral("m3/h"));
        RequireControl<CRealEdit>(uom, 1191).setText(QStringLiteral("2,5"));
        QTest::mouseClick(&RequireControl<QPushButton>(uom, 1), Qt::LeftButton);
    });
    Click(*dialog, kQtDlgAddId);
    // Without this check a unit dialog that failed to open would show up only as a puzzling
    // difference further down.
    ASSERT_TRUE(user.acted);
    EXPECT_EQ(Column(*dialog, kQtDlgUomListId, 4), QStringList{QStringLiteral("2,5")});
    Click(*dialog, kQtDlgOkId);
    EXPECT_FALSE(dialog->isVisible());
    CCSQuantityType* flow = fx.QuantityType(L"Flow");
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(dialog->Rules().Item(), flow);
    CCSUOM* uom = flow->FindUOM(L"m3/h");
    ASSERT_NE(uom, nullptr);
    EXPECT_EQ(uom->GetFactor(), 2.5);
    // Offset and formula were not entered, so these are the defaults of a new unit.
    EXPECT_EQ(uom->GetOffset(), 0.0);
    EXPECT_EQ(uom->GetFormula(), UOMFormulaLinear);
    EXPECT_TRUE(fx.Library("Forms.vxcl")->IsModified());
    const std::string saved = fx.SavedLibrary("Forms.vxcl");
    EXPECT_THAT(saved, HasSubstr("Factor=\"2.5\""));
    EXPECT_THAT(saved, Not(HasSubstr("2,5")));
    // No unit set default was chosen: no empty pair is written.
    EXPECT_EQ(flow->GetPrimaryDefinition()->UnitSetUOMs.size(), 0u);
}

// One dialog takes both refusals in turn, which also shows that it can still be used after the
// first. "mass" clashes with Mass because case is ignored; "Flow.Rate" fails the check of the name
// itself.
TEST_F(QuantityTypeDialog, NameAndBaseRefusalsKeepTheDialogOpenAndWriteNothing)
{
    auto dialog = Open(nullptr);
    struct Case {
        QString name;
        std::wstring message;
    };
    for (const Case& c : {Case{QStringLiteral("mass"), kDuplicateQuantityTypeName},
                          Case{QStringLiteral("Flow.Rate"), L"The Quantity Type name given is not valid, "}}) {
        // Cleared for each case so that front is the message of that case. After the loop it still
        // holds the last one, which a later check needs.
        prompt.messages.clear();
        RequireControl<QLineEdit>(*dialog, kQtDlgNameId).setText(c.name);
        Click(*dialog, kQtDlgOkId);
        ASSERT_EQ(prompt.messages.size(), 1u);
        // Compares only the start of the message, as the second text goes on with a reason. The
        // check after the loop makes sure that a reason does follow.
        EXPECT_EQ(prompt.messages.front().substr(0, c.message.size()), c.message);
        EXPECT_EQ(prompt.icons.back(), PromptIcon::Warning);
        EXPECT_TRUE(dialog->isVisible());
    }
    EXPECT_GT(prompt.messages.front().size(), std::wstring(L"The Quantity Type name given is not valid, ").size());
    EXPECT_EQ(fx.QuantityType(L"Flow.Rate"), nullptr);
    EXPECT_FALSE(fx.Library("Forms.vxcl")->IsModified());

    // A case-only rename passes the duplicate test.
    auto mass = Open(L"Mass");
    RequireControl<QLineEdit>(*mass, kQtDlgNameId).setText(QStringLiteral("MASS"));
    prompt.messages.clear();
    Click(*mass, kQtDlgOkId);
    EXPECT_TRUE(prompt.messages.empty());
    EXPECT_FALSE(mass->isVisible());
}

TEST_F(QuantityTypeDialog, RefusedCreationShowsItsErrorAndStaysOpen)
{
    // Built directly because Open passes no library, and here the locked include has to be the
    // target.
    CQuantityTypeDlg dialog(fx.Store(), fx.dialogs, nullptr, fx.Library("FormsLocked.vxci"), {}, QChar(u','));
    dialog.show();
    RequireControl<QLineEdit>(dialog, kQtDlgNameId).setText(QStringLiteral("Flow"));
    Click(dialog, kQtDlgOkId);
    // A refused creation arrives as an error rather than a name prompt, and the rules are still
    // left without an item.
    EXPECT_EQ(fx.errors.shown.size(), 1u);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Rules().Item(), nullptr);
    EXPECT_EQ(fx.QuantityType(L"Flow"), nullptr);
}

// A quantity type defined in the 0444 include and extended in the root:
// editable, not fully writable, its unit locked.
TEST_F(QuantityTypeDialog, ExtendOnlyTypeKeepsItsLockedUnitsAndTakesNewOnes)
{
    DefineLockedFlow();
    ASSERT_NE(fx.QuantityType(L"Flow"), nullptr);

    auto dialog = Open(L"Flow");
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Quantity Type Properties[Extend only]"));
    EXPECT_FALSE(RequireControl<QLineEdit>(*dialog, kQtDlgNameId).isEnabled());
    EXPECT_TRUE(RequireControl<QPlainTextEdit>(*dialog, kQtDlgDescriptionId).isEnabled());
    EXPECT_TRUE(RequireControl<QPushButton>(*dialog, kQtDlgOkId).isEnabled());
    // The unit l/s belongs to the primary in the locked include, so it can be neither edited nor
    // removed, although the type still takes new units.
    SelectRow(*dialog, kQtDlgUomListId, QStringLiteral("l/s"));
    EXPECT_FALSE(RequireControl<QPushButton>(*dialog, kQtDlgEditId).isEnabled());
    EXPECT_FALSE(RequireControl<QPushButton>(*dialog, kQtDlgRemoveId).isEnabled());
    ASSERT_TRUE(RequireControl<QPushButton>(*dialog, kQtDlgAddId).isEnabled());
    WhenModal<CUOMDlg> user([](CUOMDlg& uom) {
        RequireControl<QLineEdit>(uom, 1163).setText(QStringLiteral("l/min"));
        QTest::mouseClick(&RequireControl<QPushButton>(uom, 1), Qt::LeftButton);
    });
    Click(*dialog, kQtDlgAddId);
    ASSERT_TRUE(user.acted);
    Click(*dialog, kQtDlgOkId);
    // The new unit follows the locked one in the list, and the checks after this show it was
    // written to the root and not to the include.
    EXPECT_EQ(UomNames(L"Flow"), (std::vector<std::wstring>{L"l/s", L"l/min"}));
    EXPECT_FALSE(fx.Library("FormsLocked.vxci")->IsModified());
    EXPECT_THAT(fx.SavedLibrary("Forms.vxcl"), HasSubstr("l/min"));
}

// The description is written before the custom properties: when the locked
// include refuses the cleared description, the properties stay unwritten.
TEST_F(QuantityTypeDialog, OkStopsAtARefusedDescriptionBeforeTheCustomProperties)
{
    // The text sits in the locked primary, so clearing it in the dialog cannot be carried out from
    // the root and is refused.
    DefineLockedFlow().Description = OwnedString(L"litres");
    auto dialog = Open(L"Flow");
    StringPairMap wanted;
    wanted.SetAt(L"Symbol", L"Q");
    // Queues the reply for the custom properties dialog. The values it returns wait in the
    // quantity type dialog until OK, which is why they can still be left unwritten.
    fx.dialogs.customProperties.push_back(wanted);
    Click(*dialog, kQtDlgCustomPropertiesId);
    RequireControl<QPlainTextEdit>(*dialog, kQtDlgDescriptionId).clear();
    Click(*dialog, kQtDlgOkId);
    EXPECT_EQ(fx.errors.shown.size(), 1u);
    EXPECT_TRUE(dialog->isVisible());
    StringPairMap properties;
    fx.QuantityType(L"Flow")->GetCustomProperties(properties);
    EXPECT_EQ(properties.size(), 0u);
    EXPECT_FALSE(fx.Library("Forms.vxcl")->IsModified());
}

// Thickness takes its units from Length, so they show but cannot be changed here, and Length is
// the only entry in the disabled base list.
TEST_F(QuantityTypeDialog, DerivedTypeShowsItsBaseUnitsReadOnly)
{
    auto dialog = Open(L"Thickness");
    EXPECT_EQ(Column(*dialog, kQtDlgUomListId, 0), (QStringList{QStringLiteral("m"), QStringLiteral("mm")}));
    auto& base = RequireControl<QComboBox>(*dialog, kQtDlgBaseTypeId);
    EXPECT_EQ(base.count(), 1);
    EXPECT_EQ(base.currentText(), QStringLiteral("Length"));
    EXPECT_FALSE(base.isEnabled());
    EXPECT_FALSE(RequireControl<QPushButton>(*dialog, kQtDlgAddId).isEnabled());
    SelectRow(*dialog, kQtDlgUomListId, QStringLiteral("mm"));
    EXPECT_FALSE(RequireControl<QPushButton>(*dialog, kQtDlgEditId).isEnabled());
    EXPECT_FALSE(RequireControl<QPushButton>(*dialog, kQtDlgRemoveId).isEnabled());
    // Not expected to run. If a unit dialog did open, this would close it, so the test would fail
    // instead of hanging.
    WhenModal<CUOMDlg> user([](CUOMDlg& uom) { uom.reject(); });
    auto& list = RequireControl<QTreeWidget>(*dialog, kQtDlgUomListId);
    // Double-click and Return lead to editing without the Edit button, so its disabled state does
    // not cover them; both are tried separately.
    emit list.itemDoubleClicked(list.currentItem(), 0);
    QTest::keyClick(&list, Qt::Key_Return);
    // Gives queued events time to run, so that a dialog opened with a delay would be noticed.
    QTest::qWait(20);
    EXPECT_FALSE(user.acted);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(QuantityTypeDialog, BasePresetLoadsItsUnitsAndNoneMakesThemOwn)
{
    // The preset is matched without regard to case: "length" selects Length.
    auto dialog = Open(nullptr, L"length");
    auto& base = RequireControl<QComboBox>(*dialog, kQtDlgBaseTypeId);
    EXPECT_EQ(base.currentText(), QStringLiteral("Length"));
    // Thickness is itself derived, and a derived type is not offered as a base.
    for (int i = 0; i < base.count(); ++i) EXPECT_NE(base.itemText(i), QStringLiteral("Thickness"));
    EXPECT_EQ(Column(*dialog, kQtDlgUomListId, 0), (QStringList{QStringLiteral("m"), QStringLiteral("mm")}));
    EXPECT_FALSE(RequireControl<QPushButton>(*dialog, kQtDlgAddId).isEnabled());
    EXPECT_FALSE(dialog->Rules().CanEditRecord(0));
    PickBase(*dialog, QStringLiteral("<none>"));
    EXPECT_TRUE(RequireControl<QPushButton>(*dialog, kQtDlgAddId).isEnabled());
    EXPECT_TRUE(dialog->Rules().CanEditRecord(0) && dialog->Rules().CanRemoveRecord(1));
}

// Removing a unit must clear each place that names it. With t gone from Mass, the display order
// holds only kg, and the SI default falls from t to kg, the one unit left.
TEST_F(QuantityTypeDialog, RemovedUnitLeavesOrderAndDefaultsAtOnceAndIsDeletedOnOk)
{
    auto dialog = Open(L"Mass");
    EXPECT_EQ(Column(*dialog, kQtDlgUnitSetListId, 1), QStringList{QStringLiteral("t")});
    SelectRow(*dialog, kQtDlgUomListId, QStringLiteral("t"));
    ASSERT_TRUE(RequireControl<QPushButton>(*dialog, kQtDlgRemoveId).isEnabled());
    Click(*dialog, kQtDlgRemoveId);
    EXPECT_EQ(Column(*dialog, kQtDlgUomListId, 0), QStringList{QStringLiteral("kg")});
    EXPECT_EQ(RequireControl<CEditUOMOrder>(*dialog, kQtDlgDisplayOrderId).Texts(), QStringList{QStringLiteral("kg")});
    EXPECT_EQ(Column(*dialog, kQtDlgUnitSetListId, 1), QStringList{QStringLiteral("kg")});
    // The rows have already changed, but the store still has both units until OK.
    EXPECT_EQ(UomNames(L"Mass"), (std::vector<std::wstring>{L"kg", L"t"})) << "nothing before OK";
    Click(*dialog, kQtDlgOkId);
    EXPECT_EQ(UomNames(L"Mass"), std::vector<std::wstring>{L"kg"});
    const std::string saved = fx.SavedLibrary("Forms.vxcl");
    // Looks for the name both as element text and as a quoted attribute, so a leftover reference
    // of either form is caught.
    EXPECT_THAT(saved, Not(HasSubstr("<UOMName>t</UOMName>")));
    EXPECT_THAT(saved, Not(HasSubstr("\"t\"")));
    EXPECT_EQ(std::wstring(fx.QuantityType(L"Mass")->GetDefaultUOM(L"SI")), L"kg");
}

// SetUp gives only Mass an SI default, yet the SI row for Length starts at mm. The test moves it
// to m, then reorders the display units, and OK stores both.
TEST_F(QuantityTypeDialog, UnitSetDefaultAndDisplayOrderChoosers)
{
    auto dialog = Open(L"Length");
    EXPECT_EQ(Column(*dialog, kQtDlgUnitSetListId, 1), QStringList{QStringLiteral("mm")});
    // No unit set is selected yet, so there is no default to change.
    EXPECT_FALSE(RequireControl<QPushButton>(*dialog, kQtDlgChangeDefaultId).isEnabled());
    SelectRow(*dialog, kQtDlgUnitSetListId, QStringLiteral("SI"));
    prompt.answers.push_back(std::wstring(L"m"));
    Click(*dialog, kQtDlgChangeDefaultId);
    EXPECT_THAT(prompt.offers.back(), ElementsAre(L"m", L"mm"));
    EXPECT_EQ(Column(*dialog, kQtDlgUnitSetListId, 1), QStringList{QStringLiteral("m")});
    // Return activates the row; a cancelled chooser keeps the default.
    QTest::keyClick(&RequireControl<QTreeWidget>(*dialog, kQtDlgUnitSetListId), Qt::Key_Return);
    EXPECT_EQ(prompt.offers.size(), 2u);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Column(*dialog, kQtDlgUnitSetListId, 1), QStringList{QStringLiteral("m")});

    // Every unit listed already: New has nothing to offer.
    auto& order = RequireControl<CEditUOMOrder>(*dialog, kQtDlgDisplayOrderId);
    order.New();
    EXPECT_EQ(prompt.messages, std::vector<std::wstring>{kQTAllUOMsListed});
    // The order starts as mm, m. Deleting row 0 leaves m, New then offers only mm, and the choice
    // goes to the end, giving m, mm. That makes m the first display unit after OK.
    order.Select(0);
    order.DeleteSelected();
    prompt.answers.push_back(std::wstring(L"mm"));
    order.New();
    EXPECT_THAT(prompt.offers.back(), ElementsAre(L"mm"));
    EXPECT_EQ(order.Texts(), (QStringList{QStringLiteral("m"), QStringLiteral("mm")}));

    Click(*dialog, kQtDlgOkId);
    CCSQuantityType* length = fx.QuantityType(L"Length");
    EXPECT_EQ(std::wstring(length->GetDefaultUOM(L"SI")), L"m");
    EXPECT_EQ(std::wstring(length->GetFirstDisplayUOM()), L"m");
    EXPECT_TRUE(fx.Library("Forms.vxcl")->IsModified());
}

// Changes the display name, offset and custom properties of t and leaves the rest alone, so the
// factor of 1000 and the whole of kg must come through untouched.
TEST_F(QuantityTypeDialog, EditedUnitRowIsRewrittenAndOkStoresOnlyWhatChanged)
{
    auto dialog = Open(L"Mass");
    SelectRow(*dialog, kQtDlgUomListId, QStringLiteral("t"));
    ASSERT_TRUE(RequireControl<QPushButton>(*dialog, kQtDlgEditId).isEnabled());
    StringPairMap wanted;
    wanted.SetAt(L"Symbol", L"t");
    // Queued ahead of time, because the custom properties button is pressed inside the modal unit
    // dialog.
    fx.dialogs.customProperties.push_back(wanted);
    WhenModal<CUOMDlg> user([](CUOMDlg& uom) {
        RequireControl<QLineEdit>(uom, 1186).setText(QStringLiteral(" tonne "));
        QTest::mouseClick(&RequireControl<QPushButton>(uom, 1172), Qt::LeftButton);
        RequireControl<CRealEdit>(uom, 1192).setText(QStringLiteral("0,5"));
        QTest::mouseClick(&RequireControl<QPushButton>(uom, 1), Qt::LeftButton);
    });
    Click(*dialog, kQtDlgEditId);
    ASSERT_TRUE(user.acted);
    // The row shows the name just as it was typed, blanks included; trimming happens on OK, which
    // stores "tonne".
    EXPECT_EQ(Column(*dialog, kQtDlgUomListId, 1), (QStringList{QString(), QStringLiteral(" tonne ")}));
    EXPECT_EQ(Column(*dialog, kQtDlgUomListId, 3), (QStringList{QStringLiteral("0"), QStringLiteral("0,5")}));
    Click(*dialog, kQtDlgOkId);
    const CCSUOM* tonne = fx.QuantityType(L"Mass")->FindUOM(L"t");
    EXPECT_EQ(std::wstring(tonne->GetDisplayName()), L"tonne");
    EXPECT_EQ(tonne->GetOffset(), 0.5);
    EXPECT_EQ(tonne->GetFactor(), 1000.0);
    StringPairMap properties;
    tonne->GetCustomProperties(properties);
    EXPECT_EQ(std::wstring(CustomPropertyValue(properties, L"Symbol")), L"t");
    // Still null rather than an empty text, so OK did not write fields of the unit that was not
    // edited.
    EXPECT_EQ(fx.QuantityType(L"Mass")->FindUOM(L"kg")->GetDisplayName(), nullptr);
}

// A unit's row shows its description's first line, cut to a few hundred
// characters.
TEST_F(QuantityTypeDialog, UnitRowsShowTheFirstLineOfTheirDescriptions)
{
    CCSUOM* tonne = fx.QuantityType(L"Mass")->FindUOM(L"t");
    ASSERT_NE(tonne, nullptr);
    // The first line has 300 characters, over the limit of 256, so the row shows 256 of them
    // followed by "...". The second line must not appear at all.
    ASSERT_EQ(tonne->SetDescription((std::wstring(300, L'w') + L"\r\nMetric").c_str()), EditResult::Written);
    auto dialog = Open(L"Mass");
    EXPECT_EQ(Column(*dialog, kQtDlgUomListId, 5),
              (QStringList{QString(), QString(256, QChar(u'w')) + QStringLiteral("...")}));
}

// Both lists close their cells with grid lines.
TEST_F(QuantityTypeDialog, BothListsDrawGridLines)
{
    ASSERT_NE(fx.Store().NewUnitSet(L"Imperial", nullptr), nullptr);
    auto dialog = Open(L"Mass");
    // The check looks at what the lists draw, so the window has to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    for (const int id : {kQtDlgUomListId, kQtDlgUnitSetListId}) {
        EXPECT_TRUE(vxtest::DrawsGridLines(RequireControl<QTreeWidget>(*dialog, id))) << id;
    }
}

// New and the browse button offer only the names no row lists; Edit offers
// the edited row's own name as well.
TEST_F(QuantityTypeDialog, OnlyEditOffersTheDisplayOrderRowsOwnName)
{
    auto dialog = Open(L"Length");
    auto& order = RequireControl<CEditUOMOrder>(*dialog, kQtDlgDisplayOrderId);
    ASSERT_EQ(order.Texts(), (QStringList{QStringLiteral("mm"), QStringLiteral("m")}));
    order.Select(0);
    // Browse on the row mm finds both units already listed and shows the message instead of an
    // empty chooser.
    order.Browse();
    EXPECT_TRUE(prompt.offers.empty());
    EXPECT_EQ(prompt.messages, std::vector<std::wstring>{kQTAllUOMsListed});
    // Double-clicking the same row edits it, and now its own name mm is offered. No answer is
    // queued, so the chooser is cancelled and the row stays.
    emit order.List().itemDoubleClicked(order.List().item(0));
    ASSERT_EQ(prompt.offers.size(), 1u);
    EXPECT_THAT(prompt.offers.back(), ElementsAre(L"mm"));

    // Removing m frees that name. Browse on the remaining row mm then offers m alone, and the
    // choice replaces the row instead of adding one.
    order.Select(1);
    order.DeleteSelected();
    order.Select(0);
    prompt.answers.push_back(std::wstring(L"m"));
    order.Browse();
    ASSERT_EQ(prompt.offers.size(), 2u);
    EXPECT_THAT(prompt.offers.back(), ElementsAre(L"m"));
    EXPECT_EQ(order.Texts(), QStringList{QStringLiteral("m")});
}

// The unit-set list takes several rows; Change Unit Set Default works on the
// top one of them.
TEST_F(QuantityTypeDialog, ChangeDefaultTakesTheFirstOfSeveralSelectedUnitSets)
{
    // Adds a second row after SI, without which a selection of several rows would not be possible.
    ASSERT_NE(fx.Store().NewUnitSet(L"US", nullptr), nullptr);
    auto dialog = Open(L"Length");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    auto& list = RequireControl<QTreeWidget>(*dialog, kQtDlgUnitSetListId);
    ASSERT_EQ(Column(*dialog, kQtDlgUnitSetListId, 0), (QStringList{QStringLiteral("SI"), QStringLiteral("US")}));
    // The viewport receives the click, since it draws the rows and visualItemRect gives positions
    // within it.
    const auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers,
                          list.visualItemRect(list.topLevelItem(row)).center());
    };
    click(0, {});
    // Control adds the second row to the selection and makes it the current one. Current row and
    // top selected row now differ, which tells the two rules apart.
    click(1, Qt::ControlModifier);
    EXPECT_EQ(list.selectedItems().size(), 2);
    ASSERT_TRUE(RequireControl<QPushButton>(*dialog, kQtDlgChangeDefaultId).isEnabled());
    const QStringList before = Column(*dialog, kQtDlgUnitSetListId, 1);
    prompt.answers.push_back(std::wstring(L"m"));
    Click(*dialog, kQtDlgChangeDefaultId);
    // Only the SI row takes m; the US row must keep the text it had before.
    EXPECT_EQ(Column(*dialog, kQtDlgUnitSetListId, 1), (QStringList{QStringLiteral("m"), before[1]}));
}

// A click makes the row current before it selects it: the buttons follow
// the selection, so one click is enough, and a row left unselected disables
// them again.
TEST_F(QuantityTypeDialog, ClickedRowsEnableTheirButtons)
{
    auto dialog = Open(L"Mass");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // Uses the mouse instead of SelectRow, which sets the current row from code and so would not
    // go through the order of events a click causes.
    const auto clickRow = [&](int listId, const QString& text) {
        auto& list = RequireControl<QTreeWidget>(*dialog, listId);
        const QList<QTreeWidgetItem*> rows = list.findItems(text, Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1) << text.toStdString();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(rows.front()).center());
    };
    clickRow(kQtDlgUomListId, QStringLiteral("t"));
    EXPECT_TRUE(RequireControl<QPushButton>(*dialog, kQtDlgEditId).isEnabled());
    EXPECT_TRUE(RequireControl<QPushButton>(*dialog, kQtDlgRemoveId).isEnabled());
    clickRow(kQtDlgUnitSetListId, QStringLiteral("SI"));
    EXPECT_TRUE(RequireControl<QPushButton>(*dialog, kQtDlgChangeDefaultId).isEnabled());
    // Clearing the selection leaves the current row as it is, so buttons that followed the current
    // row would wrongly stay enabled here.
    RequireControl<QTreeWidget>(*dialog, kQtDlgUomListId).clearSelection();
    EXPECT_FALSE(RequireControl<QPushButton>(*dialog, kQtDlgEditId).isEnabled());
    EXPECT_FALSE(RequireControl<QPushButton>(*dialog, kQtDlgRemoveId).isEnabled());
    RequireControl<QTreeWidget>(*dialog, kQtDlgUnitSetListId).clearSelection();
    EXPECT_FALSE(RequireControl<QPushButton>(*dialog, kQtDlgChangeDefaultId).isEnabled());
}

// Makes a unit removal, a default choice and a rename in one dialog, since each is held in a
// different control and all must be dropped.
TEST_F(QuantityTypeDialog, CancelDropsUnitAndDefaultEdits)
{
    // The text saved before the dialog opens is the yardstick; the file saved after Cancel must
    // equal it exactly.
    const std::string before = fx.SavedLibrary("Forms.vxcl");
    auto dialog = Open(L"Mass");
    SelectRow(*dialog, kQtDlgUomListId, QStringLiteral("kg"));
    Click(*dialog, kQtDlgRemoveId);
    SelectRow(*dialog, kQtDlgUnitSetListId, QStringLiteral("SI"));
    prompt.answers.push_back(std::wstring(L"t"));
    Click(*dialog, kQtDlgChangeDefaultId);
    RequireControl<QLineEdit>(*dialog, kQtDlgNameId).setText(QStringLiteral("Weight"));
    Click(*dialog, kQtDlgCancelId);
    EXPECT_EQ(UomNames(L"Mass"), (std::vector<std::wstring>{L"kg", L"t"}));
    EXPECT_FALSE(fx.Library("Forms.vxcl")->IsModified());
    EXPECT_EQ(fx.SavedLibrary("Forms.vxcl"), before);
}

// The size at opening is also the minimum, so the dialog can grow but not get smaller than its
// layout needs.
TEST_F(QuantityTypeDialog, NeverShrinksBelowItsOpeningSize)
{
    auto dialog = Open(L"Mass");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    EXPECT_EQ(dialog->minimumSize(), dialog->size());
    const QRect list = RequireControl<QTreeWidget>(*dialog, kQtDlgUomListId).geometry();
    const QRect ok = RequireControl<QPushButton>(*dialog, kQtDlgOkId).geometry();
    // Grows by 100 across and 80 down. The unit list gains in both directions, while OK moves
    // right by 100 and not down at all.
    dialog->resize(dialog->width() + 100, dialog->height() + 80);
    QTest::qWait(20);
    const QRect grownList = RequireControl<QTreeWidget>(*dialog, kQtDlgUomListId).geometry();
    EXPECT_GT(grownList.width(), list.width());
    EXPECT_GT(grownList.height(), list.height());
    // OK keeps to the right edge and to its height from the top.
    EXPECT_EQ(RequireControl<QPushButton>(*dialog, kQtDlgOkId).geometry().topLeft(), ok.topLeft() + QPoint(100, 0));
    // Takes 200 off each side, more than the 100 and 80 just added, so the request falls below the
    // minimum both ways and is held at the opening size.
    dialog->resize(dialog->size() - QSize(200, 200));
    EXPECT_EQ(dialog->size(), dialog->minimumSize());
}

// Saves pictures of an ordinary type, a derived type and the unit dialog when the snapshot folder
// is set. It stands outside the test class, so it loads its own fixture and adds the SI unit set
// itself.
TEST(UiSnapshot, QuantityTypeDialogs)
{
    if (std::getenv("VXBXR_SNAPSHOT_DIR") == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    const QString folder = QString::fromLocal8Bit(std::getenv("VXBXR_SNAPSHOT_DIR"));
    vxtest::FormFixture fx;
    ASSERT_TRUE(fx.LoadedWhole());
    ASSERT_NE(fx.Store().NewUnitSet(L"SI", nullptr), nullptr);
    for (const auto& [name, file] : {std::pair{L"Mass", "quantitytype-mass"}, std::pair{L"Thickness",
                                                                                         "quantitytype-derived"}}) {
        CQuantityTypeDlg dialog(fx.Store(), fx.dialogs, fx.QuantityType(name), nullptr, {}, QChar(u','));
        dialog.show();
        // Without an exposed window the grab could come before layout is finished.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_TRUE(dialog.grab().save(folder + QStringLiteral("/%1.png").arg(QLatin1String(file))));
    }
    // The unit dialog works on a record and the list that holds it, so one made by hand is enough
    // and no quantity type is needed. The list is declared first and so outlives the dialog that
    // points into it.
    QTUOMRecords records;
    records.push_back(std::make_unique<QTUOMRecord>());
    records.front()->name = L"kg";
    records.front()->factor = 2.5;
    CUOMDlg uom(records.front().get(), records, fx.dialogs, QChar(u','));
    uom.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&uom));
    EXPECT_TRUE(uom.grab().save(folder + QStringLiteral("/uom.png")));
}

} // namespace
