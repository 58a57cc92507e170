/*
 * Carries out the folio list's operations that do not depend on the folio class. Calls that take a
 * set of indexes go through `chosen`, which turns it into pointers to the list's own folios, so
 * edits made through them land in the list itself. Searches by number or name share one scan, and
 * totals over the title blocks share one sum. A folio's position and its `Ordre` are separate:
 * `InitOrdreFolio` makes them agree, and the numbering is worked out from `Ordre`, so the orders
 * must be right before the folios are numbered.
 */
#include "core/model/folio/folios.h"

#include "core/foundation/text/compare.h"
#include "core/foundation/text/number_text.h"

namespace quimbel {

namespace {

// One body serves the const and the non-const list: `Folio` is `TFolio` or `const TFolio` to
// match. Indexes outside the list are skipped here, because `operator[]` treats them as an Error.
template <typename Folio>
Selection<Folio> chooseFolios(auto& list, const TSetFolio& folios)
{
    Selection<Folio> found;
    for (int index : folios) {
        if (list.FolioValide(index))
            found.push_back(&list[index]);
    }
    return found;
}

// The member pointer picks the text to compare, `Numero` or `Nom`. The first match wins, so when
// two folios bear the same number the one nearer the start is returned.
int findFolio(const TListFolio& list, QString TFolio::*field, const QString& text)
{
    for (int index = 0; index < list.size(); ++index) {
        if (TextesEgaux(list[index].*field, text))
            return index;
    }
    return -1;
}

int sumOverFolios(const TListFolio& list, auto&& count)
{
    int sum = 0;
    for (const TFolio* folio : list.all())
        sum += count(*folio);
    return sum;
}

} // namespace

Selection<TFolio> TListFolio::chosen(const TSetFolio& folios)
{
    return chooseFolios<TFolio>(*this, folios);
}

Selection<const TFolio> TListFolio::chosen(const TSetFolio& folios) const
{
    return chooseFolios<const TFolio>(*this, folios);
}

// Trims from the end and stops at the first member that exists: with 3 folios, {0, 2, 5, 7} loses
// 7, then 5. The emptiness test comes first so that `last()` is not asked of an empty set.
void TListFolio::VerifierSetFolio(TSetFolio& folios) const
{
    while (!folios.empty() && !FolioValide(folios.last()))
        folios.remove(folios.last());
}

void TListFolio::InitOrdreFolio()
{
    for (int index = 0; index < size(); ++index)
        (*this)[index].SetOrdre(index);
}

void TListFolio::InitNumeroFolio()
{
    // The orders must come first, since each number is computed from `Ordre`: the folio at index 0
    // gets order 0 and so number 01.
    InitOrdreFolio();
    numberByOrder();
}

void TListFolio::numberByOrder()
{
    for (TFolio* folio : all())
        folio->Numero = TexteDeuxChiffres(folio->Ordre + 1);
}

// Any other code leaves the list as it is. `Ordre` is not rewritten here, so after a sort by name
// it still holds the earlier order, and code 2 can sort back to it.
void TListFolio::TrierSelonOrdre(int code)
{
    if (code == 1)
        sortFolios(
            [](const TFolio& a, const TFolio& b) { return ComparerTexte(a.Nom, b.Nom) < 0; });
    else if (code == 2)
        sortFolios([](const TFolio& a, const TFolio& b) { return a.Ordre < b.Ordre; });
}

void TListFolio::SetZoomFolio(double zoom)
{
    for (TFolio* folio : all())
        folio->Vue.Act.Zoom = zoom;
}

QString TListFolio::NomFolio(int index) const
{
    return FolioValide(index) ? (*this)[index].Nom : tr("[Erreur]");
}

QString TListFolio::TexteNombreFolio(int code) const
{
    const QString count = QString::number(size());
    const QString captioned = tr("Nombre de folios: ") + count;
    // `value` gives an empty string for a code outside 0 to 2, where plain indexing would not be
    // allowed.
    return QStringList{count, captioned, "[ " + captioned + " ]"}.value(code);
}

int TListFolio::IndexDuFolioNumero(const QString& number) const
{
    return findFolio(*this, &TFolio::Numero, number);
}

int TListFolio::IndexDuFolioNom(const QString& name) const
{
    return findFolio(*this, &TFolio::Nom, name);
}

const TFolio* TListFolio::NumeroFolioExiste(const QString& number) const
{
    const int index = IndexDuFolioNumero(number);
    return index >= 0 ? &(*this)[index] : nullptr;
}

const TFolio* TListFolio::NomFolioExiste(const QString& name) const
{
    const int index = IndexDuFolioNom(name);
    return index >= 0 ? &(*this)[index] : nullptr;
}

TInfoRevision TListFolio::InfoRevisionFolioPrecedent(int index) const
{
    const int previous = IndexPrecedent(index, size());
    // The check matters for an empty list, where no index is valid: the caller then gets a default
    // record.
    return FolioValide(previous) ? (*this)[previous].InfoRevision : TInfoRevision{};
}

// The first folio is the reference for the others. The size is tested first because an empty list
// has no folio 0 to compare with.
bool TListFolio::MemeMiseEnPage_Tous() const
{
    return size() == 0 || MemeMiseEnPage_Certain((*this)[0], SetFolioTous()).empty();
}

// An empty result means that every existing folio of the set matches `source`; indexes that do not
// exist are passed over, not reported as different.
TSetFolio TListFolio::MemeMiseEnPage_Certain(const TFolio& source, const TSetFolio& folios) const
{
    TSetFolio different;
    for (int index : folios) {
        if (FolioValide(index) && ((*this)[index].Orientation != source.Orientation ||
                                   (*this)[index].DimFormat != source.DimFormat))
            different.add(index);
    }
    return different;
}

void TListFolio::CopierCartouche_Certains(const TFolio& source, const TSetFolio& folios,
                                          bool eraseFirst)
{
    for (TFolio* target : chosen(folios)) {
        // The source is recognised by its address, not by its content. Without this test,
        // `eraseFirst` would empty the source before the remaining targets were served, and
        // otherwise its title block would be appended to itself.
        if (target == &source)
            continue;
        if (eraseFirst)
            target->EffacerCartouche();
        // This appends, so a target that was not erased keeps its own items and gains those of the
        // source.
        target->CopierCartouche_Un(source);
    }
}

void TListFolio::CopierCartouche_Tous(const TFolio& source, bool eraseFirst)
{
    CopierCartouche_Certains(source, SetFolioTous(), eraseFirst);
}

void TListFolio::CopierSymboleSupport(const TFolio& source, const TSetFolio& folios)
{
    for (TFolio* target : chosen(folios)) {
        if (target == &source)
            continue;
        target->CopierSymboleSupport(source);
        // Comes after the copy, so that each target places the symbol it has just received.
        target->PositionnerSymboleSupport();
    }
}

void TListFolio::EffacerCartouche(const TSetFolio& folios)
{
    for (TFolio* folio : chosen(folios))
        folio->EffacerCartouche();
}

bool TListFolio::HasTexteCartouche() const
{
    return sumOverFolios(*this, [](const TFolio& f) { return f.LCartoucheTex.size(); }) > 0;
}

void TListFolio::ListeImage(QStringList& paths) const
{
    for (const TFolio* folio : all())
        folio->LCartoucheLog.ListeImage(paths);
}

int TListFolio::NbImageValide() const
{
    return sumOverFolios(*this, [](const TFolio& f) { return f.LCartoucheLog.NbImageValide(); });
}

int TListFolio::NbChampDateActualisable() const
{
    return sumOverFolios(*this,
                         [](const TFolio& f) { return f.LCartoucheTex.NbChampDateActualisable(); });
}

void TListFolio::visitFonts(const FontVisitor& visit)
{
    for (TFolio* folio : all())
        folio->visitFonts(visit);
}

} // namespace quimbel
