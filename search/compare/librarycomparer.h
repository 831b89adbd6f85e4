#pragma once

#include "platform/hresult.h"
#include "search/compare/kindcomparison.h"

#include <string>

class CVXClassStore;
class DiffTree;
class VXComException;
struct DiffNode;

// Compares the working library with a comparison library, items matched by
// name without regard to case, and adds every difference to the tree, whose
// two sections must exist. Neither store is changed and nothing is kept.
// Each step answers its result with the thread's error info on failure; a
// failure ends the walk it happens in, and the nodes added so far stay.
class LibraryComparer {
public:
    LibraryComparer(const CVXClassStore& working, const CVXClassStore& comparison, DiffTree& tree);

    // The four steps below in their order, up to the first failure.
    [[nodiscard]] HRESULT Compare();

    [[nodiscard]] HRESULT SearchForNewWorkingLibItems();
    [[nodiscard]] HRESULT CompareClasses();
    [[nodiscard]] HRESULT CompareClassViews();
    [[nodiscard]] HRESULT CompareCompositeViews();

private:
    // The item nodes of the item being compared, made on its first
    // difference in each section.
    struct ItemNodes {
        DiffNode* folders[2] = {nullptr, nullptr};
        DiffNode* items[2] = {nullptr, nullptr};
    };

    void AddNewItems();
    template <class Item>
    void ReportNewItems(DiffNode* folder, const wchar_t* message, int image);
    template <class Item, class Attribute>
    void CompareKind(const KindComparison<Item, Attribute>& kind, VXComException& record);
    template <class Item, class Attribute>
    // owner: the label of the comparison library's item, which names the
    // attributes' owner node.
    void CompareAttributes(const KindComparison<Item, Attribute>& kind, const Item& working, const Item& comparison,
                           const std::wstring& owner, ItemNodes& nodes);

    const CVXClassStore& working_;
    const CVXClassStore& comparison_;
    DiffTree& tree_;
};
