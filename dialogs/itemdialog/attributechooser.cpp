/*
 * Maps an attribute's data type to the chooser it needs, runs that chooser and reduces the answer
 * to a name. A quantity type comes back from the dialogs as text; an enumeration or class comes
 * back as a handle that the store must resolve first.
 */
#include "dialogs/itemdialog/attributechooser.h"

#include "classstore/csbase.h"
#include "classstore/vxclassstore.h"
#include "dialogs/itemdialog/itemdialogrules.h"
#include "globalinclude/textref.h"
#include "objectmodel/omtypes.h"
#include "shell/iuidialogs.h"

AttributeChooser AttributeChooserOf(std::int32_t type)
{
    switch (type) {
    case AttributeTypeEnumeration: return AttributeChooser::Enumeration;
    case AttributeTypeObject: return AttributeChooser::Class;
    case AttributeTypeReal: return AttributeChooser::QuantityType;
    default: return AttributeChooser::None;
    }
}

std::optional<std::wstring> RunAttributeChooser(AttributeChooser chooser, const std::wstring& preset,
    const CVXClassStore* store, IUiDialogs& dialogs, QWidget* parent)
{
    if (chooser == AttributeChooser::QuantityType) return dialogs.ChooseQuantityType(preset, parent);
    // Whatever is not Enumeration becomes Class here, None included, so callers filter out None
    // first, as RunAttributeSelect does.
    const ChooseItemKind kind =
        chooser == AttributeChooser::Enumeration ? ChooseItemKind::Enumeration : ChooseItemKind::Class;
    const std::optional<ItemHandle> chosen = dialogs.ChooseItem(kind, preset, parent);
    // Without a store the handle cannot be turned into a name, so the result is the same as after
    // Cancel.
    if (!chosen || store == nullptr) return std::nullopt;
    const CCSBase* item = store->Resolve(*chosen).item;
    if (item == nullptr) return std::nullopt;
    return std::wstring(TextRef(item->GetName()).view());
}
