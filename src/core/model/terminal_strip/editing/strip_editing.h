#pragma once

#include "core/model/terminal_strip/terminal_strip.h"

/// Filling and restyling a strip. What changes its terminals shows once it is generated again.
namespace quimbel {

/// A terminal for this strip, not yet in it and without any level.
TBorne NewBorne(const TBornier& strip);
TBorne& AddBorneBase(TBornier& strip, const QString& number);
/// The terminal of a terminal symbol, whose value may name a drawing.
TBorne& AddBorneSimple(TBornier& strip, const QString& number, const QString& symbolName,
                       const QString& symbolValue);
TBorne& AddBorneAvecEtage(TBornier& strip, const QString& number, const TEtageBorne& firstLevel);

/// Appends blank terminals.
void AddBorneFin(TBornier& strip, TBorneFinBornier ends);
/// Appends terminals numbered by their rank.
void AddBorneFin(TBornier& strip, int count, int levelCount);
/// `position` counts from 1. The numbers go up from the first one.
void InsererDesBornes(TBornier& strip, int position, int count, int levelCount,
                      QString firstNumber);

void SupprimerUneBorne(TBornier& strip, const TBorne& terminal);
/// Removes one level, and the terminal with its only one.
void SupprimerUneBorne(TBornier& strip, TBorne& terminal, int level);

void NommerLesEtages(TBornier& strip);
/// Changes the names of the levels' symbols, which start with the strip's, but not the strip's own.
void ModifierNomBornier(TBornier& strip, const QString& oldName, const QString& newName);

/// These give the strip's defaults to every terminal.
void ModifierPoliceNumero(TBornier& strip);
void ModifierPolicePosition(TBornier& strip);
void ModifierAlignNumero(TBornier& strip);
void ModifierAlignPosition(TBornier& strip);
/// Centres the numbers and sets the positions to the right, as the layout expects.
void PositionnerAlignNumeroPosition(TBornier& strip);
/// Gives the strip's line styles to its drawings, except those of the levels.
void ModifierTrait(TBornier& strip);

void SetNumeroVisible(TBornier& strip, bool visible);
void SetPositionVisible(TBornier& strip, bool visible);

} // namespace quimbel
