#pragma once

// Changes to the texts of the numbers that are already placed. Each is listed in the journal.

#include <QString>

namespace quimbel {

class TSchema;
class TSetFolio;
struct TOptionFolNum;

/// Puts the present folio in front of the separator. A number that runs over several folios takes
/// the folio of its first occurrence everywhere.
void ActualiserNumeros(TSchema& schema, const TSetFolio& folios, const TOptionFolNum& format);

/// What a number tells of its wire, in brackets.
struct NumberSuffix {
    bool designation = false;
    bool colour = false;
    QString colourFile = {}; ///< Gives the colours their names, when not empty.
    bool replace = false;    ///< First removes what starts with `marker`.
    QString marker = QStringLiteral("[");
};

void AjouterAuxNumeros(TSchema& schema, const NumberSuffix& suffix);
void EnleverAuxNumeros(TSchema& schema, const QString& marker);

} // namespace quimbel
