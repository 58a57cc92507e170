#pragma once

#include "core/foundation/style/font.h"
#include "core/foundation/text/characters.h"
#include "core/model/wiring/numbering/numbering_method.h"

#include <optional>

namespace quimbel {

/// A message in three parts, shown on three lines.
using TErreurInfo = std::array<QString, 3>;

/// The user's own way of numbering wires, kept in a ".stn" file: up to ten positions, one of
/// which counts. Counters do not carry: A-09 is followed by A-010.
class TStyleNum {
public:
    QString FileName;
    QString Nom;
    QString Composition; ///< "L" for a position of letters, "N" for one of digits.
    QString Initial;     ///< One character per position, or items parted by "!".
    TTab10Integer TabActuel{};
    std::array<LetterCase, maxStylePositions> Casse{};
    int Nombre = 0;  ///< Of positions.
    int Inc_Num = 0; ///< The position that counts, from 1.
    int Inc_Val = 0;
    TPolice Police;

    bool operator==(const TStyleNum&) const = default;

    /// Goes back to the initial number.
    void Init();
    QString Actuel() const { return Recompose(TabActuel); }
    QString Suivant();

    /// Also notes the letter case of each position of a plain text.
    TTab10Integer Decompose(const QString& text);
    QString Recompose(const TTab10Integer& counters) const;
    /// How many positions the initial number has.
    int NbChar() const;

    /// What is wrong with the style, if anything.
    std::optional<TErreurInfo> fault() const;
    bool Valide() const { return !fault(); }

    void SaveToFile() const;
    /// A missing file leaves the style as it is.
    void ReadFromFile();

    /// A schematic stores only the file's name.
    static void fields(auto& line, auto& self) { line(self.FileName); }

private:
    int usablePositions() const;
};

} // namespace quimbel
