/*
 * Runs the enumeration dialog against a form fixture and checks both the controls it offers and
 * what OK stores. A test opens the dialog on an existing enumeration, or on null plus a target
 * library to make a new one, types and clicks as a user would, then looks at the store, the
 * recorded prompts and errors, and the saved file. Many checks rest on the root library's modified
 * flag, so the root has to be saved after any preparation that changes it.
 */
#include "classdlgtestsupport.h"

#include "dialogs/enumerationdlg/enumerationdlg.h"
#include "dialogs/itemdialog/itemdialogrules.h"
#include "objectmodel/omcompositeview.h"
#include "objectmodel/omenumeration.h"
#include "shell/librarydocument.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <memory>
#include <string>
#include <vector>

namespace {

using classdlgtest::ClassDlgClickOk;
using classdlgtest::RequireControl;
using classdlgtest::ClassDlgWide;

// The getters may return null for a text that was not set, and building a wstring from a null
// pointer is undefined, so null becomes an empty string.
std::wstring EnumDlgText(const wchar_t* text) { return text != nullptr ? std::wstring(text) : std::wstring(); }

// Each test gets its own fixture, whose prompt and error records start empty and then pile up over
// the test. Counts of them are therefore totals, not counts per dialog.
class EnumerationDlgTest : public ::testing::Test {
protected:
    // A null item makes the dialog create an enumeration on OK, and library is then where it goes.
    // For an existing item library stays null.
    std::unique_ptr<CEnumerationDlg> Open(CCSEnumeration* item, COMVXClassLibrary* library = nullptr)
    {
        auto dialog = std::make_unique<CEnumerationDlg>(fixture.Store(), item, library);
        dialog->show();
        return dialog;
    }
    // An enumeration all of whose definitions lie in the root, saved so that
    // the root starts unmodified.
    CCSEnumeration& WritableEnumeration(const wchar_t* name)
    {
        CCSEnumeration* made = fixture.Store().NewEnumeration(name, &Root());
        EXPECT_NE(made, nullptr);
        // Called for its side effect: saving clears the modified flag that NewEnumeration set, so
        // a later IsModified speaks for the dialog alone.
        fixture.SavedLibrary("Forms.vxcl");
        return *made;
    }
    COMVXClassLibrary& Root() { return *fixture.Library("Forms.vxcl"); }
    template <class Control>
    static Control& At(QDialog& dialog, int id)
    {
        return RequireControl<Control>(dialog, id);
    }
    // Selecting everything first makes the typed keys replace the old name or text instead of
    // adding to it.
    static void Type(QDialog& dialog, int id, const QString& text)
    {
        QLineEdit& edit = At<QLineEdit>(dialog, id);
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }
    // Gives the texts in the order they were asked, so a test can compare the whole history at
    // once.
    std::vector<std::wstring> Prompts() const
    {
        std::vector<std::wstring> texts;
        for (const auto& asked : fixture.prompt.asked) texts.push_back(asked.text);
        return texts;
    }

