#pragma once

#include "itemforms/formfixture.h"

#include "classstore/csclass.h"
#include "forms/applicationcolumnsets.h"
#include "forms/itemform/itemform.h"
#include "forms/treelist.h"
#include "forms/treelistmodel.h"
#include "forms/treelistdefaultrowsource.h"
#include "globalinclude/textref.h"
#include "shell/updatehint.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vxtest {

// Rows showing their own texts, every cell editable; what is stored goes to
// the test's record, which outlives the form.
class ItemFormTestRows final : public TreeListDefaultRowSource {
public:
    using Record = std::vector<std::pair<int, std::wstring>>;
    void SetCellText(CTreeItem&, int columnId, const std::wstring& text) override
    {
        if (record != nullptr) record->emplace_back(columnId, text);
    }
    Record* record = nullptr;
};

// The smallest form over a class: its rows are the texts the test gives, its
// title the class's name; it records its fills and hints and closes on hint 2
// when told to. Open Class carries the text the test sets and Delete the
// test's rule. The base's protected members are open to the tests.
class ItemFormTestForm final : public CItemForm {
public:
    explicit ItemFormTestForm(const FormContext& context, CSItemType columnKind = ItemClass)
        : CItemForm(context, columnKind), list(new CTreeList(this))
    {
        list->SetRowSource(&rows);
        AddListCommands();
        AddCommand(
            Cmd::OpenClass,
            [this](CommandState& state) {
                state.text = openText;
                state.enabled = !openText.empty();
            },
            [this] { ++opened; });
        AddCommand(Cmd::Delete, [this](CommandState& state) { state.enabled = mayDelete; }, [this] { ++deleted; });
    }

    CTreeList* List() override { return list; }

    using CItemForm::CloseForm;
    using CItemForm::MakeContextMenu;
    using CItemForm::MakeHeaderMenu;
    using CItemForm::Refill;
    using CItemForm::Retitle;
    using CItemForm::SendAddedRemoved;
    using CItemForm::SendAddedRemovedToAll;
    using CItemForm::SendItemChanged;
    using CItemForm::SetStatusText;
    using CItemForm::ShowContextMenu;
    using CItemForm::ShowHeaderMenu;

    CTreeList* list;
    ItemFormTestRows rows;
    std::vector<std::wstring> rowTexts{L"Seal", L"Service"};
    std::wstring openText;
    bool mayDelete = false;
    bool closeOnRemoval = false;
    int fills = 0;
    int opened = 0;
    int deleted = 0;
    std::vector<UpdateHint> hints;

protected:
    std::wstring Title() const override
    {
        const CCSBase* shown = ShownItem<CCSBase>();
        return shown != nullptr ? std::wstring(TextRef(shown->GetName()).view()) : std::wstring();
    }
    std::wstring PrintTitlePrefix() const override { return L"Class - "; }
    void Fill() override
    {
        ++fills;
        for (const std::wstring& text : rowTexts) list->InsertRootItem({text}, -1, {});
    }
    void OnHint(const UpdateHint& hint) override
    {
        hints.push_back(hint);
        if (closeOnRemoval && hint.number == UpdateHint::ItemsAddedRemoved) CloseForm();
    }
};

// The forms' library set open in a real document (the form fixture), with
// the window's services, dialogs and printer faked and the column layouts in
// the fixture's settings file.
class ItemFormTest : public ::testing::Test {
protected:
    FormContext Context(bool fixedColumn = true) { return fixture.Context(fixedColumn); }
    CCSClass* Pump() { return fixture.Class(L"Pump"); }
    ItemHandle PumpHandle() { return fixture.Handle(*Pump()); }

    FormFixture fixture;
    LibraryDocument& document = fixture.Document();
    FakeMainFrameServices& services = fixture.services;
    FakePrintDialogs& printing = fixture.printing;
    ApplicationColumnSets& columnSets = *fixture.columnSets;
};

} // namespace vxtest
