#pragma once

#include "core/model/object/folio_set.h"
#include "core/model/object/object_list.h"
#include "core/model/object/visible.h"

namespace quimbel {

/// A list of placed objects, whatever their kind: what runs over "every list of the document".
class AnyFolioList : public AnyList {
public:
    virtual Selection<TAvecFolio> objects() = 0;
    virtual Selection<const TAvecFolio> objects() const = 0;
    virtual Selection<TAvecFolio> objectsOn(int folio) = 0;
    virtual Selection<const TAvecFolio> objectsOn(int folio) const = 0;
    virtual int NombreObjet(int folio) const = 0;

    /// Appends a copy of an object of this list's kind.
    virtual TAvecFolio& appendCopy(const TAvecFolio& object) = 0;
    /// Makes an object of the list equal to another of its kind.
    virtual void assign(TAvecFolio& object, const TAvecFolio& source) = 0;
    /// The bounding box of an object of this list's kind.
    virtual TTaille extentOf(const TAvecFolio& object) const = 0;

    /// Returns how many were removed.
    virtual int removeObjects(const std::function<bool(const TAvecFolio&)>& unwanted) = 0;
    virtual void remapFolios(const FolioMap& map) = 0;

    void ChangerDeFolio(int oldFolio, int newFolio);
    void ChangerTousDeFolio(int newFolio);

    /// Removes what lies on these folios, even by one side. Returns how many.
    int EffacerFolio(const TSetFolio& folios);
    /// Removes what lies on no folio of the document.
    int VerifierSiFolioValide(int lastFolio);
};

/// An owning list of placed objects, with an index by folio that keeps the list's order.
///
/// The index follows every operation of the list. It sees a direct write to an object's `Folio`
/// at the next `refreshIndex()`, or at once after `reindex()`.
template <typename T>
class TListObjetAF : public TListObjet<T, AnyFolioList> {
public:
    /// A copy of the index's entry, so the list may be changed while it is walked.
    Selection<T> onFolio(int folio) { return handedOut(bucket(folio)); }
    Selection<const T> onFolio(int folio) const
    {
        const Selection<T>& found = bucket(folio);
        return {found.begin(), found.end()};
    }

    /// Those of them that pass a test.
    Selection<T> onFolio(int folio, auto&& wanted) { return handedOut(matching<T>(folio, wanted)); }
    Selection<const T> onFolio(int folio, auto&& wanted) const
    {
        return matching<const T>(folio, wanted);
    }

    /// The first of those, or null.
    const T* firstOnFolio(int folio, auto&& wanted) const
    {
        for (const T* object : bucket(folio)) {
            if (wanted(*object))
                return object;
        }
        return nullptr;
    }

    /// The objects of these folios, in list order.
    Selection<T> GarderSelonFolio(const TSetFolio& folios) { return this->select(liesOn(folios)); }
    Selection<const T> GarderSelonFolio(const TSetFolio& folios) const
    {
        return this->select(liesOn(folios));
    }

    void reindex() override { index_ = {}; }
    void reindexFrom(int first) override { index_.dropFrom(first); }

    /// Looks only at the objects handed out for writing since the last refresh.
    void refreshIndex() override
    {
        for (const int index : this->takeIndexChanges()) {
            if (index >= index_.count)
                break;
            if (!(index_.filed[std::size_t(index)] == Index::filedAs(*this->pointerAt(index)))) {
                index_.dropFrom(index);
                break;
            }
        }
#ifndef NDEBUG
        if (const int misfiled = index_.firstMisfiled(*this); misfiled >= 0)
            throwUnseenChange(typeid(T), misfiled, "index");
#endif
    }

    Selection<TAvecFolio> objects() override
    {
        this->markAllChanged();
        return all<TAvecFolio>();
    }
    Selection<const TAvecFolio> objects() const override
    {
        return all<const TAvecFolio>();
    }
    Selection<TAvecFolio> objectsOn(int folio) override
    {
        handedOut(bucket(folio));
        return on<TAvecFolio>(folio);
    }
    Selection<const TAvecFolio> objectsOn(int folio) const override
    {
        return on<const TAvecFolio>(folio);
    }

