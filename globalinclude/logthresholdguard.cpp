/*
 * Saves and restores one module-wide threshold, so nested guards must end in reverse order.
 */
#include "globalinclude/logthresholdguard.h"

#include "globalinclude/vxbxrmodule.h"

CLogThresholdGuard::CLogThresholdGuard() : saved_(CVXBXRModule::Instance().GetLogThreshold()) {}

// The delegated constructor saves the old threshold before the body replaces it.
CLogThresholdGuard::CLogThresholdGuard(LogSeverity threshold) : CLogThresholdGuard()
{
    CVXBXRModule::Instance().SetLogThreshold(threshold);
}

CLogThresholdGuard::~CLogThresholdGuard()
{
    CVXBXRModule::Instance().SetLogThreshold(saved_);
}
