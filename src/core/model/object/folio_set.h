#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

namespace quimbel {

inline constexpr int maxFolioCount = 3000;

/// A choice of folios by index. Iterates in increasing order.
class TSetFolio {
public:
    TSetFolio() = default;
    TSetFolio(std::initializer_list<int> folios);

    /// The first `count` folios.
    static TSetFolio all(int count);

    /// An index that no document can have is an Error.
    void add(int folio);
    void remove(int folio);
    bool contains(int folio) const;

    bool empty() const { return members_.empty(); }
    int size() const { return int(members_.size()); }
    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

    /// Both give 0 for the empty set.
    int first() const { return empty() ? 0 : members_.front(); }
    int last() const { return empty() ? 0 : members_.back(); }

    bool operator==(const TSetFolio&) const = default;

private:
    std::vector<int> members_;
};

} // namespace quimbel
