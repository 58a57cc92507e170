#pragma once

#include "schematic_editor/dialogs/symbol/symbol_page.h"

namespace quimbel::zarvel {

/// Helps with a symbol's name: counts it up and down, tells when it is taken, and reads it as a
/// terminal's.
class NameAssistant {
public:
    /// Puts its buttons in the name's row.
    NameAssistant(SchematicSymbolForm& shared, const Form& row);
    void addPanels(const Form& page);

    void follow();
    /// The questions that OK asks about a terminal that is ill named, or named twice.
    bool confirmTerminalName() const;

private:
    const QString& name() const { return shared_.draft.Nom(); }
    Selection<const TSymbole> namesakes() const;

    void step(TTypeIncrement strip, TTypeIncrement number);
    void VerifierNomSymbole();
    void AfficherInfoBorne();
    void copyFromNamesake();
    bool confirmInsertion(const TDesignBorne& terminal) const;
    void insertTerminal();

    SchematicSymbolForm& shared_;
    std::optional<QString> checkedName_;
    QWidget* takenPanel_ = nullptr;
    QLabel* taken_ = nullptr;
    QPushButton* insert_ = nullptr;
    QListWidget* takenBy_ = nullptr;
    QLabel* terminal_ = nullptr;
    QLabel* separator_ = nullptr;
};

} // namespace quimbel::zarvel
