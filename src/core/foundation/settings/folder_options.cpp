/*
 * Keeps the folders and common options of the suite in one global object and exchanges them with
 * the shared settings file. LireOptionDossier lays down defaults, reads the file over them, then
 * completes empty texts and resolves the paths; where there is no file, it writes one. A single
 * list of keys serves reading, full writing and the writing of one key. Other functions here read
 * the global directly, so they give plain defaults-free values until LireOptionDossier has run.
 */
#include "core/foundation/settings/folder_options.h"

#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/file_operations.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/settings/folder_options_text.h"
#include "core/foundation/settings/ini_fields.h"
#include "core/foundation/settings/settings_paths.h"

#include <QFileInfo>

namespace quimbel {

TOptionDossier OptionDossier;

namespace {

constexpr const char* foldersSection = "Dossier_CAO";

// Ties a key of the settings file to the field it fills. A row without a section belongs to the
// common one.
struct FolderKey {
    const char* key;
    QString TOptionDossier::*field;
    const char* section = foldersSection;
};

// Drives the storing of folders, their completion after a read and their creation on disk: a
// folder field added to TOptionDossier needs a row here to take part in all three. RepExe stands
// apart, with its key in suiteKeys.
constexpr FolderKey folderKeys[] = {
    {"zv-symbole1", &TOptionDossier::ZV_RepSym1},
    {"zv-symbole2", &TOptionDossier::ZV_RepSym2},
    {"zv-symbole3", &TOptionDossier::ZV_RepSym3},
    {"zv-symbole4", &TOptionDossier::ZV_RepSym4},
    {"zv-librairie", &TOptionDossier::ZV_Librairie},
    {"zv-modele", &TOptionDossier::ZV_RepMod},
    {"image", &TOptionDossier::ZV_Image},
    {"zv-schema", &TOptionDossier::ZV_RepSch},
    {"zv-bloc", &TOptionDossier::ZV_RepBlo},
    {"zv-extension", &TOptionDossier::ZV_RepExt},
    {"zv-sauvegarde", &TOptionDossier::ZV_RepBak},
    {"mk-modele", &TOptionDossier::MK_RepMod},
    {"mk-armoire", &TOptionDossier::MK_RepArm},
    {"mk-bloc", &TOptionDossier::MK_RepBlo},
    {"mk-liste", &TOptionDossier::MK_RepLis},
    {"pn-bloc", &TOptionDossier::PN_RepBlo},
    {"zvp-projet", &TOptionDossier::ZVP_Projet},
    {"qh-symbole1", &TOptionDossier::QH_RepSym1},
    {"qh-symbole2", &TOptionDossier::QH_RepSym2},
    {"qh-symbole3", &TOptionDossier::QH_RepSym3},
    {"qh-bloc", &TOptionDossier::QH_RepBlo},
    {"qh-schema", &TOptionDossier::QH_RepSch},
    {"qh-modele", &TOptionDossier::QH_RepMod},
    {"sorvig", &TOptionDossier::QH_Sorvig},
    {"qh-sauvegarde", &TOptionDossier::QH_RepBak},
    {"fao", &TOptionDossier::HP_RepFAO},
    {"netlist", &TOptionDossier::HP_RepNet},
    {"typon", &TOptionDossier::HP_RepTyp},
    {"empreinte1", &TOptionDossier::HP_RepEmp1},
    {"empreinte2", &TOptionDossier::HP_RepEmp2},
    {"empreinte3", &TOptionDossier::HP_RepEmp3},
    {"hp-sauvegarde", &TOptionDossier::HP_RepBak},
    {"hp-bloc", &TOptionDossier::HP_RepBlo},
    {"hp3D_pvexe", &TOptionDossier::HP3D_PvEngineExe, "HP3D"},
    {"hp3D_pv", &TOptionDossier::HP3D_PvEngine, "HP3D"},
    {"hp3D_pa", &TOptionDossier::HP3D_DAT, "HP3D"},
    {"hp3D_vi", &TOptionDossier::HP3D_Vignette, "HP3D"},
};

// `options` is passed by reference down to each key, which lets a reader fill the fields and lets
// SingleKeyWriter recognise one by its address.
void suiteKeys(auto& ini, auto& options)
{
    ini.section(foldersSection);
    ini("executable", options.RepExe);
    for (const auto& [key, field, section] : folderKeys) {
        // Chosen again for each row, since the last ones lie in "HP3D" and the others in
        // "Dossier_CAO".
        ini.section(section);
        ini(key, options.*field);
    }
    ini.section("Divers");
    ini("Devise", options.International.Devise);
    ini("Fdate", options.FormatDate);
    ini("DRac", options.InclureDossierRacine);
    ini("FIlig", options.InclureFiligraneVersion);
    ini("Unicode", options.International.Unicode);
    ini("FontCharSet", options.International.IndexCharSet, Bounds{0, characterSetCount - 1});
}

/// Writes only the key of one field.
struct SingleKeyWriter {
    IniWriter writer;
    // The address of the field to write; it is compared, never read through.
    const void* field;

