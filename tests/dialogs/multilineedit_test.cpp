/*
 * Runs the same two keyboard and wrapping checks over the multi-line text fields of many dialogs.
 * Each case pairs a name with a function that builds one dialog from a freshly loaded fixture; the
 * test shows that dialog, collects its QPlainTextEdit children and treats them alike. The checks
 * know nothing about particular dialogs, so covering another one takes just a further entry in the
 * list at the end. The fixture must outlive the dialog, which is why the tests create it first.
 */
#include "itemforms/formfixture.h"

#include "dialogs/classattdlg/classattdlg.h"
#include "dialogs/classdlg/associationdlg.h"
#include "dialogs/classdlg/classdlg.h"
#include "dialogs/classviewdlg/classviewappdlg.h"
#include "dialogs/classviewdlg/classviewdlg.h"
#include "dialogs/compositedlg/compositeviewattdlg.h"
#include "dialogs/compositedlg/compositeviewdlg.h"
#include "dialogs/enumerationdlg/enumerationdlg.h"
#include "dialogs/librarydlg.h"
#include "dialogs/multilinewrap.h"
#include "dialogs/newlibrarydlg.h"
#include "dialogs/quantitytypedlg/quantitytypedlg.h"
#include "dialogs/quantitytypedlg/uomdlg.h"
#include "dialogs/revisiondetailsdlg.h"
#include "dialogs/unitsetdlg/unitsetdlg.h"
#include "dialogs/viewattdlg/classviewattdlg.h"
#include "objectmodel/omrevision.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>
#include <QTextOption>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

// Holds a function instead of a finished dialog because the cases are built before a test runs,
// when there is neither a fixture nor, perhaps, an application object to create widgets with. The
// name also becomes part of the test's name.
struct MultiLineCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(vxtest::FormFixture&)> open;
};

// Found by GoogleTest through the type's namespace, so a failure prints the dialog's name;
// otherwise the struct would be shown as raw bytes.
void PrintTo(const MultiLineCase& dialog, std::ostream* out) { *out << dialog.name; }

// Every multi-line field of every dialog: Tab and Shift+Tab leave it without
// typing anything, Enter still starts a new line.
class MultiLineFields : public ::testing::TestWithParam<MultiLineCase> {};

TEST_P(MultiLineFields, TabMovesTheFocusAndEnterBreaksTheLine)
{
    vxtest::FormFixture fx;
    ASSERT_TRUE(fx.LoadedWhole());
    const std::unique_ptr<QDialog> dialog = GetParam().open(fx);
    dialog->show();
    const QList<QPlainTextEdit*> edits = dialog->findChildren<QPlainTextEdit*>();
    ASSERT_FALSE(edits.isEmpty());
    for (QPlainTextEdit* edit : edits) {
        // A disabled or hidden field cannot take the focus, so the focus assertion below would
        // fail on it for no good reason.
        if (!edit->isEnabled() || !edit->isVisible()) continue;
        const QString before = edit->toPlainText();
        // Qt reports Shift+Tab as a key of its own, Key_Backtab. The focus is set again for each
        // key because the key before has just moved it away.
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            edit->setFocus(Qt::OtherFocusReason);
            ASSERT_EQ(dialog->focusWidget(), edit);
            QTest::keyClick(edit, key);
            EXPECT_NE(dialog->focusWidget(), edit) << edit->objectName().toStdString();
        }
        // Catches a Tab that moves the focus but also types a character into the field.
        EXPECT_EQ(edit->toPlainText(), before);
        // Read-only fields must still let Tab through, but Enter cannot add a line to them.
        if (edit->isReadOnly()) continue;
        edit->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(edit->toPlainText().contains(QChar(u'\n')));
    }
}

// A run of characters too long to be a word breaks anywhere, so that opening
// it takes time by its length, not by the square of it; a text of words
// still wraps between them, and a field that does not wrap never does.
TEST_P(MultiLineFields, LongRunsWrapAnywhere)
{
    vxtest::FormFixture fx;
    ASSERT_TRUE(fx.LoadedWhole());
    const std::unique_ptr<QDialog> dialog = GetParam().open(fx);
    dialog->show();
    const QList<QPlainTextEdit*> edits = dialog->findChildren<QPlainTextEdit*>();
    ASSERT_FALSE(edits.isEmpty());
    // One character over the limit, the shortest run that has to switch the wrapping. Using the
    // constant keeps the test right when the limit changes.
    const QString run(static_cast<qsizetype>(kWordWrapRunLimit) + 1, QChar(u'w'));
    for (QPlainTextEdit* edit : edits) {
        const std::string name = edit->objectName().toStdString();
        // The short first line consists of words, yet one long run is enough to change the mode,
        // because the wrap option belongs to the whole document. Setting text needs no focus, so
        // hidden and disabled fields are checked here too.
        edit->setPlainText(QStringLiteral("A pump\n") + run);
        // A field set not to wrap must keep that setting even with the long run in it, so the
        // remaining checks do not apply.
        if (edit->lineWrapMode() == QPlainTextEdit::NoWrap) {
            EXPECT_EQ(edit->document()->defaultTextOption().wrapMode(), QTextOption::NoWrap) << name;
            continue;
        }
        EXPECT_EQ(edit->document()->defaultTextOption().wrapMode(), QTextOption::WrapAnywhere) << name;
        EXPECT_EQ(edit->toPlainText(), QStringLiteral("A pump\n") + run) << name;
        // Replacing the long run with ordinary words must bring word wrapping back, so the mode is
        // worked out again when the text changes and does not stick.
        edit->setPlainText(QStringLiteral("A pump that moves water"));
        EXPECT_EQ(edit->document()->defaultTextOption().wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere)
            << name;
    }
}

