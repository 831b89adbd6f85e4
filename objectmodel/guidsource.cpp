#include "objectmodel/guidsource.h"

#include <thread>

GuidSource* GuidSource::override_ = nullptr;

GuidSource& GuidSource::Current()
{
    static SystemGuidSource system;
    return override_ ? *override_ : system;
}

vx::com::Guid SystemGuidSource::Create() { return vx::com::NewGuid(); }

void SystemGuidSource::AwaitItemSpacing()
{
    constexpr auto kSpacing = std::chrono::milliseconds(1);
    std::lock_guard lock(mutex_);
    if (last_) {
        const auto due = *last_ + kSpacing;
        while (std::chrono::steady_clock::now() < due) std::this_thread::sleep_until(due);
    }
    last_ = std::chrono::steady_clock::now();
}

vx::com::Guid SequentialGuidSource::Create()
{
    vx::com::Guid guid;
    std::uint64_t value = next_++;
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

void NewItemGUID(vx::com::Guid& out)
{
    GuidSource& source = GuidSource::Current();
    source.AwaitItemSpacing();
    out = source.Create();
}
