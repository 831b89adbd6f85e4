#pragma once

#include "forms/itemform/itemform.h"

class QTreeWidget;

// The form of a class view binding: a frame titled with the binding's name
// over a plain list with the columns "Name" and "Source" that nothing fills.
// It has no commands; the window closes it when its binding goes.
class CClassViewBindingForm final : public CItemForm {
    Q_OBJECT

public:
    explicit CClassViewBindingForm(const FormContext& context, QWidget* parent = nullptr);

    CTreeList* List() override { return nullptr; }
    QTreeWidget& PlainList() const { return *plainList_; }

    static constexpr int kColumnWidth = 100;
    static constexpr int kRowHeight = 15;

protected:
    std::wstring Title() const override;
    void Fill() override {}
    // Nothing of its own to show again: the list is drawn anew.
    void OnHint(const UpdateHint& hint) override;
    QWidget* Body() override;

private:
    QTreeWidget* plainList_;
};
