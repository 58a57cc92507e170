#include "core/output/cad/cad_options.h"

#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/settings/ini_fields.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/model/object/folio_set.h"

namespace quimbel {
namespace {

constexpr int maxLayerNameLength = 255;
constexpr Bounds coefficientBounds = {0.001, 1000};
/// Fewer would not look round; more would only weigh down the file.
constexpr Bounds segmentBounds = {3, 10'000};

/// An enumeration stored as its number, of which only `first` to `last` are read.
template <typename E>
void enumKey(auto& ini, const char* key, E& value, int first, int last)
{
    int number = int(value);
    ini(key, number, Bounds{double(first), double(last)});
    if constexpr (std::remove_cvref_t<decltype(ini)>::reading)
        value = E(number);
}

void layerKeys(auto& ini, auto& names)
{
    constexpr bool reading = std::remove_cvref_t<decltype(ini)>::reading;
    ini("01", names.Symbole.Contour);
    ini("02", names.Symbole.Arc);
    // Older files keep the symbol curves under the key of the curve drawings: they read it
    // unless they have a key of their own.
    if constexpr (reading)
        ini("38", names.Symbole.Courbe);
    ini("42", names.Symbole.Courbe);
    ini("03", names.Symbole.ZoneDessin);
    ini("04", names.Symbole.Broche);
    ini("05", names.Symbole.MiniDessin);
    ini("06", names.Symbole.Texte);
    ini("07", names.Symbole.Champ);
    ini("08", names.Symbole.RefCroise);
    ini("39", names.Symbole.ImageSVG);
    ini("09", names.Fil);
    ini("10", names.Cable);
    ini("40", names.DefCable);
    ini("11", names.Texte);
    ini("12", names.Jonction);
    ini("13", names.ZoneTexte);
    ini("14", names.RenvoiF);
    ini("15", names.Numero);
    ini("16", names.EntreCable);
    ini("17", names.DessinDst);
    ini("18", names.DessinDat);
    ini("38", names.DessinDcb);
    ini("19", names.Image);
    ini("20", names.Tableau);
    ini("21", names.Bornier);
    ini("22", names.CadreRepere);
    ini("23", names.Cartouche);
    ini("37", names.SymboleSupport);
    ini("41", names.ImageAP);
}

void outputKeys(auto& ini, auto& option)
{
    ini("of", option.OuvrirFichierApres);
    ini("dxf_inc", option.FormatDXF.Inclure);
    ini("dxf_bin", option.FormatDXF.Binaire);
    enumKey(ini, "dxf_ver", option.DWGVersion, 0, int(cad::DxfVersion::R2018));
    ini("exp_dwg", option.FormatAutre.DWG);
    ini("exp_plt", option.FormatAutre.PLT);
    ini("exp_pdf", option.FormatAutre.PDF);
    ini("exp_cgm", option.FormatAutre.CGM);
    ini("exp_svg", option.FormatAutre.SVG);
}

void groupKeys(auto& ini, auto& group)
{
    ini("grSym", group.Symbole);
    ini("grRen", group.RenvoiF);
    ini("grEnt", group.EntreCable);
    ini("grDst", group.DessinDst);
    ini("grDat", group.DessinDat);
    ini("grDcb", group.DessinDcb);
    ini("grTab", group.Tableau);
    ini("grBor", group.Bornier);
    ini("grCad", group.CadreRepere);
    ini("grCar", group.Cartouche);
    ini("grSSup", group.SymboleSupport);
}

void textKeys(auto& ini, auto& text)
{
    ini("TeNp", text.RespecterNomPolice);
    ini("TeSt", text.RespecterStyle);
    ini("TeCo", text.RespecterCouleur);
    ini("TeAn", text.RespecterAngle);
    const int line = int(TTrait::Ligne);
    enumKey(ini, "TeSoT", text.Souligne_TEXT, 0, line);
    enumKey(ini, "TeSoM", text.Souligne_MTEXT, 0, line);
    enumKey(ini, "TeMaM", text.Barre_MTEXT, 0, line);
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

void cadOptionKeys(auto&& ini, auto& option)
{
    ini.section("DXF");
    enumKey(ini, "lg", option.LayerGestion, 1, int(TLayerGestion::MultiFolio));
    ini("nu", option.LayerNomUnique);
    layerKeys(ini, option.LayerName);
    ini("30", option.Couleur.Origine);
    ini("31", option.Couleur.Unique);
    ini("32", option.Qualite);
    ini("dc", option.DossierCible);
    ini("33", option.Coefficient.Texte, coefficientBounds);
    ini("34", option.Coefficient.Width, coefficientBounds);
    ini("35", option.Coefficient.Jonction, coefficientBounds);
    enumKey(ini, "cn", option.CompositionNom, 1, int(TCompositionNom::Schema));
    ini("36", option.JonctionAffichageMultiplier);
    inclusionKeys(ini, option.Inclure);
    outputKeys(ini, option);
    groupKeys(ini, option.Grouper);
    textKeys(ini, option.Texte);
    ini("im1", option.Image.CopierFichier);
    enumKey(ini, "im2", option.Image.ModeGestionLien, 1, int(TCADOption::TLien::DossierCible));
    ini("mf1", option.MultiFolio.NomDuCalque, {0, 10});
    ini("mf2", option.MultiFolio.Prefixe);
    ini("nbSegC", option.NbSegment.Cercle, segmentBounds);
    ini("nbSegE", option.NbSegment.Ellipse, segmentBounds);
}

/// Our writers know no version older than R14.
cad::DxfVersion writableVersion(cad::DxfVersion version)
{
    return std::max(version, cad::DxfVersion::R14);
}

void checkName(const QString& label, const QString& name, QStringList& report)
{
    if (!isValidLayerName(name))
        report << label + ": " + name;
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
        {tr("Conducteur"), &names.Fil},
        {tr("Câble"), &names.Cable},
        {tr("Câble"), &names.DefCable},
        {tr("Jonction"), &names.Jonction},
        {tr("Renvoi de folio"), &names.RenvoiF},
        {tr("Numéro"), &names.Numero},
        {tr("Entrée de câble"), &names.EntreCable},
        {tr("Texte"), &names.Texte},
        {tr("Zone de texte"), &names.ZoneTexte},
        {tr("Dessin Dst"), &names.DessinDst},
        {tr("Dessin Dat"), &names.DessinDat},
        {tr("Dessin Dcb"), &names.DessinDcb},
        {tr("Image"), &names.Image},
        {tr("Tableau"), &names.Tableau},
        {tr("Borne"), &names.Bornier},
        {tr("Cadre repère"), &names.CadreRepere},
        {tr("Cartouche"), &names.Cartouche},
        {tr("Symbole d'arrière-plan"), &names.SymboleSupport},
        {tr("Image d'arrière-plan"), &names.ImageAP},
    };
    for (const auto& [label, name] : layers)
        checkName(label + ": " + tr("Nom de calque incorrect"), *name, report);
}

} // namespace

QString TCADOption::defaultTargetFolder()
{
    return DossierMesDocuments();
}

void InitOptionCAD(TCADOption& option)
{
    option = TCADOption();
}

void LireOptionCAD(TCADOption& option, const QString& fileName)
{
    TCADOption read;
    const TCAOIniFile file(fileName);
    cadOptionKeys(IniReader(file), read);
    read.DWGVersion = writableVersion(read.DWGVersion);
    read.FolioActif = option.FolioActif;
    option = std::move(read);
}

void EcrireOptionCAD(const TCADOption& option, const QString& fileName)
{
    TCAOIniFile file(fileName);
    cadOptionKeys(IniWriter(file), option);
    file.UpdateFile();
}

bool isValidLayerName(const QString& name)
{
    static const QString reserved = R"("*,/:;<=>?\`|)";
    if (name.isEmpty() || name.size() > maxLayerNameLength)
        return false;
    return std::ranges::none_of(name, [](QChar c) { return reserved.contains(c); });
}

bool VerifierNomsFoliosCalques(const FolioDocument& document, const TSetFolio& folios,
                               const TCADOption& option, QStringList& report)
{
    const qsizetype before = report.size();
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
    case TLayerGestion::Single:
        if (!isValidLayerName(option.LayerNomUnique))
            report << option.LayerNomUnique;
        break;
    case TLayerGestion::PerKind:
        checkKindLayers(option.LayerName, report);
        break;
    case TLayerGestion::MultiFolio:
        eachFolio(
            [&](int index, const TFolio&) { return NomCalqueFolio(document, index, option); });
        break;
    }
    return report.size() == before;
}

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
