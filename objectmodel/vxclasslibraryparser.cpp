/*
 * Connects the schema-driven parser to the library being filled. When the root element is met,
 * GetChildHandler notes its kind and hands over to the one handler that reads everything below it.
 */
#include "objectmodel/vxclasslibraryparser.h"

#include "objectmodel/omvxclasslibrary.h"

// handler_ keeps a reference to context_, so context_ must stay declared before it.
VXClassLibraryParser::VXClassLibraryParser(COMVXClassLibrary& library, IIncludeLoader* includeLoader)
    : context_{library, includeLoader}, handler_(context_)
{
    ignoreCase = false;
    tolerant = true;
}

HRESULT VXClassLibraryParser::GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler)
{
    *handler = nullptr;
    if (elementId == LibraryElement::VXClassStore) context_.library.Compiled = true;
    if (elementId == LibraryElement::VXClassLibrary || elementId == LibraryElement::VXClassStore) {
        libraryFile_ = true;
        *handler = &handler_;
    }
    return S_OK;
}
