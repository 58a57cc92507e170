/*
 * Builds the rows of a document's revision list and supplies the labels its column contents are
 * chosen by. ListeRevisions sets the columns, then walks the revisions in stored order and lets
 * revisionText turn each column's content code into a text. Numbers come from the place in that
 * list, not from the revision itself.
 */
#include "core/model/document/reports/revision_list.h"

#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"

namespace quimbel {
namespace {

QString revisionText(const TRevision& revision, int index, int content)
{
    // Content codes start at 0 here. A code outside the enumeration matches no case and leaves the
    // cell empty.
    switch (RevisionContent(content)) {
    case RevisionContent::numero:
        return QString::number(index + 1);
    case RevisionContent::numeroDeuxChiffres:
        return TexteDeuxChiffres(index + 1);
    case RevisionContent::numeroLettres:
        return NumeroEnLettres(index + 1);
    case RevisionContent::date:
        return revision.Date;
    case RevisionContent::auteur:
        return revision.Auteur;
    case RevisionContent::objet:
        return revision.Objet;
    }
    return {};
}

} // namespace

QStringList revisionContentLabels()
{
    return {tr("Numéro de la révision ( saisie du tableau )"),
            tr("Numéro de la révision ( sur 2 chiffres )"),
            tr("Numéro de la révision ( A, B, C... )"),
            tr("Date de la révision"),
            tr("Auteur de la révision"),
            tr("Objet de la révision")};
}

QString revisionNumber(int index, bool letters)
{
    return letters ? NumeroEnLettres(index + 1) : QString::number(index + 1);
}

void ListeRevisions(const FolioDocument& document, const ReportColumnsSettings& columns,
                    TTabString& report)
{
    setReportColumns(report, columns);
    int index = 0;
    for (const TRevision& revision : document.ListRev) {
        TLigne row;
        // Columns count from 1 but revisions from 0, so the first revision is shown as 1 through
        // index + 1.
        for (int column = 1; column <= report.NbColonne; ++column)
            row.Cell[column] = revisionText(revision, index, report.Contenu[column]);
        report.Ligne.push_back(std::move(row));
        ++index;
    }
}

} // namespace quimbel
