#pragma once

#include <cstdint>

// A number never handed out before in this process, never 0. Stores, their
// libraries and their items take one each, so that something named by it
// can be looked up later without the risk of finding whatever was made at
// the same address after it went.
std::uint64_t NewProcessObjectId();
