/*
 * Presents one start tag's attributes through ISAXAttributes. Assign refills the list for each
 * tag, pairing a cached split name with a freshly converted value. The index getters all go
 * through Hand, which checks the arguments and lends out pointers into this storage.
 */
#include "platform/expatattributes.h"

#include "platform/utf8.h"

namespace vx::sax {

// The entries of earlier tags stay allocated and are overwritten, so a tag
// costs no allocation once the values have grown to the document's sizes.
void ExpatAttributes::Assign(const char** pairs, ExpatNameCache& names)
{
    count_ = 0;
    for (const char** pair = pairs; pair[0] != nullptr; pair += 2) {
        // Grows the list only when this tag has more attributes than any before it; otherwise an
        // old entry is reused.
        if (count_ == attributes_.size()) attributes_.emplace_back();
        Attribute& attribute = attributes_[count_++];
        // Points into the name cache, which must therefore outlive the use of this entry.
        attribute.name = &names.Split(pair[0]);
        Utf8ToWideInto(pair[1], attribute.value);
    }
}

HRESULT ExpatAttributes::QueryInterface(const com::Guid& iid, void** out)
{
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (!(iid == com::kIID_IUnknown) && !(iid == kIID_ISAXAttributes)) return E_NOINTERFACE;
    *out = static_cast<ISAXAttributes*>(this);
    AddRef();
    return S_OK;
}

HRESULT ExpatAttributes::getLength(std::int32_t* length)
{
    if (length == nullptr) return E_POINTER;
    *length = static_cast<std::int32_t>(count_);
    return S_OK;
}

// The pointers handed out are borrowed: value text holds until the next Assign, so a handler that
// needs it longer must copy it. The length excludes the closing zero.
template <class Pick>
HRESULT ExpatAttributes::Hand(std::int32_t index, Pick pick, const wchar_t** chars, std::int32_t* length) const
{
    if (chars == nullptr || length == nullptr) return E_POINTER;
    // Checked against count_ and not the vector's size. After a tag with five attributes and then
    // one with two, index 2 fails, although an entry of the earlier tag is still stored there.
    if (index < 0 || static_cast<std::size_t>(index) >= count_) return E_INVALIDARG;
    const std::wstring& text = pick(attributes_[static_cast<std::size_t>(index)]);
    *chars = text.c_str();
    *length = static_cast<std::int32_t>(text.size());
    return S_OK;
}

HRESULT ExpatAttributes::getURI(std::int32_t index, const wchar_t** uri, std::int32_t* uriLength)
{
    return Hand(index, [](const Attribute& a) -> const std::wstring& { return a.name->uri; }, uri, uriLength);
}

HRESULT ExpatAttributes::getLocalName(std::int32_t index, const wchar_t** localName, std::int32_t* localNameLength)
{
    return Hand(index, [](const Attribute& a) -> const std::wstring& { return a.name->localName; }, localName,
                localNameLength);
}

HRESULT ExpatAttributes::getQName(std::int32_t index, const wchar_t** qName, std::int32_t* qNameLength)
{
    return Hand(index, [](const Attribute& a) -> const std::wstring& { return a.name->QName(); }, qName, qNameLength);
}

HRESULT ExpatAttributes::getValue(std::int32_t index, const wchar_t** value, std::int32_t* valueLength)
{
    return Hand(index, [](const Attribute& a) -> const std::wstring& { return a.value; }, value, valueLength);
}

} // namespace vx::sax
