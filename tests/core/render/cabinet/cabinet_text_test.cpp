/*
 * Checks what the cabinet's text resolver shows for links it cannot follow: a fixed message
 * replaces the link, while plain text passes through.
 */
#include "core/model/text/text.h"
#include "core/render/cabinet/cabinet_text_resolver.h"
#include "core/render/drawing/text_painter.h"
#include "core/render/paint_options.h"

#include <gtest/gtest.h>

namespace quimbel {

TEST(CabinetTexts, ALinkToTheBaseOrToAWorkbookSaysThatTheCabinetHasNone)
{
    PaintOptions options;
    // The resolver is reached through the paint options, so placedText asks it for the text to
    // show.
    options.resolver = &cabinetTextResolver();
    const struct {
        QString written;
        QString shown;
    } cases[] = {
        {"#3#Marque", "Erreur: Bdd non gérée"},
        {"#A1", "Erreur: Lien XLS non géré"},
        {"#Feuil1@Tension", "Erreur: Lien XLS non géré"},
        {"Moteur", "Moteur"},
    };
    for (const auto& [written, shown] : cases) {
        const TTexte text(0, {}, written, {}, alignLeft, {.Haut = 400, .Color = clBlue});
        const PlacedText placed = placedText(options, text);
        EXPECT_EQ(placed.text, shown) << written.toStdString();
        // The text keeps its own blue, even where a message replaces it.
        EXPECT_EQ(placed.font.Color, clBlue) << "no error colour: " << written.toStdString();
    }
}

} // namespace quimbel
