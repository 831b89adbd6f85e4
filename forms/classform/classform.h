#pragma once

#include "forms/classform/classformrules.h"
#include "forms/itemform/itemform.h"

#include <string>
#include <vector>

class CClassTreeList;
class CCSClass;
class CTreeItem;

// The form of one class: every attribute the class has, its own and the
// inherited ones, with a referenced class's attributes one level deeper on
// demand. Attributes are inserted, reordered, deleted and located here; what
// a row shows and how its cells are edited is the class tree list's.
class CClassForm final : public CItemForm {
    Q_OBJECT

public:
    explicit CClassForm(const FormContext& context, QWidget* parent = nullptr);
    ~CClassForm() override;

    CTreeList* List() override;
    CClassTreeList& ClassList() { return *list_; }

    // The current cell as the command rules judge it.
    ClassFormCell CurrentCell() const;
    // Status pane 123's text for the current row.
    std::wstring StatusText() const;

protected:
    std::wstring Title() const override;
    std::wstring PrintTitlePrefix() const override { return L"Class - "; }
    void Fill() override;
    void OnHint(const UpdateHint& hint) override;

private:
    void AddClassCommands();
    void AddEditCommands();
    void AddDialogCommands();
    void AddTransferCommands();

    // Insert attribute row, with the attribute dialog.
    void InsertAttribute(bool after);
    void MoveAttribute(bool down);
    void DeleteAttribute();
    void OpenClass();
    void ChooseSubclass(bool expand);
    void EditCustomProperties();
    void EditAttributeProperties();
    void AssignDiscipline();
    void CopyAttribute();

    void Locate(const std::wstring& route);
    void UpdateStatusPane();
    // Every item of the list, shown or below a collapsed row, top to bottom.
    std::vector<const CTreeItem*> AllItems() const;
    // The attributes of the selected rows, in list order; null for a row
    // without a live attribute.
    std::vector<CCSClassAttribute*> SelectedAttributes() const;
    bool HoldsItem(const CTreeItem* item) const;

    CClassTreeList* list_ = nullptr;
};

// A class form over the context, for the form factory.
CItemForm* CreateClassForm(const FormContext& context);
