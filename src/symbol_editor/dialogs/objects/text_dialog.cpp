/*
 * Edits one text of a symbol through a form. showText fills the controls from a TTexte and T()
 * goes the other way, building a fresh TTexte from them whenever the sample, the preview, apply or
 * saveState needs it, so the controls hold the one working state. The constructor creates the
 * controls, fills them, and only then listens for changes. In modifying mode apply writes the
 * result into the symbol and may spread parts of it to the other texts; in placing mode it writes
 * nothing, and the new text is read through T().
 */
#include "symbol_editor/dialogs/objects/text_dialog.h"

#include "core/editor/dialogs/drawing/object_preview.h"
#include "core/editor/dialogs/symbol/text_code_panel.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/program/program_profile.h"
#include "core/foundation/style/fonts.h"
#include "core/foundation/style/style_text.h"
#include "core/model/symbol/symbol.h"
#include "core/render/drawing/text_painter.h"
#include "core/render/folio/view_marks.h"
#include "core/widgets/controls/forbidden_characters.h"
#include "symbol_editor/dialogs/objects/preview_grid.h"

#include <QCheckBox>

namespace quimbel::plenor {

namespace {

// Typed in millimetres but exchanged with Police.Haut in hundredths: 3 mm is 300 there.
const NumberOptions textHeightEntry{
    .min = 1, .max = 255, .value = 3, .step = 0.5, .decimals = 2, .unit = "mm", .defaultValue = 3};
const NumberOptions textAngleEntry{
    .min = 0, .max = 360, .step = 5, .unit = "°", .defaultValue = 45};
constexpr int quarter = 90;

QString textTitle(TDlgActionMode mode)
{
    return mode == TDlgActionMode::aPlacer ? tr("Placer un texte") : tr("Modifier un texte");
}

} // namespace

TDlg105::TDlg105(SymbolHost& host, const TTexte& text, TDlgActionMode mode, int index)
    : BasicDialog(host, "Dlg105", textTitle(mode)), initial_(text), mode_(mode), index_(index)
{
    setHelpTopic("Dlg105_Texte");
    addTextGroup();
    const Form columns = form().row();
    const Form controls = columns.column();
    addFontGroup(controls);
    addLookGroup(controls);
    addPreview(columns);
    tieScopes();
    TTexte shown = text;
    // Placing starts from the font saveState kept last time, with the template's own font as the
    // fallback. Modifying shows the text's font untouched.
    if (isPlacing()) {
        rememberState();
        shown.Police = state().LirePoliceOuDefaut(text.Police);
    }
    // Filled before the change handlers below are connected, so T() is not read from half-filled
    // controls. The price is that the first analysis and the first sample have to be asked for by
    // hand at the end.
    showText(shown);
    onAnyChange(this, [this] {
        showSample();
        preview_->refresh();
    });
    connect(text_, &QLineEdit::textChanged, this,
            [this](const QString& words) { link_->analyse(words, nullptr); });
    link_->analyse(text_->text(), nullptr);
    showSample();
}

void TDlg105::addTextGroup()
{
    const Form row = addGroup(tr("Texte")).row();
    text_ = row.text("Edit1", {});
    row.button("BtnRAZ", tr("raz"), [this] { text_->clear(); });
    link_ = form().add(new FieldCodePanel(host(), {.refusesProductCode = true}), "PanInfo");
    link_->hide();
}

void TDlg105::addFontGroup(const Form& column)
{
    const Form group = column.group(tr("Police"));
    fontName_ = group.combo("ComboBox1", tr("Police"), availableFontNames());
    alignment_ = group.alignment("CBo2", tr("Alignement"));
    fontToAll_ = group.check("CBAP1", tr("Appliquer à tous les textes du symbole"));
    sample_ = group.label().named("PPolice");
    // Without this the label would not paint the Window colour that showSample puts in its
    // palette.
    sample_->setAutoFillBackground(true);
    sample_->setMinimumHeight(36);
    // Built from initial_, so it goes on naming the starting font while the controls change.
    if (mode_ == TDlgActionMode::aModifier)
        group.label(tr("Actuellement: ") + TexteInfoPolice(initial_.Police)).named("LabInitial");
}

void TDlg105::addLookGroup(const Form& column)
{
    const Form group = column.group(tr("Style"));
    height_ = group.number("SN1", tr("Hauteur"), textHeightEntry);
    const Form orientation = group.row(tr("Orientation"));
    horizontal_ = orientation.radio("RB1", tr("Horizontale"));
    vertical_ = orientation.radio("RB2", tr("Verticale"));
    other_ = orientation.radio("RB3", tr("Autre"));
    angle_ = group.number("SN2", tr("Angle"), textAngleEntry).enabledBy(other_);
    const Form style = group.row();
    bold_ = style.check("CB1", tr("Gras"));
    italic_ = style.check("CB2", tr("Italique"));
    underline_ = style.check("CB3", tr("Souligné"));
    colour_ = group.color("ColorPanel1", tr("Couleur"));
    invisible_ = group.check("CBInvi", tr("Texte invisible"));
    invisibleNote_ = group.banner(tr("Texte invisible")).named("PanInvi");
    connect(invisible_, &QCheckBox::toggled, invisibleNote_, &QLabel::setVisible);
    looksToAll_ = group.check("CBAP2", tr("Appliquer à tous les textes du symbole"));
    allToAll_ = column.check("CBAPT", tr("Appliquer ces paramètres à tous les textes du symbole"));
}

void TDlg105::addPreview(const Form& column)
{
    // Both functions call T() each time they run, so a refresh of the preview is enough to show
    // the latest settings.
    const auto box = [this](const PaintOptions& options) {
        return placedText(options, T()).corners().boundingRect();
    };
    const auto draw = [this](const PaintContext& context) {
        TTexte shown = T();
        // Cleared on the local copy only, so that an invisible text can still be seen here; the
        // banner tells its real state.
        shown.ModifierInvisible(false);
        paint(context, shown);
        DessinerCroixPosition(context, shown.Pos, clRed);
    };
    // A text to be placed is shown at its own size, a modified one fills the box.
    const ObjectPreview::Zoom zoom{.value = 1, .fits = !isPlacing()};
    preview_ = column.add(new ObjectPreview(host(), {box, draw, previewGridOf(host())}, zoom));
}

/// The whole-font box stands for the two others together.
void TDlg105::tieScopes()
{
    // This uses clicked, which setChecked does not emit, while the two boxes below use toggled,
    // which it does. Unticking the font box therefore unticks the common box and leaves the look
    // box ticked. With toggled here, that change would come back and untick both.
    connect(allToAll_, &QCheckBox::clicked, this, [this](bool ticked) {
        fontToAll_->setChecked(ticked);
        looksToAll_->setChecked(ticked);
    });
    for (QCheckBox* box : {fontToAll_.get(), looksToAll_.get()}) {
        connect(box, &QCheckBox::toggled, this, [this] {
            allToAll_->setChecked(fontToAll_->isChecked() && looksToAll_->isChecked());
        });
    }
    // apply returns at once when placing, so the scopes would have no effect.
    for (QCheckBox* box : {fontToAll_.get(), looksToAll_.get(), allToAll_.get()})
        box->setEnabled(!isPlacing());
}

void TDlg105::showText(const TTexte& text)
{
    text_->setText(text.Text[0]);
    // findText gives -1 for a font that is not in the list, and the list then stays on its current
    // entry.
    if (const int found = fontName_->findText(text.Police.Nom); found >= 0)
        fontName_->setCurrentIndex(found);
    bold_->setChecked(text.Police.Style & fsBold);
    italic_->setChecked(text.Police.Style & fsItalic);
    underline_->setChecked(text.Police.Style & fsUnderline);
    invisible_->setChecked(text.IsInvisible());
    // Set directly as well, because toggled is not emitted when the box already has the wanted
    // state.
    invisibleNote_->setVisible(text.IsInvisible());
    height_->setHundredths(text.Police.Haut);
    // 0 and 90 select their own radio button and leave the angle field alone; 30 selects the third
    // one and is also written to the field.
    const int angle = text.Police.Angle;
    (angle == 0 ? horizontal_ : angle == quarter ? vertical_ : other_)->setChecked(true);
    if (angle != 0 && angle != quarter)
        angle_->setValeurI(angle);
    alignment_.set(text.AlignH);
    colour_.set(text.Police.Color);
    text_->setFocus();
}

void TDlg105::showSample()
{
    const TTexte text = T();
    QFont font(text.Police.Nom);
    font.setBold(bold_->isChecked());
    font.setItalic(italic_->isChecked());
    font.setUnderline(underline_->isChecked());
    // A fixed size: the sample shows the face, style and colours, and the preview shows the
    // height.
    font.setPointSize(14);
    sample_->setFont(font);
    sample_->setText(text.Police.Nom);
    QPalette colours = sample_->palette();
    colours.setColor(QPalette::Window,
                     colorOf(host().options().Couleur, SharedColor::background).toQColor());
    colours.setColor(QPalette::WindowText, text.Police.Color.toQColor());
    sample_->setPalette(colours);
}

// Starts from initial_, so whatever has no control here, such as the position, comes through
// unchanged.
TTexte TDlg105::T() const
{
    TTexte text = initial_;
    text.Police.Haut = height_->hundredths();
    text.Police.Nom = fontName_->currentText();
    text.Police.Style = (bold_->isChecked() ? fsBold : 0) | (italic_->isChecked() ? fsItalic : 0) |
                        (underline_->isChecked() ? fsUnderline : 0);
    text.ModifierInvisible(invisible_->isChecked());
    // The angle field counts only when neither fixed orientation is chosen.
    text.Police.Angle = horizontal_->isChecked() ? 0
                        : vertical_->isChecked() ? quarter
                                                 : angle_->ValeurI();
    text.Police.Color = colour_.value<TColor>();
    text.AlignH = alignment_.value<int>();
    text.IndexChamp = TTexte::plainText;
    text.Text[0] = text_->text();
    return text;
}

bool TDlg105::validate()
{
    if (text_->text().isEmpty())
        return refuse(tr("Le texte ne peut être vide."), text_);
    if (const QString fault = forbiddenCharacterFault(text_->text()); !fault.isEmpty())
        return refuse(fault, text_);
    return true;
}

void TDlg105::apply(DocumentEdit& edit)
{
    // Leaves before index_ is used, since it is -1 by default.
    if (isPlacing())
        return;
    TSymbole& symbol = edit.document().symbol();
    const TTexte text = T();
    symbol.LTe.at(index_) = text;
    // The common box stands for both scopes. The loop also passes over the text just written,
    // which changes nothing there, and it leaves the words, position and visibility of the others
    // alone.
    const bool fonts = allToAll_->isChecked() || fontToAll_->isChecked();
    const bool looks = allToAll_->isChecked() || looksToAll_->isChecked();
    for (TTexte& other : symbol.LTe) {
        if (fonts) {
            other.Police.Nom = text.Police.Nom;
            other.AlignH = text.AlignH;
        }
        if (looks) {
            other.Police.Haut = text.Police.Haut;
            other.Police.Style = text.Police.Style;
            other.Police.Angle = text.Police.Angle;
            other.Police.Color = text.Police.Color;
        }
    }
    // Copies the whole font, including any member the two narrower scopes do not list.
    if (allToAll_->isChecked()) {
        for (TTexte& other : symbol.LTe)
            other.Police = text.Police;
    }
    refresh_ = fonts || looks;
}

// The font is kept under its own key, where the constructor finds it for the next text to be
// placed.
void TDlg105::saveState(DialogState& kept)
{
    FormDialog::saveState(kept);
    kept.EcrirePoliceCle(T().Police);
}

} // namespace quimbel::plenor
