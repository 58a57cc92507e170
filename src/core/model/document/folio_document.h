#pragma once

#include "core/model/document/document_header.h"
#include "core/model/document/folio_text_cache.h"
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

class FolioBlock;
struct FolioCopy;
struct ObjectTexts;

/// How reports name a kind of document: "Schéma", "du schéma", "le schéma", "ce schéma".
struct DocumentWords {
    QString name;
    QString of;
    QString the;
    QString thisOne;
};

/// What a schematic and a cabinet share. Shared tools, dialogs and painters see only this.
///
/// The class is the data. The operations are in the modules beside it, which run over
/// `folioLists()` and leave what is a document's own to the virtual functions.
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
    /// The program's option, not saved: the field of the revision number shows a letter.
    bool RevLe = false;
    /// What `folioTexts` gives, which the folio lists of the window ask at every change.
    mutable FolioTextCache folioTextCache;

    virtual TListFolio& folios() = 0;
    const TListFolio& folios() const;
    /// Origin, active folio, title and the way folios are numbered.
    virtual DocumentHeader& settings() = 0;
    const DocumentHeader& settings() const;
    virtual DimensionStyle dimensionStyle() const { return std::nullopt; }
    /// For a document that has a dimension style; others ignore it.
    virtual void setDimensionStyle(const TOptionCotation&) {}

    int folioCount() const { return folios().size(); }
    bool FolioValide(int index) const { return folios().FolioValide(index); }
    /// A bad index is an Error.
    TFolio& folio(int index) { return folios()[index]; }
    const TFolio& folio(int index) const { return folios()[index]; }
    /// Null for a bad index.
    TFolio* GetFolio(int index) { return FolioValide(index) ? &folio(index) : nullptr; }
    const TFolio* GetFolio(int index) const { return FolioValide(index) ? &folio(index) : nullptr; }

    /// 0 when the stored index is out of range.
    int activeFolio() const;
    void setActiveFolio(int index) { settings().FActif = index; }
    /// Null for a document without folios.
    TFolio* FolioActif();
    const TFolio* FolioActif() const;
    TVerrouFolio VerrouFolioActif() const;

    /// Every list of placed objects: symbols, the document's own kinds, then the other shared ones.
    std::vector<AnyFolioList*> folioLists();
    std::vector<const AnyFolioList*> folioLists() const;
    /// The folios, the lists above and the revisions.
    std::vector<AnyList*> lists() override;

    /// Those of the folios, then of every placed object: see fonts.h.
    void visitFonts(const FontVisitor& visit);
    void visitObjectFonts(const FontVisitor& visit);

    virtual std::unique_ptr<FolioDocument> clone() const = 0;
    /// An empty block for the objects of this kind of document.
    virtual std::unique_ptr<FolioBlock> createBlock() const = 0;
    /// A model of this kind of document; a bare name is looked for in the folder of the models.
    virtual std::unique_ptr<FolioDocument> readModel(const QString& fileName) const = 0;
    virtual DocumentWords words() const = 0;

    /// A folio that holds no symbol, table, text zone or note: a schematic's also needs a strip.
    virtual bool FolioBornier(int folio) const;
    int NbFolioBornier() const;
    /// Whether descriptions of symbols say that one is a master or a slave.
    virtual bool namesLinkRoles() const { return true; }
    /// Whether a folio made from a model takes the model's folio that the user chose; else always
    /// its first.
    virtual bool choosesModelFolio() const { return true; }
    /// What the name of a new folio takes when a generated table needs several: `numbered` is the
    /// user's choice of numbering them, `part` counts from 0.
    virtual QString tablePartSuffix(bool numbered, int part) const;
    /// Told of each symbol that a deletion removes, before it goes.
    virtual void symbolRemoved(const TSymbole&) {}

    /// Refreshes what its own kinds of object derive from positions.
    virtual void refreshOwnPositions() {}
    /// The same for the objects with a side on these folios.
    virtual void refreshOwnPositionsOn(const TSetFolio&) {}
    virtual bool holdsFolioReferences(const AnyFolioList&) const { return false; }
    /// Applies a geometric change to that much of an object as lies on the folio.
    virtual void changeOnFolio(TAvecFolio& object, int folio,
                               const std::function<void(TVisible&)>& change);
    /// The box of that much of an object of the list as lies on the folio.
    virtual TTaille extentOnFolio(const AnyFolioList& list, const TAvecFolio& object,
                                  int folio) const;
    /// Appends to the list the copy of an object whose folio is being copied.
    virtual void copyToFolio(AnyFolioList& list, const TAvecFolio& object, const FolioCopy& copy);
    /// The lists searched for objects outside the page, in the order of the report.
    virtual std::vector<const AnyFolioList*> listsKeptOnPage() const;
    /// The line of that report for an object of one of its own kinds.
    virtual QString describeOwnObject(const TAvecFolio&) const { return {}; }
    /// The ".stn" file of its own way of numbering wires; null for a document without one.
    virtual QString* numberingMethodFile() { return nullptr; }
    const QString* numberingMethodFile() const;
    /// The texts of its own kinds of object: see text_walk.h.
    virtual std::vector<ObjectTexts> ownObjectTexts() const;

protected:
    /// Compares the members of this class that files store.
    bool hasSameContents(const FolioDocument& other) const;
    /// The lists that a derived document adds.
    virtual std::vector<AnyFolioList*> ownLists() = 0;
};

} // namespace quimbel
