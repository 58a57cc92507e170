#pragma once

#include "core/foundation/options/output_options.h"
#include "core/foundation/options/recent_files.h"
#include "core/foundation/settings/ini_fields.h"
#include "core/foundation/style/color.h"
#include "core/render/cabinet/cabinet_print_order.h"

#include <array>

namespace quimbel::tessup {

inline constexpr int schematicColorCount = 11;
inline constexpr int cabinetColorCount = 15;
inline constexpr int recentProjectCount = 3;

using SchematicColors = std::array<TColor, schematicColorCount>;
using CabinetColors = std::array<TColor, cabinetColorCount>;

SchematicColors InitialiserCouleursSchemaZVP();
CabinetColors InitialiserCouleursArmoireZVP();

/// Which colour of each table plays each role in previews and prints.
enum ColorIndex { contourColor = 1, pinColor = 2, miniDrawingColor = 3 };

/// Tessup's settings, kept in its options file. The member initialisers are the defaults.
struct TOption {
    SchematicColors SchemaCouleur = InitialiserCouleursSchemaZVP();
    CabinetColors ArmoireCouleur = InitialiserCouleursArmoireZVP();
    int Espace1 = 100; ///< Between an object and a dimension's attachment lines, in 1/100 mm.
    int Espace2 = 200; ///< How far those lines reach past the dimension line.
    int OngletActif = 0;
    /// Only the first three places are kept.
    TListDernierFichier DernierFichier;
    bool UseDusquel = false;

    /// The printing methods, and in `Ordre` the schematic's print order.
    TOptionImpression Impression;
    CabinetPrintOrder OrdreArm = defaultCabinetPrintOrder;

    bool JonctionMultiplier = false;
    double JonctionCoef = 1.0;
    QString DossierDXF; ///< Where CAD files go.
    bool AfficherApercuIntro = true;

    bool operator==(const TOption&) const = default;

    static void keys(auto& ini, auto& self)
    {
        ini.section("Preference");
        ini("OngA", self.OngletActif);
        for (int place = 0; place < recentProjectCount; ++place)
            ini(numberedKey("DerF", place + 1), self.DernierFichier.Fichier.at(place));
        ini("useZVB", self.UseDusquel);
        ini.section("CouleurSch");
        for (int index = 0; index < schematicColorCount; ++index)
            ini(numberedKey("ncolor", index), self.SchemaCouleur.at(index));
        ini.section("OrdreImpressSch");
        for (int position = 0; position < int(self.Impression.Ordre.size()); ++position)
            ini(numberedKey("OrdreImp", position), self.Impression.Ordre.at(position));
        ini.section("CouleurArm");
        for (int index = 0; index < cabinetColorCount; ++index)
            ini(numberedKey("ncolor", index), self.ArmoireCouleur.at(index));
        ini.section("OrdreImpressArm");
        for (int position = 0; position < int(self.OrdreArm.size()); ++position)
            ini(numberedKey("OrdreImp", position), self.OrdreArm.at(position));
        ini.section("Arm");
        ini("E1", self.Espace1);
        ini("E2", self.Espace2);
        ini.section("Preference");
        ini("methv", self.Impression.TexteVertical);
        ini("methbmp", self.Impression.ImageBMP);
        ini("methjpg", self.Impression.ImageJPG);
        ini("methpng", self.Impression.ImagePNGnt);
        ini("methpngtr", self.Impression.ImagePNGtr);
        ini("methsvg", self.Impression.ImageSVG);
        ini("jonctionIM", self.JonctionMultiplier);
        ini("jonctionIC", self.JonctionCoef);
        ini("dir_dxf", self.DossierDXF);
        ini("AperçuIntro", self.AfficherApercuIntro);
    }
};

/// The defaults, with the CAD folder of the suite's settings.
TOption InitialiserOptionsDefautZVP();
/// A missing file gives the defaults, written at once.
TOption LireOptionsZVP();
/// Throws Error when the file cannot be written.
void EnregistrerOptionsZVP(const TOption& options);

/// A path equal, in any letter case, to one of the three leaves them; else it comes first.
void AjouterProjetRecent(TOption& options, const QString& path);

} // namespace quimbel::tessup
