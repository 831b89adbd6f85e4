#pragma once

#include "platform/progidtable.h"

// The classes an automation server's client creates by ProgID: the
// application, which answers with the running application's own object, then
// the creatable classes of the class store.
const vx::com::ProgIdTable& ServerClasses();
