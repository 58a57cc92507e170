/*
 * Builds a current strip from the sections of an older block. The settings come first, because
 * each converted terminal copies the strip's folio, style and position font. Terminal numbers,
 * position texts and links lie in three separate sections and are joined by index, the number
 * section deciding how many terminals there are.
 */
#include "core/model/terminal_strip/old_strip.h"

#include "core/foundation/line_format/document_reader.h"
#include "core/model/terminal_strip/strip_keys.h"

namespace quimbel {

namespace {

/// A terminal's number or position, which older files keep as the line of a text.
struct OldTerminalText {
    TTexte text;
    TDessinBorne Dessin = TDessinBorne::dbAucun;
    QString InfoSurFil;

    static void fields(LineReader& line, OldTerminalText& self)
    {
        TTexte& text = self.text;
        line(text.Pos, text.Text[0], text.Text[1], text.Folio, text.AlignH, text.Police,
             text.IndexChamp, text.NatureObjet);
        // The second text names the drawing. It is set before the optional fields, so a drawing
        // given explicitly on the line replaces it.
        self.Dessin = DessinBorneDepuisTexte(text.Text[1]);
        line.optional(self.Dessin, self.InfoSurFil);
    }
};

// Settings are found by line index, so each read must keep its place. Fields with no counterpart
// in the current strip go into `unused`.
void readOldSettings(TBornier& strip, const Section& lines)
{
    auto& [header, terminals, splitting, positions] = strip.Dim;
    QString unused;
    bool screws = false;
    lines[0].read(strip.Nom);
    lines[1].read(strip.Folio, strip.OrientHV, strip.Origine, unused, screws, strip.Option.Pays,
                  unused, strip.Option.FormeDst);
    lines[2].read(header.h1, header.h2, header.v1, header.v2, header.Visible);
    lines[3].read(header.Trait);
    lines[4].read(terminals.Defaut.Police, terminals.h1, terminals.v1);
    lines[5].read(terminals.Trait);

    bool split = false;
    TDimBornier::Splitting inBlocks{.Mode = mfMaxBorne | mfBloc};
    lines[6].read(split, inBlocks.NbBorne, inBlocks.EntreAxe);
    // The block sizes are taken over only when the file asks for splitting; otherwise the mode 0
    // set by the caller remains.
    if (split)
        splitting = inBlocks;
    if (screws)
        strip.AddOptionFlag(fbVisVisible);
    // Done before any terminal is converted, since convertedTerminal chooses the number's
    // alignment by style: pbFROldSU is not pbFR, so its numbers are aligned right.
    if (strip.Option.Pays == TPaysBornier::OldpbSU)
        strip.Option.Pays = TPaysBornier::pbFROldSU;
}

// Makes a terminal with one level, which carries the number, drawing and wire text. Its position
// starts hidden, in the strip's default font, until givePositionText replaces both.
TBorne convertedTerminal(const TBornier& strip, const OldTerminalText& number)
{
    const int align = strip.Option.Pays == TPaysBornier::pbFR ? alignCentre : alignRight;
    TBorne terminal;
    terminal.Folio = strip.Folio;
    terminal.Situation.Bloc = 1;
    terminal.Numero = {number.text.Text[0], number.text.IsVisible(), number.text.Police, align};
    terminal.Position = {false, strip.Dim.Position.Defaut.Police, alignRight};
    terminal.SetNbEtage(1);

    TEtageBorne& level = terminal.Etage[1];
    level.NumBorne = {number.text.Text[0], number.text.Pos};
    level.Dessin = number.Dessin;
    level.InfoGen.TextSurFil = number.InfoSurFil;
    return terminal;
}

void givePositionText(TBorne& terminal, const TTexte& position)
{
    terminal.Position.Visible = position.IsVisible();
    terminal.Position.Police = position.Police;
    terminal.Etage[1].PosBorne = {position.Text[0], position.Pos};
}

} // namespace

TBornier CopierDepuisAncienBornier(const Block& block)
{
    TBornier strip;
    // Set ahead of the settings, which change the mode only for a strip that is split.
    strip.Dim.Fractionner.Mode = 0;
    strip.Dim.Position.Defaut.Align = alignRight;
    if (const Section settings = block.LireSection(stripSettingsKey))
        readOldSettings(strip, settings);
    block.LireSection(stripHeaderDrawingsKey).readAll(strip.LDstEnt);
    block.LireSection(stripTerminalDrawingsKey).readAll(strip.LDstBor);

    constexpr int firstPositionText = 2;
    const Section positions = block.LireSection(u"#BorBorneNum");
    const Section links = block.LireSection(u"#BorLiaison");
    positions.read(strip.Dim.Position.Format, strip.Dim.Position.Defaut.Police);
    for (const Line& number : block.LireSection(u"#BorBorne")) {
        // Taken before the terminal is added, so it is the new terminal's own index.
        const int index = strip.LBorne.size();
        TBorne& terminal =
            strip.LBorne.push_back(convertedTerminal(strip, number.as<OldTerminalText>()));
        // The other two sections may be shorter than the list of terminals. A terminal without a
        // position line keeps its hidden position, and one without a link line keeps its initial
        // connection points.
        if (firstPositionText + index < positions.size())
            givePositionText(terminal,
                             positions[firstPositionText + index].as<OldTerminalText>().text);
        if (index < links.size())
            links[index].read(terminal.Etage[1].A1, terminal.Etage[1].A2);
    }
    return strip;
}

} // namespace quimbel
