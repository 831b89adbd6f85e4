#pragma once

#include "classstore/csitemtype.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One line of the comparison results: its text, its picture (a CSItemType value,
// or one of the extra pictures below) and its children, always kept sorted.
struct DiffNode {
    std::wstring text;
    int image = 0;
    std::vector<std::unique_ptr<DiffNode>> children;
};

// The differences between the working library and a comparison library, as
// the "Compare Library" tab shows them and as the results text writes them.
// Every node goes in among its siblings in A-Z-folded order, after any sibling
// with an equal text, so the order in which differences are found never shows.
// Nodes live until Clear or Reset; a node pointer held across those dangles.
class DiffTree {
public:
    static constexpr int kImageLibrary = 0;
    static constexpr int kImageWarning = 17;
    static constexpr int kImageInformation = 18;

    // The "NoValue" working value leaves a difference without value lines.
    static constexpr wchar_t kNoValue[] = L"NoValue";

    // The initial tree: "Comparison Results" with "Select a comparison library".
    DiffTree();
    DiffTree(const DiffTree&) = delete;
    DiffTree& operator=(const DiffTree&) = delete;

    // Deletes every node; the sections are gone too.
    void Clear();
    // Clear, then the initial tree.
    void Reset();
    // Clear, then the lone "Comparison Results" root; answers it.
    DiffNode* StartResults();
    // "Information Items" and "Warning Items" under the root (StartResults first).
    void AddSections();

    // Null while the tree is empty.
    const DiffNode* Root() const { return root_.get(); }
    DiffNode* Information() { return information_; }
    DiffNode* Warning() { return warning_; }
    const DiffNode* Information() const { return information_; }
    const DiffNode* Warning() const { return warning_; }

    // Sorted insertion under parent (never null).
    DiffNode* Insert(DiffNode* parent, std::wstring text, int image);

    // "No differences found in comparison library" under a folder with no child.
    void MarkIfEmpty(DiffNode* folder);

    // One difference of an item: the item node "<kind word> <name>" is made in
    // itemNode on the item's first difference, then the message and, unless the
    // working value is "NoValue" (without regard to case), both value lines.
    void AddDifference(DiffNode* folder, std::wstring_view itemName, std::wstring_view message, CSItemType kind,
                       DiffNode*& itemNode, std::wstring_view workingValue, std::wstring_view comparisonValue);
    // One difference of an attribute (kind ItemAttribute, ItemClassViewAttribute or
    // ItemCompositeViewAttribute), under the owner node's "Attributes". The owner
    // node is the same variable the owner's AddDifference calls take.
    void AddMemberDifference(DiffNode* folder, std::wstring_view ownerName, std::wstring_view message,
                             CSItemType kind, DiffNode*& ownerNode, std::wstring_view workingValue,
                             std::wstring_view comparisonValue);

    // The text rendering: each line a line feed, three blanks per depth and the
    // node text; the Information section, then an empty line and the Warning
    // section. Empty when neither section exists.
    std::wstring ResultsText() const;

private:
    void AddValueLines(DiffNode* message, int image, std::wstring_view workingValue,
                       std::wstring_view comparisonValue);

    std::unique_ptr<DiffNode> root_;
    DiffNode* information_ = nullptr;
    DiffNode* warning_ = nullptr;
};

// The word that starts an item node: "Class", "ClassView", "CompositeView", ...
std::wstring_view DiffKindWord(CSItemType kind);
