/*
 * Reads a cabinet, has its pictures, drawings and fonts checked within one journal report, and
 * last brings its cross-reference positions up to date and hides its empty fields in memory.
 */
#include "cabinet_editor/files/cabinet_loading.h"

#include "cabinet_editor/options/options.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/line_format/cut_short.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "core/model/document/checks/font_checks.h"
#include "core/model/document/checks/linked_files.h"
#include "core/model/document/position_text.h"
#include "core/model/symbol/list/symbol_edits.h"

namespace quimbel::mokran {

TArmoire ChargerArmoire(const QString& path, const TOption& options)
{
    TArmoire cabinet = readCabinet(path, {.ShowWaitBar = true});

    // The report begins after the reading, so a read that throws leaves none begun. A file that
    // was cut short still loads, and that is reported first.
    beginJournalReport(path, tr("Contrôle de l'armoire"));
    if (cabinet.readCutShort)
        journalCutShort(*cabinet.readCutShort);
    VerifierFichierImage(cabinet);
    VerifierFichierNewImageAP(cabinet);
    VerifierFichierDxfDwgAP(cabinet);
    // The two exclude each other: with TjsRemplacer set, VerifierPolice is not called.
    if (options.Police_Absente.TjsRemplacer)
        RemplacerPoliceAbsTjs(cabinet, options.Police_Absente.NewPolice);
    else
        VerifierPolice(cabinet, cabinet.ListFo.SetFolioTous());

    ActualiserPositionRefCroise(cabinet);
    MasquerChampVide(cabinet.ListS);
    return cabinet;
}

} // namespace quimbel::mokran
