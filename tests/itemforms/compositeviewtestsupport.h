#pragma once

#include "itemforms/formfixture.h"

#include "classstore/csclassattribute.h"
#include "forms/compositeform/compositeviewform.h"
#include "forms/compositeform/compositeviewrows.h"
#include "forms/compositeform/compositeviewtreelist.h"
#include "forms/treeitem.h"
#include "globalinclude/textref.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vxtest {

// A composite view form on the forms' fixture, not shown: PumpCV unless the
// test opens another. Rows are named by their attribute's name.
class CompositeFormTest : public ::testing::Test {
protected:
    CompositeFormTest()
    {
        EXPECT_TRUE(fixture.LoadedWhole());
        form = Open(L"PumpCV");
    }
    ~CompositeFormTest() override
    {
        for (const QPointer<CCompositeViewForm>& opened : forms_) delete opened.data();
    }

    CCompositeViewForm* Open(const wchar_t* viewName)
    {
        auto* opened = new CCompositeViewForm(fixture.Context());
        forms_.emplace_back(opened);
        opened->SetItem(fixture.Handle(*fixture.CompositeView(viewName)));
        // As the window's item views hear the document: all but the sender.
        QObject::connect(&fixture.Document(), &LibraryDocument::updateHint, opened,
                         [opened](const UpdateHint& hint, QObject* sender) {
                             if (sender != opened) opened->OnUpdate(hint);
                         });
        return opened;
    }

    CCompositeViewTreeList& List() { return form->CompositeList(); }
    CompositeViewRows& Rows() { return List().Rows(); }
    // PumpCV, whatever it is called by now.
    CCSCompositeView& View()
    {
        return *static_cast<CCSCompositeView*>(fixture.Store().Resolve(form->ShownHandle()).item);
    }
    CCSCompositeViewAttribute* Attribute(const wchar_t* name) { return View().FindAttribute(name); }

    // The first row whose attribute has the name; null when none has.
    CTreeItem* Row(const wchar_t* name) { return RowIn(List(), name); }
    static CTreeItem* RowIn(CCompositeViewTreeList& list, const wchar_t* name)
    {
        for (const auto& root : list.Roots()) {
            const CCSCompositeViewAttribute* attribute = list.Rows().AttributeOf(*root);
            if (attribute != nullptr && TextRef(attribute->GetName()).view() == name) return root.get();
        }
        return nullptr;
    }
    // The rows' Name cells, top to bottom.
    static std::vector<std::wstring> RowNames(CCompositeViewTreeList& list)
    {
        std::vector<std::wstring> names;
        for (CTreeItem* row : list.VisibleRows()) names.push_back(list.Rows().CellText(*row, kCompositeName));
        return names;
    }
    std::vector<std::wstring> AttributeNames()
    {
        std::vector<CCSCompositeViewAttribute*> attributes;
        View().GetAttributes(attributes);
        std::vector<std::wstring> names;
        for (const CCSCompositeViewAttribute* attribute : attributes) names.emplace_back(attribute->GetName());
        return names;
    }
    std::wstring Cell(const wchar_t* row, int columnId) { return Rows().CellText(*Row(row), columnId); }

    // A class form's row as its drag carries it: the form's class and the
    // attributes from the top-level row down to the dragged one.
    TransferPayload ClassRow(const wchar_t* formClass, const std::vector<CCSClassAttribute*>& chain)
    {
        std::vector<ItemHandle> handles;
        for (const CCSClassAttribute* step : chain) handles.push_back(fixture.Handle(*step));
        return FormRowTransfer(ItemAttribute, handles.back(), 1, fixture.Handle(*fixture.Class(formClass)), handles);
    }
    TransferPayload RowOf(CSItemType kind, const CCSBase& item)
    {
        return FormRowTransfer(kind, fixture.Handle(item));
    }

    // The hints of a kind sent since the test began.
    std::vector<FormHint> HintsOf(std::int32_t kind) const
    {
        std::vector<FormHint> found;
        for (const FormHint& hint : fixture.hints) {
            if (hint.kind == kind) found.push_back(hint);
        }
        return found;
    }

    FormFixture fixture;
    CCompositeViewForm* form = nullptr;

private:
    std::vector<QPointer<CCompositeViewForm>> forms_;
};

} // namespace vxtest
