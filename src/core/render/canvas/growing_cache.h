#pragma once

#include <QCache>
#include <QSet>

#include <utility>
#include <vector>

namespace quimbel {

/// The values used last, the least recently used pushed out first. When a value comes back after
/// it was pushed out, the cache was too small for what is being done over and over, and grows by
/// one: a paint that needs more values than the cache held keeps them all from one paint to the
/// next, where it would otherwise push out each of its own before its next use. Values that never
/// come back, as an export's, leave the cache at its size.
///
/// It remembers the keys of the last `largestSize` values kept, so it grows to that size at most.
template <typename Key, typename Value>
class GrowingCache {
public:
    GrowingCache(qsizetype startingSize, qsizetype largestSize)
        : kept_(startingSize), largestSize_(largestSize)
    {
    }

    const Value* find(const Key& key) const { return kept_.object(key); }

    /// For a key that `find` has just missed.
    void keep(const Key& key, Value value)
    {
        using ::qHash; // Qt's own, beside those that the key's namespace may hold.
        const size_t hash = qHash(key);
        const bool cameBack = seen_.contains(hash);
        if (cameBack && kept_.size() >= kept_.maxCost() && kept_.maxCost() < largestSize_)
            kept_.setMaxCost(kept_.maxCost() + 1);
        if (!cameBack)
            remember(hash);
        kept_.insert(key, new Value(std::move(value)));
    }

    /// How many values it holds at most, for now.
    qsizetype capacity() const { return kept_.maxCost(); }

private:
    /// Only the hashes, so that a key kept long ago costs a few bytes; a rare clash of two hashes
    /// costs one more place at most.
    void remember(size_t hash)
    {
        if (qsizetype(order_.size()) < largestSize_) {
            order_.push_back(hash);
        } else {
            seen_.remove(order_[oldest_]);
            order_[oldest_] = hash;
            oldest_ = (oldest_ + 1) % order_.size();
        }
        seen_.insert(hash);
    }

    QCache<Key, Value> kept_;
    qsizetype largestSize_;
    QSet<size_t> seen_;         ///< Of the keys kept, still held or pushed out since.
    std::vector<size_t> order_; ///< The same, in a ring, to forget the oldest first.
    std::size_t oldest_ = 0;
};

} // namespace quimbel
