#pragma once

#include "globalinclude/usageinfo.h"
#include "platform/hresult.h"
#include "platform/safearray.h"

// The usage lines as automation clients read them: a one-dimensional array of
// VARIANT, lower bound 1, holding one attribute usage record (VT_DISPATCH) per
// line, each with Construct the word of the line's kind (null for a kind
// without one), Name the line's name, In the construct of its location and
// Description its text. The array holds the only reference to each record.
[[nodiscard]] HRESULT CreateAttributeUsageVector(const CUsageInfo& usages, vx::com::SafeArrayPtr& out);
