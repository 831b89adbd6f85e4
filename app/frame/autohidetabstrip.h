#pragma once

#include <QToolBar>

class AutoHideTab;

// The tabs of the unpinned panes of one window edge, along that edge outside
// the docks. It shows only while it holds a tab, whoever asks it to show
// (a restored window state among them), and the user does not move it.
class AutoHideTabStrip : public QToolBar {
    Q_OBJECT

public:
    AutoHideTabStrip(const QString& name, Qt::Orientation orientation, QWidget* parent = nullptr);

    void AddTab(AutoHideTab& tab);
    void RemoveTab(AutoHideTab& tab);
    bool HoldsTabs() const;

    void setVisible(bool visible) override;

private:
    QWidget* tabs_ = nullptr;
};
