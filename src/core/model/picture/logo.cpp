/*
 * Loads, sizes and describes the pictures placed on folios, and runs checks and link changes over
 * a whole list of them. Each picture takes its file handling from TCustomLogo, whose FichierValide
 * and decoded picture the sizing, texts and counts here read.
 */
#include "core/model/picture/logo.h"

#include "core/foundation/text/number_text.h"
#include "core/model/folio/folio_numbering.h"

namespace quimbel {

namespace {

QString TexteTransparencePNG(Transparency mode)
{
    return QStringList{"ptmNome", "ptmBit", "ptmPartial"}.value(int(mode));
}

} // namespace

// L and H stay as given whether or not the file loads; a failed load shows only in FichierValide.
TLogoQH::TLogoQH(int width, int height, const QString& file, int folio) : L(width), H(height)
{
    Folio = folio;
    Fichier = file;
    ChargerFichier();
}

void TLogoQH::InitTaille()
{
    // Each pixel becomes 10 units, so 640 by 480 pixels give L = 6400, H = 4800 and a Prop_Ori of
    // about 1.333. Without a picture, L and H stay and the ratio comes from them; a zero H leaves
    // the ratio alone.
    constexpr int pixelSide = 10;
    if (!Gra().isNull()) {
        L = checkedMul(pixelSide, Gra().size().width());
        H = checkedMul(pixelSide, Gra().size().height());
    }
    if (H != 0)
        Prop_Ori = double(L) / H;
}

TPoint TLogoQH::Angle(int corner) const
{
    // Corners 2 and 3 add the width, 3 and 4 the height. Corner 1, like a number outside 1 to 4,
    // gives Pos itself.
    return Pos + TPoint{corner == 2 || corner == 3 ? L : 0, corner == 3 || corner == 4 ? H : 0};
}

QString TLogoQH::TexteInfo(const QString& folioText) const
{
    if (!FichierValide)
        return tr("Erreur: ") + Fichier;

    QString text =
        tr("%1, Valide=%2, L=%3mm, H=%4mm, Proportion=%5(%6), %7")
            .arg(Fichier, TexteBooleen(FichierValide, BooleanWords::VraiFaux), millimetreText(L),
                 millimetreText(H), TexteBooleen(Prop_Garder, BooleanWords::ON),
                 ReelEnTexte(3, Prop_Ori), folioText);
    if (IsPNG()) {
        const Transparency mode = Gra().transparency();
        text += tr(", Transparence: %1, %2")
                    .arg(TexteBooleen(mode != Transparency::None), TexteTransparencePNG(mode));
    }
    return text;
}

int TListLogoQH::VerifierFichierImage(const QString& documentPath, const QString& titleBlockInfo,
                                      PictureReport& report)
{
    int failures = 0;
    for (TLogoQH& logo : *this) {
        const QString place =
            tr("Folio %1: ").arg(TexteFolioSelonCode(logo.Folio, TCodeFormatFolio::f_));
        if (!logo.VerifierFichierImage(documentPath, place + titleBlockInfo, report))
            ++failures;
    }
    return failures;
}

int TListLogoQH::NbImageValide() const
{
    return int(std::ranges::count(*this, true, &TLogoQH::FichierValide));
}

void TListLogoQH::ListeImage(QStringList& paths) const
{
    for (const TLogoQH& logo : *this) {
        // FichierValide dates from the last load, so the disk is asked again in case the file has
        // gone since.
        if (logo.FichierValide && logo.FichierExiste() && !paths.contains(logo.localPath()))
            paths << logo.localPath();
    }
}

Selection<TLogoQH> TListLogoQH::ModifierLien(const QString& oldFile, const QString& newFile)
{
    const auto linked = select([&](const TLogoQH& logo) {
        return logo.Fichier.compare(oldFile, Qt::CaseInsensitive) == 0;
    });
    // Only the link text changes. The decoded picture and FichierValide still describe the old
    // file until the returned pictures are loaded again.
    for (TLogoQH* logo : linked)
        logo->Fichier = newFile;
    return linked;
}

void TListLogoQH::sortByFolio()
{
    sort([](const TLogoQH& a, const TLogoQH& b) { return a.Folio < b.Folio; });
}

} // namespace quimbel
