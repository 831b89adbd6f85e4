/*
 * Drives the class attribute dialog through its real widgets: controls are found by id, clicked or
 * typed into, and the outcome is read from the widgets, the attribute and the document's modified
 * flag. Answers for the choosers are queued in the fixture's recording dialogs before the click
 * that consumes them, and the requests they recorded are checked afterwards. A wrapper around
 * those recording dialogs lets a test act while the item chooser is still running. The last test
 * saves pictures, and is skipped unless an environment variable names a folder for them.
 */
#include "dialogcontrols.h"
#include "itemforms/formfixture.h"

#include "classstore/csclassattribute.h"
#include "dialogs/classattdlg/classattdlg.h"
#include "dialogs/classattdlg/classattdlgids.h"
#include "shell/itemtypeicons.h"
#include "support/iconpixels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using dlgtest::ClickControl;
using dlgtest::ExpectControl;

using ::testing::ElementsAre;

// The user picks the type in the combo, as a close-up of its list does.
void CadlgPickType(const QWidget& dialog, const QString& text)
{
    auto* combo = ExpectControl<QComboBox>(dialog, kClassAttTypeId);
    const int index = combo->findText(text);
    // A fatal assertion in a void helper returns from the helper alone; the calling test carries
    // on with the type it had.
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand to make the pick look like one.
    emit combo->activated(index);
}

// The recording dialogs, with something the user does while the item
// chooser is up.
class CadlgBusyChooser final : public IUiDialogs {
public:
    // Keeps a reference, so the wrapped dialogs have to outlive this object; the test declares the
    // fixture before the wrapper for that reason.
    explicit CadlgBusyChooser(vxtest::RecordingUiDialogs& inner) : inner_(inner) {}

    // Run at the start of ChooseItem, if set. It is not cleared after use, so a hook that led to
    // another ChooseItem would run again inside that call.
    std::function<void()> whileChoosing;

    // Passed straight on, as are the other overrides apart from ChooseItem, so queued answers and
    // recorded requests stay in the one place where the test looks for them.
    std::optional<std::wstring> ChooseFolder(std::wstring_view title, std::wstring_view folder, QWidget* p) override
    {
        return inner_.ChooseFolder(title, folder, p);
    }
    ItemDialogResult RunItemDialog(const ItemDialogRequest& request) override { return inner_.RunItemDialog(request); }
    std::optional<std::wstring> RunNewLibraryDialog(QWidget* p) override { return inner_.RunNewLibraryDialog(p); }
    std::optional<ImportLibraryChoice> RunImportLibraryDialog(QWidget* p) override
    {
        return inner_.RunImportLibraryDialog(p);
    }
    std::optional<MergeLibraryChoice> RunMergeLibraryDialog(QWidget* p) override
    {
        return inner_.RunMergeLibraryDialog(p);
    }
    void RunRouteQueryDialog(LibraryDocument& document, QWidget* p) override
    {
        inner_.RunRouteQueryDialog(document, p);
    }
    std::optional<StringPairMap> EditCustomProperties(const StringPairMap& pairs, bool readOnly, QWidget* p) override
    {
        return inner_.EditCustomProperties(pairs, readOnly, p);
    }
    std::optional<std::vector<std::wstring>> ChooseDisciplines(const std::vector<std::wstring>& names,
                                                                QWidget* p) override
    {
        return inner_.ChooseDisciplines(names, p);
    }
    std::optional<ClassViewNodeChoice> RunClassViewNodeDialog(const ItemHandle& view, QWidget* p) override
    {
        return inner_.RunClassViewNodeDialog(view, p);
    }
    std::optional<ItemHandle> ChooseSubclass(const ItemHandle& ofClass, QWidget* p) override
    {
        return inner_.ChooseSubclass(ofClass, p);
    }
    // The hook runs before the inner call takes the queued answer, so whatever it does reaches the
    // dialog while the dialog still waits for this function to return.
    std::optional<ItemHandle> ChooseItem(ChooseItemKind kind, std::wstring_view preset, QWidget* p) override
    {
        // Calling an empty std::function throws, hence the test for a hook first.
        if (whileChoosing) whileChoosing();
        return inner_.ChooseItem(kind, preset, p);
    }
    std::optional<std::wstring> ChooseQuantityType(std::wstring_view preset, QWidget* p) override
    {
        return inner_.ChooseQuantityType(preset, p);
    }
    void RunFindAttributeDialog(std::int32_t kind, const ItemHandle& item, QWidget* p) override
    {
        inner_.RunFindAttributeDialog(kind, item, p);
    }
    void RunFindReplaceDialog(LibraryDocument& document, QWidget* p) override
    {
        inner_.RunFindReplaceDialog(document, p);
    }
    std::optional<std::wstring> RunComparisonSettingsDialog(QWidget* p) override
    {
        return inner_.RunComparisonSettingsDialog(p);
    }
    std::optional<int> ChooseLevel(QWidget* p) override { return inner_.ChooseLevel(p); }
    void ShowCustomizeDialog(ToolbarCustomization& customization, QWidget* p) override
    {
        inner_.ShowCustomizeDialog(customization, p);
    }
    void RunWindowsDialog(IOpenWindows& windows, QWidget* p) override { inner_.RunWindowsDialog(windows, p); }

private:
    vxtest::RecordingUiDialogs& inner_;
};

