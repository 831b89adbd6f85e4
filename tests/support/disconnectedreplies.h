#pragma once

#include "support/dispatchcall.h"

#include <gtest/gtest.h>

namespace vxtest {

inline constexpr wchar_t kDisconnected[] = L"This object has been disconnected";
inline constexpr wchar_t kDisconnectedErrorText[] =
    L"<VXError Desc=\"This object has been disconnected\" HR=\"E_UNEXPECTED\" />";

// Every case (a name and the reply of one member) is the disconnect error that
// a wrapper answers once its item is gone.
template <class Cases>
void ExpectEveryReplyDisconnected(const Cases& cases)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.reply.hr, E_UNEXPECTED);
        EXPECT_EQ(c.reply.errorText, kDisconnectedErrorText);
    }
}

} // namespace vxtest
