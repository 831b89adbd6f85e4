/*
 * Builds the sorted tree of comparison results and renders it as text. Every node below the root
 * enters through Insert, so the calls above it only choose the parent, the text and the picture.
 * The root owns the whole tree, and the two section pointers merely point into it. StartResults
 * has to run before AddSections, and AddSections before differences are filed under a section.
 * Callers hold the item and owner node pointers and pass the same variable again for further
 * differences of one item.
 */
#include "search/compare/difftree.h"

#include "platform/format.h"
#include "platform/nocase.h"

#include <algorithm>

namespace {

constexpr wchar_t kRootText[] = L"Comparison Results";
constexpr wchar_t kSelectText[] = L"Select a comparison library";
constexpr wchar_t kInformationText[] = L"Information Items";
constexpr wchar_t kWarningText[] = L"Warning Items";
constexpr wchar_t kAttributesText[] = L"Attributes";
constexpr wchar_t kNoDifferencesText[] = L"No differences found in comparison library";
constexpr wchar_t kWorkingValue[] = L"Working library value: %s";
constexpr wchar_t kComparisonValue[] = L"Comparison library value: %s";

// The picture of an owner node and of the "Attributes" made with it, by the
// kind of the attribute.
struct OwnerPictures {
    CSItemType owner;
    int attributes;
};

// Plain class attributes take the default branch, as does any kind not listed, so the owner is
// then drawn as a class.
OwnerPictures OwnerPicturesFor(CSItemType attributeKind)
{
    switch (attributeKind) {
    case ItemClassViewAttribute: return {ItemClassView, ItemClassViewFolder};
    case ItemCompositeViewAttribute: return {ItemCompositeView, ItemCompositeViewFolder};
    default: return {ItemClass, ItemClassFolder};
    }
}

std::wstring ItemNodeText(CSItemType kind, std::wstring_view name)
{
    std::wstring text(DiffKindWord(kind));
    text += L' ';
    text += name;
    return text;
}

// The first child of the text, without regard to case; null when none.
DiffNode* FindChild(const DiffNode& node, std::wstring_view text)
{
    // Where several children have equal texts, the one inserted first is found, because Insert
    // places later ones behind it.
    for (const auto& child : node.children) {
        if (vx::EqualNoCase(child->text, text)) return child.get();
    }
    return nullptr;
}

void AppendLine(std::wstring& text, int depth, std::wstring_view line)
{
    text += L'\n';
    text.append(static_cast<std::size_t>(depth) * 3, L' ');
    text += line;
}

// Writes only what lies below the node, not the node's own text. The children of a section at
// depth 0 are written at depth 1, indented by three blanks, and their children by six.
void AppendSubtree(std::wstring& text, const DiffNode& node, int depth)
{
    for (const auto& child : node.children) {
        AppendLine(text, depth + 1, child->text);
        AppendSubtree(text, *child, depth + 1);
    }
}

void AppendSection(std::wstring& text, const DiffNode& section)
{
    AppendLine(text, 0, section.text);
    AppendSubtree(text, section, 0);
}

} // namespace

std::wstring_view DiffKindWord(CSItemType kind)
{
    switch (kind) {
    case ItemClass: return L"Class";
    case ItemAttribute: return L"Attribute";
    case ItemAssociation: return L"Association";
    case ItemEnumeration: return L"Enumeration";
    case ItemCompositeView: return L"CompositeView";
    case ItemClassView: return L"ClassView";
    case ItemClassViewBinding: return L"ClassViewBinding";
    case ItemCompositeViewAttribute: return L"CompositeViewAttribute";
    case ItemClassViewAttribute: return L"ClassViewAttribute";
    default: return L"Item";
    }
}

DiffTree::DiffTree()
{
    Reset();
}

void DiffTree::Clear()
{
    // Both point into the tree that root_ owns, so they must go with it; otherwise ResultsText
    // would read deleted nodes.
    information_ = nullptr;
    warning_ = nullptr;
    root_.reset();
}

