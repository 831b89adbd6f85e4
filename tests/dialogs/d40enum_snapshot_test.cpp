/*
 * Saves pictures of the enumeration and binding dialogs in their new, extend-only, read-only and
 * locked states. It runs only when an environment variable names the target folder, and it checks
 * that each picture was saved, not how it looks.
 */
#include "classdlgtestsupport.h"

#include "dialogs/bindingdlg/bindingdlg.h"
#include "dialogs/enumerationdlg/enumerationdlg.h"

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

TEST(UiSnapshot, EnumerationAndBindingDialogs)
{
    const char* folder = std::getenv("VXBXR_SNAPSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    vxtest::FormFixture fixture;
    // A second fixture carries the read-only library, so that locking it does not alter the
    // writable dialogs.
    vxtest::FormFixture locked;
    classdlgtest::MakeReadOnly(locked, "Forms.vxcl");
    const struct {
        // A factory rather than a finished dialog: each dialog is built in its own turn of the
        // loop and gone before the next one.
        std::function<std::unique_ptr<QDialog>()> make;
        const char* file;
    } shots[] = {
        {[&] { return std::make_unique<CEnumerationDlg>(fixture.Store(), nullptr, nullptr); }, "enumeration-new"},
        {[&] { return std::make_unique<CEnumerationDlg>(fixture.Store(), fixture.Enumeration(L"Finish"), nullptr); },
         "enumeration-extendonly"},
        {[&] { return std::make_unique<CEnumerationDlg>(locked.Store(), locked.Enumeration(L"Colour"), nullptr); },
         "enumeration-readonly"},
        {[&] { return std::make_unique<CClassViewBindingDlg>(fixture.Binding(L"B1")); }, "binding"},
        {[&] { return std::make_unique<CClassViewBindingDlg>(locked.Binding(L"B1")); }, "binding-locked"},
    };
    for (const auto& shot : shots) {
        std::unique_ptr<QDialog> dialog = shot.make();
        dialog->show();
        // Grabbing waits until the window is exposed, so that layout and painting are done.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        EXPECT_TRUE(dialog->grab().save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(folder), shot.file)));
    }
}

} // namespace
