/*
 * Names each key of the options file once, in functions that serve both reading and writing. The
 * caller passes an ini object and an options object, and each key call ties one field to one name,
 * with bounds where a number is limited. Loading fills a copy that starts from the defaults and
 * passes it to the shared reader along with the live options. Saving runs the same key list over
 * the options to be written. A key added to the list therefore takes part in both directions.
 */
#include "symbol_editor/options/options_file.h"

#include "core/editor/options/option_file_keys.h"
#include "core/foundation/error.h"
#include "core/foundation/geometry/grid.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/settings/ini_fields.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/style/fonts.h"

#include <QFileInfo>

namespace quimbel::plenor {

namespace {

constexpr const char* preferenceSection = "Preference";
// Highest value accepted for the start-up snap, which is stored as an index and not as a length.
constexpr int lastSnapIndex = 10;
// Bounds shared by both personal snap steps; the lower one keeps a step of zero out.
constexpr Bounds personalSnap = {1, 1000};

// The auto parameters let one body accept either kind of ini object, and options that are const or
// not.
void colorKeys(auto& ini, auto& options)
{
    ini.section("Couleur");
    // A colour is stored under its position in the table, so reordering the roles would make
    // existing files load colours into the wrong ones.
    for (int index = 0; index < ColorRole::count; ++index)
        ini(numberedKey("ncolor", index), options.Couleur[index]);
}

void switchKeys(auto& ini, auto& options)
{
    ini.section(preferenceSection);
    ini("confirmation", options.ConfirmerDelete);
    ini("hint", options.Hint);
    ini("BtnSurg", options.BtnSurgissant);
    ini("regle", options.Regle);
    ini("oshg", options.OrigineHG);
    ini("ToolI", options.ToolInfoVisible);
    ini("gri_zo", options.Afficher.Grille.Zoom);
    ini("gri_li", options.Afficher.Grille.Ligne);
    ini("gri_av", options.Afficher.Grille.Point);
    ini("gri_mm", options.GrillePapierMM);
    ini("iconeFR", options.Afficher.IconeLang_FR);
    ini("affTA", options.Afficher_CadreAbr);
    ini("affArc", options.Afficher_CentreArc);
    ini("affCro", options.Afficher_CroixContour);
    ini("ImPolBr", options.Imposer_PoliceBroche);
    ini("SVGpr", options.ImageSVGPoRouge);
    ini("dlg148", options.Dlg148PanIF);
}

void startUpKeys(auto& ini, auto& options)
{
    ini.section("Demarrage");
    // The zoom is an index into zoomSteps, so its upper bound follows the table: 12 steps would
    // allow 0 to 11.
    ini("zoomI", options.Demarre.Zoom, {0, double(zoomSteps.size() - 1)});
    ini("accro", options.Demarre.Accro, {0, lastSnapIndex});
    ini("dem_ext", options.Demarre.VerifierEXT);
    ini.section("ImageArrPla");
    ini("imf1", options.ImageAP.FileName);
    ini("imf2", options.ImageAP.Parametre);
}

void mouseAndEditingKeys(auto& ini, auto& options)
{
    // The section has to be chosen again, because startUpKeys leaves ImageArrPla as the current
    // one.
    ini.section(preferenceSection);
    ini("Sou_Zo", options.Souris.ZoomSurCurseur);
    ini("Sou_Re", options.Souris.Relacher);
    ini("Sou_MoD", options.Souris.ClicSourisDeplacer);
    ini("Sou_DCm", options.Souris.DCModifier);
    ini("Sou_Aw", options.Souris.ActionWheel, {0, 2});
    ini("Sou_Kz", options.Souris.KZoom, {0.1, 10});
    ini("edition1", options.Edition.Confirmer);
    ini("edition3", options.Edition.CarreBr);
    ini("edition2", options.Edition.NiveauGris);
    ini("edition4", options.Edition.CoefMulTrait, {1, 5});
    ini("ExpWMF", options.FormatVectoriel);
    ini("VerQH", options.Verif.QH);
    ini("VerZV", options.Verif.ZV);
    ini("accro1", options.AGPerso.Accro1, personalSnap);
    ini("accro2", options.AGPerso.Accro2, personalSnap);
    ini("dir_g1", options.DernierDossierImport);
}

// Each group selects its own section before its first key, so no group depends on where the
// previous one stopped. The forwarding reference also accepts a temporary ini object, which is
// then passed on as a named one.
void optionKeys(auto&& ini, auto& options)
{
    colorKeys(ini, options);
    recentFileKeys(ini, options);
    switchKeys(ini, options);
    startUpKeys(ini, options);
    mouseAndEditingKeys(ini, options);
    ini.section("Police");
    ini("User", options.Police_User);
    ini("User0", options.Police_Broche);
}

} // namespace

void ChargerOptionsPN()
{
    const QString path = CheminFichierIni(SettingsFile::Options);
    // Must be tested before the save below, which would create the file.
    const bool existed = QFileInfo::exists(path);
    LireFichierOptionsPN(path);
    if (!existed)
        EnregistrerOptionsPN();
}

void EnregistrerOptionsPN()
{
    // An Error stops here and becomes a message box, so a failed save does not interrupt the
    // caller, start-up included.
    try {
        EcrireFichierOptionsPN(CheminFichierIni(SettingsFile::Options));
    } catch (const Error& error) {
        AfficherBoiteMessage(error.message(), MessageKind::Error);
    }
}

void LireFichierOptionsPN(const QString& path, TOption& options)
{
    // Starting from the defaults means that a key absent from the file still leaves a usable
    // value.
    TOption read = OptionSymboleDefaut();
    read.Editeur = options.Editeur.isEmpty() ? read.Editeur : options.Editeur;
    // Filled in before the keys are read, so the symbol folder serves only until the file names a
    // last import folder.
    if (read.DernierDossierImport.isEmpty())
        read.DernierDossierImport = OptionDossier.ZV_RepSym1;
    const auto keys = [](auto&& ini, auto& readOptions) { optionKeys(ini, readOptions); };
    // The callback runs on the options read, to finish what the keys alone cannot settle.
    readEditorOptions(
        path, options, std::move(read), keys, [](const TOption&, TOption& readOptions) {
            CompleterPolice(readOptions.Police_Broche);
            readOptions.Editeur = OptionSymboleDefaut().Editeur; // Never taken from the file.
        });
}

void EcrireFichierOptionsPN(const QString& path, const TOption& options)
{
    writeEditorOptions(path, options, [](auto&& ini, auto& written) { optionKeys(ini, written); });
}

} // namespace quimbel::plenor
