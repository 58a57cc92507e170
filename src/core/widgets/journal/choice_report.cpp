/*
 * Walks through the widgets of a dialog and writes their settings to the journal. Two functions
 * call each other: one goes through the children of a container, the other writes a control's
 * value or, for a container, a heading followed by its contents. Pages of a tab control go back
 * through the public entry point, which adds their title. Lines are written as the walk meets the
 * controls, so the opening and closing marks must be called before and after it.
 */
#include "core/widgets/journal/choice_report.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/cutting.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/form/form.h"

namespace quimbel {
namespace {

constexpr int listRuleLength = 60;
constexpr int operationRuleLength = 50;
constexpr int pageRuleLength = 40;

void writeBetweenRules(const QString& rule, const QString& text, int style)
{
    journal().Texte(rule, clBlack, fsBold);
    journal().Texte(text, clBlack, style);
    journal().Texte(rule, clBlack, fsBold);
}

void writeSetting(const QString& label, const QString& value)
{
    // A setting without a label is written as its value alone, still indented by two spaces.
    JournalChoixLigne("  " + (label.isEmpty() ? value : label + ": " + value));
}

// No value means that the control is of another kind and the caller must go on testing; an empty
// text is a value and is reported. Path, colour and font controls are answered here as a whole, so
// the walk does not descend into their inner widgets.
std::optional<QString> reportedValue(const QWidget* control)
{
    if (const auto* number = qobject_cast<const TSaisieNombre*>(control))
        return ReelEnTexte(number->options().decimals, number->ValeurR());
    // An editable combo may hold typed text that matches no entry, so its text counts even at
    // index -1.
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->isEditable() || combo->currentIndex() >= 0 ? combo->currentText()
                                                                 : tr("Non sélectionnée");
    if (const auto* list = qobject_cast<const QListWidget*>(control))
        return list->currentItem() ? list->currentItem()->text() : tr("Non sélectionnée");
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* path = qobject_cast<const PathField*>(control))
        return path->path();
    if (const auto* panel = qobject_cast<const TColorPanel*>(control))
        return TexteCouleur(panel->Color());
    if (const auto* font = qobject_cast<const TSaisiePolice*>(control))
        return TexteInfoPolice(font->Police());
    return std::nullopt;
}

// Declared ahead because reportContents and reportControl call each other.
void reportControl(QWidget* control);

void reportContents(const QWidget* container)
{
    if (const auto* pages = qobject_cast<const TJppPageControl*>(container)) {
        for (int index = 0; index < pages->count(); ++index) {
            if (pages->isPageVisible(index) && !isUnreported(pages->widget(index)))
                JournalChoixDialogue(pages->widget(index), pages->title(index), ChoiceLine::page);
        }
        return;
    }
    // Only direct children are taken, since reportControl descends into containers itself; a
    // recursive search would report nested controls twice. Child windows are separate dialogs and
    // are skipped.
    for (QWidget* control : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isWindow() && !isWithdrawn(control) && !isUnreported(control))
            reportControl(control);
    }
}

void reportControl(QWidget* control)
{
    const QString label = reportLabel(control);
    // Values are tried first: a QListWidget is also a scroll area, and would be dropped by the
    // last test below.
    if (const std::optional<QString> value = reportedValue(control)) {
        writeSetting(label, *value);
    } else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) {
        writeSetting(label, TexteBooleen(isOn(control)));
    } else if (const auto* group = qobject_cast<QGroupBox*>(control)) {
        if (group->isCheckable())
            writeSetting(label, TexteBooleen(group->isChecked()));
        else if (!label.isEmpty())
            JournalChoixLigne(label, ChoiceLine::blueHeading);
        // The contents follow whether or not a checkable group is ticked.
        reportContents(group);
    } else if (const auto* text = qobject_cast<QLabel*>(control)) {
        // A label with a caption shows a value and is written as a setting; one without is a
        // heading, and an empty one is left out.
        if (captionOf(text))
            writeSetting(label, text->text());
        else if (!label.isEmpty())
            JournalChoixLigne(label, ChoiceLine::heading);
    } else if (!qobject_cast<QAbstractButton*>(control) &&
               !qobject_cast<QAbstractScrollArea*>(control)) {
        // What remains is treated as a container, with its caption as heading. Push buttons, and
        // scroll areas that gave no value, are not reported.
        if (captionOf(control))
            JournalChoixLigne(label, ChoiceLine::heading);
        reportContents(control);
    }
}

} // namespace

void DebutListeChoix()
{
    writeBetweenRules(QString(listRuleLength, '.'), tr("  Liste des choix utilisateur"), fsBold);
}

void FinListeChoix(bool announceOperation)
{
    writeBetweenRules(QString(listRuleLength, '.'), tr("  Liste des choix utilisateur ( Fin )"),
                      fsBold);
    // The closing mark is written in either case; only the start of the operation and the blank
    // line after it depend on the flag.
    if (!announceOperation)
        return;
    writeBetweenRules(QString(operationRuleLength, '='), tr("  Début de l'opération demandée"),
                      fsBold);
    journal().LigneVide();
}

void JournalChoixLigne(const QString& text, ChoiceLine kind)
{
    const QString rule(pageRuleLength, '.');
    switch (kind) {
    case ChoiceLine::page:
        return writeBetweenRules(rule, tr(" Onglet: ") + text, 0);
    case ChoiceLine::dialog:
        return writeBetweenRules(rule, tr(" Dialogue: ") + text, 0);
    case ChoiceLine::blueHeading:
        return journal().Texte(AvecDeuxPointsFinal(text), clBlue, fsBold);
    case ChoiceLine::heading:
        return journal().Texte(AvecDeuxPointsFinal(text), clBlack, fsBold);
    case ChoiceLine::plain:
        return journal().Texte(text);
    // The default kind for JournalChoixDialogue: the contents are listed with no heading, and the
    // heading text is ignored.
    case ChoiceLine::none:
        return;
    }
}

void JournalChoixTrait(const QString& label, const TTraitStyle& style)
{
    // The word becomes part of the value, so a label "A" gives "  A: Trait: " and then the style.
    writeSetting(label, tr("Trait") + ": " + TexteTraitStyleLigne(style));
}

void JournalChoixFolios(const QString& folios)
{
    JournalChoixLigne(tr("  Folio(s): ") + folios);
}

void JournalChoixPolice(const TPolice& font)
{
    JournalChoixPoliceLibelle({}, font);
}

void JournalChoixPoliceLibelle(const QString& label, const TPolice& font)
{
    writeSetting(label, TextePolice(font));
}

void JournalChoixDialogue(QWidget* container, const QString& heading, ChoiceLine kind)
{
    // The heading goes first because reportContents writes at once. The container itself is not
    // tested for being withdrawn or unreported; only what is inside it is.
    JournalChoixLigne(heading, kind);
    reportContents(container);
}

} // namespace quimbel