// Each entry runs through both tests above, so the 15 dialogs give 30 tests. The function at the
// end names them after the case, as in Dialogs/MultiLineFields.LongRunsWrapAnywhere/Uom;
// GoogleTest therefore needs the names to be unique and made of letters, digits and underscores.
// Entries that name an item, such as the Weight attribute of Pump, rely on the fixture's library
// containing it.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, MultiLineFields,
    ::testing::Values(
        MultiLineCase{"Class",
                      [](vxtest::FormFixture& fx) -> std::unique_ptr<QDialog> {
                          return std::make_unique<CClassDlg>(fx.Store(), fx.dialogs, nullptr, nullptr, L"");
                      }},
        MultiLineCase{"Association",
                      [](vxtest::FormFixture& fx) -> std::unique_ptr<QDialog> {
                          return std::make_unique<CAssociationDlg>(fx.Document(), fx.dialogs,
                                                                   fx.Association(L"PumpMotor"), nullptr);
                      }},
        MultiLineCase{"ClassAttribute",
                      [](vxtest::FormFixture& fx) -> std::unique_ptr<QDialog> {
                          return std::make_unique<CClassAttDlg>(*fx.Attribute(L"Pump", L"Weight"), fx.dialogs);
                      }},
        MultiLineCase{"Enumeration",
                      [](vxtest::FormFixture& fx) -> std::unique_ptr<QDialog> {
                          return std::make_unique<CEnumerationDlg>(fx.Store(), nullptr, nullptr);
                      }},
        MultiLineCase{"ClassView",
                      [](vxtest::FormFixture& fx) -> std::unique_ptr<QDialog> {
                          return std::make_unique<CClassViewDlg>(fx.Store(), nullptr, fx.Library("Forms.vxcl"),
                                                                 fx.dialogs);
                      }},
        MultiLineCase{"ClassViewApplication",
                      [](vxtest::FormFixture&) -> std::unique_ptr<QDialog> {
                          return std::make_unique<CClassViewAppDlg>(ClassViewAppTexts{}, false);
                      }},
        MultiLineCase{"ClassViewAttribute",
                      [](vxtest::FormFixture& fx) -> std::unique_ptr<QDialog> {
                          return std::make_unique<CClassViewAttDlg>(*fx.ClassViewAttribute(L"PumpView", L"Size"),
                                                                    fx.Store(), fx.dialogs);
                      }},
        MultiLineCase{"CompositeView",
                      [](vxtest::FormFixture& fx) -> std::unique_ptr<QDialog> {
                          return std::make_unique<CCompositeViewDlg>(fx.Store(), fx.dialogs, nullptr, nullptr);
                      }},
        MultiLineCase{"CompositeViewAttribute",
                      [](vxtest::FormFixture& fx) -> std::unique_ptr<QDialog> {
                          return std::make_unique<CCompositeViewAttDlg>(*fx.CompositeViewAttribute(L"PumpCV", L"Tag"),
                                                                        fx.dialogs);
                      }},
        MultiLineCase{"QuantityType",
                      [](vxtest::FormFixture& fx) -> std::unique_ptr<QDialog> {
                          return std::make_unique<CQuantityTypeDlg>(fx.Store(), fx.dialogs, nullptr, nullptr, L"",
                                                                    QChar(u'.'));
                      }},
        MultiLineCase{"Uom",
                      [](vxtest::FormFixture& fx) -> std::unique_ptr<QDialog> {
                          // Static so that the records still exist after this function has
                          // returned and the dialog is in use.
                          static const QTUOMRecords none;
                          return std::make_unique<CUOMDlg>(nullptr, none, fx.dialogs, QChar(u'.'));
                      }},
        MultiLineCase{"UnitSet",
                      [](vxtest::FormFixture& fx) -> std::unique_ptr<QDialog> {
                          return std::make_unique<CUnitSetDlg>(fx.Store(), nullptr, nullptr);
                      }},
        MultiLineCase{"RevisionDetails",
                      [](vxtest::FormFixture&) -> std::unique_ptr<QDialog> {
                          // Static because the dialog works on this revision after the function
                          // has returned. Both tests share the one object, which holds as long as
                          // neither presses OK, since that is when edits are written into it.
                          static COMRevision revision;
                          return std::make_unique<CRevisionDetailsDlg>(revision, true, true);
                      }},
        MultiLineCase{"Library",
                      [](vxtest::FormFixture& fx) -> std::unique_ptr<QDialog> {
                          return std::make_unique<CLibraryDlg>(*fx.Library("Forms.vxcl"));
                      }},
        MultiLineCase{"NewLibrary",
                      [](vxtest::FormFixture& fx) -> std::unique_ptr<QDialog> {
                          return std::make_unique<CNewLibraryDlg>(fx.dialogs, L"");
                      }}),
    [](const ::testing::TestParamInfo<MultiLineCase>& info) { return std::string(info.param.name); });

} // namespace
