#pragma once

#include "core/editor/dialogs/symbol/symbol_form.h"

namespace quimbel {

/// The two web links and the two linked files of a symbol, each with the button that opens it.
class ExternalLinks : public QObject {
public:
    /// The four boxes offer the history rows from `firstRow` on.
    ExternalLinks(SymbolForm& shared, const Form& web, const Form& files, int firstRow,
                  QObject* owner);

private:
    void addWebLink(const Form& page, int number, QString& text);
    void addFileLink(const Form& page, int number, QString& text);
    void chooseLinkedFile(QComboBox& editor);
    void openLinkedFile(const QString& text);

    SymbolForm& shared_;
    int firstRow_;
};

} // namespace quimbel
