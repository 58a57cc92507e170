/*
 * Builds a page that copies one font and alignment to many wire numbers, starting from the looks
 * of a given number. The constructor fills the controls from that number and the window's options,
 * and `apply` reads them back and runs one font change for each ticked scope. A rule and the
 * mutual locking of the two orientation boxes keep contradictory choices from being entered.
 */
#include "schematic_editor/dialogs/numbering/number_font_page.h"

#include "core/model/document/folio_text.h"
#include "core/model/wiring/numbering/number_selection.h"
#include "schematic_editor/options/color_roles.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

NumberFontPage::NumberFontPage(const SchematicHost& host, const TNumero& number)
{
    const Form page(this);
    const Form looks = page.group(tr("Modifier la police des numéros"));
    font_ = looks.font("SPPolice2", tr("Police"), {.OrientationV = true}).set(number.Police);
    // The preview uses the schematic's background colour, so the font is judged as it will look on
    // screen.
    font_->context.CouleurApercuEcran = host.options().Couleur[ColorRole::background];
    alignment_ = looks.alignment("CBAlign2", tr("Alignement")).set(number.AlignH);
    addScopes(page.group(tr("Appliquer sur")), host.document(), number);
    addOrientation(page.group(tr("Option")));
}

void NumberFontPage::addScopes(const Form& group, const TSchema& schema, const TNumero& number)
{
    const Form kinds = group.row();
    horizontal_ = kinds.check("CBSelPolH", tr("Les numéros horizontaux"), true);
    vertical_ = kinds.check("CBSelPolV", tr("Les numéros verticaux"), true);

    const Form places = group.indented();
    const auto addScope = [&](const QString& letter, const QString& caption, const QString& which) {
        const Form line = places.row();
        QCheckBox* box = line.check("CB" + letter, caption);
        line.label("( " + which + " )", Tone::muted).named("Label" + letter);
        return box;
    };
    // The order matters: `apply` turns the position in this array into a `NumberFontCopy::Scope`.
    scopes_ = {
        addScope("R", tr("de cet équipotentiel"), number.Text),
        addScope("F", tr("du folio visible"), TexteFolioActif(schema)),
        addScope("S", tr("de tous les folios du schéma"), QString::number(schema.folioCount()))};

    // A ticked scope with neither horizontal nor vertical numbers would change nothing, so it
    // yields a message. With no scope ticked the text is empty, because the page then has nothing
    // to do.
    addRule(horizontal_, [this] {
        const bool concernsNone = !horizontal_->isChecked() && !vertical_->isChecked();
        return concernsNone && std::ranges::any_of(scopes_, isOn)
                   ? tr("Il faut cocher au minimum une case: \r\rPolice ( Avancé )/ Appliquer sur")
                   : QString();
    });
}

void NumberFontPage::addOrientation(const Form& group)
{
    keepAngle_ = group.check("CBO1", tr("Conserver l'orientation ( Horizontale / Verticale )"));
    followWire_ = group.check("CBO2", tr("Orientation du numéro = Orientation du conducteur"));
    // Ticking one box disables the other, so both cannot be chosen together. The font's own
    // vertical setting is offered while both are clear, since either box decides the orientation
    // instead.
    onAnyChange(group, [this] {
        keepAngle_->setEnabled(!followWire_->isChecked());
        followWire_->setEnabled(!keepAngle_->isChecked());
        font_->setAfficher({.OrientationV = !keepAngle_->isChecked() && !followWire_->isChecked()});
    });
}

void NumberFontPage::apply(TSchema& schema, TNumero number) const
{
    // `number` is a copy, so the caller's number keeps its looks, while its text and folio still
    // tell which potential and folio are meant.
    number.Police = font_->Police();
    number.AlignH = alignment_.value<int>();
    for (int index = 0; index < std::ssize(scopes_); ++index) {
        if (!scopes_[index]->isChecked())
            continue;
        // Scopes count from 1: the first box, index 0, becomes `Scope(1)`. Several ticked boxes
        // give several passes, and a number covered by two of them receives the same settings
        // twice.
        ModifierPolice(schema.ListN, number,
                       {.scope = NumberFontCopy::Scope(index + 1),
                        .horizontal = horizontal_->isChecked(),
                        .vertical = vertical_->isChecked(),
                        .keepAngle = keepAngle_->isChecked(),
                        .followWire = followWire_->isChecked()},
                       schema.ListF);
    }
}

} // namespace quimbel::zarvel
