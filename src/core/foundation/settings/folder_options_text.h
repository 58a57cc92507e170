#pragma once

#include <QStringList>

namespace quimbel {

inline constexpr int characterSetCount = 13;

QString TexteJeuCaracteres(int index);
QString TexteEtatUnicode();

/// The shared settings in force, one a line, with the folders of the chosen families of programs.
QStringList AfficherValeursOptionDossier(bool electronics, bool electrical);

} // namespace quimbel
