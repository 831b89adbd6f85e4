#include "search/regex/compiledpattern.h"

CompiledPattern::CompiledPattern(std::wstring_view, bool, bool)
{
    throw PatternError{L"An unspecified fatal error occurred"};
}

CompiledPattern::~CompiledPattern() = default;

std::optional<PatternMatch> CompiledPattern::Search(std::wstring_view, std::size_t) const { return std::nullopt; }

std::size_t CompiledPattern::GroupCount() const { return 0; }
