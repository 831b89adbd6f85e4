#pragma once

// Whether the translation unit is built with AddressSanitizer: GCC tells it by a
// macro, clang only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define VX_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VX_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef VX_ADDRESS_SANITIZER
#define VX_ADDRESS_SANITIZER 0
#endif

namespace vx {

inline constexpr bool kAddressSanitizer = VX_ADDRESS_SANITIZER != 0;

}  // namespace vx
