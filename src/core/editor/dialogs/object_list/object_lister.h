#pragma once

#include "core/editor/dialogs/object_list/listing.h"
#include "core/model/document/folio_document.h"

namespace quimbel {

namespace listingIcon {
inline constexpr char document[] = "document-properties";
inline constexpr char folio[] = "document-multiple";
inline constexpr char symbol[] = "code-block";
inline constexpr char text[] = "draw-text";
inline constexpr char drawing[] = "draw-rectangle";
inline constexpr char image[] = "insert-image";
inline constexpr char table[] = "table";
inline constexpr char note[] = "note";
inline constexpr char link[] = "link";
} // namespace listingIcon

/// The titles of the two branches of drawings, which the programs word apart.
struct ListingDrawingTitles {
    QString withoutText = tr("Dessin type DST: ");
    QString withText = tr("Dessin type DAT: ");
};

/// Words the parts of the object list that every document has. The nodes that it fills later
/// refer to it, and to the document's objects.
class ObjectLister {
public:
    explicit ObjectLister(const FolioDocument& document) : document_(document) {}
    virtual ~ObjectLister() = default;

    /// Each object also shows its address.
    bool AfficherPointer = false;

    void addFolios(ListingNode& root) const;
    void addSymbols(ListingNode& root, const Selection<const TSymbole>& symbols) const;
    /// The branches from the tables to the notes.
    void addTablesTextsAndDrawings(ListingNode& root, const TSetFolio& folios,
                                   const ListingDrawingTitles& titles = {}) const;

protected:
    /// What a kind of document adds to a folio's lines, after its order and before its
    /// background symbols.
    virtual void addFolioScale(ListingNode&, int /*folio*/) const {}
    virtual void addFolioPlate(ListingNode&, int /*folio*/) const {}
    virtual QString backgroundDrawingTitle() const { return tr("Fichier Dxf/Dwg d'arrière-plan"); }
    /// "Symboles d'arrière-plan 1: " and the symbol's file, or that it is empty.
    virtual QString backgroundSymbolTitle(int number, const TSymbole& symbol) const;

    const FolioDocument& document() const { return document_; }
    QString bareLabel(int folio) const;
    QString spacedLabel(int folio) const;
    QString colonLabel(int folio) const;
    static QString numbered(const QString& label, int number, const QString& description);
    static void addProducts(ListingNode& owner, const TListNewProduitData& products);
    /// "Révision: 2", with a line for each.
    void addRevisions(ListingNode& owner) const;

    ListingNode& addObject(ListingNode& branch, const void* object, const QString& text) const;
    /// For the objects whose address is a line of its own.
    void addAddress(ListingNode& owner, const void* object) const;

    /// `list(branch, object, number)` adds one object.
    template <typename Object>
    static void addBranch(ListingNode& root, const QString& title, const char* icon,
                          const Selection<const Object>& objects, auto list)
    {
        ListingNode& branch = root.add(title + QString::number(objects.size()), icon);
        if (objects.empty())
            return;
        branch.fillLater([objects, list](ListingNode& node) {
            for (int number = 0; const Object* object : objects)
                list(node, *object, number++);
        });
    }

    /// A `list` for objects that take one line.
    auto oneLine(const QString& label) const
    {
        return [this, label](ListingNode& branch, const auto& object, int number) {
            addObject(branch, &object,
                      numbered(label, number, object.TexteInfo(colonLabel(object.Folio))));
        };
    }

    /// "3 textes: ", with a numbered line for each.
    static ListingNode& addParts(ListingNode& owner, const QString& kind, const QString& label,
                                 const auto& parts, auto describe)
    {
        ListingNode& node = owner.add(QString::number(parts.size()) + ' ' + kind + ": ");
        for (int number = 0; const auto& part : parts)
            node.add(numbered(label, number++, describe(part)));
        return node;
    }

    void addPlacedParts(ListingNode& owner, const QString& kind, const QString& label,
                        const auto& parts) const
    {
        addParts(owner, kind, label, parts,
                 [this](const auto& part) { return part.TexteInfo(colonLabel(part.Folio)); });
    }

private:
    void describeFolio(ListingNode& node, int index) const;
    void addBackgroundSymbols(ListingNode& node, const TFolio& folio) const;
    void addRulers(ListingNode& node, const TFolio& folio) const;
    void addTitleBlock(ListingNode& node, const TFolio& folio) const;
    void describeTable(ListingNode& node, const TTableau& table) const;
    void describeSymbol(ListingNode& node, const TSymbole& symbol) const;
    void addSymbolParts(ListingNode& node, const TSymbole& symbol) const;
    void addCrossReferences(ListingNode& node, const TSymbole& symbol) const;

    const FolioDocument& document_;
};

} // namespace quimbel
