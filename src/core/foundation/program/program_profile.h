#pragma once

#include "core/foundation/options/display_options.h"
#include "core/foundation/program/identity.h"
#include "core/foundation/settings/folder_options.h"

#include <QString>

namespace quimbel {

/// The help topics of the dialogs that several programs share, each program naming its own.
struct SharedHelpTopics {
    QString pageSetup;    ///< "Mise en page"
    QString placeText;    ///< "Placer un texte"
    QString selectFolios; ///< "Sélectionner des folios"
    QString editTexts;    ///< "Editer tous les textes"
    QString merge;        ///< "Fusionner"
    QString textZone;     ///< "Zone de texte"; else the dialog's own.
    QString insertField;  ///< "Insérer un champ"; else the chooser's own.
};

/// Texts of shared dialogs that each program words a little differently, Zarvel's by default.
struct SharedWordings {
    QString emptyText = QStringLiteral("Le texte ne peut pas être vide.");
    QString letterFormat = QStringLiteral("Lettre US ( 216.9 x 279.4 mm )");
    // The options dialog's, which name the program's kind of document.
    QString twinTerminals = QStringLiteral("Prévenir si 2 bornes ont le même nom");
    QString closingZoom = QStringLiteral("Zoom du schéma lors de sa fermeture");
    QString fileSnapFirst = QStringLiteral("Valeur du fichier schéma prioritaire");
    QString wheelClickPans = QStringLiteral("Clic = Mode Se déplacer dans le schéma");
    /// The rulers' unit that counts by the frame marks.
    QString frameMarksUnit = QStringLiteral("p/r repères");
};

/// What the shared code asks of the program that runs it, which fills it once at start.
struct ProgramProfile {
    /// Whose symbol libraries the library browser and the symbol search look through.
    TSoft symbolLibraries{};
    /// The setting of the folder that holds palettes and the settings files of generators.
    QString TOptionDossier::*extensionFolder = nullptr;
    SharedHelpTopics help;
    SharedWordings wordings;
    ColorRoles colorRoles{};
    /// The section of the program's symbol palette files: each program reads only its own.
    QString paletteSection = QStringLiteral("Palette_Symbole_KV");

    /// The folder above, in the settings in force and in the defaults; empty before the program
    /// named one.
    QString extensions() const;
    QString defaultExtensions() const;
};

const ProgramProfile& programProfile();
void setProgramProfile(ProgramProfile profile);

/// The entry of the table that plays the role in the running program.
int colorIndex(SharedColor role);
TColor& colorOf(ColorTable& table, SharedColor role);
TColor colorOf(const ColorTable& table, SharedColor role);

} // namespace quimbel
