/*
 * Tests the Association Properties dialog on the classes and associations of a loaded fixture. An
 * association has two roles, each with a name, a class, a multiplicity and a description. A test
 * opens the dialog on one, works its controls by id, presses OK and then reads the stored
 * definition. Browse buttons take their answers from fixture.dialogs, while prompts, errors and
 * hints to the views are recorded in the fixture, so answers are filled in before the click and
 * records are read after it.
 */
#include "classdlgtestsupport.h"

#include "dialogs/classdlg/associationdlg.h"
#include "dialogs/itemdialog/itemdialogrules.h"
#include "objectmodel/omassociation.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <cstdlib>
#include <memory>

namespace {

using classdlgtest::ClassDlgClickOk;
using classdlgtest::RequireControl;
using classdlgtest::ClassDlgWide;


class AssociationDlgTest : public ::testing::Test {
protected:
    // A null item opens the dialog on a new association. show() returns at once, so the test can
    // work the controls itself; the caller owns the dialog.
    std::unique_ptr<CAssociationDlg> Open(CCSAssociation* item, COMVXClassLibrary* library = nullptr)
    {
        auto dialog = std::make_unique<CAssociationDlg>(fixture.Document(), fixture.dialogs, item, library);
        dialog->show();
        return dialog;
    }
    // Looks the association up by name at each call, so it must exist. The rename test relies on
    // the lookup still finding it after a change of case.
    CCSAssociation& PumpMotor() { return *fixture.Association(L"PumpMotor"); }
    QLineEdit& Edit(QDialog& dialog, int id) { return RequireControl<QLineEdit>(dialog, id); }
    QPushButton& Button(QDialog& dialog, int id) { return RequireControl<QPushButton>(dialog, id); }

