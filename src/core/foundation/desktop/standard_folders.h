#pragma once

#include <QString>

// Where the desktop keeps things. Every folder ends with "/".

namespace quimbel {

/// The name of the suite's own folder inside each of the user's.
QString suiteFolderName();

QString executableFolder();
/// The root of the installation, which holds bin/ and share/.
QString DossierRacineSuite();
/// The read-only data that comes with the programs.
QString shippedDataFolder();

QString DossierMesDocuments();
/// Libraries, models, journals and, by default, the user's documents. Not created.
QString DossierDocumentsPublicsSuite();

enum class SpecialFolder { Settings, Data, Cache };
/// The suite's folder in one of the user's, created when missing.
QString DossierSpecialSuite(SpecialFolder kind);
/// For files that programs hand to each other under known names, so it is the user's own.
QString DossierTemporaire();

/// Replaces each %NAME% that the environment knows.
QString DevelopperVariablesEnvironnement(const QString& text);

} // namespace quimbel
