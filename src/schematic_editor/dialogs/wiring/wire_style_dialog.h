#pragma once

#include "core/model/wiring/wire.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {
struct EditorOptions;
}

namespace quimbel::zarvel {

/// Edits one type of wire or cable: how it looks on the screen and, if one is given, on paper.
class TDlg158 : public FormDialog {
public:
    TDlg158(QWidget* parent, const EditorOptions& options, TTipeCableFil kind,
            const TCaracFil& onScreen, const std::optional<TCaracFil>& onPaper = {});

    TCaracFil CaracEcran() const;
    /// Its designation is "O" when it is to be used, else "N".
    TCaracFil CaracImp() const;

private:
    /// The controls of one of the two looks.
    struct Look {
        QComboBox* style = nullptr;
        TColorPanel* colour = nullptr;
        TSaisieNombre* width = nullptr;
        QLabel* dashTitle = nullptr;
        std::array<TSaisieNombre*, 2> dashLengths{};
        std::array<TColorPanel*, 2> dashColours{};

        void build(const Form& form, const QString& suffix, const QString& widthUnit);
        void show(const TCaracFil& type) const;
        TCaracFil read(const QString& designation) const;
    };

    void addSample(const Form& form, const QString& name, TColor background,
                   std::function<TCaracFil()> type);
    void refresh();

    QLineEdit* designation_ = nullptr;
    QCheckBox* printDifferently_ = nullptr;
    Look screen_;
    Look paper_;
};

} // namespace quimbel::zarvel
