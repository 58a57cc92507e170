/*
 * Proposes core notations for a cable from the notation of its product. NotationDuProduit first
 * looks the text up in the base and tells the user with a message when it can't;
 * ProposerNotationAutomatique then checks it, expands it and takes the cores that are still free,
 * writing its result or its failure to the journal. After a failure there,
 * continueAfterNotationFailure points the user to the journal and can ask whether to go on.
 */
#include "schematic_editor/dialogs/cable/automatic_notation.h"

#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/product/cable_lookup.h"
#include "core/model/wiring/core_notation.h"

namespace quimbel::zarvel {

namespace {

QString failureHead(const NotationProposal& asked)
{
    return tr("Notation automatique des brins: Câble %1: \r\r").arg(asked.designator);
}

void journalDetails(const NotationProposal& asked, const QString& baseNotation)
{
    journal().SousTitre(tr("Détails"));
    journal().Texte({tr("Câble ( définition ): ") + asked.designator,
                     tr("Produit: ") + asked.product.Classe + " / " + asked.product.Code,
                     tr("Notation du câble: ") + baseNotation});
}

// Ends the report that ProposerNotationAutomatique has begun, so a caller must return straight
// after it. The empty notation makes the result test false, while baseNotation still tells what
// was tried.
ProposedNotation fail(const NotationProposal& asked, const QString& baseNotation,
                      const QString& fault, const QStringList& lines)
{
    JournalErreurFatale(true, {tr("Notation du câble: ") + asked.designator, fault});
    journalDetails(asked, baseNotation);
    journal().Texte(lines);
    endJournalReport();
    return {{}, baseNotation};
}

/// The other definitions of the cable, which keep their cores.
TListDefCable othersOf(const NotationProposal& asked)
{
    TListDefCable others;
    for (const TDefCable& cable : asked.cables) {
        // Compared by address, not by content: `edited` must point into the list itself, and a
        // copy would not be left out. When it is null, all definitions count as others.
        if (&cable != asked.edited)
            others.push_back(cable);
    }
    return others;
}

} // namespace

// The checks go from class to column to code, and the first that fails gives its own message. A
// product whose notation is empty is still found: the result then holds an empty string.
std::optional<QString> NotationDuProduit(const CableLookup& base, const NotationProposal& asked)
{
    const QString head = failureHead(asked) + tr("Classe: ") + asked.product.Classe + "\r";
    if (!base.hasClass(asked.product.Classe)) {
        AfficherMessage(head + "\r" + tr("Cette classe est introuvable dans la base de données."));
        return std::nullopt;
    }
    const QString column = base.notationColumn();
    if (!base.hasColumn(asked.product.Classe, column)) {
        AfficherMessage(head + tr("Colonne: ") + column + "\r\r" +
                        tr("Cette colonne est introuvable dans la base de données."));
        return std::nullopt;
    }
    const auto notation = base.namedValue(asked.product.Classe, asked.product.Code, column);
    if (!notation)
        AfficherMessage(head + tr("Code: ") + asked.product.Code + "\r\r" +
                        tr("Ce produit est introuvable dans la base de données."));
    return notation;
}

ProposedNotation ProposerNotationAutomatique(const NotationProposal& asked,
                                             const QString& baseNotation)
{
    // Each way out from here must close the report, either through fail or at the end.
    beginJournalReport(asked.document, tr("Notation automatique des brins"));
    // Tested on the text as the base gives it, before expansion, so the journal can quote the
    // wrong character.
    if (const auto wrong = invalidNotationCharacter(baseNotation))
        return fail(asked, baseNotation, tr("Présence de caractère non valide"),
                    {tr("Erreur: Présence de caractère non valide: \"%1\"").arg(*wrong)});

    QString expanded;
    try {
        // A notation that can't be expanded throws; the message goes to the journal instead of
        // reaching the caller.
        expanded = DevelopperNotation(baseNotation);
    } catch (const Error& error) {
        return fail(asked, baseNotation, tr("Analyse de la notation"),
                    {tr("Erreur: ") + error.message()});
    }

    const auto free =
        othersOf(asked).NotationAutomatique(asked.designator, expanded, asked.coreCount);
    // An empty notation is refused even when there are enough cores, because ProposedNotation
    // reads it as failure. The journal then sets the number asked for against the cable's total,
    // which also counts the cores already used elsewhere.
    if (!free.enough || free.notation.isEmpty())
        return fail(
            asked, baseNotation, tr("Plus de brins disponibles"),
            {tr("Nombre de brins demandés: %1").arg(asked.coreCount),
             tr("Nombre total de brins pour ce câble: %1").arg(NombreElementNotation(expanded))});

    journal().SousTitre(tr("Notation du câble"));
    journal().Texte({tr("Câble ( définition ): ") + asked.designator,
                     tr("Produit: ") + asked.product.Classe + " / " + asked.product.Code,
                     tr("Notation du câble ( Produit ): ") + baseNotation,
                     tr("Notation du câble ( %1 ): ").arg(asked.designator) + free.notation});
    endJournalReport();
    return {free.notation, baseNotation};
}

bool continueAfterNotationFailure(bool ask)
{
    const QString text = tr("Erreur lors de la notation automatique des brins: \r\r"
                            "Consulter le Journal pour plus de détails.");
    // Without a question there is nothing to refuse, so the answer is to go on.
    if (!ask) {
        AfficherMessage(text);
        return true;
    }
    return AfficherMessage(text + "\r\r" + tr("Poursuivre  ?"), MessageKind::Warning,
                           Buttons::YesNo) == Answer::Yes;
}

} // namespace quimbel::zarvel
