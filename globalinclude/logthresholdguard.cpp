#include "globalinclude/logthresholdguard.h"

#include "globalinclude/vxbxrmodule.h"

CLogThresholdGuard::CLogThresholdGuard() : saved_(CVXBXRModule::Instance().GetLogThreshold()) {}

CLogThresholdGuard::CLogThresholdGuard(std::int32_t threshold) : CLogThresholdGuard()
{
    CVXBXRModule::Instance().SetLogThreshold(threshold);
}

CLogThresholdGuard::~CLogThresholdGuard()
{
    CVXBXRModule::Instance().SetLogThreshold(saved_);
}
