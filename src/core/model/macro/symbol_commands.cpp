/*
 * Carries out the macro commands that add symbols and blocks, remove symbols by name and replace a
 * character in table texts. Each handler first runs its checks, which leave a refusal in the
 * session and stop it, and changes the open schematic only once they have passed. The three
 * removals share `removeNamed`, each giving it its own test on the folio index. Folio orders in
 * macros count from 1, folio indexes from 0.
 */
#include "core/model/macro/symbol_commands.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/block/folio_block.h"
#include "core/model/macro/folder_variables.h"
#include "core/model/macro/macro_parameters.h"
#include "core/model/macro/macro_session.h"
#include "core/model/schematic/schematic.h"
#include "core/model/schematic/symbols/symbol_placement.h"
#include "core/model/schematic/symbols/symbol_removal.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/model/symbol/symbol_file.h"

#include <functional>

namespace quimbel::macro {

namespace {

constexpr int removalDescription = 6;

/// The folio index of a folio order, or nothing after the refusal.
std::optional<int> folioOfOrder(MacroSession& session, int parameter)
{
    // `SchMacro` is dereferenced below, so callers check for an open schematic first. Order "3" is
    // tested and returned as index 2.
    const auto order = wholeNumber(session.Parametre(parameter));
    if (!order || !session.SchMacro->FolioValide(*order - 1)) {
        session.invalid(tr("Numéro d'ordre du folio non valide"));
        return std::nullopt;
    }
    return *order - 1;
}

/// The file parameter of kind `kind`, found; else the refusal.
std::optional<QString> placedFile(MacroSession& session, MacroFileKind kind,
                                  const QString& badExtension, const QString& notFound)
{
    QString path = session.Parametre(1);
    // The kind is judged on the path as written, before the lookup, so a wrong kind is refused
    // even if the file exists.
    if (NatureFichierMacro(path) != kind) {
        session.invalid(badExtension);
        return std::nullopt;
    }
    if (!ChercherFichierMacro(session.Variables, path)) {
        session.invalid(notFound);
        return std::nullopt;
    }
    return path;
}

/// Removes, from the last to the first, the symbols of that exact name that `onFolio` accepts.
void removeNamed(MacroSession& session, const std::function<bool(int folio)>& onFolio)
{
    TSchema& schema = *session.SchMacro;
    const QString name = session.Parametre(1);
    bool removedAny = false;
    // Going down keeps the indexes still to visit valid when an entry is taken out; going up would
    // skip the one that slides into its place.
    for (int index = schema.ListS.size() - 1; index >= 0; --index) {
        TSymbole& symbol = schema.ListS[index];
        if (symbol.Nom() != name || !onFolio(symbol.Folio))
            continue;
        // Taken before the removal, after which the reference `symbol` can no longer be used.
        const QString description = TexteInfo_sansGNF(symbol, removalDescription);
        // Asks nothing: the slaves of a removed master stay, unlinked, so no link points nowhere.
        RemoveSymbole(schema, symbol, TActionDlg134::SupFolio_SansDlg134);
        journal().Texte(description + ": " + tr("Symbole supprimé"));
        removedAny = true;
    }
    // Finding none is only noted in the journal; the session gets no failure.
    if (!removedAny)
        journal().Texte(name + ": " + tr("Aucun symbole de ce nom trouvé"));
}

bool requireNameAndFolio(MacroSession& session)
{
    return session.requireSchematic() && session.requireParameter(1, tr("Pas de nom de symbole")) &&
           session.requireParameter(2, tr("Le folio concerné n'est pas indiqué"));
}

} // namespace

void AjouterSymbole(MacroSession& session)
{
    if (!session.requireSchematic() ||
        !session.requireParameter(1, tr("Nom du fichier symbole absent")) ||
        !session.requireParameter(2, tr("Numéro d'ordre du folio absent")) ||
        !session.requireParameter(3, tr("Nom du symbole absent")) ||
        !session.requireParameter(4, tr("Position du symbole absente")))
        return;
    const auto path =
        placedFile(session, MacroFileKind::symbol, tr("Extension du fichier symbole non valide"),
                   tr("Fichier symbole introuvable"));
    if (!path)
        return;
    const auto folio = folioOfOrder(session, 2);
    if (!folio)
        return;
    const auto position = macroPosition(session.Parametre(4));
    if (!position)
        return session.invalid(tr("Position du symbole non valide"));

    // Folio, name and position are set on a local symbol before it is handed over, so the
    // schematic receives it complete.
    TSymbole symbol = readSymbolFile(*path);
    symbol.setFolio(*folio);
    symbol.Champ[1].Text = session.Parametre(3);
    symbol.Positionner(*position);
    const TSymbole* placed = AddNewSymbole(*session.SchMacro, symbol, false);
    if (!placed) {
        session.fail(TValeurErreur::eErreurAutre,
                     tr("Ce symbole ne comporte plus d'esclave suivant libre"), *path);
        return;
    }
    // The logged position comes from the symbol as placed, not from the parameter. The folio is
    // logged as an order: index 0 shows as "01".
    const TPoint origin = placed->Origine;
    journal().Texte(tr("Ajout du symbole: ") + *path);
    journal().Texte(tr("Folio.") + twoDigits(*folio + 1) + ", " + tr("Pos.") + ": [" +
                    QString::number(origin.X) + "," + QString::number(origin.Y) + "]");
}

void AjouterBloc(MacroSession& session)
{
    if (!session.requireSchematic() ||
        !session.requireParameter(1, tr("Nom du fichier bloc absent")) ||
        !session.requireParameter(2, tr("Numéro d'ordre du folio absent")) ||
        !session.requireParameter(3, tr("Position du bloc absente")))
        return;
    const auto path =
        placedFile(session, MacroFileKind::block, tr("Extension du fichier bloc non valide"),
                   tr("Fichier bloc introuvable"));
    if (!path)
        return;
    const auto folio = folioOfOrder(session, 2);
    if (!folio)
        return;
    const auto position = macroPosition(session.Parametre(3));
    if (!position)
        return session.invalid(tr("Position du bloc non valide"));

    TSchema& schema = *session.SchMacro;
    // The block is filled, then given its folio and position; `Ajouter` comes last, since it is
    // the step that puts the block into the schematic with those settings.
    const auto block = schema.createBlock();
    block->LireFichier(*path);
    block->ChangerDeFolio(*folio);
    block->Positionner(*position);
    block->Ajouter(schema, {.ExclureRefC = true, .ExclureRenvoiF = true});
    journal().Texte(tr("Ajout du bloc: ") + *path);
}

void SupprimerSymbole(MacroSession& session)
{
    // The parameter is checked before the schematic here: with both missing, the result is code 1,
    // not 3.
    if (!session.requireParameter(1, tr("Pas de nom de symbole")) || !session.requireSchematic())
        return;
    removeNamed(session, [](int) { return true; });
}

void SupprimerSymboleSurFolioOrdre(MacroSession& session)
{
    if (!requireNameAndFolio(session))
        return;
    const QString given = session.Parametre(2);
    const auto order = wholeNumber(given);
    if (!order) {
        session.fail(TValeurErreur::eParamNonValide, given + ": " + tr("Paramètre non valide") +
                                                         " ( " +
                                                         tr("Un nombre entier est attendu") + " )");
        return;
    }
    // The order is not compared with the folios that exist: 99 in a schematic of 3 folios matches
    // nothing and ends in the journal note.
    removeNamed(session, [order](int folio) { return folio + 1 == *order; });
}

void SupprimerSymboleSurFolioNumero(MacroSession& session)
{
    if (!requireNameAndFolio(session))
        return;
    const int index = session.SchMacro->ListFo.IndexDuFolioNumero(session.Parametre(2));
    // Unlike an order, a number that no folio bears is a failure, and nothing is searched or
    // removed.
    if (index < 0)
        return session.invalid(tr("Aucun folio de ce numéro"));
    removeNamed(session, [index](int folio) { return folio == index; });
}

void TransformerTableauRetourChariot(MacroSession& session)
{
    if (!session.requireSchematic() ||
        !session.requireParameter(1, tr("Caractère à remplacer absent")))
        return;
    // `front` needs a text that is not empty, which `requireParameter` has ensured. Only the first
    // character counts: "||" acts as "|".
    const QChar separator = session.Parametre(1).front();
    for (TTableau& table : session.SchMacro->ListTab) {
        for (TCase& cell : table.ListCase) {
            cell.ZText.TransformerEnRetourChariot(separator);
            // The text is placed again after the replacement, which may have changed its lines.
            cell.PositionnerTexte();
        }
    }
}

} // namespace quimbel::macro
