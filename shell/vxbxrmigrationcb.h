#pragma once

#include "import/migrationservice.h"

class LibraryDocument;
class VXComException;

// The callback the document hands to the migration service. The service may
// keep it as long as it likes, longer than the document: the document
// disconnects every callback it made before it goes, and a disconnected
// callback answers E_UNEXPECTED. While it lives it holds the application lock.
class VXBXRMigrationCB final : public vx::com::RefCounted<IVXMigrationCB> {
public:
    static vx::com::ComPtr<VXBXRMigrationCB> CreateForDocument(LibraryDocument* document);

    // The document goes: every later call answers E_UNEXPECTED.
    void Disconnect() { document_ = nullptr; }
    LibraryDocument* GetDocument() const { return document_; }

    [[nodiscard]] HRESULT QueryInterface(const vx::com::Guid& iid, void** out) override;
    [[nodiscard]] HRESULT get_SuperClasses(const vx::com::Bstr& className, vx::com::SafeArrayPtr* names) override;
    [[nodiscard]] HRESULT ValidateAttribute(const vx::com::Bstr& className, const vx::com::Bstr& attributeName,
                                            const vx::com::Bstr& multiplicity, vx::com::VARIANT_BOOL* valid,
                                            vx::com::Bstr* referencedClass) override;

private:
    explicit VXBXRMigrationCB(LibraryDocument* document);
    ~VXBXRMigrationCB() override;

    // Throws E_UNEXPECTED with its text through the record once the document is gone.
    void RequireConnected(VXComException& record) const;

    LibraryDocument* document_;
};
