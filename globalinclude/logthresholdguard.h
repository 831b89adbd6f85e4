#pragma once

#include "globalinclude/logseverity.h"

// Keeps the module's log threshold for the life of an operation that changes it
// (import, merge, the re-combine of a delete) and puts it back on every way out,
// an exception included.
class CLogThresholdGuard {
public:
    // Remembers the current threshold.
    CLogThresholdGuard();
    // Remembers the current threshold, then sets this one.
    explicit CLogThresholdGuard(LogSeverity threshold);
    ~CLogThresholdGuard();

    CLogThresholdGuard(const CLogThresholdGuard&) = delete;
    CLogThresholdGuard& operator=(const CLogThresholdGuard&) = delete;

    LogSeverity GetSaved() const { return saved_; }

private:
    LogSeverity saved_;
};
