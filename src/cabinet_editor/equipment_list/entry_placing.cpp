// What the equipment-list window does with its entries: dragging a view onto the drawing,
// sizing, deleting and adding them.

#include "cabinet_editor/equipment_list/entry_preview.h"
#include "cabinet_editor/equipment_list/equipment_list_window.h"
#include "cabinet_editor/equipment_list/place_views_dialog.h"
#include "cabinet_editor/equipment_list/size_dialog.h"
#include "cabinet_editor/equipment_list/view_libraries.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/hints/picture_hint.h"
#include "core/editor/library/dialogs/symbol_search_dialog.h"
#include "core/editor/library/item_drag.h"
#include "core/editor/tool_windows/row_view.h"
#include "core/editor/window/folio_window.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/cabinet.h"
#include "core/model/cabinet/cabinet_operations.h"
#include "core/model/document/folio_text.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/model/symbol/symbol_file.h"
#include "core/render/paint_options.h"
#include "core/widgets/application/failure.h"

namespace quimbel::mokran {

namespace {

// DessinerHintApercu lays out its texts and its rectangle, whose long side is 120 pixels, inside a
// box of this size, so a smaller one can push them out of the tip.
constexpr QSize hintSize{150, 200};

// Gives a blank field a visible placeholder, so that a message shows that the folder, file or size
// is empty instead of just stopping after the colon.
QString orEmpty(const QString& text)
{
    return text.isEmpty() ? tr("(vide)") : text;
}

// Begins with two line breaks because the callers append it directly to the end of their own
// sentence.
QString moreInformation(const TMkli& entry)
{
    return "\r\r" + tr("Informations complémentaires") + ": " + "\r" + "   " + " - " +
           tr("Sous dossier:") + " " + orEmpty(entry.SymboleArmoire.Dossier) + "\r" + "   " +
           " - " + tr("Fichier:") + " " + orEmpty(entry.SymboleArmoire.Fichier);
}

void warnMissingFile(const TMkli& entry)
{
    AfficherMessage(tr("Impossible de placer ce symbole sur l'armoire: \r\r") + entry.TexteInfo(2) +
                    ": " + tr("Symbole non disponible ( Fichier XSY non trouvé )") +
                    moreInformation(entry));
}

// Returns true when the user agrees to enter a size. dragEntry asks this when the entry has
// neither a view to read nor a valid size, and a refusal ends the drag there.
bool offerToSize(const TMkli& entry)
{
    const QString text =
        tr("Impossible de placer ce symbole sur l'armoire: \r\r") + entry.TexteInfo(3) + ": " +
        "\r" + " - " + tr("Symbole non renseigné ( Pas de vue armoire définie )") + "\r" + " - " +
        tr("Symbole non dimensionné ( Taille vide ou non valide )") + moreInformation(entry) +
        "\r" + "   " + " - " + tr("Taille") + ": " + orEmpty(entry.Taille) + "\r\r" +
        tr("En définissant une taille valide, il est toutefois possible") + "\r" +
        tr("de générer et placer un symbole rectangulaire simple") + "." + "\r\r" +
        tr("Modifier maintenant la taille de cette vue") + " ?";
    return confirm(text, MessageKind::Warning);
}

bool confirmResizingAView(const TMkli& entry)
{
    return confirm(
        tr("Cette vue armoire est déjà définie et affectée: \r\rDossier: ") +
        entry.SymboleArmoire.Dossier + "\r" + tr("Fichier:") + " " + entry.SymboleArmoire.Fichier +
        "." + "\r\r" + tr("La taille est donc normalement inutilisée, sauf si") + "\r" +
        tr("le symbole est introuvable dans la librairie") + "." + "\r\r" + tr("Poursuivre  ?"));
}

bool confirmDeletion(const TMkli& entry)
{
    return confirm(
        tr("Cette vue a été définie dans le schéma, et doit être normalement être placée sur "
           "l'armoire: \r\rDossier: ") +
        entry.SymboleArmoire.Dossier + "\r" + tr("Fichier") + ": " + entry.SymboleArmoire.Fichier +
        "\r" + entry.Champ.T1 + " / " + entry.Champ.T2 + "\r" + tr("Folio") + ": " +
        entry.TexteFolio + "\r" + tr("Armoire") + ": " + entry.Localisation + "\r" + tr("Taille") +
        ": " + entry.Taille + "\r" + tr("Marges") + ": " + TexteMarge(entry.Marge) + "." + "\r\r" +
        tr("Confirmer sa suppression") + " ?");
}

/// Marks the entry placed, and keeps the sub-folder where its view was found, if it is still the
/// entry that was dragged.
std::function<void(FolioDocument&)> markPlaced(int index, const TMkli& dragged,
                                               const TDossierFichier& found)
{
    // Everything is captured by value, so the callback does not depend on the locals of dragEntry
    // still existing when it runs.
    return [index, dragged, found](FolioDocument& document) {
        // The cast relies on dragEntry restricting the drag to the cabinet's own document through
        // onlyFor. A drag without that restriction must not use this callback.
        TListMkli& list = static_cast<TArmoire&>(document).ListMkli;
        // The position alone does not identify the entry, because a removal shifts the ones after
        // it. If entry 5 was dragged and entry 2 has been deleted since, slot 5 holds the former
        // entry 6; the comparison then fails and nothing is marked. The size test comes first so
        // that a shortened list is not read past its end.
        if (index >= list.size() || !list[index].EgaleA(dragged))
            return;
        list[index].EnPlace = true;
        list[index].SymboleArmoire = found;
    };
}

} // namespace

// A right click on a line still to place edits its size. Other buttons, and clicks outside the
// lines, for which toPlaceAt gives null, do nothing.
void TToolListe::pressToPlace(const QModelIndex& index, Qt::MouseButton button)
{
    const TMkli* entry = toPlaceAt(index.row());
    if (!entry || button != Qt::RightButton || !DocumentActif())
        return;
    if (entry->SymboleArmoirePresent() && !confirmResizingAView(*entry))
        return;
    // LAPlacer turns the row into a position in ListMkli, which is what editSize expects. The
    // second argument asks for the dialog's reminder when a view is already assigned.
    editSize(LAPlacer[index.row()], entry->SymboleArmoirePresent());
}

// `entry` is a position in the cabinet's ListMkli, not a row of the window. Passing a row would
// change another entry as soon as the list is filtered, sorted or partly placed.
void TToolListe::editSize(int entry, bool withReminder)
{
    CabinetHost* cabinet = host();
    if (!cabinet)
        return;
    TDlg134 dialog(cabinet->widget(), cabinet->document().ListMkli[entry], withReminder);
    if (!dialog.run())
        return;
    // The edit is opened after the dialog was accepted, so cancelling leaves the document and its
    // history untouched.
    CabinetEdit edit(*cabinet, dialog.windowTitle());
    TMkli& changed = edit.document().ListMkli[entry];
    // Just the size and the margins are taken from the dialog's entry; its other fields are not
    // written back to the document.
    changed.Taille = dialog.entry().Taille;
    changed.Marge = dialog.entry().Marge;
    // Accepting the dialog without altering anything must not count as a change, hence the
    // conditional commit.
    edit.commitIfChanged();
}

// Turns the current line into a symbol and starts dragging it. The symbol comes from the view's
// file if Placement finds it, otherwise from a rectangle of the entry's size. The document records
// the placing through the markPlaced callback, not here; the one change made before that is a size
// the user enters on the way.
void TToolListe::dragEntry()
{
    CabinetHost* cabinet = host();
    const int row = toPlace_->currentIndex().row();
    const TMkli* listed = toPlaceAt(row);
    // Search mode is for finding symbols already on the drawing, so dragging is blocked while it
    // is on.
    if (!cabinet || !listed || ModeRecherche)
        return;
    // Kept as a position in ListMkli, since editSize below may cause the rows to be rebuilt.
    // Changing a size neither adds nor removes entries, so this position still fits afterwards.
    const int index = LAPlacer[row];
    // A working copy: the lookup and the new size act on it, and the listed entry stays as it was
    // until an edit changes it.
    TMkli entry = *listed;
    const ViewLibraries libraries = viewLibraries(options_);
    const QStringList folders(libraries.folders.begin(), libraries.folders.end());
    const TMkli::Lookup lookup = entry.Placement(folders, viewIndex());

    std::optional<TSymbole> ghost;
    // Both results mean that a file was found, so lookup.path can be read.
    if (lookup.result == TErreurPlacement::epOK || lookup.result == TErreurPlacement::epOK_Dvid) {
        ghost = readSymbolFile(lookup.path);
    } else if (lookup.result == TErreurPlacement::epKO) {
        // A view is named but its file is missing. The drag stops here even if the size is valid,
        // so no rectangle silently replaces a view that was chosen.
        warnMissingFile(entry);
        return;
    } else if (!entry.TailleValide()) {
        // Reached when the lookup gave no file and reported none missing. A valid size skips this
        // branch and goes straight to the rectangle.
        if (!offerToSize(entry))
            return;
        // No reminder is needed, because the user has just agreed to enter a size.
        editSize(index, false);
        // The result is read back from the document because editSize returns nothing: the dialog
        // may have been cancelled, or the text entered may still not be a size.
        if (!Arm()->ListMkli[index].TailleValide()) {
            AfficherMessage(Arm()->ListMkli[index].Taille + ": " +
                            tr("Cette taille n'est pas valide") + ": " + "\r" +
                            tr("Le placement de cette vue est annulée") + ".");
            return;
        }
        // The working copy was made before the dialog, so the new size and margins have to be
        // carried over before the rectangle is built from them.
        entry.Taille = Arm()->ListMkli[index].Taille;
        entry.Marge = Arm()->ListMkli[index].Marge;
    }
    // Still empty only when no view file was read, and by now the size is known to be valid.
    if (!ghost)
        ghost = rectangleView(entry);
    MettreSymboleAEchelleDuFolio(cabinet->document(), *ghost);
    fillView(*ghost, entry, options_.Mkli.Champ12ZV);
    // Its own file is what ties a mounted view to its entry.
    ghost->Divers.Fichier = entry.SymboleArmoire;

    // Taken again from the document instead of using `entry`, whose SymboleArmoire may hold the
    // place where Placement found the file. markPlaced compares this copy with the list, and a
    // modified one could fail to match.
    const TMkli dragged = cabinet->document().ListMkli[index];
    // The symbol is moved into the drag, so ghost must not be used after this call.
    dragItem(*toPlace_, {.Objet = TObjetZV::zvSymbole,
                         .Symbole = std::move(*ghost),
                         .onlyFor = &cabinet->document(),
                         .placed = markPlaced(index, dragged, entry.SymboleArmoire)});
}

// The folders are scanned once and the result is kept in viewIndex_, so that moving over line
// after line does not read the disk for each tip. It has to be reset for a new scan to happen.
const ViewIndex& TToolListe::viewIndex()
{
    if (!viewIndex_)
        viewIndex_.emplace(viewSubFolders(viewLibraries(options_)));
    return *viewIndex_;
}

bool TToolListe::paintHint(const QModelIndex& index, const QRect& area)
{
    const TMkli* entry = toPlaceAt(index.row());
    // Returning false tells the caller that no picture was shown, either because the line has no
    // entry or because the option turns these tips off.
    if (!entry || !options_.Afficher.ListeMateriel_Hint)
        return false;
    const ViewLibraries libraries = viewLibraries(options_);
    const TMkli shown = *entry;
    // The lambda refers to the locals above by reference, so it has to be run before paintHint
    // returns.
    showPictureHint(*toPlace_->viewport(), area, hintSize, [&](QPainter& painter) {
        DessinerHintApercu(shown, libraries, viewIndex(), painter, QRect({}, hintSize),
                           DocumentActif()->previewOptions());
    });
    return true;
}

// Serves the Delete key of both lists, and so looks at the two selections together: one line in
// each list counts as two and is refused.
void TToolListe::deleteOne()
{
    CabinetHost* cabinet = host();
    if (!cabinet)
        return;
    const QModelIndexList upper = toPlace_->selectionModel()->selectedRows();
    const QModelIndexList lower = placed_->selectionModel()->selectedRows();
    if (upper.size() + lower.size() == 0) {
        AfficherMessage(tr("Aucune vue n'est sélectionnée."));
        return;
    }
    if (upper.size() + lower.size() > 1) {
        AfficherMessage(tr("Il est impossible de supprimer plusieurs vues en même temps."));
        return;
    }
    // Exactly one line is selected at this point, so an empty upper selection guarantees that
    // lower[0] exists. Each list has its own index table, and using the wrong one would delete
    // another entry.
    const int index = upper.isEmpty() ? LEnPlace[lower[0].row()] : LAPlacer[upper[0].row()];
    if (!confirmDeletion(cabinet->document().ListMkli[index]))
        return;
    CabinetEdit edit(*cabinet, tr("Suppression d'une vue armoire"));
    edit.document().ListMkli.removeAt(index);
    edit.commit();
}

void TToolListe::SBSupprimerClick()
{
    CabinetHost* cabinet = host();
    const std::vector<int> selected = selectedToPlace();
    if (!cabinet)
        return;
    if (selected.empty()) {
        AfficherMessage(delete_->toolTip() + ": " + "\r\r" + tr("Aucune vue n'est sélectionnée") +
                        ".");
        return;
    }
    if (!confirm(tr("Supprimer définitivement les symboles (vues armoires)\r"
                    "sélectionnés de la liste du matériel importé ?\r\r"
                    "( Nombre de symbole(s) sélectionné(s): %1 )")
                     .arg(selected.size())))
        return;
    CabinetEdit edit(*cabinet, {});
    TListMkli& list = edit.document().ListMkli;
    // Removal goes from the highest position down, so that the positions still waiting stay valid.
    // With 2 and 5 selected, removing 2 first would move entry 5 to slot 4 and the second removal
    // would hit the former entry 6. Sorting is required because the selection comes in screen
    // order, which can differ from list order.
    std::vector<int> descending = selected;
    std::ranges::sort(descending, std::greater());
    for (const int index : descending)
        list.removeAt(index);
    edit.commit();
}

void TToolListe::SBPlacerClick()
{
    CabinetHost* cabinet = host();
    const std::vector<int> selected = selectedToPlace();
    if (!cabinet)
        return;
    if (selected.empty()) {
        AfficherMessage(place_->toolTip() + ": " + "\r\r" + tr("Aucune vue n'est sélectionnée") +
                        ".");
        return;
    }
    // The entries are passed in the order they are shown, from top to bottom, as selectedToPlace
    // returns them.
    placeOnRail(*cabinet, selected, viewLibraries(options_));
}

void TToolListe::SBAjouterClick()
{
    CabinetHost* cabinet = host();
    if (!cabinet)
        return;
    // Once the box is ticked the warning stays away for the life of this window. The destructor
    // does not save the flag, so a new window warns again.
    if (!addWarningSilenced_) {
        const Reply reply = AfficherMessageNePlusPrevenir(
            tr("Attention : Si vous ajoutez un symbole manuellement,\r"
               "La liste du matériel à placer ne sera alors plus identique\r"
               "à la liste importé depuis Zarvel ( Fichier Mkli )."));
        addWarningSilenced_ = reply.ticked;
    }
    TDlg148 dialog(cabinet->widget(), options_);
    dialog.setWindowTitle(dialog.windowTitle() + " - " + add_->toolTip());
    if (!dialog.run())
        return;
    // A reference into the dialog, which therefore has to outlive the edit below.
    const TSymbole& chosen = dialog.symbol();
    CabinetEdit edit(*cabinet, add_->toolTip());
    TArmoire& cabinetDocument = edit.document();
    TMkli entry(TexteFolio(cabinetDocument, cabinetDocument.activeFolio(), TCodeFormatFolio::f_),
                chosen.Champ[1].Text, chosen.VueArmoire.Localisation.Text,
                chosen.Divers.Fichier.Fichier);
    // The constructor was given the file name alone; this assignment adds the folder, which the
    // lookup of the view also needs.
    entry.SymboleArmoire = chosen.Divers.Fichier;
    entry.Champ.T2 = chosen.Champ[2].Text;
    cabinetDocument.ListMkli.push_back(std::move(entry));
    edit.commit();
}

} // namespace quimbel::mokran
