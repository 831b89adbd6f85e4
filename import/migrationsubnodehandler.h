#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"
#include "import/migrationattributehandler.h"
#include "import/migrationclassviewnodehandler.h"
#include "import/vxclassviewmigrationcontext.h"

class CCSClassView;

// A Node element: its Attribute and ClassView children go into the hidden
// node view of the file's view that the node names, made with its node
// attribute when the view has none. The route counts run on over every Node
// of the file.
class VXClassViewSubNodeMigrationHandler final : public DefaultSAXSchemaElementHandler {
public:
    explicit VXClassViewSubNodeMigrationHandler(VXClassViewMigrationContext& context)
        : context_(context), attributes_(context, counters_), classViews_(context)
    {
    }

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT EndElement(std::int32_t elementId) override;

private:
    [[nodiscard]] HRESULT EnterNode(const wchar_t* name);

    VXClassViewMigrationContext& context_;
    MigrationRouteCounters counters_;
    MigrationAttributeHandler attributes_;
    MigrationClassViewNodeHandler classViews_;
    // The view the node's children go into.
    CCSClassView* current_ = nullptr;
};
