#include "classstore/csclass.h"

#include "classstore/definitionlibrary.h"
#include "classstore/deletedefinition.h"
#include "classstore/vxclassstore.h"
#include "globalinclude/logthresholdguard.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

bool CCSClass::Delete(COMVXClassLibrary* library)
{
    if (store_ == nullptr) return false;
    const auto& definitions = GetDefinitions();
    const COMClass* first = library != nullptr ? FirstDefinitionIn(definitions, library) : nullptr;
    const bool whole = library == nullptr ||
                       (first != nullptr && (definitions.size() == 1 || first == GetPrimaryDefinition()));
    std::unique_ptr<CCSClass> unindexed = whole ? store_->TakeItem(*this) : nullptr;
    for (std::size_t i = definitions.size(); i-- > 0;) {
        if (!whole && definitions[i]->Library != library) continue;
        DeleteDefinition(definitions[i]);
        if (!whole) break;
    }
    if (whole) ClearDefinitions();
    // Retired before the re-combine: out of the index the combine no longer
    // sees the class, and should the combine fail, the class and its
    // attributes stay alive for the associations, views and wrappers that
    // still name them.
    store_->Retire(std::move(unindexed));
    CLogThresholdGuard quiet(LogSeverity::Warning);
    store_->Combine();
    return whole;
}

void CCSClass::DeleteDefinition(COMClass* definition)
{
    RemoveDefinition(definition);
    ForgetChildDefinitions(ownAttributes_, definition);
    DestroyInLibrary(definition);
}

void CCSClass::DeleteAllDefinitions()
{
    const std::vector<COMClass*> definitions = GetDefinitions().ToVector();
    for (auto it = definitions.rbegin(); it != definitions.rend(); ++it) DeleteDefinition(*it);
    for (const auto& attribute : ownAttributes_) attribute->ClearDefinitions();
}
