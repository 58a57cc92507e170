#pragma once

#include "core/output/cad/cad_options.h"

namespace quimbel {
class TArmoire;
class TSchema;
} // namespace quimbel

namespace quimbel::tessup {

/// Every default of the export of a project's folios: the common ones, and each kind's in
/// `Schema` and `Armoire`.
void OptionCADDefautZVP(TCADOption& option);
/// Sections "DXF" (common), "DXF_SCH" and "DXF_ARM" of Tessup's settings file. What is missing or
/// unreadable keeps its default; `FolioActif` keeps its value.
void LireOptionCADZVP(TCADOption& option, const QString& fileName);
/// Throws an Error that names the file.
void EcrireOptionCADZVP(const TCADOption& option, const QString& fileName);

/// 1 to 255 characters, none of which a CAD program forbids in a table name; "*" and "|" are
/// allowed here.
bool NomCalqueValide(const QString& name);

/// Whether the layers of the kind's options that an export of those folios will use have valid
/// names; each wrong one adds a line to `report`.
bool ValiderNomsCalquesSchema(const TSchema& schema, const TSetFolio& folios,
                              const TCADOption& option, QStringList& report);
bool ValiderNomsCalquesArmoire(const TArmoire& armoire, const TSetFolio& folios,
                               const TCADOption& option, QStringList& report);

} // namespace quimbel::tessup
