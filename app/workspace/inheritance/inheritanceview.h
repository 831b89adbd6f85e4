#pragma once

#include "app/workspace/inheritance/inheritancescene.h"
#include "search/inheritance/inheritancemodel.h"
#include "shell/iinheritanceview.h"

#include <QGraphicsView>

#include <memory>

class ICommandTarget;
class INodeSizer;
class IUiDialogs;
class QMenu;

// The "Class Inheritance" tab: the classes below a root class as boxes in a
// tree growing to the right. It draws the model and takes the diagram's own
// commands; its context menu's commands go to the workspace pane, which acts
// on the class of the selected node.
class CVXBXRInheritanceView final : public QGraphicsView, public IInheritanceView {
    Q_OBJECT

public:
    // The dialogs and the menu's owner outlive the view. Nodes are measured
    // with the view's font at the screen's dots per inch.
    CVXBXRInheritanceView(IUiDialogs& dialogs, ICommandTarget& menuOwner, QWidget* parent = nullptr);
    // Measured by the sizer and drawn at the dots per inch, whatever the screen.
    CVXBXRInheritanceView(IUiDialogs& dialogs, ICommandTarget& menuOwner, std::unique_ptr<INodeSizer> sizer,
                          int dotsPerInch, QWidget* parent = nullptr);
    ~CVXBXRInheritanceView() override;

    QWidget* Widget() override { return this; }
    void SetStore(CVXClassStore* store) override;
    void ClearDiagram(bool keepShown) override;
    void Rebuild() override;
    void ShowClass(const ItemHandle& item) override;
    ItemHandle SelectedClass() const override;
    bool HandlesCommand(Cmd id) const override;
    bool IsCommandEnabled(Cmd id) const override;
    void ExecuteCommand(Cmd id) override;

    const InheritanceModel& Model() const { return model_; }
    InheritanceScene& Scene() { return *scene_; }
    int DotsPerInch() const;

    // Selects the node at the viewport point, when there is one, and makes
    // the context menu.
    std::unique_ptr<QMenu> ContextMenuAt(QPoint point);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Redraw();
    void ExpandLevels();
    void ChooseAndShowClass();
    CCSClass* ClassOfHandle(const ItemHandle& item) const;

    IUiDialogs& dialogs_;
    ICommandTarget& menuOwner_;
    int dotsPerInch_;
    std::unique_ptr<INodeSizer> sizer_;
    InheritanceModel model_;
    CVXClassStore* store_ = nullptr;
    // Goes before the model it draws.
    std::unique_ptr<InheritanceScene> scene_;
};
