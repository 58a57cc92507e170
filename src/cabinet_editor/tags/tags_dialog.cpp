/*
 * Adapts core's marker dialog to cabinets through a record of flags and captions, with no
 * behaviour added in the subclass. The record is built anew for each dialog, so its translated
 * captions are looked up each time.
 */
#include "cabinet_editor/tags/tags_dialog.h"

#include "cabinet_editor/window/cabinet_host.h"
#include "core/foundation/text/translate.h"

namespace quimbel::mokran {
namespace {

MarkerServices cabinetMarkers()
{
    return {.symbolFilter = false,
            .symbolsInListOrder = true,
            .joinsZoneLines = false,
            .cableSymbolsPage = tr("Câble"),
            .documentFolder = tr("Dossier de l'armoire"),
            .nameAnalyses = {{"RBFR", tr("Française")}, {"RBNotUsed", tr("Autre")}}};
}

} // namespace

TDlg165::TDlg165(CabinetHost& host) : MarkersDialog(host, cabinetMarkers()) {}

void bindTagCommands(const Binder& bind)
{
    bind.dialog<TDlg165>(Cmd::MarkersAndLabels);
}

} // namespace quimbel::mokran
