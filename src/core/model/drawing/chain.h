#pragma once

#include <algorithm>
#include <vector>

namespace quimbel {

/// `start`, then all the objects of the list that it reaches from neighbour to neighbour.
template <typename T>
std::vector<T*> connectedChain(auto& list, T& start, auto&& touch)
{
    std::vector<T*> chain{&start};
    for (std::size_t next = 0; next < chain.size(); ++next) {
        for (T& candidate : list) {
            if (touch(*chain[next], candidate) && std::ranges::count(chain, &candidate) == 0)
                chain.push_back(&candidate);
        }
    }
    return chain;
}

/// Which looks of a line spread along its chain.
struct LineLooks {
    bool width = true;
    bool color = true;
    bool style = true;

    void copy(const auto& from, auto& to) const
    {
        if (width)
            to.Width = from.Width;
        if (color)
            to.Color = from.Color;
        if (style)
            to.Style = from.Style;
    }
};

} // namespace quimbel
