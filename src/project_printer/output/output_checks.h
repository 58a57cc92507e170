#pragma once

#include "project_printer/output/sheet_style.h"
#include "project_printer/window/project_state.h"

#include <optional>

namespace quimbel::tessup {

/// Of each document, whether its option tab asks to find the objects outside its folios.
struct OutsideDetection {
    bool schematic = true;
    bool cabinet = true;
};

/// Before an output of the merged order: asks what to do with the objects that lie outside its
/// folios, document by document. False when the user gave up. A document whose objects were
/// deleted is marked changed.
bool VerifierObjetsHorsFolio(ProjectState& state, OutsideDetection detection);
/// The same before a CAD export, which asks of every open document whatever its option tab says.
bool ObjetsHorsFolioCAD(ProjectState& state);

/// Tells of the fonts that the folios of the merged order use and that are missing; stops nothing.
void VerifierPolicesFusion(const ProjectState& state);

/// The schematic editor's options file, which holds its wire and cable looks.
QString zarvelOptionsPath();

/// The target folder typed for a run that writes files, with its separator; none after the
/// warning when it is empty or missing.
std::optional<QString> dossierCible(const QString& typed);

/// The refusal of a run that writes files when the merged list is empty.
QString emptyFileOrder();

/// Reads those looks. False, after a warning that names the file, when it is missing.
bool ChargerTablesFilsZarvel(PrintedWireTables& tables);

} // namespace quimbel::tessup
