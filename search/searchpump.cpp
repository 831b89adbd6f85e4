#include "search/searchpump.h"

#include <chrono>
#include <utility>

SearchPump::SearchPump(Callback callback, Clock clock, std::int32_t interval)
    : callback_(std::move(callback)), clock_(std::move(clock)), interval_(interval)
{
    if (clock_) lastRun_ = clock_();
}

SearchPump::Clock SearchPump::SteadyClock()
{
    return [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    };
}

void SearchPump::Step()
{
    if (counter_ > interval_ || TimeHasPassed()) {
        Run();
    } else {
        ++counter_;
    }
}

bool SearchPump::TimeHasPassed() const { return clock_ && clock_() - lastRun_ >= kRunEveryMilliseconds; }

void SearchPump::Run()
{
    counter_ = 0;
    if (callback_) callback_();
    // Measured from the end of the run, so a slow run is not followed by another at once.
    if (clock_) lastRun_ = clock_();
}
