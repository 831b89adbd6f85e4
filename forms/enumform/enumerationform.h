#pragma once

#include "forms/enumform/enumerationrows.h"
#include "forms/enumform/enumerationviewtreelist.h"
#include "forms/itemform/itemform.h"

#include <cstdint>
#include <string>

// The form of one enumeration: its effective options as a flat list of
// name, description, integer value and status, edited in place, inserted,
// moved and deleted. Option edits tell no other view; the form closes when
// its enumeration or a library goes, as the options its rows name go with
// them.
class CEnumerationForm final : public CItemForm {
    Q_OBJECT

public:
    explicit CEnumerationForm(const FormContext& context, QWidget* parent = nullptr);
    ~CEnumerationForm() override;

    CTreeList* List() override { return list_; }
    CEnumerationViewTreeList& OptionList() { return *list_; }

protected:
    std::wstring Title() const override;
    std::wstring PrintTitlePrefix() const override { return L"Enumeration - "; }
    void Fill() override;
    void OnHint(const UpdateHint& hint) override;

private:
    void AddEnumerationCommands();
    void InsertOption(bool after);
    void MoveOption(int step);
    void StopSorting();
    void ShowEnumerationProperties();
    void CutCell();
    void DeleteOption();
    // Every row of an option of that name, without regard to case, is
    // highlighted in turn; the last stays selected.
    void Locate(const std::wstring& optionName);

    EnumerationRows rows_;
    // A child, deleted after rows_: the base lets go of the row source and
    // discards an open editor before.
    CEnumerationViewTreeList* list_;
};

// A new enumeration form, owned by the caller through its widget.
CItemForm* CreateEnumerationForm(const FormContext& context);
