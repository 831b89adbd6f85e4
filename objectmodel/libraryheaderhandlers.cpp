/*
 * Fills a library's header data from the reader's element events. LibraryHeaderHandler stores the
 * plain texts itself and hands version, revision and include elements to handlers that are reused
 * for each such element. The revision and include handlers append a record in StartElement and
 * keep a pointer to it, which the later calls fill in, so StartElement has to come first. All of
 * them write into the one library of the shared context.
 */
#include "objectmodel/libraryheaderhandlers.h"

#include "objectmodel/iincludeloader.h"
#include "objectmodel/libraryreadertext.h"
#include "objectmodel/omvxclasslibrary.h"
#include "objectmodel/schemavalueaccess.h"
#include "objectmodel/vxclasslibraryschema.h"
#include "platform/filepath.h"

#include <string>

namespace E = LibraryElement;
namespace A = LibraryAttribute;

// A repeated element replaces the earlier text; nothing is joined here.
bool SetHeaderText(COMVXClassLibrary& library, std::int32_t elementId, const SchemaValue& value)
{
    switch (elementId) {
    case E::Author: library.Author = StringOf(value); return true;
    case E::Company: library.Company = StringOf(value); return true;
    case E::Comments: library.Comments = StringOf(value); return true;
    case E::Keywords: library.Keywords = StringOf(value); return true;
    default: return false;
    }
}

// Starts from zero, so a Version that gives only Major 3 reads as 3.0 even when an earlier one had
// set Minor to 5.
HRESULT VersionHandler::StartElement(std::int32_t)
{
    context_.library.Major = 0;
    context_.library.Minor = 0;
    return S_OK;
}

HRESULT VersionHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    if (attributeId == A::Major) context_.library.Major = LongOf(value);
    if (attributeId == A::Minor) context_.library.Minor = LongOf(value);
    return S_OK;
}

HRESULT RevisionHandler::StartElement(std::int32_t)
{
    revision_ = &context_.library.AddRevision();
    return S_OK;
}

HRESULT RevisionHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    switch (attributeId) {
    case A::Name: revision_->Name = StringOf(value); break;
    case A::Label: revision_->Label = StringOf(value); break;
    case A::RevisionStatus: revision_->Status = StringOf(value); break;
    default: break;
    }
    return S_OK;
}

HRESULT RevisionHandler::SetElementValue(std::int32_t elementId, const SchemaValue& value)
{
    switch (elementId) {
    // The trim runs after each part, so blanks at the end of a part are gone before the next is
    // joined: "one " and then "two" give "onetwo".
    case E::Description:
        AppendToOwnedString(revision_->Description, TextOf(value));
        TrimOwnedString(revision_->Description);
        break;
    case E::RevisionNote:
    case E::Note: AppendToOwnedString(revision_->Note, TextOf(value)); break;
    case E::MappingFile: revision_->MappingFile = StringOf(value); break;
    default: break;
    }
    return S_OK;
}

HRESULT IncludeHandler::StartElement(std::int32_t)
{
    include_ = &context_.library.AddInclude();
    return S_OK;
}

HRESULT IncludeHandler::SetAttribute(std::int32_t attributeId, const SchemaValue& value)
{
    if (attributeId != A::Library) return S_OK;
    // Only the file name is kept, so a folder in the Library text has no influence on where the
    // loader looks.
    include_->FileName = OwnedString(vx::PathFileName(TextOrEmpty(value)));
    return S_OK;
}

// Loading waits for the end of the element because the name comes from an attribute. Without a
// name or a loader the include stays recorded and nothing is loaded.
HRESULT IncludeHandler::EndElement(std::int32_t)
{
    if (include_->FileName.IsEmpty() || context_.includeLoader == nullptr) return S_OK;
    // The nested load may add entries to this library; the name is copied first.
    const std::wstring fileName(include_->FileName.view());
    // LoadInclude returns no result, so a failed include cannot stop the load of this library.
    context_.includeLoader->LoadInclude(context_.library, fileName);
    return S_OK;
}

HRESULT LibraryHeaderHandler::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    switch (elementId) {
    case E::Version: *handler = &version_; break;
    case E::Revision: *handler = &revision_; break;
    case E::Include: *handler = &include_; break;
    default: *handler = nullptr; break;
    }
    return S_OK;
}

HRESULT LibraryHeaderHandler::SetElementValue(std::int32_t elementId, const SchemaValue& value)
{
    // The result is dropped on purpose: an element that is no header text is passed over without
    // an error.
    SetHeaderText(context_.library, elementId, value);
    return S_OK;
}
