#pragma once

#include "core/foundation/text/translate.h"
#include "core/model/object/object_positions.h"
#include "core/model/object/parallel_condition.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

namespace quimbel {

/// A viewing list: objects that are owned elsewhere.
template <typename T>
using Selection = std::vector<T*>;

/// The contents of a list at one moment. Successive snapshots share the unchanged objects.
using ListSnapshot = std::shared_ptr<const std::vector<std::shared_ptr<const void>>>;

/// What undo needs of a list, whatever it holds.
class AnyList {
public:
    virtual ~AnyList() = default;

    /// Gives the very same snapshot as last time when nothing changed.
    virtual ListSnapshot capture() = 0;
    /// Objects that the snapshot shares with the last capture keep their addresses.
    virtual void restore(const ListSnapshot& snapshot) = 0;
    /// Forgets what was derived from the objects' folios.
    virtual void reindex() {}
    /// The same, but only if an object has changed folio since it was derived.
    virtual void refreshIndex() { reindex(); }
    /// Whether the address is the list's, or lies inside one of its objects.
    virtual bool holds(const void* address) const = 0;

protected:
    AnyList() = default;
    AnyList(const AnyList&) = default;
    AnyList& operator=(const AnyList&) = default;
};

[[noreturn]] void throwBadIndex(int index);

/// The next and the previous index in a ring of `count`.
int IndexSuivant(int index, int count);
int IndexPrecedent(int index, int count);

/// An owning list. It copies deeply, iterates as `T&`, and its objects never change address.
template <typename T, typename Interface = AnyList>
class TListObjet : public Interface {
    struct Slot {
        std::unique_ptr<T> live;
        std::shared_ptr<const void> saved; ///< The copy of it in the last snapshot.
    };

    template <typename Object>
    class Iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Object*;
        using reference = Object&;

        Iterator() = default;
        explicit Iterator(const Slot* slot) : slot_(slot) {}

        Object& operator*() const { return *slot_->live; }
        Object* operator->() const { return slot_->live.get(); }
        Iterator& operator++() { return *this = Iterator(slot_ + 1); }
        Iterator& operator--() { return *this = Iterator(slot_ - 1); }
        Iterator operator++(int) { return Iterator(slot_++); }
        Iterator operator--(int) { return Iterator(slot_--); }
        bool operator==(const Iterator&) const = default;

    private:
        const Slot* slot_ = nullptr;
    };

public:
    using value_type = T;

    TListObjet() = default;
    TListObjet(const TListObjet& other) : Interface() { Ajouter(other); }
    TListObjet(TListObjet&&) noexcept = default;
    TListObjet& operator=(const TListObjet& other)
    {
        if (this != &other) {
            clear();
            Ajouter(other);
        }
        return *this;
    }
    TListObjet& operator=(TListObjet&&) noexcept = default;

    bool operator==(const TListObjet& other) const
    {
        return std::equal(begin(), end(), other.begin(), other.end());
    }

    int size() const { return int(slots_.size()); }
    bool empty() const { return slots_.empty(); }
    bool IndexValide(int index) const { return index >= 0 && index < size(); }

