#pragma once

#include "core/model/folio/new_folio_options.h"

#include <memory>

namespace quimbel {

class FolioDocument;
class TFolio;

/// Makes new folios for a document from one set of options. A model is read, and the user is told
/// which of its folios serves, only once.
class FolioMaker {
public:
    /// A model that cannot be read is an Error.
    FolioMaker(FolioDocument& document, TOptionNouveauFolio options);
    ~FolioMaker();

    /// Gives a folio its page, frame, title block and backgrounds. The document is not changed.
    void ConfigurerFolioSelonONF(TFolio& folio) const;

    /// Appends a folio, with the objects of the model's. Going over the limit is an Error.
    /// What is derived from the number of folios is left for the caller to refresh.
    TFolio& append();

private:
    void copyActiveFolio(TFolio& folio) const;
    /// Which folio of a model of several serves.
    QString oneFolioNotice(const FolioDocument& document) const;

    FolioDocument& document_;
    TOptionNouveauFolio options_;
    std::unique_ptr<FolioDocument> model_;
    int modelFolio_ = 0;
};

} // namespace quimbel
