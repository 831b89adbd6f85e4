#pragma once

#include <cstddef>
#include <cstdint>

// The fixed parts of a transfer payload, shared by its writer and its reader.
namespace transferlayout {

inline constexpr std::uint8_t kMagic[4] = {'V', 'X', 'B', 'X'};
inline constexpr std::uint32_t kVersion = 2;
inline constexpr std::uint32_t kTreeNodeTag = 1;
inline constexpr std::uint32_t kFormRowTag = 2;
// Magic, version, token, tag.
inline constexpr std::size_t kHeaderSize = 4 + 4 + 16 + 4;
inline constexpr std::size_t kHandleSize = 8 + 4 + 8;
// Kind, handle, node or list id.
inline constexpr std::size_t kBodySize = 4 + kHandleSize + 8;
inline constexpr std::size_t kPayloadSize = kHeaderSize + kBodySize;
// A form row's tail: the source class's handle and the chain's count; its
// handles follow.
inline constexpr std::size_t kRowTailSize = kHandleSize + 4;

} // namespace transferlayout
