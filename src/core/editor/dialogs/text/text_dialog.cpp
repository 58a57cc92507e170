/*
 * Edits a text of one line, either typed by hand or produced by an automatic field. `text_`
 * carries the field code and whatever has no control, while the controls carry the rest; `T` joins
 * the two, and the preview, the link editor and `applyTo` all work from it. `chooseField` and
 * `switchField` keep the code and the check box in agreement. After OK, `applyTo` writes the
 * result to the document and moves the text between the folio's title block and the ordinary list
 * if asked.
 */
#include "core/editor/dialogs/text/text_dialog.h"

#include "core/editor/dialogs/symbol/text_code_panel.h"
#include "core/editor/dialogs/text/field_chooser.h"
#include "core/editor/dialogs/text/web_link_button.h"
#include "core/editor/tools/editing/title_block.h"
#include "core/foundation/program/program_profile.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/cutting.h"
#include "core/foundation/text/number_parsing.h"
#include "core/model/document/field_text.h"
#include "core/model/text/field_codes.h"
#include "core/model/text/recent_texts.h"
#include "core/render/drawing/text_painter.h"
#include "core/widgets/controls/forbidden_characters.h"

#include <QScopedValueRollback>

namespace quimbel {

namespace {
// Negative, so it can't collide with the angles from 0 to 359 that `showAngle` works out.
constexpr int otherAngle = -1;
} // namespace

TDlg105ZV::TDlg105ZV(EditorHost& host, const TTexte& text, TDlgActionMode mode)
    : TextDialogBase(host, "Dlg105ZV", text, mode), text_(text)
{
    setHelpTopic(programProfile().help.placeText);
    if (isPlacing()) {
        setTitle(tr("Placer un texte"));
        // This must run before the controls are built, since they take their first values from
        // `text_`.
        restoreField();
    } else if (mode == TDlgActionMode::aModifier) {
        setTitle(tr("Modifier un texte: ") + text.Text[0]);
    } else {
        setTitle(tr("Modifier un texte [ Cartouche ] ( %1 )").arg(text.Text[1]));
    }
    // A field's stored words may be out of date, so they are replaced by its present value on the
    // text's folio.
    if (text_.IsChamp())
        text_.Text[0] = TexteChampDyn(host.document(), text_, text_.IndexChamp, text_.Folio);

    const Form page = addPage(tr("Texte"));
    addTextControls(page);
    const Form looks = page.row();
    addFontControls(looks.group(tr("Police")), tr("Texte"), true);
    addOrientation(looks.group(tr("Orientation")));
    addAdvancedPage();

    // The box and the painting both call `T`, so the preview follows the controls without a copy
    // to keep up to date.
    const auto box = [this](const PaintOptions& options) {
        return placedText(options, T()).corners().boundingRect();
    };
    complete(TextKind::Texts, {box, [this](const PaintContext& on) { paintWithAnchor(on, T()); }},
             {.value = 0.6, .min = 0.1});
    words_->lineEdit()->selectAll();
}

void TDlg105ZV::restoreField()
{
    const DialogState kept = state();
    const int code = kept.LireEntier("IndexCh", TTexte::plainText);
    // The kept code must still index the caption list. With 30 captions, 0 to 29 are accepted;
    // anything else falls back to plain text.
    const bool known = kept.LireBool("CBChamp") && code >= 0 && code < fieldCaptions().size();
    text_.IndexChamp = known ? code : TTexte::plainText;
    if (known)
        text_.Text[0] = fieldValue(host_.document(), text_.Folio, code);
}

void TDlg105ZV::addTextControls(const Form& page)
{
    // The recent texts are read first because the combo box below is filled from them.
    recentTexts().LireTextesMemorises(TCAOIniFile(CheminFichierIni(SettingsFile::Dialogs)),
                                      objectName());
    steps_ = page.row();
    words_ = steps_.editableCombo("Edit1", {}, recentTexts().texts()).set(text_.Text[0]);
    words_->setCompleter(nullptr);
    words_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A long recent text then doesn't force the dialog to grow wider.
    words_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    const auto step = [this](auto next) { words_.set(next(words_->currentText())); };
    steps_.iconButton("BtnM", "list-remove", tr("Décrémenter la valeur"),
                      [=] { step(DecrementerNumeroTexte); });
    steps_.iconButton("BtnP", "list-add", tr("Incrémenter la valeur"),
                      [=] { step(IncrementerNumeroTexte); });
    steps_.button("BtnRAZ", tr("RAZ"), [this] {
        words_->clearEditText();
        words_->setFocus();
    });

    const Form field = page.row();
    automatic_ = field.check("CBChamp", tr("Champ automatique"), text_.IsChamp());
    automatic_.onChange([this] { switchField(); });
    field.button("BtnChamp", tr("Champ..."), [this] { chooseField(); });
    field.stretch();
    link_ = field.add(new WebLinkButton(20), "BtnLien");
    fieldInfo_ = page.note({}).named("LabCh1");
    code_ = page.add(new FieldCodePanel(host_), "PanXLSInfo");
}

void TDlg105ZV::addOrientation(const Form& group)
{
    orientation_ = group.radios({}, {},
                                {{0, tr("Horizontale"), "RBH"},
                                 {90, tr("Verticale"), "RBV"},
                                 {45, tr("Oblique ( 45 ° )"), "RB45"},
                                 {315, tr("Oblique ( 315 ° )"), "RB315"},
                                 {otherAngle, tr("Autre"), "RBA"}});
    angle_ = group.number("SN2", tr("Angle"), {.max = 360, .value = 30, .step = 5, .unit = "°"})
                 .enabledBy(orientation_->button(otherAngle));
    // The controls are set before their handlers are connected, so showing the first angle doesn't
    // write back to the font.
    showAngle();

    // The angle lives in the font, and these controls are a view of it. Changing the font calls
    // `showAngle`, which sets the controls again; `syncingAngle_` breaks that loop from either
    // side.
    const auto turn = [this] {
        if (syncingAngle_)
            return;
        const QScopedValueRollback syncing(syncingAngle_, true);
        const int chosen = orientation_->value();
        font_->ModifierAngle(chosen == otherAngle ? angle_->ValeurI() : chosen);
    };
    orientation_.onChange(turn);
    angle_.onChange(turn);
    font_.onChange([this] { showAngle(); });
}

void TDlg105ZV::showAngle()
{
    if (syncingAngle_)
        return;
    const QScopedValueRollback syncing(syncingAngle_, true);
    // Brings the angle into 0 to 359 before looking for a button: -45 becomes 315, which has its
    // own, and 360 becomes 0. An angle of 30 has none, so it selects the free choice and goes into
    // the number box.
    const int angle = (font_->Police().Angle % 360 + 360) % 360;
    orientation_.set(orientation_->button(angle) ? angle : otherAngle);
    if (!orientation_->button(angle))
        angle_.set(angle);
}

void TDlg105ZV::addAdvancedPage()
{
    const Form page = addPage(tr("Avancé"));
    const Form group = page.group(tr("Texte && Cartouche"));
    // The same box means leaving the title block for a text already inside it, and joining it for
    // any other. `crossesTitleBlock` reports just the tick, so its users must look at the mode for
    // the direction.
    const bool inside = mode_ == TDlgActionMode::aModifierCartouche;
    titleBlock_ = group.check("CBCartouche", inside ? tr("Enlever ce texte du cartouche")
                                                    : tr("Intégrer ce texte au cartouche"));
    group.note(inside ? tr("( Le texte ne sera pas effacé, mais ne sera plus intégré au cartouche "
                           "de ce folio )")
                      : tr("( Le texte sera intégré au cartouche de ce folio, donc peut se "
                           "dupliquer sur un nouveau folio )"));
    addAttributeControls(page);
}

void TDlg105ZV::chooseField()
{
    FieldChooserNames names;
    if (!programProfile().help.insertField.isEmpty())
        names.helpTopic = programProfile().help.insertField;
    TDlg125ZV chooser(this, host_.document(), text_.IndexChamp, names);
    if (chooser.run()) {
        const int code = chooser.Index();
        // On a placed text this field may hold words the user composed, so choosing it again
        // replaces them only if they are empty.
        const bool composed = code == connectedEquipmentField && !isPlacing();
        // The code is stored before the box is ticked, so `switchField` finds them in agreement
        // and doesn't open the chooser again. `setFieldText` also needs both, as it ignores a text
        // that isn't a field.
        text_.IndexChamp = code;
        automatic_.set(true);
        if (!composed || words_->currentText().isEmpty())
            setFieldText(fieldValue(host_.document(), text_.Folio, code));
        if (onFieldChosen)
            onFieldChosen(code);
    }
    // After a cancel the box returns to what the code says, which unticks it if the text was
    // plain.
    automatic_.set(text_.IsChamp());
    refresh();
}

void TDlg105ZV::switchField()
{
    // Ends the calls caused by `chooseField` setting the box itself; only a real difference goes
    // further.
    if (automatic_->isChecked() == text_.IsChamp())
        return;
    if (automatic_->isChecked())
        return chooseField();
    text_.IndexChamp = TTexte::plainText;
    words_->clearEditText();
    refresh();
    words_->setFocus();
}

void TDlg105ZV::setFieldText(const QString& value)
{
    if (isField())
        words_.set(value);
}

void TDlg105ZV::refresh()
{
    const QString words = words_->currentText();
    // The row includes the words, so a field's value can't be typed over or stepped.
    steps_.widget()->setEnabled(!isField());
    fieldInfo_.set("( " + fieldCaptions().value(text_.IndexChamp, tr("Folio: Nom du folio")) +
                   " )");
    fieldInfo_->setHidden(!isField());
    code_->analyse(words, nullptr);
    link_->setLink(ExtraireLienWeb(words));
    // With no words, the font sample keeps its last text rather than going blank.
    if (!words.isEmpty())
        font_->context.TexteEx = words;
    TextDialogBase::refresh();
}

TTexte TDlg105ZV::T() const
{
    TTexte text = text_;
    readLooks(text);
    text.Text[0] = words_->currentText();
    return text;
}

// An empty plain text is refused, but an empty field only needs confirming, since its value may be
// filled in later.
bool TDlg105ZV::validate()
{
    const QString words = words_->currentText();
    if (const QString fault = forbiddenCharacterFault(words); !fault.isEmpty())
        return refuse(fault, words_);
    if (!words.isEmpty())
        return true;
    if (!isField())
        return refuse(tr("Un texte ne peut être vide."), words_);
    return confirm(tr("Champ: %1: \r\rCe champ est actuellement vide. Le texte correspondant\r"
                      "et placé sur le schéma sera donc non visible, tant que\r"
                      "ce champ restera vide.\r\rPoursuivre  ?")
                       .arg(fieldCaptions().value(text_.IndexChamp)));
}

void TDlg105ZV::editLinks()
{
    TTexte draft = T();
    // Only an ordinary placed text has a place in `ListT`; a new text or one in the title block
    // passes -1.
    const int index = mode_ == TDlgActionMode::aModifier ? indexIn(host_.document().ListT) : -1;
    if (host_.extension<CellLinkEditing>().run(this, {.Te = {&draft, index}}, linkEdits_)) {
        // Of the draft, only the words come back to the controls. The links themselves wait in
        // `linkEdits_` until `applyTo`.
        words_.set(draft.Text[0]);
        refresh();
    }
}

void TDlg105ZV::applyTo(Edit<EditorHost>& edit, const TTexte& text) const
{
    applyLinkEdits(edit.document());
    TTexte& changed = edit.change(text) = T();
    if (!crossesTitleBlock())
        return;
    if (mode_ == TDlgActionMode::aModifier)
        changed.CopierT0DansT1();
    FolioDocument& document = edit.document();
    // This comes last because it frees `text`: neither `text` nor `changed` may be used
    // afterwards.
    moveToOtherList(document.ListT, document.folio(text.Folio).LCartoucheTex, text);
}

void TDlg105ZV::saveState(DialogState& kept)
{
    TextDialogBase::saveState(kept);
    // Only placing keeps the field choice, for `restoreField` to read next time. Editing a placed
    // text leaves it alone.
    if (isPlacing()) {
        kept.EcrireBool("CBChamp", isField());
        kept.EcrireEntier("IndexCh", text_.IndexChamp);
    }
}

void TDlg105ZV::done(int result)
{
    // The result isn't tested, so the words are remembered after a cancel as well as after OK. A
    // field's words are left out, being computed.
    if (!isField() && SauvegardeReglagesActive) {
        attempt([this] {
            TCAOIniFile file(CheminFichierIni(SettingsFile::Dialogs));
            recentTexts().MemoriserTexte(words_->currentText());
            recentTexts().EcrireTextesMemorises(file, objectName());
            file.UpdateFile();
        });
    }
    TextDialogBase::done(result);
}

} // namespace quimbel
