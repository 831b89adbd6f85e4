/*
 * Hands out GUIDs through one process-wide pointer: a ScopedGuidSource swaps its source in and
 * back, and NewGUID asks for the current one at each call.
 */
#include "objectmodel/guidsource.h"

GuidSource* GuidSource::override_ = nullptr;

GuidSource& GuidSource::Current()
{
    static SystemGuidSource system;
    return override_ ? *override_ : system;
}

vx::com::Guid SystemGuidSource::Create() { return vx::com::NewGuid(); }

vx::com::Guid SequentialGuidSource::Create()
{
    vx::com::Guid guid;
    std::uint64_t value = next_++;
    // Fills from the last byte backwards, so the counter reads big-endian: 258 ends in 01 02.
    for (int i = 7; i >= 0; --i) {
        guid.data4[i] = static_cast<std::uint8_t>(value & 0xFFu);
        value >>= 8;
    }
    return guid;
}

ScopedGuidSource::ScopedGuidSource(GuidSource& source) : previous_(GuidSource::override_)
{
    GuidSource::override_ = &source;
}

ScopedGuidSource::~ScopedGuidSource() { GuidSource::override_ = previous_; }

vx::com::Guid NewGUID() { return GuidSource::Current().Create(); }

void NewItemGUID(vx::com::Guid& out) { out = NewGUID(); }
