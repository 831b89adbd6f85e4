#pragma once

#include "platform/progidtable.h"

// The classes of the class store that clients create by ProgID: the protocol's
// create requests, creation in process, and the registration step, which
// writes each class's ProgIDs, current version, CLSID and description.
const vx::com::ProgIdTable& CreatableClasses();
