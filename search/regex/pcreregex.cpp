// Compiles a translated pattern with PCRE2 and searches subjects with it under a shared budget of
// steps. The constructor builds the compiled code, match context and match data, and registers a
// callout that charges the budget as PCRE2 tries pattern items. StartSubject refills the budget
// and Search draws it down, answering Limit without searching once it is gone. Call StartSubject
// before the first Search of a new subject, or its searches get only what the previous subject
// left.
#define PCRE2_CODE_UNIT_WIDTH 32
#include "search/regex/pcreregex.h"

#include "globalinclude/vxbxrmodule.h"
#include "search/regex/patternmessages.h"

#include <pcre2.h>

#include <algorithm>
#include <new>

// What the searches of one subject have left to spend.
struct PcreWork {
    std::uint64_t stepsLeft = PcreRegex::kSubjectSteps;
    PCRE2_SIZE lastPosition = 0;
};

namespace {

// Enough for any text a user searches, and each worth a few milliseconds at
// most; past these a pattern is taken as not matching.
constexpr std::uint32_t kPcreMatchLimit = 1'000'000;
constexpr std::uint32_t kPcreDepthLimit = 100'000;
constexpr std::uint32_t kPcreHeapLimitKiB = 32 * 1024;
// Above the translator's own nesting bound plus the groups it adds around
// repeats and anchors, so that bound is the one users meet.
constexpr std::uint32_t kPcreParensNestLimit = 1000;

// Automatic callouts before every pattern item are what counts the work.
constexpr std::uint32_t kPcreCompileOptions = PCRE2_DOTALL | PCRE2_NEVER_UTF | PCRE2_NEVER_UCP |
                                              PCRE2_NEVER_BACKSLASH_C | PCRE2_MATCH_UNSET_BACKREF |
                                              PCRE2_AUTO_CALLOUT;

// Charges a step and the characters passed over since the last item, moving
// either way; a search past the bound ends with an error, which PCRE2 returns.
int ChargePcreWork(pcre2_callout_block* block, void* data)
{
    PcreWork& work = *static_cast<PcreWork*>(data);
    const PCRE2_SIZE at = block->current_position;
    // Positions are unsigned, so the smaller is taken from the larger. With lastPosition 10, an
    // item tried at 4 costs 1 + 6 = 7 steps, and the next one at 4 costs 1.
    const std::uint64_t cost = 1 + (at > work.lastPosition ? at - work.lastPosition : work.lastPosition - at);
    work.lastPosition = at;
    if (cost > work.stepsLeft) {
        // Zeroing the rest makes the bound stick: later calls of Search answer Limit at once until
        // StartSubject refills it. The negative return ends pcre2_match itself, where a positive
        // one would only make it backtrack.
        work.stepsLeft = 0;
        return PCRE2_ERROR_CALLOUT;
    }
    work.stepsLeft -= cost;
    return 0;
}

template <class T>
T* PcreNotNull(T* handle)
{
    if (handle == nullptr) throw std::bad_alloc();
    return handle;
}

std::wstring PcreErrorText(int code)
{
    PCRE2_UCHAR buffer[256];
    const int length = pcre2_get_error_message(code, buffer, sizeof buffer / sizeof buffer[0]);
    std::wstring text;
    for (int i = 0; i < length; ++i) text += static_cast<wchar_t>(buffer[i]);
    return text;
}

pcre2_code* PcreCompile(const std::string& pattern)
{
    std::unique_ptr<pcre2_compile_context, decltype(&pcre2_compile_context_free)> context(
        PcreNotNull(pcre2_compile_context_create(nullptr)), &pcre2_compile_context_free);
    pcre2_set_parens_nest_limit(context.get(), kPcreParensNestLimit);
    const std::u32string units(pattern.begin(), pattern.end());
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(units.data()), units.size(), kPcreCompileOptions,
                                     &error, &offset, context.get());
    if (code != nullptr) return code;
    // Lack of memory says nothing about the pattern, so it keeps its own message; other refusals
    // are logged with PCRE2's reason and raised as kUnexpected.
    if (error == PCRE2_ERROR_HEAP_FAILED) throw PatternError{patternmessage::kOutOfMemory};
    CVXBXRModule::Instance().WriteDebugOutput(vx::Format(L"PCRE2 refused the translated pattern %s at %ld: %ls\n",
                                                         pattern, static_cast<long>(offset), PcreErrorText(error)));
    throw PatternError{patternmessage::kUnexpected};
}

} // namespace

