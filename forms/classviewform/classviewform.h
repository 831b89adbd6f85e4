#pragma once

#include "forms/classviewform/classviewformmenus.h"
#include "forms/classviewform/classviewformrules.h"
#include "forms/classviewform/classviewtreelist.h"
#include "forms/itemform/itemform.h"

#include <QMenu>

#include <memory>
#include <string>

class CCSClassView;
class CCSClassViewAttribute;
class CTreeItem;
struct ClassViewNodeChoice;
struct CLocationObject;

// The form of one class view: its attributes as a tree list, a node or a
// reference to another view expanding into that view's attributes; the Link
// column shows the mappings of the bindings for the link class, which the
// title names. Attributes and nodes are inserted, deleted, moved and opened
// from here; the cells are the list's.
class CClassViewForm final : public CItemForm, private IClassViewListOwner {
    Q_OBJECT

public:
    explicit CClassViewForm(const FormContext& context, QWidget* parent = nullptr);

    CTreeList* List() override { return list_; }
    CClassViewTreeList& ClassViewList() { return *list_; }
    // The class whose links the Link column shows; empty: none.
    const std::wstring& LinkClass() const { return linkClass_; }

    // The link class is worked out before the rows are filled, and the frame
    // titled with it after.
    void SetItem(const ItemHandle& item) override;

    // What the commands look at now: the shown view, the selected row's
    // attribute and the current column.
    ClassViewSelection Selection() const;
    // Row menu 202 as it would open now.
    std::unique_ptr<QMenu> MakeRowMenu() { return MakeContextMenu(kClassViewRowMenu); }

protected:
    // The view's name: the printed pages' title after "Class View - ", and the
    // frame's after a changed view.
    std::wstring Title() const override;
    std::wstring PrintTitlePrefix() const override { return L"Class View - "; }
    void Fill() override;
    void OnHint(const UpdateHint& hint) override;

private:
    // IClassViewListOwner
    CCSClassView* ShownClassView() const override;
    std::wstring LinkClassName() const override { return linkClass_; }
    void RefreshLinkClass(CCSClassView& view) override;
    void SetLinkClass(const std::wstring& name, bool redraw) override;
    void ShowRowMenu() override;
    void ShowColumnMenu() override { ShowHeaderMenu(); }

    // classviewformcommands.cpp
    void AddClassViewCommands();
    void AddEditCommands();
    void AddOpenCommands();
    CCSClassViewAttribute* SelectedAttribute() const;
    void DeleteSelected();
    void MoveSelected(bool up);
    void DeleteLink();
    void ShowAlternateLinks();
    void OpenClass();
    void EditCustomProperties();
    void OpenAttributeProperties();
    void CopyAttribute();
    // Shows a refused edit's reason, which the model left on the thread.
    void ShowRefusal();

    // classviewforminsert.cpp
    void InsertAttributeNextTo(bool after);
    void InsertNodeNextTo(bool after);
    void InsertBelowNode(bool node);
    // The node's name and the view it leads to: the chosen public view, else
    // a new hidden view. False, with the reason shown, when refused.
    bool MakeNode(CCSClassViewAttribute& attribute, const ClassViewNodeChoice& choice);
    // The row for an attribute just made first in the empty node's view.
    CTreeItem* InsertFirstChild(CTreeItem& node, CCSClassViewAttribute& attribute);

    // classviewformhints.cpp
    bool ShowsRowOwnedBy(const CCSClassView& view) const;
    void Locate(const CLocationObject& location);
    void UpdateStatusText();

    CClassViewTreeList* list_ = nullptr;
    std::wstring linkClass_;
};

// A class view form for the factory, not yet given its item.
CItemForm* CreateClassViewForm(const FormContext& context);
