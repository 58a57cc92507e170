/*
 * Places or modifies a mini drawing, which is either a sign or a short text, and turns text
 * drawings into ordinary texts. The mode decides which pages show: placing hides the conversion,
 * and the conversion mode hides the drawing and has no picture. M() builds the drawing from the
 * controls for both the picture and apply(). apply() stores it first and converts afterwards, and
 * writes nothing when placing.
 */
#include "symbol_editor/dialogs/objects/mini_drawing_dialog.h"
#include "symbol_editor/dialogs/objects/preview_grid.h"

#include "core/editor/dialogs/drawing/object_preview.h"
#include "core/foundation/program/identity.h"
#include "core/model/symbol/symbol.h"
#include "core/render/drawing/outline_painter.h"
#include "core/render/symbol/mini_drawing_painter.h"
#include "core/render/symbol/pin_painter.h"
#include "core/widgets/controls/forbidden_characters.h"
#include "symbol_editor/options/options.h"

#include <QCheckBox>

namespace quimbel::plenor {

namespace {

const NumberOptions miniHeightEntry{.min = 0.01,
                                    .max = 100000,
                                    .value = 4,
                                    .step = 0.5,
                                    .decimals = 2,
                                    .unit = "mm",
                                    .defaultValue = 4};
constexpr int entryPoints = 10;
// The ratio 3.2 as two whole numbers, so that the width can be worked out without fractions.
constexpr int infiniteGainNumerator = 32;
constexpr int infiniteGainDenominator = 10;

QString miniDrawingTitle(TDlgActionMode mode)
{
    switch (mode) {
    case TDlgActionMode::aPlacer:
        return tr("Placer un mini dessin");
    case TDlgActionMode::aModifier:
        return tr("Modifier un mini dessin");
    default:
        return tr("Conversion des mini dessins");
    }
}

int textDrawings(const TSymbole& symbol)
{
    return int(std::ranges::count_if(symbol.LMd, &TMiniDessin::isText));
}

TTexte textOf(const TMiniDessin& drawing)
{
    TPolice font;
    font.Nom = symbolFontName.toString();
    // The text takes over the drawing's height, while its colour comes from the present options,
    // not from the drawing.
    font.Haut = drawing.Taille.Y;
    font.Angle = 0;
    font.Color = OptionSymbole.Couleur[ColorRole::miniDrawing];
    TTexte text(0, drawing.Pos, drawing.Text, drawing.Text, alignLeft, font);
    text.IndexChamp = -1;
    return text;
}

} // namespace

void convertMiniDrawings(TSymbole& symbol, bool all, int index)
{
    // Runs from the end because erasing moves the later drawings down. With three drawings and
    // index 1, erasing the second moves the third to place 1, which has already been visited;
    // going forward, it would be taken for the one asked for. The new texts are therefore added in
    // reverse order.
    for (int drawing = int(symbol.LMd.size()) - 1; drawing >= 0; --drawing) {
        // Signs are passed over even when all are asked for, and an index of -1 without all
        // converts nothing.
        if (!symbol.LMd[drawing].isText() || (!all && drawing != index))
            continue;
        symbol.LTe.push_back(textOf(symbol.LMd[drawing]));
        symbol.LMd.erase(symbol.LMd.begin() + drawing);
    }
}

TDlg05::TDlg05(SymbolHost& host, const TMiniDessin& drawing, TDlgActionMode mode, int index)
    : BasicDialog(host, "Dlg05", miniDrawingTitle(mode)), initial_(drawing), mode_(mode),
      index_(index)
{
    setHelpTopic("Dlg05_MiniDessin");
    addDrawingPage();
    addConversionPage();
    if (mode_ != TDlgActionMode::aAutre)
        showDrawing(drawing);
    if (mode_ == TDlgActionMode::aPlacer) {
        // What was chosen last time comes before the template.
        rememberState();
        pages()->setPageVisible(conversionPage_, false);
    } else if (mode_ == TDlgActionMode::aAutre) {
        pages()->setPageVisible(drawingPage_, false);
        pages()->setTitle(pages()->indexOf(conversionPage_), tr("Conversion"));
        pages()->setCurrentPage(conversionPage_);
        // There is no single drawing to convert in this mode, so only the box for all of them can
        // be used.
        convertThis_->setChecked(false);
        convertThis_->setEnabled(false);
    }
    // Added after the values are loaded, so filling the controls does not refresh a picture that
    // does not exist yet.
    if (mode_ != TDlgActionMode::aAutre)
        addPreview();
}

void TDlg05::addDrawingPage()
{
    const Form page = addPage(tr("Mini dessin"), "function-block");
    drawingPage_ = page.widget();
    const Form kind = page.group(tr("Mini dessin"));
    isSign_ = kind.radio("RB1", tr("Mini dessin"));
    QStringList signs;
    // The list is filled in the order of the enumeration, and showDrawing() and M() convert with a
    // shift of one. This needs mdTrigger to be 1 and the signs to follow without a gap.
    for (int sign = int(TMicroDessin::mdTrigger); sign <= int(TMicroDessin::mdInfini); ++sign)
        signs << miniDrawingName(TMicroDessin(sign));
    sign_ = kind.indented().combo("CB1", {}, signs).enabledBy(isSign_);
    isText_ = kind.radio("RB2", tr("Texte"));
    text_ = kind.indented().text("Edit1", {}, {.value = NomEditeur()}).enabledBy(isText_);
    text_->setFont(QFont(symbolFontName.toString(), entryPoints));
    height_ = page.group(tr("Taille")).number("SN1", tr("Hauteur"), miniHeightEntry);
}

void TDlg05::addConversionPage()
{
    const Form page = addPage(tr("Avancé"), "configure");
    conversionPage_ = page.widget();
    const Form group = page.group(tr("Conversion en texte"));
    group.label(tr("( Nombre de mini dessins \" texte \": %1 )").arg(textDrawings(host().symbol())))
        .named("Labc");
    convertThis_ = group.check("CBc1", tr("Convertir uniquement ce mini dessin"));
    convertAll_ = group.check("CBc2", tr("Convertir tous les mini dessins \" texte \" du symbole"));
}

void TDlg05::addPreview()
{
    const auto box = [this](const PaintOptions&) {
        const TTaille extent = M().CalculerTaille();
        return toRectF(extent.Min(), extent.Max());
    };
    const auto draw = [this](const PaintContext& context) { paintPreview(context); };
    preview_ =
        form().add(new ObjectPreview(host(), {box, draw, previewGridOf(host())}, {.value = 0.9}));
    onAnyChange(this, [this] { preview_->refresh(); });
}

void TDlg05::showDrawing(const TMiniDessin& drawing)
{
    if (drawing.isText()) {
        isText_->setChecked(true);
        text_->setText(drawing.Text);
        // Gives the sign list a selection, so that M() finds a sign if the user switches from text
        // to sign.
        sign_->setCurrentIndex(0);
    } else {
        isSign_->setChecked(true);
        sign_->setCurrentIndex(int(drawing.Dessin) - 1);
        // A sign has no text to convert, and convertMiniDrawings() would pass over it.
        convertThis_->setEnabled(false);
    }
    // A drawing without a height leaves the entry at its starting value of 4 mm.
    if (drawing.Taille.Y > 0)
        height_->setHundredths(drawing.Taille.Y);
}

/// When modifying, the drawing stands among the rest of the symbol.
void TDlg05::paintPreview(const PaintContext& context) const
{
    // The symbol's mini drawings are left out of these loops, so the edited one appears once, as
    // M() gives it, and not in its stored form as well.
    if (mode_ == TDlgActionMode::aModifier) {
        const TSymbole& symbol = host().symbol();
        for (const TZoneDessin& zone : symbol.LZo)
            paint(context, zone);
        for (const TContour& outline : symbol.LCo)
            paint(context, outline);
        for (const TArc& arc : symbol.LAr)
            paint(context, arc);
        for (const TCourbe& curve : symbol.LCb)
            paint(context, curve);
        for (const TBroche& pin : symbol.LBr)
            paint(context, pin, &symbol);
    }
    paint(context, M());
}

TMiniDessin TDlg05::M() const
{
    TMiniDessin drawing = initial_;
    const int height = height_->hundredths();
    drawing.Taille = {height, height};
    if (isText_->isChecked()) {
        drawing.Dessin = TMicroDessin::mdTexte;
        drawing.Text = text_->text();
        // Has to follow the lines above: Taille_X() takes no arguments, so it can only measure
        // from the kind, text and size the drawing already holds.
        drawing.Taille.X = drawing.Taille_X();
    } else {
        drawing.Dessin = TMicroDessin(sign_->currentIndex() + 1);
        if (drawing.Dessin == TMicroDessin::mdInfini)
            drawing.Taille.X = height * infiniteGainNumerator / infiniteGainDenominator;
    }
    return drawing;
}

bool TDlg05::convertsAll() const
{
    return convertAll_->isChecked();
}

bool TDlg05::validate()
{
    // Only a typed text can be refused: the conversion mode edits no drawing, and a sign comes
    // from a fixed list.
    if (mode_ == TDlgActionMode::aAutre || !isText_->isChecked())
        return true;
    if (text_->text().isEmpty())
        return refuse(tr("Le texte ne peut être vide."), text_);
    if (const QString fault = forbiddenCharacterFault(text_->text()); !fault.isEmpty())
        return refuse(fault, text_);
    return true;
}

void TDlg05::apply(DocumentEdit& edit)
{
    TSymbole& symbol = edit.document().symbol();
    // Stored before the conversion, so that the converted text is the one just typed. If the
    // drawing has become a sign, the conversion passes over it.
    if (mode_ == TDlgActionMode::aModifier)
        symbol.LMd.at(index_) = M();
    if (mode_ != TDlgActionMode::aPlacer && (convertsAll() || convertThis_->isChecked()))
        convertMiniDrawings(symbol, convertsAll(), index_);
}

} // namespace quimbel::plenor
