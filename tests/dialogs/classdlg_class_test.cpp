/*
 * Drives CClassDlg through its widgets on a form fixture and checks what reaches the class, its
 * definitions and the libraries. A test opens the dialog on a class, or on null for a new one,
 * changes controls found by id, presses OK and then compares the dialog's result with the object
 * model and with the prompts and errors the fixture recorded. Answers for the choosers are put
 * into the fixture before the step that asks for them. Table tests build a fixture for each row,
 * because an edit, a recorded prompt or a changed file permission would otherwise carry over to
 * the next row.
 */
#include "classdlgtestsupport.h"

#include "dialogs/classdlg/classdlg.h"
#include "dialogs/editablelistbox.h"
#include "dialogs/itemdialog/itemdialogrules.h"
#include "globalinclude/ownedstringarray.h"
#include "objectmodel/omclass.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QToolButton>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using classdlgtest::ClassDlgClickOk;
using classdlgtest::RequireControl;
using classdlgtest::ClassDlgWide;


// Returns the class's superclass names in the order the class reports them. Each name is copied
// into a std::wstring, because the views point into the local array, which ends with this
// function.
std::vector<std::wstring> SuperclassesOf(const CCSClass& item)
{
    OwnedStringArray names;
    item.GetSuperClassNames(names);
    std::vector<std::wstring> out;
    for (const OwnedString& name : names) out.emplace_back(name.view());
    return out;
}

// GoogleTest builds a new object for each test, so no test sees another's edits. Dialogs are
// locals of the test body and are therefore destroyed before the fixture member they were built
// on.
class ClassDlgTest : public ::testing::Test {
protected:
    // A null item opens the dialog for a new class, and superclass then names the entry its list
    // starts with. With a null library the new class ends up in the root library, Forms.vxcl. The
    // dialog is shown at once, since tests read isVisible() to tell a refused OK from an accepted
    // one.
    std::unique_ptr<CClassDlg> Open(CCSClass* item, COMVXClassLibrary* library = nullptr,
                                    std::wstring_view superclass = {})
    {
        auto dialog = std::make_unique<CClassDlg>(fixture.Store(), fixture.dialogs, item, library, superclass);
        dialog->show();
        return dialog;
    }
    COMVXClassLibrary& Root() { return *fixture.Library("Forms.vxcl"); }
    QLineEdit& Name(QDialog& dialog) { return RequireControl<QLineEdit>(dialog, CClassDlg::kNameId); }
    QPushButton& Ok(QDialog& dialog) { return RequireControl<QPushButton>(dialog, 1); }
    std::vector<std::wstring> Prompts() const
    {
        std::vector<std::wstring> texts;
        for (const auto& asked : fixture.prompt.asked) texts.push_back(asked.text);
        return texts;
    }

    vxtest::FormFixture fixture;
};

// What the flags let the user change, by where the class's definitions lie.
TEST_F(ClassDlgTest, CaptionAndControlsFollowTheLocks)
{
    struct Case {
        const wchar_t* className;
        const char* readOnlyFile;
        const wchar_t* caption;
        // descriptive stands for the five controls checked in the loop below, and its negation is
        // the readOnly flag expected in the custom properties request.
        bool ok, name, descriptive;
    };
    // Casing is listed twice to show that its lock depends on the root library's file: with
    // Forms.vxcl writable it can be extended but not renamed, and with that file read-only it
    // drops to the same state as Seal.
    const Case cases[] = {
        {L"Pump", nullptr, L"Class Properties", true, true, true},
        {L"Casing", nullptr, L"Class Properties [Extend Only]", true, false, true},
        {L"Seal", nullptr, L"Class Properties [Read Only]", false, false, false},
        {L"Casing", "Forms.vxcl", L"Class Properties [Read Only]", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className, c.className + std::wcslen(c.className)));
        // A new fixture for each row keeps the file permission change to its own row and lets the
        // request count below be exactly one.
        vxtest::FormFixture local;
        if (c.readOnlyFile != nullptr) classdlgtest::MakeReadOnly(local, c.readOnlyFile);
        CClassDlg dialog(local.Store(), local.dialogs, local.Class(c.className), nullptr, {});
        dialog.show();
        EXPECT_EQ(ClassDlgWide(dialog.windowTitle()), c.caption);
        EXPECT_EQ(Ok(dialog).isEnabled(), c.ok);
        EXPECT_EQ(Name(dialog).isEnabled(), c.name);
        for (const int id : {CClassDlg::kDisplayNameId, CClassDlg::kDescriptionId, CClassDlg::kCategoryId,
                             CClassDlg::kDisplayNameAttributeId, CClassDlg::kSuperclassesId}) {
            EXPECT_EQ(RequireControl<QWidget>(dialog, id).isEnabled(), c.descriptive) << id;
        }
        // The library field is disabled in every row, even for Pump, whose other fields can be
        // edited.
        EXPECT_FALSE(RequireControl<QLineEdit>(dialog, CClassDlg::kLibraryId).isEnabled());
        // The button must react for a locked class too: the click still produces a request, and
        // only its readOnly flag tells the sub-dialog that nothing may change.
        QTest::mouseClick(&RequireControl<QPushButton>(dialog, CClassDlg::kCustomPropertiesId), Qt::LeftButton);
        ASSERT_EQ(local.dialogs.customPropertyRequests.size(), 1u);
        EXPECT_EQ(local.dialogs.customPropertyRequests.front().readOnly, !c.descriptive);
    }
}

