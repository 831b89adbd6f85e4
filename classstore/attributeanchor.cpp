/*
 * Works out where a new attribute goes among a class's own attributes and, for the editable
 * definition, adds it there. Positions are expressed as the attribute to follow, with null meaning
 * the front. AddBehindFirstOrRaise gets its anchor from FindEditableAnchor, asks the class whether
 * the insertion is possible, and only then inserts.
 */
#include "classstore/attributeanchor.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr wchar_t kUnableToExtendClass[] = L"Unable to extend class %ls";
constexpr wchar_t kUnexpectedErrorCreatingAttribute[] = L"Unexpexted error creating new attribute";

} // namespace

std::size_t OwnAttributeIndex(const CCSClass& owner, const CCSClassAttribute* attribute)
{
    const auto& own = owner.GetOwnAttributes();
    const auto at = std::find_if(own.begin(), own.end(),
                                 [attribute](const auto& candidate) { return candidate.get() == attribute; });
    return static_cast<std::size_t>(std::distance(own.begin(), at));
}

// The two empty results differ: nullopt refuses the request, while an optional holding null means
// "put it first". With own attributes A, B, C, before B gives A, before A gives null, and after B
// gives B.
std::optional<const CCSClassAttribute*> FindInsertAnchor(const CCSClass& owner, const CCSClassAttribute* neighbour,
                                                         bool after)
{
    if (neighbour == nullptr) {
        if (after) return std::nullopt;
        return nullptr;
    }
    const auto& own = owner.GetOwnAttributes();
    if (own.empty()) {
        if (after) return std::nullopt;
        return nullptr;
    }
    const std::size_t at = OwnAttributeIndex(owner, neighbour);
    if (at == own.size()) return std::nullopt;
    if (after) return neighbour;
    if (at == 0) return nullptr;
    return own[at - 1].get();
}

COMClass* PrimaryClassDefinitionOf(const CCSClassAttribute& attribute)
{
    const COMAttribute* primary = attribute.GetPrimaryDefinition();
    return primary != nullptr ? primary->Owner : nullptr;
}

const CCSClassAttribute* FindEditableAnchor(const CCSClass& owner, AnchorEnd end)
{
    const COMClass* editable = owner.GetExistingEditableDefinition();
    // Without this exit, a null editable definition would equal the null that
    // PrimaryClassDefinitionOf returns for an attribute without a primary, and that attribute
    // would be taken as the anchor.
    if (editable == nullptr) return nullptr;
    const auto inEditable = [editable](const auto& attribute) {
        return PrimaryClassDefinitionOf(*attribute) == editable;
    };
    const auto& own = owner.GetOwnAttributes();
    if (end == AnchorEnd::First) {
        const auto at = std::find_if(own.begin(), own.end(), inEditable);
        return at != own.end() ? at->get() : nullptr;
    }
    const auto at = std::find_if(own.rbegin(), own.rend(), inEditable);
    return at != own.rend() ? at->get() : nullptr;
}

CCSClassAttribute& AddBehindFirstOrRaise(CCSClass& owner, VXComException& record, const wchar_t* name)
{
    const CCSClassAttribute* anchor = FindEditableAnchor(owner, AnchorEnd::First);
    // Without an anchor, after must be false, so that the pair asks for the front of the list.
    const bool after = anchor != nullptr;
    if (!owner.CanInsertAttribute(anchor, after)) {
        ThrowVXComException(record, E_FAIL, kUnableToExtendClass, owner.GetName());
    }
    CCSClassAttribute* made = owner.InsertAttribute(anchor, after, name);
    if (made == nullptr) ThrowVXComException(record, E_UNEXPECTED, kUnexpectedErrorCreatingAttribute);
    return *made;
}
