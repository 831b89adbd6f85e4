/*
 * Builds class view tree lists for tests and reads back the rows they show. Opening a view makes
 * an owner that plays the form's part, a list on that owner and a tester on the list's model, then
 * fills the rows. The list asks the owner for the shown view and the link class. The static
 * helpers find rows by path and turn rows and attributes into plain names that a test can compare
 * with the stored order.
 */
#pragma once

#include "itemforms/formfixture.h"

#include "forms/classviewform/classviewtreelist.h"
#include "forms/treelistmodel.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewattribute.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/cscompositeviewattribute.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>

#include <memory>
#include <string>
#include <vector>

namespace vxtest {

// The form around a class view list: the shown view by handle, and the link
// class the Link column shows.
class ClassViewListOwner final : public IClassViewListOwner {
public:
    ClassViewListOwner(CVXClassStore& store, ItemHandle view) : store_(store), view_(view) {}

    CCSClassView* ShownClassView() const override
    {
        // The handle is resolved anew on each call, so the owner holds no pointer to the view that
        // could outlast it.
        return static_cast<CCSClassView*>(store_.Resolve(view_).item);
    }
    std::wstring LinkClassName() const override { return link; }
    void RefreshLinkClass(CCSClassView&) override { ++refreshes; }
    void SetLinkClass(const std::wstring& name, bool) override { link = name; }
    void ShowRowMenu() override {}
    void ShowColumnMenu() override {}

    std::wstring link;
    int refreshes = 0;

private:
    CVXClassStore& store_;
    ItemHandle view_;
};

// A class view list of the forms' set, filled with a view's rows, its model
// watched by QAbstractItemModelTester.
class ClassViewListTest : public ::testing::Test {
protected:
    explicit ClassViewListTest(const std::string& rootFile = "Forms.vxcl") : fixture(rootFile) {}

    void SetUp() override { ASSERT_TRUE(fixture.LoadedWhole()); }

    // May be called several times in one test; each call adds its own owner, list and tester. The
    // named view must exist, because the result of View is dereferenced unchecked.
    CClassViewTreeList& Open(const wchar_t* viewName, const wchar_t* linkClass = L"Pump")
    {
        owners.push_back(std::make_unique<ClassViewListOwner>(fixture.Store(), fixture.Handle(*View(viewName))));
        owners.back()->link = linkClass;
        lists.push_back(std::make_unique<CClassViewTreeList>(fixture.Context(), *owners.back()));
        CClassViewTreeList& list = *lists.back();
        list.CreateColumns(fixture.columnSets->Get(ItemClassView));
        // The tester is attached before FillRows, so it also watches the insertion of the rows and
        // aborts on the first broken model rule.
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            &list.SourceModel(),
            QAbstractItemModelTester::FailureReportingMode::Fatal));
        list.FillRows();
        return list;
    }

    CCSClassView* View(const wchar_t* name) { return fixture.ClassView(name); }
    CCSClassViewAttribute* Attribute(const wchar_t* view, const wchar_t* name)
    {
        CCSClassView* owner = View(view);
        return owner != nullptr ? owner->FindAttribute(name) : nullptr;
    }
    CCSCompositeViewAttribute* Composite(const wchar_t* view, const wchar_t* name)
    {
        CCSCompositeView* owner = fixture.CompositeView(view);
        return owner != nullptr ? owner->FindAttribute(name) : nullptr;
    }

    // The first row shown whose Name cell reads the name; a "." path expands
    // the rows on its way.
    static CTreeItem* Row(CClassViewTreeList& list, const std::wstring& path)
    {
        // For the path "Nozzle.Flange" the first pass takes the first shown row named Nozzle at
        // any depth. The second pass expands it and accepts only a Flange whose parent is that
        // row. A part without a match gives null.
        CTreeItem* found = nullptr;
        std::size_t start = 0;
        while (start <= path.size()) {
            const std::size_t dot = path.find(L'.', start);
            const std::wstring name = path.substr(start, dot == std::wstring::npos ? std::wstring::npos : dot - start);
            if (found != nullptr) list.Expand(found, true);
            CTreeItem* next = nullptr;
            for (CTreeItem* row : list.VisibleRows()) {
                if ((found == nullptr || row->parent == found) && list.Rows().CellText(*row, kCvName) == name) {
                    next = row;
                    break;
                }
            }
            if (next == nullptr) return nullptr;
            found = next;
            if (dot == std::wstring::npos) break;
            start = dot + 1;
        }
        return found;
    }
    // The Name cells of the rows shown, top to bottom, children indented by ">".
    static std::vector<std::wstring> Names(CClassViewTreeList& list)
    {
        std::vector<std::wstring> names;
        for (const CTreeItem* row : list.VisibleRows()) {
            // A row at depth 2 named Rating reads ">>Rating"; a root row has no mark.
            names.push_back(std::wstring(static_cast<std::size_t>(row->depth), L'>') +
                            list.Rows().CellText(*row, kCvName));
        }
        return names;
    }
    static std::vector<std::wstring> AttributeNames(const CCSClassView& view)
    {
        std::vector<CCSClassViewAttribute*> attributes;
        view.GetAttributes(attributes);
        std::vector<std::wstring> names;
        for (const CCSClassViewAttribute* attribute : attributes) names.emplace_back(attribute->GetName());
        return names;
    }
    static void RunQueued() { QCoreApplication::processEvents(); }

    // Members are destroyed in reverse order: testers before the lists they watch, lists before
    // their owners, and the fixture with its store last. Keep this order of declaration.
    FormFixture fixture;
    std::vector<std::unique_ptr<ClassViewListOwner>> owners;
    std::vector<std::unique_ptr<CClassViewTreeList>> lists;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

} // namespace vxtest
