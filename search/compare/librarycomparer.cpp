/*
 * Compares two class stores and files what differs in the tree. One pass looks up the working
 * items in the comparison store to find new ones; the other passes go through the comparison
 * store's classes, class views and composite views and look each up in the working store.
 * CompareKind and CompareAttributes hold the walk common to these three kinds, and a
 * KindComparison supplies the tables and texts that differ. Each step runs through RunStep, which
 * turns exceptions into a result that Compare can chain.
 */
#include "search/compare/librarycomparer.h"

#include "classstore/csassociation.h"
#include "classstore/csclass.h"
#include "classstore/csclassattribute.h"
#include "classstore/csitemtype.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/vxcomexception.h"
#include "platform/format.h"
#include "platform/nocase.h"
#include "search/compare/classrows.h"
#include "search/compare/classviewrows.h"
#include "search/compare/compositeviewrows.h"
#include "search/compare/difftree.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/csenumeration.h"

#include <algorithm>

using Section = CompareSection;

namespace {

// A linear search in which the first of several equal names wins. The items are dereferenced
// unchecked, so the list must hold no null pointers.
template <class Attribute>
const Attribute* FindItemByName(const std::vector<Attribute*>& items, const wchar_t* name)
{
    const auto found = std::find_if(items.begin(), items.end(), [&](const Attribute* item) {
        return vx::EqualNoCase(compare::Text(item->GetName()), compare::Text(name));
    });
    return found == items.end() ? nullptr : *found;
}

// The index into both arrays of ItemNodes; it must agree with the order in which CompareKind fills
// the folders.
std::size_t SectionIndex(CompareSection section)
{
    return section == CompareSection::Warning ? 1 : 0;
}

// Runs the body as the method of the name: what it throws becomes the
// result, with the thread's error info.
template <class Body>
HRESULT RunStep(const wchar_t* methodName, Body&& body)
{
    VXComException record;
    record.methodName = methodName;
    // The body receives the record too, so that it can raise the failure of a nested step through
    // it.
    return RunMethod(record, [&] { body(record); });
}

} // namespace

LibraryComparer::LibraryComparer(const CVXClassStore& working, const CVXClassStore& comparison, DiffTree& tree)
    : working_(working), comparison_(comparison), tree_(tree)
{
}

HRESULT LibraryComparer::Compare()
{
    // Associations and enumerations are looked at in this first step only; the later steps have no
    // walk for them.
    HRESULT hr = SearchForNewWorkingLibItems();
    if (Succeeded(hr)) hr = CompareClasses();
    if (Succeeded(hr)) hr = CompareClassViews();
    if (Succeeded(hr)) hr = CompareCompositeViews();
    return hr;
}

HRESULT LibraryComparer::SearchForNewWorkingLibItems()
{
    return RunStep(L"CVXBXRDifferenceTree::SearchForNewWorkingLibItems", [&](VXComException&) { AddNewItems(); });
}

HRESULT LibraryComparer::CompareClasses()
{
    return RunStep(L"CVXBXRDifferenceTree::CompareClasses",
                   [&](VXComException& record) { CompareKind(ClassComparison(), record); });
}

HRESULT LibraryComparer::CompareClassViews()
{
    return RunStep(L"CVXBXRDifferenceTree::CompareClassViews",
                   [&](VXComException& record) { CompareKind(ClassViewComparison(), record); });
}

HRESULT LibraryComparer::CompareCompositeViews()
{
    return RunStep(L"CVXBXRDifferenceTree::CompareCompositeViews",
                   [&](VXComException& record) { CompareKind(CompositeViewComparison(), record); });
}

void LibraryComparer::AddNewItems()
{
    // New items are information only, so nothing goes under the warnings here.
    DiffNode* folder = tree_.Insert(tree_.Information(), L"New Working Library Items", ItemClassFolder);
    ReportNewItems<CCSClass>(folder, L"Class %s not found in comparison library", ItemClass);
    ReportNewItems<CCSClassView>(folder, L"ClassView %s not found in comparison library", ItemClassView);
    ReportNewItems<CCSCompositeView>(folder, L"CompositeView %s not found in comparison library", ItemCompositeView);
    ReportNewItems<CCSAssociation>(folder, L"Association %s not found in comparison library", ItemAssociation);
    ReportNewItems<CCSEnumeration>(folder, L"Enumeration %s not found in comparison library", ItemEnumeration);
}

template <class Item>
void LibraryComparer::ReportNewItems(DiffNode* folder, const wchar_t* message, int image)
{
    for (const auto& entry : working_.Index<Item>()) {
        const Item* item = entry.item.get();
        // Index entries may hold no item, so the null test must come before the name is read.
        if (item == nullptr || comparison_.FindItem<Item>(item->GetName()) != nullptr) continue;
        tree_.Insert(folder, vx::Format(message, compare::Text(item->GetName())), image);
    }
}

