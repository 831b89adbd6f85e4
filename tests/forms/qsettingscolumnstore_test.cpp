/*
 * Runs column layouts through the QSettings-backed store and back, in a settings folder belonging
 * to the test. Layouts are saved and loaded through the application's column sets, single values
 * through the store itself, and the ini file's text is read or written directly where the stored
 * form matters.
 */
#include "forms/applicationcolumnsets.h"
#include "forms/columnsetdefaults.h"
#include "forms/columnsettestsupport.h"
#include "forms/qsettingscolumnstore.h"
#include "forms/settingsfolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using vxtest::ColumnIds;
using vxtest::Layout;

const QString kRoot = QStringLiteral("38.0/VXBXR/Settings");

class QSettingsColumns : public vxtest::SettingsFolderTest {
protected:
    // The application's sets as start-up makes them.
    static std::unique_ptr<ApplicationColumnSets> StartUp()
    {
        // Each call makes a new store and new sets, so a second call sees only what the first one
        // left in the settings.
        return std::make_unique<ApplicationColumnSets>(std::make_unique<QSettingsColumnStore>(ProductSettings(), kRoot));
    }
    QString IniText() const
    {
        QFile file(QString::fromStdString(temp_.File("Brenmark/Tolvik Ferrano.ini")));
        // A file that cannot be opened gives the same empty text as a file with nothing in it.
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll());
    }
};

TEST_F(QSettingsColumns, SavedLayoutReturnsAtTheNextStartUp)
{
    {
        auto sets = StartUp();
        CColumnSet layout;
        layout.Copy(sets->Get(ItemClass));
        // Type in second place, Description hidden behind the shown columns.
        const std::vector<int> order{0, 6, 1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 3};
        CColumnSet saved;
        for (std::size_t place = 0; place < order.size(); ++place) {
            ColumnSetEntry& entry = saved.InsertAt(place);
            entry.Assign(layout[static_cast<std::size_t>(order[place])]);
            // Set after Assign, so that the entry has its new place: entry 6 goes to place 1,
            // which is read back below as PosOrder "1".
            entry.position = static_cast<int>(place);
        }
        saved[12].shown = false;
        saved[1].width = 75;
        saved.SaveToRegistry(ItemClass, sets->Settings());
    }

    const auto sets = StartUp();
    EXPECT_EQ(ColumnIds(sets->Get(ItemClass)), (std::vector<int>{0, 6, 1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 3}));
    EXPECT_EQ(sets->Get(ItemClass)[1].width, 75);
    EXPECT_FALSE(sets->Get(ItemClass)[12].shown);
    // Saving one kind must leave another kind at its defaults.
    EXPECT_EQ(Layout(sets->Get(ItemClassView)), Layout(DefaultColumnSet(ItemClassView)));

    const auto reader = ProductSettings();
    const QVariant insert = reader->value(QStringLiteral("38.0/VXBXR/Settings/ClassColumns/Description/Insert"));
    EXPECT_EQ(insert.typeId(), QMetaType::QString);
    EXPECT_EQ(insert.toString(), QStringLiteral("0"));
    EXPECT_EQ(reader->value(QStringLiteral("38.0/VXBXR/Settings/ClassColumns/Type/PosOrder")).toString(),
              QStringLiteral("1"));
    // In the ini format the first part of a key, here 38.0, becomes the section, and the slashes
    // after it are written as backslashes.
    EXPECT_TRUE(IniText().contains(QStringLiteral("ClassColumns\\Description\\Insert=0"))) << IniText().toStdString();
}

TEST_F(QSettingsColumns, KindGroupIsFoundByItsExactNameAndRemovedWhole)
{
    QSettingsColumnStore store(ProductSettings(), kRoot);
    EXPECT_FALSE(store.HasKindGroup(L"ClassColumns"));
    store.WriteValue(L"ClassColumns", L"Display Name", L"Width", L"90");
    store.WriteValue(L"ClassViewColumns", L"Name", L"Width", L"80");
    store.Commit();

    EXPECT_TRUE(store.HasKindGroup(L"ClassColumns"));
    EXPECT_FALSE(store.HasKindGroup(L"classcolumns")) << "keys regard case";
    // The last part of the root path is not itself a kind group.
    EXPECT_FALSE(store.HasKindGroup(L"Settings"));
    EXPECT_EQ(store.ReadValue(L"ClassColumns", L"Display Name", L"Width"), L"90");
    EXPECT_FALSE(store.ReadValue(L"ClassColumns", L"Display Name", L"Insert").has_value());

    store.RemoveKindGroup(L"ClassColumns");
    store.Commit();
    EXPECT_FALSE(store.HasKindGroup(L"ClassColumns"));
    EXPECT_TRUE(store.HasKindGroup(L"ClassViewColumns"));
    // The search text stops before the space in "Display Name", since QSettings writes a space in
    // a key as %20.
    EXPECT_FALSE(IniText().contains(QStringLiteral("ClassColumns\\Display"))) << IniText().toStdString();
}

TEST_F(QSettingsColumns, ValueTypedByHandWithACommaIsStillItsText)
{
    {
        QFile file(QString::fromStdString(temp_.File("Brenmark/Tolvik Ferrano.ini")));
        // The test writes the file before any settings object exists, so it has to make the folder
        // itself.
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(temp_.File("Brenmark"))));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // QSettings reads an unquoted comma as a list separator, giving "1" and "5"; the store has
        // to return the text as typed.
        file.write("[38.0]\nVXBXR\\Settings\\EnumerationColumns\\Status\\Width=1,5\n");
    }
    QSettingsColumnStore store(ProductSettings(), kRoot);
    EXPECT_EQ(store.ReadValue(L"EnumerationColumns", L"Status", L"Width"), L"1,5");
}

} // namespace