// Follows one pick from the combo through the chooser to the stored attribute, with a second pick
// nested inside the first.
TEST(ClassAttDlg, PickingEnumerationOpensItsChooserOnceAndOkWritesTheChoice)
{
    vxtest::FormFixture fixture;
    CCSClassAttribute* tag = fixture.Attribute(L"Pump", L"Tag");
    CadlgBusyChooser dialogs(fixture.dialogs);
    // The answer has to be queued before the pick below, because the chooser is run from within
    // that call.
    fixture.dialogs.chosenItems.push_back(fixture.Handle(*fixture.Enumeration(L"Colour")));
    CClassAttDlg dialog(*tag, dialogs);
    dialog.show();
    // A second pick while the chooser is up opens no second chooser.
    dialogs.whileChoosing = [&dialog] { CadlgPickType(dialog, QStringLiteral("Object")); };
    // This call nests: the pick runs ChooseItem, which runs the hook, which moves the combo to
    // Object, and after that the chooser answers Colour.
    CadlgPickType(dialog, QStringLiteral("Enumeration"));

    // Two picks were made but one request was recorded, so the nested pick was ignored. The size
    // is asserted because the next line indexes the list.
    ASSERT_EQ(fixture.dialogs.chooseItemRequests.size(), 1u);
    EXPECT_EQ(fixture.dialogs.chooseItemRequests[0].kind, ChooseItemKind::Enumeration);
    auto* detail = ExpectControl<QLineEdit>(dialog, kClassAttTypeDetailId);
    EXPECT_EQ(detail->text(), QStringLiteral("Colour"));
    EXPECT_TRUE(detail->font().bold());
    // The nested pick had left the combo on Object; it has to be set back to the type the answer
    // belongs to.
    EXPECT_EQ(ExpectControl<QComboBox>(dialog, kClassAttTypeId)->currentText(), QStringLiteral("Enumeration"));
    // An enumeration attribute takes no default value here, while Select stays on so that another
    // enumeration can be chosen.
    EXPECT_FALSE(ExpectControl(dialog, kClassAttDefaultValueId)->isEnabled());
    EXPECT_TRUE(ExpectControl(dialog, kClassAttSelectId)->isEnabled());

    ClickControl(dialog, kClassAttOkId);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(tag->GetDataType(), AttributeTypeEnumeration);
    EXPECT_EQ(std::wstring(tag->GetEnumName()), L"Colour");
}

