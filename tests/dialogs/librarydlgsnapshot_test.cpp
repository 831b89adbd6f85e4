#include "dialogs/librarydlgtestsupport.h"

#include "dialogs/librarydlg.h"
#include "dialogs/revisiondetailsdlg.h"

#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Saves the widget at its designed size and widened, for a look at the
// anchors under a real X server; runs only when VXBXR_SNAPSHOT_DIR names a folder.
void SaveLibraryDlgSnapshots(QWidget& widget, const QString& name)
{
    const QString folder = QString::fromLocal8Bit(std::getenv("VXBXR_SNAPSHOT_DIR"));
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    EXPECT_TRUE(widget.grab().save(folder + QStringLiteral("/%1.png").arg(name)));
    widget.resize(widget.width() + 200, widget.height() + 100);
    QTest::qWait(200);
    EXPECT_TRUE(widget.grab().save(folder + QStringLiteral("/%1-wide.png").arg(name)));
}

TEST(UiSnapshot, LibrarySheetPagesAndRevisionDetails)
{
    if (std::getenv("VXBXR_SNAPSHOT_DIR") == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    libdlgtest::LibrarySet set;
    ASSERT_TRUE(set.Open("Closed.vxcl"));
    CLibraryDlg sheet(set.Root());
    SaveLibraryDlgSnapshots(sheet, QStringLiteral("librarysheet-general"));
    sheet.findChild<QTabWidget*>()->setCurrentIndex(1);
    SaveLibraryDlgSnapshots(sheet, QStringLiteral("librarysheet-revisions"));
    CRevisionDetailsDlg details(*set.Root().Revisions.front(), false, true);
    SaveLibraryDlgSnapshots(details, QStringLiteral("revisiondetails"));
}

} // namespace