    vxtest::FormFixture fixture;
};

// The caption and the controls follow where the definitions lie: Colour and
// Finish extend a locked primary; a read-only root locks Colour altogether.
TEST_F(EnumerationDlgTest, CaptionAndControlsFollowTheLocks)
{
    // structure stands for the name, the storage choice and the open/closed choice; descriptive
    // stands for the display name, description and category. closed is the state the radio button
    // must show, not whether it is enabled.
    struct Case {
        const wchar_t* name;
        const char* readOnlyFile;
        const wchar_t* caption;
        bool structure, descriptive, closed;
    };
    const Case cases[] = {
        {L"Colour", nullptr, L"Enumeration Properties [Extend Only]", false, true, false},
        {L"Finish", nullptr, L"Enumeration Properties [Extend Only]", false, true, true},
        {L"Colour", "Forms.vxcl", L"Enumeration Properties [Read Only]", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromWCharArray(c.caption).toStdString());
        // A fixture of its own for each case, because a library made read-only for one row would
        // stay so for the rows after it.
        vxtest::FormFixture local;
        if (c.readOnlyFile != nullptr) classdlgtest::MakeReadOnly(local, c.readOnlyFile);
        CEnumerationDlg dialog(local.Store(), local.Enumeration(c.name), nullptr);
        dialog.show();
        EXPECT_EQ(ClassDlgWide(dialog.windowTitle()), c.caption);
        EXPECT_EQ(ClassDlgWide(At<QLineEdit>(dialog, CEnumerationDlg::kNameId).text()), c.name);
        for (int id : {CEnumerationDlg::kNameId, CEnumerationDlg::kIntegerId, CEnumerationDlg::kStringId,
                       CEnumerationDlg::kOpenId, CEnumerationDlg::kClosedId}) {
            EXPECT_EQ(At<QWidget>(dialog, id).isEnabled(), c.structure) << id;
        }
        for (int id : {CEnumerationDlg::kDisplayNameId, CEnumerationDlg::kDescriptionId,
                       CEnumerationDlg::kCategoryId}) {
            EXPECT_EQ(At<QWidget>(dialog, id).isEnabled(), c.descriptive) << id;
        }
        EXPECT_TRUE(At<QRadioButton>(dialog, CEnumerationDlg::kStringId).isChecked());
        EXPECT_EQ(At<QRadioButton>(dialog, CEnumerationDlg::kClosedId).isChecked(), c.closed);
        // These hold in all three cases: the library box is off, and OK stays on even when nothing
        // can be written.
        EXPECT_FALSE(At<QLineEdit>(dialog, CEnumerationDlg::kLibraryId).isEnabled());
        EXPECT_TRUE(At<QPushButton>(dialog, 1).isEnabled());
    }
}

// Closed and stored as string are the defaults here: the test touches neither pair of radio
// buttons, yet both values must reach the primary definition and the file.
TEST_F(EnumerationDlgTest, NewEnumerationStartsClosedAndStoredAsString)
{
    auto dialog = Open(nullptr, &Root());
    EXPECT_EQ(ClassDlgWide(dialog->windowTitle()), L"Enumeration Properties");
    // OK is off while the name is empty and comes on once a name is typed.
    EXPECT_FALSE(At<QPushButton>(*dialog, 1).isEnabled());
    Type(*dialog, CEnumerationDlg::kNameId, QStringLiteral("Grade"));
    EXPECT_TRUE(At<QPushButton>(*dialog, 1).isEnabled());
    // Enters a category as free text; after OK the store must list it among its category names.
    At<QComboBox>(*dialog, CEnumerationDlg::kCategoryId).setEditText(QStringLiteral("Materials"));
    ClassDlgClickOk(*dialog);

    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    CCSEnumeration* made = fixture.Enumeration(L"Grade");
    ASSERT_EQ(dialog->Item(), made);
    EXPECT_TRUE(made->GetPrimaryDefinition()->EnumIsClosed);
    EXPECT_FALSE(made->GetPrimaryDefinition()->StoreAsInteger);
    EXPECT_EQ(EnumDlgText(made->GetCategoryName()), L"Materials");
    EXPECT_TRUE(fixture.Store().GetCategoryNames().Find(L"Materials").found);
    const std::string saved = fixture.SavedLibrary("Forms.vxcl");
    EXPECT_NE(saved.find("Name=\"Grade\""), std::string::npos);
    EXPECT_NE(saved.find("EnumIsClosed=\"1\" StoreAsInteger=\"0\""), std::string::npos);
}

// A clash keeps the dialog open with nothing written; a change of case alone
// is no clash and renames nothing.
TEST_F(EnumerationDlgTest, NamesThatClashKeepTheDialogOpen)
{
    auto fresh = Open(nullptr, &Root());
    // Differs from the existing Colour only in case, which still counts as a duplicate.
    Type(*fresh, CEnumerationDlg::kNameId, QStringLiteral("colour"));
    ClassDlgClickOk(*fresh);
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_EQ(Prompts(), std::vector<std::wstring>{kDuplicateEnumerationName});
    EXPECT_EQ(fresh->Item(), nullptr);

    CCSEnumeration& shade = WritableEnumeration(L"Shade");
    auto renamed = Open(&shade);
    // FINISH clashes with another enumeration, so a second prompt appears. SHADE, typed next into
    // the same dialog, matches only the item being edited, so the count stays at two and the
    // stored name stays Shade.
    Type(*renamed, CEnumerationDlg::kNameId, QStringLiteral("FINISH"));
    ClassDlgClickOk(*renamed);
    EXPECT_TRUE(renamed->isVisible());
    EXPECT_EQ(Prompts().size(), 2u);
    Type(*renamed, CEnumerationDlg::kNameId, QStringLiteral("SHADE"));
    ClassDlgClickOk(*renamed);
    EXPECT_EQ(renamed->result(), QDialog::Accepted);
    EXPECT_EQ(Prompts().size(), 2u);
    EXPECT_EQ(EnumDlgText(shade.GetName()), L"Shade");
    EXPECT_FALSE(Root().IsModified());
}

// Attributes refer to their enumeration by name, so a rename has to rewrite that name in class,
// class view and composite view attributes alike. An attribute left out would go on naming Shade,
// which no longer exists.
TEST_F(EnumerationDlgTest, RenameCorrectsEveryKindOfAttribute)
{
    CCSEnumeration& shade = WritableEnumeration(L"Shade");
    ASSERT_EQ(fixture.Attribute(L"Flange", L"Paint")->SetEnumName(L"Shade"), EditResult::Written);
    ASSERT_EQ(fixture.ClassViewAttribute(L"PumpView", L"Colour")->SetEnumName(L"Shade"), EditResult::Written);
    ASSERT_EQ(fixture.CompositeViewAttribute(L"PumpCV", L"Paint")->SetEnumName(L"Shade"), EditResult::Written);

    auto dialog = Open(&shade);
    Type(*dialog, CEnumerationDlg::kNameId, QStringLiteral("Tint"));
    ClassDlgClickOk(*dialog);

    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    // The same object must answer to the new name: the rename changes the enumeration in place and
    // does not replace it.
    EXPECT_EQ(fixture.Enumeration(L"Tint"), &shade);
    EXPECT_EQ(fixture.Enumeration(L"Shade"), nullptr);
    EXPECT_EQ(EnumDlgText(fixture.Attribute(L"Flange", L"Paint")->GetEnumName()), L"Tint");
    EXPECT_EQ(EnumDlgText(fixture.ClassViewAttribute(L"PumpView", L"Colour")->GetEnumName()), L"Tint");
    EXPECT_EQ(fixture.CompositeViewAttribute(L"PumpCV", L"Paint")->GetPrimaryDefinition()->EnumName.view(), L"Tint");
}

// Store As and Open/Closed alone are a change of the library, saved and read
// back like any other.
TEST_F(EnumerationDlgTest, StoreAsAloneIsSaved)
{
    CCSEnumeration& shade = WritableEnumeration(L"Shade");
    // Confirms the clean starting state; without it the later IsModified check could pass on the
    // preparation alone.
    ASSERT_FALSE(Root().IsModified());
    auto dialog = Open(&shade);
    At<QRadioButton>(*dialog, CEnumerationDlg::kIntegerId).click();
    At<QRadioButton>(*dialog, CEnumerationDlg::kClosedId).click();
    ClassDlgClickOk(*dialog);

    EXPECT_TRUE(Root().IsModified());
    fixture.SavedLibrary("Forms.vxcl");
    // A second document reads the file from disk, so the values checked are those that were
    // written and not those still in memory.
    LibraryDocument reloaded;
    ASSERT_TRUE(reloaded.Open(fixture.Path("Forms.vxcl")));
    const COMEnumeration* primary =
        reloaded.GetClassStore().FindItem<CCSEnumeration>(L"Shade")->GetPrimaryDefinition();
    EXPECT_TRUE(primary->StoreAsInteger);
    EXPECT_TRUE(primary->EnumIsClosed);
}

// An extend-only enumeration takes its texts into the root; a change of case
// alone writes nothing.
TEST_F(EnumerationDlgTest, ExtendOnlyWritesTheTextsAlone)
{
    CCSEnumeration* colour = fixture.Enumeration(L"Colour");
    auto first = Open(colour);
    Type(*first, CEnumerationDlg::kDisplayNameId, QStringLiteral("Paint colour"));
    // Surrounding blanks and the line end are trimmed on OK, so "  Surface colour.\n" is stored as
    // "Surface colour."
    At<QPlainTextEdit>(*first, CEnumerationDlg::kDescriptionId).setPlainText(QStringLiteral("  Surface colour.\n"));
    ClassDlgClickOk(*first);
    ASSERT_EQ(first->result(), QDialog::Accepted);
    EXPECT_EQ(EnumDlgText(colour->GetDisplayName()), L"Paint colour");
    EXPECT_EQ(EnumDlgText(colour->GetDescription()), L"Surface colour.");
    EXPECT_FALSE(colour->GetPrimaryDefinition()->EnumIsClosed);
    // Also clears the modified flag, so the last check of the test concerns the second dialog
    // only.
    const std::string saved = fixture.SavedLibrary("Forms.vxcl");
    EXPECT_NE(saved.find("<DisplayName>Paint colour</DisplayName>"), std::string::npos);

    auto second = Open(colour);
    // Texts are compared without regard to case, so "PAINT COLOUR" counts as equal to "Paint
    // colour" and the stored spelling stays.
    Type(*second, CEnumerationDlg::kDisplayNameId, QStringLiteral("PAINT COLOUR"));
    At<QPlainTextEdit>(*second, CEnumerationDlg::kDescriptionId).setPlainText(QStringLiteral("SURFACE COLOUR."));
    ClassDlgClickOk(*second);
    EXPECT_EQ(EnumDlgText(colour->GetDisplayName()), L"Paint colour");
    EXPECT_EQ(EnumDlgText(colour->GetDescription()), L"Surface colour.");
    EXPECT_FALSE(Root().IsModified());
}

// A library that may not take a new enumeration: the reason shows, the dialog
// stays open and nothing is added.
TEST_F(EnumerationDlgTest, RefusedCreationShowsWhyAndStays)
{
    // The name itself is acceptable, so the refusal comes from the locked library when OK tries to
    // create the item. It is reported through the fixture's errors, not as a name prompt.
    auto dialog = Open(nullptr, fixture.Library("FormsLocked.vxci"));
    Type(*dialog, CEnumerationDlg::kNameId, QStringLiteral("Grade"));
    ClassDlgClickOk(*dialog);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->Item(), nullptr);
    EXPECT_EQ(fixture.Enumeration(L"Grade"), nullptr);
    EXPECT_EQ(fixture.errors.shown.size(), 1u);
}

// Changes one text and one radio button first, so that both kinds of edit are shown to stay in the
// dialog until OK.
TEST_F(EnumerationDlgTest, CancelWritesNothing)
{
    CCSEnumeration& shade = WritableEnumeration(L"Shade");
    auto dialog = Open(&shade);
    Type(*dialog, CEnumerationDlg::kNameId, QStringLiteral("Tint"));
    At<QRadioButton>(*dialog, CEnumerationDlg::kIntegerId).click();
    // Id 2 is the Cancel button, as id 1 is OK.
    RequireControl<QPushButton>(*dialog, 2).click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(EnumDlgText(shade.GetName()), L"Shade");
    EXPECT_FALSE(shade.GetPrimaryDefinition()->StoreAsInteger);
    EXPECT_FALSE(Root().IsModified());
}

} // namespace
