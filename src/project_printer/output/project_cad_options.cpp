/*
 * Gives defaults to the CAD export options of a project, moves them to and from the settings file,
 * and checks the layer names before an export. A single set of templates lists the sections and
 * keys; it runs with a reader or a writer, so both directions share the same keys and ranges. The
 * name checks follow the layer mode of one document kind, look at the names which that mode uses,
 * and gather a line for each refused one.
 */
#include "project_printer/output/project_cad_options.h"

#include "core/foundation/settings/ini_fields.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/cabinet.h"
#include "core/model/object/folio_set.h"
#include "core/model/schematic/schematic.h"
#include "core/output/cad/cad_layer_keys.h"
#include "core/output/cad/cad_option_keys.h"

namespace quimbel::tessup {
namespace {

using namespace cad_keys;
using L = TLayerName;
using S = TLayerName::TSymbole;

// The longest name accepted, this length included.
constexpr int maxLayerNameLength = 255;
constexpr Bounds segmentBounds = {3, 10'000};

/// The parts of the symbols, under the same keys in both sections.
constexpr LayerKey symbolLayers[] = {
    {"01", &S::Contour},   {"02", &S::Arc},        {"39", &S::Courbe}, {"03", &S::ZoneDessin},
    {"04", &S::Broche},    {"05", &S::MiniDessin}, {"06", &S::Texte},  {"07", &S::Champ},
    {"08", &S::RefCroise}, {"40", &S::ImageSVG},
};

/// The cable-definition layer has a key of its own, so that the name typed in the dialog is the
/// one that the export uses.
constexpr LayerKey schematicLayers[] = {
    {"09", &L::Fil},         {"10", &L::Cable},     {"42", &L::DefCable},
    {"11", &L::Texte},       {"12", &L::Jonction},  {"13", &L::ZoneTexte},
    {"14", &L::RenvoiF},     {"15", &L::Numero},    {"16", &L::EntreCable},
    {"17", &L::DessinDst},   {"18", &L::DessinDat}, {"38", &L::DessinDcb},
    {"19", &L::Image},       {"20", &L::Tableau},   {"21", &L::Bornier},
    {"22", &L::CadreRepere}, {"23", &L::Cartouche}, {"37", &L::SymboleSupport},
    {"41", &L::ImageAP},
};

// Some keys differ in meaning from the schematic's: "14" is the support here and the folio
// reference there, "09" the rail here and the wire there. They don't clash because each kind has
// its own section, but a new key must be unique within its section, the symbol parts included.
constexpr LayerKey cabinetLayers[] = {
    {"11", &L::Texte},       {"13", &L::ZoneTexte},
    {"17", &L::DessinDst},   {"18", &L::DessinDat},
    {"38", &L::DessinDcb},   {"19", &L::Image},
    {"20", &L::Tableau},     {"22", &L::CadreRepere},
    {"23", &L::Cartouche},   {"14a", &L::SymboleSupport},
    {"41", &L::ImageAP},     {"14", &L::Support},
    {"09", &L::Rail},        {"10", &L::Goulotte},
    {"12", &L::ZoneReserve},
};

// `own` is deduced as const when writing and as modifiable when reading, so one body serves both.
// The caller must have opened the section first.
void layerModeAndFolioKeys(auto& ini, auto& own)
{
    ini("nu", own.LayerNomUnique);
    enumKey(ini, "lg", own.LayerGestion, 1, int(TLayerGestion::MultiFolio));
    ini("mf1", own.MultiFolio.NomDuCalque, {0, 10});
    ini("mf2", own.MultiFolio.Prefixe);
}

// The section is named first because the keys after it go there; a key moved above that line would
// land in the section opened before.
void schematicKeys(auto& ini, auto& own)
{
    ini.section("DXF_SCH");
    layerModeAndFolioKeys(ini, own);
    layerNameKeys(ini, own.LayerName, symbolLayers);
    layerNameKeys(ini, own.LayerName, schematicLayers);
    ini("icr", own.Inclure.CadreRepere);
    ini("ica", own.Inclure.Cartouche);
    ini("icb", own.Inclure.CarreBroche);
    ini("iSSup", own.Inclure.SymboleSupport);
    ini("iDcfb", own.Inclure.DefCableFondBlanc);
    schematicGroupKeys(ini, own.Grouper);
}

// The symbol parts use the same table as in the schematic, yet are stored apart, so each kind can
// name them differently.
void cabinetKeys(auto& ini, auto& own)
{
    ini.section("DXF_ARM");
    layerModeAndFolioKeys(ini, own);
    layerNameKeys(ini, own.LayerName, symbolLayers);
    layerNameKeys(ini, own.LayerName, cabinetLayers);
    cabinetInclusionKeys(ini, own.Inclure);
    cabinetGroupKeys(ini, own.Grouper);
}

/// The schematic's background file and picture are common keys.
void commonKeys(auto& ini, auto& option)
{
    ini.section("DXF");
    appearanceKeys(ini, option);
    ini("35", option.Coefficient.Jonction, coefficientBounds);
    enumKey(ini, "cn", option.CompositionNom, 0, int(TCompositionNom::Schema));
    ini("36", option.JonctionAffichageMultiplier);
    outputKeys(ini, option);
    ini("iDxfAP", option.Schema.Inclure.DxfDwgAP);
    ini("iImAP", option.Schema.Inclure.ImageAP);
    textKeys(ini, option.Texte);
    ini("im1", option.Image.CopierFichier);
    enumKey(ini, "im2", option.Image.ModeGestionLien, 1, int(TCADOption::TLien::DossierCible));
    ini("nbSegC", option.NbSegment.Cercle, segmentBounds);
    ini("nbSegE", option.NbSegment.Ellipse, segmentBounds);
}

// Each of the three opens its own section, so their order doesn't matter to the values, but no key
// may be added here between them without naming its section.
void projectKeys(auto& ini, auto& option)
{
    commonKeys(ini, option);
    schematicKeys(ini, option.Schema);
    cabinetKeys(ini, option.Armoire);
}

// `line` is the full text for the report and `name` what is tested; the caller composes both. A
// valid name leaves the report as it was.
bool checkName(const QString& line, const QString& name, QStringList& report)
{
    if (NomCalqueValide(name))
        return true;
    report << line;
    return false;
}

bool checkKindNames(std::span<const LayerCheck> checks, const TLayerName& names,
                    QStringList& report)
{
    bool valid = true;
    for (const LayerCheck& check : checks) {
        const QString& name = check.layer.of(names);
        // `&=` has no short circuit: the check runs even after a failure, so the user gets the
        // wrong names in one go instead of one per attempt.
        valid &= checkName(check.label + ": " + tr("Nom de calque incorrect") + ": " + name, name,
                           report);
    }
    return valid;
}

/// The symbol's parts, then those of the kind.
std::vector<LayerCheck> afterSymbolChecks(std::initializer_list<LayerCheck> own)
{
    std::vector<LayerCheck> all(symbolLayerChecks().begin(), symbolLayerChecks().end());
    all.insert(all.end(), own);
    return all;
}

// Built at the first call and kept, so the labels stay in the language in force at that moment.
const std::vector<LayerCheck>& schematicChecks()
{
    static const std::vector<LayerCheck> checks =
        afterSymbolChecks({{tr("Conducteur"), &L::Fil},
                           {tr("Câble"), &L::Cable},
                           {tr("Jonction"), &L::Jonction},
                           {tr("Renvoi de folio"), &L::RenvoiF},
                           {tr("Numéro"), &L::Numero},
                           {tr("Entrée de câble"), &L::EntreCable},
                           {tr("Texte"), &L::Texte},
                           {tr("Zone de texte"), &L::ZoneTexte},
                           {tr("Dessin Dst"), &L::DessinDst},
                           {tr("Dessin Dat"), &L::DessinDat},
                           {tr("Dessin Courbe"), &L::DessinDcb},
                           {tr("Image"), &L::Image},
                           {tr("Tableau"), &L::Tableau},
                           {tr("Borne"), &L::Bornier},
                           {tr("Cadre repère"), &L::CadreRepere},
                           {tr("Cartouche"), &L::Cartouche},
                           {tr("Symbole d'arrière-plan"), &L::SymboleSupport}});
    return checks;
}

// The labels here become the start of the report lines, as in "Rail: Nom de calque incorrect: A/B"
// when the rail's layer is named "A/B" and no translation applies.
const std::vector<LayerCheck>& cabinetChecks()
{
    static const std::vector<LayerCheck> checks =
        afterSymbolChecks({{tr("Support"), &L::Support},
                           {tr("Symbole Support"), &L::SymboleSupport},
                           {tr("Rail"), &L::Rail},
                           {tr("Goulotte"), &L::Goulotte},
                           {tr("Zone de réserve"), &L::ZoneReserve},
                           {tr("Texte"), &L::Texte},
                           {tr("Zone de texte"), &L::ZoneTexte},
                           {tr("Dessin Dst"), &L::DessinDst},
                           {tr("Dessin Dat"), &L::DessinDat},
                           {tr("Dessin Courbe"), &L::DessinDcb},
                           {tr("Image"), &L::Image},
                           {tr("Tableau"), &L::Tableau},
                           {tr("Cadre repère"), &L::CadreRepere},
                           {tr("Cartouche"), &L::Cartouche},
                           {tr("Image d'arrière-plan"), &L::ImageAP}});
    return checks;
}

/// The check of either kind, over its own options.
bool validateNames(const FolioDocument& document, const TSetFolio& folios, const TCADOption& option,
                   const TCADDocumentOption& own, const std::vector<LayerCheck>& checks,
                   QStringList& report)
{
    bool valid = true;
    // `layerOf` gives the layer name of one folio. Indices without a folio are passed over, and an
    // empty set of folios is therefore valid. With `emptyAllowed`, an empty name is skipped before
    // checkName, which would refuse it.
    const auto eachFolio = [&](auto layerOf, bool emptyAllowed) {
        for (const int index : folios) {
            if (const TFolio* folio = document.GetFolio(index)) {
                const QString name = layerOf(index, *folio);
                if (emptyAllowed && name.isEmpty())
                    continue;
                valid &= checkName(folio->TextePublic_sansGNF() + ": " + name, name, report);
            }
        }
    };
    // A folio without number or name puts its objects on the drawing's own layer, "0".
    switch (own.LayerGestion) {
    case TLayerGestion::FolioNumber:
        eachFolio([](int, const TFolio& folio) { return folio.Numero; }, true);
        break;
    case TLayerGestion::FolioName:
        eachFolio([](int, const TFolio& folio) { return folio.Nom; }, true);
        break;
    case TLayerGestion::Single:
        // One name serves the whole export, so the folios aren't visited; the name is also the
        // report line.
        valid = checkName(own.LayerNomUnique, own.LayerNomUnique, report);
        break;
    case TLayerGestion::PerKind:
        valid = checkKindNames(checks, own.LayerName, report);
        break;
    case TLayerGestion::MultiFolio: {
        // The composed name depends on the options of this kind, so they are put in force in a
        // copy; the caller's options stay as they are. A composed name that comes out empty is
        // refused, unlike an empty number or name above.
        const TCADOption inForce = option.withDocument(own);
        eachFolio(
            [&](int index, const TFolio&) { return NomCalqueFolio(document, index, inForce); },
            false);
        break;
    }
    }
    return valid;
}

} // namespace

// Starts from a fresh TCADOption, so a field added to that type gets its own initial value here
// without more code. The names set below are those that differ from it. `FolioActif` must be
// copied before the move, which overwrites `option`.
void OptionCADDefautZVP(TCADOption& option)
{
    TCADOption defaults;
    defaults.Schema.LayerName.DessinDcb = QStringLiteral("Dessin Courbe");
    defaults.Armoire.LayerName.DessinDcb = QStringLiteral("Dessin Courbe");
    defaults.Armoire.LayerName.SymboleSupport = QStringLiteral("Symbole Support");
    defaults.FolioActif = option.FolioActif;
    option = std::move(defaults);
}

void LireOptionCADZVP(TCADOption& option, const QString& fileName)
{
    // The work is done on a copy that replaces `option` in the last step, so an exception on the
    // way leaves the caller's options whole. The defaults go in before the keys are read: a
    // missing key then falls back to the default and not to the value the caller held.
    TCADOption read = option;
    OptionCADDefautZVP(read);
    const TCAOIniFile file(fileName);
    IniReader ini(file);
    projectKeys(ini, read);
    // After the keys, so that a version they bring passes through this as well.
    read.DWGVersion = writableVersion(read.DWGVersion);
    option = std::move(read);
}

void EcrireOptionCADZVP(const TCADOption& option, const QString& fileName)
{
    TCAOIniFile file(fileName);
    IniWriter ini(file);
    projectKeys(ini, option);
    // Last, once the three sections have been handed to the file.
    file.UpdateFile();
}

bool NomCalqueValide(const QString& name)
{
    // A raw string, so the backslash and the quote stand for themselves. "Fil 1" passes, while
    // "Fil/1" and "Fil:1" are refused.
    static const QString forbidden = R"(",/:;<=>?\`)";
    // `size` counts UTF-16 units, so a character outside the basic plane counts as two. The empty
    // name is refused here; callers that accept it must test for it first.
    if (name.isEmpty() || name.size() > maxLayerNameLength)
        return false;
    return std::ranges::none_of(name, [](QChar c) { return forbidden.contains(c); });
}

// The kind's own options and its list of checks must go together: with the cabinet's list, the
// names tested would not be those of the schematic. Lines are added to `report` without clearing
// it, so both kinds can share one report.
bool ValiderNomsCalquesSchema(const TSchema& schema, const TSetFolio& folios,
                              const TCADOption& option, QStringList& report)
{
    return validateNames(schema, folios, option, option.Schema, schematicChecks(), report);
}

// Layer mode and names come from `option.Armoire`, so a cabinet may be checked per folio while the
// schematic of the same project uses a single layer.
bool ValiderNomsCalquesArmoire(const TArmoire& armoire, const TSetFolio& folios,
                               const TCADOption& option, QStringList& report)
{
    return validateNames(armoire, folios, option, option.Armoire, cabinetChecks(), report);
}

} // namespace quimbel::tessup
