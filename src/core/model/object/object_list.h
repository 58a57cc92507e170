#pragma once

#include "core/foundation/text/translate.h"
#include "core/model/object/change_marks.h"
#include "core/model/object/object_positions.h"
#include "core/model/object/parallel_condition.h"
#include "core/model/object/saved_objects.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace quimbel {

/// A viewing list: objects that are owned elsewhere.
template <typename T>
using Selection = std::vector<T*>;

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
    /// The same, for the objects from `first` on.
    virtual void reindexFrom(int /*first*/) { reindex(); }
    /// The same, but only if an object has changed folio since it was derived.
    virtual void refreshIndex() { reindex(); }
    /// Whether the address is the list's, or lies inside one of its objects.
    virtual bool holds(const void* address) const = 0;

    /// The object at that address, or any object when it is the list's own, is to be written
    /// through a pointer that the list did not hand out for writing. False when the address is
    /// neither the list's nor one of its objects'.
    virtual bool markChanged(const void* address) = 0;
    /// The same for the object that the address lies inside, which takes a walk of the list.
    virtual bool markChangedWithin(const void* address) = 0;
    /// Every object may be written.
    virtual void markAllChanged() = 0;

    /// The places, ascending, whose objects the list's follower must look at again: those reached
    /// for writing, and every one from the first place where objects were added, moved or
    /// removed, since it last asked. A follower is what a list's owner keeps from its objects
    /// between questions (the symbols' folded names, the folios' texts); a list has one.
    virtual std::vector<int> takeFollowerChanges() const = 0;

protected:
    AnyList() = default;
    AnyList(const AnyList&) = default;
    AnyList& operator=(const AnyList&) = default;
};

[[noreturn]] void throwBadIndex(int index);
/// An object was changed through a pointer kept from before the last look of undo or of the
/// index, which that look could not see.
[[noreturn]] void throwUnseenChange(const std::type_info& kind, int index, const char* reader);

/// The next and the previous index in a ring of `count`.
int IndexSuivant(int index, int count);
int IndexPrecedent(int index, int count);

/// An owning list. It copies deeply, iterates as `T&`, and its objects never change address.
///
/// Undo, the index and the follower look again only at objects that the list handed out for
/// writing since they last looked: through `operator[]`, `front`, `back`, `select`, `pointers`, a
/// non-constant iteration (every object), what `push_back` and `insert` give, `change` and
/// `EditScope::change`. Debug builds check every other object at each look, and throw when one
/// changed unseen.
template <typename T, typename Interface = AnyList>
class TListObjet : public Interface {
    static constexpr ChangeMarks::Flags undoFlag = 1;
    static constexpr ChangeMarks::Flags indexFlag = 2;
    static constexpr ChangeMarks::Flags followerFlag = 4;

    struct Slot {
        std::unique_ptr<T> live;
        SavedObjects::Entry saved; ///< The copy of it in the last snapshot.
        /// The follower asks through a constant list.
        mutable ChangeMarks::Flags marks = 0;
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
    T& operator[](int index) { return *touched(checked(index)).live; }
    const T& operator[](int index) const { return *slots_[checked(index)].live; }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[size() - 1]; }
    const T& back() const { return (*this)[size() - 1]; }

    /// Every object may be written through what it gives.
    Iterator<T> begin()
    {
        markAllChanged();
        return Iterator<T>(slots_.data());
    }
    Iterator<T> end() { return Iterator<T>(slots_.data() + size()); }
    Iterator<const T> begin() const { return Iterator<const T>(slots_.data()); }
    Iterator<const T> end() const { return Iterator<const T>(slots_.data() + size()); }

    /// By address; -1 when the object is not in the list.
    int indexOf(const T* object) const
    {
        return positions_.find(object, size(), [this](int index) { return pointerAt(index); });
    }

    /// An object of the list that a look-up gave constant, handed out for writing. An object
    /// that is not in the list is an Error.
    T& change(const T& object) { return *touched(checked(indexOf(&object))).live; }

    T& push_back(T object) { return adopt(std::make_unique<T>(std::move(object))); }

    /// Room for `count` objects in all, for many appended at once: the slots then grow once, to
    /// their final size, rather than at each doubling.
    void reserve(int count) { slots_.reserve(std::size_t(count)); }

    /// Takes an object made elsewhere, as readers on other threads make them, without moving it.
    T& adopt(std::unique_ptr<T> object)
    {
        undoMarks_.moved(size());
        indexMarks_.moved(size());
        followerMarks_.moved(size());
        slots_.push_back({std::move(object), {}});
        return *slots_.back().live;
    }

