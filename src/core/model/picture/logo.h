#pragma once

#include "core/foundation/line_format/line_reader.h"
#include "core/model/object/folio_list.h"
#include "core/model/picture/picture_file.h"

namespace quimbel {

/// A picture on a folio or in a title block. `Pos` is its top left corner.
class TLogoQH : public TCustomPF, public TCustomLogo {
public:
    int L = 0;
    int H = 0;

    TLogoQH() = default;
    explicit TLogoQH(int folio) { Folio = folio; }
    /// Loads the file.
    TLogoQH(int width, int height, const QString& file, int folio);

    bool operator==(const TLogoQH&) const = default;

    /// Sizes it at ten pixels to the millimetre.
    void InitTaille();
    TTaille CalculerTaille() const { return {Pos.X, Pos.Y, Angle(3).X, Angle(3).Y}; }
    /// The corners 1 to 4, clockwise from the top left one.
    TPoint Angle(int corner) const;

    /// Ends the name of an exported copy.
    QString TaillePourFichier() const { return QString("_%1_%2").arg(L).arg(H); }
    QString TexteInfo(const QString& folioText) const;

    static void fields(auto& line, auto& self)
    {
        constexpr double thousandths = 1000;
        int proportion = roundToInt(self.Prop_Ori * thousandths);
        line(self.Pos, self.L, self.H, self.Fichier, self.Prop_Garder, proportion, self.Folio);
        line.reserved();
        if constexpr (isReading<decltype(line)>) {
            self.Prop_Ori = proportion / thousandths;
            self.ChargerFichier();
        }
    }
};

class TListLogoQH : public TListObjetAF<TLogoQH> {
public:
    /// Returns how many pictures stay without a usable file. `titleBlockInfo` follows the folio's
    /// number in the report.
    int VerifierFichierImage(const QString& documentPath, const QString& titleBlockInfo,
                             PictureReport& report);
    int NbImageValide() const;
    /// Adds the paths of the valid pictures that the list lacks.
    void ListeImage(QStringList& paths) const;
    /// Returns the pictures that were pointed at the new file.
    Selection<TLogoQH> ModifierLien(const QString& oldFile, const QString& newFile);
    void sortByFolio();
};

} // namespace quimbel