TEST_F(ClassDlgTest, OpensWithTheClassesValues)
{
    auto dialog = Open(fixture.Class(L"Casing"));
    EXPECT_EQ(ClassDlgWide(Name(*dialog).text()), L"Casing");
    // The field shows the library's Name, not its file name, and for Casing that is the compiled
    // library although the root can extend the class.
    EXPECT_EQ(ClassDlgWide(RequireControl<QLineEdit>(*dialog, CClassDlg::kLibraryId).text()),
              std::wstring(fixture.Library("FormsCompiled.vxcs")->Name.view()));
    auto pump = Open(fixture.Class(L"Pump"));
    // The id belongs to the surrounding list box, so the QListWidget inside it has to be looked up
    // as a child.
    const QListWidget& superclasses =
        *RequireControl<QWidget>(*pump, CClassDlg::kSuperclassesId).findChild<QListWidget*>();
    ASSERT_EQ(superclasses.count(), 1);
    EXPECT_EQ(superclasses.item(0)->text(), QStringLiteral("Equipment"));
}

TEST_F(ClassDlgTest, OkFollowsTheNameOfANewClass)
{
    auto dialog = Open(nullptr);
    EXPECT_EQ(ClassDlgWide(dialog->windowTitle()), L"Class Properties");
    EXPECT_FALSE(Ok(*dialog).isEnabled());
    QTest::keyClicks(&Name(*dialog), QStringLiteral("X"));
    EXPECT_TRUE(Ok(*dialog).isEnabled());
    // Emptying the field must disable OK again, so the button follows each change of the text and
    // not just the first key typed.
    Name(*dialog).clear();
    EXPECT_FALSE(Ok(*dialog).isEnabled());
}

TEST_F(ClassDlgTest, NewSubclassIsMadeInTheRootWithItsSuperclass)
{
    auto dialog = Open(nullptr, nullptr, L"Equipment");
    QTest::keyClicks(&Name(*dialog), QStringLiteral("Compressor"));
    ClassDlgClickOk(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    CCSClass* made = fixture.Class(L"Compressor");
    ASSERT_NE(made, nullptr);
    // Item() hands out the class that OK made; after a refused creation it stays null, as the next
    // test checks.
    EXPECT_EQ(dialog->Item(), made);
    EXPECT_EQ(SuperclassesOf(*made), std::vector<std::wstring>{L"Equipment"});
    EXPECT_EQ(made->GetPrimaryDefinition()->Library, &Root());
    EXPECT_FALSE(made->GetGUID().IsNull());
    EXPECT_TRUE(Root().IsModified());
    // Finding the name in the library's text shows that the new class gets into the file format
    // and does not live in memory alone.
    const std::string saved = fixture.SavedLibrary("Forms.vxcl");
    EXPECT_NE(saved.find("Name=\"Compressor\""), std::string::npos);
}

// A library that cannot take a new class: the store's reason is shown, the
// dialog stays and nothing is made.
TEST_F(ClassDlgTest, RefusedCreationShowsTheErrorAndStays)
{
    for (const char* file : {"FormsCompiled.vxcs", "FormsLocked.vxci"}) {
        SCOPED_TRACE(file);
        // Both passes share one fixture, so the recorded errors are cleared to make the count of
        // one hold for each file. Nothing else needs a reset, as neither pass makes a class.
        fixture.errors.shown.clear();
        auto dialog = Open(nullptr, fixture.Library(file));
        QTest::keyClicks(&Name(*dialog), QStringLiteral("Compressor"));
        ClassDlgClickOk(*dialog);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->Item(), nullptr);
        EXPECT_EQ(fixture.Class(L"Compressor"), nullptr);
        EXPECT_EQ(fixture.errors.shown.size(), 1u);
    }
    // The refusal has to come through the error channel alone, so no hint may have been recorded
    // in either pass.
    EXPECT_TRUE(fixture.hints.empty());
}

