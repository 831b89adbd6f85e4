#pragma once

#include "globalinclude/errordisplay.h"
#include "import/vxclassviewmigrationcontext.h"
#include "import/vxclassviewmigrationhandler.h"
#include "import/vxclassviewmigrationschema.h"
#include "platform/hresult.h"

#include <string_view>

class COMVXClassLibrary;
class CVXClassStore;
class IVXMigrationService;

// Reads a datasheet migration file (.vxmf) into a library of the store: a new
// class view with its attributes and node views, the composite view of the
// file's class (picked by the user, or new) with an attribute per route, the
// binding between the two, and the enumerations of option lists. With a
// migration service the class name and every route are translated first.
class VXClassViewMigrationParser final : public VXClassViewMigrationSchema {
public:
    // S_OK once the file is in. E_ABORT: the user was told why (a message box)
    // or cancelled. Any other failure carries its text on the thread, naming the
    // file and, for the file's content, the line and column. A failure leaves
    // neither the class view made for the file nor a composite view the import
    // made; a failing service is shown through the error display (owner
    // window: owner) and the import goes on untranslated.
    [[nodiscard]] static HRESULT ImportMigrationFile(COMVXClassLibrary& library, CVXClassStore& store,
                                                     std::wstring_view path, IVXMigrationService* service = nullptr,
                                                     WindowHandle owner = nullptr);

    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT EndChildElement(std::int32_t elementId, SAXSchemaElementHandler* childHandler) override;

private:
    VXClassViewMigrationParser(COMVXClassLibrary& library, CVXClassStore& store, IVXMigrationService* service,
                               WindowHandle owner);

    // Deletes the class view made for the file and a composite view the import
    // made, once each.
    void RemoveUnfinishedViews();

    VXClassViewMigrationContext context_;
    VXClassViewMigrationHandler root_;
};
