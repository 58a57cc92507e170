/*
 * Places a new number on a wire or changes one already placed, and previews the result. The
 * constructor settles N, the starting number, and builds the controls from it; enteredNumber then
 * lays the controls over a copy of N, for the preview as for the final write. On OK, validate asks
 * about numbers already used or a net left with several, and apply then writes to the document
 * through addNumber or changeNumber. The personal method works on style_, a copy that apply puts
 * back.
 */
#include "schematic_editor/dialogs/numbering/wire_number_dialog.h"

#include "core/editor/dialogs/drawing/object_preview.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/cutting.h"
#include "core/model/document/folio_text.h"
#include "core/model/wiring/numbering/number_selection.h"
#include "core/model/wiring/numbering/number_sequence.h"
#include "core/render/canvas/shapes.h"
#include "core/render/wiring/wire_painter.h"
#include "schematic_editor/dialogs/numbering/current_number.h"
#include "schematic_editor/dialogs/numbering/number_font_page.h"
#include "schematic_editor/dialogs/numbering/numbering_method_page.h"
#include "schematic_editor/options/color_roles.h"

namespace quimbel::zarvel {

namespace {

/// Its size is fixed, so that the preview shows the font growing.
QRectF boxAtTextCentre(const TNumero& number)
{
    constexpr double reach = 80;
    // Pos is the anchor of the text, so the centre lies half a width away. For a text 60 wide,
    // that is 30 to the right when aligned left, 30 to the left when aligned right, and nothing
    // when centred. An upright number moves along y instead, with the sign reversed.
    const int way = number.AlignH == alignLeft ? 1 : number.AlignH == alignRight ? -1 : 0;
    const double shift = way * number.TailleX() / 2.0;
    return squareAround(toPointF(number.Pos) +
                            (number.IsHorizontal() ? QPointF(shift, 0) : QPointF(0, -shift)),
                        reach);
}

} // namespace

TDlg103::TDlg103(SchematicHost& host, const TFilBus& wire, TPoint point, Wires net)
    : TDlg103(host, nullptr, &wire, point, std::move(net))
{
}

TDlg103::TDlg103(SchematicHost& host, const TNumero& number, Wires net)
    : TDlg103(host, &number, host.document().ListF.ChercherFilSurUnNumero(number), number.Pos,
              std::move(net))
{
}

TDlg103::TDlg103(SchematicHost& host, const TNumero* placed, const TFilBus* wire, TPoint point,
                 Wires net)
    : SchematicDialog(host, "Dlg103", placed ? tr("Modifier un numéro") : tr("Placer un numéro")),
      placed_(placed), Fil_Origine(wire), Fil_ListEqui(std::move(net)), style_(document().StyleNum)
{
    setHelpTopic("Dlg103_PlacerUnNumero");
    // N and PositionNumero must be set before any page is built, since the controls take their
    // first values from them.
    if (placed_) {
        N = *placed_;
        // A placed number has one side only, so the radio group of the other direction falls back
        // to its default: a number on the left of a vertical wire shows "Dessus" for horizontal
        // ones.
        PositionNumero = {bitOf(N.Sens), N.Police.Angle};
    } else {
        proposeNumber(point);
    }

    const Form page = addPage(tr("Numéro"), "zv-number");
    // The preview reads the controls made here, and addMethodPage fills the list made by
    // addUsedNumbers: hence the order of these calls.
    addEntry(page);
    // The numbers already placed stand beside the preview, not beside the whole page: so the
    // page fits a small screen.
    const Form bottom = page.row();
    addPreview(bottom.group(tr("Aperçu")));
    addUsedNumbers(bottom.column());
    onAnyChange(page, [this] { preview_->refresh(); });
    addMethodPage();
    // When placing, fontPage_ stays null and the check box is neither restored nor remembered.
    if (placed_) {
        fontPage_ = pages()->addPage(new NumberFontPage(host, N), tr("Police ( Avancé )"), "font");
        rememberState({.controls = false, .onlyOnOk = true});
        state().RestaurerEtatControles(propagate_);
    }
    revealControl(text_);
}

void TDlg103::proposeNumber(TPoint point)
{
    // Runs only when placing, where the public constructor takes the wire by reference:
    // Fil_Origine is not null here.
    const CurrentNumber& current = Courant_Numero(host());
    N = current.numberOn(*Fil_Origine, point);
    PositionNumero = current.Position();
    // Only the personal method changes the schematic, and it must not before OK.
    const TMethodeNum method = document().Dive0.MethodeNum;
    N.Text = method == TMethodeNum::mPerso
                 ? style_.Suivant()
                 : NumeroSuivantManuel(host().documentWithoutUndo(), method, Fil_ListEqui);
}

void TDlg103::addEntry(const Form& column)
{
    const QString& last = document().Dive0.DernierNumS;
    const Form entry = column.row(tr("Texte"));
    text_ = entry.text("Edit1", {}, {.value = N.Text})
                .required(tr("Il faut saisir un numéro\r( Onglet Numéro / Champ Texte )."));
    // method_ is still null at this point. The lambda reads it at the click, once addMethodPage
    // has set it.
    entry
        .button("BitBtn4", tr("Initialiser "),
                [this] { text_.set(method_->restart(Fil_ListEqui)); })
        .tip(tr("Initialisation"));

    const Form reminders = column.row(" ");
    if (placed_)
        reminders.label(tr("Numéro d'origine: ") + N.Text, Tone::muted).named("LabNI");
    reminders.label(tr("Dernier numéro placé: ") + last, Tone::muted).named("LabDP");
    // The word is compared in its translated form. The banner shows if either the last number or
    // the proposed one is unusable, and later typing does not change it.
    const auto isUnusable = [](const QString& text) {
        return text.isEmpty() || text == tr("Erreur");
    };
    column.banner(tr("Avertissement : Impossible de proposer le numéro suivant"))
        .named("PanInfo1")
        ->setVisible(isUnusable(last) || isUnusable(N.Text));

    const bool upright = Fil_Origine && Fil_Origine->IsVertical();
    font_ = column.font("SPPolice1", tr("Police"), {.OrientationV = upright})
                .set(N.Police)
                .tip(tr("Roulette = Taille -/+"));
    font_->context.TexteEx = N.Text;
    font_->context.CouleurApercuEcran = host().options().Couleur[ColorRole::background];
    alignment_ = column.alignment("CBAlign1", tr("Alignement")).set(N.AlignH);
    addSides(column);
    // Checked by default for a placed number. On a number without a wire the box is disabled, and
    // even if checked it has no effect, as the net is empty.
    propagate_ = column.check("CBPropager", tr("Propager sur l'équipotentiel"), placed_)
                     .enabled(placed_ && Fil_Origine);
}

void TDlg103::addSides(const Form& column)
{
    // A placed number can change side only in the direction of its wire, and without a wire both
    // groups are disabled. When placing, both stay enabled, because addNumber hands the two sides
    // on to Courant_Numero.
    const auto orientation = Fil_Origine ? Fil_Origine->Orientation() : TOrientationHV::niHniV;
    verticalSide_ = column
                        .radios("verticalSide", tr("Conducteur vertical:"),
                                {{TSens::gauche, tr("A gauche"), "RBSgauche"},
                                 {TSens::droite, tr("A droite"), "RBSdroite"}},
                                Qt::Horizontal)
                        .set(PositionNumero.has(TSens::gauche) ? TSens::gauche : TSens::droite)
                        .enabled(!placed_ || orientation == TOrientationHV::Verti);
    horizontalSide_ =
        column
            .radios("horizontalSide", tr("Conducteur horizontal:"),
                    {{TSens::haut, tr("Dessus"), "RBShaut"}, {TSens::bas, tr("Dessous"), "RBSbas"}},
                    Qt::Horizontal)
            .set(PositionNumero.has(TSens::bas) ? TSens::bas : TSens::haut)
            .enabled(!placed_ || orientation == TOrientationHV::Hori);
}

void TDlg103::addUsedNumbers(const Form& column)
{
    const Form group = column.group(tr("Déjà présents"));
    column.widget()->setFixedWidth(180);
    usedScope_ = group.label({}, Tone::muted).named("LabNum");
    used_ = group.list("LBNum");
    // Choosing a number copies it into the text field; an empty selection leaves the text alone.
    connect(used_, &QListWidget::itemSelectionChanged, this, [this] {
        for (const QListWidgetItem* item : used_->selectedItems())
            text_.set(item->text());
    });
}

void TDlg103::addPreview(const Form& group)
{
    // The number is built again from the controls at each painting. The wire comes first, then the
    // cross at the anchor, and the number last, so that neither covers it.
    const auto paintScene = [this](PaintContext context) {
        constexpr int crossReach = 100;
        constexpr int crossWidth = 20;
        const TNumero number = previewedNumber();
        context.settings.Numero_Texte = true;
        if (Fil_Origine)
            paint(context, *Fil_Origine);
        drawCross(context, toPointF(number.Pos), crossReach, {number.Police.Color, crossWidth});
        paint(context, number);
    };
    const auto box = [this](const PaintOptions&) { return boxAtTextCentre(previewedNumber()); };
    preview_ = group.add(
        new ObjectPreview(host(), {box, paintScene}, {.value = 0.2, .min = 0.05, .step = 0.05}));
}

void TDlg103::addMethodPage()
{
    method_ = pages()->addPage(new NumberingMethodPage(host(), style_),
                               tr("  Méthode de numérotation   "), "format-list-ordered");
    connect(method_, &NumberingMethodPage::methodChanged, this, &TDlg103::RemplirListeNumeros);
    connect(method_, &NumberingMethodPage::styleEdited, this, &TDlg103::takeStyle);
    // Fills the list a first time, without waiting for a change of method.
    RemplirListeNumeros();
}

void TDlg103::RemplirListeNumeros()
{
    const bool oneFolio = method_->goesByFolio();
    // Skips the work when the scope is the same as before, as between two methods that both go by
    // folio. The optional starts empty and equals neither value, so the first call always fills
    // the list.
    if (std::exchange(listsOneFolio_, oneFolio) == oneFolio)
        return;
    const int folio = host().activeFolio();
    const TListNum& all = document().ListN;
    QStringList texts;
    for (const TNumero* number : oneFolio ? all.onFolio(folio) : all.pointers())
        texts += number->Text;
    texts.removeDuplicates();
    std::ranges::stable_sort(texts, [](auto& a, auto& b) { return ComparerRepere(a, b) < 0; });
    used_->clear();
    used_->addItems(texts);
    usedScope_->setText(oneFolio
                            ? "[ " + TexteFolio(document(), folio, TCodeFormatFolio::f_space) + " ]"
                            : tr("[ Tous les folios ]"));
}

void TDlg103::takeStyle(bool restarted)
{
    font_.set(style_.Police);
    if (fontPage_)
        fontPage_->setPolice(style_.Police);
    // The font follows each edit of the style, but the text is replaced only on a restart;
    // otherwise what the user typed stays.
    if (restarted)
        text_.set(style_.Actuel());
}

TPositionNumero TDlg103::chosenPosition() const
{
    const bool upright = Fil_Origine && Fil_Origine->IsVertical();
    // Both sides are kept, one bit from each group, though a wire uses one. The font's angle
    // counts only on a vertical wire; elsewhere the angle held in PositionNumero is passed on, so
    // that a horizontal wire does not overwrite it.
    return {bitOf(verticalSide_.value<TSens>()) | bitOf(horizontalSide_.value<TSens>()),
            upright ? font_->Police().Angle : PositionNumero.AnglePoliceV};
}

TNumero TDlg103::enteredNumber() const
{
    TNumero number = N;
    number.Text = text_->text();
    number.Police = font_->Police();
    number.AlignH = alignment_.value<int>();
    // A placed number keeps its side when it has no wire or when HoriVerti() is false for that
    // wire.
    if (Fil_Origine && (!placed_ || Fil_Origine->HoriVerti()))
        number.Sens = sideOn(*Fil_Origine, chosenPosition());
    return number;
}

TNumero TDlg103::previewedNumber() const
{
    TNumero number = enteredNumber();
    // The replacement stays in this copy: what is written to the document comes from
    // enteredNumber, with the text as typed.
    number.Text = TexteOuVide(number.Text);
    return number;
}

Numbers TDlg103::numbersOfNet() const
{
    Numbers numbers;
    QSet<const TNumero*> seen;
    for (const TFilBus* wire : Fil_ListEqui) {
        for (const TNumero* number : document().ListN.ChercherNumeroSurUnFil(*wire)) {
            // A number may be found on several wires of the net. Counted twice, a lone number
            // would make splitsNet see two.
            if (!seen.contains(number))
                numbers.push_back(*seen.insert(number));
        }
    }
    return numbers;
}

bool TDlg103::hasNewText() const
{
    // Compares with N, not with the document, so the answer is still the same once changeNumber
    // has written the new text.
    return !placed_ || text_->text() != N.Text;
}

bool TDlg103::splitsNet() const
{
    // With three numbers "12" on the net, changing one to "15" without propagating leaves both
    // texts there. A lone number can change without splitting anything.
    return placed_ && hasNewText() && !propagate_->isChecked() && numbersOfNet().size() > 1;
}

bool TDlg103::confirmText() const
{
    const QString text = text_->text();
    // Keeping the text of a placed number asks nothing, although that text exists in the document.
    // A refusal here ends the method before the second question.
    if (hasNewText() && !document().ListN.NumeroExiste(text).empty() &&
        !confirm(tr("Attention, ce numéro est déjà utilisé pour un autre équipotentiel.\r\r"
                    "Numéro concerné: %1 .\r\rPoursuivre  ?")
                     .arg(text)))
        return false;
    return !splitsNet() || confirm(tr("ATTENTION, cet équipotentiel aura alors\r"
                                      "plusieurs numéros différents.\r\rPoursuivre  ?"),
                                   MessageKind::Warning);
}

bool TDlg103::validate()
{
    if (confirmText())
        return true;
    revealControl(text_);
    return false;
}

void TDlg103::apply(DocumentEdit& edit)
{
    // Must precede addNumber, which sets the font of the document's style: done afterwards, this
    // copy would overwrite it.
    if (document().Dive0.MethodeNum == TMethodeNum::mPerso)
        edit.document().StyleNum = style_;
    if (placed_) {
        changeNumber(edit);
    } else {
        edit.rename(tr("Nouveau numéro"));
        addNumber(edit.document());
    }
}

void TDlg103::addNumber(TSchema& schema)
{
    // The reference is to the number stored in the list, which the lines below and Courant_Numero
    // then use.
    const TNumero& number = schema.ListN.push_back(enteredNumber());
    schema.StyleNum.Police = number.Police;
    schema.Dive0.DernierNumS = number.Text;
    if (schema.Dive0.MethodeNum == TMethodeNum::mPerso)
        schema.Dive0.DernierNumT = style_.TabActuel;
    Courant_Numero(host()).follow(number, chosenPosition());
}

void TDlg103::changeNumber(DocumentEdit& edit)
{
    const TNumero entered = enteredNumber();
    // Propagation carries the text alone: font, alignment and side change only on the number being
    // edited, and a change limited to those leaves the others untouched.
    if (hasNewText() && propagate_->isChecked()) {
        for (const TNumero* number : numbersOfNet())
            edit.change(*number).Text = entered.Text;
    }
    edit.change(*placed_) = entered;
    // fontPage_ exists here, since apply calls this method only for a placed number.
    fontPage_->apply(edit.document(), entered);
    if (!splitsNet())
        return;
    // numbersOfNet searches the document again after the change, so the message counts the new
    // text as well.
    const Numbers different = distinctNumbers(numbersOfNet());
    AfficherMessage(tr("Cet équipotentiel a maintenant: \r\r"
                       "- Nombre de numéros différents:  %1\r- Liste de ces numéros:  %2")
                        .arg(QString::number(different.size()), ListeNumeroInfo(different)),
                    MessageKind::Information);
}

void TDlg103::saveState(DialogState& state)
{
    state.SauverEtatControles(propagate_);
}

} // namespace quimbel::zarvel
