#pragma once

#include <cstdint>
#include <functional>
#include <utility>

// Lets the window breathe during a long search: every so many items the
// search hands control to the pump, which dispatches what is pending, a press
// of Cancel included. The pump must never run anything that changes the store.
class SearchPump {
public:
    using Callback = std::function<void()>;

    explicit SearchPump(Callback callback = {}, std::int32_t interval = 1000)
        : callback_(std::move(callback)), interval_(interval)
    {
    }

    // Called before each item a search examines: the pump runs before the
    // interval + 2nd item and after every interval + 2 further ones.
    void Step()
    {
        if (counter_ > interval_) {
            counter_ = 0;
            if (callback_) callback_();
        } else {
            ++counter_;
        }
    }

private:
    Callback callback_;
    std::int32_t interval_;
    std::int32_t counter_ = 0;
};
