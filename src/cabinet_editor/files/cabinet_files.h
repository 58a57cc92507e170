#pragma once

#include "cabinet_editor/commands/bindings.h"
#include "cabinet_editor/window/cabinet_window.h"
#include "core/editor/files/recent_documents.h"

namespace quimbel::mokran {

/// The questions that a road into opening a cabinet asks, in its order.
enum class OpeningChecks {
    AlreadyOpenThenLock, ///< The open dialog and the recent files.
    LockThenAlreadyOpen, ///< A second start of the program.
    LockOnly,            ///< The command line of the first start.
};

/// The ways in which a cabinet comes to have a window.
class CabinetFiles {
public:
    explicit CabinetFiles(TMDI& frame);

    RecentDocuments& recent() { return recent_; }

    void MenuFichierNouveau();
    /// With no folder, the dialog starts where the last file was chosen.
    void MenuFichierOuvrir(const QString& folder = {});

    /// False when the user gives up, on learning that the file is open here or elsewhere. A file
    /// that cannot be read gives a message and no window.
    bool open(const QString& path, OpeningChecks checks = OpeningChecks::AlreadyOpenThenLock,
              std::optional<int> folio = {});
    /// A template, or a backup copy, which opens as one.
    void openTemplate(const QString& path);
    /// A schematic model, read for what cabinets share with it.
    void openSchematicModel(const QString& path);
    /// A new cabinet for the equipment that a schematic hands over, from the template that the
    /// list or the options name.
    void newFromEquipmentList(const QString& path);

    /// Opens the equipment list or the cabinet that the first start's command line names, the
    /// cabinet at the folio between "<" and ">".
    void openCommandLine(const QStringList& arguments);
    /// What a second start, or a schematic, hands over: only a cabinet or an equipment list that
    /// exists is opened; anything else is refused with a message.
    void receive(const QStringList& arguments);

private:
    bool userAgreesToOpen(const QString& path, OpeningChecks checks) const;
    bool isOpenHere(const QString& path) const;
    TChild& show(TArmoire cabinet, DocumentOrigin origin);
    QString newCabinetName();
    void showNew(TArmoire cabinet);
    /// Each folio has its scale, which is best set before anything is placed on it.
    void RappelFacteurEchelle();

    TMDI& frame_;
    RecentDocuments recent_;
    QString lastFolder_;
    int CtrFichier = 0;
    int CtrModele = 0;
};

void bindFileCommands(const Binder& bind, TMDI& frame);

} // namespace quimbel::mokran