    int NombreObjet(int folio) const override
    {
        return int(bucket(folio).size());
    }

    TAvecFolio& appendCopy(const TAvecFolio& object) override
    {
        return this->push_back(dynamic_cast<const T&>(object));
    }

    void assign(TAvecFolio& object, const TAvecFolio& source) override
    {
        T& target = dynamic_cast<T&>(object);
        this->markObject(&target);
        target = dynamic_cast<const T&>(source);
        reindex();
    }

    TTaille extentOf(const TAvecFolio& object) const override
    {
        if constexpr (requires(const T& kind) { kind.CalculerTaille(); })
            return dynamic_cast<const T&>(object).CalculerTaille();
        else
            return TTaille::none();
    }

    int removeObjects(const std::function<bool(const TAvecFolio&)>& unwanted) override
    {
        return this->removeIf(unwanted);
    }

    void remapFolios(const FolioMap& map) override
    {
        for (T& object : *this)
            object.remapFolios(map);
        reindex();
    }

private:
    /// Where an object was filed.
    struct Filed {
        const T* object;
        int folio;
        int secondFolio;

        bool operator==(const Filed&) const = default;
    };

    /// Points into one list, so it never follows a copy or a move.
    struct Index {
        Index() = default;
        Index(const Index&) noexcept {}
        Index& operator=(const Index&) noexcept
        {
            byFolio.clear();
            filed.clear();
            count = 0;
            return *this;
        }

        void add(T* object)
        {
            byFolio[object->Folio].push_back(object);
            if (object->secondFolio() != object->Folio)
                byFolio[object->secondFolio()].push_back(object);
            filed.push_back(filedAs(*object));
            ++count;
        }

        /// Forgets the objects from `first` on, which stand last in each of their folios.
        void dropFrom(int first)
        {
            if (first <= 0) {
                *this = Index();
                return;
            }
            for (int index = count - 1; index >= first; --index) {
                const Filed& entry = filed[std::size_t(index)];
                byFolio[entry.folio].pop_back();
                if (entry.secondFolio != entry.folio)
                    byFolio[entry.secondFolio].pop_back();
            }
            if (first < count) {
                filed.resize(std::size_t(first));
                count = first;
            }
        }

        /// The first object that it holds and that is no longer where it was filed; -1 if none.
        int firstMisfiled(const TListObjetAF& list) const
        {
            for (int index = 0; index < std::min(count, list.size()); ++index) {
                if (!(filed[std::size_t(index)] == filedAs(*list.pointerAt(index))))
                    return index;
            }
            return count > list.size() ? list.size() : -1;
        }

        static Filed filedAs(const T& object)
        {
            return {&object, object.Folio, object.secondFolio()};
        }

        std::unordered_map<int, Selection<T>> byFolio;
        std::vector<Filed> filed; ///< In list order.
        int count = 0;            ///< Objects appended since are indexed at the next look-up.
    };

    template <typename Object>
    Selection<Object> all() const
    {
        Selection<Object> found(this->size());
        for (int index = 0; index < this->size(); ++index)
            found[index] = this->pointerAt(index);
        return found;
    }

    template <typename Object>
    Selection<Object> on(int folio) const
    {
        const Selection<T>& found = bucket(folio);
        return {found.begin(), found.end()};
    }

    static auto liesOn(const TSetFolio& folios)
    {
        return [&folios](const T& object) {
            return folios.contains(object.Folio) || folios.contains(object.secondFolio());
        };
    }

    template <typename Object>
    Selection<Object> matching(int folio, auto& wanted) const
    {
        Selection<Object> found;
        for (Object* object : bucket(folio)) {
            if (wanted(std::as_const(*object)))
                found.push_back(object);
        }
        return found;
    }

    /// Marks the objects as handed out for writing.
    Selection<T> handedOut(Selection<T> objects)
    {
        for (const T* object : objects)
            this->markObject(object);
        return objects;
    }

    const Selection<T>& bucket(int folio) const
    {
        while (index_.count < this->size())
            index_.add(this->pointerAt(index_.count));
        return index_.byFolio[folio];
    }

    mutable Index index_;
};

} // namespace quimbel
