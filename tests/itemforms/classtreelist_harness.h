#pragma once

#include "itemforms/formfixture.h"

#include "classstore/csclassattribute.h"
#include "forms/classform/classtreelist.h"
#include "forms/treeitem.h"
#include "platform/utf8.h"

#include <QCoreApplication>
#include <QObject>

#include <memory>
#include <string>
#include <vector>

namespace vxtest {

// A class list over the forms' set, filled with a class's rows, as its form
// would keep it: its hints go through the document with the list as sender,
// and every list of the harness drops the rows of an attribute whose removal
// the document announces. The list is never shown unless a test shows it.
class ClassListHarness {
public:
    explicit ClassListHarness(const wchar_t* className, const std::string& root = "Forms.vxcl") : fixture(root)
    {
        list = Open(className);
        removals_ = QObject::connect(&fixture.Document(), &LibraryDocument::updateHint,
                                     [this](const UpdateHint& hint, QObject*) { DropRemovedRows(hint); });
    }
    ~ClassListHarness() { QObject::disconnect(removals_); }
    ClassListHarness(const ClassListHarness&) = delete;
    ClassListHarness& operator=(const ClassListHarness&) = delete;

    // Another list of the same document, filled with the class's rows.
    CClassTreeList* Open(const wchar_t* className)
    {
        auto made = std::make_unique<CClassTreeList>(fixture.Store(), fixture.dialogs);
        CClassTreeList* opened = made.get();
        opened->SetHintSinks(
            [this, opened](std::int32_t kind, ItemPtr item) {
                fixture.Document().UpdateViewsItemChanged(kind, item, opened);
            },
            [this](std::int32_t kind, ItemPtr item) {
                fixture.Document().UpdateViewsItemsAddedRemoved(kind, item, nullptr);
            });
        opened->CreateColumns(fixture.columnSets->Get(ItemClass));
        const CCSClass* shown = fixture.Class(className);
        EXPECT_NE(shown, nullptr) << vx::WideToUtf8(className);
        if (shown != nullptr) {
            opened->SetShownClass(fixture.Handle(*shown));
            opened->AddClassAttributes(nullptr, *shown);
        }
        lists_.push_back(std::move(made));
        return opened;
    }

    // The row reached by the names from the top level ("Nozzle.Flange"),
    // expanding each row on the way; null when a name has no row.
    CTreeItem* Row(const std::wstring& path, CClassTreeList* in = nullptr)
    {
        CClassTreeList& target = in != nullptr ? *in : *list;
        const std::vector<std::unique_ptr<CTreeItem>>* level = &target.Roots();
        CTreeItem* found = nullptr;
        std::size_t start = 0;
        while (start <= path.size()) {
            std::size_t end = path.find(L'.', start);
            if (end == std::wstring::npos) end = path.size();
            const std::wstring name = path.substr(start, end - start);
            if (found != nullptr) {
                target.Expand(found, true);
                level = &found->children;
            }
            found = nullptr;
            for (const auto& row : *level) {
                if (target.Rows().CellText(*row, CCSClassAttribute::ColumnName) == name) found = row.get();
            }
            if (found == nullptr) return nullptr;
            start = end + 1;
        }
        return found;
    }

    std::wstring Cell(const std::wstring& path, int columnId)
    {
        CTreeItem* row = Row(path);
        return row != nullptr ? list->Rows().CellText(*row, columnId) : L"(no row)";
    }

    // The Name texts of the rows below the parent (the top level for null).
    std::vector<std::wstring> Names(const CTreeItem* parent = nullptr, CClassTreeList* in = nullptr)
    {
        CClassTreeList& target = in != nullptr ? *in : *list;
        const auto& level = parent != nullptr ? parent->children : target.Roots();
        std::vector<std::wstring> names;
        for (const auto& row : level) names.push_back(target.Rows().CellText(*row, CCSClassAttribute::ColumnName));
        return names;
    }

    // Lets queued work (dialogs asked for by an edit) run.
    static void RunQueued() { QCoreApplication::processEvents(); }

    FormFixture fixture;
    CClassTreeList* list = nullptr;

private:
    void DropRemovedRows(const UpdateHint& hint)
    {
        if (hint.number != UpdateHint::ItemsAddedRemoved || hint.kind != ItemAttribute) return;
        auto* const* attribute = std::get_if<CCSClassAttribute*>(&hint.item);
        if (attribute == nullptr || *attribute == nullptr) return;
        const ItemHandle handle = fixture.Handle(**attribute);
        for (const auto& each : lists_) each->RemoveRowsShowing(handle);
    }

    std::vector<std::unique_ptr<CClassTreeList>> lists_;
    QMetaObject::Connection removals_;
};

} // namespace vxtest