    vxtest::FormFixture fixture;
};

TEST(AssociationMultiplicity, StoredTextsReadAsC)
{
    // Index 0 stands for 1 and index 1 for n. The stored text reads as C's atoi would read it, and
    // only zero gives n. " 3x" reads as 3 and -1 is not zero, so both give index 0; n, an empty
    // text and " 00" read as 0 and give index 1. Null counts as n too.
    const struct {
        const wchar_t* stored;
        int index;
    } cases[] = {{L"n", 1}, {L"N", 1}, {L"", 1}, {nullptr, 1}, {L"0", 1}, {L" 00", 1}, {L"1", 0}, {L"2", 0},
                 {L" 3x", 0}, {L"-1", 0}};
    for (const auto& c : cases) {
        // The message needs a text of its own for null, as fromWCharArray() reads the array up to
        // its terminator.
        const std::string shown = c.stored != nullptr ? QString::fromWCharArray(c.stored).toStdString() : "null";
        EXPECT_EQ(AssociationMultiplicityIndex(c.stored), c.index) << shown;
    }
    EXPECT_STREQ(AssociationMultiplicityText(0), L"1");
    EXPECT_STREQ(AssociationMultiplicityText(1), L"n");
}

TEST_F(AssociationDlgTest, OpensWithTheRolesOfThePrimary)
{
    auto dialog = Open(&PumpMotor());
    EXPECT_EQ(ClassDlgWide(dialog->windowTitle()), L"Association Properties");
    EXPECT_EQ(ClassDlgWide(Edit(*dialog, CAssociationDlg::kNameId).text()), L"PumpMotor");
    const QComboBox& category = RequireControl<QComboBox>(*dialog, CAssociationDlg::kCategoryId);
    EXPECT_EQ(ClassDlgWide(category.currentText()), L"Mechanical");
    // Ids 1004, 1010 and 1020 are the name, class and multiplicity of the first role; 1005, 1012
    // and 1021 are those of the second.
    EXPECT_EQ(ClassDlgWide(Edit(*dialog, 1004).text()), L"Driven Pump");
    EXPECT_EQ(ClassDlgWide(Edit(*dialog, 1010).text()), L"Centrifugal Pump");
    EXPECT_EQ(RequireControl<QComboBox>(*dialog, 1020).currentText(), QStringLiteral("n"));
    EXPECT_EQ(ClassDlgWide(Edit(*dialog, 1005).text()), L"Driver");
    EXPECT_EQ(ClassDlgWide(Edit(*dialog, 1012).text()), L"Motor");
    EXPECT_EQ(RequireControl<QComboBox>(*dialog, 1021).currentText(), QStringLiteral("1"));
    // These two cross over: 1002 shows the name of the second role and 1003 that of the first.
    EXPECT_EQ(ClassDlgWide(Edit(*dialog, 1002).text()), L"Driver");
    EXPECT_EQ(ClassDlgWide(Edit(*dialog, 1003).text()), L"Driven Pump");
    EXPECT_FALSE(RequireControl<QWidget>(*dialog, 1027).isVisible());
    EXPECT_TRUE(Edit(*dialog, CAssociationDlg::kDisciplinesId).isReadOnly());
    EXPECT_TRUE(Button(*dialog, 1).isEnabled());
}

// Each role's class gets an attribute named by the other role.
TEST_F(AssociationDlgTest, RoleNamesMirrorIntoTheOtherClassAttribute)
{
    auto dialog = Open(&PumpMotor());
    Edit(*dialog, 1004).clear();
    // Key clicks emit Qt's textEdited as well as textChanged, while setText() emits only
    // textChanged. Typing therefore checks the mirroring whichever of the two signals it hangs on.
    QTest::keyClicks(&Edit(*dialog, 1004), QStringLiteral("Owner"));
    EXPECT_EQ(ClassDlgWide(Edit(*dialog, 1003).text()), L"Owner");
    Edit(*dialog, 1005).clear();
    QTest::keyClicks(&Edit(*dialog, 1005), QStringLiteral("Owned"));
    EXPECT_EQ(ClassDlgWide(Edit(*dialog, 1002).text()), L"Owned");
}

TEST_F(AssociationDlgTest, ReadOnlyAssociationKeepsOnlyItsBrowseButtons)
{
    classdlgtest::MakeReadOnly(fixture, "Forms.vxcl");
    auto dialog = Open(&PumpMotor());
    EXPECT_EQ(ClassDlgWide(dialog->windowTitle()), L"Association Properties [Read Only]");
    EXPECT_FALSE(Button(*dialog, 1).isEnabled());
    for (const int id : {1000, 1017, 1001, 1004, 1005, 1010, 1012, 1020, 1021, 1006, 1007, 1034, 1035}) {
        EXPECT_FALSE(RequireControl<QWidget>(*dialog, id).isEnabled()) << id;
    }
    // Button 1032 asks for disciplines, 1009 and 1011 for the class of a role. They still reach
    // their choosers, although with OK disabled nothing chosen can be written.
    for (const int id : {1032, 1009, 1011}) EXPECT_TRUE(Button(*dialog, id).isEnabled()) << id;
    QTest::mouseClick(&Button(*dialog, 1009), Qt::LeftButton);
    QTest::mouseClick(&Button(*dialog, 1032), Qt::LeftButton);
    EXPECT_EQ(fixture.dialogs.chooseItemRequests.size(), 1u);
    EXPECT_EQ(fixture.dialogs.disciplineRequests.size(), 1u);
}

TEST_F(AssociationDlgTest, OkWritesTheRolesAndTellsTheViews)
{
    CCSAssociation& association = PumpMotor();
    // A stored 2 is shown as 1, since the box offers only 1 and n. OK then writes that 1 over the
    // 2, although the test never touches the field.
    ASSERT_EQ(association.SetRoleMultiplicity(1, L"2"), EditResult::Written);
    fixture.Library("Forms.vxcl")->SetModified(false);
    // The answer for the next item chooser: the click on 1011 takes Flange from here. The request
    // recorded for it carries the previous class, Motor, as its preset.
    fixture.dialogs.chosenItems = {fixture.Handle(*fixture.Class(L"Flange"))};
    auto dialog = Open(&association);
    EXPECT_EQ(RequireControl<QComboBox>(*dialog, 1021).currentText(), QStringLiteral("1"));
    QTest::mouseClick(&Button(*dialog, 1011), Qt::LeftButton);
    EXPECT_EQ(ClassDlgWide(Edit(*dialog, 1012).text()), L"Flange");
    EXPECT_EQ(fixture.dialogs.chooseItemRequests.front().presetName, L"Motor");
    RequireControl<QPlainTextEdit>(*dialog, 1006).setPlainText(QStringLiteral("The pump driven."));
    ClassDlgClickOk(*dialog);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    const COMAssociation& primary = *association.GetPrimaryDefinition();
    EXPECT_EQ(std::wstring(primary.Roles[1].ClassName.view()), L"Flange");
    EXPECT_EQ(std::wstring(primary.Roles[1].Multiplicity.view()), L"1");
    EXPECT_EQ(std::wstring(primary.Roles[0].Multiplicity.view()), L"n");
    EXPECT_EQ(std::wstring(primary.Roles[0].Description.view()), L"The pump driven.");
    // The attribute named after the first role belongs to the class of the second. Changing that
    // class from Motor to Flange must give it to Flange and take it from Motor.
    EXPECT_NE(fixture.Class(L"Flange")->FindAttribute(L"Driven Pump", true), nullptr);
    EXPECT_EQ(fixture.Class(L"Motor")->FindAttribute(L"Driven Pump", true), nullptr);
    // Class, multiplicity and description all changed, yet one OK sends a single hint. It tells
    // the kind of item but holds no item itself.
    ASSERT_EQ(fixture.hints.size(), 1u);
    EXPECT_EQ(fixture.hints.front().number, UpdateHint::ItemChanged);
    EXPECT_EQ(fixture.hints.front().kind, ItemAssociation);
    EXPECT_FALSE(HoldsAnyItem(fixture.hints.front().item));
}

// Browse twice, the second cancelled: the text shows the list once.
TEST_F(AssociationDlgTest, DisciplinesComeFromBrowseAlone)
{
    // One answer for each Browse click, in order: a list for the first, and nullopt, which stands
    // for Cancel, for the second.
    fixture.dialogs.disciplines = {std::vector<std::wstring>{L"Mechanical", L"Piping"}, std::nullopt};
    auto dialog = Open(&PumpMotor());
    QTest::mouseClick(&Button(*dialog, 1032), Qt::LeftButton);
    QTest::mouseClick(&Button(*dialog, 1032), Qt::LeftButton);
    EXPECT_EQ(ClassDlgWide(Edit(*dialog, 1001).text()), L"Mechanical, Piping");
    // The second Browse is handed the list chosen by the first, so the chooser starts from what
    // the field shows.
    EXPECT_EQ(fixture.dialogs.disciplineRequests.back(), (std::vector<std::wstring>{L"Mechanical", L"Piping"}));
    // The field is read-only, so typed keys leave it as it was.
    QTest::keyClicks(&Edit(*dialog, 1001), QStringLiteral("typed"));
    EXPECT_EQ(ClassDlgWide(Edit(*dialog, 1001).text()), L"Mechanical, Piping");
    ClassDlgClickOk(*dialog);
    OwnedStringArray stored;
    PumpMotor().GetDisciplines(stored);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(std::wstring(stored[1].view()), L"Piping");
}

TEST_F(AssociationDlgTest, NewAssociationNeedsANameThatIsNotTaken)
{
    auto dialog = Open(nullptr);
    EXPECT_FALSE(Button(*dialog, 1).isEnabled());
    // Differs from PumpMotor only in case and still counts as taken. OK is enabled as soon as
    // there is a name; the duplicate is found only when it is clicked.
    QTest::keyClicks(&Edit(*dialog, CAssociationDlg::kNameId), QStringLiteral("pumpmotor"));
    EXPECT_TRUE(Button(*dialog, 1).isEnabled());
    ClassDlgClickOk(*dialog);
    ASSERT_EQ(fixture.prompt.asked.size(), 1u);
    EXPECT_EQ(fixture.prompt.asked.front().text, kDuplicateAssociationName);
    EXPECT_TRUE(dialog->isVisible());
    // The refused OK created nothing, so no view may be told of a change.
    EXPECT_TRUE(fixture.hints.empty());
    Edit(*dialog, CAssociationDlg::kNameId).setText(QStringLiteral("Sealing"));
    ClassDlgClickOk(*dialog);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    ASSERT_NE(fixture.Association(L"Sealing"), nullptr);
    // The dialog was opened without an item. After OK it gives the association it has just
    // created.
    EXPECT_EQ(dialog->Item(), fixture.Association(L"Sealing"));
    // Looks in the saved text of the library and not only in the store, and shows that the
    // association went to Forms.vxcl although no library was given.
    EXPECT_NE(fixture.SavedLibrary("Forms.vxcl").find("Name=\"Sealing\""), std::string::npos);
}

TEST_F(AssociationDlgTest, RefusedCreationShowsTheErrorAndStays)
{
    // This library refuses the new association, so the name is accepted but the creation fails.
    // The error is shown once, the dialog stays open, and neither an association nor a hint is
    // left behind.
    auto dialog = Open(nullptr, fixture.Library("FormsCompiled.vxcs"));
    QTest::keyClicks(&Edit(*dialog, CAssociationDlg::kNameId), QStringLiteral("Sealing"));
    ClassDlgClickOk(*dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(fixture.errors.shown.size(), 1u);
    EXPECT_EQ(fixture.Association(L"Sealing"), nullptr);
    EXPECT_TRUE(fixture.hints.empty());
}

TEST_F(AssociationDlgTest, RenameToAnotherAssociationsNameIsADuplicate)
{
    CCSAssociation* other = fixture.Store().NewAssociation(L"Sealing", nullptr);
    ASSERT_NE(other, nullptr);
    auto dialog = Open(&PumpMotor());
    // Sealing belongs to the other association, and the check ignores case, so this name is
    // refused.
    Edit(*dialog, CAssociationDlg::kNameId).setText(QStringLiteral("SEALING"));
    ClassDlgClickOk(*dialog);
    EXPECT_EQ(fixture.prompt.asked.size(), 1u);
    EXPECT_TRUE(dialog->isVisible());
    // Changes only the case of the association's own name. That is no duplicate, so the check must
    // leave out the association being edited.
    Edit(*dialog, CAssociationDlg::kNameId).setText(QStringLiteral("pumpMotor"));
    ClassDlgClickOk(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(std::wstring(PumpMotor().GetName()), L"pumpMotor");
}

// An existing association whose role names no class shows that role's class
// red until Browse gives it one.
TEST_F(AssociationDlgTest, RoleWithoutAClassIsRed)
{
    CCSAssociation* loose = fixture.Store().NewAssociation(L"Loose", nullptr);
    ASSERT_NE(loose, nullptr);
    fixture.dialogs.chosenItems = {fixture.Handle(*fixture.Class(L"Valve"))};
    auto dialog = Open(loose);
    // Reads the palette anew at each call, since Browse changes the colour while the dialog is
    // open.
    const auto textColour = [&](int id) { return Edit(*dialog, id).palette().color(QPalette::Text); };
    EXPECT_EQ(textColour(1010), QColor(Qt::red));
    EXPECT_EQ(textColour(1012), QColor(Qt::red));
    // Gives the first role Valve. Only its own field loses the red; the second role still has no
    // class.
    QTest::mouseClick(&Button(*dialog, 1009), Qt::LeftButton);
    EXPECT_NE(textColour(1010), QColor(Qt::red));
    EXPECT_EQ(textColour(1012), QColor(Qt::red));
    auto fresh = Open(nullptr);
    EXPECT_NE(Edit(*fresh, 1010).palette().color(QPalette::Text), QColor(Qt::red));
}

TEST(UiSnapshot, AssociationDialogRedRoleClass)
{
    const char* folder = std::getenv("VXBXR_SNAPSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    vxtest::FormFixture fixture;
    // Made without role classes, so both class fields are red in the picture.
    CCSAssociation* association = fixture.Store().NewAssociation(L"Loose", nullptr);
    ASSERT_NE(association, nullptr);
    CAssociationDlg dialog(fixture.Document(), fixture.dialogs, association, nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral("%1/association-redclass.png").arg(QString::fromLocal8Bit(folder))));
}

} // namespace
