#pragma once

#include "forms/fakecolumnsettings.h"
#include "shell/documenttestsupport.h"
#include "app/fakemainframeservices.h"
#include "app/fakeprintdialogs.h"
#include "app/recordinguidialogs.h"

#include "classstore/csclass.h"
#include "forms/applicationcolumnsets.h"
#include "forms/itemform/itemform.h"
#include "forms/treelist.h"
#include "forms/treelistmodel.h"
#include "forms/treelistdefaultrowsource.h"
#include "globalinclude/textref.h"
#include "shell/updatehint.h"

#include <gtest/gtest.h>

#include <memory>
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
    explicit ItemFormTestForm(const FormContext& context, QWidget* parent = nullptr)
        : CItemForm(context, ItemClass, parent), list(new CTreeList(this))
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

// The pump library open in a real document, with the window's services, the
// dialogs and the printer faked and the column layouts in memory.
class ItemFormTest : public ::testing::Test {
protected:
    ItemFormTest() : printing(QString::fromStdString(files.File("printed.pdf")))
    {
        auto stored = std::make_unique<FakeColumnSettings>();
        settings = stored.get();
        columnSets = std::make_unique<ApplicationColumnSets>(std::move(stored));
        EXPECT_TRUE(document.Open(files.Path("Pumps.vxcl")));
    }

    FormContext Context(bool fixedColumn = true)
    {
        return {document, services, dialogs, printing, *columnSets, fixedColumn};
    }
    CCSClass* Pump() { return document.GetClassStore().FindClass(L"Pump"); }
    ItemHandle PumpHandle() { return document.GetClassStore().HandleOf(*Pump()); }

    doctest::ScriptedPrompt prompt;
    doctest::CapturedErrors errors;
    doctest::PumpFiles files;
    LibraryDocument document;
    FakeMainFrameServices services;
    RecordingUiDialogs dialogs;
    FakePrintDialogs printing;
    FakeColumnSettings* settings = nullptr;
    std::unique_ptr<ApplicationColumnSets> columnSets;
};

} // namespace vxtest
