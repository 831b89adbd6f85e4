/*
 * Drives CUOMDlg through its controls and checks what reaches the unit record. Opened with a null
 * record the dialog makes a new unit, which TakeCreated hands out after OK; opened on a record, OK
 * writes the edits into it and Cancel leaves it alone. Controls are found by number: 1 is OK, 2 is
 * Cancel, 1163 the name, 1186 the display name, 1187 the formula, 1191 the factor and 1192 the
 * offset. A refused OK leaves the dialog visible and adds a warning to prompt.messages, so the
 * tests check visibility, messages and record together.
 */
#include "d40qttestsupport.h"

#include "app/recordinguidialogs.h"
#include "dialogs/quantitytypedlg/realedit.h"
#include "dialogs/quantitytypedlg/uomdlg.h"
#include "shell/itemtypeicons.h"
#include "support/iconpixels.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

using d40qttest::ChooserPrompt;
using d40qttest::RequireControl;

TEST(UomFormula, TextTable)
{
    struct Case {
        const wchar_t* text;
        std::int32_t formula;
    };
    // Case is ignored but the whole word is needed: "gaugepressure" gives 2 while "Gauge" gives 0.
    // An empty or unknown text also falls back to 0 and raises no error.
    for (const Case& c : {Case{L"gaugepressure", 2}, Case{L"Gauge", 0}, Case{L"", 0}, Case{L"DEGREESAPI", 1},
                          Case{L"VacuumPressure", 3}, Case{L"Linear", 0}, Case{L"Vacuum", 0}}) {
        EXPECT_EQ(ParseUOMFormulaText(c.text), c.formula) << std::wstring(c.text).size();
    }
    EXPECT_EQ(UOMFormulaText(1), L"DegreesAPI");
    // 4 is a number that no text above produces, and it turns into an empty text.
    EXPECT_EQ(UOMFormulaText(4), L"");
}

// Builds a record whose numbers differ from the 1, 0 and 0 a new unit starts with, so a value that
// was reset shows up. The two flags decide the caption and which controls are enabled.
std::unique_ptr<QTUOMRecord> UomTestRecord(const wchar_t* name, bool editable, bool fullyWritable)
{
    auto record = std::make_unique<QTUOMRecord>();
    record->name = name;
    record->editable = editable;
    record->fullyWritable = fullyWritable;
    // The sum is 0.30000000000000004 and not 0.3, so a value rounded on its way through the edit
    // would fail the exact comparisons.
    record->factor = 0.1 + 0.2;
    record->offset = 273.15;
    record->formula = 2;
    return record;
}

TEST(UomDialog, NewUnitNameRefusalsKeepItOpen)
{
    ChooserPrompt prompt;
    vxtest::RecordingUiDialogs dialogs;
    QTUOMRecords owner;
    owner.push_back(UomTestRecord(L"m3/h", true, true));
    // The null record asks for a new unit; owner supplies the existing names that the new one must
    // not repeat.
    CUOMDlg dialog(nullptr, owner, dialogs, QChar(u','));
    dialog.show();
    EXPECT_TRUE(vxtest::SameIcon(dialog.windowIcon(), WorkspaceNodeIcon(ItemQuantityType)));
    EXPECT_TRUE(RequireControl<QLineEdit>(dialog, 1163).isEnabled());
    QTest::mouseClick(&RequireControl<QPushButton>(dialog, 1), Qt::LeftButton);
    // This differs from the existing m3/h only in case and is still taken as the same name.
    RequireControl<QLineEdit>(dialog, 1163).setText(QStringLiteral("M3/H"));
    QTest::mouseClick(&RequireControl<QPushButton>(dialog, 1), Qt::LeftButton);
    EXPECT_EQ(prompt.messages, (std::vector<std::wstring>{kUOMWithoutName, kUOMNameTaken}));
    EXPECT_EQ(prompt.icons, (std::vector<PromptIcon>{PromptIcon::Warning, PromptIcon::Warning}));
    EXPECT_TRUE(dialog.isVisible());
    // While OK is refused, there is no unit to hand out.
    EXPECT_EQ(dialog.Rules().TakeCreated(), nullptr);

    // Factor and offset left empty: the new unit keeps 1 and 0.
    RequireControl<QLineEdit>(dialog, 1163).setText(QStringLiteral("l/h"));
    QTest::mouseClick(&RequireControl<QPushButton>(dialog, 1), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    // Ownership of the new unit passes to the caller here, and the check for null has to stop the
    // test because the lines after it dereference the pointer.
    std::unique_ptr<QTUOMRecord> made = dialog.Rules().TakeCreated();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name, L"l/h");
    EXPECT_EQ(made->factor, 1.0);
    EXPECT_EQ(made->offset, 0.0);
    EXPECT_EQ(made->formula, 0);
    // Both numbers count as changed on a new unit, even though the user typed neither.
    EXPECT_TRUE(made->factorChanged && made->offsetChanged && made->editable && made->quantityTypeWritable);
}

