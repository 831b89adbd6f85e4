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
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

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

// Runs steps one after another from the application's event loop, each after
// its delay, so that what a step leaves to the loop (painting, the combo's
// queued popup, an ended editor deleting itself) is done before the next.
// Quits the application after the last.
class StepRunner final : public QObject {
public:
    struct Step {
        int delayMilliseconds = 0;
        std::function<void()> action;
    };

    explicit StepRunner(std::vector<Step> steps) : steps_(std::move(steps)) {}

    void Start() { ScheduleNext(); }

private:
    void ScheduleNext()
    {
        if (next_ == steps_.size()) {
            QCoreApplication::quit();
            return;
        }
        QTimer::singleShot(steps_[next_].delayMilliseconds, this, [this] {
            steps_[next_++].action();
            ScheduleNext();
        });
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
};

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

// The walk through the states to look at, saving each.
std::vector<StepRunner::Step> ShotSteps(DemoTreeList& list, ShotWriter& shots)
{
    CTreeItem& pump = *list.Roots().at(0);
    CTreeItem* impeller = Child(pump, 0);
    return {
        // The editors end their edit when they lose the focus, which needs an
        // active window; without a window manager nothing activates it unasked.
        {0, [&list] { list.activateWindow(); }},
        {300,
         [&list, impeller] {
             ExpandSomeRows(list);
             MakeCellCurrent(list, impeller, kDemoDescription);
         }},
        {200,
         [&list, &shots] {
             shots.List(list, "list-expanded.png");
             list.SetActive(false);
         }},
        {100,
         [&list, &shots] {
             shots.List(list, "list-inactive.png");
             list.SetActive(true);
             ScrollRight(list, 2);
         }},
        {200,
         [&list, &shots, &pump] {
             shots.List(list, "list-scrolled.png");
             MakeCellCurrent(list, Child(pump, 1), kDemoDefaultValue);
             list.EditCurrentCell();
         }},
        {200,
         [&list, &shots] {
             shots.List(list, "list-edit.png");
             // As a click on the next cell would, the list takes the focus,
             // which ends the edit.
             list.setFocus(Qt::MouseFocusReason);
         }},
        {100,
         [&list, &pump] {
             MakeCellCurrent(list, Child(pump, 2), kDemoMultiplicity);
             list.EditCurrentCell();
         }},
        {500,
         [&list, &shots] {
             shots.List(list, "list-combo.png");
             shots.Screen("screen-combo.png");
         }},
    };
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
    if (options.outFolder.isEmpty()) return application.exec();

    ShotWriter shots(options.outFolder);
    StepRunner steps(ShotSteps(list, shots));
    steps.Start();
    application.exec();
    return shots.Failed() ? 1 : 0;
}
