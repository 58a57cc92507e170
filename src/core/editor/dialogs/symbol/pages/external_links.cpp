/*
 * Builds four link rows for a symbol, two for web addresses and two for files, each pairing a
 * history combo with a button that opens the target. The strings come from the shared draft's
 * `LienExterne` and are passed by reference down to the rows. Each change of a combo's text
 * refreshes its button's caption and enabled state. A web button works from the combo's current
 * text, while a file button reads the draft's string and asks first when it finds the file.
 */
#include "core/editor/dialogs/symbol/pages/external_links.h"

#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/cutting.h"

#include <QFileInfo>

namespace quimbel {

namespace {
/// The first of the editors `CB110` to `CB113`.
constexpr int firstLinkNumber = 110;
} // namespace

// File buttons keep a reference to a string inside `shared.draft`, so the draft has to outlive
// them.
ExternalLinks::ExternalLinks(SymbolForm& shared, const Form& web, const Form& files, int firstRow,
                             QObject* owner)
    : QObject(owner), shared_(shared), firstRow_(firstRow)
{
    TLienExterne& links = shared.draft.LienExterne;
    addWebLink(web, firstLinkNumber, links.Internet1);
    addWebLink(web, firstLinkNumber + 1, links.Internet2);
    addFileLink(files, firstLinkNumber + 2, links.Fichier1);
    addFileLink(files, firstLinkNumber + 3, links.Fichier2);
}

void ExternalLinks::addWebLink(const Form& page, int number, QString& text)
{
    constexpr int longestCaption = 40;
    const QString suffix = QString::number(number);
    const Form row = page.row();
    // The history row follows the editor's number: with `firstRow_` at 19, `CB112` uses row 112 -
    // 110 + 19 = 21.
    const auto editor =
        shared_.historyCombo(row, "CB" + suffix, {}, text, number - firstLinkNumber + firstRow_);
    editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const auto address = [editor] { return ExtraireLienWeb(editor->currentText()); };
    // Dereferencing the optional relies on the button being disabled whenever the text yields no
    // address.
    QPushButton* open = row.button("BtnLien" + suffix, {}, [=] { OuvrirNavigateur(*address()); });
    const auto ActualiserBoutonLien = [=] {
        open->setEnabled(address().has_value());
        open->setText(address().value_or(tr("Lien")).left(longestCaption));
    };
    editor.onChange(ActualiserBoutonLien);
    // Sets the caption and state for the text that is already there, before any change is
    // reported.
    ActualiserBoutonLien();
}

void ExternalLinks::addFileLink(const Form& page, int number, QString& text)
{
    const QString suffix = QString::number(number);
    const Form row = page.row();
    const auto editor =
        shared_.historyCombo(row, "CB" + suffix, {}, text, number - firstLinkNumber + firstRow_);
    editor->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    row.iconButton("Btn" + suffix + "Open", "document-open", tr("Parcourir..."),
                   [this, editor] { chooseLinkedFile(*editor.get()); });
    QPushButton* open = row.button("Btn" + suffix, {}, [this, &text] { openLinkedFile(text); });
    const auto showName = [=] {
        const QString name = fileNameOf(editor->currentText());
        open->setEnabled(!name.isEmpty());
        open->setText(name.isEmpty() ? tr("Fichier") : name);
    };
    editor.onChange(showName);
    showName();
}

void ExternalLinks::openLinkedFile(const QString& text)
{
    // A symbol may come from anyone: the user sees which file it names before it opens.
    const QString folder = folderOf(shared_.documentFile());
    // The path is tried as written, then its bare file name in the document's folder, which finds
    // a file that travelled with the document.
    std::optional<QString> found = findPath(text);
    if (!found)
        found = findPath(fileNameOf(text), folder);
    // The full path is shown, since the text may be relative or the match may lie beside the
    // document. With no match there is no question, and the call below receives the text as it
    // stands.
    if (found && !confirm(tr("Ouvrir ce fichier ?\r\r") + QFileInfo(*found).absoluteFilePath()))
        return;
    OuvrirFichierDansDossiers(text, folder);
}

void ExternalLinks::chooseLinkedFile(QComboBox& editor)
{
    // The folder of the last chosen file is kept under "lien" in the dialog's state. The public
    // documents folder serves until one is stored.
    const QString folder = shared_.dialog.state().LireTexte("lien", DossierDocumentsPublicsSuite());
    if (const auto path =
            chooseFileToOpen(&shared_.dialog, {.filter = "*.*|*", .folder = folder})) {
        editor.setEditText(*path);
        shared_.dialog.state().EcrireTexte("lien", folderOf(*path));
    }
}

} // namespace quimbel
