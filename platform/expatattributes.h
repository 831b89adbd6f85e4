#pragma once

#include "platform/expatname.h"
#include "platform/expatnamecache.h"
#include "platform/saxinterfaces.h"

#include <string>
#include <vector>

namespace vx::sax {

// The attributes of the start tag being reported, converted once per tag.
class ExpatAttributes final : public com::RefCounted<ISAXAttributes> {
public:
    ExpatAttributes() = default;

    // Takes the engine's zero-ended list of name and value pairs; the names
    // come from the parse's cache.
    void Assign(const char** pairs, ExpatNameCache& names);

    [[nodiscard]] HRESULT QueryInterface(const com::Guid& iid, void** out) override;
    [[nodiscard]] HRESULT getLength(std::int32_t* length) override;
    [[nodiscard]] HRESULT getURI(std::int32_t index, const wchar_t** uri, std::int32_t* uriLength) override;
    [[nodiscard]] HRESULT getLocalName(std::int32_t index, const wchar_t** localName, std::int32_t* localNameLength) override;
    [[nodiscard]] HRESULT getQName(std::int32_t index, const wchar_t** qName, std::int32_t* qNameLength) override;
    [[nodiscard]] HRESULT getValue(std::int32_t index, const wchar_t** value, std::int32_t* valueLength) override;

private:
    struct Attribute {
        const ExpatName* name = nullptr;
        std::wstring value;
    };

    // A text of the attribute at index; E_INVALIDARG for an index out of range.
    template <class Pick>
    [[nodiscard]] HRESULT Hand(std::int32_t index, Pick pick, const wchar_t** chars, std::int32_t* length) const;

    // The first count_ entries are the tag's; any after them are kept for reuse.
    std::vector<Attribute> attributes_;
    std::size_t count_ = 0;
};

} // namespace vx::sax
