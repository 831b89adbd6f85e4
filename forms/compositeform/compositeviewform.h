#pragma once

#include "forms/itemform/itemform.h"

#include <memory>

class CCSClassViewAttribute;
class CCSCompositeView;
class CCSCompositeViewAttribute;
class CCompositeViewTreeList;
class CTreeItem;
class QMenu;
class IUiDialogs;
struct CLocationObject;

// The form of one composite view: a flat row per attribute, edited in place,
// inserted, deleted, moved, synchronised with the class attribute its route
// reaches, and taking rows dropped from class, class view and composite view
// forms.
class CCompositeViewForm final : public CItemForm {
    Q_OBJECT

public:
    explicit CCompositeViewForm(const FormContext& context, QWidget* parent = nullptr);

    CTreeList* List() override;
    CCompositeViewTreeList& CompositeList() { return *list_; }

    // What the list asks of its form.
    void ShowRowMenu();
    // Context menu 206 as it would open.
    std::unique_ptr<QMenu> MakeRowMenu();
    void ShowColumnMenu();
    IUiDialogs& Dialogs() const;
    // The attribute leaves every composite view form, this one too.
    void AnnounceRemoved(CCSCompositeViewAttribute& attribute);
    // Class view forms redraw the attribute's row.
    void AnnounceChanged(CCSClassViewAttribute& attribute);

protected:
    std::wstring Title() const override;
    std::wstring PrintTitlePrefix() const override { return L"Composite View - "; }
    void Fill() override;
    void OnHint(const UpdateHint& hint) override;

private:
    void AddAttributeCommands();
    void AddEditCommands();
    void AddItemCommands();
    CCSCompositeView* View() const;
    // The current row and its attribute while it lives; null otherwise.
    CTreeItem* SelectedRow() const;
    CCSCompositeViewAttribute* Selected() const;
    // Whether the selected attribute belongs to the shown view.
    bool SelectedIsOwn() const;

    // Creates an attribute next to the row (none: at the top), lets the
    // attribute dialog name it, and shows its row selected; Cancel deletes it.
    void InsertWithDialog(const CTreeItem* anchor, bool after);
    void Move(bool up);
    void OpenClass();
    void EditCustomProperties();
    // The selected row in the private format, as a drag would carry it.
    void CopyAttribute();
    void OnLocate(const CLocationObject& location);

    CCompositeViewTreeList* list_;
};

// The form the window opens for a composite view.
CItemForm* CreateCompositeViewForm(const FormContext& context);
