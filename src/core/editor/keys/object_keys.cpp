/*
 * Runs the letters A, D, M and L, which act on what lies under the pointer, on the document's
 * symbols or on the title block. The three that change the document first ask mayEditByKey, then
 * open an Edit, which rolls back unless it is committed. L only paints, so it also works in the
 * middle of a gesture.
 */
#include "core/editor/keys/object_keys.h"

#include "core/editor/host/editor_host.h"
#include "core/editor/marks/passing_marks.h"
#include "core/editor/picking/folio_picker.h"
#include "core/foundation/interaction/messages.h"
#include "core/model/document/folios/folio_geometry.h"
#include "core/model/symbol/list/symbol_edits.h"
#include "core/render/folio/view_marks.h"

namespace quimbel {

namespace {

void AlignerDessinSurGrille(EditorHost& host, const PointerEvent& pointer)
{
    const Hit<TDessinDsT> drawing = FolioPicker(host, pointer).ChercherDessinDst();
    // The hit is tested before IsLigne is read, since there may be no drawing at all under the
    // pointer.
    if (!drawing || !drawing->IsLigne()) {
        AfficherMessage(tr("Aucun dessin de type ligne à aligner sur la grille içi"));
        return;
    }
    Edit edit(host, tr("Aligner sur la grille"));
    AlignerSurGrille(edit.document(), *drawing, host.viewport().Accro());
    edit.commitIfChanged();
}

void ModifierColorSymbole(EditorHost& host)
{
    constexpr TColor darkBlue = TColor::rgb(0, 0, 128);
    // The question comes before the Edit is opened, so a refusal leaves nothing to roll back.
    if (!confirm(tr("Modifier la couleur de TOUS les symboles ( bleu ) ?")))
        return;
    Edit edit(host, tr("Modifier la couleur des symboles"));
    ModifierColor(edit.document().ListS, darkBlue);
    edit.commitIfChanged();
}

void mirrorSymbolAt(EditorHost& host, const PointerEvent& pointer, bool horizontally)
{
    const SymbolHit hit = FolioPicker(host, pointer).ChercherSymbole();
    if (!hit) {
        host.AfficherMessageStatut(tr("il n'y a pas de symbole ici"));
        return;
    }
    Edit edit(host, tr("Miroir symbole"));
    // The hit gives a constant symbol; edit.change makes it writable and tells undo about it
    // first. The axis passes through CentreBroche when HasBroche holds, and through Origine
    // otherwise.
    edit.change(*hit).Miroir2D(hit->HasBroche() ? hit->CentreBroche() : hit->Origine, horizontally);
    edit.commit();
}

void showTitleBlock(EditorHost& host)
{
    if (host.document().folio(host.activeFolio()).CartoucheVide()) {
        AfficherMessage(tr("Le cartouche de ce folio est vide: \rIl n'y a donc rien à localiser."),
                        MessageKind::Information);
        return;
    }
    // The function looks up the active folio each time it paints, so it does not hold on to a
    // TFolio. It does keep a reference to the host, which must outlive the marks.
    host.extension<PassingMarks>().show([&host](const PaintContext& context) {
        const TFolio& folio = host.document().folio(host.activeFolio());
        const T1VerrouFolio& locks = folio.Verrou.Deplacer;
        LocaliserCartouche(context, folio, {.texts = locks.Texte, .drawings = locks.Dessin});
    });
}

} // namespace

bool mayEditByKey(EditorHost& host)
{
    const bool editing = host.history().isEditing();
    if (editing)
        host.AfficherMessageStatut(tr("Terminer l'action en cours"));
    return !editing;
}

// True means that the letter belongs here, even if mayEditByKey refused it or there was nothing to
// act on.
bool runObjectCharacter(EditorHost& host, QChar character, const PointerEvent& pointer)
{
    switch (character.toUpper().unicode()) {
    case 'A':
        if (mayEditByKey(host))
            AlignerDessinSurGrille(host, pointer);
        break;
    case 'D':
        if (mayEditByKey(host))
            ModifierColorSymbole(host);
        break;
    case 'M':
        // A small m passes true for horizontally, and a capital M false.
        if (mayEditByKey(host))
            mirrorSymbolAt(host, pointer, character.isLower());
        break;
    case 'L':
        showTitleBlock(host);
        break;
    default:
        return false;
    }
    return true;
}

} // namespace quimbel
