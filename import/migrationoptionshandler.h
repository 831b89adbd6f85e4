#pragma once

#include "globalinclude/defaultsaxschemaelementhandler.h"

#include <string>
#include <vector>

class CCSClassView;
class CCSClassViewAttribute;
struct VXClassViewMigrationContext;

// The Enumeration element of an Attribute: its option texts in file order
// become the enumeration of the class view attribute. Yes and No alone stand
// for the data model's own "eYesOrNo", which is not made again.
class MigrationOptionsHandler final : public DefaultSAXSchemaElementHandler {
public:
    explicit MigrationOptionsHandler(VXClassViewMigrationContext& context) : context_(context) {}

    // The view and attribute the next Enumeration element belongs to.
    void Begin(CCSClassView& view, CCSClassViewAttribute& attribute);
    // The enumeration the last element named; empty when it named none.
    const std::wstring& GetEnumerationName() const { return enumerationName_; }

    [[nodiscard]] HRESULT StartElement(std::int32_t elementId) override;
    [[nodiscard]] HRESULT SetElementValue(std::int32_t elementId, const SchemaValue& value) override;
    [[nodiscard]] HRESULT EndElement(std::int32_t elementId) override;

private:
    bool IsYesOrNo() const;
    void UseYesOrNo();
    [[nodiscard]] HRESULT MakeEnumeration();

    VXClassViewMigrationContext& context_;
    CCSClassView* view_ = nullptr;
    CCSClassViewAttribute* attribute_ = nullptr;
    std::vector<std::wstring> options_;
    std::wstring enumerationName_;
};
