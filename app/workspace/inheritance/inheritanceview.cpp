/*
 * Joins the inheritance model to its scene in one widget: commands and class handles go to the
 * model, then Redraw rebuilds the scene from it. The scene follows the model only when Redraw
 * runs, so a change to the model shows after the next one. Item pointers taken from the scene last
 * until that Redraw, which deletes the items; keys outlast it.
 */
#include "app/workspace/inheritance/inheritanceview.h"

#include "app/workspace/diagramtabcommands.h"
#include "app/workspace/inheritance/inheritancenodeitem.h"
#include "app/workspace/inheritance/qtnodesizer.h"
#include "classstore/csclass.h"
#include "classstore/vxclassstore.h"
#include "shell/iuidialogs.h"

#include <optional>
#include <string>

CVXBXRInheritanceView::CVXBXRInheritanceView(IUiDialogs& dialogs, ICommandTarget& menuOwner, QWidget* parent)
    : CVXBXRInheritanceView(dialogs, menuOwner, nullptr, 0, parent)
{
}

// The order of the members matters: the default sizer measures through this widget, the model is
// made from the sizer and the scene from the model, so each must exist before the next.
CVXBXRInheritanceView::CVXBXRInheritanceView(IUiDialogs& dialogs, ICommandTarget& menuOwner,
                                             std::unique_ptr<INodeSizer> sizer, int dotsPerInch, QWidget* parent)
    : QGraphicsView(parent),
      dialogs_(dialogs),
      menuOwner_(menuOwner),
      dotsPerInch_(dotsPerInch),
      sizer_(sizer ? std::move(sizer) : std::make_unique<QtNodeSizer>(*this, dotsPerInch)),
      model_(*sizer_),
      scene_(std::make_unique<InheritanceScene>(model_))
{
    setObjectName(QStringLiteral("inheritanceView"));
    setScene(scene_.get());
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setDragMode(QGraphicsView::NoDrag);
    // The menu opens when the right button is released, as the diagram's
    // users know it, not on the press.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

CVXBXRInheritanceView::~CVXBXRInheritanceView() = default;

// QtNodeSizer falls back to the same logicalDpiY when given 0, so boxes are measured and drawn at
// one scale.
int CVXBXRInheritanceView::DotsPerInch() const
{
    return dotsPerInch_ > 0 ? dotsPerInch_ : logicalDpiY();
}

void CVXBXRInheritanceView::SetStore(CVXClassStore* store)
{
    store_ = store;
    model_.SetClassStore(store);
}

void CVXBXRInheritanceView::ClearDiagram(bool keepShown)
{
    model_.ClearDiagram(keepShown);
    Redraw();
}

void CVXBXRInheritanceView::Rebuild()
{
    model_.Rebuild();
    Redraw();
}

void CVXBXRInheritanceView::ShowClass(const ItemHandle& item)
{
    // A handle that does not lead to a class of the current store leaves the diagram as it is.
    if (const CCSClass* cls = ClassOfHandle(item)) {
        // The key carries the class across Redraw, which replaces the items; the node is then
        // looked up among the new ones.
        const std::wstring key = model_.ShowClass(*cls);
        Redraw();
        // A class deep in a wide diagram is drawn far from where the view stands.
        if (const InheritanceNodeItem* node = scene_->NodeOfKey(key)) ensureVisible(node);
    }
}

ItemHandle CVXBXRInheritanceView::SelectedClass() const
{
    const CCSClass* cls = model_.GetSelectedClass();
    return cls != nullptr && store_ != nullptr ? store_->HandleOf(*cls) : ItemHandle{};
}

bool CVXBXRInheritanceView::HandlesCommand(Cmd id) const { return IsInheritanceCommand(id); }

bool CVXBXRInheritanceView::IsCommandEnabled(Cmd id) const
{
    switch (id) {
    case Cmd::Collapse: return model_.CanCollapse();
    case Cmd::Expand:
    case Cmd::ExpandLevels: return model_.CanExpand();
    case Cmd::SetRootClass: return model_.CanSetRootClass();
    case Cmd::RefreshDiagram:
    case Cmd::ResetRootClass:
    case Cmd::ShowClass: return true;
    default: return false;
    }
}

void CVXBXRInheritanceView::ExecuteCommand(Cmd id)
{
    // Callers need not have asked first: a command that is disabled now does nothing.
    if (!IsCommandEnabled(id)) return;
    switch (id) {
    case Cmd::Collapse: model_.Collapse(); break;
    case Cmd::Expand: model_.Expand(); break;
    // ExpandLevels and ShowClass leave without the common Redraw: each redraws for itself, and a
    // cancelled dialog leaves the scene untouched.
    case Cmd::ExpandLevels: ExpandLevels(); return;
    case Cmd::SetRootClass: model_.SetRootClass(); break;
    case Cmd::ResetRootClass: model_.ResetRootClass(); break;
    case Cmd::RefreshDiagram: model_.Refresh(); break;
    case Cmd::ShowClass: ChooseAndShowClass(); return;
    default: return;
    }
    Redraw();
}

void CVXBXRInheritanceView::ExpandLevels()
{
    const std::optional<int> levels = dialogs_.ChooseLevel(this);
    if (!levels) return;
    model_.ExpandLevels(*levels);
    Redraw();
}

void CVXBXRInheritanceView::ChooseAndShowClass()
{
    const std::optional<ItemHandle> chosen = dialogs_.ChooseItem(ChooseItemKind::Class, L"", this);
    if (chosen) ShowClass(*chosen);
}

CCSClass* CVXBXRInheritanceView::ClassOfHandle(const ItemHandle& item) const
{
    // Handles of other kinds can arrive here, so the kind is tested before the cast to CCSClass.
    if (store_ == nullptr || item.kind != ItemClass) return nullptr;
    return static_cast<CCSClass*>(store_->Resolve(item).item);
}

void CVXBXRInheritanceView::Redraw()
{
    scene_->Rebuild(DotsPerInch());
}
