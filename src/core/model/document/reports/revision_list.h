#pragma once

#include "core/model/document/reports/report_columns.h"

#include <QStringList>

namespace quimbel {

class FolioDocument;
struct TRevision;

/// What a column of the revision list shows; the code is the position in `revisionContentLabels`.
enum class RevisionContent {
    numero,
    numeroDeuxChiffres,
    numeroLettres,
    date,
    auteur,
    objet,
};

QStringList revisionContentLabels();
/// The number of the revision at `index`, from 0: its letters, or its number.
QString revisionNumber(int index, bool letters);

/// One row per revision of the document, in order.
void ListeRevisions(const FolioDocument& document, const ReportColumnsSettings& columns,
                    TTabString& report);

} // namespace quimbel
