#pragma once

#include "core/editor/bulk_edit/bulk_round_trip.h"

#include <QString>

class QCheckBox;
class QLabel;
class QWidget;

namespace quimbel {

/// What a bulk editor's round trip through a spreadsheet needs of its dialog.
struct RoundTripFiles {
    QWidget* dialog;
    QString document; ///< The file of the edited document, which names the exported workbook.
    QLabel* file;     ///< Shows the last exported workbook.
    QCheckBox* opens; ///< Whether that workbook opens once written.
    QString* folder;  ///< Where the export's question opens; it becomes the workbook's folder.
};

/// Asks where to write `sheet`, writes it there and shows its path.
void exportRoundTripFile(const RoundTripFiles& files, Worksheet sheet);

/// Asks for the edited workbook, the exported one first, and puts the new values of its first
/// sheet into the grid; `wording` needs no files. False when none was read or the user stopped.
bool importRoundTripFile(const RoundTripFiles& files, TCAOGrid& grid, const RoundTripLayout& layout,
                         RoundTripWording wording);

} // namespace quimbel
