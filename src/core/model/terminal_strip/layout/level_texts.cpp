/*
 * Lists what the levels show, terminal by terminal and from level 1 up, each number before its
 * position, leaving out hidden and empty labels.
 */
#include "core/model/terminal_strip/layout/level_texts.h"

#include "core/model/terminal_strip/terminal_strip.h"

namespace quimbel {

std::vector<TChamp> levelTexts(const TBornier& strip)
{
    std::vector<TChamp> texts;
    const auto add = [&texts](const TEtageBorne::Label& label, const auto& looks) {
        if (looks.Visible && !label.Text.isEmpty())
            texts.push_back({label.Text, label.Pos, true, looks.Police, looks.Align});
    };
    for (const TBorne& terminal : strip.LBorne) {
        for (int level = 1; level <= terminal.NbEtage(); ++level) {
            // This test holds back the number alone; the position of the same level is still
            // listed.
            if (terminal.AvecNumero(level))
                add(terminal.Etage[level].NumBorne, terminal.Numero);
            add(terminal.Etage[level].PosBorne, terminal.Position);
        }
    }
    return texts;
}

} // namespace quimbel
