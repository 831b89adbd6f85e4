/*
 * Checks that item edits are saved identically under a comma decimal locale and under the locale
 * the test starts in. The same edits run twice, each time on a new fixture, and the two saved
 * libraries are compared as whole strings.
 */
#include "itemforms/formfixture.h"

#include "dialogs/classattdlg/classattdlg.h"
#include "dialogs/classattdlg/classattdlgids.h"
#include "dialogs/classdlg/classdlg.h"
#include "dialogs/viewattdlg/classviewattdlg.h"
#include "support/scoped_locale.h"

#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

// The locale the user's desktop gives Qt, for as long as a test runs.
class ItemDialogQtLocale {
public:
    // A default-constructed QLocale is the current default, so the old one is kept before the new
    // one replaces it.
    explicit ItemDialogQtLocale(const QLocale& locale) : previous_(QLocale()) { QLocale::setDefault(locale); }
    ~ItemDialogQtLocale() { QLocale::setDefault(previous_); }
    ItemDialogQtLocale(const ItemDialogQtLocale&) = delete;
    ItemDialogQtLocale& operator=(const ItemDialogQtLocale&) = delete;

private:
    QLocale previous_;
};

// A template, because QLineEdit and QPlainTextEdit each have clear() but share no base that
// declares it.
template <class Control>
void ItemDialogLocaleType(QWidget& dialog, int id, const QString& text)
{
    auto* control = dialog.findChild<Control*>(QStringLiteral("ctl%1").arg(id));
    ASSERT_NE(control, nullptr) << id;
    // Drops the item's present text, so the field holds just what is typed.
    control->clear();
    QTest::keyClicks(control, text);
}

void ItemDialogLocaleConfirm(QWidget& dialog)
{
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("ctl1"));
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    // A dialog still visible here has not accepted the edit.
    EXPECT_FALSE(dialog.isVisible());
}

// Edits through the class, class attribute and class view attribute
// dialogs, among them a Real attribute's quantity type, and the root as saved.
std::string EditThroughItemDialogs()
{
    // A new fixture for each call keeps the first run's edits out of the second.
    vxtest::FormFixture fixture;
    CClassDlg classDialog(fixture.Store(), fixture.dialogs, fixture.Class(L"Pump"), nullptr, L"");
    classDialog.show();
    ItemDialogLocaleType<QPlainTextEdit>(classDialog, CClassDlg::kDescriptionId, QStringLiteral("Rated 2.5 bar"));
    ItemDialogLocaleConfirm(classDialog);

    // Queued before the Select button is clicked further down.
    fixture.dialogs.quantityTypes.push_back(L"Length");
    CClassAttDlg attributeDialog(*fixture.Attribute(L"Equipment", L"Weight"), fixture.dialogs);
    attributeDialog.show();
    QTest::mouseClick(attributeDialog.findChild<QPushButton*>(QStringLiteral("ctl%1").arg(kClassAttSelectId)),
                      Qt::LeftButton);
    ItemDialogLocaleType<QLineEdit>(attributeDialog, kClassAttDisplayNameId, QStringLiteral("Weight 1,5"));
    ItemDialogLocaleConfirm(attributeDialog);

    CClassViewAttDlg viewDialog(*fixture.ClassViewAttribute(L"PumpView", L"Weight"), fixture.Store(), fixture.dialogs);
    viewDialog.show();
    ItemDialogLocaleType<QPlainTextEdit>(viewDialog, 1205, QStringLiteral("Dry weight 0.75 t"));
    ItemDialogLocaleConfirm(viewDialog);
    return fixture.SavedLibrary("Forms.vxcl");
}

TEST(ItemDialogLocale, ACommaDecimalLocaleSavesWhatTheCLocaleSaves)
{
    const std::string inC = EditThroughItemDialogs();
    for (const char* written : {"Rated 2.5 bar", "Weight 1,5", "Dry weight 0.75 t"}) {
        // Makes sure the edits reached the first result; otherwise two libraries lacking them
        // would compare equal.
        ASSERT_NE(inC.find(written), std::string::npos) << written;
    }
    VX_REQUIRE_LOCALE(german, "de_DE.UTF-8");
    // Qt keeps its default locale apart from the C library's, so it is set separately.
    const ItemDialogQtLocale qtGerman(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(EditThroughItemDialogs(), inC);
}

} // namespace
