/*
 * Words a cabinet as a tree of lines and offers its objects for deletion. The base class supplies
 * what documents share and leaves the scale, plate and background titles to the overrides here.
 * Rails, ducts and reserved zones are cut down to the chosen folios, symbols come already
 * selected, and the equipment list is given whole. Listing reads the document through a const
 * reference, while deleting a symbol goes through an undoable edit of the host.
 */
#include "cabinet_editor/lists/cabinet_lister.h"

#include "cabinet_editor/window/cabinet_host.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_text.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/number_text.h"

namespace quimbel::mokran {

namespace {

// TexteListeObjet is asked for the codes 1 to 8.
constexpr int equipmentProperties = 8;

} // namespace

// host_ and cabinet_ are references, so the host and its document must outlive the lister.
CabinetLister::CabinetLister(CabinetHost& host)
    : DocumentLister(host.document()), host_(host), cabinet_(host.document())
{
}

void CabinetLister::list(ListingNode& root, const TSetFolio& folios,
                         const Selection<const TSymbole>& symbols) const
{
    addFile(root, tr("ARMOIRE"));
    addSettings(root.add(tr("Image d'arrière-plan"), listingIcon::image));
    addFolios(root);
    addRailsAndDucts(root, folios);
    addBranch(root, tr("ZONE DE RESERVE: "), listingIcon::drawing,
              cabinet_.ListZr.GarderSelonFolio(folios),
              [this](ListingNode& branch, const TDessinDaT& zone, int number) {
                  addObject(branch, &zone,
                            numbered(tr("Zone de réserve "), number,
                                     zone.TexteInfo(colonLabel(zone.Folio))));
              });
    addEquipmentList(root);
    addSymbols(root, symbols);
    addTablesTextsAndDrawings(root, folios,
                              {.withoutText = tr("Dessin type Dst ( sans texte ): "),
                               .withText = tr("Dessin type Dat ( avec texte ): ")});
}

void CabinetLister::addSettings(ListingNode& node) const
{
    node.addAll({cabinet_.NewImageAP.TexteInfo(1), cabinet_.NewImageAP.TexteInfo(2)});
    node.add(tr("Autre"));
    const TArmDiv0& header = cabinet_.Dive0;
    const TOptionFolNum& format = header.OptionFolNum;
    node.add(tr("Divers"))
        .addAll({tr("Origine: ") + TexteCoordonnees(header.Origine),
                 tr("Folio visible: ") + spacedLabel(cabinet_.activeFolio()),
                 tr("Titre: ") + header.Titre,
                 tr("Nom/Numéro du folio, utiliser: ") +
                     TexteGestionNumeroFolio(header.GestionNumeroFolio),
                 tr("Séparateur: ") + CaractereSeparateurFolio(format.IndexSeparateur),
                 tr("Formatage: ") + TexteBooleen(format.Formatage),
                 tr("Nb Chiffre Folio: %1").arg(format.NbChiffreFolio),
                 tr("Nb Chiffre Numéro: %1").arg(format.NbChiffreNumero)});
    addRevisions(node);
}

void CabinetLister::addFolioScale(ListingNode& node, int folio) const
{
    node.add(tr("Echelle: ") + cabinet_.folioMK(folio).Echelle.TexteInfoEchelle());
}

void CabinetLister::addFolioPlate(ListingNode& node, int folio) const
{
    const TSupport& plate = cabinet_.folioMK(folio).Support;
    // Text 1 serves twice: in the branch's heading after "Support: " and, as the loop starts at 1,
    // as the first of the five lines under it.
    ListingNode& branch = node.add(tr("Support: ") + plate.TexteInfo(1));
    constexpr int descriptions = 5;
    for (int code = 1; code <= descriptions; ++code)
        branch.add(plate.TexteInfo(code));
}

QString CabinetLister::backgroundDrawingTitle() const
{
    return tr("Fichier Dxf / Dwg d'arrière-plan");
}

QString CabinetLister::backgroundSymbolTitle(int number, const TSymbole& symbol) const
{
    // An empty symbol still gets a title: with number 2 it reads "Symbole Support 2 ( Vide - Aucun
    // contour )".
    return tr("Symbole Support %1").arg(number) +
           (symbol.IsVide() ? tr(" ( Vide - Aucun contour )") : QString());
}

void CabinetLister::addRailsAndDucts(ListingNode& root, const TSetFolio& folios) const
{
    // One wording serves rails and ducts: the outer lambda takes the label, and the inner one is
    // generic over the object. The label is captured by value, since the inner lambda runs after
    // the outer call has ended.
    const auto listing = [this](const QString& label) {
        return [this, label](ListingNode& branch, const auto& object, int number) {
            // Looked up for each object, as objects on different folios can have different scales.
            const double scale = cabinet_.EchelleFolio(object.Folio);
            describeRailOrDuct(
                addObject(branch, &object, numbered(label, number, object.Champ.Text)),
                object.Champ, object.TexteType(),
                object.TexteInfo(colonLabel(object.Folio), scale));
        };
    };
    addBranch(root, tr("RAIL: "), listingIcon::drawing, cabinet_.ListR.GarderSelonFolio(folios),
              listing(tr("Rail ")));
    addBranch(root, tr("GOULOTTE: "), listingIcon::drawing, cabinet_.ListG.GarderSelonFolio(folios),
              listing(tr("Goulotte ")));
}

void CabinetLister::describeRailOrDuct(ListingNode& node, const TChamp& label, const QString& type,
                                       const QString& description)
{
    node.addAll({tr("Nom: ") + label.Text, tr("Type: ") + type,
                 tr("Visible: %1, Position: %2")
                     .arg(TexteBooleen(label.Visible), TexteCoordonnees(label.Pos)),
                 tr("Police: ") + TexteInfoPolice(label.Police), description});
}

/// The whole list, whatever folios are chosen: its entries lie on none.
void CabinetLister::addEquipmentList(ListingNode& root) const
{
    const TListMkli& entries = cabinet_.ListMkli;
    ListingNode& branch =
        root.add(tr("LISTE DU MATERIEL IMPORTÉ : %1").arg(entries.size()), listingIcon::symbol);
    // An empty list keeps its heading, with the count 0, and gets nothing to fill.
    if (entries.empty())
        return;
    // The lines are made when the branch is filled. entries is held by reference, so the
    // document's list must still be there at that time; number starts again from 0 at each
    // filling.
    branch.fillLater([&entries](ListingNode& node) {
        for (int number = 0; const TMkli& entry : entries) {
            ListingNode& line =
                node.add(numbered(tr("Liste du matériel "), number++, entry.TexteInfo(1)),
                         listingIcon::symbol);
            for (int code = 1; code <= equipmentProperties; ++code)
                line.add(entry.TexteListeObjet(code));
        }
    });
}

std::vector<DeletableKind>
CabinetLister::deletableKinds(const TSetFolio& folios,
                              const Selection<const TSymbole>& symbols) const
{
    // list is a pointer to a member of TArmoire. It picks the list to filter by folio here, and is
    // passed on with the host, so that the same list can be named in whichever document is edited.
    // The auto parameter lets one lambda serve lists of different types.
    const auto kind = [&](const QString& caption, const QString& withArticle, auto list) {
        return deletable(host_, caption, withArticle, list,
                         (cabinet_.*list).GarderSelonFolio(folios));
    };
    return {deletableSymbol(symbols),
            kind(tr("Rail"), tr("le rail"), &TArmoire::ListR),
            kind(tr("Goulotte"), tr("la goulotte"), &TArmoire::ListG),
            kind(tr("Zone de réserve"), tr("la zone de réserve"), &TArmoire::ListZr),
            kind(tr("Texte"), tr("le texte"), &TArmoire::ListT),
            kind(tr("Dessin Dst"), tr("le dessin Dst"), &TArmoire::ListDst),
            kind(tr("Dessin Dat"), tr("le dessin Dat"), &TArmoire::ListDat),
            kind(tr("Image"), tr("l'image"), &TArmoire::ListLo),
            kind(tr("Tableau"), tr("le tableau"), &TArmoire::ListTab),
            kind(tr("Zone de texte"), tr("la zone de texte"), &TArmoire::ListZt),
            kind(tr("Note"), tr("la note"), &TArmoire::ListZn)};
}

/// A deleted mounted symbol gives its entry of the equipment list back to those to place, as
/// every other deletion does.
DeletableKind CabinetLister::deletableSymbol(const Selection<const TSymbole>& symbols) const
{
    const QString withArticle = tr("le symbole");
    // The selection is copied into the lambda, which outlives this call. number is both the index
    // into it and the number in the undo caption: 3 takes symbols.at(3) and gives "Supprimer le
    // symbole n° 3".
    const auto remove = [this, withArticle, symbols](int number) {
        CabinetEdit edit(host_, tr("Supprimer %1 n° %2").arg(withArticle).arg(number));
        const TSymbole* symbol = symbols.at(number);
        // Comes before the removal from ListS, after which the symbol may no longer be read.
        edit.document().symbolRemoved(*symbol);
        edit.document().ListS.remove(symbol);
        edit.commit();
    };
    return DeletableKind{tr("Symbole"), withArticle, int(symbols.size()), remove};
}

} // namespace quimbel::mokran
