#pragma once

#include "classstore/ivxcsitem.h"
#include "platform/guid.h"

// The internal interface of a class view's automation wrapper.
class ivxCSClassView : public ivxCSItem {
public:
    // {0AE0D008-020C-4D70-9747-89B80A5B8056}
    static constexpr vx::com::Guid kIID{0x0AE0D008, 0x020C, 0x4D70, {0x97, 0x47, 0x89, 0xB8, 0x0A, 0x5B, 0x80, 0x56}};
};
