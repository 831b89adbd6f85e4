/*
 * Applies each child to the library as soon as it is read, which is why "Name" has to come before
 * the children that depend on it.
 */
#include "objectmodel/uomqtreader.h"

#include "globalinclude/stringhelpers.h"
#include "objectmodel/guidsource.h"
#include "objectmodel/omvxclasslibrary.h"
#include "objectmodel/vxuomschema.h"

namespace VXUOMSchemaReaderImpl {

HRESULT QTReader::StartElement(std::int32_t /*elementId*/)
{
    current_ = nullptr;
    madeHere_ = false;
    firstDisplayUOM_ = true;
    return S_OK;
}

HRESULT QTReader::SetElementValue(std::int32_t elementId, const SchemaValue& value)
{
    if (value.type != SchemaValueType::String) return S_OK;
    const wchar_t* text = value.value.stringValue;
    if (elementId == UOMElement::Name) {
        SetName(text);
        return S_OK;
    }
    // An empty text does not erase what the type already holds.
    if (current_ == nullptr || IsEmptyText(text)) return S_OK;
    switch (elementId) {
    case UOMElement::Description:
        current_->Description = OwnedString(text);
        break;
    case UOMElement::QTName:
        // A type that was in the library before this element keeps its own base.
        if (madeHere_) current_->BaseTypeName = OwnedString(text);
        break;
    case UOMElement::DisplayUOM:
        AddDisplayUOM(text);
        break;
    default:
        break;
    }
    return S_OK;
}

void QTReader::SetName(const wchar_t* name)
{
    current_ = library_.FindQuantityType(name);
    madeHere_ = current_ == nullptr;
    if (!madeHere_) return;
    current_ = &library_.AddQuantityType();
    current_->Name = OwnedString(name);
    NewItemGUID(current_->PrimaryGUID);
}

void QTReader::AddDisplayUOM(const wchar_t* name)
{
    // Clearing waits for the first name, so an element without any leaves the old order alone.
    // With "m", "km" stored, reading "ft" clears the list and adds it; "in" is then only added,
    // giving "ft", "in".
    if (firstDisplayUOM_) {
        current_->UOMDisplayOrder.RemoveAll();
        firstDisplayUOM_ = false;
    }
    current_->UOMDisplayOrder.Add(OwnedString(name));
}

} // namespace VXUOMSchemaReaderImpl
