/*
 * Gives macro commands their access to files: it looks a path up through the session's folder
 * variables and reads a document as a schematic. Both functions record a refusal in the session
 * and return false or nothing, so a caller has only to stop.
 */
#include "core/model/macro/macro_files.h"

#include "core/foundation/error.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/text/translate.h"
#include "core/model/macro/macro_session.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/model/schematic/schematic.h"

namespace quimbel::macro {

bool lookUpFile(MacroSession& session, QString& path)
{
    if (ChercherFichierMacro(session.Variables, path))
        return true;
    session.invalid(tr("Fichier introuvable"), path + ": " + tr("Fichier introuvable"));
    return false;
}

std::optional<TSchema> readMacroDocument(MacroSession& session, const QString& path, bool waitBar)
{
    try {
        TSchema schema = readSchematic(path, {.ShowWaitBar = waitBar});
        schema.FileName = path;
        return schema;
    } catch (const Error& failure) {
        // The exception's own text goes to the journal only; the session's result names the file.
        journal().Texte(failure.message());
        session.fail(TValeurErreur::eErreurExecution,
                     path + " ( " + tr("Erreur lors de l'ouverture du fichier") + " )");
        return std::nullopt;
    }
}

} // namespace quimbel::macro
