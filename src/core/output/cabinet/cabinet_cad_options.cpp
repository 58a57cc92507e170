/*
 * Supplies the cabinet's variant of the CAD options: defaults, reading, writing and a check of
 * layer names, bundled in one table of functions. Reading and writing run through the same
 * template, cabinetKeys, so that both visit the same keys in the same order. The layer names pass
 * through two lists, one that ties them to their keys and one that ties them to the labels used in
 * reports.
 */
#include "core/output/cabinet/cabinet_cad_options.h"

#include "core/foundation/text/translate.h"
#include "core/output/cad/cad_layer_keys.h"
#include "core/output/cad/cad_option_keys.h"

namespace quimbel {
namespace {

using namespace cad_keys;

void InitOptionCADMK(TCADOption& option)
{
    // The full reset comes first, since it would wipe out the two names set after it.
    option = TCADOption();
    option.LayerName.SymboleSupport = QStringLiteral("Symbole Support");
    option.LayerName.DessinDcb = QStringLiteral("Dessin Courbe");
}

using L = TLayerName;
using S = TLayerName::TSymbole;

// Each entry ties a key in the file to the member that holds the layer's name, either in
// TLayerName or in its symbol part. Changing a key would leave names saved under the old one
// unread.
constexpr LayerKey cabinetLayers[] = {
    {"01", &S::Contour},     {"02", &S::Arc},         {"37", &S::Courbe},
    {"03", &S::ZoneDessin},  {"04", &S::Broche},      {"05", &S::MiniDessin},
    {"06", &S::Texte},       {"07", &S::Champ},       {"08", &S::RefCroise},
    {"39", &S::ImageSVG},    {"14", &L::Support},     {"14a", &L::SymboleSupport},
    {"09", &L::Rail},        {"10", &L::Goulotte},    {"11", &L::Texte},
    {"12", &L::ZoneReserve}, {"13", &L::ZoneTexte},   {"17", &L::DessinDst},
    {"18", &L::DessinDat},   {"38", &L::DessinDcb},   {"19", &L::Image},
    {"20", &L::Tableau},     {"22", &L::CadreRepere}, {"23", &L::Cartouche},
    {"24", &L::ImageAP},
};

/// In the order in which the file has always held them.
void cabinetKeys(auto& ini, auto& option)
{
    ini.section("DXF");
    layerModeKeys(ini, option);
    layerNameKeys(ini, option.LayerName, cabinetLayers);
    appearanceKeys(ini, option);
    fileNameKey(ini, option);
    cabinetInclusionKeys(ini, option.Inclure);
    outputKeys(ini, option);
    cabinetGroupKeys(ini, option.Grouper);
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
    // Holds the same TLayerName members as cabinetLayers, so a new layer belongs in both. Being
    // local, the list is built at the first call, and tr does not run during static
    // initialization.
    static const LayerCheck checks[] = {
        {tr("Support"), &L::Support},
        {tr("Symbole Support"), &L::SymboleSupport},
        {tr("Rail"), &L::Rail},
        {tr("Goulotte"), &L::Goulotte},
        {tr("Zone de réserve"), &L::ZoneReserve},
        {tr("Texte"), &L::Texte},
        {tr("Zone de texte"), &L::ZoneTexte},
        {tr("Dessin Dst"), &L::DessinDst},
        {tr("Dessin Dat"), &L::DessinDat},
        // Curves are exported on their layer too: a bad name would spoil the file.
        {tr("Dessin Dcb"), &L::DessinDcb},
        {tr("Image"), &L::Image},
        {tr("Tableau"), &L::Tableau},
        {tr("Cadre repère"), &L::CadreRepere},
        {tr("Cartouche"), &L::Cartouche},
        {tr("Image d'arrière-plan"), &L::ImageAP},
    };
    // The symbol layers are not in the list above; their own checks add to the same report first.
    checkLayers(symbolLayerChecks(), names, report);
    checkLayers(checks, names, report);
}

} // namespace

const CadOptionTable& cabinetCadOptions()
{
    // Built once and shared by all callers, so the reference stays valid until the program ends.
    static const CadOptionTable table{InitOptionCADMK, readKeys, writeKeys, checkKindLayers};
    return table;
}

} // namespace quimbel
