/*
 * Reads, stores, defaults and checks the options of a CAD export. One list of keys,
 * `cadOptionKeys`, serves both ways: with an `IniReader` it fills the option, with an `IniWriter`
 * it stores it, so a key added there is read and written alike. The public functions reach it
 * through a `CadOptionTable`, whose defaults are set before its keys are read. The name checks add
 * lines to a report that belongs to the caller.
 */
#include "core/output/cad/cad_options.h"

#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/settings/ini_fields.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/object/folio_set.h"
#include "core/output/cad/cad_layer_keys.h"
#include "core/output/cad/cad_option_keys.h"

namespace quimbel {
namespace {

// Compared with `QString::size()`, which counts UTF-16 units: a character outside the basic plane
// counts for two.
constexpr int maxLayerNameLength = 255;
/// Fewer would not look round; more would only weigh down the file.
constexpr Bounds segmentBounds = {3, 10'000};

using namespace cad_keys;

using L = TLayerName;

/// After the symbol's parts, whose curves have a key of their own.
constexpr LayerKey schematicLayers[] = {
    {"09", &L::Fil},         {"10", &L::Cable},     {"40", &L::DefCable},
    {"11", &L::Texte},       {"12", &L::Jonction},  {"13", &L::ZoneTexte},
    {"14", &L::RenvoiF},     {"15", &L::Numero},    {"16", &L::EntreCable},
    {"17", &L::DessinDst},   {"18", &L::DessinDat}, {"38", &L::DessinDcb},
    {"19", &L::Image},       {"20", &L::Tableau},   {"21", &L::Bornier},
    {"22", &L::CadreRepere}, {"23", &L::Cartouche}, {"37", &L::SymboleSupport},
    {"41", &L::ImageAP},
};

void layerKeys(auto& ini, auto& names)
{
    constexpr bool reading = std::remove_cvref_t<decltype(ini)>::reading;
    symbolLayerKeys(ini, names.Symbole);
    // Older files keep the symbol curves under the key of the curve drawings: they read it
    // unless they have a key of their own.
    if constexpr (reading)
        ini("38", names.Symbole.Courbe);
    // Must follow the read of "38", since a missing key leaves the field as it is. With "38" =
    // "Dessins" and no "42", the curves go to "Dessins"; a "42" = "Courbes" beside it wins. In
    // writing, "38" is left to `DessinDcb`, in `schematicLayers`.
    ini("42", names.Symbole.Courbe);
    layerNameKeys(ini, names, schematicLayers);
}

void inclusionKeys(auto& ini, auto& inclure)
{
    ini("icr", inclure.CadreRepere);
    ini("ica", inclure.Cartouche);
    ini("icb", inclure.CarreBroche);
    ini("iSSup", inclure.SymboleSupport);
    ini("iDxfAP", inclure.DxfDwgAP);
    ini("iImAP", inclure.ImageAP);
    ini("iDcfb", inclure.DefCableFondBlanc);
}

void cadOptionKeys(auto& ini, auto& option)
{
    ini.section("DXF");
    layerModeKeys(ini, option);
    layerKeys(ini, option.LayerName);
    appearanceKeys(ini, option);
    ini("35", option.Coefficient.Jonction, coefficientBounds);
    fileNameKey(ini, option);
    ini("36", option.JonctionAffichageMultiplier);
    inclusionKeys(ini, option.Inclure);
    outputKeys(ini, option);
    schematicGroupKeys(ini, option.Grouper);
    textKeys(ini, option.Texte);
    pictureAndFolioKeys(ini, option);
    ini("nbSegC", option.NbSegment.Cercle, segmentBounds);
    ini("nbSegE", option.NbSegment.Ellipse, segmentBounds);
}

// Replaces the whole object, so `FolioActif` returns to 0 and the target folder is looked up
// again.
void schematicDefaults(TCADOption& option)
{
    option = TCADOption();
}

void readSchematicKeys(IniReader& ini, TCADOption& option)
{
    cadOptionKeys(ini, option);
}

void writeSchematicKeys(IniWriter& ini, const TCADOption& option)
{
    cadOptionKeys(ini, option);
}

void checkName(const QString& label, const QString& name, QStringList& report)
{
    if (!isValidLayerName(name))
        report << label + ": " + name;
}

void checkKindLayers(const TLayerName& names, QStringList& report)
{
    static const LayerCheck checks[] = {
        {tr("Conducteur"), &L::Fil},
        {tr("Câble"), &L::Cable},
        {tr("Câble"), &L::DefCable},
        {tr("Jonction"), &L::Jonction},
        {tr("Renvoi de folio"), &L::RenvoiF},
        {tr("Numéro"), &L::Numero},
        {tr("Entrée de câble"), &L::EntreCable},
        {tr("Texte"), &L::Texte},
        {tr("Zone de texte"), &L::ZoneTexte},
        {tr("Dessin Dst"), &L::DessinDst},
        {tr("Dessin Dat"), &L::DessinDat},
        {tr("Dessin Dcb"), &L::DessinDcb},
        {tr("Image"), &L::Image},
        {tr("Tableau"), &L::Tableau},
        {tr("Borne"), &L::Bornier},
        {tr("Cadre repère"), &L::CadreRepere},
        {tr("Cartouche"), &L::Cartouche},
        {tr("Symbole d'arrière-plan"), &L::SymboleSupport},
        {tr("Image d'arrière-plan"), &L::ImageAP},
    };
    checkLayers(symbolLayerChecks(), names, report);
    checkLayers(checks, names, report);
}

} // namespace

TCADOption TCADOption::withDocument(const TCADDocumentOption& own) const
{
    TCADOption option = *this;
    // Assigning through the base reference replaces the layer, inclusion, grouping and multi-folio
    // fields alone; colours, formats, `Schema` and `Armoire` stay those of this option.
    static_cast<TCADDocumentOption&>(option) = own;
    return option;
}

QString TCADOption::defaultTargetFolder()
{
    return DossierMesDocuments();
}

const CadOptionTable& schematicCadOptions()
{
    static const CadOptionTable table{schematicDefaults, readSchematicKeys, writeSchematicKeys,
                                      checkKindLayers};
    return table;
}

void InitOptionCAD(TCADOption& option, const CadOptionTable& table)
{
    table.defaults(option);
}

// Works on a fresh object and moves it into `option` at the end, so an exception on the way leaves
// the caller's option as it was. Apart from `FolioActif`, all of `option` is then replaced,
// `Schema` and `Armoire` included.
void LireOptionCAD(TCADOption& option, const QString& fileName, const CadOptionTable& table)
{
    TCADOption read;
    table.defaults(read);
    const TCAOIniFile file(fileName);
    IniReader ini(file);
    table.read(ini, read);
    read.DWGVersion = writableVersion(read.DWGVersion);
    read.FolioActif = option.FolioActif;
    option = std::move(read);
}

void EcrireOptionCAD(const TCADOption& option, const QString& fileName, const CadOptionTable& table)
{
    TCAOIniFile file(fileName);
    IniWriter ini(file);
    table.write(ini, option);
    file.UpdateFile();
}

// For the label "Rail" and the name "a/b", the untranslated line is "Rail: Nom de calque
// incorrect: a/b".
void checkKindLayerName(const QString& label, const QString& name, QStringList& report)
{
    checkName(label + ": " + tr("Nom de calque incorrect"), name, report);
}

bool isValidLayerName(const QString& name)
{
    // In a raw string the quote and the backslash stand for themselves. The parentheses are its
    // delimiters and not reserved, so the default "Câble ( définition )" passes.
    static const QString reserved = R"("*,/:;<=>?\`|)";
    if (name.isEmpty() || name.size() > maxLayerNameLength)
        return false;
    return std::ranges::none_of(name, [](QChar c) { return reserved.contains(c); });
}

// The result compares the report's length before and after, so lines already in it do not count:
// two on entry and two on exit give true.
bool VerifierNomsFoliosCalques(const FolioDocument& document, const TSetFolio& folios,
                               const TCADOption& option, QStringList& report,
                               const CadOptionTable& table)
{
    const qsizetype before = report.size();
    // An index with no folio in the document is passed over without a line.
    const auto eachFolio = [&](auto layerOf) {
        for (const int index : folios) {
            if (const TFolio* folio = document.GetFolio(index))
                checkName(folio->TextePublic_sansGNF(), layerOf(index, *folio), report);
        }
    };
    switch (option.LayerGestion) {
    case TLayerGestion::FolioNumber:
        eachFolio([](int, const TFolio& folio) { return folio.Numero; });
        break;
    case TLayerGestion::FolioName:
        eachFolio([](int, const TFolio& folio) { return folio.Nom; });
        break;
    // Checked once, whatever the folios. An empty name adds an empty line, which still makes the
    // result false.
    case TLayerGestion::Single:
        if (!isValidLayerName(option.LayerNomUnique))
            report << option.LayerNomUnique;
        break;
    // The check sees the names alone, so the layer of a kind that `Inclure` leaves out is checked
    // too.
    case TLayerGestion::PerKind:
        table.checkKindLayers(option.LayerName, report);
        break;
    case TLayerGestion::MultiFolio:
        eachFolio(
            [&](int index, const TFolio&) { return NomCalqueFolio(document, index, option); });
        break;
    }
    return report.size() == before;
}

// `folio` counts from 0, hence the + 1 for `I`. With the number "5", the name "Moteur" and the
// prefix "Calque", mode 3 gives "5 - Moteur", mode 9 "Calque5" and mode 10 "CalqueMoteur": the
// prefix is joined without a separator. A missing folio or a mode outside 0 to 10 gives an empty
// name, which `isValidLayerName` refuses.
QString NomCalqueFolio(const FolioDocument& document, int folio, const TCADOption& option)
{
    const TFolio* found = document.GetFolio(folio);
    if (!found)
        return {};
    const QString I = TexteDeuxChiffres(folio + 1);
    const QString& N = found->Numero;
    const QString& M = found->Nom;
    const QString& prefix = option.MultiFolio.Prefixe;
    const QString word = tr("Folio ");
    switch (option.MultiFolio.NomDuCalque) {
    case 0:
        return I;
    case 1:
        return I + " - " + M;
    case 2:
        return N;
    case 3:
        return N + " - " + M;
    case 4:
        return word + I;
    case 5:
        return word + I + " - " + M;
    case 6:
        return word + N;
    case 7:
        return word + N + " - " + M;
    case 8:
        return prefix + I;
    case 9:
        return prefix + N;
    case 10:
        return prefix + M;
    default:
        return {};
    }
}

} // namespace quimbel
