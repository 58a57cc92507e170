#include "core/output/cabinet/cabinet_cad_options.h"

#include "core/foundation/text/translate.h"
#include "core/output/cad/cad_option_keys.h"

namespace quimbel {
namespace {

using namespace cad_keys;

void InitOptionCADMK(TCADOption& option)
{
    option = TCADOption();
    option.LayerName.SymboleSupport = QStringLiteral("Symbole Support");
    option.LayerName.DessinDcb = QStringLiteral("Dessin Courbe");
}

void layerKeys(auto& ini, auto& names)
{
    ini("01", names.Symbole.Contour);
    ini("02", names.Symbole.Arc);
    ini("37", names.Symbole.Courbe);
    ini("03", names.Symbole.ZoneDessin);
    ini("04", names.Symbole.Broche);
    ini("05", names.Symbole.MiniDessin);
    ini("06", names.Symbole.Texte);
    ini("07", names.Symbole.Champ);
    ini("08", names.Symbole.RefCroise);
    ini("39", names.Symbole.ImageSVG);
    ini("14", names.Support);
    ini("14a", names.SymboleSupport);
    ini("09", names.Rail);
    ini("10", names.Goulotte);
    ini("11", names.Texte);
    ini("12", names.ZoneReserve);
    ini("13", names.ZoneTexte);
    ini("17", names.DessinDst);
    ini("18", names.DessinDat);
    ini("38", names.DessinDcb);
    ini("19", names.Image);
    ini("20", names.Tableau);
    ini("22", names.CadreRepere);
    ini("23", names.Cartouche);
    ini("24", names.ImageAP);
}

void inclusionKeys(auto& ini, auto& inclure)
{
    ini("icr", inclure.CadreRepere);
    ini("ica", inclure.Cartouche);
    ini("isu", inclure.Support);
    ini("issu", inclure.SymboleSupport);
    ini("iDxfAP", inclure.DxfDwgAP);
    ini("icb", inclure.CarreBroche);
    ini("ifs", inclure.FondSymbole);
    ini("axer", inclure.AxeRail);
    ini("iImAP", inclure.ImageAP);
}

void groupKeys(auto& ini, auto& group)
{
    ini("grSym", group.Symbole);
    ini("grZre", group.ZoneReserve);
    ini("grDst", group.DessinDst);
    ini("grDat", group.DessinDat);
    ini("grDcb", group.DessinDcb);
    ini("grTab", group.Tableau);
    ini("grCad", group.CadreRepere);
    ini("grCar", group.Cartouche);
    ini("grSup", group.Support);
    ini("grSSup", group.SymboleSupport);
}

/// In the order in which the file has always held them.
void cabinetKeys(auto& ini, auto& option)
{
    ini.section("DXF");
    layerModeKeys(ini, option);
    layerKeys(ini, option.LayerName);
    appearanceKeys(ini, option);
    fileNameKey(ini, option);
    inclusionKeys(ini, option.Inclure);
    outputKeys(ini, option);
    groupKeys(ini, option.Grouper);
    textKeys(ini, option.Texte);
    pictureAndFolioKeys(ini, option);
}

void readKeys(IniReader& ini, TCADOption& option)
{
    cabinetKeys(ini, option);
}

void writeKeys(IniWriter& ini, const TCADOption& option)
{
    cabinetKeys(ini, option);
}

void checkKindLayers(const TLayerName& names, QStringList& report)
{
    const std::pair<QString, const QString*> layers[] = {
        {tr("Contour"), &names.Symbole.Contour},
        {tr("Arc"), &names.Symbole.Arc},
        {tr("Courbe"), &names.Symbole.Courbe},
        {tr("Contour fermé"), &names.Symbole.ZoneDessin},
        {tr("Broche"), &names.Symbole.Broche},
        {tr("Mini-Dessin"), &names.Symbole.MiniDessin},
        {tr("Texte"), &names.Symbole.Texte},
        {tr("Champ"), &names.Symbole.Champ},
        {tr("Réf. croisée"), &names.Symbole.RefCroise},
        {tr("Support"), &names.Support},
        {tr("Symbole Support"), &names.SymboleSupport},
        {tr("Rail"), &names.Rail},
        {tr("Goulotte"), &names.Goulotte},
        {tr("Zone de réserve"), &names.ZoneReserve},
        {tr("Texte"), &names.Texte},
        {tr("Zone de texte"), &names.ZoneTexte},
        {tr("Dessin Dst"), &names.DessinDst},
        {tr("Dessin Dat"), &names.DessinDat},
        // Curves are exported on their layer too: a bad name would spoil the file.
        {tr("Dessin Dcb"), &names.DessinDcb},
        {tr("Image"), &names.Image},
        {tr("Tableau"), &names.Tableau},
        {tr("Cadre repère"), &names.CadreRepere},
        {tr("Cartouche"), &names.Cartouche},
        {tr("Image d'arrière-plan"), &names.ImageAP},
    };
    for (const auto& [label, name] : layers)
        checkKindLayerName(label, *name, report);
}

} // namespace

const CadOptionTable& cabinetCadOptions()
{
    static const CadOptionTable table{InitOptionCADMK, readKeys, writeKeys, checkKindLayers};
    return table;
}

} // namespace quimbel
