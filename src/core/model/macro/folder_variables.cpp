/*
 * Stores the folders behind a macro's "$Dossier" variables and uses them to locate the files the
 * macro names. One table ties the spelling of a variable to its member of FolderVariables, and
 * defining, resetting and journalling the variables go through it. Stored folders end with a
 * separator because the search simply appends a bare file name to them. That search tries the path
 * as written, then the folder chosen by the file's extension, and reports through its argument
 * where it ended up.
 */
#include "core/model/macro/folder_variables.h"

#include "core/foundation/files/file_names.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/translate.h"
#include "core/model/macro/macro_session.h"

#include <QFileInfo>

#include <array>

namespace quimbel::macro {

namespace {

// The folder is a pointer to member: a row designates a field, not a value, and is applied to a
// session's Variables with ".*".
struct VariableName {
    const char* name;
    QString FolderVariables::*folder;
};

// A new row is picked up by the lookup, the reset and the journal, but folderFor and the command
// table in macro_commands.cpp need their own entry.
constexpr std::array variableNames{
    VariableName{"$Dossier_KVM", &FolderVariables::Variable_Dossier_KVM},
    VariableName{"$Dossier_KVS", &FolderVariables::Variable_Dossier_KVS},
    VariableName{"$Dossier_XSY", &FolderVariables::Variable_Dossier_XSY},
    VariableName{"$Dossier_Autre", &FolderVariables::Variable_Dossier_Autre},
};

const VariableName* variableNamed(const QString& command)
{
    for (const VariableName& variable : variableNames) {
        if (command.compare(QLatin1String(variable.name), Qt::CaseInsensitive) == 0)
            return &variable;
    }
    return nullptr;
}

/// A folder as the variables hold it: macro workbooks may separate with "\".
QString asFolder(const QString& text)
{
    return AjouterSeparateurChemin(nativePath(text));
}

void journalMove(const QString& before, const QString& after)
{
    Journal& out = journal();
    out.Texte(tr("Dossier du fichier modifié avec une variable $Dossier: "), clMaroon, fsItalic);
    out.Texte(tr("Avant: ") + before, clMaroon, fsItalic);
    out.Texte(tr("Après: ") + after, clMaroon, fsItalic);
}

} // namespace

bool folderExists(const QString& folder)
{
    const auto found = folder.isEmpty() ? std::nullopt : findPath(folder);
    // findPath may also answer with a plain file, hence the directory test.
    return found && QFileInfo(*found).isDir();
}

MacroFileKind NatureFichierMacro(const QString& path)
{
    if (ExtensionEgale(path, ".kvm"))
        return MacroFileKind::model;
    if (ExtensionEgale(path, ".kvs"))
        return MacroFileKind::schematic;
    if (ExtensionEgale(path, ".xsy"))
        return MacroFileKind::symbol;
    if (ExtensionEgale(path, ".kvb"))
        return MacroFileKind::block;
    return MacroFileKind::other;
}

QString FolderVariables::folderFor(MacroFileKind kind) const
{
    switch (kind) {
    case MacroFileKind::model:
        return Variable_Dossier_KVM;
    case MacroFileKind::schematic:
        return Variable_Dossier_KVS;
    case MacroFileKind::symbol:
        return Variable_Dossier_XSY;
    case MacroFileKind::block:
        return {};
    case MacroFileKind::other:
        return Variable_Dossier_Autre;
    }
    return {};
}

void DefinirVariableDossier(MacroSession& session, const QString& command)
{
    if (!session.requireParameter(1, tr("Variable non définie")))
        return;
    const QString folder = asFolder(session.Parametre(1));
    // Checked before the assignment, so a refused folder leaves the variable with its former
    // value.
    if (!folderExists(folder)) {
        session.fail(TValeurErreur::eParamNonValide, tr("Définition d'une variable"),
                     folder + ": " + tr("Dossier introuvable"));
        return;
    }
    const VariableName* variable = variableNamed(command);
    if (!variable)
        return;
    session.Variables.*variable->folder = folder;
    journal().SousTitre(tr("Définition d'une variable"),
                        QLatin1String(variable->name) + " = " + folder);
}

void InitialiserVariablesDossier(MacroSession& session)
{
    const QString folder = AjouterSeparateurChemin(folderOf(session.FichierMacroXLS));
    for (const VariableName& variable : variableNames)
        session.Variables.*variable.folder = folder;
    Journal& out = journal();
    out.SousTitre(tr("Initialisation des variables $Dossier"),
                  tr("Utilisation du dossier du fichier Macro"));
    out.Texte(tr("Fichier Macro: ") + session.FichierMacroXLS);
    out.Texte(tr("Dossier Macro: ") + folder);
    out.LigneVide();
    out.Texte(tr("Initialisation des variables $Dossier: "), clBlack, fsBold);
    for (const VariableName& variable : variableNames)
        out.Texte(QLatin1String(variable.name) + ": " + session.Variables.*variable.folder);
    out.LigneVide();
}

bool ChercherFichierMacro(const FolderVariables& variables, QString& path)
{
    if (const auto found = findPath(path); found && QFileInfo(*found).isFile()) {
        path = *found;
        return true;
    }
    // Kept because path is overwritten below, while the folder test and the journal still need the
    // text of the macro.
    const QString written = path;
    const MacroFileKind kind = NatureFichierMacro(written);
    // With "lib/" in the .kvs variable, "old/motor.kvs" becomes "lib/motor.kvs": the written
    // folder is dropped, not appended. A block has no second place to look, so its path ends up
    // empty when the file is not where written.
    path =
        kind == MacroFileKind::block ? QString() : variables.folderFor(kind) + fileNameOf(written);
    const auto found = path.isEmpty() ? std::nullopt : findPath(path);
    const bool exists = found && QFileInfo(*found).isFile();
    if (exists)
        path = *found;
    // A bare name relies on the variable by design, so finding it there is not journalled. The
    // journal mentions a move when a folder was written and another one was used instead.
    if (folderOf(written).isEmpty())
        return exists;
    if (exists)
        journalMove(written, path);
    return exists;
}

} // namespace quimbel::macro
