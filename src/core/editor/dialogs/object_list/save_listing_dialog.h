#pragma once

#include "core/model/object/object_list.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class EditorHost;
class ListingNode;
class TSetFolio;
class TSymbole;

/// Writes the object list, or a table of its symbols, to a text file beside the document.
class TDlg111 : public FormDialog {
public:
    TDlg111(QWidget* parent, EditorHost& host, const TSetFolio& folios, ListingNode& listing,
            const Selection<const TSymbole>& symbols);

private:
    QString foliosText() const;
    QStringList symbolTable() const;
    void apply() override;

    EditorHost& host_;
    const TSetFolio& folios_;
    ListingNode& listing_;
    const Selection<const TSymbole>& symbols_;
    QRadioButton* detailed_;
    QCheckBox* opens_;
};

/// Where the list of that document is saved.
QString listingFileName(const QString& documentPath);

} // namespace quimbel
