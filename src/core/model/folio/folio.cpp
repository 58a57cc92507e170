/*
 * Holds the page layout of a folio and derives its geometry, symbol places and descriptive texts.
 * Page size, margins, insets and ruler bands are the stored values; the frame, the usable area and
 * the centre are computed from them on each call. The working area and the ruler extents are
 * stored results, so they must be recalculated after a change to the page: size first, then
 * working area, then rulers. The folio's order is also copied into its title block and symbols.
 */
#include "core/model/folio/folio.h"

#include "core/foundation/desktop/system_info.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/printer_page.h"
#include "core/foundation/text/number_text.h"
#include "core/model/object/fonts.h"

namespace quimbel {

TFolio::TFolio(const TFolio&) = default;
TFolio::TFolio(TFolio&&) noexcept = default;
TFolio& TFolio::operator=(const TFolio&) = default;
TFolio& TFolio::operator=(TFolio&&) noexcept = default;
TFolio::~TFolio() = default;

bool TFolio::operator==(const TFolio&) const = default;

namespace {

constexpr int defaultFrameInset = 500;
constexpr int footerHeight = 4000;
constexpr int paperFormatField = 38;
constexpr int backgroundNameField = 42;

QString paperText(const TFolio& folio)
{
    return TexteDimFormat(folio.DimFormat) + " " + TexteOrientationPage(folio.Orientation);
}

} // namespace

TSymboleSupport::TSymboleSupport()
{
    Symbole.Champ[1].Visible = false;
    Symbole.Champ[2].Visible = false;
}

TFolio::TFolio()
{
    // The order matters: the working area and the rulers are both measured from the page size set
    // first.
    AffecterDimPage();
    CalculerDimTravail();
    CalculerCadreRepere();
}

TFolio::TFolio(const QString& name, const QString& number, int order, int model)
    : Nom(name), Numero(number), Modele(model)
{
    // The printer's page supplies the margins and a first size. Once the orientation is set to
    // portrait, the second call replaces that size by the one of the format, if the format has
    // one.
    AffecterDimPage(defaultPrinterPage());
    Orientation = TPrinterOrientation::poPortrait;
    AffecterDimPage();
    CalculerDimTravail();
    CalculerCadreRepere();
    SetOrdre(order);
}

// The title block's lists and the support symbols carry the folio's order themselves, so Ordre
// must be changed through here to keep them in step.
void TFolio::SetOrdre(int order)
{
    Ordre = order;
    LCartoucheDst.ChangerTousDeFolio(order);
    LCartoucheTex.ChangerTousDeFolio(order);
    LCartoucheLog.ChangerTousDeFolio(order);
    for (TSymboleSupport& support : SymboleSupport)
        support.Symbole.setFolio(order);
}

void TFolio::Assign(const TFolio& source)
{
    Nom = source.Nom;
    Numero = source.Numero;
    // The insets come along with the layout, so the rulers copied next already have extents that
    // fit. The order, the title block and the support symbols are not copied.
    CopierMiseEnPage(source);
    CH = source.CH;
    CG = source.CG;
    Verrou = source.Verrou;
}

TPage TFolio::Page() const
{
    return {DimPage.X, DimPage.Y, MargeH, MargeB, MargeD, MargeG, Orientation};
}

void TFolio::AffecterDimPage(const TPage& page)
{
    DimPage = {page.X, page.Y};
    MargeH = page.mH;
    MargeB = page.mB;
    MargeD = page.mD;
    MargeG = page.mG;
    Orientation = page.Orientation;
}

void TFolio::AffecterDimPage()
{
    // The size of a format is given upright and turned for landscape: (21000, 29700) becomes
    // (29700, 21000). A format without a size leaves the page as it is.
    if (const auto size = DimensionsDimFormat(DimFormat))
        DimPage = Orientation == TPrinterOrientation::poPortrait ? *size : TPoint{size->Y, size->X};
}

void TFolio::CalculerDimTravail()
{
    // A stored result: a page 21000 wide with side margins of 500 leaves 20000, and a later change
    // of page or margins needs another call.
    DimTravail = PosMargeBD() - PosMargeHG();
}

// The rulers are left out; a caller that wants them copies CH and CG as well.
void TFolio::CopierMiseEnPage(const TFolio& source)
{
    AffecterDimPage(source.Page());
    DimTravail = source.DimTravail;
    DimFormat = source.DimFormat;
    Modele = source.Modele;
    ModelePerso = source.ModelePerso;
    Encadre = source.Encadre;
    AutourHaut = source.AutourHaut;
    AutourBas = source.AutourBas;
    AutourDroit = source.AutourDroit;
    AutourGauche = source.AutourGauche;
}

// Starts again from fresh rulers and standard insets, so whatever was customised in them is lost.
void TFolio::SetModele(int model)
{
    Modele = model;
    ModelePerso = false;
    CH = TCadreRepere(TTipeRepereCadre::tLettre);
    CG = TCadreRepere(TTipeRepereCadre::tChiffre);
    AutourHaut = AutourDroit = AutourGauche = defaultFrameInset;
    AutourBas = model == twoBandsAndFooter ? footerHeight : defaultFrameInset;
    Encadre = model != noFrame;
    // The second band is shown only where the first is: noFrame and outlineOnly have neither,
    // twoBands and twoBandsAndFooter the first alone, and other models both.
    CH.V1 = CG.V1 = model != noFrame && model != outlineOnly;
    CH.V2 = CG.V2 = CH.V1 && model != twoBands && model != twoBandsAndFooter;
    fitRulers();
}

void TFolio::CalculerCadreRepere()
{
    // A customised layout keeps its insets and bands, and only the extents are fitted again.
    if (ModelePerso)
        fitRulers();
    else
        SetModele(Modele);
}

// CH runs along X and CG along Y, each between the inner corners of the frame. Those corners
// depend on the insets and bands, which must be set before.
void TFolio::fitRulers()
{
    const TPoint first = PosOrigineCadreHG();
    const TPoint last = PosOrigineCadreBD();
    CH.setExtent(first.X, last.X);
    CG.setExtent(first.Y, last.Y);
}

void TFolio::CopierCadreRepere(const TFolio& source)
{
    CH = source.CH;
    CG = source.CG;
    // For a standard model this rebuilds the rulers from the model, so the copied ones remain only
    // in a customised layout.
    CalculerCadreRepere();
}

TTaille TFolio::pageBox() const
{
    return TailleDeuxPoints(pageOrigin, pageOrigin + DimPage);
}

TTaille TFolio::frameBox() const
{
    // On a page of 21000 by 29700 with insets of 500, the box runs from (500, 500) to (20500,
    // 29200), counted from the page origin.
    const TPoint first = pageOrigin + TPoint{AutourGauche, AutourHaut};
    const TPoint last = pageOrigin + DimPage - TPoint{AutourDroit, AutourBas};
    return {first.X, first.Y, last.X, last.Y};
}

TPoint TFolio::PosMargeHG() const
{
    return pageOrigin + TPoint{MargeG, MargeH};
}

TPoint TFolio::PosMargeBD() const
{
    return pageOrigin + DimPage - TPoint{MargeD, MargeB};
}

TPoint TFolio::PosOrigineCadreHG() const
{
    // The bands are taken crosswise: CG stands at the side and uses up width, CH lies along the
    // top and uses up height.
    return frameBox().Min() + TPoint{CG.firstBand(), CH.firstBand()};
}

TPoint TFolio::PosOrigineCadreBD() const
{
    return frameBox().Max() - TPoint{CG.secondBand(), CH.secondBand()};
}

int TFolio::LargeurUtile() const
{
    return (PosOrigineCadreBD() - PosOrigineCadreHG()).X;
}

int TFolio::HauteurUtile() const
{
    const int height = (PosOrigineCadreBD() - PosOrigineCadreHG()).Y;
    const auto titleBlock = MesurerCartouche();
    // The title block is taken off only when it is lower than the frame, so its height cannot
    // bring the result to zero or below.
    return titleBlock && titleBlock->height() < height ? height - titleBlock->height() : height;
}

// The origin is counted from the page's corner, not from the frame. The result is negative when it
// lies beyond the frame's right side.
int TFolio::LargeurDisponible(TPoint origin) const
{
    return (PosOrigineCadreBD() - pageOrigin - origin).X;
}

int TFolio::HauteurDisponible(TPoint origin) const
{
    const auto titleBlock = MesurerCartouche();
    // Unlike HauteurUtile, this takes off the title block whatever its height, so the result can
    // be negative.
    return checkedSub((PosOrigineCadreBD() - pageOrigin - origin).Y,
                      titleBlock ? titleBlock->height() : 0);
}

TPoint TFolio::Centre() const
{
    return {PosOrigineCadreHG().X + LargeurUtile() / 2, PosOrigineCadreBD().Y - HauteurUtile() / 2};
}

TPoint TFolio::anchorOf(TSituationSupport situation, TPoint offset) const
{
    if (situation == TSituationSupport::ssCentre)
        return Centre();
    // The offset counts for ssFixeXY alone; other situations place at the inner corner of the
    // frame.
    return PosOrigineCadreHG() + (situation == TSituationSupport::ssFixeXY ? offset : TPoint{});
}

double TFolio::RapportDimXY() const
{
    // A page without a size counts as square, which avoids a division by zero here and in
    // SetDimCanvasApercu.
    return DimPage.X > 0 && DimPage.Y > 0 ? double(DimPage.X) / DimPage.Y : 1;
}

// Gives the longer side of the page the length asked for and keeps the proportions: with 200, a
// page of 29700 by 21000 gives (200, 141), and the same page upright (141, 200).
TPoint TFolio::SetDimCanvasApercu(int longerSide) const
{
    if (DimPage.Y < DimPage.X)
        return {longerSide, roundToInt(longerSide / RapportDimXY())};
    return {roundToInt(longerSide * RapportDimXY()), longerSide};
}

int TFolio::SymboleSupportLibre() const
{
    const auto slot = std::ranges::find_if(
        SymboleSupport, [](const TSymboleSupport& s) { return s.Symbole.IsVide(); });
    // The first slot with an empty symbol, or -1 when all are taken.
    return slot != SymboleSupport.end() ? int(slot - SymboleSupport.begin()) : -1;
}

void TFolio::PositionnerSymboleSupport(int slot)
{
    // A slot outside the array throws.
    TSymboleSupport& support = SymboleSupport.at(slot);
    support.Symbole.Positionner(anchorOf(support.Situation, {support.X, support.Y}));
}

void TFolio::PositionnerSymboleSupport()
{
    for (int slot = 0; slot < std::ssize(SymboleSupport); ++slot)
        PositionnerSymboleSupport(slot);
}

void TFolio::CopierSymboleSupport(const TFolio& source)
{
    SymboleSupport = source.SymboleSupport;
    // The copied symbols still carry the order of the source folio, so this folio's own is applied
    // to them again.
    SetOrdre(Ordre);
}

void TFolio::InitIndiceRevision_User()
{
    const QString user = NomUtilisateur();
    InfoRevision = {user, user, user};
}

void TFolio::visitFonts(const FontVisitor& visit)
{
    visitFrameFonts(visit);
    Fonts(LCartoucheTex).visit(visit);
    visitSupportFonts(visit);
}

void TFolio::visitFrameFonts(const FontVisitor& visit)
{
    const QString nature = tr("Folio ") + Nom;
    visit({CH.Police, nature, tr("Cadre repère haut/bas"), pageOrigin, Ordre});
    visit({CG.Police, nature, tr("Cadre repère droite/gauche"), pageOrigin, Ordre});
}

void TFolio::visitSupportFonts(const FontVisitor& visit)
{
    for (TSymboleSupport& support : SymboleSupport)
        Fonts(support.Symbole).visit(visit);
}

QString TFolio::TextePublic_sansGNF() const
{
    return tr("Folio: %1 - ").arg(Ordre + 1) + Nom;
}

QString TFolio::TextePublic_QH() const
{
    return tr("Feuille %1 - ").arg(Ordre + 1) + Nom;
}

QString TFolio::TexteDimension(int fieldCode) const
{
    const QString size = millimetreText(DimPage.X) + " x " + millimetreText(DimPage.Y) + " mm";
    // Field 38 gives the name of the format and 39 the size; another code falls outside the list
    // and gives an empty text.
    return QStringList{TexteDimFormat(DimFormat), size}.value(fieldCode - paperFormatField);
}

QString TFolio::TexteChampDynDxfDwgAP(int fieldCode) const
{
    if (!IsDxfDwgAPDefini())
        return tr("Fichier Dxf/Dwg d'arrière-plan non défini");
    const QString& path = DxfDwgAP.Fichier;
    // Fields 42, 43 and 44 give the file name, the folder and the full path; other codes give an
    // empty text.
    const QStringList texts{fileNameOf(path), folderOf(path), path};
    return texts.value(fieldCode - backgroundNameField);
}

QString TFolio::TexteInfo(int code) const
{
    if (code == 0) {
        const QString margins =
            QString("%1, %2, %3, %4, ").arg(MargeH).arg(MargeB).arg(MargeD).arg(MargeG);
        // The texts are filled in by a single call, so a percent sign and digit in the folio's
        // name are not taken for a placeholder.
        return tr("Ordre: %1, Numéro: %2, Nom: %3, %4, Taille=%5, Marge=%6")
            .arg(QString::number(Ordre + 1), Numero, Nom, paperText(*this),
                 TexteCoordonnees(DimPage), margins);
    }
    if (code != 1)
        return {};
    return tr("Modèle=%1, AutourH=%2, AutourB=%3, AutourD=%4, AutourG=%5")
        .arg(ModelePerso ? tr("personnalisé") : QString::number(Modele))
        .arg(AutourHaut)
        .arg(AutourBas)
        .arg(AutourDroit)
        .arg(AutourGauche);
}

QString TFolio::TexteInfo(const TCompositionNomFolio& parts) const
{
    QStringList words;
    if (parts.Index)
        words << QString::number(Ordre);
    if (parts.Numero)
        words << Numero;
    if (parts.Nom)
        words << Nom;
    // The paper is added after the joining, so it follows in brackets without a dash, even when no
    // other part is chosen.
    return words.join(" - ") + (parts.Format ? " ( " + paperText(*this) + " )" : QString());
}

} // namespace quimbel
