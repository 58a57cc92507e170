#pragma once

#include "core/model/product/cable_product.h"

#include <QString>

namespace quimbel {

enum class TTypeFormatage { tfNone, tfMsJetMDB, tfMsSQLServeur, tfSQLite };

constexpr TTypeFormatage lastOf(TTypeFormatage)
{
    return TTypeFormatage::tfSQLite;
}

/// What the settings of both bases have.
struct DatabaseOptions {
    QString ConnectionString; ///< Its password is kept in the keyring, not in the options file.
    TTypeFormatage TypeFormatage = TTypeFormatage::tfSQLite;
    struct Permanent {
        bool Active = false; ///< The connection is opened at start-up, for linked fields.
        bool operator==(const Permanent&) const = default;
    } BasePermanente;

    bool operator==(const DatabaseOptions&) const = default;
};

struct TOptionZVBProduit : DatabaseOptions {
    QString NomTableClasse = "ZV_TABLECLASSE";
    bool ActualiserDate = true;

    bool operator==(const TOptionZVBProduit&) const = default;
};

struct TOptionZVCCable : DatabaseOptions {
    bool UseMemeBaseZVB = true; ///< The cables are in the product base.
    QString NomTableCable = "CABLE";
    CableColumnNames NomColonne;

    bool operator==(const TOptionZVCCable&) const = default;
};

/// Whether the program's options file says anything of the product base.
bool isProductBaseConfigured();

/// From and to the program's options file. Without their section, the settings lead to a file of
/// the user's "Base" folder.
TOptionZVBProduit LireOptionZVBProduit();
void EcrireOptionZVBProduit(const TOptionZVBProduit& options);
TOptionZVCCable LireOptionZVCCable();
void EcrireOptionZVCCable(const TOptionZVCCable& options);

} // namespace quimbel