// Takes the other way into a chooser: the Select button, which keeps the type and replaces the
// name that goes with it.
TEST(ClassAttDlg, SelectOnARealAttributeChoosesItsQuantityType)
{
    vxtest::FormFixture fixture;
    CCSClassAttribute* weight = fixture.Attribute(L"Equipment", L"Weight");
    fixture.dialogs.quantityTypes.push_back(L"Thickness");
    CClassAttDlg dialog(*weight, fixture.dialogs);
    dialog.show();
    ClickControl(dialog, kClassAttSelectId);
    // The present quantity type, Mass, is handed to the chooser as its preset; the queued
    // Thickness is what comes back.
    EXPECT_THAT(fixture.dialogs.quantityTypeRequests, ElementsAre(L"Mass"));
    EXPECT_EQ(ExpectControl<QLineEdit>(dialog, kClassAttTypeDetailId)->text(), QStringLiteral("Thickness"));
    EXPECT_TRUE(ExpectControl(dialog, kClassAttDefaultValueId)->isEnabled());
    ClickControl(dialog, kClassAttOkId);
    EXPECT_EQ(std::wstring(weight->GetQuantityTypeName()), L"Thickness");
    EXPECT_EQ(weight->GetDataType(), AttributeTypeReal);
}

// Opens two attributes with opposite settings, so a control stuck in one state fails for one of
// them: Nozzle is multiple and of type Object, Tag is single and of type String.
TEST(ClassAttDlg, OpensShowingTheAttributesValues)
{
    vxtest::FormFixture fixture;
    CClassAttDlg nozzle(*fixture.Attribute(L"Pump", L"Nozzle"), fixture.dialogs);
    nozzle.show();
    EXPECT_TRUE(vxtest::SameIcon(nozzle.windowIcon(), ItemTypeIcon(ItemClass))) << "the class icon in the caption";
    EXPECT_TRUE(ExpectControl<QRadioButton>(nozzle, kClassAttMultipleId)->isChecked());
    EXPECT_FALSE(ExpectControl<QRadioButton>(nozzle, kClassAttSingleId)->isChecked());
    EXPECT_TRUE(ExpectControl<QCheckBox>(nozzle, kClassAttCaseFixedId)->isChecked());
    EXPECT_EQ(ExpectControl<QComboBox>(nozzle, kClassAttTypeId)->currentText(), QStringLiteral("Object"));

    CClassAttDlg tag(*fixture.Attribute(L"Pump", L"Tag"), fixture.dialogs);
    tag.show();
    EXPECT_EQ(ExpectControl<QPlainTextEdit>(tag, kClassAttDescriptionId)->toPlainText(),
              QStringLiteral("The plant tag."));
    EXPECT_TRUE(ExpectControl<QRadioButton>(tag, kClassAttSingleId)->isChecked());
    EXPECT_EQ(ExpectControl<QComboBox>(tag, kClassAttTypeId)->currentText(), QStringLiteral("String"));
    // A String attribute has no class, enumeration or quantity type to name, so the detail stays
    // empty.
    EXPECT_TRUE(ExpectControl<QLineEdit>(tag, kClassAttTypeDetailId)->text().isEmpty());
    ClickControl(tag, kClassAttOkId);
    // OK without an edit must leave the document unmodified, or merely looking at an attribute
    // would count as a change.
    EXPECT_FALSE(fixture.Document().IsModified());
}

