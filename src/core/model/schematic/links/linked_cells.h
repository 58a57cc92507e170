#pragma once

#include <QString>

// The values that the texts of a schematic take from its linked workbook.

namespace quimbel {

class TSchema;
struct TLiaisonXLS;
struct TLienXLS;
struct Workbook;

/// The workbook's path on this machine, whether it exists or not.
QString LiaisonXLS_Fichier(const TSchema& schema);
bool LiaisonXLS_ExisteDansDossierKVS(const TSchema& schema);
bool LiaisonXLS_IsPermanente(const TLiaisonXLS& link);
bool LiaisonXLS_IsSurDemande(const TLiaisonXLS& link);
bool LiaisonXLS_IsDefinie(const TLiaisonXLS& link);

struct CellLookup {
    QString text; ///< The error text when it `failed`.
    bool failed = false;
};

/// The cell that a link such as "#Tarif#B12" or "#@Prix" names. The workbook may be null.
CellLookup lookUpCell(const Workbook* workbook, const QString& link, bool formatted);

/// The value of a link by cell name, when the schematic's link is permanent. `link` takes the
/// sheet, the column and the line where the name lies, and a missing sheet as the name of its
/// error, with column and line -1.
QString TexteLienXLSNom(const TSchema& schema, const QString& text, const Workbook* workbook,
                        TLienXLS& link);

/// What any text shows: itself, unless it is a link and the schematic's link is permanent.
QString TexteLienXLS(const TSchema& schema, const QString& text, const Workbook* workbook);

} // namespace quimbel
