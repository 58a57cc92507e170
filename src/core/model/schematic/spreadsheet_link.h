#pragma once

#include <QString>

#include <cstdint>

namespace quimbel {

/// A permanent link shows the cells' present contents; one on demand keeps the last ones read.
enum class TNatureLiaisonXLS : std::uint8_t { nxlsNonDefinie, nxlsPermanente, nxlsSurDemande };
/// The workbook lies in the schematic's folder, or anywhere.
enum class TEmplacementXLS : std::uint8_t { exlsSchema, exlsAutre };

constexpr TNatureLiaisonXLS lastOf(TNatureLiaisonXLS)
{
    return TNatureLiaisonXLS::nxlsSurDemande;
}

constexpr TEmplacementXLS lastOf(TEmplacementXLS)
{
    return TEmplacementXLS::exlsAutre;
}

QString TexteNatureLiaisonXLS(TNatureLiaisonXLS nature);
QString TexteEmplacementLiaisonXLS(TEmplacementXLS place);

/// The workbook whose cells the texts of a schematic may show.
struct TLiaisonXLS {
    bool Active = false;
    QString FileName;
    TNatureLiaisonXLS Nature = TNatureLiaisonXLS::nxlsNonDefinie;
    TEmplacementXLS Emplacement = TEmplacementXLS::exlsSchema;
    bool IsTextFormated = false; ///< Cells give their formatted text, not their raw value.

    bool operator==(const TLiaisonXLS&) const = default;
};

} // namespace quimbel
