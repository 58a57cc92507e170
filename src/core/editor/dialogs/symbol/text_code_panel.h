#pragma once

#include "core/model/product/text_code.h"

#include <QGroupBox>

class QLabel;

namespace quimbel {

class EditorHost;
class TSymbole;

/// Explains the code, if it is one, that the user is typing in a text or a symbol's field.
class FieldCodePanel : public QGroupBox {
public:
    explicit FieldCodePanel(const EditorHost& host);

    /// Without a symbol, a link to the product database is a plain text.
    void analyse(const QString& text, const TSymbole* symbol);

private:
    void showProductCode(const QString& text, const TSymbole& symbol);
    void showLink(const QString& text, TCodeTexte kind, const TLienXLS& link);
    void showVerdict(const QString& kind, const QStringList& parts, bool valid);

    const EditorHost& host_;
    QLabel* picture_;
    QLabel* parts_;
    QLabel* verdict_;
    QLabel* contents_;
};

} // namespace quimbel
