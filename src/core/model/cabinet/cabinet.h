#pragma once

#include "core/model/cabinet/cabinet_folio.h"
#include "core/model/cabinet/cabinet_header.h"
#include "core/model/cabinet/duct.h"
#include "core/model/cabinet/equipment_list.h"
#include "core/model/cabinet/rail.h"
#include "core/model/cabinet/reserved_zone.h"
#include "core/model/document/folio_document.h"

namespace quimbel {

/// A cabinet: plates on folios, with rails, ducts, reserved zones and the equipment mounted on
/// them, and the list of equipment that a schematic asked for.
///
/// A plain value. Its file is in file/, its block in block/, and its operations in the modules
/// beside it and in model/document.
class TArmoire final : public FolioDocument {
public:
    /// What a cabinet window holds, by the extension of its file.
    enum class TTypeDuFichier : quint8 {
        tfErreur,
        tfArmoire,
        tfModeleMKMO,
        tfModeleKVM, ///< A schematic model as a template: the window says so, not the name.
    };

    TListFolioMK ListFo;
    TListRail ListR;
    TListGoulotte ListG;
    TListZoneReserve ListZr;
    TListMkli ListMkli; ///< On no folio.
    TArmDiv0 Dive0;
    /// The program's option, not saved: how dimensions of drawings are laid out.
    TOptionCotation OptionCotation;

    // Out of line: inlined, they would be compiled anew, with all the lists, in every file.
    TArmoire();
    TArmoire(const TArmoire&);
    TArmoire(TArmoire&&) noexcept;
    TArmoire& operator=(const TArmoire&);
    TArmoire& operator=(TArmoire&&) noexcept;
    ~TArmoire() override;

    /// The file's name is not compared.
    bool operator==(const TArmoire& other) const;

    std::any header() const override;
    void setHeader(const std::any& header) override;
    bool hasHeader(const std::any& header) const override;
    /// The folios, the placed objects, the revisions and the equipment list.
    std::vector<AnyList*> lists() override;

    using FolioDocument::folios;
    using FolioDocument::settings;
    TListFolio& folios() override { return ListFo; }
    DocumentHeader& settings() override { return Dive0; }
    DimensionStyle dimensionStyle() const override { return OptionCotation; }
    void setDimensionStyle(const TOptionCotation& style) override { OptionCotation = style; }

    TFolioMK& folioMK(int index) { return ListFo[index]; }
    const TFolioMK& folioMK(int index) const { return ListFo[index]; }
    TFolioMK* FolioActifMK();
    const TFolioMK* FolioActifMK() const;
    /// The factor at which a folio's rails and ducts are drawn; 1 for a folio that is not there.
    double EchelleFolio(int folio) const;
    /// The scale of folio 0; the cabinet must have one.
    double EchelleFolio1() const;

    TTypeDuFichier TypeDuFichier() const;

    std::unique_ptr<FolioDocument> clone() const override;
    std::unique_ptr<FolioBlock> createBlock() const override;
    std::unique_ptr<FolioDocument> readModel(const QString& fileName) const override;
    DocumentWords words() const override;

    bool namesLinkRoles() const override { return false; }
    bool choosesModelFolio() const override { return false; }
    /// " 0", " 1"... whether the user asked for numbers or not.
    QString tablePartSuffix(bool numbered, int part) const override;
    /// Its equipment goes back to the entries to place.
    void symbolRemoved(const TSymbole& symbol) override;
    TTaille extentOnFolio(const AnyFolioList& list, const TAvecFolio& object,
                          int folio) const override;

    /// Of a rail or a duct of this cabinet, at its folio's scale; else the object's own box.
    TTaille extentOf(const AnyFolioList& list, const TAvecFolio& object) const;

private:
    std::vector<AnyFolioList*> ownLists() override;
};

inline constexpr QStringView cabinetFileExtension = u".mkvu";
inline constexpr QStringView cabinetTemplateExtension = u".mkmo";

} // namespace quimbel