template <class Item, class Attribute>
void LibraryComparer::CompareKind(const KindComparison<Item, Attribute>& kind, VXComException& record)
{
    ItemNodes nodes;
    // Both folders are made before the walk, so each section shows the kind even when nothing
    // differs.
    nodes.folders[0] = tree_.Insert(tree_.Information(), kind.folder, kind.folderImage);
    nodes.folders[1] = tree_.Insert(tree_.Warning(), kind.folder, kind.folderImage);
    const CSItemType itemKind = kind.kind;
    for (const auto& entry : comparison_.Index<Item>()) {
        const Item* comparison = entry.item.get();
        if (comparison == nullptr) continue;
        // The nodes belong to one item. Without this reset, the next item's differences would land
        // under the previous item's node.
        nodes.items[0] = nodes.items[1] = nullptr;
        // The comparison item's label names the node in both sections, even where the working item
        // is spelled in another case.
        const std::wstring label = kind.label(*comparison);
        const Item* working = working_.FindItem<Item>(comparison->GetName());
        if (working == nullptr) {
            // With no working item there is nothing to read the rows from, so this single warning
            // stands for the whole item.
            tree_.AddDifference(nodes.folders[1], label, vx::Format(kind.missingInWorking, label), itemKind,
                                nodes.items[1], DiffTree::kNoValue, DiffTree::kNoValue);
            continue;
        }
        // Each difference picks its own section, so an item with one information and one warning
        // difference gets a node in both folders.
        CompareRows(kind.rows, *working, *comparison, label, [&](const FoundDifference& found) {
            const std::size_t at = SectionIndex(found.section);
            tree_.AddDifference(nodes.folders[at], label, found.message, itemKind, nodes.items[at],
                                found.workingValue, found.comparisonValue);
        });
        // The attributes run as a step of their own, so that a failure carries the attribute
        // method's name. Raising it again ends the loop and skips the MarkIfEmpty calls below.
        RaiseOnFailure(record, RunStep(kind.attributeMethod, [&](VXComException&) {
                           CompareAttributes(kind, *working, *comparison, label, nodes);
                       }));
    }
    tree_.MarkIfEmpty(nodes.folders[0]);
    tree_.MarkIfEmpty(nodes.folders[1]);
}

// Goes through the attributes in two passes. With Size and Color in the working item and Color and
// Weight in the comparison item, the first pass reports Size as information; the second compares
// the two Colors and reports Weight as a warning.
template <class Item, class Attribute>
void LibraryComparer::CompareAttributes(const KindComparison<Item, Attribute>& kind, const Item& working,
                                        const Item& comparison, const std::wstring& owner, ItemNodes& nodes)
{
    // Used only in the message about an attribute missing from the comparison library; the owner
    // node is named by owner.
    const std::wstring workingLabel = kind.label(working);
    const std::vector<Attribute*> workingAttributes = kind.attributes(working);
    const std::vector<Attribute*> comparisonAttributes = kind.attributes(comparison);
    const auto report = [&](const FoundDifference& found) {
        const std::size_t at = SectionIndex(found.section);
        // nodes.items is shared with the property rows in CompareKind, so attribute differences
        // join the item node those rows made, or make it if there is none.
        tree_.AddMemberDifference(nodes.folders[at], owner, found.message, kind.attributeKind,
                                  nodes.items[at], found.workingValue, found.comparisonValue);
    };
    for (const Attribute* attribute : workingAttributes) {
        if (FindItemByName(comparisonAttributes, attribute->GetName()) != nullptr) continue;
        report({CompareSection::Information,
                vx::Format(kind.attributeMissingInComparison, workingLabel, compare::Text(attribute->GetName())),
                DiffTree::kNoValue, DiffTree::kNoValue});
    }
    for (const Attribute* attribute : comparisonAttributes) {
        const std::wstring name = compare::Text(attribute->GetName());
        const Attribute* matched = FindItemByName(workingAttributes, attribute->GetName());
        if (matched == nullptr) {
            report({CompareSection::Warning, vx::Format(kind.attributeMissingInWorking, name), DiffTree::kNoValue,
                    DiffTree::kNoValue});
            continue;
        }
        // CompareRows takes report by value, but the lambda captures by reference, so the copy
        // still updates the same nodes.
        CompareRows(kind.attributeRows, *matched, *attribute, name, report);
        if (kind.moreAttributeDifferences == nullptr) continue;
        for (const FoundDifference& found : kind.moreAttributeDifferences(*matched, *attribute)) report(found);
    }
}