TEST(UomDialog, UntouchedNumbersStayUnchangedAndEditsLand)
{
    ChooserPrompt prompt;
    vxtest::RecordingUiDialogs dialogs;
    QTUOMRecords owner;
    owner.push_back(UomTestRecord(L"K", true, true));
    // The record lives on the heap behind its unique_ptr, so this reference stays good through the
    // dialogs below, each of which starts from what the one before left in it.
    QTUOMRecord& record = *owner.front();
    {
        CUOMDlg dialog(&record, owner, dialogs, QChar(u','));
        // The name can be typed for a new unit only; on an existing record it is locked.
        EXPECT_FALSE(RequireControl<QLineEdit>(dialog, 1163).isEnabled());
        EXPECT_EQ(RequireControl<CRealEdit>(dialog, 1192).text(), QStringLiteral("273,15"));
        EXPECT_EQ(RequireControl<QComboBox>(dialog, 1187).currentText(), QStringLiteral("GaugePressure"));
        QTest::mouseClick(&RequireControl<QPushButton>(dialog, 1), Qt::LeftButton);
    }
    // Untouched, nothing counts as changed.
    EXPECT_FALSE(record.factorChanged || record.offsetChanged);
    EXPECT_EQ(record.factor, 0.1 + 0.2);
    {
        CUOMDlg dialog(&record, owner, dialogs, QChar(u','));
        RequireControl<CRealEdit>(dialog, 1191).setText(QStringLiteral("2,5"));
        // The formula box takes free text, which is matched without regard to case: "degreesapi"
        // is stored as 1.
        RequireControl<QComboBox>(dialog, 1187).setEditText(QStringLiteral("degreesapi"));
        // The blanks around the display name are kept as typed.
        RequireControl<QLineEdit>(dialog, 1186).setText(QStringLiteral(" Kelvin "));
        QTest::mouseClick(&RequireControl<QPushButton>(dialog, 1), Qt::LeftButton);
    }
    EXPECT_TRUE(record.factorChanged);
    // Each number has its own flag, so editing the factor does not mark the offset.
    EXPECT_FALSE(record.offsetChanged);
    EXPECT_EQ(record.factor, 2.5);
    EXPECT_EQ(record.formula, 1);
    EXPECT_EQ(record.displayName, L" Kelvin ");
    {
        CUOMDlg dialog(&record, owner, dialogs, QChar(u','));
        RequireControl<CRealEdit>(dialog, 1192).setText(QStringLiteral("5"));
        QTest::mouseClick(&RequireControl<QPushButton>(dialog, 2), Qt::LeftButton);
    }
    EXPECT_FALSE(record.offsetChanged) << "Cancel changes nothing";
}

