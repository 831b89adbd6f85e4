#pragma once

#include <cstddef>
#include <cstdint>

// One message of the consistency check. Each placeholder of the format ("%ls",
// or "%s" in two rows, both taking a wide text) takes one message argument, in
// order.
struct CheckMessage {
    std::int32_t id;        // the number by which a check asks for the message
    std::int32_t severity;  // 2 warning, 3 error
    const wchar_t* code;    // shown with the line, e.g. "E-C101"; null only in the end record
    const wchar_t* format;
};

inline constexpr std::size_t kCheckMessageRows = 70;

// The one table every check reports through, followed by an end record
// {70, 3, no code, no format}.
extern const CheckMessage g_CheckMessages[kCheckMessageRows + 1];

// The row with this id, or null when the table has none; the end record never matches.
const CheckMessage* FindCheckMessage(std::int32_t id);
