#pragma once

#include "core/model/cabinet/cabinet.h"
#include "core/model/schematic/schematic.h"
#include "project_printer/project/folio_operations.h"
#include "project_printer/project/project.h"
#include "project_printer/project/schematic_workbook.h"

#include <QStringList>

#include <memory>

namespace quimbel::tessup {

/// The project and the documents that the window holds open for it.
struct ProjectState {
    TFusion Fusion;
    std::unique_ptr<TSchema> Sch;
    std::unique_ptr<TArmoire> Arm;
    /// Of the schematic's permanent spreadsheet link.
    SchematicWorkbook OExport;
    bool ProjetNouveau = true; ///< Never saved nor opened from a file.
    bool ProjetSale = false;   ///< The documents chosen or the lists changed since.
    bool SchemaSale = false;   ///< Changed by an operation and not written yet.
    bool ArmoireSale = false;
    int ProjetCtr = 1; ///< Counts the provisional names of new projects.
    /// One line for each kind of change made to the documents here.
    QStringList SLModification;

    const FolioDocument* document(TNatureFolio nature) const
    {
        return nature == TNatureFolio::nfSchema ? static_cast<const FolioDocument*>(Sch.get())
                                                : Arm.get();
    }
    OpenDocuments open() const { return {Sch.get(), Arm.get()}; }
    void relink() { Fusion.ActualiserChampTFolio(Sch.get(), Arm.get()); }
    /// Adds the line when it is new, and then marks the project changed.
    void noteModification(const QString& line)
    {
        if (SLModification.contains(line))
            return;
        SLModification << line;
        ProjetSale = true;
    }
};

/// "Fichier Tessup " and the counter.
QString provisionalName(int counter);

} // namespace quimbel::tessup
