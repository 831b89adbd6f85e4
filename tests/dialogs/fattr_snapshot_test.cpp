#include "fattr_fixture.h"

#include "dialogs/findattributedlg/findattributedlgids.h"

#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The dialog filled as a user leaves it before Find: the histories, a
// pattern, the Real filter with a quantity type, at its opening size and
// widened, on a class and on a library.
TEST(UiSnapshot, FindAttributeDialog)
{
    const char* folder = std::getenv("VXBXR_SNAPSHOT_DIR");
    if (folder == nullptr) GTEST_SKIP() << "VXBXR_SNAPSHOT_DIR is not set";
    fattrtest::FattrFixture fixture;
    ASSERT_TRUE(fixture.opened);
    for (const wchar_t* text : {L"Seal", L"Flow", L"Tag"}) AddRecent(fixture.memory.findHistory, text);
    AddRecent(fixture.memory.typeNameHistory, L"VolumeFlow");
    fixture.memory.filterByType = true;
    fixture.memory.dataType = L"Real";
    fixture.memory.description = true;
    fixture.memory.maxSubObjectDepth = 4;
    const struct {
        bool library;
        int widen;
        const char* file;
    } shots[] = {
        {false, 0, "findattribute-class"},
        {false, 200, "findattribute-class-wide"},
        {true, 0, "findattribute-library"},
    };
    for (const auto& shot : shots) {
        const auto dialog = fixture.Dialog(shot.library ? fixture.LibraryStart() : fixture.ClassStart(L"Pump"));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->resize(dialog->width() + shot.widen, dialog->height() + shot.widen / 4);
        EXPECT_TRUE(dialog->grab().save(QStringLiteral("%1/%2.png").arg(QString::fromLocal8Bit(folder), shot.file)));
    }
}

} // namespace
