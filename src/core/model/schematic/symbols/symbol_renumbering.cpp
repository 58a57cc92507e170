/*
 * Renames the symbols that a request selects, by counting, by composing from a pattern, or by
 * shifting existing numbers. The request is checked first; a shift of terminals is then handed to
 * DecalerBorne, and the rest goes through SymbolRenumbering. Its constructor splits the schematic
 * into symbols to rename and names that must stay reserved, and the renaming pass takes the former
 * in the requested order. Each new name ends in rename(), which also passes a master's name on to
 * its slaves and writes the journal.
 */
#include "core/model/schematic/symbols/symbol_renumbering.h"

#include "core/foundation/error.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/number_text.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/object_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/schematic/symbols/terminal_shift.h"
#include "core/model/symbol/list/symbol_links.h"
#include "core/model/symbol/list/symbol_sorting.h"

#include <QHash>

namespace quimbel {
namespace {

using RenumberingAction = RenumberingRequest::Action;

bool actionTakes(const RenumberingRequest& request, const TSymbole& symbol)
{
    // Counting by abbreviation and composing both keep one series per designator, so symbols
    // without one are left out. The default takes in byName and shiftNames, which add no condition
    // here.
    switch (request.action) {
    case RenumberingAction::byAbbreviation:
    case RenumberingAction::compose:
        return !symbol.Divers.Designator.isEmpty();
    case RenumberingAction::ofAbbreviation:
        return TextesEgaux(symbol.Divers.Designator, request.abbreviation);
    case RenumberingAction::startingWith:
        return symbol.Nom().startsWith(request.nameStart);
    default:
        return true;
    }
}

bool SymboleConcerne(const RenumberingRequest& request, const TSymbole& symbol)
{
    // One matching kind is enough; the conditions on nature, folio and action must then all hold.
    const bool ofKind = (request.terminals && symbol.IsBorne()) ||
                        (request.cables && symbol.IsCable()) ||
                        (request.inputsOutputs && symbol.IsEntreeSortie()) ||
                        (request.others && !symbol.IsSpecial());
    // A slave is never taken for itself. It changes name only through its master, in rename().
    const bool ofNature = symbol.IsNiMaitreNiEsclave() || (request.masters && symbol.IsMaitre());
    return ofKind && ofNature && request.folios.contains(symbol.Folio) && !symbol.IsAlim() &&
           actionTakes(request, symbol);
}

// Serves one request: construct it, then call either renumber() or shiftNames(). It keeps a
// reference to the request, which must outlive it.
class SymbolRenumbering {
public:
    SymbolRenumbering(TSchema& schema, const RenumberingRequest& request)
        : schema_(schema), request_(request), index_(schema.ListS)
    {
        for (TSymbole& symbol : schema.ListS) {
            const bool concerned = SymboleConcerne(request, symbol);
            if (concerned)
                concerned_.push_back(&symbol);
            // Reserves the names that will still be in use afterwards. A concerned symbol gives up
            // its old name unless distant slaves hold it back. A slave of a master on the chosen
            // folios reserves nothing, because it takes the master's name, and a master that is
            // not renamed reserves that name itself.
            if (concerned ? distantSlaves(symbol) > 0 : !followsChosenMaster(symbol))
                kept_.insert(symbol.Nom().toCaseFolded(), &symbol);
        }
        // The order decides who gets the lowest numbers; ofDocument leaves the symbols as the list
        // holds them.
        if (request.order == RenumberingRequest::Order::byName)
            TrierSelonOrdre(concerned_, sortByNaturalName);
        else if (request.order == RenumberingRequest::Order::leftToRight)
            TrierSelonOrdre(concerned_, sortByFolioThenCentreX);
    }

    int renumber()
    {
        const bool composing = request_.action == RenumberingAction::compose;
        if (composing) {
            journal().Texte(tr("Nb de chiffres : Folio: %1").arg(request_.folioDigits));
            journal().Texte(tr("Nb de chiffres : Indice: %1").arg(request_.indexDigits));
            journal().LigneVide();
        }
        for (TSymbole* symbol : concerned_) {
            // Skipping comes before the name is worked out, so a skipped symbol uses up no number
            // of its series.
            if (isSkipped(*symbol, tr("Non renommé")) || !schema_.FolioValide(symbol->Folio))
                continue;
            const QString name = composing ? composedName(*symbol) : countedName(*symbol);
            rename(*symbol, name, tr("Renommé"), tr("Esclave renommé"));
            // rename() already ends a master's lines with a blank one, so only the other symbols
            // need it here.
            if (composing && !symbol->IsMaitre())
                journal().LigneVide();
        }
        return renamed_;
    }

