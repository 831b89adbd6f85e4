// Opens the demo tree list in a window. With --out DIR it walks through the
// states a person should look at and saves each as PNG files in DIR:
//
//   vxtreelistdemo [--ordinary-scrolling] [--out DIR]
//
// list-expanded.png   some rows expanded, a cell current in an active list
// list-inactive.png   the same with the list inactive
// list-scrolled.png   scrolled right by two steps, columns hidden left
// list-edit.png       an edit box open on a cell
// list-combo.png      a combo open on a cell
// screen-combo.png    the whole screen, with the combo's open list
//
// The list images come from the widget itself; only the screen image shows
// popups, and it needs a real display (Xvfb will do). Without --out the
// window stays open until it is closed. The exit code is 0 when every image
// was saved.

#include "forms/demo/demotreelist.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <utility>

namespace {

struct DemoOptions {
    bool fixedColumnScrolling = true;
    QString outFolder;
};

bool ParseOptions(int argc, char** argv, DemoOptions& options)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ordinary-scrolling") == 0) {
            options.fixedColumnScrolling = false;
        } else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            options.outFolder = QString::fromLocal8Bit(argv[++i]);
        } else {
            return false;
        }
    }
    return true;
}

// Lets the window system and the list's queued layout catch up.
void Settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

class ShotWriter {
public:
    explicit ShotWriter(QString folder) : folder_(std::move(folder)) {}

    void List(QWidget& list, const char* name) { Save(list.grab(), name); }
    void Screen(const char* name)
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (screen == nullptr) {
            std::fprintf(stderr, "no screen to grab for %s\n", name);
            failed_ = true;
            return;
        }
        Save(screen->grabWindow(0), name);
    }
    bool Failed() const { return failed_; }

private:
    void Save(const QPixmap& pixmap, const char* name)
    {
        const QString path = QDir(folder_).filePath(QString::fromLatin1(name));
        if (pixmap.save(path, "PNG")) {
            std::printf("%s\n", qPrintable(path));
        } else {
            std::fprintf(stderr, "cannot save %s\n", qPrintable(path));
            failed_ = true;
        }
    }

    QString folder_;
    bool failed_ = false;
};

CTreeItem* Child(const CTreeItem& item, std::size_t index) { return item.children.at(index).get(); }

// The first top-level part and its first child expanded, the second
// collapsed, the third expanded.
void ExpandSomeRows(DemoTreeList& list)
{
    const auto& roots = list.Roots();
    CTreeItem& pump = *roots.at(0);
    list.Expand(&pump, true);
    list.Expand(Child(pump, 0), true);
    list.Expand(roots.at(2).get(), true);
}

void MakeCellCurrent(DemoTreeList& list, CTreeItem* item, int columnId)
{
    list.SelectTreeItem(item);
    list.HitTestCell(list.CellRect(item, columnId).center());
}

void ScrollRight(DemoTreeList& list, int steps)
{
    for (int i = 0; i < steps; ++i) list.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

bool SaveShots(DemoTreeList& list, const QString& folder)
{
    ShotWriter shots(folder);
    CTreeItem& pump = *list.Roots().at(0);
    CTreeItem* impeller = Child(pump, 0);

    ExpandSomeRows(list);
    MakeCellCurrent(list, impeller, kDemoDescription);
    Settle(200);
    shots.List(list, "list-expanded.png");

    list.SetActive(false);
    list.RedrawItem(impeller);
    Settle(100);
    shots.List(list, "list-inactive.png");

    list.SetActive(true);
    ScrollRight(list, 2);
    Settle(200);
    shots.List(list, "list-scrolled.png");

    MakeCellCurrent(list, Child(pump, 1), kDemoDefaultValue);
    list.EditCurrentCell();
    Settle(200);
    shots.List(list, "list-edit.png");

    MakeCellCurrent(list, Child(pump, 2), kDemoMultiplicity);
    list.EditCurrentCell();
    Settle(500);
    shots.List(list, "list-combo.png");
    shots.Screen("screen-combo.png");
    return !shots.Failed();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    DemoOptions options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: vxtreelistdemo [--ordinary-scrolling] [--out DIR]\n");
        return 2;
    }
    if (!options.outFolder.isEmpty() && !QDir().mkpath(options.outFolder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(options.outFolder));
        return 1;
    }

    DemoTreeList list;
    list.setWindowTitle(QStringLiteral("Tree list"));
    list.SetFixedColumnScrolling(options.fixedColumnScrolling);
    list.CreateColumns(DemoTreeList::Columns());
    list.FillTree();
    // Narrower than the columns, so that they scroll.
    list.setGeometry(40, 40, 560, 360);
    list.show();
    Settle(300);

    if (options.outFolder.isEmpty()) return application.exec();
    return SaveShots(list, options.outFolder) ? 0 : 1;
}
