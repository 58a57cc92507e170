#pragma once

#include <QObject>
#include <QString>

namespace quimbel {

/// The named settings files of one generator's dialog: their extension and the filter of their
/// file choosers. Each dialog keeps its own kind in the folder of the generators' settings.
struct SettingsFileKind {
    QString extension; ///< With its point.
    QString filter;
    bool deletionShowsPath = false; ///< The question before deleting a file gives its path.
};

namespace settings_files {

inline SettingsFileKind nomenclature()
{
    return {".zvdn", QObject::tr("Réglage dialogue Générer nomenclature ZVDN|*.zvdn"), true};
}

inline SettingsFileKind entreeSortie()
{
    return {".zvde", QObject::tr("Réglage dialogue Génération Entrée/Sortie ZVDE|*.zvde"), true};
}

inline SettingsFileKind bornier()
{
    return {".zvdb", QObject::tr("Réglage dialogue Générer bornier ZVDB|*.zvdb")};
}

inline SettingsFileKind carnetCablesSymboles()
{
    return {".zvdc",
            QObject::tr("Réglage dialogue Générer Carnet de câbles ( Symboles ) ZVDC|*.zvdc"),
            true};
}

inline SettingsFileKind carnetCablesDefinition()
{
    return {".zvdd",
            QObject::tr("Réglage dialogue Générer Carnet de câbles ( Définition ) ZVDD|*.zvdd"),
            true};
}

inline SettingsFileKind listeFolios()
{
    return {".zvdl", QObject::tr("Réglage dialogue Générer Liste des folios ZVDL|*.zvdl")};
}

} // namespace settings_files
} // namespace quimbel
