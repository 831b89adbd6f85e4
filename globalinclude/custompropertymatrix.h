#pragma once

#include "globalinclude/stringpairmap.h"
#include "globalinclude/vxcomexception.h"
#include "platform/hresult.h"
#include "platform/safearray.h"

// Custom properties as automation exchanges them: a two-dimensional array of
// VARIANT whose first dimension holds two elements, the name and the value of a
// property as texts, and whose second dimension holds one element per property.

// Lower bounds 1 in both dimensions; property k (from 1, in the map's order) is
// element (1, k) for its name and (2, k) for its value. No properties give an
// empty second dimension.
[[nodiscard]] HRESULT CreateCustomPropertyMatrix(const StringPairMap& properties, vx::com::SafeArrayPtr& out);

// Reads a matrix of any lower bounds into out, raising through the record:
// E_FAIL "Properties Matrix x-first dimension must be 2" for a null matrix or a
// first dimension without exactly two elements; E_INVALIDARG "Safe array is not
// a 2-Dimensional vector" for another shape; a failed element read with its
// HRESULT; DISP_E_TYPEMISMATCH for an element that holds no text. A name met
// again replaces the earlier value. The matrix is only read, and out is changed
// only on success.
void ReadCustomPropertyMatrix(VXComException& record, vx::com::SafeArray* matrix, StringPairMap& out);