    /// A bad index is an Error.
    T& operator[](int index) { return *slots_[checked(index)].live; }
    const T& operator[](int index) const { return *slots_[checked(index)].live; }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[size() - 1]; }
    const T& back() const { return (*this)[size() - 1]; }

    Iterator<T> begin() { return Iterator<T>(slots_.data()); }
    Iterator<T> end() { return Iterator<T>(slots_.data() + size()); }
    Iterator<const T> begin() const { return Iterator<const T>(slots_.data()); }
    Iterator<const T> end() const { return Iterator<const T>(slots_.data() + size()); }

    /// By address; -1 when the object is not in the list.
    int indexOf(const T* object) const
    {
        return positions_.find(object, size(), [this](int index) { return pointerAt(index); });
    }

    T& push_back(T object)
    {
        slots_.push_back({std::make_unique<T>(std::move(object)), {}});
        return *slots_.back().live;
    }

    T& insert(int index, T object)
    {
        const auto place = index == size() ? slots_.end() : slots_.begin() + checked(index);
        T& inserted = *slots_.insert(place, {std::make_unique<T>(std::move(object)), {}})->live;
        slotsMoved();
        return inserted;
    }

    /// Appends copies.
    void Ajouter(const TListObjet& source)
    {
        for (int index = 0, count = source.size(); index < count; ++index)
            push_back(source[index]);
    }

    void removeAt(int index)
    {
        slots_.erase(slots_.begin() + checked(index));
        slotsMoved();
    }

    /// Nothing happens when the object is not in the list. For many objects, use `removeIf`.
    void remove(const T* object)
    {
        if (const int index = indexOf(object); index >= 0)
            removeAt(index);
    }

    /// Returns how many were removed.
    int removeIf(auto&& unwanted)
    {
        const auto removed =
            std::erase_if(slots_, [&](const Slot& slot) { return unwanted(*slot.live); });
        if (removed > 0)
            slotsMoved();
        return int(removed);
    }

    void clear()
    {
        slots_.clear();
        slotsMoved();
    }

    void move(int from, int to)
    {
        const auto source = slots_.begin() + checked(from);
        const auto target = slots_.begin() + checked(to);
        if (from < to)
            std::rotate(source, source + 1, target + 1);
        else
            std::rotate(target, source, source + 1);
        slotsMoved();
    }

    void InverserOrdre()
    {
        std::reverse(slots_.begin(), slots_.end());
        slotsMoved();
    }

    /// Stable. `less` must be a strict weak order.
    void sort(auto&& less)
    {
        std::stable_sort(slots_.begin(), slots_.end(),
                         [&](const Slot& a, const Slot& b) { return less(*a.live, *b.live); });
        slotsMoved();
    }

    Selection<T> select(auto&& wanted) { return selectFrom<T>(*this, wanted); }
    Selection<const T> select(auto&& wanted) const { return selectFrom<const T>(*this, wanted); }

    /// All of them.
    Selection<T> pointers()
    {
        return select([](const T&) { return true; });
    }
    Selection<const T> pointers() const
    {
        return select([](const T&) { return true; });
    }

    ListSnapshot capture() override
    {
        const std::vector<char> kept = holdsForEach(slots_.size(), [this](std::size_t index) {
            const Slot& slot = slots_[index];
            return slot.saved && savedObject(slot.saved) == *slot.live;
        });
        bool changed = !last_ || last_->size() != slots_.size();
        for (std::size_t index = 0; index < slots_.size(); ++index) {
            Slot& slot = slots_[index];
            if (!kept[index])
                slot.saved = std::make_shared<const T>(*slot.live);
            changed = changed || (*last_)[index] != slot.saved;
        }
        if (changed) {
            auto objects = std::make_shared<std::vector<std::shared_ptr<const void>>>();
            objects->reserve(slots_.size());
            for (const Slot& slot : slots_)
                objects->push_back(slot.saved);
            last_ = std::move(objects);
        }
        return last_;
    }

    void restore(const ListSnapshot& snapshot) override
    {
        matchSlotsTo(*snapshot);
        const std::vector<char> kept = holdsForEach(slots_.size(), [this](std::size_t index) {
            const Slot& slot = slots_[index];
            return slot.live && savedObject(slot.saved) == *slot.live;
        });
        for (std::size_t index = 0; index < slots_.size(); ++index) {
            Slot& slot = slots_[index];
            if (!slot.live)
                slot.live = std::make_unique<T>(savedObject(slot.saved));
            else if (!kept[index])
                *slot.live = savedObject(slot.saved);
        }
        last_ = snapshot;
        slotsMoved();
    }

    bool holds(const void* address) const override
    {
        const auto inside = [at = std::uintptr_t(address)](const void* object, std::size_t size) {
            const auto first = std::uintptr_t(object);
            return at >= first && at < first + size;
        };
        return inside(this, sizeof(*this)) || std::ranges::any_of(slots_, [&](const Slot& slot) {
                   return inside(slot.live.get(), sizeof(T));
               });
    }

protected:
    T* pointerAt(int index) const { return slots_[index].live.get(); }

private:
    /// Every change that moves, removes or replaces slots ends here; appending needs neither.
    void slotsMoved()
    {
        positions_.forget();
        this->reindex();
    }

    int checked(int index) const
    {
        if (!IndexValide(index))
            throwBadIndex(index);
        return index;
    }

    static const T& savedObject(const std::shared_ptr<const void>& saved)
    {
        return *static_cast<const T*>(saved.get());
    }

    template <typename Object>
    static Selection<Object> selectFrom(auto& list, auto& wanted)
    {
        Selection<Object> found;
        for (Object& object : list) {
            if (wanted(object))
                found.push_back(&object);
        }
        return found;
    }

    /// Makes one slot per saved object, with the live object that it was copied from, if any.
    void matchSlotsTo(const std::vector<std::shared_ptr<const void>>& saved)
    {
        std::size_t common = 0;
        while (common < std::min(saved.size(), slots_.size()) &&
               slots_[common].saved == saved[common])
            ++common;

        std::unordered_map<const void*, std::unique_ptr<T>> displaced;
        for (std::size_t index = common; index < slots_.size(); ++index)
            displaced[slots_[index].saved.get()] = std::move(slots_[index].live);
        slots_.resize(common);
        for (std::size_t index = common; index < saved.size(); ++index)
            slots_.push_back({std::move(displaced[saved[index].get()]), saved[index]});
    }

    std::vector<Slot> slots_;
    ListSnapshot last_;
    ObjectPositions positions_;
};

} // namespace quimbel
