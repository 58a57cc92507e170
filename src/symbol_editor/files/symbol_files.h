#pragma once

#include "core/editor/files/recent_documents.h"
#include "symbol_editor/commands/bindings.h"

namespace quimbel::plenor {

/// The ways in which a symbol comes to have a window.
class SymbolFiles {
public:
    explicit SymbolFiles(TMDI& frame);

    RecentDocuments& recent() { return recent_; }

    /// "Symbole 0", "Symbole 1", and so on.
    void MenuFichierNouveau();
    /// With no folder, the dialog starts where the last file was chosen.
    void MenuFichierOuvrir(const QString& folder = {});

    /// False when the user gives up on learning that the file is open already. A file that
    /// cannot be read gives a message that names it, and no window.
    bool open(const QString& path);

    /// Opens the symbol that a command line names, if any.
    void openCommandLine(const QStringList& arguments);

    /// Shows a symbol in a new window, zoomed on the whole of it unless it is new.
    TChild& show(TSymbole symbol, const QString& name, SymbolOrigin origin);

private:
    bool userAgreesToOpen(const QString& path) const;

    TMDI& frame_;
    RecentDocuments recent_;
    QString lastFolder_;
    int CtrChild = 0;
};

/// The symbol files that a command line names: the quoted ".xsy" path, made absolute.
QStringList symbolArguments(const QStringList& given);

/// The file takes a new name in its folder, never that of an existing file, and is saved there.
bool MenuFichierRenommer(TChild& window);
/// A folder under the first symbol library.
void MenuNouveauDossier(QWidget* parent);

void bindFileCommands(const Binder& bind, TMDI& frame);

} // namespace quimbel::plenor
