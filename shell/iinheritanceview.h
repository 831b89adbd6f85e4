#pragma once

#include "classstore/itemhandle.h"
#include "shell/cmd.h"

class CVXClassStore;
class QWidget;

// The "Class Inheritance" tab of the workspace pane: the classes below a root
// drawn as nodes. The pane rebuilds it when the store changes and forwards
// the diagram's commands to it unchanged.
class IInheritanceView {
public:
    virtual QWidget* Widget() = 0;
    // The store the diagram draws; null: none.
    virtual void SetStore(CVXClassStore* store) = 0;
    // Empties the diagram; keepShown keeps the list of classes it shows, for
    // the rebuild that follows.
    virtual void ClearDiagram(bool keepShown) = 0;
    virtual void Rebuild() = 0;
    // The class's node, added when the diagram has none, and the layout after it.
    virtual void ShowClass(const ItemHandle& item) = 0;
    // The class of the selected node; a null handle with none.
    virtual ItemHandle SelectedClass() const = 0;
    virtual bool HandlesCommand(Cmd id) const = 0;
    virtual bool IsCommandEnabled(Cmd id) const = 0;
    virtual void ExecuteCommand(Cmd id) = 0;

    // The pane owns the tab it shows.
    virtual ~IInheritanceView() = default;
};
