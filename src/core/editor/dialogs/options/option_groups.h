#pragma once

#include "core/widgets/form/form.h"

// The parts of the options dialog that every editor has. Each binds its controls to the record.

namespace quimbel {

struct SnapTable;

struct EditorOptions;
struct TOptionDossier;

void addSymbolPreferences(const Form& page, EditorOptions& options);
void addBlockCopyOptions(const Form& page, EditorOptions& options);
void addGridOptions(const Form& group, EditorOptions& options);
void addPreviewHintOptions(const Form& page, EditorOptions& options);
void addDateOption(const Form& group, TOptionDossier& suite);
/// The snaps offered are those of the editor's table.
/// `association` names the document kind and the program whose link the start checks.
void addOpeningOptions(const Form& page, EditorOptions& options, const SnapTable& snaps,
                       const QString& association = QStringLiteral("KVS / Zarvel"));
void addMouseOptions(const Form& page, EditorOptions& options);
void addExportOptions(const Form& page, EditorOptions& options);
/// Gives the place of the backup folder's row.
Form addBackupOptions(const Form& page, EditorOptions& options);
void addPrintingMethods(const Form& page, EditorOptions& options);
void addInternationalOptions(const Form& page, TOptionDossier& suite);

} // namespace quimbel
