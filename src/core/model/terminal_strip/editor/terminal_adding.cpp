/*
 * Adds levels or terminals to a strip and, on request, gives them links copied from existing ones.
 * Each routine changes the strip and regenerates it before copying any wire, because a copy is
 * placed by the coordinates of its level. Except when appending terminals, a copy of the initial
 * records is then widened in the same way as the strip and used to restore the old links. The
 * initial records themselves stay as they were and supply the model wires, one for each side.
 */
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/folio_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/terminal_strip/editing/strip_editing.h"
#include "core/model/terminal_strip/editor/strip_operations.h"

namespace quimbel {

namespace {

enum class LinkSide { A1 = 1, A2 = 2 };

// One label serves both orientations: A1 is the left or top side, A2 the right or bottom.
QString sideLabel(LinkSide side)
{
    return side == LinkSide::A1 ? tr("Coté gauche/dessus du bornier")
                                : tr("Coté droit/dessous du bornier");
}

QString wireText(const TSchema& schematic, const TFilBus& wire)
{
    return wire.TexteInfo(TexteFolio(schematic, wire.Folio, TCodeFormatFolio::f_2p));
}

QString noModelLine()
{
    return tr("Il n'y a donc pas de modèle pour ajouter de nouvelles liaisons");
}

/// A copy of the model beside it, moved across to the level.
const TFilBus& copyLink(OperationContext& context, const TBorne& terminal, int level,
                        const TFilBus& model)
{
    // Only the coordinate along the strip changes. In a horizontal strip, a model from (10, 0) to
    // (10, 40) copied to a level at X 30 runs from (30, 0) to (30, 40). Both ends take the same
    // value, so the copy is straight even if the model slants. The strip must have been
    // regenerated, or the level's A1 is not yet its final place.
    TFilBus wire = model;
    wire.Folio = context.strip->Folio;
    const TPoint point = terminal.Etage[level].A1;
    if (context.strip->OrientHV == TOrientationHV::Hori) {
        wire.A1.X = point.X;
        wire.A2.X = point.X;
    } else {
        wire.A1.Y = point.Y;
        wire.A2.Y = point.Y;
    }
    // The reference is to the wire stored in the schematic; callers use it at once for the
    // journal, before adding another.
    return context.schematic.ListF.push_back(std::move(wire));
}

// A null model gives a warning and no wire. Each side is handled by its own call, so one side
// without a link does not keep the other from getting its copy.
void AjouterLiaisonEtage(OperationContext& context, const TBorne& terminal, int level,
                         LinkSide side, const TFilBus* model)
{
    if (!model) {
        JournalAvertissement(true, {sideLabel(side),
                                    tr("Le dernier étage de la borne ne contient pas de liaison"),
                                    noModelLine()});
        return;
    }
    const TFilBus& added = copyLink(context, terminal, level, *model);
    journal().Texte(sideLabel(side) + ": ");
    journal().Texte(tr("Ajout de la liaison: ") + wireText(context.schematic, added));
}

// Puts the same model on every level of the terminal. A null model is passed over in silence
// because the callers have already had JournalReference warn of it.
void AjouterLiaisonsBorne(OperationContext& context, const TBorne& terminal, LinkSide side,
                          const TFilBus* model)
{
    if (!model)
        return;
    journal().Texte(sideLabel(side) + ": ");
    for (int level = 1; level <= terminal.NbEtage(); ++level) {
        const TFilBus& added = copyLink(context, terminal, level, *model);
        journal().Texte(tr("Etage %1: ").arg(level) + tr("Ajout de la liaison: ") +
                        wireText(context.schematic, added));
    }
}

void JournalReference(const TSchema& schematic, LinkSide side, const TFilBus* model,
                      const QString& missing)
{
    journal().Texte(tr("Ajout des liaisons: ") + sideLabel(side), clBlack, fsBold);
    if (model)
        journal().Texte(tr("Liaison de référence: ") + wireText(schematic, *model));
    else
        JournalAvertissement(true, {sideLabel(side), missing, noModelLine()});
}

void addLevels(OperationContext& context, const OperationRequest& request)
{
    // The rank is looked up in the records made before the change. The result is used untested, so
    // checkOperation must have accepted request.first.
    const auto [record, designated] = context.initial.EnrBorneDeRang(request.first);
    TBorne& terminal = const_cast<TBorne&>(*record->Borne); // The strip is under an edit.
    // Read before the levels are added, as it names the level that serves as model and marks where
    // the new ones start. With 2 levels and 2 to add, the links of level 2 are copied to levels 3
    // and 4.
    const int before = terminal.NbEtage();
    journal().Texte(tr("Borne ") + terminal.Numero.Text + ": " + tr("Nb d'étages: ") +
                    QString::number(before));
    journal().Texte(tr("Ajout des nouveaux étages: ") + QString::number(request.levels));
    terminal.AjouterDesEtages(request.levels);
    context.regenerate();
    if (request.addLinks) {
        journal().Texte(request.addLinksCaption + ": ", clBlack, fsBold);
        const LevelRecord& last = record->Etage[before];
        for (int level = before + 1; level <= terminal.NbEtage(); ++level) {
            journal().Texte(tr("Etage ") + QString::number(level), clBlack, fsBold);
            AjouterLiaisonEtage(context, terminal, level, LinkSide::A1, last.A1.wire);
            AjouterLiaisonEtage(context, terminal, level, LinkSide::A2, last.A2.wire);
        }
    }
    // The initial records know only the old levels, so a copy is widened by the same number to
    // match the terminal. The new levels come last, so the old ones keep their numbers.
    TListEnrBorne future = context.initial;
    future.EnrBorneDeBorne(&terminal)->AjouterDesEtages(request.levels);
    context.restoreLinks(future);
}

void appendTerminals(OperationContext& context, const OperationRequest& request)
{
    TBornier& strip = *context.strip;
    journal().Texte(tr("Ajout des nouvelles bornes: ") + QString::number(request.count) + ", " +
                    tr("Nb d'étages: ") + QString::number(request.levels));
    // Read before the addition, this is the index of the first new terminal: a strip of 5 gives 5,
    // and with a count of 2 the loop below covers 5 and 6.
    const int first = strip.LBorne.size();
    AddBorneFin(strip, request.count, request.levels);
    context.regenerate();
    // A strip that had no terminals has no last record to take a model from, and back() must not
    // be called on an empty list.
    if (!request.addLinks || context.initial.empty())
        return;
    journal().Texte(request.addLinksCaption + ": ", clBlack, fsBold);
    const TEnrBorne& last = context.initial.back();
    // The model is the last level of the last terminal. Levels count from 1, so a record without
    // levels falls back to slot 1 instead of 0.
    const LevelRecord& model = last.Etage[std::max(last.NbEtage, 1)];
    const QString missing = tr("La dernière borne du bornier ne contient pas de liaison");
    JournalReference(context.schematic, LinkSide::A1, model.A1.wire, missing);
    JournalReference(context.schematic, LinkSide::A2, model.A2.wire, missing);
    for (int index = first; index < strip.LBorne.size(); ++index) {
        const TBorne& terminal = strip.LBorne[index];
        journal().Texte(tr("Borne: ") + terminal.Numero.Text, clBlack, fsBold);
        AjouterLiaisonsBorne(context, terminal, LinkSide::A1, model.A1.wire);
        AjouterLiaisonsBorne(context, terminal, LinkSide::A2, model.A2.wire);
    }
}

void insertLevels(OperationContext& context, const OperationRequest& request)
{
    const auto [record, designated] = context.initial.EnrBorneDeRang(request.first);
    TBorne& terminal = const_cast<TBorne&>(*record->Borne); // The strip is under an edit.
    const int position = request.position;
    journal().Texte(tr("Position d'insertion: ") + QString::number(position));
    journal().Texte(tr("Nb d'étage à insérer: ") + QString::number(request.levels));
    journal().Texte(tr("Liste des nouveaux étages: "), clBlack, fsBold);
    // The new levels take the numbers from position on and push the old ones up. With 3 levels,
    // position 2 and 1 to insert, the new level is 2 and the old levels 2 and 3 become 3 and 4.
    terminal.InsererDesEtages(position, request.levels);
    for (int level = position; level < position + request.levels; ++level)
        journal().Texte(tr("Etage: ") + terminal.Etage[level].NumBorne.Text);
    context.regenerate();

    // The record belongs to the initial list, which the insertion leaves alone, so position still
    // names the level that stood there before.
    const LevelRecord model = record->Etage[position];
    TListEnrBorne future = context.initial;
    future.EnrBorneDeBorne(&terminal)->InsererDesEtages(position, request.levels);
    // The opened slots are copies of the one that stood there: only that one keeps its links.
    for (int level = position; level < position + request.levels; ++level)
        future.EnrBorneDeBorne(&terminal)->Etage[level] = {};
    // The emptied slots keep the old links from being claimed by the new levels, which get copies
    // below if links are wanted.
    context.restoreLinks(future);
    if (!request.addLinks)
        return;
    const QString missing = tr("L'étage à la position d'insertion ne contient pas de liaison");
    JournalReference(context.schematic, LinkSide::A1, model.A1.wire, missing);
    JournalReference(context.schematic, LinkSide::A2, model.A2.wire, missing);
    journal().Texte(request.addLinksCaption + ": ", clBlack, fsBold);
    for (int level = position; level < position + request.levels; ++level) {
        journal().Texte(tr("Etage ") + QString::number(level), clBlack, fsBold);
        AjouterLiaisonEtage(context, terminal, level, LinkSide::A1, model.A1.wire);
        AjouterLiaisonEtage(context, terminal, level, LinkSide::A2, model.A2.wire);
    }
}

void insertTerminals(OperationContext& context, const OperationRequest& request)
{
    TBornier& strip = *context.strip;
    QString base = request.baseName;
    // An empty base name is not refused by checkOperation; it is replaced here and the journal
    // says so.
    if (base.isEmpty()) {
        base = QStringLiteral("I1");
        journal().Texte(tr("Nom de base des nouvelles bornes: Vide, donc forcé: ") + base, clBlack,
                        fsBold);
    } else {
        journal().Texte(tr("Nom de base des nouvelles bornes: ") + base, clBlack, fsBold);
    }
    const int position = request.position;
    // Takes level 1 of the terminal now at the insertion position, before the new ones push it
    // along. Positions count from 1 and records from 0, so position 3 reads record 2.
    const LevelRecord model = context.initial[position - 1].Etage[1];
    InsererDesBornes(strip, position, request.count, request.levels, base);
    context.regenerate();
    journal().Texte(tr("Position d'insertion: ") + QString::number(position));
    journal().Texte(tr("Liste des nouvelles bornes: "), clBlack, fsBold);
    // The new terminals hold the indices from position - 1 on: position 3 with a count of 2 gives
    // 2 and 3, and the terminal that was at 2 is now at 4.
    for (int index = position - 1; index < position - 1 + request.count; ++index) {
        journal().Texte(tr("Borne ") + strip.LBorne[index].Numero.Text + ", " +
                        tr("Nb d'étages: ") + QString::number(request.levels));
    }
    TListEnrBorne future = context.initial;
    // The same insertion is made in the records, so that those of the displaced terminals move
    // along with them.
    future.InsererDesEnrBornes(position, request.count, request.levels);
    context.restoreLinks(future);
    if (!request.addLinks)
        return;
    const QString missing = tr("La borne à la position d'insertion ne contient pas de liaison");
    JournalReference(context.schematic, LinkSide::A1, model.A1.wire, missing);
    JournalReference(context.schematic, LinkSide::A2, model.A2.wire, missing);
    journal().Texte(request.addLinksCaption + ": ", clBlack, fsBold);
    // Every level of each new terminal gets the links of the single model level, whatever the
    // number of levels asked for.
    for (int index = position - 1; index < position - 1 + request.count; ++index) {
        const TBorne& terminal = strip.LBorne[index];
        journal().Texte(tr("Borne: ") + terminal.Numero.Text, clBlack, fsBold);
        AjouterLiaisonsBorne(context, terminal, LinkSide::A1, model.A1.wire);
        AjouterLiaisonsBorne(context, terminal, LinkSide::A2, model.A2.wire);
    }
}

} // namespace

void runAddition(OperationContext& context, const OperationRequest& request)
{
    switch (request.kind) {
    case StripOperation::addLevels:
        addLevels(context, request);
        break;
    case StripOperation::appendTerminals:
        appendTerminals(context, request);
        break;
    case StripOperation::insertLevels:
        insertLevels(context, request);
        break;
    // Stands for insertTerminals, the one remaining kind that runOperation sends here. A new kind
    // of addition needs its own case, or it would insert terminals.
    default:
        insertTerminals(context, request);
    }
}

} // namespace quimbel
