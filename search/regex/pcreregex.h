#pragma once

#include "search/regex/compiledpattern.h"

#include <cstddef>
#include <memory>
#include <string>

// A translated pattern compiled by PCRE2 (32-bit code units, no UTF), searched
// under a match limit and a heap limit.
class PcreRegex {
public:
    // Limit also when the search ran out of memory.
    using Outcome = SearchOutcome;

    // Raises PatternError when PCRE2 refuses the pattern.
    PcreRegex(const std::string& pattern, std::size_t groupCount);
    ~PcreRegex();
    PcreRegex(const PcreRegex&) = delete;
    PcreRegex& operator=(const PcreRegex&) = delete;

    // Searches the subject from start; on a match fills the whole range and one
    // entry per group. Keeps its match data between calls, so one thread at a time.
    Outcome Search(const std::u32string& subject, std::size_t start, PatternMatch& match) const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles_;
    std::size_t groupCount_;
};
