/*
 * Lets a text zone be typed line by line and styled, then writes it to the document once accepted.
 * The controls hold the working state: Zt() rebuilds a zone from them on demand, and the preview,
 * the checks and applyTo() all read that. refresh() brings the link button, the column of linked
 * contents and the field code panel in line with the typed text. Changes to other objects wait in
 * linkEdits_ until applyTo().
 */
#include "core/editor/dialogs/text/text_zone_dialog.h"

#include "core/editor/dialogs/symbol/text_code_panel.h"
#include "core/editor/dialogs/text/web_link_button.h"
#include "core/foundation/program/program_profile.h"
#include "core/model/document/folio_text.h"
#include "core/model/product/text_code.h"
#include "core/render/drawing/text_painter.h"
#include "core/widgets/controls/forbidden_characters.h"

#include <QTextBlock>

namespace quimbel {

TDlg131ZV::TDlg131ZV(EditorHost& host, const TZoneTexte& zone, TDlgActionMode mode)
    : TextDialogBase(host, "Dlg131ZV", zone, mode), initial_(zone)
{
    const QString& ownTopic = programProfile().help.textZone;
    setHelpTopic(ownTopic.isEmpty() ? QStringLiteral("Dlg131_ZoneDeTexte") : ownTopic);
    setTitle(isPlacing() ? tr("Placer une zone de texte") : tr("Modifier une zone de texte"));
    addLinesPage();
    addFontPage();
    advancedPage_ = addPage(tr("Avancé"));
    addAttributeControls(advancedPage_);
    // Comes after the pages, because the preview draws Zt(), which reads the memo and the font and
    // attribute controls made above.
    complete(TextKind::Zones,
             {[this](const PaintOptions& options) { return textBox(options, Zt()); },
              [this](const PaintContext& on) { paintWithAnchor(on, Zt()); }},
             {.value = isPlacing() ? 0.6 : 0.8, .step = 0.1});
}

void TDlg131ZV::addLinesPage()
{
    const Form page = addPage(tr("Texte"));
    const Form columns = page.row();
    lines_ = columns.memo("Memo", {}, {.lines = 10}).set(initial_.Line);
    lines_->setLineWrapMode(QPlainTextEdit::NoWrap);
    lines_->setMinimumWidth(360);
    linkedColumn_ = columns.column();
    linkedColumn_.label(tr("Contenu XLS lié")).named("LabTxls");
    linked_ = linkedColumn_.list("LBxls");

    const Form buttons = page.row();
    buttons.button("Button2", tr("Effacer tout"), [this] {
        lines_->clear();
        lines_->setFocus();
    });
    buttons
        .button(
            "BitBtn4", tr("Copier"), [this] { lines_->copy(); }, "edit-copy")
        .tip(tr("Copier la sélection dans le presse papier"));
    buttons.stretch();
    link_ = buttons.add(new WebLinkButton(30), "BtnLien");
    code_ = page.add(new FieldCodePanel(host_), "PanXLSInfo");
    code_->hide();
    // The cursor moves at each keystroke, so only a change of line is analysed here; edits within
    // a line are analysed by refresh(). The initial -1 matches no line, as blocks count from 0.
    connect(lines_, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (lines_->textCursor().blockNumber() != currentLine_)
            analyseCurrentLine();
    });
}

void TDlg131ZV::analyseCurrentLine()
{
    currentLine_ = lines_->textCursor().blockNumber();
    code_->analyse(lines_->document()->findBlockByNumber(currentLine_).text(), nullptr);
}

// The dialog works on a draft, and the memo is rewritten only if run() succeeds. The line is then
// analysed directly, since the new text may leave the cursor on the same line number, which the
// cursor handler ignores.
void TDlg131ZV::editLinks()
{
    TZoneTexte draft = Zt();
    const int index = indexIn(host_.document().ListZt);
    if (host_.extension<CellLinkEditing>().run(this, {.ZTe = {&draft, index}}, linkEdits_)) {
        lines_.set(draft.Line);
        analyseCurrentLine();
    }
}

void TDlg131ZV::addFontPage()
{
    const Form page = addPage(tr("Police"));
    addFontControls(page.group(tr("Police")), tr("Zone de texte"), false);
    const Form others = page.group(tr("Appliquer aussi"));
    const Form folio = others.row();
    toFolio_ = folio.check("CBFolio", tr("Aux zones de texte de ce folio"));
    const int shown = isPlacing() ? host_.activeFolio() : initial_.Folio;
    folio.label("( " + TexteFolioPublic(host_.document(), shown) + " )", Tone::muted)
        .named("LabFolio");
    folio.stretch();
    toDocument_ = others.check("CBSchema", tr("Aux zones de texte ") + host_.document().words().of);
    others.box().enabled(!isPlacing());
}

// Keeps one item per line, so that the list runs parallel to the memo: of three lines where only
// the second is a link, items one and three repeat the text and item two shows the cell's value. A
// link that yields no value shows its own text.
void TDlg131ZV::showLinkedContents(const QStringList& lines)
{
    const auto isLink = [](const QString& line) { return isSpreadsheetLink(CodeTexteDe(line)); };
    const PaintOptions options = host_.previewOptions();
    linkedColumn_.widget()->setHidden(std::ranges::none_of(lines, isLink));
    linked_->clear();
    for (const QString& line : lines) {
        const auto value = isLink(line) ? resolverOf(options).cell(line) : std::nullopt;
        linked_->addItem(value ? value->text : line);
    }
}

void TDlg131ZV::refresh()
{
    const TZoneTexte zone = Zt();
    link_->setLink(zone.HasLienWeb());
    showLinkedContents(zone.Line);
    analyseCurrentLine();
    TextDialogBase::refresh();
}

// Starts from the initial zone, so that what no control describes, such as its folio, is carried
// over.
TZoneTexte TDlg131ZV::Zt() const
{
    TZoneTexte zone = initial_;
    readLooks(zone);
    zone.Line = lines_.value<QStringList>();
    return zone;
}

bool TDlg131ZV::validate()
{
    // Refuses only a memo without a single character: two blank lines still hold a line break and
    // pass.
    if (lines_->toPlainText().isEmpty())
        return refuse(tr("Une zone de texte ne peut être vide"), lines_);
    // The lines are the zone's lines; what else they hold could not be stored.
    const QString fault = forbiddenCharacterFault(Zt().Line.join(QString()));
    return fault.isEmpty() || refuse(fault, lines_);
}

void TDlg131ZV::applyTo(Edit<EditorHost>& edit, const TZoneTexte& zone) const
{
    applyLinkEdits(edit.document());
    // The link edits come first, then the zone itself, whose folio and font lead the loop. With
    // only the folio box ticked and a zone on folio 3, the zones of folio 3 take its font and
    // alignment; the document box overrides the folio.
    const TZoneTexte model = edit.change(zone) = Zt();
    for (TZoneTexte& other : edit.document().ListZt) {
        if (toDocument_->isChecked() || (toFolio_->isChecked() && other.Folio == model.Folio))
            other.ModifierPolice(model.Police, model.AlignH);
    }
}

} // namespace quimbel
