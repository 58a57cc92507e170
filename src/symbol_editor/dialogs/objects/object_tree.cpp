/*
 * Turns a symbol and its background picture into a listing of nested text lines, independent of
 * any widget. objectTree returns the root branches, and most of the content hangs under the
 * symbol's own root, to which the add functions append their branches in turn. indentedText
 * flattens the same structure into tabbed text, so display and file have the same lines in the
 * same order. TreeLine::add returns the new child, and further lines are hung on it through that
 * reference. Since children sit in a vector, such a reference holds only until the next add to the
 * same parent.
 */
#include "symbol_editor/dialogs/objects/object_tree.h"

#include "core/foundation/settings/folder_options.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/date_text.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/picture/background_image.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/model/symbol/position_format.h"
#include "core/model/symbol/symbol.h"

namespace quimbel::plenor {

namespace {

// Passed to TexteInfo for texts and cross references alike, whatever symbol.Folio is.
const QString sheetText = "F1";
constexpr int lastField = 8;
constexpr double marginUnits = 100;

// Writes the coordinates as stored, X first, for example "[120,-40]". The symbol's size differs:
// it goes through millimetreText.
QString point(TPoint at)
{
    return "[" + QString::number(at.X) + "," + QString::number(at.Y) + "]";
}

QString yesNo(bool value)
{
    return TexteBooleen(value, BooleanWords::ouiNon);
}

// The date is written in the format chosen in the folder options.
TreeLine fileLines(const QString& fileName)
{
    TreeLine file{tr("Fichier"), TreeIcon::none, {}};
    file.add(tr("Plenor"));
    file.add(tr("Détail du symbole"));
    file.add(fileName);
    file.add(TexteDateCreation(OptionDossier.FormatDate));
    return file;
}

TreeLine versionLines(const TSymbole& symbol)
{
    const TVersionSymbole& version = symbol.Version;
    TreeLine line{tr("Version: ") + TexteVersion(symbol), TreeIcon::none, {}};
    // The two numbers fill the markers in order: major 4 and minor 2 give "4.2".
    line.add(tr("Créé avec Plenor version: %1.%2").arg(version.Exe_majeur).arg(version.Exe_mineur));
    line.add(tr("Nom de la librairie: ") + version.Lib_nom);
    line.add(tr("Version du symbole: ") + QString::number(version.Lib_version));
    return line;
}

// The four lines are written even when their values are empty, so the branch has the same shape
// for every symbol.
TreeLine authorLines(const TSymbole& symbol)
{
    const TAuteurSymbole& author = symbol.AuteurS;
    TreeLine line{tr("Auteur"), TreeIcon::none, {}};
    line.add(tr("Nom: ") + author.Nom);
    line.add(tr("Société: ") + author.Societe);
    line.add(tr("Date: ") + author.Date);
    line.add(tr("Version: ") + author.Version);
    return line;
}

TreeLine imageLines(const TSymbole& symbol)
{
    const TImageSVG& image = symbol.ImageSVG;
    TreeLine line{tr("Image SVG"), TreeIcon::none, {}};
    line.add(TexteParamImageSVG(image));
    line.add(tr("Fichier:") + image.Fichier);
    // Without code the branch ends with a note, but the image's parameters and file name are
    // already listed above it.
    if (image.SVG.isEmpty()) {
        line.add(tr("Pas de code SVG disponible"));
        return line;
    }
    TreeLine& code = line.add(tr("Code SVG (XML)"), TreeIcon::symbol);
    // One child for each line of the XML, blank ones included, so that in the saved text every
    // line of the code gets the indentation of its level.
    for (const QString& xml : image.SVG.split('\n'))
        code.add(xml);
    return line;
}

void addReferences(TreeLine& symbolLine, const TSymbole& symbol)
{
    // The maker's branch is completed before the products' branch is added, because that second
    // add to symbolLine may move the first child and leave its reference dangling. The other
    // functions keep the same order.
    TreeLine& maker = symbolLine.add(tr("Référence constructeur"));
    maker.add(tr("Référence constructeur: ") + symbol.RefConstr.Nom + ", ");
    maker.add("1: " + symbol.RefConstr.Ref1);
    maker.add("2: " + symbol.RefConstr.Ref2);
    TreeLine& products = symbolLine.add(
        tr("Produit ( Base de données ): %1").arg(symbol.LPd.size()), TreeIcon::contact);
    for (std::size_t index = 0; index < symbol.LPd.size(); ++index) {
        const TNewProduitData& product = symbol.LPd[index];
        // Products are numbered from 1, unlike the lists made by addList. Class and code are
        // filled in by one call, so a "%1" inside the class is not taken for a marker.
        products.add(tr("Produit %1: %2 / %3").arg(index + 1).arg(product.Classe, product.Code));
    }
}

void addCabinetView(TreeLine& symbolLine, const TSymbole& symbol)
{
    const TVueArmoire& view = symbol.VueArmoire;
    TreeLine& line = symbolLine.add(tr("Vue Armoire"));
    line.add(tr("Localisation: ") + view.Localisation.Text + ", " + tr("Pos") + ": " +
             point(view.Localisation.Pos));
    line.add(tr("Localisation (autre): ") + TexteInfoPolice(view.Localisation.Police));
    line.add(tr("Symbole armoire: ") + view.SymboleArmoire.Fichier + " " + "( " +
             view.SymboleArmoire.Dossier + " )");
    line.add(tr("A placer: ") + yesNo(view.APlacer));
    // Rail, source and size are children of the same line, so each is filled completely before the
    // next one is added.
    TreeLine& rail = line.add(tr("Rail"));
    rail.add(tr("ID: ") + QString::number(view.Rail.ID));
    rail.add(tr("Déjà placé: ") + yesNo(view.Rail.DejaPlace));
    TreeLine& source = line.add(tr("Symbole source"));
    source.add(tr("Folio: ") + view.SymboleSource.Folio);
    source.add(tr("Fichier: ") + view.SymboleSource.Fichier);
    source.add(tr("Classe: ") + view.SymboleSource.Classe);
    source.add(tr("Code: ") + view.SymboleSource.Code);
    TreeLine& size = line.add(tr("Dimension"));
    size.add(tr("Taille: ") + view.Dimension.Taille);
    const TMarge& margin = view.Dimension.Marge;
    const auto millimetres = [](int value) {
        return QString::number(int(value * marginUnits)) + " " + "mm";
    };
    size.add(tr("Marge H: ") + millimetres(margin.H));
    size.add(tr("Marge B: ") + millimetres(margin.B));
    size.add(tr("Marge D: ") + millimetres(margin.D));
    size.add(tr("Marge G: ") + millimetres(margin.G));
}

void addLinks(TreeLine& symbolLine, const TSymbole& symbol)
{
    TreeLine& links = symbolLine.add(tr("Liens externes"));
    links.add(tr("Internet 1: ") + symbol.LienExterne.Internet1);
    links.add(tr("Internet 2: ") + symbol.LienExterne.Internet2);
    links.add(tr("Fichier 1: ") + symbol.LienExterne.Fichier1);
    links.add(tr("Fichier 2: ") + symbol.LienExterne.Fichier2);
}

/// "Caption: count", with one line for each object.
template <typename List, typename Describe>
void addList(TreeLine& parent, const QString& caption, const QString& each, TreeIcon icon,
             const List& list, Describe describe)
{
    // The branch is there even for an empty list, with the count 0. Objects are numbered from 0,
    // so the number shown is the place in the list: two outlines give "Contour ligne: 2" with
    // "Contour 0: " and "Contour 1: " below it.
    TreeLine& line = parent.add(caption + QString::number(list.size()), icon);
    int index = 0;
    for (const auto& object : list)
        line.add(each + QString::number(index++) + ": " + describe(object));
}

void addDrawing(TreeLine& symbolLine, const TSymbole& symbol)
{
    addList(symbolLine, tr("Broche: "), tr("Broche "), TreeIcon::pin, symbol.LBr,
            [](const TBroche& pin) { return pin.TexteInfo(true); });
    addList(symbolLine, tr("Contour ligne: "), tr("Contour "), TreeIcon::outline, symbol.LCo,
            [](const TContour& outline) { return outline.TexteInfo(); });
    addList(symbolLine, tr("Contour arc: "), tr("Arc "), TreeIcon::outline, symbol.LAr,
            [](const TArc& arc) { return arc.TexteInfo(); });
    addList(symbolLine, tr("Courbe de Bezier: "), tr("Courbe de Bezier "), TreeIcon::outline,
            symbol.LCb, [](const TCourbe& curve) { return curve.TexteInfo(); });

    // Closed outlines do not go through addList, which gives one line per object, because each has
    // a branch of its own with its stroke, its interior and its corners. An outline with four
    // corners reads "Contour fermé 0: 4 points", and its last child lists the four positions.
    TreeLine& zones = symbolLine.add(tr("Contour fermé: ") + QString::number(symbol.LZo.size()),
                                     TreeIcon::outline);
    for (std::size_t index = 0; index < symbol.LZo.size(); ++index) {
        const TZoneDessin& zone = symbol.LZo[index];
        const QString count = QString::number(zone.LPt.count());
        TreeLine& line =
            zones.add(tr("Contour fermé %1: ").arg(index) + count + " " + tr("points"));
        line.add(tr("Trait: ") + zone.TexteInfo_Trait());
        line.add(tr("Intérieur: ") + zone.TexteInfo_Interieur());
        TreeLine& corners = line.add(tr("Liste des points ( ") + count + " )");
        for (const TPoint corner : zone.LPt)
            corners.add(point(corner));
    }
    // These objects carry the same label as the closed outlines above, so only the parent line
    // tells the two lists apart.
    addList(symbolLine, tr("Contour fermé (Fond du symbole): "), tr("Contour fermé "),
            TreeIcon::outline, symbol.LFs,
            [](const TZoneDessin& zone) { return zone.TexteInfo(0, false); });
    addList(symbolLine, tr("Mini dessin: "), tr("Mini-Dessin "), TreeIcon::miniDrawing, symbol.LMd,
            [](const TMiniDessin& drawing) { return drawing.TexteInfo(); });
    addList(symbolLine, tr("Texte: "), tr("Texte "), TreeIcon::text, symbol.LTe,
            [](const TTexte& text) { return text.TexteInfo(sheetText); });
}

void addGatesAndSimulation(TreeLine& symbolLine, const TSymbole& symbol)
{
    TreeLine& gates =
        symbolLine.add(tr("Porte: ") + QString::number(symbol.LPo.size()), TreeIcon::gate);
    // The description takes the whole symbol and the gate's index, not the gate alone.
    for (int gate = 0; gate < int(symbol.LPo.size()); ++gate)
        gates.add(TextePorte(symbol, gate));
    TreeLine& simulation = symbolLine.add(
        tr("Paramètre Sorvig: ") + QString::number(symbol.LWi.size()), TreeIcon::simulation);
    // Either a parameter or a chain is enough to fill the branch, so a heading with the count 0
    // can still have the chain below it.
    if (!symbol.LWi.empty() || !symbol.ChaineSorvig.isEmpty()) {
        simulation.add(tr("Chaîne: ") + symbol.ChaineSorvig);
        int index = 0;
        for (const TSorvig& parameter : symbol.LWi)
            simulation.add(tr("Paramètre %1: ").arg(index++) + parameter.TexteInfo());
    }
    TreeLine& contacts =
        symbolLine.add(tr("Contact: ") + QString::number(symbol.LCt.size()), TreeIcon::contact);
    // The setting comes from the cross-reference data and not from the contact list; it is left
    // out when there are no contacts.
    if (!symbol.LCt.empty()) {
        contacts.add(tr("Plusieurs: ") + yesNo(symbol.RefCroise.Contact.Plusieur));
        int index = 0;
        for (const TContact& contact : symbol.LCt)
            contacts.add(tr("Contact %1: ").arg(index++) + contact.TexteInfo(0));
    }
}

// The link settings and the table are listed even when no symbol is linked. The linked symbols
// then follow as further children of the same line, numbered from 0, after the table.
void addCrossReferences(TreeLine& symbolLine, const TSymbole& symbol)
{
    const TParamRefCroise& links = symbol.RefCroise;
    TreeLine& line = symbolLine.add(
        QString::number(symbol.LRe.size()) + " " + tr("symboles liés") + ": ", TreeIcon::contact);
    line.add(tr("Nature=") + TexteLiaisonMaitreEsclave(links.Nature) + ", " + "ID" + "=" +
             QString::number(links.ID));
    line.add(tr("Maître: ID=%1, Index=%2").arg(links.Maitre.ID).arg(links.Maitre.Index));
    line.add(tr("Affichage: ") + TexteAffichageRefCroise(links.Affichage));
    line.add(tr("Position: ") + TexteTypeContact(links.TypNoNc));
    line.add(tr("Type: ") + contactTypeName(links.TypCta));
    const TTabSymbole& table = links.Tableau;
    TreeLine& tableLine = line.add(tr("Tableau: "));
    tableLine.add(tr("Pos=") + point(table.Pos));
    tableLine.add(tr("Titre NO=") + table.NO);
    tableLine.add(tr("Titre NC=") + table.NC);
    tableLine.add(tr("Aff. Pos.=") + TexteFormatRefCroise(table.AffP));
    tableLine.add(tr("Police: ") + TexteInfoPolice(table.Police));
    tableLine.add(tr("Trait: ") + TexteTraitStyleLigne(table.Trait));
    tableLine.add(tr("nbX=%1, nbY=%2").arg(table.nbX).arg(table.nbY));
    int index = 0;
    for (const TRefCroise& entry : symbol.LRe) {
        TreeLine& reference =
            line.add(tr("Réf. croisée %1: ").arg(index++) + entry.TexteInfo(sheetText));
        TreeLine& contacts = reference.add(tr("Contact"));
        // Written with the words of VraiFaux, where the other flags of the listing go through
        // yesNo.
        contacts.add(tr("Plusieurs=") +
                     TexteBooleen(entry.Contacts.Plusieurs, BooleanWords::VraiFaux));
        // The contacts of a linked symbol are its own, separate from symbol.LCt, and are not
        // numbered.
        for (const TContact& contact : entry.Contacts.LCt)
            contacts.add(contact.TexteInfo(0));
    }
}

TreeLine symbolLines(const TSymbole& symbol, bool withPointer)
{
    TreeLine line{tr("Symbole"), TreeIcon::symbol, {}};
    // The address is that of the caller's object because the symbol is passed by reference all the
    // way from objectTree; passing it by value anywhere would show the address of a copy.
    if (withPointer)
        line.add(tr("Pointeur=") + TexteAdresseObjet(&symbol));
    const TTaille size = symbol.CalculerTaille(true);
    line.add(tr("Taille: ") + millimetreText(size.width()) + " " + "mm" + " " + "x" + " " +
             millimetreText(size.height()) + " " + "mm" + " ");
    line.add(tr("Origine: ") + point(symbol.Origine));
    line.add(tr("Folio: ") + QString::number(symbol.Folio));
    line.add(tr("Porte active: ") + TextePorteActive(symbol));
    line.add(tr("Divers: ") + TexteDivers(symbol));
    line.add(TexteSpecial(symbol));
    // Fields are numbered from 1 to 8, hence the inclusive bound. The field's text is appended
    // after arg(), so a percent sign in it stays as it is.
    for (int field = 1; field <= lastField; ++field)
        line.add(tr("Champ: %1: ").arg(field) + TexteChamp(symbol, field));
    // The order of these calls is the order of the branches, both on screen and in the saved file.
    addReferences(line, symbol);
    addCabinetView(line, symbol);
    addLinks(line, symbol);
    addDrawing(line, symbol);
    addGatesAndSimulation(line, symbol);
    addCrossReferences(line, symbol);
    return line;
}

// Writes a line before its children, with one tab for each level and a CR LF ending. A root has no
// tab, "Broche: 2" under "Symbole" has one, and "Broche 0: " below that has two.
void appendIndented(QString& text, const TreeLine& line, int depth)
{
    text += QString(depth, '\t') + line.text + "\r\n";
    for (const TreeLine& child : line.children)
        appendIndented(text, child, depth + 1);
}

} // namespace

std::vector<TreeLine> objectTree(const TSymbole& symbol, const QString& fileName,
                                 const TImageAP& background, bool withPointer)
{
    // The background is not part of the symbol, so it comes as a separate argument and gets a root
    // of its own.
    TreeLine picture{tr("Image d'arrière-plan"), TreeIcon::none, {}};
    picture.add(background.TexteInfo(0));
    return {fileLines(fileName), versionLines(symbol), authorLines(symbol),
            std::move(picture),  imageLines(symbol),   symbolLines(symbol, withPointer)};
}

// An empty tree gives an empty text; otherwise the text ends with a line break.
QString indentedText(const std::vector<TreeLine>& tree)
{
    QString text;
    for (const TreeLine& line : tree)
        appendIndented(text, line, 0);
    return text;
}

} // namespace quimbel::plenor