struct PcreRegex::Handles {
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{nullptr, &pcre2_code_free};
    std::unique_ptr<pcre2_match_context, decltype(&pcre2_match_context_free)> context{nullptr,
                                                                                      &pcre2_match_context_free};
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data{nullptr, &pcre2_match_data_free};
    // The match context holds this member's address as callout data, so it must not move: Handles
    // stays on the heap, and StartSubject assigns into work in place.
    PcreWork work;
};

PcreRegex::PcreRegex(const std::string& pattern, std::size_t groupCount)
    : handles_(std::make_unique<Handles>()), groupCount_(groupCount)
{
    try {
        handles_->code.reset(PcreCompile(pattern));
        handles_->context.reset(PcreNotNull(pcre2_match_context_create(nullptr)));
        pcre2_set_match_limit(handles_->context.get(), kPcreMatchLimit);
        pcre2_set_depth_limit(handles_->context.get(), kPcreDepthLimit);
        pcre2_set_callout(handles_->context.get(), &ChargePcreWork, &handles_->work);
        pcre2_set_heap_limit(handles_->context.get(), kPcreHeapLimitKiB);
        // Sized from the compiled code, which must therefore exist first; the vector then has room
        // for every capture group.
        handles_->data.reset(PcreNotNull(pcre2_match_data_create_from_pattern(handles_->code.get(), nullptr)));
    } catch (const std::bad_alloc&) {
        throw PatternError{patternmessage::kOutOfMemory};
    }
}

PcreRegex::~PcreRegex() = default;

void PcreRegex::StartSubject(std::size_t length) const
{
    // The two terms meet at 200,000 / 64 = 3,125 characters: a shorter subject gets 200,000 steps,
    // one of 10,000 characters gets 640,000.
    handles_->work = PcreWork{.stepsLeft = std::max<std::uint64_t>(kSubjectSteps, kStepsPerCharacter * length)};
}

PcreRegex::Outcome PcreRegex::Search(const std::u32string& subject, std::size_t start, PatternMatch& match) const
{
    // A start equal to the size is let through, since an empty match can lie at the very end.
    if (start > subject.size()) return Outcome::NoMatch;
    if (handles_->work.stepsLeft == 0) return Outcome::Limit;
    // Otherwise the first item would also be charged for the distance from where the previous
    // search stopped.
    handles_->work.lastPosition = start;
    const int rc = pcre2_match(handles_->code.get(), reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(),
                               start, 0, handles_->data.get(), handles_->context.get());
    if (rc == PCRE2_ERROR_NOMATCH) return Outcome::NoMatch;
    if (rc < 0) return Outcome::Limit;
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(handles_->data.get());
    match.whole = {ovector[0], ovector[1]};
    match.groups.assign(groupCount_, std::nullopt);
    // For a match, rc is one more than the highest group set. With three groups and only the
    // second set, rc is 3: group 1 is skipped as PCRE2_UNSET, group 2 goes to groups[1], and group
    // 3 is not reached and stays nullopt.
    for (std::size_t group = 1; group <= groupCount_ && group < static_cast<std::size_t>(rc); ++group) {
        if (ovector[2 * group] == PCRE2_UNSET) continue;
        match.groups[group - 1] = PatternMatch::Range{ovector[2 * group], ovector[2 * group + 1]};
    }
    return Outcome::Matched;
}
