#pragma once

#include <QString>

namespace quimbel {

/// The two texts of a link filter, as a ".fil" file keeps them.
struct LinkFilterTexts {
    QString accepted;
    QString exceptions;

    bool operator==(const LinkFilterTexts&) const = default;
};

/// A missing key reads as an empty text.
LinkFilterTexts LireFichierFiltre(const QString& path);
/// Throws an Error that names the file when it cannot be written.
void EcrireFichierFiltre(const QString& path, const LinkFilterTexts& texts);

} // namespace quimbel
