#pragma once

#include <QString>

// The texts that a schematic adds to those of every folio document: see text_walk.h.

namespace quimbel::textKeys {

inline const QString wireNumbers = QStringLiteral("wireNumbers");
inline const QString cables = QStringLiteral("cables");
inline const QString folioReferences = QStringLiteral("folioReferences");

} // namespace quimbel::textKeys
