/*
 * Seeds the engine from two 64-bit numbers and shapes its output into GUIDs.
 */
#include "bench/seededrandom.h"

SeededRandom::SeededRandom(std::uint64_t seed, std::uint64_t salt)
{
    // seed_seq keeps 32 bits of each value, so both numbers are split to let their upper halves
    // count.
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                           static_cast<std::uint32_t>(salt), static_cast<std::uint32_t>(salt >> 32)};
    engine_.seed(sequence);
}

vx::com::Guid SeededRandom::NewGuid()
{
    const std::uint64_t high = engine_();
    const std::uint64_t low = engine_();
    vx::com::Guid guid;
    guid.data1 = static_cast<std::uint32_t>(high >> 32);
    guid.data2 = static_cast<std::uint16_t>(high >> 16);
    // Forces the version digit to 4; data4[0] below gets the variant bits, so 0xFF becomes 0xBF.
    guid.data3 = static_cast<std::uint16_t>((high & 0x0FFF) | 0x4000);
    for (int i = 0; i < 8; ++i) guid.data4[i] = static_cast<std::uint8_t>(low >> (56 - 8 * i));
    guid.data4[0] = static_cast<std::uint8_t>((guid.data4[0] & 0x3F) | 0x80);
    return guid;
}
