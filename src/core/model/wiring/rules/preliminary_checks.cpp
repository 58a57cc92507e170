/*
 * Writes journal reports on missing products, oblique wires and doubled cable cores, and gives the
 * callers a count or a yes or no. The two product checks share listProductless, to which each
 * hands a function that finds the items of one folio; they write into the current journal without
 * opening a report. VerifierDoublonNotationDefCable opens and closes its own report, as does
 * acceptsObliqueWires when it is given an operation and the user refuses to go on.
 */
#include "core/model/wiring/rules/preliminary_checks.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/number_text.h"
#include "core/model/cable/cable_duplicates.h"
#include "core/model/cable/cable_products.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/schematic/schematic_texts.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/model/symbol/operations/products.h"

namespace quimbel {
namespace {

struct ProductlessItem {
    QString description;
    QString position;
};

/// `itemsOn` gives those of one folio; `countText` takes their number.
int listProductless(const FolioDocument& schema, const QString& countText, auto itemsOn)
{
    // itemsOn is called once for each folio, counted from 0, and a folio without items gets no
    // heading. The total covers all folios, while countText, which needs a %1, is filled with the
    // number of one folio.
    Journal& out = journal();
    int total = 0;
    for (int folio = 0; folio < schema.folioCount(); ++folio) {
        const std::vector<ProductlessItem> items = itemsOn(folio);
        if (items.empty())
            continue;
        out.SousTitre(TexteFolio(schema, folio, TCodeFormatFolio::f_space) + ": " +
                          TexteNomFolio(schema, folio),
                      countText.arg(items.size()));
        for (const auto& [description, position] : items) {
            // Both texts go in through a single arg call; with chained calls, a %2 inside the
            // description would be taken for a place to fill.
            out.Texte(tr("%1   [Pos: %2]").arg(description, position));
            JournalAvertissement(true, {tr("%1: Symbole sans produit affecté").arg(description)});
            out.LigneVide();
        }
        total += int(items.size());
    }
    return total;
}

QString placedDesignator(const TSchema& schema, const TDefCable& cable)
{
    return cable.Repere.Text + " ( " + PositionObjet(schema, cable, {rVe, rHo}) + " )";
}

QString cableHeading(const TSchema& schema, const TDoublonDefCable& cable)
{
    // The heading shows the position and notation of the first definition, even when the cable has
    // several. front() needs the list to hold at least one.
    const TDefCable& first = *cable.ListDefCable.front();
    return tr("Câble: %1: Notation: %2").arg(placedDesignator(schema, first), first.Brin.Notation);
}

void detailDoubledCores(const TSchema& schema, const TDoublonDefCable& cable)
{
    Journal& out = journal();
    QStringList cores = cable.doubledCores();
    if (cores.empty())
        return out.Texte(tr("Pas de brin en double"));

    // The error is recorded once for the cable, however many cores are doubled; the count of each
    // core follows as plain text.
    JournalErreurImportante(
        true, {cableHeading(schema, cable), tr("Ce câble comporte des brins en double")});
    out.LigneVide();
    // Each turn takes the first core, writes how often it occurs, then removes all its
    // occurrences, so a core is written once and the list shrinks until it is empty. With 1, 2, 1,
    // 2, 2 the first turn writes 2 for core 1 and leaves 2, 2, 2, and the second writes 3 for core
    // 2.
    while (!cores.empty()) {
        const QString core = cores.front();
        out.Texte(tr("%1: Brin utilisé %2 fois")
                      .arg(core, QString::number(NombreOccurrences(cores, core))),
                  clRed, fsBold);
        SupprimerOccurrences(cores, core);
    }
    out.Texte(tr("Liste des câbles (définition): %1").arg(cable.Repere));
    for (const TDefCable* definition : cable.ListDefCable)
        out.Texte(placedDesignator(schema, *definition) + ": " + definition->Brin.Notation);
}

} // namespace

int VerifierProduitSymbole(const FolioDocument& schema, const TSetSpecialQH& kinds,
                           const QString& title)
{
    journal().Titre(
        title.isEmpty()
            ? tr("Liste des symboles ( produits ) avec une classe ou un code non définis")
            : title);
    return listProductless(schema, tr("Nombre de symboles:  %1"), [&](int folio) {
        std::vector<ProductlessItem> items;
        for (const TSymbole* symbol : schema.ListS.onFolio(folio)) {
            // A symbol whose kind is not in kinds is passed over, even when it has no product.
            if (kinds.contains(symbol->Divers.Special) && ProduitVide(*symbol, 0))
                items.push_back(
                    {TexteInfo_sansGNF(*symbol, 6), PositionSymbole(schema, *symbol, 0)});
        }
        return items;
    });
}

int VerifierProduitDefCable(const TSchema& schema)
{
    journal().Titre(tr("Liste des câbles ( Définition ) avec une classe ou un code non définis"));
    return listProductless(schema, tr("Nombre de câbles ( Définition ):  %1"), [&](int folio) {
        std::vector<ProductlessItem> items;
        for (const TDefCable* cable : schema.ListDCa.onFolio(folio)) {
            if (ProduitVide(*cable, 0))
                items.push_back(
                    {cable->TexteInfo({}, 2), PositionPoint(schema, cable->A1, folio, 3)});
        }
        return items;
    });
}

QStringList VerifierSiFilOblique(const TSchema& schema, const TSetFolio& folios)
{
    QStringList lines;
    for (const TFilBus& wire : schema.ListF) {
        if (wire.IsFil() && !wire.HoriVerti45() && folios.contains(wire.Folio)) {
            lines << locatedLine(schema, wire.PointMilieu(), wire.Folio,
                                 tr("Angle du conducteur: %1°").arg(ReelEnTexte(2, wire.Angle())));
        }
    }
    return lines;
}

// Returns true without a question when the folios hold no oblique conductor, and true without a
// journal entry when the user chooses to go on. A refusal writes the list and returns false, on
// which the caller has to give up its operation.
bool acceptsObliqueWires(const TSchema& schema, const TSetFolio& folios, const QString& operation,
                         const QString& intro)
{
    const QStringList lines = VerifierSiFilOblique(schema, folios);
    if (lines.empty())
        return true;
    const QString count = tr("Nombre de conducteurs concernés: %1").arg(lines.size());
    if (confirm(intro + tr("Le ou les folios concernés comportent des conducteurs obliques\r"
                           "( ni horizontaux, ni verticaux, ni à 45° ).\r"
                           "Ces conducteurs sont déconseillés car ils peuvent empêcher\r"
                           "le suivi des potentiels et donc provoquer un mauvais\r"
                           "fonctionnement de l'opération en cours.\r\r%1\r\r"
                           "Utiliser le Journal pour avoir la liste de ces conducteurs\r"
                           "et/ou le menu Optimisation / Vérification des règles électriques\r\r"
                           "Poursuivre  ?")
                            .arg(count)))
        return true;

    Journal& out = journal();
    const QString title =
        tr("Liste des conducteurs obliques (ni horizontaux, ni verticaux, ni à 45°)");
    // With an empty operation the list goes into the journal as it stands, without a new report, a
    // title or a TerminerFin. This test and the one after the list belong together: a report
    // opened here is closed there.
    if (!operation.isEmpty()) {
        beginJournalReport(schema.FileName, operation);
        out.Titre(operation, title);
    }
    out.SousTitre(title, count);
    for (const QString& line : lines)
        out.Texte(line);
    out.LigneVide();
    if (!operation.isEmpty())
        out.TerminerFin(true);
    return false;
}

// Goes over the sorted cables twice. The simple analysis names at most one doubled core for a
// cable; the detailed one leaves the work to detailDoubledCores, which counts each doubled core,
// lists the definitions and records the errors.
int VerifierDoublonNotationDefCable(const TSchema& schema, bool show)
{
    Journal& out = journal();
    beginJournalReport(schema.FileName,
                       tr("Câble ( Définition ) et gestion des brins: Recherche de doublons"));
    TListDoublonDefCable cables = RemplirListDoublonDefCable(schema.ListDCa);
    sortByDesignator(cables);

    const QString scope = tr("( Tous les câbles du schéma )");
    out.SousTitre(tr("Analyse simple"), scope);
    for (const TDoublonDefCable& cable : cables) {
        out.Texte(cableHeading(schema, cable), clBlack, fsBold);
        if (const auto core = cable.HasDoublonDansNotation())
            out.Texte(tr("Brin en double: %1").arg(*core), clRed, fsBold);
        else
            out.Texte(tr("Pas de brin en double"));
        out.LigneVide();
    }

    out.SousTitre(tr("Analyse détaillée"), scope);
    for (const TDoublonDefCable& cable : cables) {
        out.Texte(cableHeading(schema, cable), clBlack, fsBold);
        detailDoubledCores(schema, cable);
        out.LigneVide();
    }
    JournalBilan();
    out.Terminer(show);
    // This is the journal's own count, not the number of cables with doubled cores.
    return NombrePointsAVerifier();
}

// GeneralAnalysis::report uses this too, so a change of layout shows in the rules check as well as
// in the list of oblique wires. The free text goes in by the same arg call as the rest, so a %1 in
// it stays as it is.
QString locatedLine(const TSchema& schema, TPoint point, int folio, const QString& text)
{
    return tr("Folio: %1 / Position: %2 / %3")
        .arg(TexteFolioPublic(schema, folio), PositionPoint(schema, point, folio, 2, {rHo, rVe}),
             text);
}

} // namespace quimbel
