/*
 * Holds the state that macro handlers share and the checks they start with. A check that fails
 * writes the result through `fail` and returns false, so handlers can chain them with && and the
 * first refusal stands.
 */
#include "core/model/macro/macro_session.h"

#include "core/foundation/text/translate.h"
#include "core/model/schematic/schematic.h"

namespace quimbel::macro {

// Defined here, where `TSchema` is complete: the `unique_ptr` needs the full type to delete it.
MacroSession::MacroSession() = default;
MacroSession::~MacroSession() = default;

void MacroSession::startRun()
{
    SchMacro.reset();
    Erreur_MacroOuvrirMultiple = 0;
}

void MacroSession::fail(TValeurErreur code, const QString& info1, const QString& info2)
{
    LastErreur = {code, info1, info2};
}

bool MacroSession::requireParameter(int index, const QString& what)
{
    if (ParametrePresent(index))
        return true;
    fail(TValeurErreur::eParamAbsent, tr("Paramètre absent ( %1 )").arg(what));
    return false;
}

bool MacroSession::requireSchematic()
{
    if (SchMacro)
        return true;
    fail(TValeurErreur::eSchNonOuvert, tr("Aucun schéma ouvert auparavant"));
    return false;
}

void MacroSession::invalid(const QString& what, const QString& info2)
{
    fail(TValeurErreur::eParamNonValide, tr("Paramètre non valide ( %1 )").arg(what), info2);
}

} // namespace quimbel::macro