// Whatever the number edits are given, OK writes no infinity and no
// not-a-number into the record, and no number the user did not type: the
// digit of 1e999 that overflowed was refused, and OK says so rather than take
// the 1e99 left behind.
TEST(UomDialog, OkNeverStoresANonFiniteNumber)
{
    ChooserPrompt prompt;
    vxtest::RecordingUiDialogs dialogs;
    QTUOMRecords owner;
    owner.push_back(UomTestRecord(L"K", true, true));
    QTUOMRecord& record = *owner.front();
    // The part that the messages below share; its numbers use ',' because that is the separator
    // the dialogs are given.
    const std::wstring range = L" takes a finite number from -1,7976931348623157e+308 to 1,7976931348623157e+308.";
    {
        CUOMDlg dialog(&record, owner, dialogs, QChar(u','));
        dialog.show();
        auto& offset = RequireControl<CRealEdit>(dialog, 1192);
        // The selection makes the first key replace 273,15 instead of adding to it.
        offset.selectAll();
        QTest::keyClicks(&offset, QStringLiteral("1e999"));
        EXPECT_EQ(offset.text(), QStringLiteral("1e99"));
        auto& factor = RequireControl<CRealEdit>(dialog, 1191);
        factor.selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("nan"));
        QTest::keyClick(&factor, Qt::Key_Insert, Qt::ShiftModifier);
        QGuiApplication::clipboard()->clear();
        auto& ok = RequireControl<QPushButton>(dialog, 1);
        QTest::mouseClick(&ok, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        // Both edits hold a refusal by now, but one OK tells only one of them: the factor comes
        // first, although the offset was refused earlier.
        EXPECT_EQ(prompt.messages,
                  (std::vector<std::wstring>{L"Factor: \"nan\" is not a number. Factor" + range +
                                             L" Type digits, one ',' as the decimal separator, a sign and an "
                                             L"exponent (E or e)."}));
        EXPECT_EQ(prompt.icons, (std::vector<PromptIcon>{PromptIcon::Warning}));
        // The refused paste left the old factor in place, and OK selects it so that the next key
        // replaces it.
        EXPECT_EQ(factor.selectedText(), QStringLiteral("0,30000000000000004"));

        // The factor edited again, the offset's refusal is told next.
        QTest::keyClicks(&factor, QStringLiteral("2"));
        QTest::mouseClick(&ok, Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        // This must stop the test on failure, since the next line reads the second message.
        ASSERT_EQ(prompt.messages.size(), 2u);
        EXPECT_EQ(prompt.messages[1], L"Offset: \"1e999\" lies beyond the finite numbers. Offset" + range);
        EXPECT_EQ(offset.selectedText(), QStringLiteral("1e99"));
        // Cancel also throws away the 2 typed into the factor, so the record must still hold both
        // old numbers.
        QTest::mouseClick(&RequireControl<QPushButton>(dialog, 2), Qt::LeftButton);
    }
    EXPECT_EQ(record.offset, 273.15) << "the 1e99 left behind of 1e999 was not stored";
    EXPECT_FALSE(record.offsetChanged);
    EXPECT_EQ(record.factor, 0.1 + 0.2);
    EXPECT_FALSE(record.factorChanged);

    // Once the user edits the refused field, what it holds is what was typed.
    {
        CUOMDlg dialog(&record, owner, dialogs, QChar(u','));
        dialog.show();
        auto& offset = RequireControl<CRealEdit>(dialog, 1192);
        offset.selectAll();
        QTest::keyClicks(&offset, QStringLiteral("1e999"));
        // Backspace ends the refusal and leaves 1e9; the 9 typed next makes 1e99 again, this time
        // as the user's own input, so OK stores it.
        QTest::keyClick(&offset, Qt::Key_Backspace);
        QTest::keyClicks(&offset, QStringLiteral("9"));
        QTest::mouseClick(&RequireControl<QPushButton>(dialog, 1), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_EQ(record.offset, 1e99);
    EXPECT_TRUE(record.offsetChanged);
    // The list is compared as a whole after the loop, so the earlier warnings have to go.
    prompt.messages.clear();

    // A text put there by the program passes no check of the edit's own.
    for (int id : {1191, 1192}) {
        CUOMDlg dialog(&record, owner, dialogs, QChar(u','));
        dialog.show();
        auto& edit = RequireControl<CRealEdit>(dialog, id);
        edit.setText(QStringLiteral("-1e400"));
        // The spy starts after setText, so the one signal it counts comes from the click on OK,
        // which checks the text for itself.
        QSignalSpy beeps(&edit, &CRealEdit::inputRefused);
        QTest::mouseClick(&RequireControl<QPushButton>(dialog, 1), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible()) << id;
        EXPECT_EQ(beeps.count(), 1) << id;
        EXPECT_EQ(edit.selectedText(), QStringLiteral("-1e400")) << id;
    }
    const std::wstring told = L"\"-1e400\" lies beyond the finite numbers. ";
    // One warning for each dialog, in the order of the loop: factor, then offset.
    EXPECT_EQ(prompt.messages, (std::vector<std::wstring>{L"Factor: " + told + L"Factor" + range,
                                                          L"Offset: " + told + L"Offset" + range}));
    // The offset is still the 1e99 stored by the accepted OK above; neither refused OK touched it.
    EXPECT_EQ(record.offset, 1e99);
    EXPECT_EQ(record.factor, 0.1 + 0.2);
    EXPECT_FALSE(record.factorChanged);

    // The same check guards a new unit: the name is valid, but the bad factor keeps the dialog
    // open and no unit is made.
    CUOMDlg added(nullptr, owner, dialogs, QChar(u','));
    added.show();
    RequireControl<QLineEdit>(added, 1163).setText(QStringLiteral("l/h"));
    RequireControl<CRealEdit>(added, 1191).setText(QStringLiteral("nan"));
    QTest::mouseClick(&RequireControl<QPushButton>(added, 1), Qt::LeftButton);
    EXPECT_TRUE(added.isVisible());
    EXPECT_EQ(added.Rules().TakeCreated(), nullptr);
}

TEST(UomDialog, PermissionsShapeCaptionAndControls)
{
    ChooserPrompt prompt;
    vxtest::RecordingUiDialogs dialogs;
    QTUOMRecords owner;
    // An editable record that is not fully writable gives "[Extend only]" and keeps the factor and
    // OK enabled. One that is not editable gives "[Read only]" and disables the factor, the
    // display name and OK.
    owner.push_back(UomTestRecord(L"kg", true, false));
    owner.push_back(UomTestRecord(L"t", false, false));
    CUOMDlg extendOnly(owner[0].get(), owner, dialogs, QChar(u'.'));
    EXPECT_EQ(extendOnly.windowTitle(), QStringLiteral("Unit of Measurement[Extend only]"));
    EXPECT_TRUE(RequireControl<CRealEdit>(extendOnly, 1191).isEnabled());
    EXPECT_TRUE(RequireControl<QPushButton>(extendOnly, 1).isEnabled());
    CUOMDlg readOnly(owner[1].get(), owner, dialogs, QChar(u'.'));
    EXPECT_EQ(readOnly.windowTitle(), QStringLiteral("Unit of Measurement[Read only]"));
    EXPECT_FALSE(RequireControl<CRealEdit>(readOnly, 1191).isEnabled());
    EXPECT_FALSE(RequireControl<QLineEdit>(readOnly, 1186).isEnabled());
    EXPECT_FALSE(RequireControl<QPushButton>(readOnly, 1).isEnabled());
    // This button stays enabled even when the record is read only.
    EXPECT_TRUE(RequireControl<QPushButton>(readOnly, 1172).isEnabled());
}

} // namespace
