/*
 * Describes the CAD option pages for schematics: titles and functions that the shared dialog calls
 * on for the parts that depend on the kind of document. schematicCadOptionForm() hands out the one
 * description. Its functions add the layer name fields, the boxes for inclusions and groupings,
 * and the choices of file name, with each field or box tied to a member of the record passed in.
 * No options file is read or written here.
 */
#include "core/editor/dialogs/output/cad/cad_option_form.h"

#include "core/foundation/text/translate.h"

namespace quimbel {
namespace {

/// Two groups side by side and the third under them: three abreast overflow a small screen.
void schematicKindLayers(const Form& page, TLayerName& names, QWidget* perKind)
{
    const Form columns = page.row();
    // Each entry gives a control name, a caption and the address of the layer name that the field
    // edits. The addresses point into `names`, so that record must outlive the page.
    addLayerGroup(columns, tr("Symbole"),
                  {{"EditCo", tr("Contour"), &names.Symbole.Contour},
                   {"EditAr", tr("Arc"), &names.Symbole.Arc},
                   {"EditCbe", tr("Courbe"), &names.Symbole.Courbe},
                   {"EditZo", tr("Contour fermé"), &names.Symbole.ZoneDessin},
                   {"EditBr", tr("Broche"), &names.Symbole.Broche},
                   {"EditMi", tr("Mini dessin"), &names.Symbole.MiniDessin},
                   {"EditTe", tr("Texte"), &names.Symbole.Texte},
                   {"EditCh", tr("Champs"), &names.Symbole.Champ},
                   {"EditRe", tr("Ref. croisé"), &names.Symbole.RefCroise},
                   {"EditImSVg", tr("Image SVG"), &names.Symbole.ImageSVG}},
                  perKind);
    addLayerGroup(columns, tr("Electrique"),
                  {{"EditFi", tr("Conducteur"), &names.Fil},
                   {"EditCa", tr("Câble"), &names.Cable},
                   {"EditDCa", tr("Câble ( Déf. )"), &names.DefCable},
                   {"EditJo", tr("Jonction"), &names.Jonction},
                   {"EditRen", tr("Renvoi de F."), &names.RenvoiF},
                   {"EditNu", tr("Numéro"), &names.Numero},
                   {"EditEn", tr("Ent.de câble"), &names.EntreCable}},
                  perKind);
    // The caption "Texte" also stands in the symbol group, but here it edits names.Texte and there
    // names.Symbole.Texte. The control names EditTex and EditTe tell the two apart.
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

// bind() ties each box to a flag of `inclure`, so that record has to live as long as the page. The
// boxes are returned so that the page can put them back to their defaults.
std::vector<QCheckBox*> schematicInclusions(const Form& group, TCADOption::TInclure& inclure)
{
    // A braced list is evaluated from left to right, so the boxes are created in the order written
    // and the vector keeps that order.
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

// Works like schematicInclusions(), on a record of its own: ticking the box for CadreRepere here
// leaves the flag of the same name in TInclure as it is.
std::vector<QCheckBox*> schematicGroupings(const Form& group, TCADOption::TGrouper& grouper)
{
    return {
        group.check("CBGrSym", tr("Symbole")).bind(grouper.Symbole),
        group.check("CBGrRen", tr("Renvoi de folio")).bind(grouper.RenvoiF),
        group.check("CBGrEnt", tr("Entrée de câble")).bind(grouper.EntreCable),
        group.check("CBGrDst", tr("Dessin Dst")).bind(grouper.DessinDst),
        group.check("CBGrDat", tr("Dessin Dat")).bind(grouper.DessinDat),
        group.check("CBGrDcb", tr("Dessin Dcb")).bind(grouper.DessinDcb),
        group.check("CBGrTab", tr("Tableau")).bind(grouper.Tableau),
        group.check("CBGrBor", tr("Bornier")).bind(grouper.Bornier),
        group.check("CBGrCad", tr("Cadre repère")).bind(grouper.CadreRepere),
        group.check("CBGrCar", tr("Cartouche")).bind(grouper.Cartouche),
        group.check("CBGrSSup", tr("Symboles d'arrière plan")).bind(grouper.SymboleSupport),
    };
}

// addFileFormats() is told only the code of the first caption, so the others are known by their
// place. Moving or inserting an entry would change what the codes after it stand for.
QStringList schematicFileNames()
{
    return {tr("Nom du schéma + \" Folio \" + Numéro du folio"),
            tr("\" Folio \" + Numéro du folio"),
            tr("Numéro + Nom du folio"),
            tr("Numéro du folio"),
            tr("Nom du folio"),
            tr("Nom du schéma")};
}

} // namespace

// Returns the same object at each call, built on the first one. The reference has to stay valid,
// because TDlg161ZV keeps it as a member and the drawing export page captures it for later clicks.
// The two titles are translated at that first call and then kept, while the functions call tr()
// each time they run.
const CadOptionForm& schematicCadOptionForm()
{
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

} // namespace quimbel
