/*
 * Settles what is left of a class after a combine: attributes with neither an association nor a
 * primary definition are taken out, and a class without a primary definition is either kept or
 * stripped of its definitions. It also ties role attributes to the associations that bring them in
 * and takes them out again. Removal from either attribute list goes through DropAttributes, which
 * hands the removed objects to the store when there is one.
 */
#include "classstore/csclass.h"

#include "classstore/csassociation.h"
#include "classstore/definitionlibrary.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/vxbxrmodule.h"

#include <cstddef>

namespace {

constexpr wchar_t kSomeAttributesRemoved[] =
    L"    Some attributes of class %ls have been removed as they are no longer in any included library\n";
constexpr wchar_t kRemovingClass[] = L"    Removing class %ls, it is no longer in any included library\n";
constexpr wchar_t kKeepingClassDefinitions[] =
    L"    Class %ls is kept, its primary definition may lie in a library that did not load\n";

// A role attribute that another association holds already is never taken over:
// two associations whose roles share a GUID (none at all, in a compiled store)
// would otherwise end up with one attribute between them.
bool StandsForRole(const CCSClassAttribute& attribute, const CCSAssociation* association, std::int32_t roleIndex,
                   const COMRole& role)
{
    const CCSAssociation* holder = attribute.GetAssociation();
    return attribute.GetRoleIndex() == roleIndex && attribute.GetGUID() == role.PrimaryGUID &&
           (holder == nullptr || holder == association);
}

} // namespace

template <class Predicate>
std::size_t CCSClass::DropAttributes(AttributeList& attributes, Predicate picks)
{
    std::size_t dropped = 0;
    // Runs from the last index down, so that an erase shifts only entries that have been tested
    // already.
    for (std::size_t i = attributes.size(); i-- > 0;) {
        if (!picks(*attributes[i])) continue;
        // Moved out before the erase, so that the attribute outlives its slot. Without a store it
        // is destroyed at the end of this pass.
        std::unique_ptr<CCSClassAttribute> attribute = std::move(attributes[i]);
        attributes.erase(attributes.begin() + static_cast<std::ptrdiff_t>(i));
        if (store_ != nullptr) store_->Retire(std::move(attribute));
        ++dropped;
    }
    return dropped;
}

bool CCSClass::PostCombine(const wchar_t* indexName)
{
    CVXBXRModule& module = CVXBXRModule::Instance();
    const auto unsupported = [](const CCSClassAttribute& attribute) {
        return attribute.GetAssociation() == nullptr && attribute.GetPrimaryDefinition() == nullptr;
    };
    if (GetPrimaryDefinition() != nullptr) {
        if (DropAttributes(ownAttributes_, unsupported) > 0) module.LogMessage(LogSeverity::Warning, kSomeAttributesRemoved, indexName);
        DropAttributes(roleAttributes_, unsupported);
        return true;
    }
    // The result is false both for a class that is kept and for one whose definitions are deleted;
    // only a primary definition gives true.
    if (store_ != nullptr && store_->KeepsOrphanedDefinitions()) {
        module.LogMessage(LogSeverity::Warning, kKeepingClassDefinitions, indexName);
        return false;
    }
    module.LogMessage(LogSeverity::Warning, kRemovingClass, indexName);
    DeleteAllDefinitions();
    return false;
}

void CCSClass::AddAssociationRole(CCSAssociation* association, std::int32_t roleIndex)
{
    const COMRole* role = association != nullptr ? association->GetRole(roleIndex) : nullptr;
    if (role == nullptr) return;
    for (const auto& attribute : roleAttributes_) {
        if (StandsForRole(*attribute, association, roleIndex, *role)) {
            // An attribute that lost its association is taken up again here, and one that has this
            // association already is left as it is, so a second call for the same role adds no
            // second attribute.
            attribute->SetAssociation(association);
            return;
        }
    }
    roleAttributes_.push_back(std::make_unique<CCSClassAttribute>(association, roleIndex));
}

void CCSClass::RemoveAssociationRole(const CCSAssociation* association, std::int32_t roleIndex)
{
    DropAttributes(roleAttributes_, [association, roleIndex](const CCSClassAttribute& attribute) {
        return attribute.GetAssociation() == association && attribute.GetRoleIndex() == roleIndex;
    });
}
