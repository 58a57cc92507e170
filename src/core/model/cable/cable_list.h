#pragma once

#include "core/model/cable/cable_definition.h"
#include "core/model/object/folio_list.h"

#include <QStringList>

#include <optional>

namespace quimbel {

class TFilBus;

/// The cable definitions of a schematic. Designators ignore letter case, unless said otherwise.
class TListDefCable : public TListObjetAF<TDefCable> {
public:
    struct FreeCores {
        QString notation;
        bool enough = false;
    };

    /// The definitions of one cable.
    Selection<TDefCable> named(const QString& designator);
    Selection<const TDefCable> named(const QString& designator) const;

    bool RepereExiste(const QString& designator) const { return NombreRepere(designator) > 0; }
    bool RepereTousIdentique() const;
    int NombreRepere(const QString& designator, const TDefCable* except = nullptr) const;
    const TDefCable* RepereAvecProduitExiste(const QString& designator) const;
    /// The prefix followed by the first free number from 1.
    QString ChercherNewRepere(const QString& prefix) const;
    /// A designator, case counting, for each definition that is not on its cable's first folio.
    QStringList ChercherDefCableSurPlusieursFolio() const;
    const TDefCable* FilDessous(const TFilBus& wire) const;
    int NbDefCable(int folio) const { return NombreObjet(folio); }

    /// The cores of all the definitions of a cable; here the designator's case counts.
    QString ConcatenationNotation(const QString& designator) const;
    /// The first core that is named twice.
    std::optional<QString> HasBrinEnDouble(const QString& designator) const;
    /// The first `count` cores of the cable's full notation that no definition uses yet.
    FreeCores NotationAutomatique(const QString& designator, const QString& fullNotation,
                                  int count) const;

    /// The main product that a definition of this cable names, if any does.
    const TNewProduitData* mainProduct(const QString& designator) const;
    bool ProduitVide(const QString& designator) const { return !mainProduct(designator); }
    /// Whether all the definitions of its cable have its products.
    bool ProduitsIdentiques(const TDefCable& cable) const;

    void ChangerRepere(const QString& oldDesignator, const QString& newDesignator);
    /// These two change the other definitions of the source's cable.
    void RecopierChampsMemeRepere(const TDefCable& source);
    void RecopierProduitData(const TDefCable& source);

    void ModifierPoliceRepere_Tous(const TPolice& font);
    void ModifierPoliceNom_Repere(const QString& designator, const TPolice& font);
    void ModifierPoliceBrin_Tous(const TPolice& font);
    void ModifierPoliceBrin_Repere(const QString& designator, const TPolice& font);
    void ModifierTrait_Tous(int width, TColor color);
    void ModifierTrait_Repere(const QString& designator, int width, TColor color);

    /// For the codes, see `compareCables`.
    void TrierSelonOrdre(int code);
};

/// Codes: 1 folio, 2 designator, 3 notation, 4 folio and designator, 5 folio and X, 11 to 16 a
/// field, 20 to 25 the class or the code of the first three products. Any other finds all equal.
int compareCables(const TDefCable& a, const TDefCable& b, int code);

} // namespace quimbel
