#pragma once

#include "core/model/folio/folio.h"

namespace quimbel {

/// The folios of a document, whatever their class. Adding, removing or moving one here does
/// nothing to the objects drawn on them, nor to `Ordre`.
class TListFolio : public AnyList {
public:
    virtual int size() const = 0;
    /// A bad index is an Error.
    virtual TFolio& operator[](int index) = 0;
    virtual const TFolio& operator[](int index) const = 0;

    /// A folio of the list's class, with that index as its order.
    virtual TFolio& insertNew(int index, const QString& name, const QString& number, int model) = 0;
    /// Of a folio of the list's class; the copy takes that index as its order.
    virtual TFolio& insertCopy(int index, const TFolio& folio) = 0;
    /// A folio of the list's class as its default constructor makes it, at the end.
    virtual TFolio& appendDefault() = 0;
    virtual std::unique_ptr<TFolio> copyOf(int index) const = 0;
    virtual void removeAt(int index) = 0;
    virtual void move(int from, int to) = 0;
    virtual void sortFolios(const std::function<bool(const TFolio&, const TFolio&)>& less) = 0;

    Selection<TFolio> all() { return chosen(SetFolioTous()); }
    Selection<const TFolio> all() const { return chosen(SetFolioTous()); }
    /// The members of the set that exist.
    Selection<TFolio> chosen(const TSetFolio& folios);
    Selection<const TFolio> chosen(const TSetFolio& folios) const;

    bool FolioValide(int index) const { return index >= 0 && index < size(); }
    TSetFolio SetFolioTous() const { return TSetFolio::all(size()); }
    /// Drops the members that do not exist.
    void VerifierSetFolio(TSetFolio& folios) const;

    void InitOrdreFolio();
    /// The same, and numbers them 01, 02...
    void InitNumeroFolio();
    /// Numbers them 01, 02... by the orders that they already have.
    void numberByOrder();
    /// Code 1 sorts by name, code 2 by `Ordre`.
    void TrierSelonOrdre(int code);
    void SetZoomFolio(double zoom);

    QString NomFolio(int index) const;
    /// Code 0 is the bare count, 1 has a caption, 2 has brackets too.
    QString TexteNombreFolio(int code) const;
    /// Letter case is ignored; -1 or null when there is none.
    int IndexDuFolioNumero(const QString& number) const;
    int IndexDuFolioNom(const QString& name) const;
    const TFolio* NumeroFolioExiste(const QString& number) const;
    const TFolio* NomFolioExiste(const QString& name) const;
    /// The last folio comes before the first.
    TInfoRevision InfoRevisionFolioPrecedent(int index) const;

    bool MemeMiseEnPage_Tous() const;
    /// The folios of the set whose format or orientation is not that of `source`.
    TSetFolio MemeMiseEnPage_Certain(const TFolio& source, const TSetFolio& folios) const;

    // The source is never a target.
    void CopierCartouche_Certains(const TFolio& source, const TSetFolio& folios, bool eraseFirst);
    void CopierCartouche_Tous(const TFolio& source, bool eraseFirst);
    void CopierSymboleSupport(const TFolio& source, const TSetFolio& folios);
    void EffacerCartouche(const TSetFolio& folios);

    // Over all the title blocks.
    bool HasTexteCartouche() const;
    void ListeImage(QStringList& paths) const;
    int NbImageValide() const;
    int NbChampDateActualisable() const;

    void visitFonts(const FontVisitor& visit);
};

/// Owns folios of one class. The owning list's own operations fill in those of the interface.
template <typename Folio>
class FolioListOf : public TListObjet<Folio, TListFolio> {
public:
    TFolio& insertNew(int index, const QString& name, const QString& number, int model) override
    {
        return this->insert(index, Folio(name, number, index, model));
    }

    TFolio& insertCopy(int index, const TFolio& folio) override
    {
        TFolio& copy = this->insert(index, dynamic_cast<const Folio&>(folio));
        copy.SetOrdre(index);
        return copy;
    }

    TFolio& appendDefault() override { return this->push_back(Folio()); }

    std::unique_ptr<TFolio> copyOf(int index) const override
    {
        return std::make_unique<Folio>((*this)[index]);
    }

    void sortFolios(const std::function<bool(const TFolio&, const TFolio&)>& less) override
    {
        this->sort(less);
    }
};

using TListFolioZV = FolioListOf<TFolioZV>;

} // namespace quimbel
