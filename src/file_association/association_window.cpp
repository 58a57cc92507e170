/*
 * Shows which program opens each of the suite's document types and lets the user set or remove
 * those links. A search fills the list with one row per entry of `ExtensionsGerees`, in the same
 * order, and the removals turn rows back into extensions by that order. The outcome of a change is
 * told in a message and followed by a new search, so the rows show what is then recorded.
 */
#include "file_association/association_window.h"

#include "core/foundation/files/file_checks.h"
#include "core/foundation/program/identity.h"
#include "core/widgets/application/icons.h"
#include "file_association/associations.h"

namespace quimbel::kalvet {
namespace {

constexpr QSize associationListSize(420, 220);

// Shows one message per extension, so removing several shows one after another. The failure text
// also appears when nothing was recorded for the extension, as `SupprimerAssociation` returns
// false then.
void RetirerExtension(const QString& extension)
{
    if (SupprimerAssociation(extension))
        AfficherMessage(extension + ": \r" + TForm1::tr("Association retirée avec succès"),
                        MessageKind::Confirmation);
    else
        AfficherMessage(extension + ": \r" + TForm1::tr("Erreur lors du retrait de l'association"));
}

} // namespace

TForm1::TForm1(QString schematicEditor)
    : FormDialog(nullptr, "Form1",
                 tr("Gestion des associations CAO ( Zarvel & logiciels associés )")),
      schematicEditor_(std::move(schematicEditor))
{
    setHelpTopic({});
    setCloseOnly();

    const Form existing = addGroup(tr("Associations existantes:"));
    list_ = existing.list("LB");
    list_->setMinimumSize(associationListSize);
    // Cuts long rows in the middle, which keeps the extension and the end of the program's text
    // readable.
    list_->setTextElideMode(Qt::ElideMiddle);
    const Form commands = existing.row();
    commands.button(
        "Button1", tr("Rechercher les associations existantes"), [this] { search(); },
        "view-refresh");
    commands.stretch();
    commands.button(
        "Button2", tr("Supprimer une association"), [this] { removeSelected(); }, "list-remove");
    commands.button(
        "Button3", tr("Supprimer toutes les associations"), [this] { removeAll(); }, "edit-delete");

    const Form zarvel = addGroup("Zarvel").row();
    zarvel.label()->setPixmap(icon("zarvel").pixmap(32));
    zarvel.button("Button4", tr("Associer fichiers KVS ( schéma ) à Zarvel"),
                  [this] { associateSchematics(); });

    form()
        .label("Kalvet " + TexteVersionLogiciel() + " - " + VersionActive().DateCompilation,
               Tone::muted)
        .named("Label2");
}

void TForm1::search()
{
    list_->clear();
    for (const QString& extension : ExtensionsGerees())
        list_->addItem(extension + "  -->   " + TexteProgrammeExtension(extension));
}

void TForm1::associateSchematics()
{
    // Without the editor's file nothing is written and the list stays as it is.
    if (!VerifierFichierExiste(schematicEditor_))
        return;
    if (EcrireAssociation(".kvs", "Zarvel", schematicEditor_, tr("Schéma Zarvel")))
        AfficherMessage(tr("Association réalisée avec succès"), MessageKind::Information);
    else
        AfficherMessage(tr("Erreur lors de l'association"));
    search();
}

void TForm1::removeSelected()
{
    if (list_->selectedItems().isEmpty()) {
        AfficherMessage(tr("Aucune association sélectionnée."));
        return;
    }
    // The row number is the index into `ExtensionsGerees`; sorting or filtering the list would
    // make this remove the wrong association.
    RetirerExtension(ExtensionsGerees().at(list_->currentRow()));
    search();
}

void TForm1::removeAll()
{
    // Only what the user has been shown: nothing before the first search.
    for (const QString& extension : ExtensionsGerees().first(list_->count()))
        RetirerExtension(extension);
    search();
}

} // namespace quimbel::kalvet
