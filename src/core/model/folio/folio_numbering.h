#pragma once

#include "core/foundation/style/color.h"

#include <QString>

namespace quimbel {

/// What identifies a folio to the user: its rank, its name or its own number.
enum class TGestionNumeroFolio : std::uint8_t { gnfOrdre, gnfNom, gnfNumero };

constexpr TGestionNumeroFolio lastOf(TGestionNumeroFolio)
{
    return TGestionNumeroFolio::gnfNumero;
}

QString TexteGestionNumeroFolio(TGestionNumeroFolio mode);
/// The background of a panel that shows the mode.
TColor CouleurSelonGestionNumeroFolio(TGestionNumeroFolio mode);

enum class TCodeFormatFolio : std::uint8_t {
    f_,      ///< 03
    f_space, ///< Folio 3
    f_2p,    ///< Folio: 3
    f_qh01,
    f_qh11,
    f_qh12,
    f_qh13,
    f_qh14,
};

/// Names a folio by its rank.
QString TexteFolioSelonCode(int index, TCodeFormatFolio code);

} // namespace quimbel