// A text that a library file cannot hold is refused at OK with the character
// named: the dialog stays and nothing is written, not even the fields that
// could be stored. Tabs and line breaks of a description are kept.
TEST_F(ClassDlgTest, ACharacterALibraryFileCannotHoldIsRefusedAtOk)
{
    struct Case {
        int controlId;
        QString text;
        const wchar_t* named;
    };
    // The description row puts a tab and a line break before U+001B. The error must name U+001B,
    // which shows that the check passed over the first two and did not stop at them.
    const Case cases[] = {
        {CClassDlg::kNameId, QStringLiteral("Pump\u0001"), L"U+0001"},
        {CClassDlg::kDisplayNameId, QStringLiteral("Back\u0008space"), L"U+0008"},
        {CClassDlg::kDescriptionId, QStringLiteral("Line\tone\n\u001b[1mtwo"), L"U+001B"},
        {CClassDlg::kCategoryId, QString(QChar(0xFFFE)), L"U+FFFE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        vxtest::FormFixture local;
        CCSClass& pump = *local.Class(L"Pump");
        // The text is copied before the dialog opens, so the later comparison does not depend on a
        // pointer into the class. The null test is needed because building a std::wstring from a
        // null pointer is undefined.
        const std::wstring description(pump.GetDescription() != nullptr ? pump.GetDescription() : L"");
        CClassDlg dialog(local.Store(), local.dialogs, &pump, nullptr, {});
        dialog.show();
        // A valid display name is entered in each row, so that a partial write would show up as
        // "Shown" in the class. In the display name row the text under test replaces it.
        RequireControl<QLineEdit>(dialog, CClassDlg::kDisplayNameId).setText(QStringLiteral("Shown"));
        QWidget& control = RequireControl<QWidget>(dialog, c.controlId);
        // The control's kind decides the setter: qobject_cast gives null for a widget of another
        // type, so the setters that do not fit are skipped.
        if (auto* line = qobject_cast<QLineEdit*>(&control)) line->setText(c.text);
        if (auto* text = qobject_cast<QPlainTextEdit*>(&control)) text->setPlainText(c.text);
        if (auto* combo = qobject_cast<QComboBox*>(&control)) combo->setEditText(c.text);

        ClassDlgClickOk(dialog);

        EXPECT_TRUE(dialog.isVisible());
        // This has to be an ASSERT, because front() on an empty container is undefined.
        ASSERT_EQ(local.errors.shown.size(), 1u);
        EXPECT_NE(local.errors.shown.front().find(c.named), std::wstring::npos) << local.errors.shown.front();
        EXPECT_STREQ(pump.GetName(), L"Pump");
        EXPECT_NE(std::wstring(pump.GetDisplayName() != nullptr ? pump.GetDisplayName() : L""), L"Shown");
        EXPECT_EQ(std::wstring(pump.GetDescription() != nullptr ? pump.GetDescription() : L""), description);
        EXPECT_FALSE(local.Library("Forms.vxcl")->IsModified());
        EXPECT_FALSE(local.Document().IsModified());
    }
}

// A new class with such a name is not made.
TEST_F(ClassDlgTest, ANewClassNamedWithAControlCharacterIsNotMade)
{
    auto dialog = Open(nullptr);
    Name(*dialog).setText(QStringLiteral("Comp\u0001ressor"));
    ClassDlgClickOk(*dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->Item(), nullptr);
    // A \x escape takes in every hex digit that follows. It ends after 01 here only because r is
    // not one; a letter from a to f in that place would become part of the character.
    EXPECT_EQ(fixture.Class(L"Comp\x01ressor"), nullptr);
    ASSERT_EQ(fixture.errors.shown.size(), 1u);
    EXPECT_NE(fixture.errors.shown.front().find(L"U+0001"), std::wstring::npos);
}

TEST_F(ClassDlgTest, DuplicateNamesKeepTheDialogOpen)
{
    struct Case {
        const wchar_t* className;  // null: a new class
        const wchar_t* entered;
        bool duplicate;
    };
    // Names are compared without regard to case, so "equipment" clashes with Equipment and "MOTOR"
    // with Motor. "PUMP" entered for Pump meets only the class being edited, so it counts as a
    // rename and is written in the new case.
    const Case cases[] = {
        {nullptr, L"equipment", true},
        {L"Pump", L"MOTOR", true},
        {L"Pump", L"PUMP", false},
    };
    for (const Case& c : cases) {
        vxtest::FormFixture local;
        CCSClass* item = c.className != nullptr ? local.Class(c.className) : nullptr;
        CClassDlg dialog(local.Store(), local.dialogs, item, nullptr, {});
        dialog.show();
        Name(dialog).setText(QString::fromWCharArray(c.entered));
        ClassDlgClickOk(dialog);
        if (c.duplicate) {
            ASSERT_EQ(local.prompt.asked.size(), 1u);
            EXPECT_EQ(local.prompt.asked.front().text, kDuplicateClassName);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_FALSE(local.Library("Forms.vxcl")->IsModified());
        } else {
            EXPECT_TRUE(local.prompt.asked.empty());
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            // item is null in the row for a new class. That row expects a duplicate and never gets
            // here; an accepted row without a class name would need dialog.Item() instead.
            EXPECT_EQ(std::wstring(item->GetName()), c.entered);
        }
    }
}

TEST_F(ClassDlgTest, ExtensionTakesTheDescriptionInTheRoot)
{
    CCSClass& casing = *fixture.Class(L"Casing");
    // Taken before the edit, to prove at the end that the compiled definition kept its own text
    // while the class reports the new one.
    const std::wstring compiledDescription(casing.GetPrimaryDefinition()->Description.view());
    auto dialog = Open(&casing);
    QPlainTextEdit& description = RequireControl<QPlainTextEdit>(*dialog, CClassDlg::kDescriptionId);
    description.setPlainText(QStringLiteral("Cast iron housing."));
    ClassDlgClickOk(*dialog);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(std::wstring(casing.GetDescription()), L"Cast iron housing.");
    // The extension is the last definition. It lies in the root and refers to the class by GUID,
    // so the edit is stored there and the primary definition stays as it was.
    const COMClass* extension = casing.GetDefinitions().back();
    EXPECT_EQ(extension->Library, &Root());
    EXPECT_EQ(extension->ReferenceGUID, casing.GetGUID());
    EXPECT_EQ(std::wstring(extension->Description.view()), L"Cast iron housing.");
    EXPECT_EQ(std::wstring(casing.GetPrimaryDefinition()->Description.view()), compiledDescription);
    EXPECT_NE(fixture.SavedLibrary("Forms.vxcl").find("Cast iron housing."), std::string::npos);
}

// An unchanged OK writes nothing: no superclass list is rewritten.
TEST_F(ClassDlgTest, UnchangedOkMarksNothingModified)
{
    auto dialog = Open(fixture.Class(L"Centrifugal Pump"));
    ClassDlgClickOk(*dialog);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(Root().IsModified());
    EXPECT_FALSE(fixture.Document().IsModified());
}

// Casing's compiled definition names Equipment: the name stays there, is
// never copied into the root, and a list that only adds writes only the new
// name. Taking it out is refused with the store's reason.
TEST_F(ClassDlgTest, LockedSuperclassesStayWhereTheyAre)
{
    CCSClass& casing = *fixture.Class(L"Casing");
    COMClass& compiled = *casing.GetPrimaryDefinition();
    // The name is added to the definition directly and not through the class, so that Root() is
    // still unmodified when the unchanged OK is checked below.
    compiled.Superclasses.Add(OwnedString(L"Equipment"));
    COMClass& extension = *casing.GetDefinitions().back();
    // Casing must already have a second definition. With a single one, back() would return the
    // compiled definition and the later checks would look at the wrong object.
    ASSERT_NE(&extension, &compiled);

    auto unchanged = Open(&casing);
    ClassDlgClickOk(*unchanged);
    EXPECT_FALSE(Root().IsModified());

    fixture.dialogs.chosenItems = {fixture.Handle(*fixture.Class(L"Motor"))};
    auto adding = Open(&casing);
    // The cast is unchecked and holds only as long as the control with this id is an
    // EditableListBox.
    auto& list = static_cast<EditableListBox&>(RequireControl<QWidget>(*adding, CClassDlg::kSuperclassesId));
    // With no entry selected, Browse appends its choice; with one selected it would replace that
    // entry.
    list.Select(-1);
    list.Browse();
    ClassDlgClickOk(*adding);
    // The class reports the compiled names first and the extension's after them: Equipment from
    // the one and Motor from the other. The extension therefore holds a single name.
    EXPECT_EQ(SuperclassesOf(casing), (std::vector<std::wstring>{L"Equipment", L"Motor"}));
    ASSERT_EQ(extension.Superclasses.size(), 1u);
    EXPECT_EQ(std::wstring(extension.Superclasses[0].view()), L"Motor");
    EXPECT_TRUE(fixture.errors.shown.empty());

    auto removing = Open(&casing);
    auto& again = static_cast<EditableListBox&>(RequireControl<QWidget>(*removing, CClassDlg::kSuperclassesId));
    // Entry 0 is Equipment, which comes from the compiled definition, so taking it out cannot be
    // stored in the root.
    again.RemoveText(0);
    ClassDlgClickOk(*removing);
    EXPECT_EQ(fixture.errors.shown.size(), 1u);
    EXPECT_EQ(SuperclassesOf(casing), (std::vector<std::wstring>{L"Equipment", L"Motor"}));
}

TEST_F(ClassDlgTest, SuperclassBrowseReplacesTheSelectedOrAppends)
{
    CCSClass& pump = *fixture.Class(L"Pump");
    // Each Browse uses up one answer: the first call gets Motor, the second Valve.
    fixture.dialogs.chosenItems = {fixture.Handle(*fixture.Class(L"Motor")), fixture.Handle(*fixture.Class(L"Valve"))};
    auto dialog = Open(&pump);
    auto& list = static_cast<EditableListBox&>(RequireControl<QWidget>(*dialog, CClassDlg::kSuperclassesId));
    list.Select(-1);
    list.Browse();
    EXPECT_EQ(list.Texts(), (QStringList{QStringLiteral("Equipment"), QStringLiteral("Motor")}));
    // The appended entry becomes the selected one. Without the Select(0) that follows, the second
    // Browse would replace Motor and leave Equipment in place.
    EXPECT_EQ(list.SelectedIndex(), 1);
    list.Select(0);
    list.Browse();
    EXPECT_EQ(list.Texts(), (QStringList{QStringLiteral("Valve"), QStringLiteral("Motor")}));
    ASSERT_EQ(fixture.dialogs.chooseItemRequests.size(), 2u);
    EXPECT_EQ(fixture.dialogs.chooseItemRequests.front().kind, ChooseItemKind::Class);
    ClassDlgClickOk(*dialog);
    EXPECT_EQ(SuperclassesOf(pump), (std::vector<std::wstring>{L"Valve", L"Motor"}));
    EXPECT_FALSE(pump.HasSuperClass(L"Equipment"));
}

TEST_F(ClassDlgTest, InheritedDisplayNameAttributeIsShownNotWritten)
{
    // The attribute is set on Pump, and Centrifugal Pump gets it by inheritance without a value of
    // its own.
    ASSERT_EQ(fixture.Class(L"Pump")->SetDisplayNameAttribute(L"Tag"), EditResult::Written);
    CCSClass& centrifugal = *fixture.Class(L"Centrifugal Pump");
    auto dialog = Open(&centrifugal);
    const QComboBox& combo = RequireControl<QComboBox>(*dialog, CClassDlg::kDisplayNameAttributeId);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Tag"));
    // The inherited value is the last entry and the blank one stands just before it, so the user
    // can tell "inherited" from "none".
    EXPECT_EQ(combo.currentIndex(), combo.count() - 1);
    EXPECT_EQ(combo.itemText(combo.count() - 2), QStringLiteral(" "));
    EXPECT_EQ(ClassDlgWide(RequireControl<QLabel>(*dialog, CClassDlg::kDisplayNameLabelId).text()),
              L"&Attribute to Use for Object Display Names: [Inherited]");
    ClassDlgClickOk(*dialog);
    // Writing the shown value would turn an inherited attribute into the class's own, so KnownName
    // has to stay empty in each definition.
    for (const COMClass* definition : centrifugal.GetDefinitions()) EXPECT_TRUE(definition->KnownName.IsEmpty());
}

TEST_F(ClassDlgTest, BlankDisplayNameAttributeClearsTheOwnOne)
{
    CCSClass& pump = *fixture.Class(L"Pump");
    // Stored in lower case on purpose: the combo box must select the existing candidate and show
    // its spelling, "Tag".
    ASSERT_EQ(pump.SetDisplayNameAttribute(L"tag"), EditResult::Written);
    auto dialog = Open(&pump);
    QComboBox& combo = RequireControl<QComboBox>(*dialog, CClassDlg::kDisplayNameAttributeId);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Tag"));
    EXPECT_EQ(ClassDlgWide(RequireControl<QLabel>(*dialog, CClassDlg::kDisplayNameLabelId).text()),
              L"&Attribute to Use for Object Display Names:");
    // The blank entry is a single space, not an empty string. Choosing it removes the attribute,
    // and the getter then returns null.
    combo.setCurrentIndex(combo.findText(QStringLiteral(" ")));
    ClassDlgClickOk(*dialog);
    EXPECT_EQ(pump.GetDisplayNameAttribute(), nullptr);
}

// Custom properties are edited on a copy: Cancel drops what the sub-dialog
// returned, OK writes it.
TEST_F(ClassDlgTest, CustomPropertiesReachTheClassOnlyOnOk)
{
    CCSClass& pump = *fixture.Class(L"Pump");
    StringPairMap edited;
    edited.SetAt(L"Owner", L"Plant");
    // Cancel has to come first. After a confirmed pass the class would keep the property and the
    // root would stay modified, so the checks for a dropped edit could not hold.
    for (const bool confirm : {false, true}) {
        fixture.dialogs.customProperties = {edited};
        auto dialog = Open(&pump);
        QTest::mouseClick(&RequireControl<QPushButton>(*dialog, CClassDlg::kCustomPropertiesId), Qt::LeftButton);
        if (confirm) {
            ClassDlgClickOk(*dialog);
        } else {
            dialog->reject();
        }
        StringPairMap effective;
        pump.GetCustomProperties(effective);
        EXPECT_EQ(effective.size(), confirm ? 1u : 0u);
        EXPECT_EQ(Root().IsModified(), confirm);
    }
    EXPECT_FALSE(fixture.dialogs.customPropertyRequests.back().readOnly);
}

// Saves pictures of three dialog states for viewing by eye and compares them with nothing. It is
// skipped unless the environment variable names a folder, which must exist, since saving does not
// create it.
TEST(UiSnapshot, ClassDialogStates)
{
    const char* folder = std::getenv("VXBXR_SNAPSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    vxtest::FormFixture fixture;
    // Gives Centrifugal Pump an inherited attribute, so that its picture shows the inherited
    // state.
    ASSERT_EQ(fixture.Class(L"Pump")->SetDisplayNameAttribute(L"Tag"), EditResult::Written);
    const struct {
        const wchar_t* className;
        const char* file;
    } shots[] = {
        {L"Seal", "class-readonly"}, {L"Casing", "class-extendonly"}, {L"Centrifugal Pump", "class-inherited"}};
    for (const auto& shot : shots) {
        CClassDlg dialog(fixture.Store(), fixture.dialogs, fixture.Class(shot.className), nullptr, {});
        dialog.show();
        // Waits until the window system has shown the dialog, so that the picture is taken of a
        // window that is on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_TRUE(dialog.grab().save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(folder), shot.file)));
    }
}

} // namespace
