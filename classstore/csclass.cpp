#include "classstore/csclass.h"

#include "classstore/attributemerge.h"
#include "classstore/csclassattribute.h"
#include "classstore/toplevelextension.h"

CCSClass::~CCSClass()
{
    ownAttributes_.clear();
    roleAttributes_.clear();
}

void CCSClass::AddDefinition(COMClass& definition)
{
    CCSItemT::AddDefinition(definition);
    const bool keepOrphans = store_ != nullptr && store_->KeepsOrphanedDefinitions();
    MergeAttributeDefinitions(ownAttributes_, definition, GetName(), keepOrphans,
                              [this] { return std::make_unique<CCSClassAttribute>(this); });
}

COMClass* CCSClass::CreateExtension(const COMClass& primary, COMVXClassLibrary& target)
{
    return CompleteTopLevelExtension(*this, target.AddClass(), primary, target, true);
}

void CCSClass::DisconnectWrappers()
{
    for (const auto& attribute : ownAttributes_) attribute->DisconnectWrapper();
    for (const auto& attribute : roleAttributes_) attribute->DisconnectWrapper();
    DisconnectWrapper();
}
