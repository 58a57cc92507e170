/*
 * Saves a strip as section lines and loads it back. Settings and terminals each have one field
 * list, called with a writer or a reader, so both directions share the same order. Moving, adding
 * or removing a field there therefore changes the file format as well as the reading.
 */
#include "core/foundation/line_format/section_lines.h"
#include "core/model/terminal_strip/strip_keys.h"
#include "core/model/terminal_strip/terminal_strip.h"

namespace quimbel {

namespace {

/// The lines of "#BorAutre". `line` reads or writes one: how many reserved fields end it, then
/// its fields.
void stripSettingsLines(auto& strip, auto&& line)
{
    auto& option = strip.Option;
    auto& [header, terminals, splitting, positions] = strip.Dim;
    line(0, strip.Nom);
    line(4, strip.Folio, strip.Origine, strip.OrientHV, option.Flag, option.Pays, option.FormeDst,
         option.Localisation, option.BorneFin.NbBorne, option.BorneFin.NbEtage,
         option.BorneFin.Dessin);
    line(1, header.h1, header.h2, header.v1, header.v2, header.Visible);
    line(0, header.Trait);
    line(1, terminals.Defaut.Police, terminals.Defaut.Align, terminals.h1, terminals.v1);
    line(0, terminals.Trait);
    line(2, splitting.Mode, splitting.NbBorne, splitting.EntreAxe, splitting.NbFolio,
         splitting.NbBloc);
    line(1, positions.Format, positions.Defaut.Police, positions.Defaut.Align);
}

// A terminal takes two lines: its own fields, then its levels. All four levels are passed, however
// many the terminal uses.
void terminalLines(auto& terminal, auto&& line)
{
    auto& number = terminal.Numero;
    auto& position = terminal.Position;
    line(1, number.Text, number.Visible, number.Police, number.Align, position.Visible,
         position.Police, position.Align, terminal.Folio, terminal.Situation.Bloc,
         terminal.EtagePresent);
    line(0, terminal.Etage[1], terminal.Etage[2], terminal.Etage[3], terminal.Etage[4]);
}

} // namespace

void TBornier::Ecrire(DocumentWriter& out) const
{
    const SectionWriter writer{out};
    out.head(stripSettingsKey);
    stripSettingsLines(*this, writer);
    // A ninth settings line made only of reserved fields; the shared list has eight, so Lire never
    // asks for it.
    writer(4);
    // A section with nothing in it is left out altogether, heading included.
    if (!LDstEnt.empty())
        out.records(stripHeaderDrawingsKey, LDstEnt);
    if (!LDstBor.empty())
        out.records(stripTerminalDrawingsKey, LDstBor);
    if (!LBorne.empty())
        out.head(stripTerminalsKey);
    for (const TBorne& terminal : LBorne)
        terminalLines(terminal, writer);
    out.end();
}

void TBornier::Lire(const Block& block)
{
    // Without a settings section the strip keeps the values it already has.
    if (const Section settings = block.LireSection(stripSettingsKey))
        stripSettingsLines(*this, SectionReader(settings));
    block.LireSection(stripHeaderDrawingsKey).readAll(LDstEnt);
    block.LireSection(stripTerminalDrawingsKey).readAll(LDstBor);
    // Each pass adds an empty terminal and fills it in place from the next two lines. Terminals
    // are added to those already in LBorne, so the strip should start empty.
    for (SectionReader reader(block.LireSection(stripTerminalsKey)); !reader.atEnd();)
        terminalLines(LBorne.push_back({}), reader);
}

} // namespace quimbel
