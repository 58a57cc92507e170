/*
 * Maps the command names of a macro to their handlers and runs one at a time with protection
 * against half-finished work. ExecuterMacro clears the last error, finds the row and passes it to
 * runGuarded, which takes a snapshot of the schematic, calls the handler and rolls back if an
 * Error is thrown. Handlers receive nothing but the session, which carries their parameters, the
 * schematic and the error they report.
 */
#include "core/model/macro/macro_commands.h"

#include "core/foundation/error.h"
#include "core/model/macro/file_commands.h"
#include "core/model/macro/folder_variables.h"
#include "core/model/macro/folio_commands.h"
#include "core/model/macro/link_command.h"
#include "core/model/macro/macro_session.h"
#include "core/model/macro/schematic_generation.h"
#include "core/model/macro/symbol_commands.h"
#include "core/model/object/undo.h"
#include "core/model/schematic/schematic.h"

namespace quimbel::macro {

namespace {

void defineVariable(MacroSession& session)
{
    // The four "$" rows share this handler, so parameter 0, the command's own name, tells which
    // variable to set.
    DefinirVariableDossier(session, session.Parametre(0));
}

// Names are matched whole and without regard to case: "ouvrir_schema" runs OuvrirSchema. They are
// what macro workbooks contain, so renaming one breaks the macros that use it.
const std::vector<MacroCommand> commands{
    {"$Dossier_KVM", defineVariable},
    {"$Dossier_KVS", defineVariable},
    {"$Dossier_XSY", defineVariable},
    {"$Dossier_Autre", defineVariable},
    {"INITIALISER_VARIABLES_DOSSIER_DEFAUT", InitialiserVariablesDossier},
    {"OUVRIR_FICHIER", OuvrirFichierMacro},
    {"OUVRIR_SCHEMA", OuvrirSchema},
    {"OUVRIR_MODELE", OuvrirModele},
    {"SAUVER_FICHIER", SauverFichier},
    {"SAUVER_FICHIER_SOUS", SauverFichierSous},
    {"AJOUTER_FICHIER_COMPLET", AjouterFichierComplet},
    {"AJOUTER_FICHIER_FOLIOUN", AjouterFichierFolioUn},
    {"AJOUTER_FOLIO", AjouterFolio},
    {"AJOUTER_SYMBOLE", AjouterSymbole},
    {"AJOUTER_BLOC", AjouterBloc},
    {"SUPPRIMER_SYMBOLE", SupprimerSymbole},
    {"SUPPRIMER_SYMBOLE_SUR_FOLIO_ORDRE", SupprimerSymboleSurFolioOrdre},
    {"SUPPRIMER_SYMBOLE_SUR_FOLIO_NUMERO", SupprimerSymboleSurFolioNumero},
    {"SUPPRIMER_FOLIO_NUMERO_ORDRE", SupprimerFolioNumeroOrdre},
    {"SUPRIMER_FOLIO_NUMERO", SupprimerFolioNumero},
    {"SUPPRIMER_FOLIO_NOM", SupprimerFolioNom},
    {"TRANSFORMER_TABLEAU_RETOUR_CHARIOT", TransformerTableauRetourChariot},
    {"TRANSFORMER_LIAISON_XLS", TransformerLiaisonXLS},
    {"EFFACER_FOLIO_NUMERO_ORDRE", EffacerFolioNumeroOrdre},
    {"EFFACER_FOLIO_NUMERO", EffacerFolioNumero},
    {"EFFACER_FOLIO_NOM", EffacerFolioNom},
    {"Numeroter_Folio_Numero", NumeroterFolioNumero},
    {"Numeroter_Folio_Nom", NumeroterFolioNom},
    {"Numeroter_Folio_Numero_Nom", NumeroterFolioNumeroNom},
    {"EXECUTER_ZARVEL", ExecuterZarvel},
    {"GENERER_SCHEMA_TYPE_A", GenererSchemaTypeA},
    {"GENERER_SCHEMA_TYPE_B", GenererSchemaTypeB},
};

// The pointer leads into the constant table, so it stays valid after the call.
const MacroCommand* commandNamed(const QString& command)
{
    for (const MacroCommand& entry : commands) {
        if (command.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

/// A command that fails halfway must not leave half its work in the schematic.
void runGuarded(MacroSession& session, const MacroCommand& entry)
{
    // Costs only what the command changes, so every row may take one.
    const std::optional<Snapshot> before =
        session.SchMacro ? std::optional<Snapshot>(std::in_place, *session.SchMacro) : std::nullopt;
    try {
        // A handler that refuses and returns normally is not rolled back, so it has to check its
        // parameters before it changes anything.
        entry.run(session);
    } catch (const Error& failure) {
        // With no schematic at the start there is no snapshot, and undoing means dropping the one
        // the command may have created.
        if (before)
            before->restore(*session.SchMacro);
        else
            session.SchMacro.reset();
        // Reported after the rollback, so the session holds the restored schematic when the
        // failure is recorded.
        session.fail(TValeurErreur::eErreurExecution, failure.message());
    }
}

} // namespace

const std::vector<MacroCommand>& ListMacro()
{
    return commands;
}

bool MacroExiste(const QString& command)
{
    return commandNamed(command) != nullptr;
}

bool EstCommentaire(const QString& text)
{
    // The mark must be the very first character: "; note" is a comment, " ; note" is not, and
    // neither is an empty text.
    return text.startsWith('*') || text.startsWith('/') || text.startsWith(';');
}

void ExecuterMacro(MacroSession& session, const QString& command)
{
    // Cleared first, so that an error found afterwards comes from this command and not from an
    // earlier one.
    session.LastErreur = {};
    // An unknown name runs nothing and leaves the error cleared; MacroExiste tells this case from
    // a success.
    if (const MacroCommand* entry = commandNamed(command))
        runGuarded(session, *entry);
}

} // namespace quimbel::macro
