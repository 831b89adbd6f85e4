#include "c42set_fixture.h"

#include "dialogs/comparisonsettingsdlg/comparisonsettingsdlg.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Saves the dialog as it opens with a remembered path, and widened, for a
// person to look at under a real X server.
TEST(UiSnapshot, ComparisonSettingsDialog)
{
    const char* folder = std::getenv("VXBXR_SNAPSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    const QString target = QString::fromLocal8Bit(folder);
    c42settest::HistorySettings history;
    history.Remember(c42settest::kComparedGroup, c42settest::Letters("ab"));
    CComparisonSettingsDlg dialog(history.Settings(), c42settest::kComparisonGroup);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(dialog.grab().save(target + QStringLiteral("/comparisonsettings.png")));
    dialog.resize(dialog.width() + 200, dialog.height());
    QTest::qWait(100);
    EXPECT_TRUE(dialog.grab().save(target + QStringLiteral("/comparisonsettings-wide.png")));
}

} // namespace
