/*
 * Saves pictures of the import, merge and route query dialogs, each at its opening width and half
 * as wide again, into a folder named by an environment variable. The checks cover just showing,
 * resizing and saving; how the controls look is left to whoever opens the pictures.
 */
#include "dialogs/importlibrarydlg.h"
#include "dialogs/mergelibrarydlg.h"
#include "dialogs/routequerydlg.h"
#include "routequeryfixture.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Saves a dialog as it opens and widened by half, for a look at its anchored
// controls under a real X server.
void SaveAtTwoWidths(QDialog& dialog, const QString& folder, const QString& name)
{
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPixmap initial = dialog.grab();
    EXPECT_FALSE(initial.isNull());
    // Saving does not create the folder, so it has to exist already.
    EXPECT_TRUE(initial.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    // Whole-number arithmetic: a width of 401 becomes 601.
    const int widened = dialog.width() * 3 / 2;
    dialog.resize(widened, dialog.height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.width() == widened; }, 2000));
    // Lets events still queued after the resize run before the second picture is taken.
    QApplication::processEvents();
    const QPixmap wide = dialog.grab();
    EXPECT_FALSE(wide.isNull());
    EXPECT_TRUE(wide.save(folder + QLatin1Char('/') + name + QStringLiteral("_wide.png")));
}

class UiSnapshotDialogs : public vxtest::RouteQueryDocument {};

// Runs only when VXBXR_SNAPSHOT_DIR names a folder.
TEST_F(UiSnapshotDialogs, ImportMergeAndRouteQueryAtTwoWidths)
{
    const char* folder = std::getenv("VXBXR_SNAPSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    const QString out = QString::fromLocal8Bit(folder);
    LoadMappings();

    CImport121Library import;
    SaveAtTwoWidths(import, out, QStringLiteral("importlibrary"));
    CMergeLibrary merge;
    SaveAtTwoWidths(merge, out, QStringLiteral("mergelibrary"));
    QueryRouteMappingDialog query(document);
    SaveAtTwoWidths(query, out, QStringLiteral("routequery"));
}

} // namespace