    T& insert(int index, T object)
    {
        if (index == size())
            return push_back(std::move(object));
        slotsMoving(checked(index));
        const auto place = slots_.begin() + index;
        return *slots_.insert(place, {std::make_unique<T>(std::move(object)), {}})->live;
    }

    /// Appends copies.
    void Ajouter(const TListObjet& source)
    {
        for (int index = 0, count = source.size(); index < count; ++index)
            push_back(source[index]);
    }

    void removeAt(int index)
    {
        slotsMoving(checked(index));
        slots_.erase(slots_.begin() + index);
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
        const auto isUnwanted = [&](const Slot& slot) {
            return unwanted(std::as_const(*slot.live));
        };
        const auto first = std::find_if(slots_.begin(), slots_.end(), isUnwanted);
        if (first == slots_.end())
            return 0;
        slotsMoving(int(first - slots_.begin()));
        // Each object is asked once: a test may note what it removes.
        auto kept = first;
        for (auto slot = std::next(first); slot != slots_.end(); ++slot) {
            if (!isUnwanted(*slot))
                *kept++ = std::move(*slot);
        }
        const auto removed = slots_.end() - kept;
        slots_.erase(kept, slots_.end());
        return int(removed);
    }

    void clear()
    {
        slotsMoving(0);
        slots_.clear();
    }

    void move(int from, int to)
    {
        slotsMoving(std::min(checked(from), checked(to)));
        const auto source = slots_.begin() + from;
        const auto target = slots_.begin() + to;
        if (from < to)
            std::rotate(source, source + 1, target + 1);
        else
            std::rotate(target, source, source + 1);
    }

    void InverserOrdre()
    {
        slotsMoving(0);
        std::reverse(slots_.begin(), slots_.end());
    }

    /// Stable. `less` must be a strict weak order.
    void sort(auto&& less)
    {
        slotsMoving(0);
        std::stable_sort(slots_.begin(), slots_.end(),
                         [&](const Slot& a, const Slot& b) { return less(*a.live, *b.live); });
    }

    /// Only the objects chosen may be written through what it gives.
    Selection<T> select(auto&& wanted)
    {
        Selection<T> found;
        for (int index = 0; index < size(); ++index) {
            if (wanted(std::as_const(*slots_[std::size_t(index)].live)))
                found.push_back(touched(index).live.get());
        }
        return found;
    }
    Selection<const T> select(auto&& wanted) const
    {
        Selection<const T> found;
        for (const Slot& slot : slots_) {
            if (wanted(std::as_const(*slot.live)))
                found.push_back(slot.live.get());
        }
        return found;
    }

    /// All of them.
    Selection<T> pointers()
    {
        markAllChanged();
        return allPointers<T>();
    }
    Selection<const T> pointers() const { return allPointers<const T>(); }

    ListSnapshot capture() override
    {
#ifndef NDEBUG
        expectUnmarkedUnchanged("undo");
#endif
        const std::vector<int> pending = undoMarks_.pending(size());
        const std::vector<char> kept = holdsForEach(pending.size(), [&](std::size_t at) {
            const Slot& slot = slots_[std::size_t(pending[at])];
            return slot.saved &&
                   (!(slot.marks & undoFlag) || savedObject(slot.saved) == *slot.live);
        });
        for (std::size_t at = 0; at < pending.size(); ++at) {
            Slot& slot = slots_[std::size_t(pending[at])];
            if (!kept[at])
                slot.saved = std::make_shared<const T>(*slot.live);
            slot.marks &= ~undoFlag;
        }
        undoMarks_.settle(size());
        last_ = SavedObjects::following(
            last_, size(),
            pending, [this](int index) -> const auto& { return slots_[std::size_t(index)].saved; });
        return last_;
    }

    void restore(const ListSnapshot& snapshot) override
    {
#ifndef NDEBUG
        expectUnmarkedUnchanged("undo");
#endif
        const std::vector<int> pending = undoMarks_.pending(size());
        const Matched matched = matchSlotsTo(*snapshot);
        const std::vector<int> places = matched.placesOf(pending, size());
        const std::vector<char> kept = holdsForEach(places.size(), [&](std::size_t at) {
            const Slot& slot = slots_[std::size_t(places[at])];
            return slot.live && (!(slot.marks & undoFlag) || savedObject(slot.saved) == *slot.live);
        });
        for (std::size_t at = 0; at < places.size(); ++at) {
            Slot& slot = slots_[std::size_t(places[at])];
            if (!slot.live) {
                slot.live = std::make_unique<T>(savedObject(slot.saved));
            } else if (!kept[at]) {
                *slot.live = savedObject(slot.saved);
                indexMarks_.mark(places[at], slot.marks);
                followerMarks_.mark(places[at], slot.marks);
            }
            slot.marks &= ~undoFlag;
        }
        undoMarks_.settle(size());
        last_ = snapshot;
        this->refreshIndex();
    }