    int shiftNames()
    {
        journal().Titre(tr("à partir de: ") + request_.firstName,
                        tr("Décalage de: %1").arg(request_.nameShift));
        // The optional holds a value here, because Renumeroter has already refused a first name
        // that cannot be split.
        const NumberedText first = *request_.split(request_.firstName);
        for (TSymbole* symbol : concerned_) {
            const auto own = request_.split(symbol->Nom());
            // With a first number of 5 and a shift of 2, 4 is logged as not concerned and 5
            // becomes 7. Another text part is passed over without a line. Each result comes from
            // the symbol's own number, so the order of the symbols does not alter it.
            if (!own)
                warn(*symbol, tr("Décomposition Lettre/Chiffre (LLcc) impossible"));
            else if (!TextesEgaux(own->text, first.text))
                continue;
            else if (own->number < first.number)
                journal().Texte(tr("%1: Non concerné").arg(describe(*symbol)));
            else if (!isSkipped(*symbol, tr("Non décalé")))
                shift(*symbol, first.text, own->number);
        }
        return renamed_;
    }

private:
    QString describe(const TSymbole& symbol) const
    {
        return TexteInfo_RefCroise(schema_, symbol, 5);
    }

    void warn(const TSymbole& symbol, const QString& reason) const
    {
        JournalAvertissement(true, {describe(symbol) + ": " + reason});
    }

    /// A master that stays as it is keeps the name for itself and its slaves.
    bool followsChosenMaster(const TSymbole& symbol) const
    {
        // A slave whose master cannot be found follows nobody, so its name stays reserved.
        const TSymbole* master = symbol.IsEsclave() ? index_.masterOf(symbol) : nullptr;
        return request_.masters && master && request_.folios.contains(master->Folio);
    }

    /// The slaves that keep a master from being renamed.
    int distantSlaves(const TSymbole& master) const
    {
        // Without this option the count is zero, and a master is renamed together with its slaves
        // on other folios.
        if (!request_.skipMastersOfDistantSlaves || !master.IsMaitre())
            return 0;
        return int(
            std::ranges::count_if(ChercherEsclave(index_, master), [&](const TSymbole* slave) {
                return !request_.folios.contains(slave->Folio);
            }));
    }

    // Writes a journal line only when the answer is true, with the number of slaves that hold the
    // master back.
    bool isSkipped(const TSymbole& symbol, const QString& verdict) const
    {
        const int slaves = distantSlaves(symbol);
        if (slaves > 0) {
            journal().Texte(tr("%1 : %2, car ayant des esclaves hors folio(s) concerné(s) [%3]")
                                .arg(describe(symbol), verdict, QString::number(slaves)),
                            clGreen);
        }
        return slaves > 0;
    }

    /// The next name of the series that no kept symbol bears.
    QString nextFreeName(const QString& series, const auto& nameOf)
    {
        // A new series starts from 0, so its first number is 1. The counter is kept between calls:
        // if 1 and 2 give reserved names, 3 is used and the next symbol starts at 4.
        int& counter = counters_[series];
        QString name = nameOf(++counter);
        // The second condition ends the search when the counter does not change the name, as with
        // a pattern lacking <Si>. Without it, a reserved name would loop forever; with it, that
        // name is returned as it is.
        while (kept_.contains(name.toCaseFolded()) && name != nameOf(counter + 1))
            name = nameOf(++counter);
        return name;
    }

    QString countedName(const TSymbole& symbol)
    {
        const bool newPrefix =
            request_.action == RenumberingAction::startingWith && request_.changePrefix;
        // For byName the whole present name is the base, so symbols that share a name are counted
        // together. Otherwise the base is the new prefix if one is asked for, or else the
        // designator.
        const QString base = request_.action == RenumberingAction::byName ? symbol.Nom()
                             : newPrefix                                  ? request_.newPrefix
                                         : symbol.Divers.Designator;
        return nextFreeName(base, [&](int counter) {
            return ComposerNumeroPrefixe(base, counter, request_.composition);
        });
    }

    QString composedName(const TSymbole& symbol)
    {
        constexpr int fieldCount = 8;
        // The series depends on the designator alone, so the index runs on from one folio to the
        // next.
        return nextFreeName(symbol.Divers.Designator, [&](int counter) {
            QString name = request_.pattern;
            name.replace("<F>", NumeroFolioFormat(schema_, symbol.Folio, request_.folioDigits));
            name.replace("<Sa>", symbol.Divers.Designator);
            name.replace("<Si>", CompleterParZeros(QString::number(counter), request_.indexDigits));
            name.replace("<Px>", PositionH(schema_, symbol.Origine, symbol.Folio));
            name.replace("<Py>", PositionV(schema_, symbol.Origine, symbol.Folio));
            // Tags are replaced in turn, so text inserted by one is searched for the later ones.
            // Field 1 holds the name, so <Ch1> brings in the one borne before this renaming.
            for (int field = 1; field <= fieldCount; ++field)
                name.replace(QString("<Ch%1>").arg(field), symbol.Champ[field].Text);
            return name;
        });
    }

