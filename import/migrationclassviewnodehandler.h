#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"

class CCSClassViewAttribute;
struct VXClassViewMigrationContext;

// A ClassView element: the class view attribute it was handed refers to
// another class view of the store; a view the store lacks stops the import.
class MigrationClassViewNodeHandler final : public DefaultSAXSchemaElementHandler {
public:
    explicit MigrationClassViewNodeHandler(VXClassViewMigrationContext& context) : context_(context) {}

    // The new attribute that the next ClassView element fills.
    void Begin(CCSClassViewAttribute& attribute) { attribute_ = &attribute; }

    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;

private:
    [[nodiscard]] HRESULT ReferTo(const wchar_t* viewName);

    VXClassViewMigrationContext& context_;
    CCSClassViewAttribute* attribute_ = nullptr;
};
