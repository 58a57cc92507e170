#pragma once

#include "core/model/document/document_header.h"
#include "core/widgets/form/form.h"

#include <vector>

namespace quimbel {

class EditorHost;

/// What a numbering of folios means, for the panel under its choice.
QString folioNumberingText(TGestionNumeroFolio mode);

/// The choice of what numbers the folios, with its explanation below it, which `refresh` brings
/// in line with the choice.
struct FolioNumberingChoice {
    FolioNumberingChoice(const Form& group, TGestionNumeroFolio& mode,
                         const std::vector<TGestionNumeroFolio>& offered);
    void refresh();

    TGestionNumeroFolio& mode;
    QLabel* explanation;
};

/// "Actualiser" of the creation dates and of the other dates of the texts: each is one undo step
/// of its own, and is offered only when the document has such a field.
void addDateRefreshers(EditorHost& host, const Form& group);

} // namespace quimbel
