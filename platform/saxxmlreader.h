#pragma once

#include "platform/hresult.h"
#include "platform/saxinterfaces.h"
#include "platform/unknown.h"

// The factory of the system's SAX reader. Every call gives a new, independent
// reader, so that a parse may start another one from inside its handlers.
namespace vx::sax {

// A malformed document fails with this base plus the engine's error number; the
// range lies in the interface facility, apart from the schema reader's codes.
constexpr HRESULT kSAXMalformedBase = MakeHResult(0x8004E000u);

[[nodiscard]] HRESULT CreateSAXXMLReader(com::ComPtr<ISAXXMLReader>& reader);

// While an instance lives, CreateSAXXMLReader on this thread fails with the given
// code, as it would when the reader component cannot be had at all.
class ScopedSAXReaderCreationFailure {
public:
    explicit ScopedSAXReaderCreationFailure(HRESULT hr);
    ~ScopedSAXReaderCreationFailure();
    ScopedSAXReaderCreationFailure(const ScopedSAXReaderCreationFailure&) = delete;
    ScopedSAXReaderCreationFailure& operator=(const ScopedSAXReaderCreationFailure&) = delete;

private:
    HRESULT previous_;
};

} // namespace vx::sax
