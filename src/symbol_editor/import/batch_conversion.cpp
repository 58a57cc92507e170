/*
 * Converts a folder of drawings one after the other and keeps a journal of the run. convertFolder
 * lists the files, opens the journal and hands each path to a FolderRun, which reads, converts,
 * finishes and writes the symbol and adds to the shared BatchResult. An Error in one file is
 * caught inside that file's turn, so the loop goes on; only the user's refusal to continue ends it
 * early. The totals are journaled and shown in either case.
 */
#include "symbol_editor/import/batch_conversion.h"

#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/program/identity.h"
#include "core/foundation/text/translate.h"
#include "core/model/drawing_import/drawing_files.h"
#include "core/model/symbol/symbol_file.h"
#include "symbol_editor/import/import_report.h"
#include "symbol_editor/import/symbol_conversion.h"

#include <QDir>
#include <QFileInfo>

namespace quimbel::plenor {
namespace {

QString batchCaption()
{
    return tr("Conversion par lot ");
}

enum class Replacing { Yes, No, Stop };

// Asks only when the target exists; a free path counts as a yes. An answer that is neither Yes nor
// No is taken as Stop.
Replacing mayReplace(const QString& path)
{
    if (!QFileInfo::exists(path))
        return Replacing::Yes;
    const Answer answer =
        AfficherMessage(path + tr(": \rCe fichier symbole existe déjà.\r\rLe remplacer ?\r\r"
                                  "( Annuler arrête la conversion par lot )"),
                        MessageKind::Confirmation, Buttons::YesNoCancel);
    if (answer == Answer::Yes)
        return Replacing::Yes;
    return answer == Answer::No ? Replacing::No : Replacing::Stop;
}

// Keeps references to the settings and the reader, so both must outlive the run; convertFolder's
// own arguments do.
class FolderRun {
public:
    FolderRun(const BatchSettings& settings, const DrawingReader& read)
        : settings_(settings), read_(read)
    {
    }

    /// False when the user stopped the run.
    bool convert(const QString& path)
    {
        journal().Texte(path + ": " + tr("Ouverture du fichier"));
        // Only the last suffix is replaced: "plan.v2.dxf" gives "plan.v2.xsy". "a.dxf" and "a.dwg"
        // in one folder share the target "a.xsy", so the second finds the first one's symbol and
        // the user is asked.
        const QString target =
            QDir(QFileInfo(path).path()).filePath(QFileInfo(path).completeBaseName() + ".xsy");
        try {
            // The conversion comes before the question, so a drawing that cannot be converted
            // never makes the user decide about a replacement.
            TSymbole symbol = symbolOf(path);
            const Replacing replacing = mayReplace(target);
            if (replacing == Replacing::Stop)
                return false;
            if (replacing == Replacing::No) {
                journal().Texte(target + ": " + tr("Fichier existant conservé"));
                journal().LigneVide();
                return true;
            }
            // The counter and the last symbol change only after the write has succeeded; an Error
            // thrown by the write is counted as a failure alone. The symbol is moved out last,
            // once nothing here needs it.
            writeSymbolFile(symbol, target);
            result_.written++;
            result_.lastFile = path;
            result_.lastSymbol = std::move(symbol);
            journal().Texte(target + ": " + tr("Fin de génération"));
        } catch (const Error& error) {
            result_.failed++;
            JournalErreurImportante(false, {path, error.message()});
        }
        journal().LigneVide();
        return true;
    }

    BatchResult result() const { return result_; }

private:
    TSymbole symbolOf(const QString& path) const
    {
        const WalkedDrawing drawing(read_(path));
        CadImportSettings import = settings_.import;
        // `import` is a copy, so dropping the layer choice for this file leaves the shared
        // settings as they were for the next one.
        if (!settings_.sameLayers) {
            import.layers = ImportedLayers();
            AvertirPresentations(drawing);
        }
        TSymbole symbol;
        const ConversionReport report = convertEntities(drawing, import, symbol);
        const QString name = QFileInfo(path).fileName();
        journalConversion(name, report);
        if (settings_.warnIgnored && report.ignored.total() != 0)
            AfficherMessage(ignoredEntitiesMessage(name, report.ignored));
        finishImportedSymbol(symbol, settings_.finishing);
        finishBatchSymbol(symbol, settings_.looks);
        return symbol;
    }

    const BatchSettings& settings_;
    const DrawingReader& read_;
    BatchResult result_;
};

QString summaryOf(const BatchResult& result)
{
    QString text = tr("Nombre de symboles XSY générés: ") + QString::number(result.written);
    if (result.failed > 0)
        text +=
            "\r" + tr("Nombre de fichiers DXF / DWG en erreur: ") + QString::number(result.failed);
    return text;
}

} // namespace

BatchResult convertFolder(const QString& folder, const BatchSettings& settings,
                          const DrawingReader& read)
{
    const QStringList names = listDrawingFiles(folder);
    journal().EffacerTout();
    journal().SetEnTete(LogicielActif(), {}, tr("Convertir tous les fichiers DXF / DWG"));
    journal().Titre(tr("Dossier: ") + folder,
                    tr("Nombre de fichiers DXF / DWG: ") + QString::number(names.size()));
    journal().LigneVide();
    JournalDebutOperation(batchCaption());

    // The inner block ends the Progress before the summary is journaled and shown.
    FolderRun run(settings, read);
    {
        Progress progress(batchCaption(), int(names.size()));
        for (const QString& name : names) {
            progress.SetTextAction(name);
            // A stop leaves before Inc, so the file at which the user stopped is not counted as
            // done; it is in neither total of the result.
            if (!run.convert(QDir(folder).filePath(name)))
                break;
            progress.Inc();
        }
    }
    const BatchResult result = run.result();
    const QString summary = summaryOf(result);
    journal().LigneVide();
    journal().Texte(summary, clBlack, fsBold);
    JournalBilan();
    journal().Terminer(false);
    AfficherMessage(summary, MessageKind::Information);
    return result;
}

} // namespace quimbel::plenor
