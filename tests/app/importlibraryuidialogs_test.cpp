/*
 * Runs the import, merge and route query dialogs for real and plays the user's part from a timer.
 * Each Run call blocks until its dialog closes, so the ImpdlgModalUser that will answer it has to
 * exist before the call. Its callback fills in fields and presses buttons by control id, and the
 * test then checks the returned choice along with the title and parent noted while the dialog was
 * up.
 */
#include "app/frame/qtuidialogs.h"
#include "dialogs/importlibraryrules.h"
#include "dialogs/mergelibraryrules.h"
#include "dialogs/routequeryrules.h"
#include "shell/librarydocument.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

namespace {

// A user who waits for the next modal dialog and, once it is up, does with it
// what the test says, then leaves the others alone.
class ImpdlgModalUser {
public:
    explicit ImpdlgModalUser(std::function<void(QDialog&)> act) : act_(std::move(act))
    {
        // The connection can capture this because timer_ is a member and takes the connection with
        // it when the object goes.
        QObject::connect(&timer_, &QTimer::timeout, [this] { ActOnce(); });
        timer_.start(5);
    }

    QString title;
    QWidget* parent = nullptr;

private:
    void ActOnce()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // No dialog is up yet, so the timer keeps running and looks again 5 ms later.
        if (dialog == nullptr) return;
        // Stopped before acting, so one user answers one dialog: importer is still alive when the
        // merge dialog opens and must not press anything in it.
        timer_.stop();
        // Noted before act_ runs, as act_ closes the dialog and the test reads these after the Run
        // call has returned.
        title = dialog->windowTitle();
        parent = dialog->parentWidget();
        act_(*dialog);
    }

    std::function<void(QDialog&)> act_;
    QTimer timer_;
};

void ImpdlgTypeInto(QDialog& dialog, int editId, const QString& text)
{
    // Controls are found by object name, "ctl" followed by the id. An id the dialog lacks gives
    // null, so the id must belong to the dialog that is up.
    QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("ctl%1").arg(editId)), text);
}

void ImpdlgPress(QDialog& dialog, int buttonId)
{
    QTest::mouseClick(dialog.findChild<QAbstractButton*>(QStringLiteral("ctl%1").arg(buttonId)), Qt::LeftButton);
}

TEST(QtUiDialogsImportMerge, OkReturnsWhatTheUserEnteredOverTheWindow)
{
    QWidget window;
    QtUiDialogs dialogs;
    ImpdlgModalUser importer([](QDialog& dialog) {
        ImpdlgTypeInto(dialog, kImportLibraryEdit, QStringLiteral("/x/a.qcl"));
        ImpdlgPress(dialog, kImportOk);
    });
    const std::optional<ImportLibraryChoice> imported = dialogs.RunImportLibraryDialog(&window);

    ASSERT_TRUE(imported.has_value());
    EXPECT_EQ(imported->libraryPath, L"/x/a.qcl");
    // The field left untouched comes back as an empty string, not as a missing choice.
    EXPECT_EQ(imported->uomPath, L"");
    EXPECT_EQ(importer.title, QStringLiteral("Import 12.1 Class Library"));
    EXPECT_EQ(importer.parent, &window);

    ImpdlgModalUser merger([](QDialog& dialog) {
        ImpdlgTypeInto(dialog, kMergePathEdit, QStringLiteral("/m/Other.vxcl"));
        ImpdlgPress(dialog, kMergeOverwrite);
        ImpdlgPress(dialog, kImportOk);
    });
    const std::optional<MergeLibraryChoice> merged = dialogs.RunMergeLibraryDialog(&window);

    ASSERT_TRUE(merged.has_value());
    EXPECT_EQ(merged->path, L"/m/Other.vxcl");
    EXPECT_TRUE(merged->overwrite);
    EXPECT_EQ(merger.title, QStringLiteral("Merge Library"));
}

TEST(QtUiDialogsImportMerge, CancelReturnsNothing)
{
    QtUiDialogs dialogs;
    ImpdlgModalUser importer([](QDialog& dialog) {
        // Text is entered before Cancel to show that a filled-in field is dropped as well.
        ImpdlgTypeInto(dialog, kImportLibraryEdit, QStringLiteral("/x/a.qcl"));
        ImpdlgPress(dialog, kImportCancel);
    });
    EXPECT_EQ(dialogs.RunImportLibraryDialog(nullptr), std::nullopt);
    ImpdlgModalUser merger([](QDialog& dialog) { ImpdlgPress(dialog, kImportCancel); });
    EXPECT_EQ(dialogs.RunMergeLibraryDialog(nullptr), std::nullopt);
}

TEST(QtUiDialogsRouteQuery, RunsTheQueryOverTheWindowUntilCancel)
{
    QWidget window;
    LibraryDocument document;
    QtUiDialogs dialogs;
    ImpdlgModalUser user([](QDialog& dialog) { ImpdlgPress(dialog, kRouteQueryCancel); });

    dialogs.RunRouteQueryDialog(document, &window);

    EXPECT_EQ(user.title, QStringLiteral("Query Route Mapping"));
    EXPECT_EQ(user.parent, &window);
}

} // namespace
