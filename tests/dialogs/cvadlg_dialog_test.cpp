/*
 * Drives the class view attribute dialog through its real widgets: controls are found by numeric
 * id, typed into and clicked, and then the attribute and the libraries are checked. The fixture
 * holds the store and a scripted set of sub-dialogs, whose answers must be queued before the click
 * or signal that opens one and whose requests are recorded for checking afterwards. Values may
 * reach the attribute only through OK, so the cancelled, refused and locked cases end by asserting
 * that no library is modified. A separate snapshot test saves pictures of the dialog.
 */
#include "dialogcontrols.h"
#include "itemforms/formfixture.h"

#include "dialogs/viewattdlg/classviewattdlg.h"
#include "shell/itemtypeicons.h"
#include "support/iconpixels.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using dlgtest::FindControl;

class CvaDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fx.LoadedWhole());
        // The type history is reached through the class, not through this fixture's store, so it
        // is emptied here to keep a type chosen in one test from showing up in the next.
        CVXClassStore::ClearRecentTypeNames();
    }
    CCSClassViewAttribute& Attribute(const wchar_t* view, const wchar_t* name)
    {
        CCSClassViewAttribute* attribute = fx.ClassViewAttribute(view, name);
        if (attribute == nullptr) ADD_FAILURE() << "no attribute";
        return *attribute;
    }

    vxtest::FormFixture fx;
};

TEST_F(CvaDialog, TypedChangesAndAPickedTypeAreWrittenOnOk)
{
    CCSClassViewAttribute& size = Attribute(L"PumpView", L"Size");
    CClassViewAttDlg dialog(size, fx.Store(), fx.dialogs);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Class View Attribute"));
    EXPECT_TRUE(vxtest::SameIcon(dialog.windowIcon(), ItemTypeIcon(ItemClassView)));
    auto* name = FindControl<QLineEdit>(dialog, 1201);
    auto* ok = FindControl<QPushButton>(dialog, 1);
    auto* type = FindControl<QComboBox>(dialog, 1216);
    ASSERT_TRUE(name && ok && type);
    EXPECT_EQ(type->currentText(), QStringLiteral("Integer"));
    // findText returns -1 for a text that is not in the list: Object is not offered as a type
    // here.
    EXPECT_EQ(type->findText(QStringLiteral("Object")), -1);
    EXPECT_FALSE(FindControl<QPushButton>(dialog, 1226)->isEnabled());

    name->clear();
    EXPECT_FALSE(ok->isEnabled());
    QTest::keyClicks(name, QStringLiteral("Impeller Size"));
    EXPECT_TRUE(ok->isEnabled());
    QTest::keyClicks(FindControl<QPlainTextEdit>(dialog, 1222), QStringLiteral("Outer diameter"));
    QTest::mouseClick(FindControl<QRadioButton>(dialog, 1204), Qt::LeftButton);

    // The chooser opens once for the pick and answers with a known type.
    fx.dialogs.quantityTypes.push_back(L"Length");
    // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so the
    // test emits it to make the dialog react as it would to a pick.
    type->setCurrentIndex(type->findText(QStringLiteral("Real")));
    emit type->activated(type->currentIndex());
    EXPECT_EQ(fx.dialogs.quantityTypeRequests.size(), 1u);
    EXPECT_EQ(FindControl<QLineEdit>(dialog, 1209)->text(), QStringLiteral("Length"));
    auto* units = FindControl<QComboBox>(dialog, 1218);
    EXPECT_TRUE(units->isEnabled());
    // Sorted; the first of Length's display order [mm, m] selected.
    ASSERT_EQ(units->count(), 2);
    EXPECT_EQ(units->itemText(0), QStringLiteral("m"));
    EXPECT_EQ(units->currentText(), QStringLiteral("mm"));
    // Matches the whole text, so "m" cannot land on "mm". The list opened with mm selected, which
    // makes the m read back after OK proof that this second pick was taken.
    units->setCurrentIndex(units->findText(QStringLiteral("m"), Qt::MatchFixedString | Qt::MatchCaseSensitive));
    emit units->activated(units->currentIndex());

    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(std::wstring(size.GetName()), L"Impeller Size");
    EXPECT_EQ(std::wstring(size.GetHelpText()), L"Outer diameter");
    EXPECT_EQ(std::wstring(size.GetMultiplicity()), L"n");
    EXPECT_EQ(size.GetDataType(), AttributeTypeReal);
    EXPECT_EQ(std::wstring(size.GetQuantityType()), L"Length");
    EXPECT_EQ(std::wstring(size.GetUnits()), L"m");
    // The saved text is searched too, so a value that reached the attribute in memory but not its
    // library would still fail the test.
    const std::string saved = fx.SavedLibrary("Forms.vxcl");
    EXPECT_NE(saved.find("Impeller Size"), std::string::npos);
    EXPECT_NE(saved.find("Outer diameter"), std::string::npos);
}

