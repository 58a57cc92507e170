/*
 * Words a document's tables, texts, drawings, images and notes as branches of a ListingNode tree,
 * and supplies label, numbering and address helpers for the rest of the class.
 * addTablesTextsAndDrawings() keeps the objects of the wanted folios and hands addBranch() one
 * lambda per kind, which words a single object. Those lambdas run when a branch is filled, after
 * the call has returned. They hold the lister and references into the document, so both have to
 * outlive the tree.
 */
#include "core/editor/dialogs/object_list/object_lister.h"

#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_text.h"
#include "core/model/document/folio_text.h"

namespace quimbel {

QString ObjectLister::bareLabel(int folio) const
{
    return TexteFolio(document_, folio, TCodeFormatFolio::f_);
}

QString ObjectLister::spacedLabel(int folio) const
{
    return TexteFolio(document_, folio, TCodeFormatFolio::f_space);
}

QString ObjectLister::colonLabel(int folio) const
{
    return TexteFolio(document_, folio, TCodeFormatFolio::f_2p);
}

QString ObjectLister::numbered(const QString& label, int number, const QString& description)
{
    return label + QString::number(number) + ": " + description;
}

void ObjectLister::addProducts(ListingNode& owner, const TListNewProduitData& products)
{
    // Products are numbered from 1, unlike the revisions below; an empty list still gives the line
    // "Produits: 0".
    ListingNode& node = owner.add(tr("Produits: %1").arg(products.size()));
    for (int number = 1; const TNewProduitData& product : products)
        node.add(numbered(tr("Produit "), number++, product.TexteInfo(1)));
}

void ObjectLister::addRevisions(ListingNode& owner) const
{
    // Two revisions read "Révision: 2" with the lines "Révision 0: " and "Révision 1: " under it.
    ListingNode& revisions = owner.add(tr("Révision: %1").arg(document_.ListRev.size()));
    for (int number = 0; const TRevision& revision : document_.ListRev)
        revisions.add(numbered(tr("Révision "), number++, revision.TexteInfo()));
}

ListingNode& ObjectLister::addObject(ListingNode& branch, const void* object,
                                     const QString& text) const
{
    // The address goes in front of the text on the same line, so the number of lines does not
    // depend on AfficherPointer.
    return branch.add(AfficherPointer ? TexteAdresseObjet(object) + "--> " + text : text);
}

void ObjectLister::addAddress(ListingNode& owner, const void* object) const
{
    if (AfficherPointer)
        owner.add(tr("Pointeur=") + TexteAdresseObjet(object));
}

void ObjectLister::addTablesTextsAndDrawings(ListingNode& root, const TSetFolio& folios,
                                             const ListingDrawingTitles& titles) const
{
    // Filling is put off twice: the branch makes one node per table, and a table's own node is
    // described when it is filled in turn. AfficherPointer is read at that later moment.
    const auto listTable = [this](ListingNode& branch, const TTableau& table, int number) {
        branch
            .add(numbered(tr("Tableau n° "), number, table.Titre.Text.Text[0]), listingIcon::table)
            .fillLater([this, &table](ListingNode& node) { describeTable(node, table); });
    };
    // addBranch() counts from 0, and the 1 added here makes the first note "Note 1: " where the
    // first table is "Tableau n° 0: ".
    const auto listNote = [this](ListingNode& branch, const TZoneNote& note, int number) {
        const QString folio = colonLabel(note.Folio);
        addObject(branch, &note, folio + ", " + note.TexteInfo1())
            .add(numbered(tr("Note "), number + 1, note.TexteInfo(folio)));
    };
    // This lambda is used within this call, so it may capture by reference; `list` is copied into
    // the branch because it runs later. The folio filter comes first, so the count in a branch's
    // title is that of the wanted folios.
    const auto add = [&](const QString& title, const char* icon, const auto& objects, auto list) {
        addBranch(root, title, icon, objects.GarderSelonFolio(folios), list);
    };
    add(tr("TABLEAU: "), listingIcon::table, document_.ListTab, listTable);
    add(tr("TEXTE: "), listingIcon::text, document_.ListT, oneLine(tr("Texte ")));
    add(tr("ZONE DE TEXTE: "), listingIcon::text, document_.ListZt, oneLine(tr("Zone de texte ")));
    add(titles.withoutText, listingIcon::drawing, document_.ListDst, oneLine(tr("Dessin Dst ")));
    add(titles.withText, listingIcon::drawing, document_.ListDat, oneLine(tr("Dessin Dat ")));
    add(tr("Dessin type Dcb ( courbe ): "), listingIcon::drawing, document_.ListDcb,
        oneLine(tr("Courbe ")));
    add(tr("IMAGE: "), listingIcon::image, document_.ListLo, oneLine(tr("Image ")));
    add(tr("NOTE: "), listingIcon::note, document_.ListZn, listNote);
}

void ObjectLister::describeTable(ListingNode& node, const TTableau& table) const
{
    addAddress(node, &table);
    node.addAll({tr("Origine: ") + TexteCoordonnees(table.Origine), spacedLabel(table.Folio),
                 tr("Nature: ") + NomNatureObjet(table.NatureObjet),
                 tr("Colonne: %1").arg(table.Colonne.Nombre),
                 tr("Colonne, largeur: ") + table.Colonne.LDim.TexteInfo(false),
                 tr("Ligne: %1").arg(table.Ligne.Nombre),
                 tr("Ligne, hauteur: ") + table.Ligne.LDim.TexteInfo(false),
                 tr("Trait Ext: ") + TexteTraitStyleLigne(table.StyleExt),
                 tr("Trait Int: ") + TexteTraitStyleLigne(table.StyleInt)});

    // A border is worded with its own folio, while the text of a cell below takes the table's.
    const auto border = [this](const TDessinDsT& side) {
        return side.TexteInfo(colonLabel(side.Folio));
    };
    // addParts() gives one child per cell in the order of ListCase, so child(row) below is the
    // node of the same cell. Anything added to this node before the loop would shift the details
    // onto the wrong cells.
    ListingNode& cells =
        addParts(node, tr("cases"), tr("Case "), table.ListCase, std::mem_fn(&TCase::TexteInfo));
    for (int row = 0; const TCase& cell : table.ListCase) {
        cells.child(row++).addAll({tr("Texte: ") + cell.ZText.TexteInfo(colonLabel(table.Folio)),
                                   tr("Bordure H: ") + border(cell.Bordure.H),
                                   tr("Bordure B: ") + border(cell.Bordure.B),
                                   tr("Bordure D: ") + border(cell.Bordure.D),
                                   tr("Bordure G: ") + border(cell.Bordure.G)});
    }
}

} // namespace quimbel
