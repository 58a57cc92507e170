/*
 * Words the symbols of the object list: one line per symbol with its name and a field, and under
 * it, once that node is filled, all the details. describeSymbol() sets the order of the sections
 * and leaves the parts, the cross-references, the embedded image, the cabinet view and the contact
 * table to helpers. The symbols are referred to, not copied, so they have to outlive the tree.
 */
#include "core/editor/dialogs/object_list/object_lister.h"

#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_text.h"
#include "core/model/document/object_text.h"
#include "core/model/symbol/operations/descriptions.h"

namespace quimbel {

namespace {

void listEmbeddedImage(ListingNode& node, const TImageSVG& image)
{
    // The parameters and the file are listed whether or not there is SVG code; the code itself
    // becomes one child per line of text.
    node.addAll({TexteParamImageSVG(image), tr("Fichier:") + image.Fichier});
    if (image.SVG.isEmpty())
        node.add(tr("Aucun code SVG présent"));
    else
        node.add(tr("Code SVG (XML)"), listingIcon::image).addAll(image.SVG.split('\n'));
}

void listCabinetView(ListingNode& node, const TVueArmoire& view)
{
    const TChamp& place = view.Localisation;
    // Both values go to a single arg() call, which replaces the markers in one pass, so a "%2"
    // within the user's text stays as typed. Chained calls would take it for a marker.
    node.addAll({tr("Localisation: %1, Pos: %2").arg(place.Text, TexteCoordonnees(place.Pos)),
                 tr("Localisation (autre): ") + TexteInfoPolice(place.Police),
                 tr("Symbole armoire: %1( %2 )")
                     .arg(view.SymboleArmoire.Fichier, view.SymboleArmoire.Dossier),
                 tr("A placer: ") + TexteBooleen(view.APlacer),
                 tr("Fond visible: ") + TexteBooleen(view.FondVisible)});
    node.add(tr("Rail"))
        .addAll({tr("ID: %1").arg(view.Rail.ID),
                 tr("Déjà placé: ") + TexteBooleen(view.Rail.DejaPlace)});
    const TVueArmoire::Source& source = view.SymboleSource;
    node.add(tr("Symbole source"))
        .addAll({tr("Folio: ") + source.Folio, tr("Fichier: ") + source.Fichier,
                 tr("Classe: ") + source.Classe, tr("Code: ") + source.Code});
    // Margins are stored in hundredths of a millimetre: 500 is shown as "5 mm".
    const TMarge& margins = view.Dimension.Marge;
    node.add(tr("Dimension"))
        .addAll({tr("Taille: ") + view.Dimension.Taille, tr("Marge H: %1 mm").arg(margins.H / 100),
                 tr("Marge B: %1 mm").arg(margins.B / 100),
                 tr("Marge D: %1 mm").arg(margins.D / 100),
                 tr("Marge G: %1 mm").arg(margins.G / 100)});
}

void listContactTable(ListingNode& node, const TTabSymbole& table)
{
    node.addAll({tr("Pos=") + TexteCoordonnees(table.Pos), tr("Titre NO=") + table.NO,
                 tr("Titre NC=") + table.NC, tr("Aff. Pos.=") + TexteFormatRefCroise(table.AffP),
                 tr("Police: ") + TexteInfoPolice(table.Police),
                 tr("Trait: ") + TexteTraitStyleLigne(table.Trait),
                 tr("nbX=%1, nbY=%2").arg(table.nbX).arg(table.nbY)});
}

} // namespace

// The selection is listed as given, without a filter by folio, so the caller chooses the symbols.
// The titles can be read at once; the work of describing a symbol waits until its node is filled.
void ObjectLister::addSymbols(ListingNode& root, const Selection<const TSymbole>& symbols) const
{
    const auto list = [this](ListingNode& branch, const TSymbole& symbol, int number) {
        // This pair of texts follows the number, which counts from 0: the first symbol reads
        // "Symbole n° 0: " and then its name.
        const QString names = symbol.Nom() + ", " + symbol.Champ[2].Text;
        branch.add(numbered(tr("Symbole n° "), number, names), listingIcon::symbol)
            .fillLater([this, &symbol](ListingNode& node) { describeSymbol(node, symbol); });
    };
    addBranch(root, tr("SYMBOLE: "), listingIcon::symbol, symbols, list);
}

// Apart from the address, which depends on AfficherPointer, the sections are added even when their
// data is empty. Symbols therefore show the same headings in the same order.
void ObjectLister::describeSymbol(ListingNode& node, const TSymbole& symbol) const
{
    addAddress(node, &symbol);
    node.addAll({tr("Origine: ") + TexteCoordonnees(symbol.Origine), spacedLabel(symbol.Folio),
                 tr("Porte active: %1").arg(symbol.Divers.PorteActive),
                 tr("Divers: ") + TexteDivers(symbol), TexteSpecial(symbol)});
    // Fields are numbered from 1 up to and including SymbolFields::count, and the same number goes
    // to the label and to TexteChamp().
    for (int field = 1; field <= SymbolFields::count; ++field)
        node.add(numbered(tr("Champ: "), field, TexteChamp(symbol, field)));

    const TAuteurSymbole& author = symbol.AuteurS;
    node.add(tr("Auteur"))
        .addAll({tr("Nom: ") + author.Nom, tr("Société: ") + author.Societe,
                 tr("Date: ") + author.Date, tr("Version: ") + author.Version});
    // add() returns the new node, so the helper writes its lines under the heading and not beside
    // it.
    listEmbeddedImage(node.add(tr("Image SVG")), symbol.ImageSVG);
    const TParamRefConstr& maker = symbol.RefConstr;
    node.add(tr("Référence constructeur"))
        .addAll({tr("Référence constructeur: %1, ").arg(maker.Nom), "1: " + maker.Ref1,
                 "2: " + maker.Ref2});
    addProducts(node, symbol.LPd);
    listCabinetView(node.add(tr("Vue Armoire")), symbol.VueArmoire);
    const TLienExterne& links = symbol.LienExterne;
    node.add(tr("Liens externes"))
        .addAll({tr("Internet 1: ") + links.Internet1, tr("Internet 2: ") + links.Internet2,
                 tr("Fichier 1: ") + links.Fichier1, tr("Fichier 2: ") + links.Fichier2});
    addSymbolParts(node, symbol);
    addCrossReferences(node, symbol);
    listContactTable(node.add(tr("Tableau: ")), symbol.RefCroise.Tableau);
}

void ObjectLister::addSymbolParts(ListingNode& node, const TSymbole& symbol) const
{
    // The parts differ in the arguments that their TexteInfo() takes. These two lambdas serve the
    // kinds that share a form; pins and contacts have their own below.
    const auto plain = [](const auto& part) { return part.TexteInfo(); };
    const auto zone = [](const TZoneDessin& part) { return part.TexteInfo(0, true); };
    addParts(node, tr("bornes"), tr("Borne "), symbol.LBr,
             [](const TBroche& pin) { return pin.TexteInfo(true); });
    addParts(node, tr("contours ligne"), tr("Contour "), symbol.LCo, plain);
    addParts(node, tr("contours arc"), tr("Arc "), symbol.LAr, plain);
    addParts(node, tr("courbes de Bézier"), tr("Courbe de Bezier "), symbol.LCb, plain);
    addParts(node, tr("contours fermés"), tr("Contour fermé "), symbol.LZo, zone);
    addParts(node, tr("contours fermés (Fond du symbole)"), tr("Contour fermé "), symbol.LFs, zone);
    addParts(node, tr("mini dessins"), tr("Mini-Dessin "), symbol.LMd, plain);
    // Texts carry a folio that goes into their wording, hence the other helper.
    addPlacedParts(node, tr("textes"), tr("Texte "), symbol.LTe);

    // With neither parameters nor a chain, this stays a single line that reads 0. A chain without
    // parameters is still shown, and parameters with an empty chain show an empty "Chaîne: ".
    ListingNode& simulation = node.add(tr("%1 paramètres Sorvig: ").arg(symbol.LWi.size()));
    if (!symbol.LWi.empty() || !symbol.ChaineSorvig.isEmpty())
        simulation.add(tr("Chaîne: ") + symbol.ChaineSorvig);
    for (int number = 0; const TSorvig& parameter : symbol.LWi)
        simulation.add(numbered(tr("Paramètre "), number++, parameter.TexteInfo()));

    addParts(node, tr("contacts"), tr("Contact "), symbol.LCt,
             [](const TContact& contact) { return contact.TexteInfo(0); });
}

// Lists the symbol's own role first, then the linked symbols with their contacts. The role lines
// are there even when the symbol has no links.
void ObjectLister::addCrossReferences(ListingNode& node, const TSymbole& symbol) const
{
    const TParamRefCroise& role = symbol.RefCroise;
    // The number in the title counts the linked symbols, not the children: the five lines of the
    // role come before them under the same node.
    ListingNode& links =
        node.add(tr("%1 symboles liés: ").arg(symbol.LRe.size()), listingIcon::link);
    links.addAll({tr("Nature=%1, ID=%2").arg(TexteLiaisonMaitreEsclave(role.Nature)).arg(role.ID),
                  tr("Maître: ID=%1, Index=%2, ").arg(role.Maitre.ID).arg(role.Maitre.Index) +
                      spacedLabel(role.Maitre.Folio),
                  tr("Affichage: ") + TexteAffichageRefCroise(role.Affichage),
                  tr("Position: ") + TexteTypeContact(role.TypNoNc),
                  tr("Type: ") + contactTypeName(role.TypCta)});
    for (int number = 0; const TRefCroise& entry : symbol.LRe) {
        // The second add() is called on the entry's new node, so `contacts` is the "Contact" node
        // inside that entry, two levels below `links`.
        ListingNode& contacts =
            links
                .add(numbered(tr("Réf. croisée "), number++, TexteInfo_RefCroise(document_, entry)))
                .add(tr("Contact"));
        // This line comes before the contacts and is present even when the entry has none.
        contacts.add(tr("Plusieurs=") +
                     TexteBooleen(entry.Contacts.Plusieurs, BooleanWords::VraiFaux).toLower());
        for (const TContact& contact : entry.Contacts.LCt)
            contacts.add(contact.TexteInfo(1));
    }
}

} // namespace quimbel
