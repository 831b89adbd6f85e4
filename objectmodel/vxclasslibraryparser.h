#pragma once

#include "objectmodel/libraryreadcontext.h"
#include "objectmodel/vxclasslibraryhandler.h"
#include "objectmodel/vxclasslibraryschema.h"

class COMVXClassLibrary;
class IIncludeLoader;

// The reader of one library or class store file into a library object, made
// for one load. It is tolerant: what the schema does not know, or a handler
// does not take, is skipped with its content. A document whose root element is
// neither "VXClassLibrary" nor "VXClassStore" parses to S_OK without touching
// the library; IsLibraryFile tells the two apart.
class VXClassLibraryParser final : public VXClassLibrarySchema {
public:
    VXClassLibraryParser(COMVXClassLibrary& library, IIncludeLoader* includeLoader);

    // "VXClassLibrary" gets the library handler; "VXClassStore" too, after the
    // library has been made a compiled one.
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;

    // The last parse met a library or class store root element.
    bool IsLibraryFile() const { return libraryFile_; }

private:
    LibraryReadContext context_;
    VXClassLibraryHandler handler_;
    bool libraryFile_ = false;
};
