#pragma once

#include "shell/icomparisontree.h"
#include "shell/iinheritanceview.h"

#include <QPointer>
#include <QWidget>

// The "Compare Library" and "Class Inheritance" tabs before the comparison and
// the diagram exist: an empty page each, whose commands stay disabled and
// whose selection is empty.
class EmptyComparisonTree final : public IComparisonTree {
public:
    EmptyComparisonTree();
    QWidget* Widget() override { return widget_; }
    void SetDocument(LibraryDocument*) override {}
    void ResetTree() override {}
    bool HandlesCommand(Cmd id) const override;
    bool IsCommandEnabled(Cmd) const override { return false; }
    void ExecuteCommand(Cmd) override {}

private:
    QPointer<QWidget> widget_;
};

class EmptyInheritanceView final : public IInheritanceView {
public:
    EmptyInheritanceView();
    QWidget* Widget() override { return widget_; }
    void SetStore(CVXClassStore*) override {}
    void ClearDiagram(bool) override {}
    void Rebuild() override {}
    void ShowClass(const ItemHandle&) override {}
    ItemHandle SelectedClass() const override { return {}; }
    bool HandlesCommand(Cmd id) const override;
    bool IsCommandEnabled(Cmd) const override { return false; }
    void ExecuteCommand(Cmd) override {}

private:
    QPointer<QWidget> widget_;
};

// The commands each of the two tabs takes from the pane.
bool IsComparisonCommand(Cmd id);
bool IsInheritanceCommand(Cmd id);
