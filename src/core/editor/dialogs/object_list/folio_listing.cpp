/*
 * Writes the folio part of the object list. addFolios() makes one line per folio and puts off its
 * contents; describeFolio() then fills a folio's node when its children are first asked for. The
 * helpers below it add the background drawing, background symbols, rulers and title block, each
 * under the node it is given.
 */
#include "core/editor/dialogs/object_list/object_lister.h"

#include "core/foundation/text/number_text.h"
#include "core/model/folio/frame_marks.h"

namespace quimbel {

namespace {

void listBackgroundDrawing(ListingNode& node, const QString& title,
                           const TDxfDwgArrierePlan& drawing)
{
    // The title names the file only if there is one, so an unused drawing does not end in a bare
    // colon.
    const QString file = drawing.Fichier.isEmpty() ? QString() : ": " + drawing.Fichier;
    node.add(title + file)
        .addAll({tr("Visible: ") + TexteBooleen(drawing.Visible), tr("Fichier: ") + drawing.Fichier,
                 tr("Commentaire: ") + drawing.Commentaire,
                 tr("Type du fichier: ") + TexteTypeFichierDxfDwg(drawing.TypeFichier),
                 tr("Zoom: ") + ReelEnTexte(3, drawing.Zoom),
                 tr("Situation: ") + TexteSituationSupport(drawing.Situation, drawing.X, drawing.Y),
                 tr("Calques visibles: ") + drawing.CalqueVisible.Liste.join(", ")});
}

void listTitleBlockLocks(ListingNode& node, const TVerrouFolio& locks)
{
    // Takes a pointer to member, so that one kind of object can be read from the four sets of
    // locks. The two calls below give eight lines, the first being "Texte, Déplacer: " and its
    // value.
    const auto addLocks = [&](const QString& kind, bool T1VerrouFolio::*locked) {
        node.addAll({kind + tr(", Déplacer: ") + TexteBooleen(locks.Deplacer.*locked),
                     kind + tr(", Modifier: ") + TexteBooleen(locks.Modifier.*locked),
                     kind + tr(", Supprimer: ") + TexteBooleen(locks.Supprimer.*locked),
                     kind + tr(", Copier: ") + TexteBooleen(locks.Copier.*locked)});
    };
    addLocks(tr("Texte"), &T1VerrouFolio::Texte);
    addLocks(tr("Dessin + Image"), &T1VerrouFolio::Dessin);
}

} // namespace

void ObjectLister::addFolios(ListingNode& root) const
{
    ListingNode& branch = root.add(tr("FOLIO: %1").arg(document_.folioCount()), listingIcon::folio);
    for (int index = 0; index < document_.folioCount(); ++index) {
        // The filler runs later and keeps this and the index, so the lister must outlive the
        // nodes, and the folio is looked up again at that time.
        branch.add(tr("Folio ") + bareLabel(index)).fillLater([this, index](ListingNode& node) {
            describeFolio(node, index);
        });
    }
}

// The order of the calls is the order of the lines in the list.
void ObjectLister::describeFolio(ListingNode& node, int index) const
{
    const TFolio& folio = document_.folio(index);
    node.addAll(
        {folio.TexteInfo(0), folio.TexteInfo(1), tr("Indice Liste Folio: %1").arg(folio.Ordre)});
    addFolioScale(node, index);
    const TInfoRevision& names = folio.InfoRevision;
    node.add(tr("Révision"))
        .addAll({tr("Dessiné par: ") + names.DessinerPar, tr("Vérifié par: ") + names.VerifierPar,
                 tr("Approuvé par: ") + names.ApprouverPar});
    listBackgroundDrawing(node, backgroundDrawingTitle(), folio.DxfDwgAP);
    addFolioPlate(node, index);
    addBackgroundSymbols(node, folio);
    addRulers(node, folio);
    addTitleBlock(node.add(tr("Cartouche")), folio);
}

void ObjectLister::addBackgroundSymbols(ListingNode& node, const TFolio& folio) const
{
    // The number shown starts at 1 and also rises for empty slots, so it reflects the position in
    // SymboleSupport.
    for (int number = 1; const TSymboleSupport& support : folio.SymboleSupport) {
        const TSymbole& symbol = support.Symbole;
        ListingNode& slot = node.add(backgroundSymbolTitle(number++, symbol));
        slot.addAll(
            {tr("Visible: ") + TexteBooleen(support.Visible),
             tr("Commentaire: ") + support.Commentaire,
             tr("Situation: ") + TexteSituationSupport(support.Situation, support.X, support.Y)});
        describeSymbol(slot.add(tr("SYMBOLE"), listingIcon::symbol), symbol);
    }
}

// An empty symbol is marked as such in place of its file name, so the slot still has a readable
// line.
QString ObjectLister::backgroundSymbolTitle(int number, const TSymbole& symbol) const
{
    return tr("Symboles d'arrière-plan %1").arg(number) +
           (symbol.IsVide() ? tr(" ( Vide - Aucun contour )")
                            : ": " + symbol.Divers.Fichier.Fichier);
}

void ObjectLister::addRulers(ListingNode& node, const TFolio& folio) const
{
    // Both rulers have the same layout: two lines of information, then the texts and drawings of
    // their marks.
    const auto addRuler = [&](const QString& title, const TCadreRepere& ruler,
                              const FrameMarks& marks) {
        ListingNode& branch = node.add(title);
        branch.addAll({ruler.TexteInfo(), ruler.TexteInfo1()});
        addPlacedParts(branch, tr("Texte(s)"), tr("Texte "), marks.LTex);
        addPlacedParts(branch, tr("Dessin(s)"), tr("Dessin Dst "), marks.LDst);
    };
    // The marks are computed from the folio for this listing; the row ruler CG takes the vertical
    // ones and the column ruler CH the horizontal ones.
    addRuler(tr("Cadre repère Ligne (CG)"), folio.CG, verticalRulerMarks(folio));
    addRuler(tr("Cadre repère Colonne (CH)"), folio.CH, horizontalRulerMarks(folio));
}

// Lists the locks first, then the texts, drawings and images of the title block.
void ObjectLister::addTitleBlock(ListingNode& node, const TFolio& folio) const
{
    listTitleBlockLocks(node.add(tr("Verrou: ")), folio.Verrou);
    addPlacedParts(node, tr("Texte(s)"), tr("Texte "), folio.LCartoucheTex);
    addPlacedParts(node, tr("Dessin(s) Dst"), tr("Dessin Dst "), folio.LCartoucheDst);
    addPlacedParts(node, tr("Image(s)"), tr("Image "), folio.LCartoucheLog);
}

} // namespace quimbel
