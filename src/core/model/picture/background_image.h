#pragma once

#include "core/foundation/line_format/line_reader.h"
#include "core/model/picture/picture_file.h"

namespace quimbel {

/// The one picture that a document shows behind all its folios.
class TImageAP : public TCustomLogo {
public:
    bool Visible = false;
    int Top = 0;
    int Left = 0;
    int Width = 0;
    int Height = 0;

    TImageAP() { Prop_Garder = true; }

    bool operator==(const TImageAP&) const = default;

    bool IsDefinie() const { return !Fichier.isEmpty(); }
    void AnnulerParUtilisateur() { *this = TImageAP(); }

    /// With `atScreenSize`, it takes the size that its pixels have on the screen.
    bool ChargerFichier(bool atScreenSize);
    /// Takes the size that the picture has at that many dots per inch.
    void MettreAEchelle(double resolutionX, double resolutionY);

    QString TaillePourFichier() const { return QString("_%1_%2").arg(Width).arg(Height); }
    /// Code 1 names the file, code 2 gives the settings.
    QString TexteInfo(int code) const;

    /// Whether a line is long enough to be read.
    static bool ParametreValide(QStringView line);

    static void fields(auto& line, auto& self)
    {
        line(self.Fichier, self.Left, self.Top, self.Width, self.Height, self.Visible);
        line.optional(self.Prop_Garder);
        line.reserved();
        if constexpr (isReading<decltype(line)>)
            self.decode();
    }
};

} // namespace quimbel
