#pragma once

#include "import/migrationmappings.h"
#include "import/migrationservice.h"

#include <string>

class VXComException;

// The project's own migration service: it loads the mapping files that a list
// file names (see docs/migration.md) and translates class names and routes from
// them, asking the working store for superclasses through the callback. It reads
// local files only and runs nothing.
class VXMigrationService final : public vx::com::RefCounted<IVXMigrationService> {
public:
    static vx::com::ComPtr<VXMigrationService> Create();

    [[nodiscard]] HRESULT QueryInterface(const vx::com::Guid& iid, void** out) override;
    // Keeps the callback, releasing the one it held; null keeps none.
    [[nodiscard]] HRESULT SetCallback(IVXMigrationCB* callback) override;
    // Reads every mapping file of the list into new tables, which replace the
    // old ones only when all of them were read; a failure keeps the old tables
    // and names the file (and line) in its error text.
    [[nodiscard]] HRESULT LoadMappingFiles(const vx::com::Bstr& path) override;
    [[nodiscard]] HRESULT TranslateClass(const vx::com::Bstr& oldName, vx::com::Bstr* newName) override;
    // The mapping of (class, route), else of the first superclass that has one,
    // searched breadth-first in the order the callback lists them, each class
    // once; without a callback the class alone is looked up.
    [[nodiscard]] HRESULT TranslateRoute(const vx::com::Bstr& className, const vx::com::Bstr& route,
                                         vx::com::Bstr* translated) override;

    const MigrationMappings& GetMappings() const { return mappings_; }

private:
    VXMigrationService() = default;
    ~VXMigrationService() override = default;

    // The route's mapping over the class and its superclasses, or null.
    const std::wstring* FindRoute(VXComException& record, const vx::com::Bstr& className,
                                  std::wstring_view route) const;

    vx::com::ComPtr<IVXMigrationCB> callback_;
    MigrationMappings mappings_;
};