    void shift(TSymbole& symbol, const QString& text, int number)
    {
        // The number comes from a name and may be large, so a plain int sum could overflow.
        const QString name = ComposerNumeroPrefixe(text, checkedAdd(number, request_.nameShift),
                                                   request_.composition);
        rename(symbol, name, tr("Décalé"), tr("Esclave décalé"));
        // Unlike counting, a shift does not look for a free name: the symbol is already renamed,
        // and the clash is only reported.
        if (const TSymbole* namesake = kept_.value(name.toCaseFolded()))
            warn(*namesake, tr("Un symbole de même nom existe déjà sur un folio non concerné."));
    }

    void rename(TSymbole& symbol, const QString& name, const QString& verdict,
                const QString& slaveVerdict)
    {
        // Logged before the field changes, so that the description still shows the old name.
        journal().Texte(QString("%1 : %2: %3").arg(describe(symbol), verdict, name), clGreen);
        symbol.Champ[1].Text = name;
        symbol.Champ[1].Visible = true;
        ++renamed_;
        if (!symbol.IsMaitre())
            return;
        // The slaves are listed before RenommerEsclave runs, so they are described under their old
        // names, while master.Nom() already gives the new one.
        reportSlaves(symbol, slaveVerdict);
        renamed_ += RenommerEsclave(index_, symbol);
        journal().LigneVide();
    }

    void reportSlaves(const TSymbole& master, const QString& verdict) const
    {
        // Goes through the entries rather than the slaves found, so that an entry marked as taken
        // but leading to no symbol is reported too.
        for (const TRefCroise& entry : master.LRe) {
            if (const TSymbole* slave = index_.slaveOf(entry)) {
                QString line =
                    QString(" - %1 : %2 : %3").arg(describe(*slave), verdict, master.Nom());
                if (!request_.folios.contains(slave->Folio))
                    line += tr(" ( Hors folio(s) concerné(s) )");
                journal().Texte(line, clGreen);
            } else if (!entry.Libre) {
                // Counts from 0 in concerned_, after sorting.
                const auto rank = std::ranges::find(concerned_, &master) - concerned_.begin();
                journal().Texte(tr("%1: Esclave non trouvé").arg(rank), clRed);
            }
        }
    }

    TSchema& schema_;
    const RenumberingRequest& request_;
    SymbolIndex index_;
    Selection<TSymbole> concerned_;
    QHash<QString, const TSymbole*> kept_; ///< By case-folded name.
    QHash<QString, int> counters_;
    // Includes the slaves renamed through their masters.
    int renamed_ = 0;
};

int shiftStripTerminals(TSchema& schema, const RenumberingRequest& request)
{
    // DecalerBorne returns only a status, so the count comes from comparing names before and
    // after. This relies on it renaming in place, without adding or reordering symbols.
    QStringList before;
    for (const TSymbole& symbol : schema.ListS)
        before += symbol.Nom();
    // The final false keeps the lines in the report already open and leaves the reporting of
    // failures to the code below.
    const TerminalShiftResult result = DecalerBorne(
        schema, request.folios, request.strip, request.firstTerminal, request.terminalShift, false);
    if (result == TerminalShiftResult::NoTerminal) {
        JournalErreurImportante(
            true, {tr("%1: Aucun symbole borne trouvé pour ce bornier").arg(request.strip)});
    } else if (result == TerminalShiftResult::StartNotFound) {
        JournalErreurImportante(true, {tr("La borne de départ est introuvable")});
    }
    int renamed = 0;
    for (int index = 0; index < schema.ListS.size(); ++index)
        renamed += schema.ListS[index].Nom() != before[index] ? 1 : 0;
    return renamed;
}

} // namespace

QString nameShiftFault(const TSchema& schema, const RenumberingRequest& request)
{
    if (request.action != RenumberingAction::shiftNames)
        return {};
    // The first name must belong to a symbol that the request takes: one that exists only on
    // another folio, or is of an unselected kind, counts as not found.
    const auto isFirst = [&](const TSymbole& symbol) {
        return TextesEgaux(symbol.Nom(), request.firstName) && SymboleConcerne(request, symbol);
    };
    if (std::none_of(schema.ListS.begin(), schema.ListS.end(), isFirst))
        return tr("%1: Ce symbole est introuvable.").arg(request.firstName);
    if (!request.split(request.firstName))
        return tr("%1: Décomposition Lettre/Chiffre (LLcc) impossible.").arg(request.firstName);
    return {};
}

int Renumeroter(TSchema& schema, const RenumberingRequest& request)
{
    // Thrown before any symbol or journal line is touched.
    if (const QString fault = nameShiftFault(schema, request); !fault.isEmpty())
        throw Error(fault);
    if (request.action == RenumberingAction::shiftTerminals)
        return shiftStripTerminals(schema, request);
    SymbolRenumbering renumbering(schema, request);
    return request.action == RenumberingAction::shiftNames ? renumbering.shiftNames()
                                                           : renumbering.renumber();
}

} // namespace quimbel
