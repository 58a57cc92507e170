/*
 * Describes the two kinds of document to the CAD options dialog, the schematic and the cabinet, as
 * two CadOptionForm records. Each record joins fixed texts and flags with functions that add the
 * controls of its kind. The option pages call those functions with the form to fill and the option
 * structure to bind to, so they need no test of the document kind. Both kinds share the same
 * option structures, but each shows only the fields that concern it. The lists of boxes returned
 * for inclusions and groupings are what the page reset later works on.
 */
#include "core/editor/dialogs/output/cad/cad_option_form.h"

#include "core/foundation/text/translate.h"
#include "core/output/cabinet/cabinet_cad_options.h"

namespace quimbel {
namespace {

/// In characters: the cabinet's own objects have short names, "Zone de réserve" the longest.
constexpr int objectLayerWidth = 18;

/// The parts of a symbol, which every kind of document has.
Form addSymbolLayers(const Form& columns, TLayerName::TSymbole& names, QWidget* perKind)
{
    // Each row carries the address of a field in names, and addLayerGroup binds the edit to the
    // field behind it. The rows themselves are needed only during the call. Both kinds use this
    // group, so a row added here appears in both dialogs.
    return addLayerGroup(columns, tr("Symbole"),
                         {{"EditCo", tr("Contour"), &names.Contour},
                          {"EditAr", tr("Arc"), &names.Arc},
                          {"EditCbe", tr("Courbe"), &names.Courbe},
                          {"EditZo", tr("Contour fermé"), &names.ZoneDessin},
                          {"EditBr", tr("Broche"), &names.Broche},
                          {"EditMi", tr("Mini dessin"), &names.MiniDessin},
                          {"EditTe", tr("Texte"), &names.Texte},
                          {"EditCh", tr("Champs"), &names.Champ},
                          {"EditRe", tr("Ref. croisé"), &names.RefCroise},
                          {"EditImSVg", tr("Image SVG"), &names.ImageSVG}},
                         perKind);
}

/// Two groups side by side and the third under them: three abreast overflow a small screen.
void schematicKindLayers(const Form& page, TLayerName& names, QWidget* perKind)
{
    // The row holds the two groups that stand side by side; the third group below gets a row of
    // its own.
    const Form columns = page.row();
    addSymbolLayers(columns, names.Symbole, perKind);
    // Wires, cables and junctions exist only in the schematic, so the cabinet form has no
    // counterpart to this group.
    addLayerGroup(columns, tr("Electrique"),
                  {{"EditFi", tr("Conducteur"), &names.Fil},
                   {"EditCa", tr("Câble"), &names.Cable},
                   {"EditDCa", tr("Câble ( Déf. )"), &names.DefCable},
                   {"EditJo", tr("Jonction"), &names.Jonction},
                   {"EditRen", tr("Renvoi de F."), &names.RenvoiF},
                   {"EditNu", tr("Numéro"), &names.Numero},
                   {"EditEn", tr("Ent.de câble"), &names.EntreCable}},
                  perKind);
    // No width is given, so these edits take kindLayerWidth, 24 characters. The captions are those
    // of the schematic: the field SymboleSupport is shown here as the background symbols, while
    // the cabinet form calls it the support symbol.
    addLayerGroup(page.row(), tr("Autre"),
                  {{"EditTex", tr("Texte"), &names.Texte},
                   {"EditZon", tr("Zone de texte"), &names.ZoneTexte},
                   {"EditDst", tr("Dessin Dst"), &names.DessinDst},
                   {"EditDat", tr("Dessin Dat"), &names.DessinDat},
                   {"EditDcb", tr("Dessin Dcb"), &names.DessinDcb},
                   {"EditIma", tr("Image"), &names.Image},
                   {"EditTab", tr("Tableau"), &names.Tableau},
                   {"EditBor", tr("Bornier"), &names.Bornier},
                   {"EditCad", tr("Cadre repère"), &names.CadreRepere},
                   {"EditCar", tr("Cartouche"), &names.Cartouche},
                   {"EditSSup", tr("Symboles d'arrière plan"), &names.SymboleSupport},
                   {"EditImAP", tr("Image d'arrière plan"), &names.ImageAP}},
                  perKind);
}

/// The symbol's parts and the cabinet's own objects side by side, the rest under them.
void cabinetKindLayers(const Form& page, TLayerName& names, QWidget* perKind)
{
    const Form columns = page.row();
    addSymbolLayers(columns, names.Symbole, perKind);
    // These fields are mostly the cabinet's own, and the narrower width, 18 characters instead of
    // 24, leaves more room for the symbol group beside it. SymboleSupport is the exception: the
    // schematic edits the same field, among its other layers.
    addLayerGroup(columns, tr("Objets de base"),
                  {{"EditSup", tr("Support"), &names.Support},
                   {"EditSymSup", tr("Symbole Support"), &names.SymboleSupport},
                   {"EditRa", tr("Rail"), &names.Rail},
                   {"EditGou", tr("Goulotte"), &names.Goulotte},
                   {"EditZre", tr("Zone de réserve"), &names.ZoneReserve}},
                  perKind, objectLayerWidth);
    // Nearly the schematic's last group, with the same control names and fields. The terminal
    // strips are left out, and SymboleSupport is absent because the group above already edits it;
    // a second edit would bind the same field twice.
    addLayerGroup(page.row(), tr("Autre"),
                  {{"EditTex", tr("Texte"), &names.Texte},
                   {"EditZon", tr("Zone de texte"), &names.ZoneTexte},
                   {"EditDst", tr("Dessin Dst"), &names.DessinDst},
                   {"EditDat", tr("Dessin Dat"), &names.DessinDat},
                   {"EditDcb", tr("Dessin Dcb"), &names.DessinDcb},
                   {"EditIma", tr("Image"), &names.Image},
                   {"EditTab", tr("Tableau"), &names.Tableau},
                   {"EditCad", tr("Cadre repère"), &names.CadreRepere},
                   {"EditCar", tr("Cartouche"), &names.Cartouche},
                   {"EditImAP", tr("Image d'arrière plan"), &names.ImageAP}},
                  perKind);
}

// Gives back every box it adds, since the reset checks the inclusions through this list. The items
// of a braced list are evaluated from left to right, so the boxes are also created in the order
// written here.
std::vector<QCheckBox*> schematicInclusions(const Form& group, TCADOption::TInclure& inclure)
{
    return {
        group.check("CBInc1", tr("Le cadre repère")).bind(inclure.CadreRepere),
        group.check("CBInc2", tr("Le cartouche")).bind(inclure.Cartouche),
        group.check("CBInc3", tr("Le carré  ( Extrémité )")).bind(inclure.CarreBroche),
        group.check("CBInc4a", tr("Les symboles d'arrière plan")).bind(inclure.SymboleSupport),
        group.check("CBInc4b", tr("Le fichier Dxf/Dwg d'arrière-plan")).bind(inclure.DxfDwgAP),
        group.check("CBInc5", tr("Remplir ( fond blanc )")).bind(inclure.DefCableFondBlanc),
        group.check("CBInc6", tr("L'image d'arrière-plan")).bind(inclure.ImageAP),
    };
}

// Control names do not stand for the same field in both kinds. CBInc3 is bound to Support here but
// to CarreBroche in the schematic, where the cabinet uses CBIncS1 for that field. Code that looks
// for a control by name must know which form built it.
std::vector<QCheckBox*> cabinetInclusions(const Form& group, TCADOption::TInclure& inclure)
{
    return {
        group.check("CBInc1", tr("Le cadre repère")).bind(inclure.CadreRepere),
        group.check("CBInc2", tr("Le cartouche")).bind(inclure.Cartouche),
        group.check("CBInc3", tr("Le support")).bind(inclure.Support),
        group.check("CBInc4a", tr("Le symbole Support")).bind(inclure.SymboleSupport),
        group.check("CBInc4b", tr("Le fichier Dxf/Dwg d'arrière-plan")).bind(inclure.DxfDwgAP),
        group.check("CBIncS1", tr("Le carré des broches")).bind(inclure.CarreBroche),
        group.check("CBIncS2", tr("Le fond")).bind(inclure.FondSymbole),
        group.check("CBIncRa", tr("le trait d'axe")).bind(inclure.AxeRail),
        group.check("CBInc6", tr("L'image d'arrière-plan")).bind(inclure.ImageAP),
    };
}

/// The groupings that both kinds have, after the symbols.
std::vector<QCheckBox*> drawingGroupings(const Form& group, TCADOption::TGrouper& grouper)
{
    // Called between the two parts of each grouping list, so these four boxes sit in the middle of
    // both groups.
    return {
        group.check("CBGrDst", tr("Dessin Dst")).bind(grouper.DessinDst),
        group.check("CBGrDat", tr("Dessin Dat")).bind(grouper.DessinDat),
        group.check("CBGrDcb", tr("Dessin Dcb")).bind(grouper.DessinDcb),
        group.check("CBGrTab", tr("Tableau")).bind(grouper.Tableau),
    };
}

void append(std::vector<QCheckBox*>& boxes, const std::vector<QCheckBox*>& more)
{
    // Copies the pointers, not the boxes. The two vectors must be different ones, because insert
    // does not accept a range taken from the vector it is growing.
    boxes.insert(boxes.end(), more.begin(), more.end());
}

std::vector<QCheckBox*> schematicGroupings(const Form& group, TCADOption::TGrouper& grouper)
{
    // The list is built in three statements because creating a box also places it in the group.
    // Each statement finishes before the next one starts, so the order on screen matches the order
    // in the vector: three boxes, the four shared ones, then four more, eleven in all.
    std::vector<QCheckBox*> boxes = {
        group.check("CBGrSym", tr("Symbole")).bind(grouper.Symbole),
        group.check("CBGrRen", tr("Renvoi de folio")).bind(grouper.RenvoiF),
        group.check("CBGrEnt", tr("Entrée de câble")).bind(grouper.EntreCable),
    };
    append(boxes, drawingGroupings(group, grouper));
    append(boxes,
           {
               group.check("CBGrBor", tr("Bornier")).bind(grouper.Bornier),
               group.check("CBGrCad", tr("Cadre repère")).bind(grouper.CadreRepere),
               group.check("CBGrCar", tr("Cartouche")).bind(grouper.Cartouche),
               group.check("CBGrSSup", tr("Symboles d'arrière plan")).bind(grouper.SymboleSupport),
           });
    return boxes;
}

std::vector<QCheckBox*> cabinetGroupings(const Form& group, TCADOption::TGrouper& grouper)
{
    // Built in the same three steps as the schematic list, with two boxes first, then the four
    // shared ones, then four more: ten in all.
    std::vector<QCheckBox*> boxes = {
        group.check("CBGrSym", tr("Symbole")).bind(grouper.Symbole),
        group.check("CBGrZre", tr("Zone de réserve")).bind(grouper.ZoneReserve),
    };
    append(boxes, drawingGroupings(group, grouper));
    // Support has a grouping only here, and SymboleSupport appears under the cabinet's caption for
    // it.
    append(boxes, {
                      group.check("CBGrCad", tr("Cadre repère")).bind(grouper.CadreRepere),
                      group.check("CBGrCar", tr("Cartouche")).bind(grouper.Cartouche),
                      group.check("CBGrSup", tr("Support")).bind(grouper.Support),
                      group.check("CBGrSSup", tr("Symbole Support")).bind(grouper.SymboleSupport),
                  });
    return boxes;
}

// The order is part of the stored format. The content page numbers the captions from 1, so the
// first is stored as 1 and the schematic name alone as 6. A new way of naming belongs at the end,
// or existing settings would select another one.
QStringList schematicFileNames()
{
    return {tr("Nom du schéma + \" Folio \" + Numéro du folio"),
            tr("\" Folio \" + Numéro du folio"),
            tr("Numéro + Nom du folio"),
            tr("Numéro du folio"),
            tr("Nom du folio"),
            tr("Nom du schéma")};
}

// The first five ways of the schematic in the same order, so codes 1 to 5 stand for the same kind
// of name in both. Only the first caption differs, naming the cabinet instead of the schematic.
// There is no sixth entry, so code 6 has no button in this form.
QStringList cabinetFileNames()
{
    return {tr("Nom de l'armoire + \" Folio \" + Num. du folio"),
            tr("\" Folio \" + Numéro du folio"), tr("Numéro + Nom du folio"), tr("Numéro du folio"),
            tr("Nom du folio")};
}

} // namespace

// Built at the first call and kept until the program ends, so callers may hold the reference and
// the addresses in it. The two translated titles keep the text that tr gives at that first call,
// whereas the captions inside the functions are translated each time a page is built.
const CadOptionForm& schematicCadOptionForm()
{
    // Designated initializers must follow the order in which CadOptionForm declares its members.
    static const CadOptionForm form{.options = &schematicCadOptions(),
                                    .dialogName = QStringLiteral("Dlg161ZV"),
                                    .helpTopic = QStringLiteral("Dlg161_ExportationDXF"),
                                    .settingsTitle = tr("Paramètres"),
                                    .junctionFactor = true,
                                    .groupingTitle = tr("Grouper ( Bloc )"),
                                    .addKindLayers = schematicKindLayers,
                                    .addInclusions = schematicInclusions,
                                    .addGroupings = schematicGroupings,
                                    .fileNames = schematicFileNames};
    return form;
}

// The counterpart of the schematic form, with the same lifetime. It has its own option table,
// dialog name and help topic, so nothing in the pages has to tell the two kinds apart.
const CadOptionForm& cabinetCadOptionForm()
{
    static const CadOptionForm form{.options = &cabinetCadOptions(),
                                    .dialogName = QStringLiteral("Dlg161MK"),
                                    .helpTopic = QStringLiteral("Dlg161MK_ExportationDXF"),
                                    .settingsTitle = tr("Paramètre"),
                                    .junctionFactor = false,
                                    .groupingTitle = tr("Regrouper les objets par"),
                                    .addKindLayers = cabinetKindLayers,
                                    .addInclusions = cabinetInclusions,
                                    .addGroupings = cabinetGroupings,
                                    .fileNames = cabinetFileNames};
    return form;
}

} // namespace quimbel
