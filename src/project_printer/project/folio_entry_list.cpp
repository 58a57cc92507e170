/*
 * Keeps the owned entries in a vector and, beside it, a count for each nature and index. Entries
 * come in through `insert` and leave through `take` or a full clear, which keep the two in step;
 * moving and sorting change the order alone. An entry's nature and index must therefore not be
 * altered while it is in a list. Folio pointers are borrowed from the open documents and have to
 * be renewed when those change.
 */
#include "project_printer/project/folio_entry_list.h"

#include "core/model/document/folio_document.h"

#include <algorithm>

namespace quimbel::tessup {

void TListFolioFusion::count(const TFolioFusion& entry, int step)
{
    const std::pair key(int(entry.Folio.Nature), entry.Index);
    int& counted = present_[key];
    counted += step;
    // `FolioPresent` tests for the key alone, so a count of zero must not stay behind. Two entries
    // for the same folio count 2; taking one leaves 1 and the folio still present, taking the
    // other removes the key.
    if (counted <= 0)
        present_.remove(key);
}

void TListFolioFusion::append(Entry entry)
{
    insert(size(), std::move(entry));
}

void TListFolioFusion::insert(int index, Entry entry)
{
    count(*entry, 1);
    const int place = std::clamp(index, 0, size());
    entries_.insert(entries_.begin() + place, std::move(entry));
}

TListFolioFusion::Entry TListFolioFusion::take(int index)
{
    // `at` throws on a bad index, a negative one included, before anything has changed.
    Entry entry = std::move(entries_.at(std::size_t(index)));
    entries_.erase(entries_.begin() + index);
    count(*entry, -1);
    return entry;
}

void TListFolioFusion::move(int from, int to)
{
    Entry entry = std::move(entries_.at(std::size_t(from)));
    entries_.erase(entries_.begin() + from);
    // `to` is a place in the list after the removal: in A B C D, moving 0 to 2 gives B C A D.
    entries_.insert(entries_.begin() + std::clamp(to, 0, size()), std::move(entry));
}

void TListFolioFusion::FreeObjetPointe()
{
    entries_.clear();
    present_.clear();
}

void TListFolioFusion::InitDepuisListeFolio(const TListFolio& folios, TNatureFolio nature)
{
    FreeObjetPointe();
    entries_.reserve(std::size_t(folios.size()));
    for (int index = 0; index < folios.size(); ++index) {
        const TFolio& folio = folios[index];
        append(std::make_unique<TFolioFusion>(
            TDetailFolioFusion{&folio, nature, folio.TexteInfo(CompositionNomFolio)}, index));
    }
}

void TListFolioFusion::InitDepuisDocument(const FolioDocument& document, TNatureFolio nature)
{
    InitDepuisListeFolio(document.folios(), nature);
}

void TListFolioFusion::ActualiserChampTFolio(const FolioDocument* schema,
                                             const FolioDocument* armoire)
{
    for (const Entry& entry : entries_) {
        const FolioDocument* document = entry->IsSchema() ? schema : armoire;
        entry->Folio.Folio = document ? document->GetFolio(entry->Index) : nullptr;
    }
}

void TListFolioFusion::ActualiserNomFolio()
{
    for (const Entry& entry : entries_) {
        // An entry without a folio keeps its last name. The pointers must be current here, so
        // `ActualiserChampTFolio` comes first after a document was opened or closed.
        if (entry->Folio.Folio)
            entry->Folio.Nom = entry->Folio.Folio->TexteInfo(CompositionNomFolio);
    }
}

void TListFolioFusion::AddNewFolioFusion(const TDetailFolioFusion& folio, int index)
{
    append(std::make_unique<TFolioFusion>(folio, index));
}

void TListFolioFusion::TrierSelonOrdre(int code)
{
    constexpr int byIndex = 1;
    if (code != byIndex)
        return;
    std::ranges::stable_sort(entries_, {}, [](const Entry& entry) { return entry->Index; });
}

TSetFolio TListFolioFusion::FolioDansListe(TNatureFolio nature) const
{
    TSetFolio folios;
    for (const Entry& entry : entries_) {
        if (entry->Folio.Nature == nature)
            folios.add(entry->Index);
    }
    return folios;
}

int TListFolioFusion::Nombre(TNatureFolio nature) const
{
    return int(std::ranges::count(entries_, nature,
                                  [](const Entry& entry) { return entry->Folio.Nature; }));
}

bool TListFolioFusion::FolioPresent(TNatureFolio nature, int index) const
{
    return present_.contains({int(nature), index});
}

} // namespace quimbel::tessup
