#pragma once

#include "core/model/wiring/wire.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {
class ObjectPreview;
class PaintContext;
} // namespace quimbel

namespace quimbel::zarvel {

class ParallelWiresPage;
class SchematicHost;
class WireSample;
class WireTypeDetails;
struct TCourant;

enum class TDlgActionMode124 { am124_Modifier, am124_Definir, am124_Selectionner };

/// Chooses a type of wire or of cable: one of the options' or a custom one. It changes no document.
class TDlg124 : public FormDialog {
public:
    /// For a segment of the document; the caller gives it `chosen()`, within the scope asked for.
    TDlg124(SchematicHost& host, const TFilBus& segment);
    /// For the types with which the window draws, and for the options of parallel wires.
    TDlg124(SchematicHost& host, const TCourant& current);
    /// For another dialog.
    TDlg124(SchematicHost& host, TTipeCableFil kind, const TCaracFil& type);

    TCaracFil chosen() const { return typeOf(ModeCableFil); }
    TCaracFil CaracFil() const { return typeOf(TTipeCableFil::fil); }
    TCaracFil CaracCable() const { return typeOf(TTipeCableFil::cable); }
    bool ShowPotentiel() const { return wholeNet_->isChecked(); }
    bool showIdem() const { return identical_->isChecked(); }

private:
    /// What is chosen for one kind.
    struct Pick {
        TCaracFil type;
        TCaracFil custom;
        int index = -1; ///< Among the options' types; -1 for the custom one.
    };

    TDlg124(SchematicHost& host, TDlgActionMode124 mode, TTipeCableFil kind, const TCaracFil& wire,
            const TCaracFil& cable, const TFilBus* segment);

    const T30CaracFil& predefined(TTipeCableFil kind) const;
    Pick startingPick(TTipeCableFil kind, const TCaracFil& type) const;
    Pick& pick() { return picks_[int(ModeCableFil)]; }
    TCaracFil typeOf(TTipeCableFil kind) const { return picks_[int(kind)].type; }

    void addTypeChoice(const Form& column);
    void addScope(const Form& group);
    void addViews(const Form& column);
    void showKind();
    void takeChoice();
    void editCustomType();
    void paintPreview(const PaintContext& context) const;

    void apply() override;

    SchematicHost& host_;
    TDlgActionMode124 DlgActionMode;
    TTipeCableFil ModeCableFil;
    const TFilBus* F; ///< Only when modifying.
    std::array<Pick, 2> picks_;

    QRadioButton* isPredefined_ = nullptr;
    QRadioButton* isCustom_ = nullptr;
    QListWidget* types_ = nullptr;
    QLabel* customName_ = nullptr;
    QCheckBox* wholeNet_ = nullptr;
    QCheckBox* identical_ = nullptr;
    WireSample* sample_ = nullptr;
    WireTypeDetails* details_ = nullptr;
    ObjectPreview* preview_ = nullptr;
    ParallelWiresPage* parallel_ = nullptr;
};

} // namespace quimbel::zarvel
