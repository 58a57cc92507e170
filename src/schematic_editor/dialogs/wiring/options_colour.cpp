/*
 * Puts a colour swatch and a button in a form row. The button opens the options, then the swatch
 * is redrawn from the host's current options before the caller's `changed` runs.
 */
#include "schematic_editor/dialogs/wiring/options_colour.h"

#include "core/editor/host/editor_host.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/style/style_text.h"
#include "schematic_editor/dialogs/options/options_dialog.h"

namespace quimbel::zarvel {

void addOptionsColour(const Form& row, const EditorHost& host, int colourRole, Callback changed)
{
    const auto patch = row.label().named("Pan10");
    const auto showColour = [patch, &host, colourRole] {
        constexpr QSize size(40, 16);
        const TColor colour = host.options().Couleur[colourRole];
        patch.tip(TexteCouleur(colour))->setPixmap(colorSwatch(colour, size).pixmap(size));
    };
    showColour();

    // `host` is held by reference, so it must outlive the button.
    const auto openOptions = [=, &host] {
        constexpr int coloursPage = 3;
        editOptions(host, coloursPage);
        showColour();
        changed();
    };
    row.stretch();
    row.button("BitBtn4", tr("Options"), openOptions, "configure");
}

} // namespace quimbel::zarvel
