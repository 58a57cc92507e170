#pragma once

#include "core/model/document/block/editor_block.h"
#include "core/model/document/folio_document.h"

#include <QSet>

namespace quimbel {

struct BlockPaste {
    bool ExclureRefC = false; ///< The symbols lose their links.
    bool ExclureRenvoiF = false;
};

/// Objects held apart from a document: a selection on its way, the clipboard, a block file.
///
/// A block always owns copies, so moving or turning it changes nothing until it is given back:
/// `replaceOriginals` ends a move, `Supprimer` a deletion and `Ajouter` a copy.
class FolioBlock : public EditorBlock {
public:
    int Folio = 0;        ///< On which its objects lie.
    TPoint PMilieu;       ///< The handle by which it is placed,
    TPoint Initial;       ///< and where that was when the block was taken.
    TListLogoQH LCartLog; ///< From the title block.
    TListTexte LCartTex;
    TListDst LCartDst;
    TListTexte LCadreTex; ///< From the frame: they are drawn, never inserted.
    TListDst LCadreDst;

    /// Its other objects, in the lists of a document that has no folio.
    virtual FolioDocument& contents() = 0;
    const FolioDocument& contents() const;
    virtual std::unique_ptr<FolioBlock> clone() const = 0;

    /// Takes what lies within a rectangle of the active folio. False when there is nothing.
    bool Creer(const FolioDocument& document, TPoint corner1, TPoint corner2,
               const BlockChoice& choice = {});
    virtual void Clear();
    bool IsVide() const override;
    bool ChercherTexte(const QString& text, bool ignoreCase) const;
    QSet<const TVisible*> originals() const override;
    /// As for the clipboard: its symbols lose their links, and it forgets where it was taken.
    void detach();

    /// `TTaille::none()` for an empty block.
    TTaille CalculerTaille() const;
    TPoint handle() const override { return PMilieu; }
    void Deplacer(TPoint move) override;
    void Centrer(const TTaille& frame);
    void Tourner(TPoint centre) override;
    void ChangerDeFolio(int folio);

    /// Inserts copies on the block's folio; those of title-block objects join its title block.
    void Ajouter(FolioDocument& document, const BlockPaste& paste = {}) const;
    /// Makes the objects that were taken as the block now holds them.
    void replaceOriginals(FolioDocument& document) const;
    /// Deletes the objects that were taken. False, and no change, when the user cancels a question
    /// about a master.
    bool Supprimer(FolioDocument& document) const;

    /// Failures are Errors that name the file. Reading replaces the contents.
    virtual void LireFichier(const QString& path) = 0;
    void EcrireFichier(const QString& path) const override = 0;

protected:
    /// A geometric change, for whole objects and for the single points that stretch.
    struct Motion {
        std::optional<TPoint> turnAbout; ///< Else a move.
        TPoint move;

        void apply(TVisible& object) const;
        void apply(TPoint& point) const;
    };

    FolioBlock() = default;
    FolioBlock(const FolioBlock&) = default;
    FolioBlock& operator=(const FolioBlock&) = default;

    /// Told of the document and the selection before its objects are taken.
    virtual void takingFrom(const FolioDocument&, const TTaille&) {}
    /// Appends a copy of the object to a list of the block if the selection takes it.
    virtual bool take(AnyFolioList& list, const TAvecFolio& object, const TTaille& area,
                      const BlockChoice& choice);
    /// `index` is the object's place in its list.
    virtual void moveObject(TAvecFolio& object, int index, const Motion& motion);
    virtual void setFolioOf(TAvecFolio& object, int folio);
    virtual TTaille extentOf(const AnyFolioList& list, const TAvecFolio& object) const;
    virtual void insertCopy(FolioDocument& document, AnyFolioList& list, const TAvecFolio& object,
                            const BlockPaste& paste) const;

    /// After reading: finds the folio from the objects.
    void adoptFolioOfContents();

private:
    /// The lists of the contents, then those of the title block and of the frame.
    std::vector<AnyFolioList*> allLists();
    std::vector<const AnyFolioList*> allLists() const;
    void takeFrameMarks(const TFolio& folio, const TTaille& area);
    void apply(const Motion& motion);

    int sourceFolio_ = 0;
    /// Per list, where each object came from. Only ever compared, never followed.
    std::vector<Selection<const TAvecFolio>> originals_;
};

} // namespace quimbel
