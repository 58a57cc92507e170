#pragma once

#include "core/model/product/text_code.h"

#include <QGroupBox>

#include <functional>

class QLabel;

namespace quimbel {

class TSymbole;

/// Explains the code, if it is one, that the user is typing in a field of a symbol.
class FieldCodePanel : public QGroupBox {
public:
    /// Gives the contents of a linked cell; nothing while the document has no workbook.
    using CellReader = std::function<std::optional<QString>(const QString& link)>;

    explicit FieldCodePanel(CellReader cell);

    /// Without a symbol, a link to the product database is a plain text.
    void analyse(const QString& text, const TSymbole* symbol);

private:
    void showProductCode(const QString& text, const TSymbole& symbol);
    void showLink(const QString& text, TCodeTexte kind, const TLienXLS& link);
    void showVerdict(const QString& kind, const QStringList& parts, bool valid);

    CellReader cell_;
    QLabel* picture_;
    QLabel* parts_;
    QLabel* verdict_;
    QLabel* contents_;
};

} // namespace quimbel
