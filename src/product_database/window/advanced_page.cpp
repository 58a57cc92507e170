/*
 * Builds the beta-only tools page and carries out its bulk work on the connected base: deleting
 * manufacturers named in a text file, exporting the manufacturer list and finding the longest
 * description. The buttons call window methods that pass base_ and classes_ to free functions,
 * then show the outcome in a message box. Database errors are caught in the two manufacturer
 * operations and shown there. A deletion ends by reloading the product grid, while the other tools
 * leave the window's state as it is.
 */
#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/line_format/version_section.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/form/control_traits.h"
#include "core/widgets/form/form.h"
#include "product_database/base/bulk_tools.h"
#include "product_database/window/database_window.h"

#include <QApplication>
#include <QPushButton>
#include <QRegularExpression>

#include <ranges>

namespace quimbel::dusquel {

namespace {

const QString manufacturerListName = "Liste_Fabricants.txt";
const QString extractionName = "Fabricant";

/// Restores the cursor however the work ends.
class WaitCursor {
public:
    // Qt stacks override cursors, so each set needs exactly one restore; copying is deleted
    // because a copy would restore twice.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

/// The kept manufacturers as the file writes them, from its last line up.
QString keptText(const ManufacturerList& list)
{
    // A kept list of A then B becomes "/B", a carriage return, "/A" and a carriage return.
    QString text;
    for (const QString& maker : std::views::reverse(list.kept))
        text += u'/' + maker + u'\r';
    return text;
}

} // namespace

void TChild::buildAdvancedPage(const Form& page)
{
    const Form counts = page.group(tr("Info: Nb de tables et de produits"));
    counts.button("Button2", tr("Nombre"), [this] { countProducts(); });
    const Form deletion = page.group(tr("Supprimer des fabricants"));
    // Registered as an editing control so that ActualiserBoutons enables it only for a writable
    // base.
    editingControls_.push_back(
        deletion.button("Button4", tr("Supprimer"), [this] { deleteManufacturers(); }));
    const Form extraction = page.group(tr("Extraire la liste des fabricants"));
    extraction.button("Button5", tr("Extraire"), [this] { extractManufacturers(); });
    const Form longest = page.group(tr("Info: Description la plus longue"));
    longest.button("Button6", tr("Description"), [this] { showLongestDescription(); });
    page.label(tr("Cet onglet n'est présent que sur la version béta: Son usage n'est PAS "
                  "garanti. "),
               Tone::error);
    page.label(tr("( Il est destiné aux developpeurs ) "), Tone::error);
    page.stretch();
}

void TChild::deleteManufacturers()
{
    const QString path = executableFolder() + manufacturerListName;
    if (!VerifierFichierExiste(path))
        return;
    // The two-character line end comes first in the pattern, so a Windows line break splits once
    // instead of leaving an empty line between entries.
    const ManufacturerList list =
        lireListeFabricants(readTextFile(path).split(QRegularExpression("\r\n|\r|\n")));
    // The question lists what stays, while only list.deleted is handed to the deletion below.
    if (!confirm(tr("Les fabricants suivants seront conservés: ") + "\r\r" + keptText(list) + "\r" +
                 tr("Poursuivre  ?")))
        return;
    if (!base_)
        return;
    try {
        // Declared inside the try block, so unwinding restores the normal cursor before the
        // handler opens its message box.
        const WaitCursor wait;
        SupprimerFabricants(*base_, classes_, list.deleted);
    } catch (const Error& failure) {
        AfficherBoiteMessage(failure.message(), MessageKind::Error);
    }
    // Runs after a failure too, so the grid shows what the base holds now.
    refreshProducts();
}

void TChild::extractManufacturers()
{
    const QString folder = DossierMesDocuments();
    const QStringList paths{folder + extractionName + ".txt", folder + extractionName + ".csv"};
    try {
        const WaitCursor wait;
        // Without a base an empty list goes through the same formatting, and both files are still
        // written.
        const QStringList lines = lignesFabricants(base_ ? ExtraireFabricants(*base_, classes_)
                                                         : std::vector<ManufacturerCount>());
        for (const QString& path : paths)
            EnregistrerListeFichier(lines, path);
    } catch (const Error& failure) {
        AfficherBoiteMessage(failure.message(), MessageKind::Error);
        // Leaves before the success message and before a file that may not have been written is
        // opened.
        return;
    }
    AfficherBoiteMessage(tr("Création des fichiers: ") + '\r' + paths.join('\r'),
                         MessageKind::Information);
    // The first path is the .txt file; the .csv holds the same lines.
    OuvrirFichier(paths.front());
}

void TChild::showLongestDescription()
{
    LongestDescription longest;
    if (base_) {
        // The inner block ends the wait cursor before the result is shown.
        const WaitCursor wait;
        longest = DescriptionLaPlusLongue(*base_, classes_);
    }
    AfficherBoiteMessage(tr("Description la plus longue: ") + QString::number(longest.length) +
                             "\r\r" + tr("Table") + ": " + longest.table + '\r' +
                             longest.product.ExportTexte(true),
                         MessageKind::Information);
}

} // namespace quimbel::dusquel
