#pragma once

#include "core/model/schematic/file/read_options.h"

#include <QString>

namespace quimbel {

class TSchema;

inline constexpr QStringView schematicFileExtension = u".kvs";
inline constexpr QStringView schematicModelExtension = u".kvm";

enum class TTypeDuFichier { tfErreur, tfSchema, tfModele };

/// By its extension. A schematic and a model have the same contents.
TTypeDuFichier TypeDuFichier(const QString& path);
/// A bare name is in the folder of the models.
QString schematicModelPath(const QString& fileName);

/// A file that is missing, damaged or no schematic is an Error that names it, and the line.
TSchema readSchematic(const QString& path, const SchematicReadOptions& options = {});
/// Reads `schema.FileName`. After a failure the schematic is as it was.
void LireFichier(TSchema& schema, const SchematicReadOptions& options = {});

/// The lines of the file.
QString schematicText(const TSchema& schema);
/// Atomic, in the suite's encoding. A failure is an Error that names the file.
void writeSchematic(const TSchema& schema, const QString& path);
/// Writes to `schema.FileName`.
void EcrireFichier(const TSchema& schema);

} // namespace quimbel
