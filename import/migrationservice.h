#pragma once

#include "platform/bstr.h"
#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/unknown.h"
#include "platform/variant.h"
#include "platform/vartype.h"

#include <functional>

// The outside migration service and the callback through which it asks the
// open class store about classes. The document creates the service on the
// first load of mapping files and keeps it as long as it lives.

inline constexpr vx::com::Guid kCLSID_VXMigrationService{
    0x38000201, 0x7C74, 0x40B7, {0x93, 0x6B, 0x42, 0x01, 0xCB, 0x65, 0x8A, 0x60}};
inline constexpr vx::com::Guid kIID_IVXMigrationService{
    0x38000101, 0x7C74, 0x40B7, {0x93, 0x6B, 0x42, 0x01, 0xCB, 0x65, 0x8A, 0x60}};
inline constexpr vx::com::Guid kIID_IVXMigrationCB{
    0x38000102, 0x7C74, 0x40B7, {0x93, 0x6B, 0x42, 0x01, 0xCB, 0x65, 0x8A, 0x60}};

class IVXMigrationCB : public vx::com::IUnknownBase {
public:
    // The superclass names of the class, one VARIANT text per element.
    [[nodiscard]] virtual HRESULT get_SuperClasses(const vx::com::Bstr& className, vx::com::SafeArrayPtr* names) = 0;
    // Whether an attribute of that multiplicity fits the class, and the class
    // the attribute refers to.
    [[nodiscard]] virtual HRESULT ValidateAttribute(const vx::com::Bstr& className, const vx::com::Bstr& attributeName,
                                                    const vx::com::Bstr& multiplicity, vx::com::VARIANT_BOOL* valid,
                                                    vx::com::Bstr* referencedClass) = 0;
};

class IVXMigrationService : public vx::com::IUnknownBase {
public:
    [[nodiscard]] virtual HRESULT SetCallback(IVXMigrationCB* callback) = 0;
    [[nodiscard]] virtual HRESULT LoadMappingFiles(const vx::com::Bstr& path) = 0;
    // The new name of an old class; an empty text when there is no mapping.
    [[nodiscard]] virtual HRESULT TranslateClass(const vx::com::Bstr& oldName, vx::com::Bstr* newName) = 0;
    // The route of the class in the working data model: an empty text when the
    // route is unknown, the route itself (ignoring case) when it is known and
    // unchanged, else its translation.
    [[nodiscard]] virtual HRESULT TranslateRoute(const vx::com::Bstr& className, const vx::com::Bstr& route,
                                                 vx::com::Bstr* translated) = 0;
};

// Makes the service; a failure is the result with its error text on the thread.
using MigrationServiceFactory = std::function<HRESULT(vx::com::ComPtr<IVXMigrationService>& service)>;

// The program's own factory: the project's migration service (VXMigrationService).
[[nodiscard]] HRESULT CreateMigrationService(vx::com::ComPtr<IVXMigrationService>& service);
