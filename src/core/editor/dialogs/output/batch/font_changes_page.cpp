/*
 * Lays out the font controls in two groups and ties each replacement list to the check box that
 * turns it on. The boxes that stand for a change come from the caller's addBox, while the two
 * fonts and the frame option are bound straight into choices. The search button keeps a reference
 * to the document, which must therefore outlive the page.
 */
#include "core/editor/dialogs/output/batch/font_changes_page.h"

#include "core/editor/dialogs/output/batch/batch_reports.h"
#include "core/foundation/style/fonts.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

namespace {

constexpr auto usualFont = "Arial";

} // namespace

QCheckBox* addFontChanges(const Form& page, const FolioDocument& document, FontChoices& choices,
                          const FontChangeBox& addBox)
{
    const QStringList fonts = availableFontNames();
    const auto addFontList = [&](const Form& group, const QString& name, QString& font,
                                 QWidget* toggle) {
        // Overwrites whatever font the caller left in choices, before the list is bound to the
        // field.
        font = usualFont;
        group.indented().combo(name, {}, fonts).bind(font).enabledBy(toggle);
    };

    const Form missing = page.group(tr("Polices absentes"));
    missing.button("BtnPolice", tr("Chercher les polices absentes"),
                   [&document] { reportMissingFonts(document); });
    const auto replaceMissing = addBox(missing, "CB100", FontChange::missing);
    addFontList(missing, "CBoxPolice1", choices.forMissing, replaceMissing);
    missing.note(tr("Option: Onglet Ouverture / Remplacer les polices absentes par"));

    const Form all = page.group(tr("Toutes les polices"));
    addBox(all, "CB101", FontChange::sizes);
    const auto replace = addBox(all, "CB102", FontChange::all);
    addFontList(all, "CBoxPolice2", choices.forAll, replace);
    // The frame option depends on the box that replaces every font, not on the size check.
    return all.indented()
        .check("CB102a", tr("Inclure le cadre et le cartouche des folios"))
        .bind(choices.withFolios)
        .enabledBy(replace);
}

} // namespace quimbel
