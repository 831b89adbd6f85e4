#pragma once

#include "shell/documentautomationlink.h"
#include "app/automation/ibxrdocument.h"
#include "platform/classinfo.h"
#include "platform/guid.h"
#include "platform/hresult.h"
#include "platform/unknown.h"

#include <cstdint>

class LibraryDocument;
class VXComException;

constexpr vx::com::Guid CLSID_BXRDocument{
    0x38000221, 0xC110, 0x4D6D, {0x82, 0x99, 0xBF, 0x19, 0xAB, 0x8A, 0xF9, 0xF5}};

inline constexpr wchar_t kDocumentClosed[] = L"The document object has been closed";

// The automation object of the open document. It and the document point at
// each other: its last release clears the document's link, and the
// document's end closes the object, whose members then answer
// kDocumentClosed. While it lives the module's lock is raised.
class CoVXBXRDoc final : public IBXRDocument,
                         public vx::com::IProvideClassInfo2Base,
                         public vx::com::ISupportErrorInfoBase,
                         private IDocumentAutomationLink {
public:
    static constexpr vx::com::ClassInfo kClassInfo{L"BXRDocument", CLSID_BXRDocument, IBXRDocument::kIID};

    // The document's object with one reference for the caller: the linked
    // one, or a new one linked now. E_POINTER for a null out.
    [[nodiscard]] static HRESULT ForDocument(LibraryDocument& document, IBXRDocument** out);
    // The class factory's part: an object made without a document is closed
    // from the start. CLASS_E_NOAGGREGATION for an outer object.
    [[nodiscard]] static HRESULT CreateObject(vx::com::IUnknownBase* outer, const vx::com::Guid& iid, void** out);

    // IBXRDocument is also the object's IUnknown and IDispatch.
    [[nodiscard]] HRESULT QueryInterface(const vx::com::Guid& iid, void** out) override;
    std::uint32_t AddRef() override;
    std::uint32_t Release() override;

    // The application's automation object, made when it has none.
    [[nodiscard]] HRESULT get_Application(IBXRApplication** application) override;
    [[nodiscard]] HRESULT get_ClassStore(IBXRClassStore** classStore) override;
    // Writes every modified library without a question, root first; a
    // read-only one among them refuses the save before anything is written.
    [[nodiscard]] HRESULT Save() override;
    // The root library's file name, and the folder it lies in.
    [[nodiscard]] HRESULT get_FileName(vx::com::Bstr* fileName) override;
    [[nodiscard]] HRESULT get_FolderName(vx::com::Bstr* folderName) override;

    const vx::com::ClassInfo& GetClassInfo() const override { return kClassInfo; }
    // S_OK for IBXRDocument, S_FALSE for any other interface.
    [[nodiscard]] HRESULT InterfaceSupportsErrorInfo(const vx::com::Guid& iid) override;

private:
    explicit CoVXBXRDoc(LibraryDocument* document);
    ~CoVXBXRDoc() override;

    // IDocumentAutomationLink
    void DisconnectDocument() override { document_ = nullptr; }

    // The document, or the closed error raised through the record.
    LibraryDocument& Open(VXComException& record) const;

    LibraryDocument* document_;
    std::int32_t references_ = 0;
};