    // Passed on even when no key of the section matches, so that the writer stands in the right
    // one when the field comes.
    void section(const QString& name) { writer.section(name); }
    void operator()(const QString& key, const auto& value, Bounds = {}) const
    {
        // Compares addresses, not values: two folders with the same text remain distinct, and a
        // copy of a field would match nothing.
        if (&value == field)
            writer(key, value);
    }
};

// The result ends with a slash, as the folder settings do: "image" gives the suite's public
// documents folder followed by "image/".
QString dataFolder(const char* name)
{
    return DossierDocumentsPublicsSuite() + name + u'/';
}

void setLibraryDefaults(TOptionDossier& options)
{
    options.ZV_Librairie = DossierDocumentsPublicsSuite();
    options.ZV_RepSym1 = dataFolder("sym_electrotech");
    options.ZV_RepSym2 = dataFolder("sym_electrotech1");
    options.ZV_RepSym3 = dataFolder("sym_armoire");
    options.ZV_RepSym4 = dataFolder("sym_electronique");
    options.ZV_RepBak = dataFolder("zv-sauvegarde");
    options.ZV_Image = dataFolder("image");
    options.MK_RepLis = dataFolder("mk-liste");
    options.MK_RepMod = dataFolder("mk-modele");
}

void setSchematicDefaults(TOptionDossier& options)
{
    setLibraryDefaults(options);
    options.ZV_RepSch = dataFolder("zv-schema");
    options.ZV_RepBlo = dataFolder("zv-bloc");
    options.ZV_RepExt = dataFolder("zv-extension");
    options.ZV_RepMod = dataFolder("zv-modele");
    options.PN_RepBlo = dataFolder("pn-bloc");
    options.ZVP_Projet = dataFolder("zvp-projet");
}

void setCabinetDefaults(TOptionDossier& options)
{
    setLibraryDefaults(options);
    options.MK_RepArm = dataFolder("mk-armoire");
    options.MK_RepBlo = dataFolder("mk-bloc");
}

constexpr const char* addOnProgramsFolder = "/opt/";

void setCircuitDefaults(TOptionDossier& options)
{
    options.HP_RepTyp = dataFolder("typon");
    options.HP_RepEmp1 = dataFolder("empreinte");
    // Cleared rather than skipped, because the options passed in may already hold folders.
    options.HP_RepEmp2.clear();
    options.HP_RepEmp3.clear();
    options.HP_RepFAO = dataFolder("usinage");
    options.HP_RepNet = dataFolder("netlist");
    options.HP_RepBak = dataFolder("sauvegarde");
    options.HP_RepBlo = dataFolder("hp-bloc");
    options.HP3D_PvEngineExe = "pvengine.exe";
    options.HP3D_PvEngine = addOnProgramsFolder;
    options.HP3D_DAT = dataFolder("3D");
    options.HP3D_Vignette = dataFolder("3D_Vignette");
}

void setElectronicsDefaults(TOptionDossier& options)
{
    options.QH_RepSym1 = dataFolder("sym_electronique");
    options.QH_RepSym2 = DossierDocumentsPublicsSuite();
    options.QH_RepSym3 = DossierDocumentsPublicsSuite();
    options.QH_RepMod = dataFolder("qh-modele");
    options.QH_RepSch = dataFolder("qh-schema");
    options.QH_Sorvig = QString(addOnProgramsFolder) + "Sorvig/bin/";
    options.QH_RepBlo = dataFolder("qh-bloc");
    options.QH_RepBak = dataFolder("sauvegarde");
    options.HP_RepEmp1 = dataFolder("empreinte");
    options.HP_RepNet = dataFolder("netlist");
}

// An empty text takes the fallback as it stands; only a stored text has its environment variables
// expanded. A setting saved empty thus comes back as its default.
void completeStoredText(QString& text, const QString& fallback)
{
    text = text.isEmpty() ? fallback : DevelopperVariablesEnvironnement(text);
}

} // namespace

TOptionDossier OptionDossierDefaut()
{
    TOptionDossier options;
    // The defaults of ZV, whichever program runs; LireOptionDossier adds those of its own kind.
    InitialiserOptionDossier(options, TSoft::ZV);
    return options;
}

// Sets only the folders of the given kind, and leaves the others as they were, which allows calls
// for several kinds to build on each other.
void InitialiserOptionDossier(TOptionDossier& options, TSoft kind)
{
    using enum TSoft;
    options.RepExe = DossierRacineSuite() + "bin/";
    if (kind == ZV || kind == PN_ZV || kind == ZVB)
        setSchematicDefaults(options);
    // QHHP passes this test and the next, and so receives both sets; the two folders they share
    // get the same values from each.
    if (kind == QH || kind == PN_QH || kind == QHHP)
        setElectronicsDefaults(options);
    if (kind == HP || kind == QHHP)
        setCircuitDefaults(options);
    if (kind == MK)
        setCabinetDefaults(options);

    // Supplies the initial values of the structure for the options that do not depend on the kind.
    const TOptionDossier fresh;
    options.FormatDate = fresh.FormatDate;
    options.International = fresh.International;
    options.InclureDossierRacine = fresh.InclureDossierRacine;
    options.InclureFiligraneVersion = fresh.InclureFiligraneVersion;
}

void createDefaultDataFolders()
{
    for (const FolderKey& entry : folderKeys) {
        // Folders outside the public documents, such as one under "/opt/" or one the user chose
        // elsewhere, are not created; an empty setting is passed over too.
        if ((OptionDossier.*entry.field).startsWith(DossierDocumentsPublicsSuite()))
            CreerDossierSiAbsent(OptionDossier.*entry.field);
    }
}

void LireOptionDossier(TSoft kind)
{
    // Whichever program came first wrote the file, with the folders of the others left empty.
    TOptionDossier defaults = OptionDossierDefaut();
    // Laid over the ZV defaults: for MK, the cabinet folder is added while the schematic folder of
    // ZV stays.
    InitialiserOptionDossier(defaults, kind);
    OptionDossier = defaults;

    const QString path = CheminFichierIni(SettingsFile::Suite);
    // At a first start the defaults just set are saved and kept, and nothing needs to be read
    // back.
    if (!QFileInfo::exists(path))
        return EcrireOptionDossier();

    const TCAOIniFile file(path);
    IniReader reader(file);
    suiteKeys(reader, OptionDossier);
    // The fallback comes from `defaults`, since the read may have emptied the field in
    // OptionDossier.
    completeStoredText(OptionDossier.International.Devise, defaults.International.Devise);
    completeStoredText(OptionDossier.FormatDate, defaults.FormatDate);
    for (const FolderKey& entry : folderKeys) {
        QString& value = OptionDossier.*entry.field;
        completeStoredText(value, defaults.*entry.field);
        // This one field is a file name, "pvengine.exe", to which a final separator must not be
        // added.
        if (entry.field != &TOptionDossier::HP3D_PvEngineExe)
            value = AjouterSeparateurChemin(resolvePath(value));
    }
}

void EcrireOptionDossier()
{
    TCAOIniFile file(CheminFichierIni(SettingsFile::Suite), false);
    IniWriter writer(file);
    suiteKeys(writer, OptionDossier);
    // The full writing alone renews this mark; EcrireCleDossierCommun leaves it as it is.
    file.WriteString("Version", "version", TexteVersionFichier());
}

// `field` has to be the address of a member of OptionDossier itself that suiteKeys lists:
// &OptionDossier.ZV_RepBlo writes "zv-bloc" and no other key. With any other address, no key is
// written.
void EcrireCleDossierCommun(const void* field)
{
    TCAOIniFile file(CheminFichierIni(SettingsFile::Suite), false);
    SingleKeyWriter writer{IniWriter(file), field};
    suiteKeys(writer, OptionDossier);
}

QString DossierSymbolesProgramme(TSoft kind, int number)
{
    using enum TSoft;
    const TOptionDossier& options = OptionDossier;
    QStringList folders;
    if (kind == ZV || kind == PN_ZV || kind == MK)
        folders = {options.ZV_RepSym1, options.ZV_RepSym2, options.ZV_RepSym3, options.ZV_RepSym4};
    else if (kind == QH || kind == PN_QH)
        folders = {options.QH_RepSym1, options.QH_RepSym2, options.QH_RepSym3};
    // Numbers count from 1. A number outside the list, such as 4 for QH, or a kind without symbol
    // folders gives an empty text.
    return folders.value(number - 1);
}

TextEncoding documentEncoding()
{
    // Both choices are Unicode: the setting selects UTF-16 instead of UTF-8.
    return OptionDossier.International.Unicode ? TextEncoding::Utf16 : TextEncoding::Utf8;
}

} // namespace quimbel
