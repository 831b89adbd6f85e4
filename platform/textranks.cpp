#include "platform/textranks.h"

#include "platform/nocase.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

std::vector<int> RankTexts(std::span<const std::wstring_view> texts)
{
    std::vector<std::size_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [texts](std::size_t a, std::size_t b) { return texts[a] < texts[b]; });
    std::vector<int> ranks(texts.size());
    int rank = 0;
    for (std::size_t at = 0; at < order.size(); ++at) {
        if (at > 0 && texts[order[at - 1]] != texts[order[at]]) ++rank;
        ranks[order[at]] = rank;
    }
    return ranks;
}

std::wstring FoldedKey(std::wstring_view text)
{
    std::wstring key(text);
    std::transform(key.begin(), key.end(), key.begin(), vx::FoldAscii);
    return key;
}
