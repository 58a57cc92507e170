#pragma once

#include "core/model/folio/folio_records.h"
#include "core/model/object/folio_set.h"
#include "project_printer/project/folio_entry.h"

#include <QHash>

#include <memory>
#include <span>
#include <vector>

namespace quimbel {
class FolioDocument;
class TListFolio;
} // namespace quimbel

namespace quimbel::tessup {

/// An owning list of entries. Moving an entry to another list hands over the same object. It keeps
/// a count of its entries by nature and index, so that asking for one costs no walk.
class TListFolioFusion {
public:
    using Entry = std::unique_ptr<TFolioFusion>;

    /// How this list names the entries it makes.
    TCompositionNomFolio CompositionNomFolio{.Index = true, .Numero = true, .Nom = true};

    int size() const { return int(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    TFolioFusion& operator[](int index) const { return *entries_.at(std::size_t(index)); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    void append(Entry entry);
    /// At `index`; at the end when it is past the last one.
    void insert(int index, Entry entry);
    Entry take(int index);
    void move(int from, int to);
    /// Frees every entry.
    void FreeObjetPointe();

    /// One entry for each folio of the list, in its order; the previous entries are freed.
    void InitDepuisListeFolio(const TListFolio& folios, TNatureFolio nature);
    void InitDepuisDocument(const FolioDocument& document, TNatureFolio nature);

    /// Each entry's folio again from its nature and index; either document may be null.
    void ActualiserChampTFolio(const FolioDocument* schema, const FolioDocument* armoire);
    /// The names of the entries that have a folio, by this list's composition.
    void ActualiserNomFolio();

    void AddNewFolioFusion(const TDetailFolioFusion& folio, int index);
    /// Code 1 sorts by rising index, keeping the order of equal ones; other codes change nothing.
    void TrierSelonOrdre(int code);

    TSetFolio FolioDansListe(TNatureFolio nature) const;
    int Nombre(TNatureFolio nature) const;
    int NombreFolioZV() const { return Nombre(TNatureFolio::nfSchema); }
    int NombreFolioMK() const { return Nombre(TNatureFolio::nfArmoire); }
    bool FolioPresent(TNatureFolio nature, int index) const;

private:
    void count(const TFolioFusion& entry, int step);

    std::vector<Entry> entries_;
    QHash<std::pair<int, int>, int> present_; ///< (nature, index) to how many entries.
};

} // namespace quimbel::tessup
