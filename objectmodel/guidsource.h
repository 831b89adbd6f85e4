#pragma once

#include "platform/guid.h"

#include <cstdint>

// Where the object model gets its GUIDs. The system's GUIDs are random, so no
// reader can tell when one was made and they come without any wait; tests that
// compare written files byte for byte install a sequential source instead.
class GuidSource {
public:
    virtual ~GuidSource() = default;

    virtual vx::com::Guid Create() = 0;

    // The source in force: the installed override, else the system source.
    static GuidSource& Current();

private:
    friend class ScopedGuidSource;
    static GuidSource* override_;
};

// Random (version 4) GUIDs of the platform.
class SystemGuidSource final : public GuidSource {
public:
    vx::com::Guid Create() override;
};

// {00000000-0000-0000-0000-000000000001}, {…0002}, … in order.
class SequentialGuidSource final : public GuidSource {
public:
    explicit SequentialGuidSource(std::uint64_t first = 1) : next_(first) {}

    vx::com::Guid Create() override;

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

// A fresh GUID for an item.
void NewItemGUID(vx::com::Guid& out);