TEST_F(CvaDialog, CancelWritesNothingAlsoAfterCustomPropertiesWereConfirmed)
{
    CCSClassViewAttribute& size = Attribute(L"PumpView", L"Size");
    CClassViewAttDlg dialog(size, fx.Store(), fx.dialogs);
    dialog.show();
    StringPairMap wanted;
    wanted.SetAt(L"Source", L"Datasheet");
    // Queued before the click below, because the scripted dialog answers as soon as it is opened.
    // The answer counts as confirmed there, yet it must be lost with the outer Cancel.
    fx.dialogs.customProperties.push_back(wanted);
    QTest::mouseClick(FindControl<QPushButton>(dialog, 1034), Qt::LeftButton);
    ASSERT_EQ(fx.dialogs.customPropertyRequests.size(), 1u);
    QTest::keyClicks(FindControl<QLineEdit>(dialog, 1220), QStringLiteral("Nominal size"));
    QTest::mouseClick(FindControl<QPushButton>(dialog, 2), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    StringPairMap effective;
    size.GetCustomProperties(effective);
    EXPECT_TRUE(effective.empty());
    // A null display name means none is stored; the text typed above must not have left even an
    // empty one behind.
    EXPECT_EQ(size.GetDisplayName(), nullptr);
    for (const COMVXClassLibrary* library : fx.Store().GetPrecedenceList()) EXPECT_FALSE(library->IsModified());
}

// Another attribute's name: the error is shown, the dialog stays open and
// nothing is written, the typed display name neither.
TEST_F(CvaDialog, ANameTakenInTheViewShowsTheErrorAndKeepsTheDialogOpen)
{
    CCSClassViewAttribute& weight = Attribute(L"PumpView", L"Weight");
    CClassViewAttDlg dialog(weight, fx.Store(), fx.dialogs);
    dialog.show();
    auto* name = FindControl<QLineEdit>(dialog, 1201);
    // Differs from the view's attribute Size only in case, so this also shows that names clash
    // without regard to case. The message quotes the name as typed.
    name->setText(QStringLiteral("SIZE"));
    FindControl<QLineEdit>(dialog, 1220)->setText(QStringLiteral("Dry weight"));
    QTest::mouseClick(FindControl<QPushButton>(dialog, 1), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(fx.errors.shown.size(), 1u);
    EXPECT_NE(fx.errors.shown[0].find(L"SIZE already exists"), std::wstring::npos) << fx.errors.shown[0];
    EXPECT_EQ(std::wstring(weight.GetName()), L"Weight");
    EXPECT_EQ(weight.GetDisplayName(), nullptr);
    for (const COMVXClassLibrary* library : fx.Store().GetPrecedenceList()) EXPECT_FALSE(library->IsModified());
}

// A node has no entry in the list; an attribute with every definition locked
// shows everything disabled but the custom properties, and OK writes nothing.
TEST_F(CvaDialog, ANodeShowsNoTypeAndALockedAttributeTakesNoInput)
{
    CClassViewAttDlg node(Attribute(L"PumpView", L"Seal"), fx.Store(), fx.dialogs);
    node.show();
    // An index of -1 is Qt's value for no selection. OK must then leave the type Object alone and
    // not take the blank entry for a new type.
    EXPECT_EQ(FindControl<QComboBox>(node, 1216)->currentIndex(), -1);
    QTest::mouseClick(FindControl<QPushButton>(node, 1), Qt::LeftButton);
    EXPECT_EQ(Attribute(L"PumpView", L"Seal").GetDataType(), AttributeTypeObject);

    CClassViewAttDlg locked(Attribute(L"V", L"Tag"), fx.Store(), fx.dialogs);
    locked.show();
    // The ids of the fields, the choosers and the two multiplicity buttons. The custom properties
    // button 1034 and OK are left out, as both stay enabled and are checked after the loop.
    for (const int id : {1201, 1220, 1205, 1222, 1206, 1216, 1226, 1218, 1203, 1204}) {
        QWidget* control = FindControl(locked, id);
        ASSERT_NE(control, nullptr) << id;
        EXPECT_FALSE(control->isEnabled()) << id;
    }
    EXPECT_TRUE(FindControl<QPushButton>(locked, 1034)->isEnabled());
    EXPECT_TRUE(FindControl<QPushButton>(locked, 1)->isEnabled());
    QTest::mouseClick(FindControl<QPushButton>(locked, 1), Qt::LeftButton);
    EXPECT_EQ(locked.result(), QDialog::Accepted);
    for (const COMVXClassLibrary* library : fx.Store().GetPrecedenceList()) EXPECT_FALSE(library->IsModified());
}

TEST_F(CvaDialog, NeverShrinksBelowItsOpeningSizeAndTheAnchoredControlsFollowAWiderTallerDialog)
{
    CClassViewAttDlg dialog(Attribute(L"PumpView", L"Weight"), fx.Store(), fx.dialogs);
    dialog.show();
    // The sizes recorded below are the reference for the whole test, so they are taken only once
    // the window is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QSize opened = dialog.size();
    EXPECT_EQ(dialog.minimumSize(), opened);

    auto* ok = FindControl<QPushButton>(dialog, 1);
    auto* help = FindControl<QPlainTextEdit>(dialog, 1222);
    auto* name = FindControl<QLineEdit>(dialog, 1201);
    auto* link = FindControl<QLineEdit>(dialog, 1223);
    auto* nameLabel = FindControl<QLabel>(dialog, -1);
    ASSERT_TRUE(ok && help && name && link && nameLabel);
    // Copies of the geometry, taken before the resize, since the widgets' own values change with
    // the dialog.
    const QRect okAt = ok->geometry();
    const QRect nameAt = name->geometry();
    const QRect labelAt = nameLabel->geometry();
    const int helpWidth = help->width();
    const int linkWidth = link->width();

    dialog.resize(opened.width() + 200, opened.height() + 100);
    // Lets pending layout work run before the geometry is read; without it the controls could
    // still report their old places.
    QCoreApplication::processEvents();
    // OK keeps its size and moves by the full 200 and 100, so it follows the bottom right corner.
    // The name field keeps its place and height and only widens, and its label does not change at
    // all.
    EXPECT_EQ(ok->geometry(), okAt.translated(200, 100));
    EXPECT_EQ(name->x(), nameAt.x());
    EXPECT_EQ(name->y(), nameAt.y());
    EXPECT_EQ(name->height(), nameAt.height());
    EXPECT_GT(name->width(), nameAt.width());
    EXPECT_EQ(nameLabel->geometry(), labelAt);
    EXPECT_GT(help->width(), helpWidth);
    EXPECT_GT(link->width(), linkWidth);

    // Asks for 100 less than the opening size in both directions. The minimum size set at opening
    // must stop the dialog there.
    dialog.resize(opened.width() - 100, opened.height() - 100);
    QCoreApplication::processEvents();
    EXPECT_GE(dialog.width(), opened.width());
    EXPECT_GE(dialog.height(), opened.height());
}

// Saves the dialog on a Real attribute (bold quantity type, its units) and on
// an attribute whose definitions are all locked, at its size and enlarged;
// runs only when VXBXR_SNAPSHOT_DIR names a folder.
TEST(UiSnapshot, ClassViewAttributeDialog)
{
    if (std::getenv("VXBXR_SNAPSHOT_DIR") == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    const QString folder = QString::fromLocal8Bit(std::getenv("VXBXR_SNAPSHOT_DIR"));
    vxtest::FormFixture fx;
    ASSERT_TRUE(fx.LoadedWhole());
    struct Shot {
        const wchar_t* view;
        const wchar_t* attribute;
        const char* file;
    };
    // Each shot gets a new dialog and yields two pictures, for example classviewatt-real.png at
    // the opening size and classviewatt-real-wide.png after the resize.
    for (const Shot& shot : {Shot{L"PumpView", L"Weight", "classviewatt-real"},
                             Shot{L"PumpView", L"Colour", "classviewatt-enumeration"},
                             Shot{L"V", L"Tag", "classviewatt-readonly"}}) {
        CClassViewAttDlg dialog(*fx.ClassViewAttribute(shot.view, shot.attribute), fx.Store(), fx.dialogs);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_TRUE(dialog.grab().save(folder + QStringLiteral("/%1.png").arg(QLatin1String(shot.file))));
        dialog.resize(dialog.width() + 200, dialog.height() + 100);
        // Gives the enlarged dialog time to lay itself out and repaint before it is grabbed.
        QTest::qWait(100);
        EXPECT_TRUE(dialog.grab().save(folder + QStringLiteral("/%1-wide.png").arg(QLatin1String(shot.file))));
    }
}

} // namespace
