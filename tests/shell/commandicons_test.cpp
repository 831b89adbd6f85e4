#include "shell/commandaction.h"
#include "shell/commandicons.h"
#include "shell/commandtable.h"
#include "shell/menus.h"
#include "support/scoped_temp_folder.h"
#include "support/iconpixels.h"

#include <QAction>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using vxtest::IconPixels;

// Whether any pixel of the image shows.
bool HasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() != 0) return true;
        }
    }
    return false;
}

void AddButtons(std::vector<Cmd>& commands, std::span<const MenuEntry> toolBar)
{
    for (const MenuEntry& entry : toolBar) {
        if (!entry.separator) commands.push_back(entry.id);
    }
}

// Every command that shows an image: the buttons of both toolbars and the
// menus' images.
std::vector<Cmd> ImagedCommands()
{
    std::vector<Cmd> commands;
    AddButtons(commands, kStandardToolBar);
    AddButtons(commands, kAttributesToolBar);
    commands.insert(commands.end(), std::begin(kMenuImageCommands), std::end(kMenuImageCommands));
    return commands;
}

std::string NameOf(Cmd id) { return std::string(FindCommand(id)->name); }

// A missing, misnamed or broken drawing leaves a command without an image or
// with an empty one; each is drawn sharp at the menu's, the toolbar's and a
// large size.
TEST(CommandIcons, EveryToolbarButtonAndMenuImageDrawsAtEverySize)
{
    for (const Cmd id : ImagedCommands()) {
        const QIcon icon = OwnCommandIcon(id);
        ASSERT_FALSE(icon.isNull()) << NameOf(id);
        for (const int side : {16, 24, 32}) {
            const QImage image = IconPixels(icon, side);
            EXPECT_EQ(image.size(), QSize(side, side)) << NameOf(id) << " at " << side;
            EXPECT_TRUE(HasInk(image)) << NameOf(id) << " at " << side;
        }
    }
}

// Two commands share an image only when they make the same kind: an Insert
// menu command and the workspace pane's insert of that kind.
TEST(CommandIcons, EachCommandLooksItsOwnButTheInsertsOfOneKindAlike)
{
    const std::set<std::pair<Cmd, Cmd>> twins = {
        {Cmd::InsertClass, Cmd::InsertClassItem},
        {Cmd::InsertAssociation, Cmd::InsertAssociationItem},
        {Cmd::InsertEnumeration, Cmd::InsertEnumerationItem},
        {Cmd::InsertCompositeView, Cmd::InsertCompositeViewItem},
        {Cmd::InsertClassView, Cmd::InsertClassViewItem},
    };
    const std::vector<Cmd> commands = ImagedCommands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const QImage first = IconPixels(OwnCommandIcon(commands[i]));
        for (std::size_t j = i + 1; j < commands.size(); ++j) {
            if (commands[i] == commands[j]) continue;
            const bool alike = first == IconPixels(OwnCommandIcon(commands[j]));
            EXPECT_EQ(alike, twins.contains({commands[i], commands[j]}))
                << NameOf(commands[i]) << " and " << NameOf(commands[j]);
        }
    }
}

// A greyed button must still read as the command, and as greyed.
TEST(CommandIcons, AnInsertImageGreysItsEmblemWithIt)
{
    const QImage normal = IconPixels(OwnCommandIcon(Cmd::InsertClass));
    const QImage disabled = IconPixels(OwnCommandIcon(Cmd::InsertClass), 16, QIcon::Disabled);
    ASSERT_TRUE(HasInk(disabled));
    EXPECT_NE(normal, disabled);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QColor pixel = disabled.pixelColor(x, y);
            if (pixel.alpha() > 0) {
                EXPECT_LE(pixel.hsvSaturation(), 40) << x << "," << y;
            }
        }
    }
}

// A small icon theme holding only "document-new", put in place for one test.
class OneIconTheme : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString base = QString::fromStdString(folder_.File("icons"));
        const QString theme = base + QStringLiteral("/probe");
        ASSERT_TRUE(QDir().mkpath(theme + QStringLiteral("/16")));
        QFile index(theme + QStringLiteral("/index.theme"));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=probe\nDirectories=16\n\n[16]\nSize=16\nType=Fixed\n");
        index.close();
        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(theme + QStringLiteral("/16/document-new.png")));
        searchPaths_ = QIcon::themeSearchPaths();
        themeName_ = QIcon::themeName();
        QIcon::setThemeSearchPaths({base});
        QIcon::setThemeName(QStringLiteral("probe"));
    }
    void TearDown() override
    {
        QIcon::setThemeSearchPaths(searchPaths_);
        QIcon::setThemeName(themeName_);
    }

    vxtest::ScopedTempFolder folder_;
    QStringList searchPaths_;
    QString themeName_;
};

// The desktop's theme draws the common commands it has an icon for, as in
// other Qt programs; every other button keeps the program's own.
TEST_F(OneIconTheme, TheThemeDrawsTheCommandsItHasAndOnlyThose)
{
    QObject owner;
    const QImage newImage = IconPixels(MakeCommandAction(*FindCommand(Cmd::New), &owner)->icon());
    EXPECT_EQ(newImage.pixelColor(8, 8), QColor(Qt::red));
    for (const Cmd id : {Cmd::Open, Cmd::CheckLibrary, Cmd::MakeClassStore, Cmd::InsertClass}) {
        EXPECT_EQ(IconPixels(MakeCommandAction(*FindCommand(id), &owner)->icon()), IconPixels(OwnCommandIcon(id)))
            << NameOf(id);
    }
}

} // namespace
