/*
 * Lets the shared editor dialogs work on a document without an editor window. The host refers to
 * the document and owns an undo history for it, so the document must outlive the host and the undo
 * steps end with it. The two functions at the end describe the schematic and cabinet kinds.
 */
#include "project_printer/window/document_host.h"

#include "core/editor/host/document_kind.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/cabinet.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "core/model/document/field_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/model/schematic/schematic.h"
#include "core/render/paint_options.h"

namespace quimbel::tessup {
namespace {

/// Enough for the dialog's own steps; the project keeps none.
constexpr int undoLevels = 20;

} // namespace

DocumentHost::DocumentHost(QWidget* window, FolioDocument& document, DocumentKind kind, int folio)
    : window_(window), document_(document), kind_(std::move(kind)), history_(document, undoLevels)
{
    // An invalid folio, such as that of a tab with nothing chosen, leaves the document's active
    // folio as it is.
    if (document.FolioValide(folio))
        document.setActiveFolio(folio);
}

DocumentHost::~DocumentHost() = default;

void DocumentHost::onChange(std::function<void()> changed)
{
    QObject::connect(&history_, &EditHistory::documentChanged, &history_,
                     [this, changed = std::move(changed)] {
                         // The history also signals when the document is back in its unmodified
                         // state; `changed` is not called then.
                         if (history_.isModified())
                             changed();
                     });
}

PaintOptions DocumentHost::paintOptions() const
{
    return {};
}

void DocumentHost::ActualiserTextesEtPositions()
{
    ActualiserTexteChamp(document_);
    ActualiserPositionRefCroise(document_);
}

void DocumentHost::ChangerFolio(int folio)
{
    if (document_.FolioValide(folio))
        document_.setActiveFolio(folio);
}

// Null when no extension of this type has been added.
Extension* DocumentHost::findExtension(std::type_index type) const
{
    const auto found = extensions_.find(type);
    return found == extensions_.end() ? nullptr : found->second.get();
}

// The map owns the extension. Adding a second one of the same type destroys the first, and
// references to it end there.
Extension& DocumentHost::addExtension(std::type_index type, std::unique_ptr<Extension> extension)
{
    return *(extensions_[type] = std::move(extension));
}

DocumentKind schematicKind()
{
    return {.document = {tr("Schéma Zarvel KVS"), "kvs", OptionDossier.ZV_RepSch},
            .model = {tr("Modèle Zarvel KVM"), "kvm", OptionDossier.ZV_RepMod},
            .create = [] { return std::make_unique<TSchema>(); },
            .write =
                [](const FolioDocument& document, const QString& path) {
                    // The cast is to a reference, so a document of the other kind throws
                    // std::bad_cast and nothing is written.
                    writeSchematic(dynamic_cast<const TSchema&>(document), path);
                }};
}

DocumentKind cabinetKind()
{
    return {.document = {tr("Vue armoire MKVU"), "mkvu", OptionDossier.MK_RepArm},
            .model = {tr("Modèle de Vue armoire MKMO"), "mkmo", OptionDossier.MK_RepMod},
            .create = [] { return std::make_unique<TArmoire>(); },
            .write =
                [](const FolioDocument& document, const QString& path) {
                    writeCabinet(dynamic_cast<const TArmoire&>(document), path);
                }};
}

} // namespace quimbel::tessup
