#pragma once

#include "project_printer/project/folio_entry_list.h"

namespace quimbel::tessup {

/// One document of the project.
struct TFichierFusion {
    QString Fichier; ///< Empty when the project has no document of this kind.
    bool LectureOK = false;
    bool FichierSale = false; ///< Changed here by its page setup or its texts.

    static void fields(auto& line, auto& self)
    {
        line(self.Fichier, self.LectureOK);
        line.reserved(2);
    }
};

inline constexpr QStringView projectFileExtension = u".zvp";

/// A schematic, a cabinet and the order in which their folios print. Each folio of an open
/// document stands in one of the three lists.
class TFusion {
public:
    QString FileName;
    TFichierFusion FichierSch;
    TFichierFusion FichierArm;
    TListFolioFusion LFusionSch; ///< Schematic folios that are not in the merged order.
    TListFolioFusion LFusionArm; ///< Cabinet folios that are not in the merged order.
    TListFolioFusion LFusion;    ///< The merged order.

    TFusion() { Init(); }
    TFusion(TFusion&&) = default;
    TFusion& operator=(TFusion&&) = default;
    virtual ~TFusion() = default;

    /// Forgets both documents; the lists and the name stay.
    void Init();
    void FreeClearListe();

    /// Atomic, in the suite's encoding; throws an Error that names the file.
    void EcrireFichier() const;
    /// Reads `FileName` into the lists, after what they hold. A damaged file is an Error that
    /// names the file and the line, and then nothing has changed.
    void LireFichier();

    TListFolioFusion& sideList(TNatureFolio nature)
    {
        return nature == TNatureFolio::nfSchema ? LFusionSch : LFusionArm;
    }
    TFichierFusion& fichier(TNatureFolio nature)
    {
        return nature == TNatureFolio::nfSchema ? FichierSch : FichierArm;
    }
    void ActualiserChampTFolio(const FolioDocument* schema, const FolioDocument* armoire);
};

/// The lines of the project file.
QString projectText(const TFusion& project);

} // namespace quimbel::tessup
