#pragma once

#include "platform/saxinterfaces.h"

#include <expat.h>

namespace vx::sax {

// The position of one parse. While the parse runs it reads the engine's current
// position (the error position after a well-formedness error); afterwards it
// keeps the last one, so a handler that held on to it reads nothing freed.
class ExpatLocator final : public com::RefCounted<ISAXLocator> {
public:
    explicit ExpatLocator(XML_Parser parser) : parser_(parser) {}

    // Freezes the position; called before the engine goes away.
    void Detach();

    [[nodiscard]] HRESULT QueryInterface(const com::Guid& iid, void** out) override;
    [[nodiscard]] HRESULT getLineNumber(std::int32_t* line) override;
    [[nodiscard]] HRESULT getColumnNumber(std::int32_t* column) override;

private:
    std::int32_t Line() const;
    std::int32_t Column() const;

    XML_Parser parser_;
    std::int32_t line_ = 0;
    std::int32_t column_ = 0;
};

} // namespace vx::sax