TEST(ClassAttDlg, OkFollowsTheNameAndTheDialogKeepsItsOpeningSizeAsItsMinimum)
{
    vxtest::FormFixture fixture;
    CClassAttDlg dialog(*fixture.Attribute(L"Pump", L"Size"), fixture.dialogs);
    dialog.show();
    // Sizes are read once the window is exposed, so that the opening size is the settled one the
    // later comparisons start from.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QSize opened = dialog.size();
    EXPECT_EQ(dialog.minimumSize(), opened);

    auto* name = ExpectControl<QLineEdit>(dialog, kClassAttNameId);
    auto* ok = ExpectControl(dialog, kClassAttOkId);
    // OK follows the name as it is edited: off while the name is empty, on again once text has
    // been typed.
    name->clear();
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClicks(name, QStringLiteral("Width"));
    EXPECT_TRUE(ok->isEnabled());

    // The search is limited to direct children, so a label nested inside another control is not
    // picked up.
    auto* label = dialog.findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    auto* description = ExpectControl(dialog, kClassAttDescriptionId);
    const QRect labelAt = label->geometry();
    const QRect nameAt = name->geometry();
    const QRect descriptionAt = description->geometry();
    const QRect okAt = ok->geometry();
    // The dialog is visible, so the resize reaches its children at once. Growing by 200 by 100
    // must leave the label alone, widen the name, make the description taller and move OK by the
    // whole (200, 100) without changing its size.
    dialog.resize(opened + QSize(200, 100));
    EXPECT_EQ(label->geometry(), labelAt);
    EXPECT_EQ(name->geometry().left(), nameAt.left());
    EXPECT_GT(name->geometry().width(), nameAt.width());
    EXPECT_EQ(name->geometry().height(), nameAt.height());
    EXPECT_EQ(description->geometry().top(), descriptionAt.top());
    EXPECT_GT(description->geometry().height(), descriptionAt.height());
    EXPECT_EQ(ok->geometry().size(), okAt.size());
    EXPECT_EQ(ok->geometry().bottomRight(), okAt.bottomRight() + QPoint(200, 100));

    // Asking for 100 less each way is clamped to the minimum, which brings the dialog back to its
    // opening size.
    dialog.resize(opened - QSize(100, 100));
    EXPECT_EQ(dialog.size(), opened);

    ClickControl(dialog, kClassAttOkId);
    // The attribute is looked up by its new name, which shows that the class itself finds it as
    // Width.
    EXPECT_EQ(std::wstring(fixture.Attribute(L"Pump", L"Width")->GetName()), L"Width");
}

TEST(ClassAttDlg, CancelKeepsTheStoreAsItWasAfterDisciplinesAndCustomProperties)
{
    vxtest::FormFixture fixture;
    CCSClassAttribute* liner = fixture.Attribute(L"Casing", L"Liner");
    StringPairMap properties;
    properties.SetAt(L"Rating", L"High");
    fixture.dialogs.customProperties.push_back(properties);
    // The two answers serve the two clicks on the edit button in order: first a list, then
    // nullopt, which stands for a cancelled chooser.
    fixture.dialogs.disciplines.push_back(std::vector<std::wstring>{L"Piping", L"Electrical"});
    fixture.dialogs.disciplines.push_back(std::nullopt);
    CClassAttDlg dialog(*liner, fixture.dialogs);
    dialog.show();

    ClickControl(dialog, kClassAttCustomPropertiesId);
    ASSERT_EQ(fixture.dialogs.customPropertyRequests.size(), 1u);
    EXPECT_FALSE(fixture.dialogs.customPropertyRequests[0].readOnly);
    auto* disciplines = ExpectControl<QComboBox>(dialog, kClassAttDisciplinesId);
    ClickControl(dialog, kClassAttEditDisciplinesId);
    ClickControl(dialog, kClassAttEditDisciplinesId);
    // The second request carries the list chosen a moment ago, not the stored one, which is still
    // empty: the dialog edits a working copy.
    EXPECT_THAT(fixture.dialogs.disciplineRequests[1], ElementsAre(L"Piping", L"Electrical"));
    // Still two entries, so the cancelled second chooser did not clear the first choice.
    ASSERT_EQ(disciplines->count(), 2);
    // Electrical is shown first although Piping was chosen first and the request above kept that
    // order, so the combo's order is not that of the working list.
    EXPECT_EQ(disciplines->itemText(0), QStringLiteral("Electrical"));
    EXPECT_EQ(disciplines->currentIndex(), 0);

    ClickControl(dialog, kClassAttCancelId);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    StringPairMap stored;
    // Read from the attribute rather than the dialog, to prove that neither accepted chooser wrote
    // anything ahead of OK.
    liner->GetCustomProperties(stored);
    EXPECT_TRUE(stored.empty());
    OwnedStringArray names;
    liner->GetDisciplines(names);
    EXPECT_TRUE(names.empty());
    EXPECT_FALSE(fixture.Document().IsModified());
}

