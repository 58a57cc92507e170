/*
 * Reads and writes the cabinet editor's options as ini keys. One list of keys serves both
 * directions: given a reader it fills the options, given a writer it stores them, so key, field
 * and range are stated once. A read is followed by a repair of the print order and by putting back
 * the fields that have no key. The palettes are loaded last at start, since their buttons depend
 * on options just read. Dimension gaps and proxy settings also have functions of their own, which
 * work on a file the caller has opened.
 */
#include "cabinet_editor/options/options_file.h"

#include "core/editor/options/option_file_keys.h"
#include "core/foundation/geometry/grid.h"
#include "core/foundation/settings/ini_fields.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/style/fonts.h"
#include "core/render/cabinet/cabinet_print_order.h"

#include <QFileInfo>

#include <algorithm>

namespace quimbel::mokran {
namespace {

constexpr const char* preferenceSection = "Preference";
constexpr const char* startSection = "Demarrage";
constexpr const char* dimensionSection = "Cotation";
constexpr int lastStartSnap = 10; ///< The file's index ranks only the fixed steps.

// A section stays in force until the next call names another, so a key added at the end of this
// list lands in "Demarrage", not in "Preference".
void switchKeys(auto& ini, auto& options)
{
    ini.section(preferenceSection);
    ini("popup", options.PopupAction);
    ini("conf_delete", options.ConfirmerDelete);
    ini("hint", options.Hint);
    ini("regle", options.Regle);
    ini("exp_wmf", options.Edition.ExportWMF);
    ini("exp_emf", options.Edition.ExportEMF);
    ini("exp_Sup", options.ExportSupport);
    ini("exp_SymSup", options.ExportSymboleSupport);
    ini("exp_cad", options.Edition.ExportCadre);
    ini("juxtaposition", options.Symbole.Juxta);
    ini("detect_symbole", options.Symbole.DetecterQueContours);
    ini("modif_plac", options.Symbole.ModifierNow);
    ini("modif_un", options.Symbole.ModifierUn);
    ini("BorneDouble", options.Symbole.BorneDouble);
    ini("SymZr", options.Symbole.AvertirSurZoneR);
    ini("SymDo", options.Symbole.DeplacerParOrigine);
    ini("SymDv", options.Symbole.DeplacerVite);
    ini("toolF", options.ToolFolVisible);
    ini("toolC", options.ToolSymVisible);
    ini("toolE", options.ToolExploVisible);
    ini("toolL", options.ToolListeVisible);
    ini("useZVB", options.UseDusquel);
    ini("IF148", options.Dlg148PanIF);
    ini("bloc_inc", options.CopieBloc.Nom_Inc);
    ini("bloc_uni", options.CopieBloc.Nom_Unique);
    ini("BtnSurg", options.BtnSurgissant);
    ini("RgZr", options.RGAvertirSurZoneR);
    ini("RevLe", options.RevisionLettre);
    ini("mkli1", options.Mkli.D1);
    ini("mkli2", options.Mkli.D2);
    ini("mkli3", options.Mkli.D3);
    ini("mkli4", options.Mkli.D4);
    ini("mkli5", options.Mkli.Champ12ZV);
    ini("mkli6", options.Mkli.Transfert.UseModele);
    ini.section(startSection);
    ini("dem_osdf", options.VerifierOuvertureSimultane);
    ini("dem_ferc", options.FERappelerEtChoisir);
    ini("aamdi", options.AfficherApercuMDI);
}

void displayKeys(auto& ini, auto& options)
{
    ini.section(preferenceSection);
    ini("carre_broche", options.Afficher.Symbole_CarreBroche);
    ini("marge", options.Afficher.Page_Marge);
    TOptionGrille::keys(ini, options.Afficher.Grille);
    ini("axera", options.Afficher.Rail_Axe);
    ini("hintSy", options.Afficher.Symbole_Hint);
    ini("hintLi", options.Afficher.ListeMateriel_Hint);
    ini("iconeFR", options.Afficher.IconeLang_FR);
    ini("ahtf1", options.ApercuHint.ToolFol.Visible);
    // A stored size of 5 is out of range and gives way to the default; it is not raised to 10.
    ini("ahtf2", options.ApercuHint.ToolFol.Taille, {10, 4000});
    ini("ahtf3", options.ApercuHint.ToolSym.Visible);
    ini("ahtf4", options.ApercuHint.ToolSym.Taille, {10, 4000});
    TOptionBak::keys(ini, options.Bak);
}

void startUpKeys(auto& ini, auto& options)
{
    ini.section(startSection);
    // Both bounds are allowed values, so the last index is the number of steps less one and
    // follows the table when steps are added.
    ini("dem1", options.Demarre.Zoom, {0, zoomSteps.size() - 1});
    ini("dem2", options.Demarre.Accro, {0, lastStartSnap});
    ini("dem_ext", options.Demarre.VerifierEXT);
    ini("dem_acrF", options.Demarre.AccroDuFichier);
    // This one key lies in "Preference", although its neighbours are under "Demarrage". Left in
    // their section, it would not be found in existing files and the mode would fall back to its
    // default.
    ini.section(preferenceSection);
    ini("dem3", options.Demarre.ModeZoom, {1, 3});
    ini.section("Dlg_Wait");
    ini("left", options.Wait.Left);
    ini("top", options.Wait.Top);
}

void printingKeys(auto& ini, auto& printing)
{
    ini.section(preferenceSection);
    ini("methv", printing.TexteVertical, {1, 3});
    ini("methbmp", printing.ImageBMP, {1, 2});
    ini("methjpg", printing.ImageJPG, {1, 2});
    ini("methpng", printing.ImagePNGnt, {1, 2});
    ini("methpngtr", printing.ImagePNGtr, {1, 3});
    ini("methsvg", printing.ImageSVG, {1, 3});
    ini.section("OrdreImp");
    // Each entry is checked on its own, so two equal values pass here; completePrintOrder deals
    // with them after the read. Entries past the cabinet's kinds are not stored.
    for (int kind = 0; kind < cabinetPrintKinds; ++kind)
        ini(numberedKey("Imp_ordre", kind), printing.Ordre[kind], {0, cabinetPrintKinds - 1});
}

/// Three of the naming record's keys are the schematic's only.
void namingKeys(auto& ini, auto& naming)
{
    // No section is named here: the keys go where the caller stands, so editingKeys must call this
    // before it switches to "Police".
    ini("composer_nom", naming.Actif);
    ini("composer_Nbi", naming.NbChiffre.Imposer);
    ini("composer_Nbv", naming.NbChiffre.Valeur, {1, 10});
    ini("composer_index", naming.Index, {1, 5});
    ini("composer_indexS", naming.IndexSeparateur, {0, 4});
    ini("composer_Inv", naming.Inverse);
    ini("composer_Aut", naming.Autre);
}

void editingKeys(auto& ini, auto& options)
{
    ini.section(preferenceSection);
    ini("bloc_num", options.CopieBloc.GestionNumero, {1, 3});
    ini("refC2", options.Symbole.RefC_Champ2, {1, 3});
    TOptionSouris::keys(ini, options.Souris);
    ini("edition1", options.Edition.Confirmer);
    ini("edition1a", options.Edition.Surbrillance);
    ini("edition2", options.Edition.NiveauGris);
    ini("edition3", options.Edition.CarreBr);
    ini("edition4", options.Edition.CoefMulTrait, {0, 100});
    ini("exp_CAP", options.Edition.ExportForcerCAP);
    namingKeys(ini, options.CNom);
    ini("editeur", options.Editeur);
    ini("pal1_def", options.Palette1.UseDefaut);
    ini("pal1_kvp", options.Palette1.FichierKVP);
    ini("pal2_def", options.Palette2.UseDefaut);
    ini("pal2_kvp", options.Palette2.FichierKVP);
    ini("pal3_def", options.Palette3.UseDefaut);
    ini("pal3_kvp", options.Palette3.FichierKVP);
    ini.section("Police");
    ini("User", options.Police_User);
    ini("policeabs1", options.Police_Absente.TjsRemplacer);
    ini("policeabs2", options.Police_Absente.NewPolice);
    // LireProxyMK and EcrireProxyMK use the same section name and key list, so the proxy settings
    // stored by one route are found by the other.
    ini.section("Proxy");
    TOptionProxy::keys(ini, options.Proxy);
}

void dimensionGapKeys(auto& ini, auto& options)
{
    ini.section(dimensionSection);
    ini("E1", options.Cotation.Espace1, {0, 100'000});
    ini("E2", options.Cotation.Espace2, {0, 100'000});
}

void lastKeys(auto& ini, auto& options)
{
    ini.section(preferenceSection);
    ini("mkli7", options.Mkli.Transfert.Modele);
    // The rounding switch shares its section with the two gaps, yet it is read and written with
    // the other options, which the gaps are not.
    ini.section(dimensionSection);
    ini("Arr", options.Cotation.Arrondir);
    ini.section(preferenceSection);
    // The lower bound keeps a zero or negative snap step in a file from being taken over; the
    // defaults 5 and 1 serve instead.
    ini("accro1", options.AGPerso.Accro1, {0.01, 100'000});
    ini("accro2", options.AGPerso.Accro2, {0.01, 100'000});
    ini("mkopt", options.DossierMKOPT);
}

/// Every key but the dimension gaps, in the order of the file.
void optionKeys(auto&& ini, auto& options)
{
    ini.section("Couleur");
    numberedKeys(ini, "ncolor", 0, options.Couleur);
    recentFileKeys(ini, options);
    switchKeys(ini, options);
    displayKeys(ini, options);
    startUpKeys(ini, options);
    printingKeys(ini, options.Impression);
    editingKeys(ini, options);
    // A writer skips the gaps, so saving the options does not store them; that is left to
    // EcrireCotationMK. The choice is made at compile time from the type of ini, which must first
    // lose its reference, as a reference type has no members.
    if constexpr (std::remove_cvref_t<decltype(ini)>::reading)
        dimensionGapKeys(ini, options);
    lastKeys(ini, options);
}

/// What no file holds stays as it was.
void keepUnsavedOptions(const TOption& from, TOption& to)
{
    // None of the keys above carries these fields, so the file can say nothing about them. An
    // option added without a key belongs in this list too if a read is to leave it alone.
    to.Palette1.Btn = from.Palette1.Btn;
    to.Palette2.Btn = from.Palette2.Btn;
    to.Palette3.Btn = from.Palette3.Btn;
    to.Symbole.CompoInverse = from.Symbole.CompoInverse;
    to.CNom.NbChiffreFolio = from.CNom.NbChiffreFolio;
    to.CNom.NbChiffreIndice = from.CNom.NbChiffreIndice;
    to.CNom.IncSiBorne = from.CNom.IncSiBorne;
}

/// An order that names a kind twice would leave another off the paper: each kind once, those
/// missing last.
void completePrintOrder(PrintOrder& order)
{
    // The shared order has room for more entries than the cabinet ranks. Only the leading part is
    // handed over and copied back, the rest stays untouched.
    const CabinetPrintOrder completed =
        completedCabinetPrintOrder(std::span(order).first(cabinetPrintKinds));
    std::ranges::copy(completed, order.begin());
}

} // namespace

void ChargerOptionsMK()
{
    const QString path = CheminFichierIni(SettingsFile::Options);
    if (QFileInfo::exists(path)) {
        LireOptionsMK(path);
    } else {
        InitialiserOptionsDefautMK(OptionsCourantes);
        EnregistrerOptionsMK();
    }
    // Needed after both branches, and only then: a read keeps the former buttons, and which
    // palette file to use is known once the options are in.
    loadPalettes();
}

void EnregistrerOptionsMK()
{
    // The file tells the user when it cannot be written, as it is closed.
    TCAOIniFile file(CheminFichierIni(SettingsFile::Options));
    // The const view makes the key list deduce const options, so the same code that fills them on
    // reading cannot alter them here.
    optionKeys(IniWriter(file), std::as_const(OptionsCourantes));
}

void LireOptionsMK(const QString& path, TOption& options)
{
    const auto keys = [](auto&& ini, auto& read) { optionKeys(ini, read); };
    // The repair needs the complete order, so it is passed as a separate step instead of being
    // done key by key. That step also receives the former options, the source of the unsaved
    // fields.
    readEditorOptions(path, options, OptionsDefaut(), keys,
                      [](const TOption& former, TOption& read) {
                          completePrintOrder(read.Impression.Ordre);
                          keepUnsavedOptions(former, read);
                      });
}

void EcrireOptionsMK(const QString& path, const TOption& options)
{
    writeEditorOptions(path, options, [](auto&& ini, auto& written) { optionKeys(ini, written); });
}

void LireCotationMK(const TCAOIniFile& file, TOption& options)
{
    // Starting from the defaults keeps the gaps in use before from surviving when this file lacks
    // the keys.
    options.Cotation.Espace1 = OptionsDefaut().Cotation.Espace1;
    options.Cotation.Espace2 = OptionsDefaut().Cotation.Espace2;
    IniReader reader(file);
    dimensionGapKeys(reader, options);
}

void EcrireCotationMK(TCAOIniFile& file, const TOption& options)
{
    IniWriter writer(file);
    dimensionGapKeys(writer, options);
}

void LireProxyMK(const TCAOIniFile& file, TOption& options)
{
    // The whole record goes back to its defaults first, so nothing of the former proxy remains
    // where a key is missing.
    options.Proxy = OptionsDefaut().Proxy;
    IniReader reader(file);
    // Callers name the section ahead of TOptionProxy::keys, whereas dimensionGapKeys names its
    // own.
    reader.section("Proxy");
    TOptionProxy::keys(reader, options.Proxy);
}

void EcrireProxyMK(TCAOIniFile& file, const TOption& options)
{
    IniWriter writer(file);
    writer.section("Proxy");
    TOptionProxy::keys(writer, options.Proxy);
}

} // namespace quimbel::mokran
