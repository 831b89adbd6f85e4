/*
 * Hands out Expat-based SAX readers, unless a scope object has set a failing code for the current
 * thread.
 */
#include "platform/saxxmlreader.h"

#include "platform/expatsaxreader.h"

#include <new>

namespace vx::sax {

namespace {
thread_local HRESULT creationFailure = S_OK;
}

HRESULT CreateSAXXMLReader(com::ComPtr<ISAXXMLReader>& reader)
{
    // Cleared first, so that a failed call leaves null, not an earlier reader.
    reader = nullptr;
    if (Failed(creationFailure)) return creationFailure;
    try {
        reader = com::MakeRef<ExpatSAXReader>();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

ScopedSAXReaderCreationFailure::ScopedSAXReaderCreationFailure(HRESULT hr) : previous_(creationFailure)
{
    creationFailure = hr;
}

// Restoring the previous code lets scopes nest.
ScopedSAXReaderCreationFailure::~ScopedSAXReaderCreationFailure() { creationFailure = previous_; }

} // namespace vx::sax
