#pragma once

#include "project_printer/options/tessup_options.h"

#include <QDialog>

#include <array>

class QLabel;

namespace quimbel {
class Form;
}

namespace quimbel::tessup {

/// What the user chose in the start dialog.
enum class TActionIntro {
    taOuvrirF1,
    taOuvrirF2,
    taOuvrirF3,
    taNouveau,
    taOuvrir,
    taAide,
    taQuitter,
    taNone,
};

/// Shown each time the window is: the last three projects, with a picture of each, and the ways
/// to start. It only records the choice; the window acts on it once it has closed.
class TDlgIntro : public QDialog {
public:
    TDlgIntro(QWidget* parent, const TOption& options);

    TActionIntro ActionIntro = TActionIntro::taNone;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildHeader();
    void buildButtons(const Form& form);
    void buildRecent(const Form& form);
    void choose(TActionIntro action);

    const TOption& options_;
    std::array<QLabel*, recentProjectCount> paths_{};
};

} // namespace quimbel::tessup
