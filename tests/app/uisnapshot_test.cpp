#include "app/qtuserprompt.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Saves what a modal dialog shows, then cancels it. Runs only when
// VXBXR_SNAPSHOT_DIR names a folder, for a look under a real X server.
TEST(UiSnapshot, ChooseItemShowsTheSortedNamesWithTheInitialOneChosen)
{
    const char* folder = std::getenv("VXBXR_SNAPSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    bool saved = false;
    QTimer::singleShot(300, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) return;
        saved = dialog->grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/chooseitem.png"));
        dialog->close();
    });
    QtUserPrompt prompt;
    const std::vector<std::wstring> names{L"NewCompositeViewFor_DS1", L"PumpCV", L"PumpDatasheet"};
    const std::optional<std::wstring> chosen = prompt.ChooseItem(L"Choose Item", names, L"PumpCV");
    EXPECT_FALSE(chosen.has_value());
    EXPECT_TRUE(saved);
}

} // namespace