TEST(ClassAttDlg, ARoleAttributeOpensWithEveryFieldDisabledAndOkWritingNothing)
{
    vxtest::FormFixture fixture;
    CClassAttDlg dialog(*fixture.Attribute(L"Centrifugal Pump", L"Driver"), fixture.dialogs);
    dialog.show();
    // The custom properties button is left out of this list because it keeps working; it opens its
    // editor read-only, as checked below.
    for (const int id : {kClassAttNameId, kClassAttDisplayNameId, kClassAttDescriptionId, kClassAttCategoryId,
                         kClassAttTypeId, kClassAttSelectId, kClassAttDefaultValueId, kClassAttSingleId,
                         kClassAttMultipleId, kClassAttCaseFixedId, kClassAttCloneFixedId, kClassAttDisciplinesId,
                         kClassAttEditDisciplinesId}) {
        EXPECT_FALSE(ExpectControl(dialog, id)->isEnabled()) << id;
    }
    EXPECT_EQ(ExpectControl<QLineEdit>(dialog, kClassAttTypeDetailId)->text(), QStringLiteral("Motor"));
    EXPECT_EQ(ExpectControl<QComboBox>(dialog, kClassAttCategoryId)->currentText(), QStringLiteral("Mechanical"));
    ClickControl(dialog, kClassAttCustomPropertiesId);
    ASSERT_EQ(fixture.dialogs.customPropertyRequests.size(), 1u);
    EXPECT_TRUE(fixture.dialogs.customPropertyRequests[0].readOnly);

    // OK stays enabled and closes the dialog as accepted, though there is nothing it may write.
    ASSERT_TRUE(ExpectControl(dialog, kClassAttOkId)->isEnabled());
    ClickControl(dialog, kClassAttOkId);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(fixture.Document().IsModified());
}

// The include was writable when the dialog opened; by OK it is read-only,
// and no definition can take the display name.
TEST(ClassAttDlg, ARefusedWriteIsShownAndTheDialogStaysOpen)
{
    namespace fs = std::filesystem;
    vxtest::FormFixture fixture;
    const fs::path locked = fixture.File("FormsLocked.vxci");
    // The permissions are kept as found, so that the file can later be put back exactly as it was.
    const fs::perms readOnly = fs::status(locked).permissions();
    fs::permissions(locked, fs::perms::owner_write, fs::perm_options::add);
    // Has to be built while the file is writable, since the display name field is off for an
    // attribute of a read-only file and the typing below would have no effect.
    CClassAttDlg dialog(*fixture.Attribute(L"Seal", L"Seal Type"), fixture.dialogs);
    dialog.show();
    fs::permissions(locked, readOnly, fs::perm_options::replace);

    QTest::keyClicks(ExpectControl<QLineEdit>(dialog, kClassAttDisplayNameId), QStringLiteral("Type of seal"));
    ClickControl(dialog, kClassAttOkId);
    // One error is shown, the dialog stays up with the user's text, and the attribute still has no
    // display name.
    EXPECT_EQ(fixture.errors.shown.size(), 1u);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(fixture.Attribute(L"Seal", L"Seal Type")->GetDisplayName(), nullptr);
}

TEST(UiSnapshot, ClassAttributeDialogTypeDetailAndRoleAttribute)
{
    const char* folder = std::getenv("VXBXR_SNAPSHOT_DIR");
    // Skipping comes before the fixture is built, so an ordinary run does no work here.
    if (folder == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    vxtest::FormFixture fixture;
    // Class, attribute and the base name of the picture; each row yields two files, such as
    // classattdlg-role.png and classattdlg-role-wide.png.
    const std::vector<std::tuple<const wchar_t*, const wchar_t*, const char*>> shown{
        {L"Pump", L"Nozzle", "classattdlg-object"},
        {L"Centrifugal Pump", L"Driver", "classattdlg-role"},
        {L"Casing", L"Material", "classattdlg-extendonly"},
    };
    for (const auto& [owner, name, file] : shown) {
        CClassAttDlg dialog(*fixture.Attribute(owner, name), fixture.dialogs);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_TRUE(dialog.grab().save(QStringLiteral("%1/%2.png").arg(folder, file)));
        // The second picture shows how the controls share out an extra 200 by 100.
        dialog.resize(dialog.size() + QSize(200, 100));
        EXPECT_TRUE(dialog.grab().save(QStringLiteral("%1/%2-wide.png").arg(folder, file)));
    }
}

} // namespace
