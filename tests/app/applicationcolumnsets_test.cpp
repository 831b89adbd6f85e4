/*
 * Checks that a class column layout saved in one editor session is loaded by the next. The first
 * session moves column 3 to the end, hides it, saves and shuts down; the second reads the result
 * through the column sets and from the stored settings.
 */
#include "preferencesfixture.h"

#include "app/startup/editorsession.h"
#include "app/settings/productsettings.h"
#include "forms/columnsetdefaults.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> ColumnIds(const CColumnSet& set)
{
    std::vector<int> ids;
    for (const ColumnSetEntry& entry : set) ids.push_back(entry.columnId);
    return ids;
}

// The item forms' column layouts live from the preferences' loading to their
// storing, over the product's settings.
class ApplicationColumnLayouts : public vxtest::PreferencesTest {};

TEST_F(ApplicationColumnLayouts, SavedLayoutReturnsAtTheNextStartUp)
{
    {
        CEditorSession editor(false);
        ApplicationColumnSets* sets = editor.GetApplication().GetColumnSets();
        ASSERT_NE(sets, nullptr);
        EXPECT_EQ(ColumnIds(sets->Get(ItemClass)), ColumnIds(DefaultColumnSet(ItemClass)));
        // Description hidden, the others shown in id order.
        CColumnSet layout;
        for (const ColumnSetEntry& entry : sets->Get(ItemClass)) {
            if (entry.columnId != 3) layout.InsertAt(layout.Count()).Assign(entry);
        }
        // Runs before the hidden entry is appended, so only the shown columns are renumbered:
        // column 4, now at place 3, gets position 3.
        for (std::size_t place = 0; place < layout.Count(); ++place) layout[place].position = static_cast<int>(place);
        ColumnSetEntry& description = layout.InsertAt(layout.Count());
        // Indexes by place, not by id, so it relies on column 3 standing at place 3 in the default
        // set.
        description.Assign(sets->Get(ItemClass)[3]);
        description.shown = false;
        layout.SaveToRegistry(ItemClass, sets->Settings());

        editor.ShutDown();
        EXPECT_EQ(editor.GetApplication().GetColumnSets(), nullptr) << "freed once the preferences are stored";
    }

    CEditorSession editor(false);
    const CColumnSet& loaded = editor.GetApplication().GetColumnSets()->Get(ItemClass);
    // The hidden column comes back last, at place 12 behind the twelve shown ones.
    EXPECT_EQ(ColumnIds(loaded), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 3}));
    EXPECT_FALSE(loaded[12].shown);
    const auto settings = OpenProductSettings();
    EXPECT_EQ(settings->value(QStringLiteral("38.0/VXBXR/Settings/ClassColumns/Description/Insert")).toString(),
              QStringLiteral("0"));
    editor.ShutDown();
}

} // namespace
