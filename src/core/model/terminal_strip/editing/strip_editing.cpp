/*
 * Fills, trims and restyles a strip by editing its terminals in `LBorne`. Numbered terminals start
 * from `NewBorne`, which takes its looks from the strip, and then receive a number and levels;
 * blank ones are copies of a single prepared terminal. The restyling functions copy the defaults
 * held in `strip.Dim` onto the terminals already present, so a default must be changed before the
 * matching function is called. `ModifierTrait` differs in that it writes on the strip's drawings
 * instead of its terminals.
 */
#include "core/model/terminal_strip/editing/strip_editing.h"

#include "core/foundation/text/number_parsing.h"

namespace quimbel {

TBorne NewBorne(const TBornier& strip)
{
    const TDimBornier::TextLooks& looks = strip.Dim.Borne.Defaut;
    TBorne terminal;
    terminal.Folio = strip.Folio;
    terminal.Situation.Bloc = 1;
    terminal.Numero.Visible = true;
    terminal.Numero.Police = looks.Police;
    // With `pbFR` the number is centred whatever the strip's default alignment says; the other
    // values take that default.
    terminal.Numero.Align = strip.Option.Pays == TPaysBornier::pbFR ? alignCentre : looks.Align;
    return terminal;
}

TBorne& AddBorneBase(TBornier& strip, const QString& number)
{
    TBorne& terminal = strip.LBorne.push_back(NewBorne(strip));
    terminal.Numero.Text = number;
    return terminal;
}

TBorne& AddBorneSimple(TBornier& strip, const QString& number, const QString& symbolName,
                       const QString& symbolValue)
{
    TEtageBorne level;
    // The same number names both the terminal and its first level.
    level.NumBorne.Text = number;
    level.InfoGen.SymboleBorne = symbolName;
    level.Dessin = DessinBorneDepuisTexte(symbolValue);
    return AddBorneAvecEtage(strip, number, level);
}

TBorne& AddBorneAvecEtage(TBornier& strip, const QString& number, const TEtageBorne& firstLevel)
{
    TBorne& terminal = AddBorneBase(strip, number);
    // Levels count from 1. `NewBorne` gives none, so the count has to be set along with the slot.
    terminal.Etage[1] = firstLevel;
    terminal.SetNbEtage(1);
    return terminal;
}

void AddBorneFin(TBornier& strip, TBorneFinBornier ends)
{
    const TDimBornier::TextLooks& number = strip.Dim.Borne.Defaut;
    const TDimBornier::TextLooks& position = strip.Dim.Position.Defaut;
    TBorne blank;
    blank.Folio = strip.Folio;
    // The text is empty and hidden, but font and alignment are still filled in, so that a number
    // given later has the strip's looks.
    blank.Numero = {{}, false, number.Police, number.Align};
    blank.Position = {false, position.Police, position.Align};
    blank.SetNbEtage(ends.NbEtage);
    for (TEtageBorne& level : blank.levels())
        level.Dessin = ends.Dessin;

    // A count of zero or less adds nothing.
    for (int added = 0; added < ends.NbBorne; ++added)
        strip.LBorne.push_back(blank);
}

void AddBorneFin(TBornier& strip, int count, int levelCount)
{
    // The size before the append marks the first new terminal, so the existing ones keep their
    // numbers. With 5 terminals and a count of 2, the indexes 5 and 6 receive the numbers 6 and 7.
    const int first = strip.LBorne.size();
    AddBorneFin(strip, {.NbBorne = count, .NbEtage = levelCount});
    for (int index = first; index < strip.LBorne.size(); ++index) {
        strip.LBorne[index].Numero.Text = QString::number(index + 1);
        strip.LBorne[index].NommerLesEtages();
    }
}

void InsererDesBornes(TBornier& strip, int position, int count, int levelCount, QString firstNumber)
{
    QString number = std::move(firstNumber);
    for (int added = 0; added < count; ++added) {
        // Adding `added` keeps the new terminals in rising order. Position 3 with a count of 2
        // fills the indexes 2 and 3, ahead of the terminal that was third.
        TBorne& terminal = strip.LBorne.insert(position - 1 + added, NewBorne(strip));
        terminal.Numero.Text = number;
        terminal.SetNbEtage(levelCount);
        // Comes last, once the number and the level count are both in place.
        terminal.NommerLesEtages();
        number = IncrementerNumeroTexte(number);
    }
}

void SupprimerUneBorne(TBornier& strip, const TBorne& terminal)
{
    // The list is given an address, so `terminal` must be the element of this strip and not a copy
    // of it.
    strip.LBorne.remove(&terminal);
}

void SupprimerUneBorne(TBornier& strip, TBorne& terminal, int level)
{
    // In this case the whole terminal goes and `level` is not looked at.
    if (terminal.IsBorneSimple())
        SupprimerUneBorne(strip, terminal);
    else
        terminal.SupprimerUnEtage(level);
}

void NommerLesEtages(TBornier& strip)
{
    std::ranges::for_each(strip.LBorne, &TBorne::NommerLesEtages);
}

void ModifierNomBornier(TBornier& strip, const QString& oldName, const QString& newName)
{
    // An empty text is found at index 0 of any string, so without this test the new name would be
    // put in front of every symbol name.
    if (oldName.isEmpty())
        return;
    for (TBorne& terminal : strip.LBorne) {
        for (TEtageBorne& level : terminal.levels()) {
            QString& symbol = level.InfoGen.SymboleBorne;
            // Only the first occurrence is replaced: from "X1" to "X2", the name "X1-X1" becomes
            // "X2-X1". A symbol without the old name is left as it is.
            if (const qsizetype start = symbol.indexOf(oldName); start >= 0)
                symbol.replace(start, oldName.size(), newName);
        }
    }
}

void ModifierPoliceNumero(TBornier& strip)
{
    for (TBorne& terminal : strip.LBorne)
        terminal.Numero.Police = strip.Dim.Borne.Defaut.Police;
}

void ModifierPolicePosition(TBornier& strip)
{
    for (TBorne& terminal : strip.LBorne)
        terminal.Position.Police = strip.Dim.Position.Defaut.Police;
}

void ModifierAlignNumero(TBornier& strip)
{
    for (TBorne& terminal : strip.LBorne)
        terminal.Numero.Align = strip.Dim.Borne.Defaut.Align;
}

void ModifierAlignPosition(TBornier& strip)
{
    for (TBorne& terminal : strip.LBorne)
        terminal.Position.Align = strip.Dim.Position.Defaut.Align;
}

void PositionnerAlignNumeroPosition(TBornier& strip)
{
    // Both defaults are set first, because the two calls below copy them onto the terminals.
    strip.Dim.Borne.Defaut.Align = alignCentre;
    strip.Dim.Position.Defaut.Align = alignRight;
    ModifierAlignNumero(strip);
    ModifierAlignPosition(strip);
}

void ModifierTrait(TBornier& strip)
{
    for (TDessinDsT& drawing : strip.LDstEnt)
        drawing.Style = strip.Dim.EnTete.Trait;
    for (TDessinDsT& drawing : strip.LDstBor) {
        if (drawing.NatureObjet != TNatureObjet::noZV_DessinBorne)
            drawing.Style = strip.Dim.Borne.Trait;
    }
}

void SetNumeroVisible(TBornier& strip, bool visible)
{
    // Reaches only the terminals now in the strip; one made later by `NewBorne` starts with its
    // number visible.
    for (TBorne& terminal : strip.LBorne)
        terminal.Numero.Visible = visible;
}

void SetPositionVisible(TBornier& strip, bool visible)
{
    for (TBorne& terminal : strip.LBorne)
        terminal.Position.Visible = visible;
}

} // namespace quimbel
