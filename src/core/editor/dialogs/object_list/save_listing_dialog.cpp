/*
 * Saves the object list as a text file whose path is the document's with the extension .txt. The
 * dialog offers two contents: the outline of the whole tree, or a table with one row per symbol
 * name. apply() writes the chosen one, then opens the file in the configured editor or reports its
 * path. The folios, listing and symbols are held by reference, so the caller keeps them alive as
 * long as the dialog.
 */
#include "core/editor/dialogs/object_list/save_listing_dialog.h"

#include "core/editor/dialogs/object_list/listing.h"
#include "core/editor/host/editor_host.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/line_format/version_section.h"
#include "core/foundation/options/editor_options.h"
#include "core/model/document/folio_text.h"

#include <QSet>

namespace quimbel {

namespace {

constexpr int rankWidth = 5;
constexpr int designatorWidth = 10;
constexpr int fieldWidth = 15;

QString filledOut(const QString& text, int width)
{
    // The extra column keeps neighbouring fields apart: "KM1" with width 10 takes 11 characters. A
    // longer text is not cut, so it pushes the rest of its row to the right.
    return text.leftJustified(width + 1);
}

} // namespace

QString listingFileName(const QString& documentPath)
{
    return SansExtension(documentPath) + ".txt";
}

TDlg111::TDlg111(QWidget* parent, EditorHost& host, const TSetFolio& folios, ListingNode& listing,
                 const Selection<const TSymbole>& symbols)
    : FormDialog(parent, "Dlg111", tr("Sauver la liste dans un fichier TXT")), host_(host),
      folios_(folios), listing_(listing), symbols_(symbols)
{
    setHelpTopic("Dlg111_SauverListeTXT");
    form().info("Label2", tr("Folios concernés:"), foliosText());
    const Form contents = addGroup(tr("Contenu"));
    // The second radio button needs no pointer, as apply() takes an unchecked detailed_ to mean
    // the symbol table.
    detailed_ = contents.radio("RB1", tr("Liste détaillée de tous les objets"));
    contents.radio("RB2", tr("Liste des symboles")).set(true);
    opens_ = form().check("CB2", tr("Ouvrir le bloc note ( pour voir le fichier TXT )"), true);
    rememberState();
}

QString TDlg111::foliosText() const
{
    return TexteSetFolio(host_.document(), folios_, FolioSetText::Summary);
}

QStringList TDlg111::symbolTable() const
{
    // Symbols that share a name give one row, taken from the first of them in the selection.
    QSet<QString> written;
    QStringList rows;
    for (const TSymbole* symbol : symbols_) {
        if (written.contains(symbol->Nom()))
            continue;
        written.insert(symbol->Nom());
        // The rank is the number of rows before this one, so it starts at 0 and skipped symbols
        // leave no gap.
        rows << filledOut(QString::number(rows.size()), rankWidth) + "   " +
                    filledOut(symbol->Nom(), designatorWidth) +
                    filledOut(symbol->Champ[2].Text, fieldWidth) +
                    filledOut(symbol->Champ[3].Text, fieldWidth);
    }
    const QString scope = folios_.size() == 1 ? tr("Folio concerné") : tr("Folios concernés");
    // The count is of rows, thus of distinct names, and can be lower than symbols_.size(). Without
    // symbols the table is just this heading with a count of 0.
    return QStringList{tr("Nom du fichier: ") + fileNameOf(host_.document().FileName).toUpper(),
                       scope + ": " + foliosText(), QString(),
                       tr("Nombre de symbole: %1").arg(rows.size()), QString()} +
           rows;
}

void TDlg111::apply()
{
    const QString path = listingFileName(host_.document().FileName);
    if (detailed_->isChecked())
        EnregistrerListeFichier(listing_.outline(), path);
    else
        writeTextFile(path, QString(symbolTable().join("\r\n") + "\r\n"), TextEncoding::Ansi);

    if (opens_->isChecked())
        OuvrirFichierAvecProgramme(host_.options().Editeur, path);
    else
        AfficherMessage(tr("Création du fichier: ") + path, MessageKind::Information);
}

} // namespace quimbel
