#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"
#include "import/migrationattributehandler.h"
#include "import/migrationclassviewnodehandler.h"
#include "import/migrationsubnodehandler.h"
#include "import/vxclassviewmigrationcontext.h"

#include <optional>
#include <string>

// The VxMigrationFile element: it names the class view the file makes and
// the class whose composite view the routes go to, and hands its Attribute,
// ClassView and Node children on. Its route counts are those of its own
// Attribute children.
class VXClassViewMigrationHandler final : public DefaultSAXSchemaElementHandler {
public:
    explicit VXClassViewMigrationHandler(VXClassViewMigrationContext& context)
        : context_(context), attributes_(context, counters_), classViews_(context), nodes_(context)
    {
    }

    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT EndElement(std::int32_t elementId) override;

private:
    [[nodiscard]] HRESULT TakeViewName(const wchar_t* name);
    // The class name chooses the composite view: an existing one of the class
    // that the user picks, or a new one proposed for the file's view.
    [[nodiscard]] HRESULT TakeClassName(const wchar_t* text);
    std::wstring TranslateClass(const std::wstring& className) const;
    // The user's pick among the proposed name and the composite views of the
    // class; none when the user cancelled.
    std::optional<std::wstring> ChooseCompositeView(const std::wstring& className, const std::wstring& proposed) const;
    [[nodiscard]] HRESULT PickCompositeView(const std::wstring& chosen, const std::wstring& proposed,
                                            const std::wstring& className);

    VXClassViewMigrationContext& context_;
    MigrationRouteCounters counters_;
    MigrationAttributeHandler attributes_;
    MigrationClassViewNodeHandler classViews_;
    VXClassViewSubNodeMigrationHandler nodes_;
};
