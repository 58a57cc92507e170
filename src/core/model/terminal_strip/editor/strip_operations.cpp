/*
 * Checks a requested change to a terminal strip, then hands it to the family of functions that
 * carries it out. checkOperation, emptyingQuestion and addedTerminals only read the strip and the
 * request, so they can run before anything is edited. runOperation writes the title and dispatches
 * on the same kind without repeating the checks, so they must have passed first. Designations
 * travel as ranks of levels over the whole strip, which levelOfRank turns into a terminal and a
 * level. The context holds the links as they were before the change, for restoring them
 * afterwards.
 */
#include "core/model/terminal_strip/editor/strip_operations.h"

#include "core/foundation/journal/journal.h"
#include "core/model/schematic/schematic.h"
#include "core/model/terminal_strip/editor/strip_journal.h"
#include "core/model/terminal_strip/report/level_attachments.h"

namespace quimbel {

namespace {

// The bare message and the text of the box are kept apart; only the box carries the caption. The
// message must not be empty, since an empty one makes the refusal read as acceptance.
OperationRefusal refusal(const OperationRequest& request, const QString& message, bool stop = false)
{
    return {message, request.caption + ": \r\r" + message, stop};
}

OperationRefusal refusalAlone(const QString& message, bool stop = false)
{
    return {message, message, stop};
}

// Built at the first call and kept until the program ends, so the returned reference stays valid.
const QString& noneChosen()
{
    static const QString text = tr("Aucune borne sélectionnée.");
    return text;
}

QString levelCountText(const TBorne& terminal)
{
    return tr("Borne ") + terminal.Numero.Text + ": " + tr("Nb d'étages: ") +
           QString::number(terminal.NbEtage());
}

// Both ranks must resolve, then the rule depends on the kind. With terminals of 2 and 3 levels,
// ranks 0 and 1 are two levels of the first terminal: swapLevels accepts them and the other kinds
// refuse. Ranks 0 and 2 lie on different terminals: swapLevelsBetween accepts them, but
// swapTerminals refuses because 2 and 3 levels differ.
OperationRefusal checkPair(const TBornier& strip, const OperationRequest& request)
{
    const QString different = tr("Les 2 bornes doivent être différentes.");
    // Equal ranks are refused before they are resolved, so two designations both left at -1 end
    // here.
    if (request.first == request.second)
        return refusal(request, different, true);
    const TerminalLevel first = levelOfRank(strip, request.first);
    const TerminalLevel second = levelOfRank(strip, request.second);
    if (!first || !second)
        return refusal(request, tr("Il faut sélectionner 2 bornes."));
    const bool sameTerminal = first.index == second.index;
    switch (request.kind) {
    case StripOperation::swapLevels:
        if (!sameTerminal)
            return refusal(request, tr("Les 2 étages doivent appartenir à la même borne."), true);
        break;
    case StripOperation::swapTerminals:
        if (sameTerminal)
            return refusal(request, different, true);
        if (strip.LBorne[first.index].NbEtage() != strip.LBorne[second.index].NbEtage())
            return refusal(request, tr("Les 2 bornes doivent avoir le même nombre d'étages."),
                           true);
        break;
    // swapLevelsBetween lands here: it needs two different terminals but sets no condition on
    // their level counts.
    default:
        if (sameTerminal)
            return refusal(request, different, true);
    }
    return {};
}

// The present levels and the requested ones together may reach maxTerminalLevel but not pass it.
// With the limit of 4 named in the message, a terminal of 3 levels takes 1 more and refuses 2.
OperationRefusal checkLevelCount(const TBornier& strip, const OperationRequest& request,
                                 const TBorne& terminal)
{
    if (terminal.NbEtage() + request.levels <= maxTerminalLevel)
        return {};
    const QString what = request.kind == StripOperation::addLevels
                             ? tr("Le nombre d'étage à ajouter est trop important.")
                             : tr("Le nombre d'étage à insérer est trop important.");
    QString box = what;
    // Takes off the final full stop so that the count can follow inside the sentence, as in "trop
    // important ( 2 ).". Both messages must therefore end in one punctuation character.
    box.chop(1);
    box += " ( " + QString::number(request.levels) + " ).\r\r" + levelCountText(terminal) + "\r\r" +
           tr("Le nombre d'étage d'une borne doit être entre 1 et 4.");
    Q_UNUSED(strip);
    return {what, request.caption + ": \r\r" + box, true};
}

OperationRefusal checkLevelAddition(const TBornier& strip, const OperationRequest& request)
{
    const TerminalLevel chosen = levelOfRank(strip, request.first);
    if (!chosen)
        return refusal(request, noneChosen());
    const TBorne& terminal = strip.LBorne[chosen.index];
    // The refusal is declared in the condition, so its operator bool decides: true means there is
    // a message to return.
    if (OperationRefusal tooMany = checkLevelCount(strip, request, terminal))
        return tooMany;
    // An insertion position must name a level that exists. On a terminal of 2 levels, 1 and 2 pass
    // and 3 is refused; adding after the last level is the work of addLevels.
    if (request.kind == StripOperation::insertLevels &&
        (request.position < 1 || request.position > terminal.NbEtage())) {
        const QString what =
            tr("La position d'insertion ne peut dépasser le nombre d'étage actuel de la borne.");
        return {what,
                request.caption + ": \r\r" + what + "\r\r" + tr("Position d'insertion: ") +
                    QString::number(request.position) + "\r" + tr("Nb d'étages: ") +
                    QString::number(terminal.NbEtage()),
                true};
    }
    return {};
}

// Positions count from 1 and must name an existing terminal, so an empty strip refuses every
// position. insertTerminals relies on this when it reads the record at position - 1.
OperationRefusal checkTerminalInsertion(const TBornier& strip, const OperationRequest& request)
{
    if (request.position >= 1 && request.position <= strip.LBorne.size())
        return {};
    const QString what =
        tr("La position d'insertion ne peut dépasser le nombre de bornes actuel du bornier.");
    return {what,
            request.caption + ": \r\r" + what + "\r\r" + tr("Position d'insertion: ") +
                QString::number(request.position) + "\r" + tr("Nb de bornes: ") +
                QString::number(strip.LBorne.size()),
            true};
}

QString lastTerminalQuestion(const TBornier& strip)
{
    return strip.name() + ": " + tr("Ce bornier ne contient qu'une seule borne.") + "\r" +
           tr("Il sera donc au final supprimé.") + "\r\r" + tr("Poursuivre  ?");
}

} // namespace

// Sums the level counts until the rank falls inside a terminal. With terminals of 2, 1 and 3
// levels, rank 4 passes the first two, which hold 3 levels, and gives index 2 and level 4 - 3 + 1
// = 2. The index counts from 0 and the level from 1. A negative rank, or one at or above the
// total, gives the empty result.
TerminalLevel levelOfRank(const TBornier& strip, int rank)
{
    if (rank < 0)
        return {};
    int passed = 0;
    for (int index = 0; index < strip.LBorne.size(); ++index) {
        const int levels = strip.LBorne[index].NbEtage();
        if (rank < passed + levels)
            return {index, rank - passed + 1};
        passed += levels;
    }
    return {};
}

OperationRefusal checkOperation(const TBornier& strip, const OperationRequest& request)
{
    // There is no default, so a compiler that warns of unhandled enumerators points here when a
    // kind is added.
    switch (request.kind) {
    case StripOperation::renameTerminal:
        if (!levelOfRank(strip, request.first))
            return refusal(request, noneChosen());
        if (request.newNumber.isEmpty())
            return refusal(request, tr("Le numéro de la borne ne peut être vide."));
        return {};
    case StripOperation::swapLevels:
    case StripOperation::swapTerminals:
    case StripOperation::swapLevelsBetween:
        return checkPair(strip, request);
    case StripOperation::reorder:
        if (request.currentLeft)
            return refusalAlone(tr("La liste \"Ordre actuel\" doit être vide."), true);
        return {};
    case StripOperation::deleteTerminal:
        return levelOfRank(strip, request.first) ? OperationRefusal{}
                                                 : refusal(request, noneChosen());
    case StripOperation::deleteTerminals:
        if (!levelOfRank(strip, request.first) || !levelOfRank(strip, request.second))
            return refusal(request, tr("Sélection des bornes non valide"));
        return {};
    case StripOperation::deleteLevel:
        return levelOfRank(strip, request.first) ? OperationRefusal{} : refusalAlone(noneChosen());
    case StripOperation::addLevels:
    case StripOperation::insertLevels:
        return checkLevelAddition(strip, request);
    case StripOperation::insertTerminals:
        return checkTerminalInsertion(strip, request);
    case StripOperation::numberByRank:
    case StripOperation::report:
    case StripOperation::appendTerminals:
        return {};
    }
    return {};
}

QString emptyingQuestion(const TBornier& strip, const OperationRequest& request)
{
    switch (request.kind) {
    case StripOperation::deleteTerminal:
        return strip.LBorne.size() == 1 ? lastTerminalQuestion(strip) : QString();
    case StripOperation::deleteLevel:
        return strip.NbTotalEtage() == 1 ? lastTerminalQuestion(strip) : QString();
    case StripOperation::deleteTerminals: {
        // The two ranks may come in either order, and the range includes both ends. On a strip of
        // 3 terminals with one level each, ranks 2 and 0 give a count of 3 and the question is
        // asked; ranks 2 and 1 give 2 and no question.
        const TerminalLevel first = levelOfRank(strip, std::min(request.first, request.second));
        const TerminalLevel last = levelOfRank(strip, std::max(request.first, request.second));
        const int count = last.index - first.index + 1;
        // The count means something only if both ranks were found, so that is tested first.
        if (!first || !last || count < strip.LBorne.size())
            return {};
        return tr("Bornier ") + strip.name() + ": \r\r" + tr("Nombre de borne de ce bornier") +
               ": " + QString::number(strip.LBorne.size()) + "\r" +
               tr("Nombre de borne à supprimer") + ": " + QString::number(count) + "\r\r" +
               tr("Il sera donc au final supprimé.") + "\r\r" + tr("Poursuivre  ?");
    }
    default:
        return {};
    }
}

// Adding or inserting levels gives 0, because the number of terminals stays the same.
int addedTerminals(const OperationRequest& request)
{
    const bool adds = request.kind == StripOperation::appendTerminals ||
                      request.kind == StripOperation::insertTerminals;
    return adds ? request.count : 0;
}

// Must be made before the strip is altered, since it records the attachments and the link ends of
// that moment. Members are initialised in the order of their declaration, so initial has to stay
// declared before ends, which is computed from it.
OperationContext::OperationContext(TSchema& schematic, TBornier& strip, StripLooks looks,
                                   bool recomputePositions)
    : schematic(schematic), strip(&strip), initial(levelAttachments(schematic, strip)),
      ends(linkEndsOf(schematic, initial)), looks(std::move(looks)),
      recomputePositions(recomputePositions)
{
}

void OperationContext::regenerate()
{
    RegenererBornier(schematic, *strip, looks, recomputePositions);
}

// The records say which level each link belongs to now, while ends still dates from the
// construction of the context. The additions call this after regenerate, once the levels have
// their new places.
void OperationContext::restoreLinks(const TListEnrBorne& records)
{
    RetablirLiaisons(schematic, *strip, records, ends);
}

void SupprimerBornier(OperationContext& context)
{
    journal().Texte(tr("Suppression du bornier ") + context.strip->name(), clBlack, fsBold);
    // The name is journalled first, while the strip is still in the list. The pointer is then
    // cleared, so regenerate and restoreLinks, which dereference it, must not be called
    // afterwards.
    context.schematic.ListB.remove(context.strip);
    context.strip = nullptr;
}

// A removal can leave context.strip null, so the caller has to test it before using the strip
// again.
void runOperation(OperationContext& context, const OperationRequest& request)
{
    JournalTitreBornier(context.schematic, *context.strip, request.caption);
    switch (request.kind) {
    case StripOperation::renameTerminal:
    case StripOperation::numberByRank:
        runRenaming(context, request);
        break;
    case StripOperation::swapLevels:
    case StripOperation::swapTerminals:
    case StripOperation::swapLevelsBetween:
        runSwap(context, request);
        break;
    case StripOperation::reorder:
        runReordering(context, request);
        break;
    case StripOperation::deleteTerminal:
    case StripOperation::deleteTerminals:
    case StripOperation::deleteLevel:
        runRemoval(context, request);
        break;
    case StripOperation::addLevels:
    case StripOperation::appendTerminals:
    case StripOperation::insertLevels:
    case StripOperation::insertTerminals:
        runAddition(context, request);
        break;
    // Nothing changes on the strip; the title written above is all that this kind does here.
    case StripOperation::report:
        break;
    }
}

} // namespace quimbel
