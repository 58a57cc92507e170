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
/// The index follows every operation of the list. It cannot see a direct write to an object's
/// `Folio`: call `reindex()` or `refreshIndex()` after one.
template <typename T>
class TListObjetAF : public TListObjet<T, AnyFolioList> {
public:
    /// A copy of the index's entry, so the list may be changed while it is walked.
    Selection<T> onFolio(int folio) { return bucket(folio); }
    Selection<const T> onFolio(int folio) const
    {
        const Selection<T>& found = bucket(folio);
        return {found.begin(), found.end()};
    }

    /// Those of them that pass a test.
    Selection<T> onFolio(int folio, auto&& wanted) { return matching<T>(folio, wanted); }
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

    void refreshIndex() override
    {
        if (!index_.holds(*this))
            reindex();
    }

    Selection<TAvecFolio> objects() override { return all<TAvecFolio>(); }
    Selection<const TAvecFolio> objects() const override { return all<const TAvecFolio>(); }
    Selection<TAvecFolio> objectsOn(int folio) override { return on<TAvecFolio>(folio); }
    Selection<const TAvecFolio> objectsOn(int folio) const override
    {
        return on<const TAvecFolio>(folio);
    }

    int NombreObjet(int folio) const override { return int(bucket(folio).size()); }

    TAvecFolio& appendCopy(const TAvecFolio& object) override
    {
        return this->push_back(dynamic_cast<const T&>(object));
    }

    void assign(TAvecFolio& object, const TAvecFolio& source) override
    {
        dynamic_cast<T&>(object) = dynamic_cast<const T&>(source);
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

        /// Whether every object that it holds is still where it was filed.
        bool holds(const TListObjetAF& list) const
        {
            if (count > list.size())
                return false;
            for (int index = 0; index < count; ++index) {
                if (!(filed[index] == filedAs(*list.pointerAt(index))))
                    return false;
            }
            return true;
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
            if (wanted(*object))
                found.push_back(object);
        }
        return found;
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
