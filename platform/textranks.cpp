#include "platform/textranks.h"

#include "platform/nocase.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace textranks {

// A text while it is ranked: three of its characters from the depth reached,
// packed so that comparing keys compares those characters, and where it stands
// among the texts. Sorting these small records instead of the texts keeps a
// sort's comparisons within one contiguous array: texts of a large list lie
// all over the heap, and a comparison of two of them costs two cache misses.
struct Keyed {
    std::uint64_t key;
    std::uint32_t text;
};

constexpr std::size_t kKeyChars = 3;
constexpr unsigned kCharBits = 21;
// A character packs as its value plus one, so that the end of a text (zero)
// comes before every character; a value that does not fit has no key.
constexpr std::uint64_t kLargestPacked = (std::uint64_t{1} << kCharBits) - 1;
constexpr std::uint64_t kNoKey = ~std::uint64_t{0};

// The key of the text's characters from depth on; kNoKey when one of them does
// not pack. A key holding an end stands for the whole rest of its text.
std::uint64_t KeyAt(std::wstring_view text, std::size_t depth)
{
    std::uint64_t key = 0;
    for (std::size_t at = depth; at < depth + kKeyChars; ++at) {
        std::uint64_t packed = 0;
        if (at < text.size()) {
            const auto value = static_cast<std::int64_t>(text[at]);
            if (value < 0 || value + 1 > static_cast<std::int64_t>(kLargestPacked)) return kNoKey;
            packed = static_cast<std::uint64_t>(value) + 1;
        }
        key = (key << kCharBits) | packed;
    }
    return key;
}

bool KeyHoldsEnd(std::uint64_t key) { return (key & kLargestPacked) == 0; }

// Keys often come nearly in order (a list stored sorted with a few rows
// added at its end): up to this many ascending runs after the first are
// merged into it one by one, each in time linear in the group; a group of
// more runs is sorted.
constexpr int kMergedRuns = 8;

void SortByKey(std::vector<Keyed>::iterator first, std::vector<Keyed>::iterator last)
{
    const auto byKey = [](const Keyed& a, const Keyed& b) { return a.key < b.key; };
    auto sortedEnd = std::is_sorted_until(first, last, byKey);
    for (int merged = 0; sortedEnd != last; ++merged) {
        if (merged == kMergedRuns) {
            std::sort(first, last, byKey);
            return;
        }
        const auto runEnd = std::is_sorted_until(sortedEnd, last, byKey);
        std::inplace_merge(first, sortedEnd, runEnd, byKey);
        sortedEnd = runEnd;
    }
}

struct Group {
    std::size_t begin;
    std::size_t end;
    std::size_t depth;
};

class Ranker {
public:
    explicit Ranker(std::span<const std::wstring_view> texts)
        : texts_(texts), records_(texts.size()), sameAsBefore_(texts.size(), false)
    {
        for (std::size_t at = 0; at < texts.size(); ++at) records_[at].text = static_cast<std::uint32_t>(at);
    }

    std::vector<int> Ranks()
    {
        if (!records_.empty()) pending_.push_back({0, records_.size(), 0});
        while (!pending_.empty()) {
            const Group group = pending_.back();
            pending_.pop_back();
            Order(group);
        }
        std::vector<int> ranks(records_.size());
        int rank = 0;
        for (std::size_t at = 0; at < records_.size(); ++at) {
            if (at > 0 && !sameAsBefore_[at]) ++rank;
            ranks[records_[at].text] = rank;
        }
        return ranks;
    }

private:
    // Orders a group of texts that agree up to the depth, by their next
    // characters; texts that agree on those too form the groups of the next
    // depth, and texts that ended together are equal.
    void Order(const Group& group)
    {
        if (group.end - group.begin < 2) return;
        bool keyed = true;
        for (std::size_t at = group.begin; at < group.end; ++at) {
            Keyed& record = records_[at];
            record.key = KeyAt(texts_[record.text], group.depth);
            keyed = keyed && record.key != kNoKey;
        }
        if (!keyed) {
            OrderByTexts(group);
            return;
        }
        const auto first = records_.begin() + static_cast<std::ptrdiff_t>(group.begin);
        const auto last = records_.begin() + static_cast<std::ptrdiff_t>(group.end);
        SortByKey(first, last);
        for (std::size_t run = group.begin; run < group.end;) {
            std::size_t runEnd = run + 1;
            while (runEnd < group.end && records_[runEnd].key == records_[run].key) ++runEnd;
            if (KeyHoldsEnd(records_[run].key)) {
                std::fill(sameAsBefore_.begin() + static_cast<std::ptrdiff_t>(run + 1),
                          sameAsBefore_.begin() + static_cast<std::ptrdiff_t>(runEnd), true);
            } else {
                pending_.push_back({run, runEnd, group.depth + kKeyChars});
            }
            run = runEnd;
        }
    }

    // The rare group holding a character that does not pack: its texts
    // compared whole.
    void OrderByTexts(const Group& group)
    {
        const auto first = records_.begin() + static_cast<std::ptrdiff_t>(group.begin);
        const auto last = records_.begin() + static_cast<std::ptrdiff_t>(group.end);
        std::sort(first, last, [this](const Keyed& a, const Keyed& b) { return texts_[a.text] < texts_[b.text]; });
        for (std::size_t at = group.begin + 1; at < group.end; ++at) {
            sameAsBefore_[at] = texts_[records_[at - 1].text] == texts_[records_[at].text];
        }
    }

    std::span<const std::wstring_view> texts_;
    std::vector<Keyed> records_;
    std::vector<bool> sameAsBefore_;
    std::vector<Group> pending_;
};

} // namespace textranks

std::vector<int> RankTexts(std::span<const std::wstring_view> texts)
{
    return textranks::Ranker(texts).Ranks();
}

// Each rank's count becomes the first position of its ranks, handed out from
// the smallest rank up or from the largest down.
std::vector<std::size_t> OrderOfRanks(std::span<const int> ranks, bool descending)
{
    const int largest = ranks.empty() ? -1 : *std::max_element(ranks.begin(), ranks.end());
    std::vector<std::size_t> starts(static_cast<std::size_t>(largest) + 1, 0);
    for (const int rank : ranks) ++starts[static_cast<std::size_t>(rank)];
    std::size_t next = 0;
    const auto handOut = [&next](std::size_t& count) { next += std::exchange(count, next); };
    if (descending) {
        std::for_each(starts.rbegin(), starts.rend(), handOut);
    } else {
        std::for_each(starts.begin(), starts.end(), handOut);
    }
    std::vector<std::size_t> order(ranks.size());
    for (std::size_t at = 0; at < ranks.size(); ++at) order[starts[static_cast<std::size_t>(ranks[at])]++] = at;
    return order;
}

std::wstring FoldedKey(std::wstring_view text)
{
    std::wstring key;
    AppendFoldedKey(key, text);
    return key;
}

void AppendFoldedKey(std::wstring& keys, std::wstring_view text)
{
    const std::size_t start = keys.size();
    keys.resize(start + text.size());
    std::transform(text.begin(), text.end(), keys.begin() + static_cast<std::ptrdiff_t>(start), vx::FoldAscii);
}
