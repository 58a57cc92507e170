#pragma once

#include "core/foundation/settings/ini_fields.h"
#include "core/foundation/style/color.h"
#include "core/foundation/style/line_style.h"
#include "core/model/drawing_import/import_settings.h"

#include <QPoint>
#include <QString>

#include <array>
#include <optional>

namespace quimbel::bravik {

using quimbel::TCorresLigne;

constexpr int correspondenceCount = lineTypeCorrespondenceCount;
using CorrespondenceTable = LineTypeCorrespondences;

struct MacroOptions {
    /// Spreadsheet cells are taken with their formatting.
    bool Macro_Transformer_Liaison_XLS = false;
};

/// The workbook of the texts that a conversion may write.
struct TextListOptions {
    bool Generer = false;
    /// 0 alphabetical, 1 by folio, 2 by drawing file.
    int CodedeTri = 0;
    bool UnOngletParFolio = false;
    bool OuvrirXLSX = false;
};

/// Entry 1 colours the table to extract; entry 0 is kept for the files that hold it.
constexpr int tableColourEntry = 1;
constexpr int defaultDetection = 400;

/// Bravik's preferences, read when the program starts and written when it ends.
struct TOption {
    MacroOptions Macro;
    bool Afficher_Marge = true;
    bool Utiliser_TousLesCalques = true;
    TextListOptions ListeTexte;
    bool OuvrirXLS = false;
    std::array<TColor, 2> Couleur{TColor{0}, TColor{255}};
    QPoint PosToolTab{300, 200};
    bool VisToolSel = false;
    QPoint PosToolSel{500, 200};
    /// Hundredths of a millimetre.
    int Detection = defaultDetection;
    int OngletActif = 0;
    bool UseCorresLigne = true;
    QString NomPoliceTexte = "Arial";
    QString DernierFichierXLSOuvert;
    CorrespondenceTable CorresLigne = defaultCorrespondence();

    static CorrespondenceTable defaultCorrespondence();

    static void keys(auto& ini, auto& self)
    {
        ini.section("Preference");
        ini("macro1", self.Macro.Macro_Transformer_Liaison_XLS);
        ini("marge", self.Afficher_Marge);
        ini("calque", self.Utiliser_TousLesCalques);
        ini("lt1", self.ListeTexte.Generer);
        ini("oxls", self.OuvrirXLS);
        ini("lt2", self.ListeTexte.CodedeTri, {0, 2});
        ini("lt3", self.ListeTexte.UnOngletParFolio);
        ini("lt4", self.ListeTexte.OuvrirXLSX);
        ini.section("Couleur");
        for (int entry = 0; entry < int(self.Couleur.size()); ++entry)
            ini(numberedKey("ncolor", entry), self.Couleur[entry]);
        ini.section("Preference");
        pointKeys(ini, "ptt", self.PosToolTab);
        ini("vts", self.VisToolSel);
        pointKeys(ini, "pts", self.PosToolSel);
        ini("det", self.Detection);
        ini("ongA", self.OngletActif);
        ini("UseCorres", self.UseCorresLigne);
        ini("NomPolTex", self.NomPoliceTexte);
        ini("LastFileXLS", self.DernierFichierXLSOuvert);
        ini.section("Correspondance");
        for (int entry = 1; entry <= correspondenceCount; ++entry) {
            auto& row = self.CorresLigne[entry - 1];
            ini(numberedKey("Name", entry), row.Name);
            ini(numberedKey("Style", entry), row.StyloStyle);
        }
    }

private:
    static void pointKeys(auto& ini, const char* prefix, auto& point)
    {
        int x = point.x();
        int y = point.y();
        ini(QString(prefix) + "X", x);
        ini(QString(prefix) + "Y", y);
        if constexpr (std::remove_reference_t<decltype(ini)>::reading)
            point = QPoint(x, y);
    }
};

/// The macro workbook shipped as an example, beside the files that it uses.
QString exampleMacroPath();
/// Fills a record with the defaults, the line-type correspondence included.
void InitialiserOptionsZVE(TOption& options);
/// Empties the ten entries and sets "CONTINU" and "AXES"; the import uses them first.
void InitialiserCorrespondanceLignes(TOption& options);

/// The running program's record.
TOption& Option();
/// Reads the options file; a first start writes the defaults at once.
void ChargerOptionsZVE();
/// Throws Error when the file cannot be written.
void EnregistrerOptionsZVE();

/// The style of the first entry named exactly `name`; an empty name is never found.
std::optional<TStyloStyle> StyleLigneCorrespondant(const TOption& options, const QString& name);

} // namespace quimbel::bravik
