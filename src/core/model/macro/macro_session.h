#pragma once

#include "core/model/macro/folder_variables.h"
#include "core/model/macro/macro_result.h"

#include <QStringList>

#include <memory>

namespace quimbel {
class TSchema;
} // namespace quimbel

namespace quimbel::macro {

/// What the macro commands work on: the schematic that a run opens, and what lasts from run to
/// run until the program ends (the folder variables, the data workbook of the last generation).
class MacroSession {
public:
    MacroSession();
    ~MacroSession();
    MacroSession(const MacroSession&) = delete;
    MacroSession& operator=(const MacroSession&) = delete;

    /// Null until an open command of the run has read one.
    std::unique_ptr<TSchema> SchMacro;
    FolderVariables Variables;
    /// The macro workbook, whose folder `INITIALISER_VARIABLES_DOSSIER_DEFAUT` takes.
    QString FichierMacroXLS;
    /// The data workbook named by the last schematic generation.
    QString Glob_FichierXLS;
    /// Open commands met in the run; only the first may open.
    int Erreur_MacroOuvrirMultiple = 0;
    /// Linked cells are read with their number format.
    bool keepCellFormatting = false;

    /// Index 0 is the command, 1 the first parameter.
    QStringList ListParam;
    TLastErreur LastErreur;

    /// Frees the schematic of the previous run.
    void startRun();

    QString Parametre(int index) const { return ListParam.value(index); }
    bool ParametrePresent(int index) const { return !Parametre(index).isEmpty(); }
    bool ParametreAbsent(int index) const { return !ParametrePresent(index); }

    /// Sets the result; a handler then stops.
    void fail(TValeurErreur code, const QString& info1, const QString& info2 = {});
    /// Code 1 with "Paramètre absent ( what )" when the parameter is missing.
    bool requireParameter(int index, const QString& what);
    /// Code 3 when no open command has run.
    bool requireSchematic();
    /// Code 2 with "Paramètre non valide ( what )".
    void invalid(const QString& what, const QString& info2 = {});
};

} // namespace quimbel::macro
