/*
 * Adds enumerations and their options to the library from schema events. EnumerationHandler
 * creates the enumeration and binds the shared OptionHandler to it for each Option child, which
 * then adds its own option. An integer that had to be clamped is not an error: the option handler
 * keeps its original text while the element is read and logs a warning when the element ends.
 */
#include "objectmodel/enumerationhandlers.h"

#include "globalinclude/vxbxrmodule.h"
#include "objectmodel/definitionattributes.h"
#include "objectmodel/libraryreadercodes.h"
#include "objectmodel/libraryreadertext.h"
#include "objectmodel/omvxclasslibrary.h"
#include "objectmodel/schemavalueaccess.h"
#include "objectmodel/vxclasslibraryschema.h"

namespace E = LibraryElement;
namespace A = LibraryAttribute;

namespace {

// Told once the option is read, so that its name is known whatever the order
// of its attributes.
void LogClampedIntegerValue(const COMOption& option, const std::wstring& text)
{
    // Goes from the option to its enumeration and on to the library without null tests, so both
    // links must be set by the time an option ends.
    const COMEnumeration& enumeration = *option.Owner;
    const COMVXClassLibrary& library = *enumeration.Library;
    CVXBXRModule::Instance().LogMessage(
        LogSeverity::Warning,
        L"The IntegerValue \"%ls\" of the option \"%ls\" of the enumeration \"%ls\" in the library \"%ls\" (%ls) "
        L"lies beyond 32 bits and was read as %d\n",
        text, option.Name.view(), enumeration.Name.view(), library.Name.view(), library.GetPath().view(),
        option.IntegerValue);
}

} // namespace

// Must come before StartElement, which adds the option to the enumeration set here.
SAXSchemaElementHandler* OptionHandler::For(COMEnumeration& enumeration)
{
    enumeration_ = &enumeration;
    return this;
}

HRESULT OptionHandler::StartElement(std::int32_t)
{
    option_ = &enumeration_->AddOption();
    // The handler is reused, so a text left from an option whose element did not end properly must
    // not be reported for this one.
    clampedText_.reset();
    return S_OK;
}

HRESULT OptionHandler::EndElement(std::int32_t)
{
    // option_ still points to the option just read, with its name and its clamped value in place
    // for the message.
    if (clampedText_) LogClampedIntegerValue(*option_, *clampedText_);
    clampedText_.reset();
    return S_OK;
}

void OptionHandler::SetIntegerValue(const SchemaValue& value)
{
    // When the value was clamped, IntegerValue no longer shows what the file held. For a text of
    // 5000000000, beyond the 32-bit range, only the copy below lets the warning quote the
    // original.
    option_->IntegerValue = LongOf(value);
    if (value.clamped) {
        // Copied into a string of its own, because the warning is written only at EndElement,
        // after this call's value may be gone.
        clampedText_ = std::wstring(value.text);
    } else {
        // A later IntegerValue that fits replaces the clamped one, so its warning is dropped too.
        clampedText_.reset();
    }
}

HRESULT OptionHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    switch (attributeId) {
    case A::Name: option_->Name = StringOf(value); break;
    case A::IntegerValue: SetIntegerValue(value); break;
    case A::OptionStatus: option_->Status = ParseOptionStatus(TextOf(value)); break;
    default: break;
    }
    return S_OK;
}

HRESULT OptionHandler::SetElementValue(std::int32_t elementId, const SchemaValue& value)
{
    // Description is the only child text an option takes; other elements are ignored.
    if (elementId == E::Description) AssignDescription(option_->Description, StringOf(value));
    return S_OK;
}

HRESULT EnumerationHandler::StartElement(std::int32_t)
{
    // The enumeration is in the library from its start, before its name or GUID is known.
    enumeration_ = &context_.library.AddEnumeration();
    return S_OK;
}

// Binding at each request sends the option to the current enumeration and not to the one read
// before.
HRESULT EnumerationHandler::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    *handler = elementId == E::Option ? option_.For(*enumeration_) : nullptr;
    return S_OK;
}

HRESULT EnumerationHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    switch (attributeId) {
    case A::EnumIsClosed: enumeration_->EnumIsClosed = BoolOf(value); return S_OK;
    case A::StoreAsInteger: enumeration_->StoreAsInteger = BoolOf(value); return S_OK;
    // The library is passed so that the PrimaryGUID follows its fresh GUID rule; an attribute not
    // known there either ends as S_OK.
    default: return SetIdentityAttribute(*enumeration_, attributeId, value, &context_.library).value_or(S_OK);
    }
}

HRESULT EnumerationHandler::SetElementValue(std::int32_t elementId, const SchemaValue& value)
{
    switch (elementId) {
    case E::DisplayName: enumeration_->DisplayName = StringOf(value); break;
    case E::Description: AssignDescription(enumeration_->Description, StringOf(value)); break;
    case E::CategoryName: enumeration_->CategoryName = StringOf(value); break;
    default: break;
    }
    return S_OK;
}
