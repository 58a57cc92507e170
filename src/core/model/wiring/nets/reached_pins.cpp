/*
 * Describes the pins that a net reaches, and filters and sorts lists of them, so that callers can
 * take the first as the best.
 */
#include "core/model/wiring/nets/reached_pins.h"

#include "core/foundation/geometry/distance.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_text.h"
#include "core/model/symbol/symbol.h"

namespace quimbel {

bool TSymBro::IsPrioritaire() const
{
    return Bro->IsPrioritaire();
}

bool TSymBro::BrochePossibleSurMemeFolio() const
{
    // A terminal does not count as its own destination. The other-folio test needs no such check,
    // as symbols on different folios differ.
    return SBo && SBo->IsBorne() && SAu != SBo && SAu->Folio == SBo->Folio;
}

bool TSymBro::BrochePossibleSurAutreFolio() const
{
    return SBo && SBo->IsBorne() && SAu->Folio != SBo->Folio;
}

QString TSymBro::TexteInfo(const FolioDocument& document, const PinDescription& parts,
                           const LinkedText& linked) const
{
    QStringList texts;
    if (parts.name)
        texts << (linked ? linked(SAu->Nom()) : SAu->Nom());
    if (parts.pin)
        texts << Bro->Num;
    texts << parts.potential;
    // Empty parts go before the join, or the separator would show twice in a row. The folio is
    // added afterwards, so it stays in front.
    texts.removeAll(QString());
    if (parts.folio)
        texts.prepend(TexteFolio(document, SAu->Folio, TCodeFormatFolio::f_));
    return texts.join(parts.separator);
}

QString TSymBro::TexteInfo_ChampTexte21() const
{
    // Needs a pin that was reached from a terminal: `SBo` is not tested here.
    return tr("Borne %1").arg(SBo->Nom());
}

TListSymBro FiltrerSelonFolio(TListSymBro pins, int folio)
{
    std::erase_if(pins, [folio](const TSymBro& pin) { return pin.SAu->Folio != folio; });
    return pins;
}

void sortByFolioAndName(TListSymBro& pins)
{
    std::ranges::stable_sort(pins, [](const TSymBro& a, const TSymBro& b) {
        if (a.SAu->Folio != b.SAu->Folio)
            return a.SAu->Folio < b.SAu->Folio;
        return ComparerTexte(a.SAu->Nom(), b.SAu->Nom()) < 0;
    });
}

void TrierSelonPrioriteEtDistance(TListSymBro& pins, TPoint from)
{
    std::ranges::stable_sort(pins, {}, [from](const TSymBro& pin) {
        // False sorts before true, hence the negation: a priority pin at distance 50 comes before
        // an ordinary one at 10.
        return std::pair(!pin.IsPrioritaire(), DistancePoints(pin.Bro->Pos, from));
    });
}

void TrierPourTenantAboutissant(TListSymBro& pins, TPoint from)
{
    std::ranges::stable_sort(pins, {}, [from](const TSymBro& pin) {
        return std::pair(pin.SAu->Folio, DistancePoints(pin.Bro->Pos, from));
    });
}

} // namespace quimbel
