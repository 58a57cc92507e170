/*
 * Answers the move, modify and delete tools for texts, text zones and notes. Each handler asks the
 * picker for its kind of object, returns nothing when there is none, and otherwise wraps the
 * object in a target whose action runs later. linkTarget() builds the modify and delete targets
 * and textMove() the moves of texts and zones, so most handlers only supply a cursor, a help text
 * and an action. Title block texts first pass the folio's lock.
 */
#include "core/editor/tools/text/text_handlers.h"

#include "core/editor/dialogs/text/note_dialog.h"
#include "core/editor/dialogs/text/text_dialog.h"
#include "core/editor/dialogs/text/text_zone_dialog.h"
#include "core/editor/tools/editing/deletion.h"
#include "core/editor/tools/editing/drag.h"
#include "core/editor/tools/editing/title_block.h"
#include "core/editor/tools/text/note_bubble.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/text/cutting.h"

namespace quimbel {

namespace {

std::optional<QString> webLinkOf(const TTexte& text)
{
    // Only the first line of the text is searched for a link.
    return ExtraireLienWeb(text.Text[0]);
}

std::optional<QString> webLinkOf(const TZoneTexte& zone)
{
    return zone.HasLienWeb();
}

void followWebLink(const std::optional<QString>& link)
{
    if (link)
        OuvrirNavigateur(*link);
    else
        AfficherMessage(tr("Aucun lien internet dans ce texte."));
}

QString webLinkHelp()
{
    return tr("CTRL + Clic: Suivre le lien internet");
}

/// A click does `act` on the text that was hit; with Ctrl it follows its link instead.
template <typename Text>
std::optional<Target> linkTarget(const Pick& pick, Hit<Text> hit, Cursor cursor,
                                 const QString& help, const auto& act)
{
    if (!hit)
        return {};
    // Pick and hit are captured by value because the action outlives this call. The Ctrl test
    // covers the delete tool as well: such a click follows the link and deletes nothing.
    return Target{cursor, {.left = help, .extra = webLinkHelp()}, [=] {
                      if (pick.event.ctrl())
                          followWebLink(webLinkOf(*hit));
                      else
                          act(*hit);
                  }};
}

std::optional<MoveTarget> textMove(const Pick& pick, const TCustomTexte* text, Cursor cursor,
                                   const QString& operation)
{
    if (!text)
        return {};
    const QString help = tr("Déplacer (MAJ:Accrochage=0.5mm)    CTRL=Dép. H   ALT=Dép. V");
    return MoveTarget{cursor, {help}, [=]() -> std::unique_ptr<Drag> {
                          // Other buttons start no drag. Ctrl is not tested for a link here, since
                          // in this tool it holds the move horizontal.
                          if (pick.event.button != Qt::LeftButton)
                              return nullptr;
                          return std::make_unique<AnchorDrag>(pick, operation, *text);
                      }};
}

// The member pointer names the lock to consult: moving, modifying and deleting each have their
// own. A locked folio yields an empty hit, which callers treat like a miss.
Hit<TTexte> titleBlockText(const Pick& pick, T1VerrouFolio TVerrouFolio::*action)
{
    const bool locked = (shownFolioOf(pick.host).Verrou.*action).Texte;
    return locked ? Hit<TTexte>() : pick.picker.ChercherTexteCartouche();
}

auto deleterFrom(const Pick& pick, const auto& list, const QString& operation)
{
    // The list is captured by reference and must outlive the target; the pick and the operation's
    // name are copied. The list passed must be the one that holds the object.
    return [pick, &list, operation](const auto& object) {
        deleteFromList(pick.host, operation, list, object);
    };
}

void ModifierTexte(EditorHost& host, const TTexte& text, TDlgActionMode mode,
                   const TextDialogAddition& addition)
{
    TDlg105ZV dialog(host, text, mode);
    // The addition is optional, and has to reach the dialog before it runs.
    if (addition)
        addition(dialog);
    if (!dialog.run())
        return;
    Edit edit(host, tr("Modifier un texte"));
    dialog.applyTo(edit, text);
    edit.commitIfChanged();
}

void ModifierZoneTexte(EditorHost& host, const TZoneTexte& zone)
{
    TDlg131ZV dialog(host, zone, TDlgActionMode::aModifier);
    if (!dialog.run())
        return;
    Edit edit(host, tr("Modifier une zone de texte"));
    dialog.applyTo(edit, zone);
    edit.commitIfChanged();
}

void ModifierNote(EditorHost& host, const TZoneNote& note)
{
    TDlgNote dialog(host.widget(), note);
    // Places the dialog at the note: from the model to the widget through the viewport, then to
    // the screen. The widget is its parent, but pinAt() is given global coordinates.
    dialog.pinAt(host.widget()->mapToGlobal(host.viewport().ModeleVersEcran(note.Pos).toPoint()));
    if (!dialog.run())
        return;
    Edit edit(host, tr("Modifier une note"));
    // Assigning the dialog's note to the existing one keeps its place in the list, and an
    // unchanged note leaves no undo step.
    edit.change(note) = dialog.Zn();
    edit.commitIfChanged();
}

} // namespace

std::optional<MoveTarget> moveText(const Pick& pick)
{
    return textMove(pick, pick.picker.ChercherTexte().object, Cursor::TEXTE,
                    tr("Déplacer un texte"));
}

std::optional<MoveTarget> moveTitleBlockText(const Pick& pick)
{
    return textMove(pick, titleBlockText(pick, &TVerrouFolio::Deplacer).object, Cursor::CAR_TEXTE,
                    tr("Déplacer un texte"));
}

std::optional<MoveTarget> moveTextZone(const Pick& pick)
{
    return textMove(pick, pick.picker.ChercherZoneTexte().object, Cursor::ZONETEXTE,
                    tr("Déplacer une zone de texte"));
}

std::optional<MoveTarget> moveNote(const Pick& pick)
{
    const auto note = pick.picker.ChercherNote();
    if (!note)
        return {};
    const auto grab = [=]() -> std::unique_ptr<Drag> {
        // Unlike the texts, a note uses Ctrl in the move tool to follow its link; the null drag
        // then leaves the note where it is.
        if (!pick.event.ctrl())
            return std::make_unique<AnchorDrag>(pick, tr("Déplacer une note"), *note);
        followWebLink(note->HasLienWeb());
        return nullptr;
    };
    return MoveTarget{Cursor::ZONENOTE, {tr("Déplacer"), {}, tr("Fin"), webLinkHelp()}, grab};
}

std::optional<Target> modifyText(const Pick& pick, const TextDialogAddition& addition)
{
    return linkTarget(pick, pick.picker.ChercherTexte(), Cursor::TEXTE, tr("Modifier le texte"),
                      [=](const TTexte& text) {
                          ModifierTexte(pick.host, text, TDlgActionMode::aModifier, addition);
                      });
}

std::optional<Target> modifyTitleBlockText(const Pick& pick, const TextDialogAddition& addition)
{
    return linkTarget(pick, titleBlockText(pick, &TVerrouFolio::Modifier), Cursor::CAR_TEXTE,
                      tr("Modifier le texte [ Cartouche ]"), [=](const TTexte& text) {
                          ModifierTexte(pick.host, text, TDlgActionMode::aModifierCartouche,
                                        addition);
                      });
}

std::optional<Target> modifyTextZone(const Pick& pick)
{
    return linkTarget(pick, pick.picker.ChercherZoneTexte(), Cursor::ZONETEXTE,
                      tr("Modifier la zone de texte"),
                      [=](const TZoneTexte& zone) { ModifierZoneTexte(pick.host, zone); });
}

std::optional<Target> modifyNote(const Pick& pick)
{
    const auto hit = pick.picker.ChercherNote();
    auto target = linkTarget(pick, hit, Cursor::ZONENOTE, tr("Modifier la note"),
                             [=](const TZoneNote& note) { ModifierNote(pick.host, note); });
    // A target exists only when there was a hit, so the hit can be read here. The overlay keeps
    // its own copy of the note, and draws that rather than reading the document again.
    if (target)
        target->overlay = [note = *hit](const PaintContext& on) { paintNoteBubble(on, note); };
    return target;
}

std::optional<Target> deleteText(const Pick& pick)
{
    // The same words serve as the help text and as the name of the undo step.
    const QString operation = tr("Supprimer le texte");
    return linkTarget(pick, pick.picker.ChercherTexte(), Cursor::TEXTE, operation,
                      deleterFrom(pick, pick.host.document().ListT, operation));
}

std::optional<Target> deleteTitleBlockText(const Pick& pick)
{
    return linkTarget(pick, titleBlockText(pick, &TVerrouFolio::Supprimer), Cursor::CAR_TEXTE,
                      tr("Supprimer le texte [ Cartouche ]"),
                      deleterFrom(pick, shownFolioOf(pick.host).LCartoucheTex,
                                  tr("Supprimer le texte (cartouche)")));
}

std::optional<Target> deleteTextZone(const Pick& pick)
{
    const QString operation = tr("Supprimer la zone de texte");
    return linkTarget(pick, pick.picker.ChercherZoneTexte(), Cursor::ZONETEXTE, operation,
                      deleterFrom(pick, pick.host.document().ListZt, operation));
}

std::optional<Target> deleteNote(const Pick& pick)
{
    const QString operation = tr("Supprimer la note");
    return linkTarget(pick, pick.picker.ChercherNote(), Cursor::ZONENOTE, operation,
                      deleterFrom(pick, pick.host.document().ListZn, operation));
}

} // namespace quimbel
