#pragma once

#include "search/regex/compiledpattern.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// A translated pattern compiled by PCRE2 (32-bit code units, no UTF), searched
// under a bound on the work of all the searches of one subject together, with
// match, depth and heap limits behind it: PCRE2's own limits count afresh at
// every start position, so alone they let a text of some thousand characters
// run for minutes.
class PcreRegex {
public:
    // Limit also when the search ran out of memory.
    using Outcome = SearchOutcome;

    // Raises PatternError when PCRE2 refuses the pattern.
    PcreRegex(const std::string& pattern, std::size_t groupCount);
    ~PcreRegex();
    PcreRegex(const PcreRegex&) = delete;
    PcreRegex& operator=(const PcreRegex&) = delete;

    // The work the searches of one subject may do together, in steps: one for
    // each pattern item tried and one for each character passed over between
    // two items, so that a repeat scanning a long text counts what it scans.
    // A long subject may spend a number of steps per character, so that a scan
    // of it, or a replace of every character, always completes, while work
    // that grows faster than the subject is still given up.
    static constexpr std::uint64_t kSubjectSteps = 200'000;
    static constexpr std::uint64_t kStepsPerCharacter = 64;

    // Starts the bound afresh for a subject of the length: every search until
    // the next call shares it.
    void StartSubject(std::size_t length) const;
    // Searches the subject from start; on a match fills the whole range and one
    // entry per group. Keeps its match data and its work between calls, so one
    // thread at a time.
    Outcome Search(const std::u32string& subject, std::size_t start, PatternMatch& match) const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
    std::size_t groupCount_;
};
