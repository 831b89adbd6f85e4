/*
 * Drives the class view binding dialog through its Qt controls and checks what reaches the object
 * model and the saved library. A test opens the dialog on a fixture binding or on null, works the
 * flag boxes, and ends with OK or accept. It then reads the binding's primary definition and the
 * library's modified flag, which shows whether OK wrote anything.
 */
#include "classdlgtestsupport.h"

#include "dialogs/bindingdlg/bindingdlg.h"
#include "objectmodel/omclassviewbinding.h"

#include <QCheckBox>
#include <QLineEdit>

#include <memory>
#include <string>

namespace {

using classdlgtest::ClassDlgClickOk;
using classdlgtest::RequireControl;
using classdlgtest::ClassDlgWide;

class BindingDlgTest : public ::testing::Test {
protected:
    // Uses show rather than exec, so no nested event loop starts and the test body can work the
    // controls itself. The caller owns the dialog, and as a local of the test body it goes before
    // the fixture does.
    std::unique_ptr<CClassViewBindingDlg> Open(CCSClassViewBinding* binding)
    {
        auto dialog = std::make_unique<CClassViewBindingDlg>(binding);
        dialog->show();
        return dialog;
    }
    static QCheckBox& Box(QDialog& dialog, int id) { return RequireControl<QCheckBox>(dialog, id); }
    static QLineEdit& Text(QDialog& dialog, int id) { return RequireControl<QLineEdit>(dialog, id); }
    // Looks the binding up anew on each call and dereferences it unchecked, so it suits only tests
    // in which B1 still exists.
    COMClassViewBinding& B1() { return *fixture.Binding(L"B1")->GetPrimaryDefinition(); }

    vxtest::FormFixture fixture;
};

TEST_F(BindingDlgTest, ShowsTheBindingWithReadOnlyTexts)
{
    auto dialog = Open(fixture.Binding(L"B1"));
    EXPECT_EQ(ClassDlgWide(dialog->windowTitle()), L"Class View Binding");
    const std::pair<int, const wchar_t*> texts[] = {{CClassViewBindingDlg::kNameId, L"B1"},
                                                    {CClassViewBindingDlg::kCompositeViewId, L"PumpCV"},
                                                    {CClassViewBindingDlg::kClassViewId, L"PumpView"}};
    for (const auto& [id, text] : texts) {
        QLineEdit& edit = Text(*dialog, id);
        EXPECT_EQ(ClassDlgWide(edit.text()), text);
        // Key events respect the read-only state of a line edit, while setText would change even a
        // read-only one and prove nothing.
        QTest::keyClicks(&edit, QStringLiteral("X"));
        EXPECT_EQ(ClassDlgWide(edit.text()), text) << id;
    }
    EXPECT_TRUE(Box(*dialog, CClassViewBindingDlg::kReadId).isChecked());
    EXPECT_TRUE(Box(*dialog, CClassViewBindingDlg::kWriteId).isChecked());
    EXPECT_FALSE(Box(*dialog, CClassViewBindingDlg::kMultiMapId).isChecked());
    for (int id : {CClassViewBindingDlg::kReadId, CClassViewBindingDlg::kWriteId, CClassViewBindingDlg::kMultiMapId}) {
        EXPECT_TRUE(Box(*dialog, id).isEnabled()) << id;
    }
    ClassDlgClickOk(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_NE(fixture.Binding(L"B1"), nullptr);
    EXPECT_FALSE(fixture.Library("Forms.vxcl")->IsModified());
}

TEST_F(BindingDlgTest, ChangedFlagsReachThePrimaryAndTheFile)
{
    auto dialog = Open(fixture.Binding(L"B1"));
    // Each click flips a box: Write goes from on to off and MultiMap from off to on. Read is left
    // alone and must be saved as it was.
    Box(*dialog, CClassViewBindingDlg::kWriteId).click();
    Box(*dialog, CClassViewBindingDlg::kMultiMapId).click();
    ClassDlgClickOk(*dialog);

    EXPECT_TRUE(B1().Read);
    EXPECT_FALSE(B1().Write);
    EXPECT_TRUE(B1().MultiMap);
    EXPECT_TRUE(fixture.Library("Forms.vxcl")->IsModified());
    const std::string saved = fixture.SavedLibrary("Forms.vxcl");
    // One search string covers all the attributes, so it also fixes their order in the file.
    EXPECT_NE(saved.find("Name=\"B1\" PrimaryGUID=\"{F0000000-0000-4000-8000-000000000060}\" "
                         "ClassViewName=\"PumpView\" CompositeName=\"PumpCV\" MultiMap=\"1\" Read=\"1\" Write=\"0\""),
              std::string::npos);
}

// A binding in a locked library offers no box it could not write, and OK
// changes nothing.
TEST_F(BindingDlgTest, LockedBindingOffersNoFlags)
{
    classdlgtest::MakeReadOnly(fixture, "Forms.vxcl");
    auto dialog = Open(fixture.Binding(L"B1"));
    for (int id : {CClassViewBindingDlg::kReadId, CClassViewBindingDlg::kWriteId, CClassViewBindingDlg::kMultiMapId}) {
        EXPECT_FALSE(Box(*dialog, id).isEnabled()) << id;
    }
    // setChecked works on a disabled box where a click would not. It brings in a change no user
    // could make, so OK itself has to leave it out.
    Box(*dialog, CClassViewBindingDlg::kMultiMapId).setChecked(true);
    ClassDlgClickOk(*dialog);
    EXPECT_FALSE(B1().MultiMap);
    EXPECT_FALSE(fixture.Library("Forms.vxcl")->IsModified());
}

// Without a binding there is nothing to show or write: the boxes and OK are
// off, and an accept makes no binding.
TEST_F(BindingDlgTest, WithoutABindingNothingIsMade)
{
    const std::size_t before = fixture.Store().Index<CCSClassViewBinding>().size();
    auto dialog = Open(nullptr);
    EXPECT_TRUE(Text(*dialog, CClassViewBindingDlg::kNameId).text().isEmpty());
    EXPECT_FALSE(RequireControl<QPushButton>(*dialog, 1).isEnabled());
    EXPECT_FALSE(Box(*dialog, CClassViewBindingDlg::kReadId).isEnabled());
    // Calls accept directly because a click on the disabled OK button would do nothing.
    dialog->accept();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(fixture.Store().Index<CCSClassViewBinding>().size(), before);
    EXPECT_FALSE(fixture.Library("Forms.vxcl")->IsModified());
}

} // namespace
