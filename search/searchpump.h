#pragma once

#include <cstdint>
#include <functional>

// Lets the window breathe during a long search: before each item the search
// examines it hands control to the pump, which runs its callback, dispatching
// what is pending, a press of Cancel included. It runs every so many items
// and, with a clock, also once some time has passed since it last ran, so a
// search whose every item is slow to test still answers at once. The pump must
// never run anything that changes the store.
class SearchPump {
public:
    using Callback = std::function<void()>;
    // Milliseconds on a clock that never goes back.
    using Clock = std::function<std::int64_t()>;

    // The most time between two runs that a pump with a clock lets pass.
    static constexpr std::int64_t kRunEveryMilliseconds = 50;
    static constexpr std::int32_t kItemsBetweenRuns = 1000;

    // A pump that runs nothing.
    SearchPump() = default;
    // Without a clock the pump runs by the count of items alone.
    explicit SearchPump(Callback callback, Clock clock = {}, std::int32_t interval = kItemsBetweenRuns);

    // The machine's steady clock.
    static Clock SteadyClock();

    // Called before each item a search examines: the pump runs before the
    // interval + 2nd item and after every interval + 2 further ones, and
    // sooner when the clock says its time has passed.
    void Step();

private:
    bool TimeHasPassed() const;
    void Run();

    Callback callback_;
    Clock clock_;
    std::int32_t interval_ = kItemsBetweenRuns;
    std::int32_t counter_ = 0;
    std::int64_t lastRun_ = 0;
};
