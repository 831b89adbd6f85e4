#pragma once

#include "platform/guid.h"

#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>

// Where the object model gets its GUIDs. Fresh item GUIDs must lie at least one
// millisecond apart, as the rest of the product family relies on that spacing;
// tests that compare written files byte for byte install a sequential source with
// no wait instead.
class GuidSource {
public:
    virtual ~GuidSource() = default;

    // A new GUID, without any spacing.
    virtual vx::com::Guid Create() = 0;
    // Returns once a GUID made now lies at least one millisecond after the last
    // one handed out through NewItemGUID, and records the new one's time.
    virtual void AwaitItemSpacing() = 0;

    // The source in force: the installed override, else the system source.
    static GuidSource& Current();

private:
    friend class ScopedGuidSource;
    static GuidSource* override_;
};

// Random GUIDs of the platform, spaced by sleeping (never spinning).
class SystemGuidSource final : public GuidSource {
public:
    vx::com::Guid Create() override;
    void AwaitItemSpacing() override;

private:
    std::mutex mutex_;
    std::optional<std::chrono::steady_clock::time_point> last_;
};

// {00000000-0000-0000-0000-000000000001}, {…0002}, … in order, with no wait.
class SequentialGuidSource final : public GuidSource {
public:
    explicit SequentialGuidSource(std::uint64_t first = 1) : next_(first) {}

    vx::com::Guid Create() override;
    void AwaitItemSpacing() override {}

private:
    std::uint64_t next_;
};

// Installs a source for the life of the object and puts the previous one back.
class ScopedGuidSource {
public:
    explicit ScopedGuidSource(GuidSource& source);
    ~ScopedGuidSource();
    ScopedGuidSource(const ScopedGuidSource&) = delete;
    ScopedGuidSource& operator=(const ScopedGuidSource&) = delete;

private:
    GuidSource* previous_;
};

// A GUID for a definition made in memory (a new association's roles).
vx::com::Guid NewGUID();

// A fresh GUID for an item, at least one millisecond after the previous one.
void NewItemGUID(vx::com::Guid& out);
