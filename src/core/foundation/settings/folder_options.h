#pragma once

#include "core/foundation/files/text_file.h"
#include "core/foundation/program/identity.h"

#include <QStringList>

namespace quimbel {

/// The settings that all programs share. Folders end with "/".
struct TOptionDossier {
    QString RepExe;

    // The maker's printed-circuit and electronics programs use the same file.
    QString HP_RepTyp, HP_RepEmp1, HP_RepEmp2, HP_RepEmp3;
    QString HP_RepFAO, HP_RepNet, HP_RepBak, HP_RepBlo;
    QString HP3D_PvEngineExe, HP3D_PvEngine, HP3D_DAT, HP3D_Vignette;
    QString QH_RepSym1, QH_RepSym2, QH_RepSym3;
    QString QH_RepMod, QH_Sorvig, QH_RepSch, QH_RepBlo, QH_RepBak;

    QString PN_RepBlo; ///< Blocks of the symbol editor.
    QString MK_RepBlo; ///< Blocks, models, cabinets and equipment lists of the cabinet editor.
    QString MK_RepMod;
    QString MK_RepArm;
    QString MK_RepLis;
    QString ZV_RepSym1; ///< The four symbol libraries in use,
    QString ZV_RepSym2;
    QString ZV_RepSym3;
    QString ZV_RepSym4;
    QString ZV_Librairie; ///< and the folder that holds them all.
    QString ZV_Image;
    QString ZV_RepMod; ///< Models, schematics, blocks, extensions and backups.
    QString ZV_RepSch;
    QString ZV_RepBlo;
    QString ZV_RepExt;
    QString ZV_RepBak;
    QString ZVP_Projet;

    QString FormatDate = "dd/mm/yyyy"; ///< For formatDateTime().
    struct Locale {
        QString Devise = "€";
        bool Unicode = false; ///< Files are written in UTF-16.
        int IndexCharSet = 0;

        bool operator==(const Locale&) const = default;
    } International;
    bool InclureDossierRacine = false;
    bool InclureFiligraneVersion = true;

    bool operator==(const TOptionDossier&) const = default;
};

/// The settings in force, read at start-up.
extern TOptionDossier OptionDossier;

/// What a missing key stands for.
TOptionDossier OptionDossierDefaut();
/// Sets the defaults of one program; the folders of the others stay as they are.
void InitialiserOptionDossier(TOptionDossier& options, TSoft kind);
/// Creates those of the folders in force that lie in the suite's own data folder.
void createDefaultDataFolders();

/// Creates the file when it is missing.
void LireOptionDossier(TSoft kind = LogicielActif());
void EcrireOptionDossier();
/// Saves one field of `OptionDossier`, and leaves what other programs wrote meanwhile:
/// `EcrireCleDossierCommun(&OptionDossier.ZV_RepSch)`.
void EcrireCleDossierCommun(const void* field);

/// Symbol folder 1 to 4 of a program; empty when it has no such folder.
QString DossierSymbolesProgramme(TSoft kind, int number);
/// UTF-16 or UTF-8, after the Unicode setting.
TextEncoding documentEncoding();

} // namespace quimbel
