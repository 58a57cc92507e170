#pragma once

#include <QString>

#include <cstdint>

namespace quimbel::macro {

class MacroSession;

/// The kind of a file that a macro names, by its extension. Blocks have no folder variable.
enum class MacroFileKind : std::uint8_t { model, schematic, symbol, block, other };

MacroFileKind NatureFichierMacro(const QString& path);
/// An empty text is no folder, not the current one.
bool folderExists(const QString& folder);

/// The folders that a macro may name its files from, each ending with its separator.
struct FolderVariables {
    QString Variable_Dossier_KVM;
    QString Variable_Dossier_KVS;
    QString Variable_Dossier_XSY;
    QString Variable_Dossier_Autre;

    /// Empty for a block.
    QString folderFor(MacroFileKind kind) const;
};

/// The handler of the "$" commands: parameter 1 is the folder.
void DefinirVariableDossier(MacroSession& session, const QString& command);
/// The four variables take the folder of the macro workbook.
void InitialiserVariablesDossier(MacroSession& session);

/// True when the file exists as written or in the variable of its kind. The path becomes the one
/// found or, when the file is not where written, the one tried in the variable's folder.
bool ChercherFichierMacro(const FolderVariables& variables, QString& path);

} // namespace quimbel::macro
