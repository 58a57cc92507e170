/*
 * Turns folios into CAD drawings by running the kind exporters over a CadBuilder, and derives the
 * layer names they draw on. The builder carries the job, the document and the current folio, so a
 * folio must be set on it before the exporters run or cadLayer is called. The result leaves either
 * whole through finish, or in parts through takePart after each folio.
 */
#include "core/output/cad/cad_drawing.h"

#include "core/foundation/interaction/progress.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/folio/folio.h"
#include "core/model/object/folio_set.h"
#include "core/output/cad/cad_builder.h"
#include "core/output/cad/cad_kinds.h"
#include "core/output/document_exports.h"

namespace quimbel {
namespace {

constexpr TColor validGreen = TColor::rgb(0, 0x80, 0);

// A list found for the document replaces the common kinds instead of adding to them; an empty list
// counts as none.
void exportFolioObjects(CadBuilder& builder)
{
    const DocumentExports* own = documentExports().find(builder.document());
    if (own && !own->cadKinds.empty()) {
        for (const CadKindExport& kind : own->cadKinds)
            kind(builder);
        return;
    }
    for (const CadKindExport& kind : commonCadKinds())
        kind(builder);
}

/// Each folio of the set on its own layers, then `done`.
void buildFolios(CadBuilder& builder, const TSetFolio& folios, const std::function<void()>& done)
{
    const FolioDocument& document = builder.document();
    ValiderLayerNameNomFolio(document, folios);
    Progress progress(tr("Exportation au format DXF, DWG et autres formats"), folios.size());
    for (const int folio : folios) {
        // An index refused here gets no objects and no call of `done`, so a taker of parts can
        // receive fewer parts than the set has entries.
        if (!document.FolioValide(folio))
            continue;
        builder.setFolio(folio);
        exportFolioObjects(builder);
        done();
        progress.Inc();
    }
}

} // namespace

std::vector<CadKindExport> commonCadKinds()
{
    return {exportSheet, exportDrawings, exportSymbols, exportTables, exportTexts};
}

void ValiderLayerNameNomFolio(const FolioDocument& document, const TSetFolio& folios,
                              const QString& title)
{
    journal().SousTitre(title.isEmpty() ? tr("Vérification des noms et des numéros des folios")
                                        : title,
                        tr("pour une utilisation en nom de calque DXF/DWG"));
    int invalid = 0;
    // Name and number are checked apart, so a folio with a slash in both counts twice. The check
    // only reports: the folio keeps its text.
    const auto check = [&](const QString& old, const QString& message) {
        QString valid;
        if (LayerNameNonValide(old, valid)) {
            ++invalid;
            journal().Texte(old + ": " + message + ": " + valid);
        }
    };
    for (const int index : folios) {
        if (const TFolio* folio = document.GetFolio(index)) {
            check(folio->Nom, tr("Nom non valide, deviendra"));
            check(folio->Numero, tr("Numéro non valide, deviendra"));
        }
    }
    if (invalid != 0) {
        JournalAvertissement(true,
                             {tr("Certains noms ou numéros de folios contiennent des caractères"),
                              tr("non valides et le nom du calque correspondant est donc modifié"),
                              tr("dans le fichier DXF/DWG généré")});
    } else {
        journal().Texte(tr("Tous les noms et numéros de folios sont valides comme nom de calque "
                           "DXF/DWG"),
                        validGreen, fsBold);
    }
    journal().LigneVide();
}

// `newName` is filled even when nothing changes, so a caller may ignore the result: "12/A" gives
// "12-A" and true, "12" gives "12" and false. The arguments must be two distinct strings, as
// `oldName` is read again after `newName` is written.
bool LayerNameNonValide(const QString& oldName, QString& newName)
{
    newName = oldName;
    newName.replace('/', '-');
    return oldName.contains('/');
}

// The prefix is joined before the replacement, so a slash in it becomes a dash too.
QString cadFolioLayer(const CadBuilder& builder, int folio)
{
    QString valid;
    LayerNameNonValide(builder.job().folioLayerPrefix +
                           NomCalqueFolio(builder.document(), folio, builder.option()),
                       valid);
    return valid;
}

// `kind` matters only in the PerKind mode; in the other listed modes all kinds of a folio share
// one layer.
QString cadLayer(const CadBuilder& builder, const QString& kind)
{
    const TCADOption& option = builder.option();
    const TFolio& folio = builder.document().folio(builder.folio());
    switch (option.LayerGestion) {
    case TLayerGestion::FolioNumber:
        return folio.Numero;
    case TLayerGestion::FolioName:
        return folio.Nom;
    case TLayerGestion::Single:
        return option.LayerNomUnique;
    case TLayerGestion::PerKind:
        return kind;
    case TLayerGestion::MultiFolio:
        return cadFolioLayer(builder, builder.folio());
    }
    return kind;
}

// Unlike the paths for sets, this one exports the background ahead of the objects and does not
// test the folio, which must be valid.
cad::Drawing cadDrawingOfFolio(const CadExportJob& job, int folio)
{
    CadBuilder builder(job);
    builder.setFolio(folio);
    exportBackground(builder);
    exportFolioObjects(builder);
    return builder.finish();
}

cad::Drawing cadDrawingOfFolios(const CadExportJob& job, const TSetFolio& folios)
{
    CadBuilder builder(job);
    buildFolios(builder, folios, [] {});
    return builder.finish();
}

void cadDrawingOfFoliosInParts(const CadExportJob& job, const TSetFolio& folios,
                               const std::function<void(cad::Drawing&)>& take)
{
    CadBuilder builder(job);
    buildFolios(builder, folios, [&] {
        // The part lives only until this callback returns, so `take` must copy or move out what it
        // wants to keep.
        cad::Drawing part = builder.takePart();
        take(part);
    });
}

void cadDrawingOfSheetsInParts(const Sheets& sheets, const CadJobOf& jobOf,
                               const std::function<void(const Sheet&)>& announce,
                               const std::function<void(cad::Drawing&)>& take)
{
    if (sheets.empty())
        return;
    CadBuilder builder(jobOf(*sheets.front().document));
    Progress progress(tr("Exportation au format DXF, DWG et autres formats"), int(sheets.size()));
    const FolioDocument* current = sheets.front().document;
    for (const Sheet& sheet : sheets) {
        // A document is compared with the previous sheet's only: sheets of A, A, B, A ask `jobOf`
        // for A, then B, then A again. The new document goes in before setFolio, whose index
        // belongs to it.
        if (sheet.document != current) {
            current = sheet.document;
            builder.setDocument(jobOf(*current));
        }
        // Sheets that fail the test below are announced and counted by the progress too.
        announce(sheet);
        if (current->FolioValide(sheet.index)) {
            builder.setFolio(sheet.index);
            exportFolioObjects(builder);
            cad::Drawing part = builder.takePart();
            take(part);
        }
        progress.Inc();
    }
}

} // namespace quimbel
