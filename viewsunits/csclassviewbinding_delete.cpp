/*
 * Deletes one extension of a class view binding, or the binding as a whole. For the whole binding
 * the order matters: both views are found through the names in the primary definition, so they
 * must drop the binding before the definitions are destroyed. Only then is it retired in the
 * store.
 */
#include "classstore/definitionlibrary.h"
#include "classstore/takeowned.h"
#include "classstore/vxclassstore.h"
#include "viewsunits/csclassview.h"
#include "viewsunits/csclassviewbinding.h"
#include "viewsunits/cscompositeview.h"
#include "viewsunits/postcombinedrop.h"

namespace {

// Takes the definition out of the binding and out of its library, which is
// marked changed, and destroys it.
void DestroyDefinition(CCSClassViewBinding& binding, COMClassViewBinding* definition)
{
    binding.RemoveDefinition(definition);
    COMVXClassLibrary* library = LibraryOf(*definition);
    if (library == nullptr) return;
    // The definition must not be used after this call, which is why its library was fetched
    // before.
    if (TakeOwned(library->ClassViewBindings, definition) == nullptr) return;
    library->SetModifiedByDefinition(true);
}

} // namespace

bool CCSClassViewBinding::Delete(const COMVXClassLibrary* library)
{
    if (library != nullptr) {
        COMClassViewBinding* definition = FirstDefinitionIn(GetDefinitions(), library);
        if (definition == nullptr) return false;
        if (!definition->IsPrimary() && GetDefinitions().size() > 1) {
            DestroyDefinition(*this, definition);
            // False means that the binding lives on, although a definition of it has just gone.
            return false;
        }
    }
    if (CCSClassView* view = GetClassView()) view->RemoveBinding(this);
    if (CCSCompositeView* compositeView = GetCompositeView()) compositeView->RemoveBinding(this);
    DestroyDefinitions(*this);
    ClearDefinitions();
    if (store_ != nullptr) store_->RetireItem(*this);
    return true;
}
