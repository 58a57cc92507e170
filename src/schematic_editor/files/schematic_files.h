#pragma once

#include "core/editor/files/recent_documents.h"
#include "schematic_editor/commands/bindings.h"

namespace quimbel {
class TSchema;
}

namespace quimbel::zarvel {

/// The ways in which a schematic comes to have a window.
class SchematicFiles {
public:
    explicit SchematicFiles(TMDI& frame);

    RecentDocuments& recent() { return recent_; }

    void MenuFichierNouveau();
    /// With no folder, the dialog starts where the last file was chosen.
    void MenuFichierOuvrir(const QString& folder = {});

    /// False when the user gives up, on learning that the file is open here or elsewhere. A file
    /// that cannot be read gives a message and no window.
    bool open(const QString& path, std::optional<int> folio = {});

    /// Opens the schematic that a command line names, if any, at the folio between "<" and ">".
    void openCommandLine(const QStringList& arguments);

private:
    bool userAgreesToOpen(const QString& path) const;
    void show(TSchema schema, bool isNew, bool isModel);

    TMDI& frame_;
    RecentDocuments recent_;
    QString lastFolder_;
    int CtrFichier = 0;
    int CtrModele = 0;
};

void bindFileCommands(const Binder& bind, TMDI& frame);

} // namespace quimbel::zarvel
