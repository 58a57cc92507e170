#pragma once

#include "core/formats/image/picture.h"

#include <QStringList>

namespace quimbel {

/// What the check of a document's pictures has to tell.
struct PictureReport {
    QStringList lines;        ///< Three per finding, the last one empty.
    QStringList missingNames; ///< Sorted, each once.
};

/// A link to a picture file, with what was decoded from it.
class TCustomLogo {
public:
    QString Fichier;
    bool Prop_Garder = false; ///< Resizing keeps the proportions.
    double Prop_Ori = 0;      ///< Width over height of the picture itself.
    bool FichierValide = false;

    /// Null while the file is missing or cannot be decoded.
    const Picture& Gra() const { return decoded_.picture; }

    bool IsBMP() const { return Gra().kind() == PictureKind::Bitmap; }
    bool IsJPG() const { return Gra().kind() == PictureKind::Jpeg; }
    bool IsPNG() const { return Gra().kind() == PictureKind::Png; }
    bool IsSVG() const { return Gra().kind() == PictureKind::Svg; }
    bool IsFichierSVG() const { return pictureKindOf(Fichier) == PictureKind::Svg; }

    /// Where `Fichier` is on this machine, which may not be how it is written.
    QString localPath() const;
    bool FichierExiste() const;

    /// A file that is there but is no picture adds a line to `problems`.
    bool ChargerFichier(QStringList* problems = nullptr);

    /// Looks for a missing file beside the document. `place` starts the lines of the report.
    bool VerifierFichierImage(const QString& documentPath, const QString& place,
                              PictureReport& report);

    bool operator==(const TCustomLogo&) const = default;

protected:
    /// Loads the picture and changes nothing that the document stores.
    bool decode(QStringList* problems = nullptr);

private:
    /// Follows from the file, so it takes no part in comparisons.
    struct Decoded {
        Picture picture;

        bool operator==(const Decoded&) const { return true; }
    };

    Decoded decoded_;
};

} // namespace quimbel
