/*
 * Turns the two filters entered in the settings into values that the generation can test. The
 * strip filter comes from the chosen extraction and is either usable or a refusal that carries its
 * own message lines. The link filter is built in two passes over one object, the accepted kinds
 * first and then the exceptions, and its validity is settled only after the second. Refusals are
 * returned as values, while the journal receives the explanation meant for the user.
 */
#include "core/model/terminal_strip/generation/strip_filters.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/translate.h"

#include <QSet>

namespace quimbel {
namespace {

QString automaticPageFault()
{
    return tr("Onglet Automatique: Analyse du filtre incorrecte");
}

// Leaves `names` empty, so a refused filter takes no strip even if a caller tests it without
// asking valid() first. The filled Msg1 is what makes valid() false.
StripFilter refusedFilter(StripExtraction extraction, const QString& Msg2, const QString& detail,
                          bool journal)
{
    StripFilter filter{
        .extraction = extraction, .Msg1 = automaticPageFault(), .Msg2 = Msg2, .detail = detail};
    if (journal)
        JournalErreurImportante(true, {filter.Msg1, filter.Msg2});
    return filter;
}

// The checks run from the name to the bounds and the first failure wins, so a single refusal is
// returned even when several values are wrong. Equal bounds pass: 5 to 5 is accepted, 5 to 4 is
// refused as not increasing, and -1 to 4 as not valid.
StripFilter singleStripFilter(const AutomaticStrips& strips, bool journal)
{
    constexpr StripExtraction single = StripExtraction::single;
    if (strips.singleStrip.trimmed().isEmpty()) {
        return refusedFilter(single, tr("[ Extraire uniquement le bornier suivant ]"),
                             tr("Nom du bornier vide"), journal);
    }
    if (strips.singleFirst < 0 || strips.singleLast < 0) {
        return refusedFilter(single, tr("[ Intervalle de borne non valide ]"),
                             tr("Intervalle de borne non valide"), journal);
    }
    if (strips.singleLast < strips.singleFirst) {
        return refusedFilter(single, tr("[ Intervalle de borne non croissant ]"),
                             tr("Intervalle de borne non croissant"), journal);
    }
    return {.extraction = single,
            .names = {strips.singleStrip},
            .lowest = strips.singleFirst,
            .highest = strips.singleLast};
}

// Compares without regard to case and names each duplicate once, in the spelling of its second
// occurrence: "M1", "m1", "M1" gives only "m1", because the third one is already listed.
QStringList duplicatesOf(const QStringList& elements)
{
    QSet<QString> seen;
    QStringList duplicates;
    for (const QString& element : elements) {
        const QString key = element.toCaseFolded();
        if (seen.contains(key) && !duplicates.contains(element, Qt::CaseInsensitive))
            duplicates.push_back(element);
        seen.insert(key);
    }
    return duplicates;
}

void reportAcceptedKinds(const StripLinks& links, const QStringList& kinds)
{
    Journal& out = journal();
    out.Texte(tr("Utilisation d'un filtre: "), clBlack, fsBold);
    out.Texte(tr("Champ: Matériel connecté, via un bornier"));
    out.Texte("( " + links.accepted + " )");
    out.Texte(tr("Liste des symboles filtrés: "), clBlack, fsBold);
    out.Texte(tr("( abréviation vraie/retrouvée & Nom des symboles): "));
    out.Texte(kinds);
    out.LigneVide();
}

// Both calls come before SLOui is filled, so a refused filter has no accepted kinds.
void refuseKinds(LinkFilter& filter)
{
    JournalErreurImportante(true, {tr("Onglet Liaison: Analyse du filtre incorrecte"),
                                   tr("Le filtre n'est donc pas utilisé")});
    filter.Used = false;
}

/// Fills the exceptions; false when one of them is wrong.
bool readExceptions(const StripLinks& links, LinkFilter& filter)
{
    const QStringList elements = splitFilter(links.exceptions);
    // A field that is empty, or whose first element is, means no exceptions: this is valid and
    // nothing is journalled.
    if (elements.isEmpty() || elements.front().isEmpty())
        return true;
    Journal& out = journal();
    out.Texte(tr("Utilisation d'un filtre \"Sauf\""), clBlack, fsBold);
    out.Texte(tr("Champ: Matériel connecté, via un bornier"));
    out.Texte("( " + links.exceptions + " )");
    out.Texte(tr("Liste des symboles filtrés \"Sauf\": "));
    bool valid = true;
    for (const QString& element : elements) {
        const FilterElement parsed = AnalyserElementFiltre(element);
        // A wrong element does not stop the loop, so every error is reported in one run, and the
        // good elements still join SLSauf although the result is false.
        if (!parsed) {
            out.Texte(tr("Erreur: ") + element + ": " + parsed.refusal, clRed, fsBold);
            valid = false;
        } else if (const auto* range = std::get_if<NameRange>(&parsed.value)) {
            filter.SLSauf.add(*range);
            out.Texte(range->journalLine(element));
        } else {
            filter.SLSauf.add(std::get<QString>(parsed.value));
            out.Texte(element.trimmed());
        }
    }
    out.LigneVide();
    return valid;
}

} // namespace

bool StripFilter::takesStrip(const QString& strip) const
{
    if (extraction == StripExtraction::all)
        return true;
    return std::ranges::any_of(names,
                               [&](const QString& name) { return TextesEgaux(name, strip); });
}

StripFilter AnalyserFiltresBorniers(const AutomaticStrips& strips, bool journal)
{
    switch (strips.extraction) {
    case StripExtraction::all:
        return {};
    case StripExtraction::listed: {
        const QStringList names = splitFilter(strips.listedStrips);
        if (names.isEmpty()) {
            return refusedFilter(StripExtraction::listed,
                                 tr("[ Extraire uniquement les borniers suivants ]"), {}, journal);
        }
        return {.extraction = StripExtraction::listed, .names = names};
    }
    case StripExtraction::single:
        return singleStripFilter(strips, journal);
    }
    // Reached only by a value outside the cases above; the default filter takes every strip.
    return {};
}

LinkFilter AnalyserFiltreLiaison(const StripLinks& links)
{
    LinkFilter filter{.Used = links.filtered()};
    if (!filter.Used)
        return filter;

    QStringList kinds = splitFilter(links.accepted);
    // Trimmed before the search for duplicates, so that "M" and " M" count as the same kind.
    for (QString& kind : kinds)
        kind = kind.trimmed();
    if (kinds.isEmpty()) {
        refuseKinds(filter);
    } else {
        reportAcceptedKinds(links, kinds);
        const QStringList duplicates = duplicatesOf(kinds);
        if (duplicates.isEmpty()) {
            filter.SLOui = kinds;
        } else {
            refuseKinds(filter);
            journal().Texte(tr("Le filtre comporte des doublons ( %1 )").arg(duplicates.size()));
            journal().Texte(tr("Liste des doublons: "), clBlack, fsBold);
            journal().Texte(duplicates);
        }
    }
    // Read even when the kinds were refused, so that errors in both fields reach the journal
    // together.
    const bool exceptionsValid = readExceptions(links, filter);
    // A refused list has cleared Used, so it ends up invalid as well as unused. A filter that was
    // not asked for has returned earlier, with Valide still true.
    filter.Valide = filter.Used && exceptionsValid;
    return filter;
}

} // namespace quimbel
