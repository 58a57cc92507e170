#pragma once

#include "core/model/document/document_header.h"
#include "core/model/document/revision.h"
#include "core/model/drawing/captioned_drawing.h"
#include "core/model/drawing/curve.h"
#include "core/model/folio/folios.h"
#include "core/model/object/document.h"
#include "core/model/picture/background_image.h"
#include "core/model/symbol/symbol_list.h"
#include "core/model/table/table.h"
#include "core/model/text/note.h"

namespace quimbel {

/// What a schematic and a cabinet share. Shared tools, dialogs and painters see only this.
class FolioDocument : public Document {
public:
    TListSym ListS;
    TListTab ListTab;
    TListTexte ListT;
    TListZoneTexte ListZt;
    TListZoneNote ListZn;
    TListDst ListDst;
    TListDat ListDat;
    TListDessinCourbe ListDcb;
    TListLogoQH ListLo;
    TListRevision ListRev;
    TImageAP NewImageAP; ///< Belongs in the undoable header.
    TSchDiv1 Dive1;
    TTimeCompteur Compteur;
    /// Chosen by "save as", and kept until the next one.
    FormatLigneZoneTexte textZoneFormat = FormatLigneZoneTexte::WithAttribute;

    virtual TListFolio& folios() = 0;
    const TListFolio& folios() const;
    /// Origin, active folio, title and the way folios are numbered.
    virtual DocumentHeader& settings() = 0;
    const DocumentHeader& settings() const;
    virtual DimensionStyle dimensionStyle() const { return std::nullopt; }

    int folioCount() const { return folios().size(); }
    bool FolioValide(int index) const { return folios().FolioValide(index); }
    /// A bad index is an Error.
    TFolio& folio(int index) { return folios()[index]; }
    const TFolio& folio(int index) const { return folios()[index]; }

    /// 0 when the stored index is out of range.
    int activeFolio() const;
    void setActiveFolio(int index) { settings().FActif = index; }
    /// Null for a document without folios.
    TFolio* FolioActif();
    const TFolio* FolioActif() const;

    /// Every list of placed objects: symbols, the document's own kinds, then the other shared ones.
    std::vector<AnyFolioList*> folioLists();
    std::vector<const AnyFolioList*> folioLists() const;
    /// The folios, the lists above and the revisions.
    std::vector<AnyList*> lists() override;

    /// Those of the folios, then of every placed object: see fonts.h.
    void visitFonts(const FontVisitor& visit);
    void visitObjectFonts(const FontVisitor& visit);

protected:
    /// The lists that a derived document adds.
    virtual std::vector<AnyFolioList*> ownLists() = 0;
};

} // namespace quimbel
