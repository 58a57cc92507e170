#pragma once

#include <QStringList>

#include <optional>

namespace quimbel {

QStringList FichiersPressePapier();

/// The one picture among the clipboard's files. Anything else is refused with a message.
std::optional<QString> VerifierImagePressePapier(const QStringList& files = FichiersPressePapier());

/// Ten capitals and digits, to name the file of a pasted bitmap.
QString NomAleatoire10();

} // namespace quimbel