    bool holds(const void* address) const override
    {
        return inside(address, this, sizeof(*this)) || containing(address) >= 0;
    }

    bool markChanged(const void* address) override
    {
        const int found =
            positions_.find(address, size(), [this](int index) { return pointerAt(index); });
        if (found >= 0) {
            touched(found);
            return true;
        }
        if (inside(address, this, sizeof(*this))) {
            markAllChanged();
            return true;
        }
        return false;
    }

    bool markChangedWithin(const void* address) override
    {
        const int holder = containing(address);
        if (holder >= 0)
            touched(holder);
        return holder >= 0;
    }

    /// Undo compares marked objects only, so each one is marked: a slot that merely moved keeps
    /// its saved copy unlooked at.
    void markAllChanged() override
    {
        for (Slot& slot : slots_)
            slot.marks |= undoFlag;
        undoMarks_.markAll();
        indexMarks_.markAll();
        followerMarks_.markAll();
    }

    /// An object stays pending until undo has taken it too: until then, a pointer that the list
    /// handed out for it may still be written through, and only undo's look catches a write
    /// through a pointer kept past it.
    std::vector<int> takeFollowerChanges() const override
    {
        const int count = size();
        const std::vector<int> pending = followerMarks_.pending(count);
        const int untaken = std::min(undoMarks_.unsettledFrom(), count);
        followerMarks_.settle(count);
        followerMarks_.moved(untaken);
        for (const int index : pending) {
            const Slot& slot = slots_[std::size_t(index)];
            slot.marks &= ~followerFlag;
            if (index < untaken && (slot.marks & undoFlag))
                followerMarks_.mark(index, slot.marks);
        }
        return pending;
    }

    /// Settles what the index had to look at; a list with an index looks at it first.
    void refreshIndex() override
    {
        takeIndexChanges();
    }

protected:
    T* pointerAt(int index) const
    {
        return slots_[std::size_t(index)].live.get();
    }

    /// Marks the object for undo and the index as handed out for writing.
    void markObject(const T* object)
    {
        if (const int index = indexOf(object); index >= 0)
            touched(index);
    }

    /// The places whose objects the index must look at again, ascending, which it now has.
    std::vector<int> takeIndexChanges()
    {
        const std::vector<int> pending = indexMarks_.pending(size());
        for (const int index : pending)
            slots_[std::size_t(index)].marks &= ~indexFlag;
        indexMarks_.settle(size());
        return pending;
    }

private:
    /// How the slots were matched to a snapshot: the first `common` and the last ones kept their
    /// saved copies; in between, `added` slots replace `removed` ones.
    struct Matched {
        int common = 0;
        int removed = 0;
        int added = 0;

        /// Where the slots at `pending`, from before the matching, are now, and every slot in
        /// between, ascending: what a restore looks at.
        std::vector<int> placesOf(const std::vector<int>& pending, int count) const
        {
            const int shift = added - removed;
            std::vector<int> places;
            places.reserve(pending.size() + std::size_t(added));
            for (const int index : pending) {
                if (index >= common)
                    break;
                places.push_back(index);
            }
            for (int index = common; index < common + added; ++index)
                places.push_back(index);
            for (const int index : pending) {
                if (index >= common + removed && index + shift < count)
                    places.push_back(index + shift);
            }
            return places;
        }
    };

    /// Before every change that moves, removes or replaces slots from `first` on; appending needs
    /// none.
    void slotsMoving(int first)
    {
        positions_.forgetFrom(first, [this](int index) { return pointerAt(index); });
        undoMarks_.moved(first);
        indexMarks_.moved(first);
        followerMarks_.moved(first);
        this->reindexFrom(first);
    }

    Slot& touched(int index)
    {
        Slot& slot = slots_[std::size_t(index)];
        undoMarks_.mark(index, slot.marks);
        indexMarks_.mark(index, slot.marks);
        followerMarks_.mark(index, slot.marks);
        return slot;
    }

    template <typename Object>
    Selection<Object> allPointers() const
    {
        Selection<Object> found(slots_.size());
        for (std::size_t index = 0; index < slots_.size(); ++index)
            found[index] = slots_[index].live.get();
        return found;
    }

