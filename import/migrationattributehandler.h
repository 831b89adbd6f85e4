#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"
#include "import/migrationoptionshandler.h"

#include <string>

class CCSClassView;
class CCSClassViewAttribute;
class CCSCompositeViewAttribute;
struct MigrationRouteCounters;
struct VXClassViewMigrationContext;

// An Attribute element: the class view attribute it was handed takes the
// element's name, type and units; its CompositeRoute finds or makes the
// composite view attribute of that route and maps the two in the view's
// binding; its Enumeration gives the attribute its enumeration.
class MigrationAttributeHandler final : public DefaultSAXSchemaElementHandler {
public:
    MigrationAttributeHandler(VXClassViewMigrationContext& context, MigrationRouteCounters& counters)
        : context_(context), counters_(counters), options_(context)
    {
    }

    // The view and its new attribute that the next Attribute element fills.
    void Begin(CCSClassView& view, CCSClassViewAttribute& attribute);

    [[nodiscard]] HRESULT SetAttribute(std::int32_t attributeId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT GetChildHandler(std::int32_t elementId, SAXSchemaElementHandler** handler) override;
    [[nodiscard]] HRESULT EndChildElement(std::int32_t elementId, SAXSchemaElementHandler* childHandler) override;
    [[nodiscard]] HRESULT EndElement(std::int32_t elementId) override;

private:
    // The route as the migration service knows it, with the log lines and
    // counts of the query; the route itself when the service fails or knows
    // nothing of it.
    std::wstring TranslateRoute(const std::wstring& route);
    [[nodiscard]] HRESULT MapRoute(const std::wstring& route);
    // The first composite view attribute whose route is the route, without
    // regard to case; null when there is none.
    CCSCompositeViewAttribute* FindRouteAttribute(const std::wstring& route) const;
    CCSCompositeViewAttribute* MakeRouteAttribute(const std::wstring& route);
    void ExchangeQuantityTypes(const std::wstring& route);
    // The quantity type of the class attribute the route reaches from the
    // composite view's class; empty when it reaches none or a role.
    std::wstring ResolvedQuantityType(const std::wstring& route) const;

    VXClassViewMigrationContext& context_;
    MigrationRouteCounters& counters_;
    MigrationOptionsHandler options_;
    CCSClassView* view_ = nullptr;
    CCSClassViewAttribute* attribute_ = nullptr;
    CCSCompositeViewAttribute* routeAttribute_ = nullptr;
    std::wstring enumerationName_;
};

// The attribute type a migration file's Type text stands for, without regard
// to case; unknown texts give no type.
std::int32_t MigrationTypeCode(std::wstring_view text);
