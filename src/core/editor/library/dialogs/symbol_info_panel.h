#pragma once

#include <QFrame>

#include <array>

class QLabel;

namespace quimbel {

/// The yellow card that tells a library symbol's fields, references and links.
class SymbolInfoPanel : public QFrame {
public:
    explicit SymbolInfoPanel(QWidget* parent);

    /// False for a file that cannot be read.
    bool RemplirInfoSymbole(const QString& path);

private:
    std::array<QLabel*, 10> lines_;
    QString OldFichierIF;
};

} // namespace quimbel
