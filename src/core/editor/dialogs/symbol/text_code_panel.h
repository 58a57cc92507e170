#pragma once

#include "core/model/product/text_code.h"

#include <QGroupBox>

#include <array>

class QLabel;

namespace quimbel {

class CanvasHost;
class TSymbole;

struct FieldCodePanelOptions {
    QString suffix; ///< Of the names of its labels, where a dialog has several panels.
    /// A link by cell name shows its line as spreadsheets number rows, from 1.
    bool namedLineFromOne = true;
    /// For a free text, which cannot take a product's value: such a code is an error.
    bool refusesProductCode = false;
};

/// Explains the code, if it is one, that the user is typing in a text or a symbol's field.
class FieldCodePanel : public QGroupBox {
public:
    explicit FieldCodePanel(const CanvasHost& host, const FieldCodePanelOptions& options = {});

    /// Without a symbol, a link to the product database is a plain text.
    void analyse(const QString& text, const TSymbole* symbol);

private:
    void showProductCode(const QString& text, const TSymbole& symbol);
    void showLink(const QString& text, TCodeTexte kind, TLienXLS link);
    void showVerdict(const QString& kind, const QStringList& parts, bool valid,
                     const QString& fault = {});
    QStringList cellLinkParts(const TLienXLS& link, bool byName) const;

    const CanvasHost& host_;
    FieldCodePanelOptions options_;
    QLabel* picture_;
    QLabel* kind_;
    std::array<QLabel*, 4> parts_;
    QLabel* verdict_;
    QLabel* contents_;
};

} // namespace quimbel
