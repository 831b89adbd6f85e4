/*
 * Reports the line and column of a parse through ISAXLocator. Until Detach the numbers come live
 * from Expat; after it they come from the saved line_ and column_, so the object may outlive the
 * parser.
 */
#include "platform/expatlocator.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vx::sax {

namespace {

// Positions beyond the signed 32-bit range stick at 2147483647 instead of turning negative.
std::int32_t ClampToInt32(XML_Size value)
{
    constexpr XML_Size limit = static_cast<XML_Size>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(std::min(value, limit));
}

} // namespace

void ExpatLocator::Detach()
{
    // A second call must not touch the position already saved.
    if (parser_ == nullptr) return;
    // Both values are read while parser_ is still set; once it is null, Line and Column return the
    // saved fields instead.
    line_ = Line();
    column_ = Column();
    parser_ = nullptr;
}

HRESULT ExpatLocator::QueryInterface(const com::Guid& iid, void** out)
{
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (!(iid == com::kIID_IUnknown) && !(iid == kIID_ISAXLocator)) return E_NOINTERFACE;
    *out = static_cast<ISAXLocator*>(this);
    AddRef();
    return S_OK;
}

HRESULT ExpatLocator::getLineNumber(std::int32_t* line)
{
    if (line == nullptr) return E_POINTER;
    *line = Line();
    return S_OK;
}

HRESULT ExpatLocator::getColumnNumber(std::int32_t* column)
{
    if (column == nullptr) return E_POINTER;
    *column = Column();
    return S_OK;
}

std::int32_t ExpatLocator::Line() const
{
    return parser_ ? ClampToInt32(XML_GetCurrentLineNumber(parser_)) : line_;
}

// The engine counts columns from 0; the system's texts count from 1.
std::int32_t ExpatLocator::Column() const
{
    return parser_ ? ClampToInt32(XML_GetCurrentColumnNumber(parser_) + 1) : column_;
}

} // namespace vx::sax
