/*
 * Maps the options to the keys of an ini file and uses that one mapping for both reading and
 * writing. `optionKeys` goes through the groups of keys, and the visitor it receives decides the
 * direction. `LireFichierOptions` also corrects the values read and carries over fields that have
 * no key, while `ChargerOptions` adds the palettes and creates a file that is absent. The visitor
 * remembers the current section, so the order of calls determines where each key is stored. Type
 * sets reuse only the part of the mapping that concerns wire and cable types.
 */
#include "schematic_editor/options/options_file.h"
#include "schematic_editor/window/schematic_snaps.h"

#include "core/editor/options/option_file_keys.h"
#include "core/foundation/geometry/grid.h"
#include "core/foundation/options/wire_type_keys.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/style/fonts.h"

#include <QFileInfo>

#include <algorithm>

namespace quimbel::zarvel {
namespace {

constexpr const char* preferenceSection = "Preference";

// `ini` is either a reader or a writer, and `options` is const when writing. A key added to one of
// these templates is therefore both read and saved, and renaming one makes the value in existing
// files unreachable.
void switchKeys(auto& ini, auto& options)
{
    ini.section(preferenceSection);
    ini("popup", options.PopupAction);
    ini("conf_delete", options.ConfirmerDelete);
    ini("hint", options.Hint);
    ini("regle", options.Regle);
    ini("juxtaposition", options.Symbole.Juxta);
    ini("detect_symbole", options.Symbole.DetecterQueContours);
    ini("modif_plac", options.Symbole.ModifierNow);
    ini("modif_un", options.Symbole.ModifierUn);
    ini("BorneDouble", options.Symbole.BorneDouble);
    ini("VerifPas", options.Symbole.VerifierPas);
    ini("toolR", options.ToolRefVisible);
    ini("toolF", options.ToolFolVisible);
    ini("toolC", options.ToolSymVisible);
    ini("toolE", options.ToolExploVisible);
    ini("useZVB", options.UseDusquel);
    ini("useZVC", options.UseTrabel);
    ini("IF148", options.Dlg148PanIF);
    ini("RevLe", options.RevisionLettre);
    ini("LpN", options.LiaisonParNumero);
    ini("bloc_inc", options.CopieBloc.Nom_Inc);
    ini("bloc_uni", options.CopieBloc.Nom_Unique);
    ini("bloc_RefC", options.CopieBloc.ExclureRefC);
    ini("bloc_RenvoiF", options.CopieBloc.ExclurerRenvoiF);
    ini("BtnSurg", options.BtnSurgissant);
    TOptionAffichage::keys(ini, options.Afficher);
    TOptionApercus::keys(ini, options.ApercuHint);
    TOptionBak::keys(ini, options.Bak);
}

void startUpKeys(auto& ini, auto& options)
{
    ini.section("Demarrage");
    // These are indices into tables and the bounds are inclusive, so the highest one allowed is
    // the table's size less one.
    ini("dem1", options.Demarre.Zoom, {0, zoomSteps.size() - 1});
    ini("dem2", options.Demarre.Accro, {0, double(schematicSnapTable().size() - 1)});
    ini("dem_ext", options.Demarre.VerifierEXT);
    ini("dem_acrF", options.Demarre.AccroDuFichier);
    ini("dem_osdf", options.VerifierOuvertureSimultane);
    ini("aamdi", options.AfficherApercuMDI);
    // The section changes midway because the next two keys are stored among the preferences.
    // Moving them above this line would look for them in another section and lose what existing
    // files hold.
    ini.section(preferenceSection);
    ini("dem3", options.Demarre.ModeZoom, {1, 3});
    ini("taille_sym", options.TailleSymbole, {1, 3});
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
    // The places of the print order are numbered from 0. The keys are read one by one, so whether
    // together they form a valid order is only checked at the end of `LireFichierOptions`.
    numberedKeys(ini, "Imp_ordre", 0, printing.Ordre);
    ini("npEbrP", printing.NePasEpaissirBrochePrioritaire);
}

void editingKeys(auto& ini, auto& options)
{
    ini.section("Fils");
    ini("sup_symbole", options.GarderConducteurRelie, {1, 3});
    ini.section(preferenceSection);
    ini("bloc_num", options.CopieBloc.GestionNumero, {1, 3});
    ini("refC2", options.Symbole.RefC_Champ2, {1, 3});
    TOptionSouris::keys(ini, options.Souris);
    TOptionEdition::keys(ini, options.Edition);
    TOptionCNom::keys(ini, options.CNom);
    ini("editeur", options.Editeur);
    ini("pal1_def", options.Palette1.UseDefaut);
    ini("pal1_kvp", options.Palette1.FichierKVP);
    ini("pal2_def", options.Palette2.UseDefaut);
    ini("pal2_kvp", options.Palette2.FichierKVP);
    ini("pal3_def", options.Palette3.UseDefaut);
    ini("pal3_kvp", options.Palette3.FichierKVP);
}

void wireDrawingKeys(auto& ini, auto& options)
{
    constexpr Bounds spacing = {1, 100'000};
    ini.section("Fils");
    // The sides are a set of bits, so the upper bound is the value with all bits set up to that of
    // the last side. If the last side had the value 3, `bitOf` would give 8 and the bound would be
    // 2 * 8 - 1 = 15. Zero, the empty set, is accepted too.
    ini("sens_fil", options.PositionNumero.Sens, {0, 2 * bitOf(lastOf(TSens{})) - 1});
    ini("ecri_num_V", options.PositionNumero.AnglePoliceV, {0, 360});
    ini("suite_fil", options.Fil.Suite);
    ini.section("Cable");
    ini("suite_cable", options.Cable.Suite);
    ini.section("PFil");
    // `Index` holds the type of each parallel wire, so its size, 5, is also the largest number of
    // wires.
    ini("Nb", options.PFil.NbFil, {1, double(options.PFil.Index.size())});
    ini("EnAxeX", options.PFil.EntreAxeX, spacing);
    ini("EnAxeY", options.PFil.EntreAxeY, spacing);
    // Types are counted from 1 in the file as in memory, hence bounds of 1 to `wireTypeCount`
    // instead of 0 to one less.
    numberedKeys(ini, "Index", 1, options.PFil.Index, Bounds{1, wireTypeCount});
}

void junctionKeys(auto& ini, auto& junctions)
{
    constexpr Bounds factor = {0, 100};
    ini.section(preferenceSection);
    ini("jonctionAM", junctions.Affichage.Multiplier);
    // The factor is stored even while its switch is off. `TOptionJonction::factor` then gives 1,
    // and the user's value comes back when the switch is turned on again.
    ini("jonctionAC", junctions.Affichage.Coef, factor);
    ini("jonctionIM", junctions.Impression.Multiplier);
    ini("jonctionIC", junctions.Impression.Coef, factor);
    ini("jonctionJC", junctions.CouleurALaPose, {0, 2});
}

void cableDefinitionKeys(auto& ini, auto& cables)
{
    ini.section("DefCable");
    numberedKeys(ini, "defc", 1, cables.Nom);
    ini("brin0", cables.CouperAuDernierBrin);
    ini("brin1", cables.MemoriserVisibiliteChamp);
    ini("brin2", cables.ChercherSurPotentiel);
    ini("brinO1", cables.Dlg174O1);
    ini("brinO2", cables.Dlg174O2);
    ini("brinO3", cables.Dlg174O3);
    ini("brinO4", cables.Dlg174O4);
    ini("defc_Ppd", cables.PrefixeParDefaut);
}

// The forwarding reference lets a caller pass a temporary writer, as `EnregistrerOptions` does.
// Inside, `ini` has a name and is an lvalue, so the helpers can take it by plain reference and
// share its current section.
void optionKeys(auto&& ini, auto& options)
{
    ini.section("Couleur");
    numberedKeys(ini, "ncolor", 0, options.Couleur);
    recentFileKeys(ini, options);
    switchKeys(ini, options);
    startUpKeys(ini, options);
    printingKeys(ini, options.Impression);
    editingKeys(ini, options);
    typeSetKeys(ini, options);
    wireDrawingKeys(ini, options);
    ini.section("Police");
    ini("User", options.Police_User);
    ini("policeabs1", options.Police_Absente.TjsRemplacer);
    ini("policeabs2", options.Police_Absente.NewPolice);
    junctionKeys(ini, options.Jonction);
    ini.section("Proxy");
    TOptionProxy::keys(ini, options.Proxy);
    cableDefinitionKeys(ini, options.DefCable);
    // `cableDefinitionKeys` has left its own section selected, so the preferences must be selected
    // again for this last key.
    ini.section(preferenceSection);
    ini("zvopt", options.DossierZVOPT);
}

// None of the keys above names these fields, so a file cannot supply them and they keep their
// values from before the read. This way, loading an option set does not end a simulation or empty
// the palettes.
void keepUnsavedOptions(const TOption& from, TOption& to)
{
    to.Symbole.CompoInverse = from.Symbole.CompoInverse;
    to.Palette1.Btn = from.Palette1.Btn;
    to.Palette2.Btn = from.Palette2.Btn;
    to.Palette3.Btn = from.Palette3.Btn;
    to.ZVS = from.ZVS;
}

} // namespace

void ChargerOptions()
{
    const QString path = CheminFichierIni(SettingsFile::Options);
    LireFichierOptions(path);
    // Has to follow the read, which brings in the palette files and their `UseDefaut` switches but
    // keeps the former buttons.
    loadPalettes();
    // At a first start there is nothing to read, so the options now in force, which are the
    // defaults, are written out.
    if (!QFileInfo::exists(path))
        EnregistrerOptions();
}

void EnregistrerOptions()
{
    TCAOIniFile file(CheminFichierIni(SettingsFile::Options));
    // `std::as_const` makes the key templates work on const options, so a save cannot alter them.
    optionKeys(IniWriter(file), std::as_const(OptionsCourantes));
}

void LireFichierOptions(const QString& path, TOption& options)
{
    // A function template cannot be passed as an argument without fixing its types, so a generic
    // lambda stands in for `optionKeys` and takes whichever visitor it is called with.
    const auto keys = [](auto&& ini, auto& read) { optionKeys(ini, read); };
    readEditorOptions(
        path, options, OptionsDefaut(), keys, [](const TOption& former, TOption& read) {
            // Overrides what the file says: the key `VerifPas` is still written, but after any
            // read the option is on.
            read.Symbole.VerifierPas = true;
            // An order that names a kind twice would leave another off the paper.
            if (!std::ranges::is_permutation(read.Impression.Ordre, defaultPrintOrder))
                OrdreImpressionDefaut(read);
            keepUnsavedOptions(former, read);
        });
}

void EcrireFichierOptions(const QString& path, const TOption& options)
{
    writeEditorOptions(path, options, [](auto&& ini, auto& written) { optionKeys(ini, written); });
}

// The types go back to their defaults before the file is read, so a type that the set leaves out
// does not keep the look it had before. `Suite` is passed through unchanged because type sets do
// not hold it.
void readWireTypeSet(const QString& path, TOption& options)
{
    const auto reset = [](TOptionFil& types, const TOptionFil& defaults) {
        types = {defaults.CaracEcran, defaults.CaracImp, types.Suite};
    };
    reset(options.Fil, OptionsDefaut().Fil);
    reset(options.Cable, OptionsDefaut().Cable);
    const TCAOIniFile file(path);
    IniReader reader(file);
    typeSetKeys(reader, options);
}

void writeWireTypeSet(const QString& path, const TOption& options)
{
    TCAOIniFile file(path);
    IniWriter writer(file);
    typeSetKeys(writer, options);
    // Comes last, once the writer has put all the keys into `file`.
    file.UpdateFile();
}

} // namespace quimbel::zarvel