    static bool inside(const void* address, const void* object, std::size_t size)
    {
        const auto at = std::uintptr_t(address);
        const auto first = std::uintptr_t(object);
        return at >= first && at < first + size;
    }

    /// The place of the object that the address lies inside; -1 if none.
    int containing(const void* address) const
    {
        const auto found = std::ranges::find_if(slots_, [address](const Slot& slot) {
            return inside(address, slot.live.get(), sizeof(T));
        });
        return found == slots_.end() ? -1 : int(found - slots_.begin());
    }

#ifndef NDEBUG
    /// Every object that was not handed out for writing since the last look still equals its
    /// saved copy, or a pointer kept from before it was written through unseen.
    void expectUnmarkedUnchanged(const char* reader) const
    {
        const std::vector<char> unchanged = holdsForEach(slots_.size(), [this](std::size_t at) {
            const Slot& slot = slots_[at];
            return (slot.marks & undoFlag) || !slot.saved || savedObject(slot.saved) == *slot.live;
        });
        const auto changed = std::ranges::find(unchanged, char(0));
        if (changed != unchanged.end())
            throwUnseenChange(typeid(T), int(changed - unchanged.begin()), reader);
    }
#endif

    int checked(int index) const
    {
        if (!IndexValide(index))
            throwBadIndex(index);
        return index;
    }

    static const T& savedObject(const SavedObjects::Entry& saved)
    {
        return *static_cast<const T*>(saved.get());
    }

    /// Makes one slot per saved object, with the live object that it was copied from, if any.
    Matched matchSlotsTo(const SavedObjects& saved)
    {
        Matched matched;
        matched.common = commonHead(saved);
        const int tail = commonTail(saved, matched.common);
        matched.removed = size() - matched.common - tail;
        matched.added = saved.size() - matched.common - tail;
        if (matched.removed == 0 && matched.added == 0)
            return matched;

        slotsMoving(matched.common);
        std::unordered_map<const void*, Slot> displaced;
        const auto first = slots_.begin() + matched.common;
        for (auto slot = first; slot != first + matched.removed; ++slot)
            displaced[slot->saved.get()] = std::move(*slot);
        std::vector<Slot> between(std::size_t(matched.added));
        for (int index = 0; index < matched.added; ++index) {
            const SavedObjects::Entry& entry = saved[matched.common + index];
            Slot& slot = between[std::size_t(index)];
            if (const auto found = displaced.find(entry.get()); found != displaced.end())
                slot = std::move(found->second);
            slot.saved = entry;
        }
        slots_.erase(first, first + matched.removed);
        slots_.insert(slots_.begin() + matched.common, std::make_move_iterator(between.begin()),
                      std::make_move_iterator(between.end()));
        return matched;
    }

    /// Slots that neither moved nor were captured again since the last capture hold its entries.
    int settledCount() const
    {
        return last_ ? std::min({undoMarks_.unsettledFrom(), last_->size(), size()}) : 0;
    }

    /// How many slots from the first hold the snapshot's entries.
    int commonHead(const SavedObjects& saved) const
    {
        constexpr int runLength = SavedObjects::runLength;
        const int limit = std::min(size(), saved.size());
        const int settled = std::min(settledCount(), limit);
        int common = 0;
        while (common + runLength <= settled && last_->sharesRun(saved, common / runLength))
            common += runLength;
        while (common < limit && slots_[std::size_t(common)].saved == saved[common])
            ++common;
        return common;
    }

    /// How many slots from the last, and not among the first `common`, hold its entries.
    int commonTail(const SavedObjects& saved, int common) const
    {
        constexpr int runLength = SavedObjects::runLength;
        const int count = size();
        const int limit = std::min(count, saved.size()) - common;
        int tail = 0;
        // Where the lengths agree, so do the runs: whole runs shared with the last capture count.
        if (count == saved.size()) {
            const int settled = settledCount();
            while (tail < limit && count - tail <= settled) {
                const int run = (count - tail - 1) / runLength;
                const int runFirst = run * runLength;
                if (runFirst < common || !last_->sharesRun(saved, run))
                    break;
                tail = count - runFirst;
            }
        }
        while (tail < limit &&
               slots_[std::size_t(count - 1 - tail)].saved == saved[saved.size() - 1 - tail])
            ++tail;
        return tail;
    }

    std::vector<Slot> slots_;
    ListSnapshot last_;
    ObjectPositions positions_;
    ChangeMarks undoMarks_{undoFlag};
    ChangeMarks indexMarks_{indexFlag};
    mutable ChangeMarks followerMarks_{followerFlag};
};

} // namespace quimbel