void DiffTree::Reset()
{
    Insert(StartResults(), kSelectText, kImageInformation);
}

DiffNode* DiffTree::StartResults()
{
    Clear();
    root_ = std::make_unique<DiffNode>();
    root_->text = kRootText;
    root_->image = kImageLibrary;
    return root_.get();
}

void DiffTree::AddSections()
{
    information_ = Insert(root_.get(), kInformationText, kImageInformation);
    warning_ = Insert(root_.get(), kWarningText, kImageWarning);
}

DiffNode* DiffTree::Insert(DiffNode* parent, std::wstring text, int image)
{
    auto node = std::make_unique<DiffNode>();
    node->text = std::move(text);
    node->image = image;
    auto& siblings = parent->children;
    // The search relies on the siblings already being in this same order, so a node's text must
    // not change once it is inserted. upper_bound gives the place behind equal texts: "b" added to
    // "a", "B", "c" goes between "B" and "c".
    const auto at = std::upper_bound(siblings.begin(), siblings.end(), node->text,
                                     [](const std::wstring& t, const std::unique_ptr<DiffNode>& sibling) {
                                         return vx::CompareNoCase(t, sibling->text) < 0;
                                     });
    // The vector may move its unique_ptrs as it grows, but the nodes stay where they are, so
    // pointers handed out earlier remain valid.
    return siblings.insert(at, std::move(node))->get();
}

void DiffTree::MarkIfEmpty(DiffNode* folder)
{
    // Call it only when the folder's differences are all in, since the line is not removed when a
    // child is added later.
    if (folder->children.empty()) Insert(folder, kNoDifferencesText, folder->image);
}

void DiffTree::AddValueLines(DiffNode* message, int image, std::wstring_view workingValue,
                             std::wstring_view comparisonValue)
{
    // Only the working value is tested. Sorting puts the comparison line above the working line,
    // although it is inserted second.
    if (vx::EqualNoCase(workingValue, kNoValue)) return;
    Insert(message, vx::Format(kWorkingValue, workingValue), image);
    Insert(message, vx::Format(kComparisonValue, comparisonValue), image);
}

void DiffTree::AddDifference(DiffNode* folder, std::wstring_view itemName, std::wstring_view message, CSItemType kind,
                             DiffNode*& itemNode, std::wstring_view workingValue, std::wstring_view comparisonValue)
{
    // A null itemNode means the item has no node in this folder yet. The caller must keep one
    // variable per folder and set it back to null for the next item.
    if (!itemNode) itemNode = Insert(folder, ItemNodeText(kind, itemName), kind);
    DiffNode* messageNode = Insert(itemNode, std::wstring(message), kind);
    AddValueLines(messageNode, kind, workingValue, comparisonValue);
}

void DiffTree::AddMemberDifference(DiffNode* folder, std::wstring_view ownerName, std::wstring_view message,
                                   CSItemType kind, DiffNode*& ownerNode, std::wstring_view workingValue,
                                   std::wstring_view comparisonValue)
{
    DiffNode* attributes = nullptr;
    if (!ownerNode) {
        const OwnerPictures pictures = OwnerPicturesFor(kind);
        ownerNode = Insert(folder, ItemNodeText(pictures.owner, ownerName), pictures.owner);
        attributes = Insert(ownerNode, kAttributesText, pictures.attributes);
    } else {
        // An owner node made by AddDifference has only messages below it, so the folder may still
        // be absent.
        attributes = FindChild(*ownerNode, kAttributesText);
        if (!attributes) attributes = Insert(ownerNode, kAttributesText, ItemClassFolder);
    }
    DiffNode* messageNode = Insert(attributes, std::wstring(message), kind);
    AddValueLines(messageNode, kind, workingValue, comparisonValue);
}

std::wstring DiffTree::ResultsText() const
{
    std::wstring text;
    if (information_) AppendSection(text, *information_);
    if (warning_) {
        // AppendLine starts with a line feed of its own, so this second one leaves the empty line
        // between the sections.
        text += L'\n';
        AppendSection(text, *warning_);
    }
    return text;
}
