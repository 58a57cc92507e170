#pragma once

#include "core/foundation/geometry/point.h"

#include <functional>

namespace quimbel {

/// Something drawn. Concrete kinds are plain values: copyable, with a defaulted `==` that undo
/// relies on to share what did not change.
class TVisible {
public:
    virtual ~TVisible() = default;

    /// Scales about the model's origin: multiplies by `Coef` when `Plus`, else divides.
    virtual void Agrandir(double Coef, bool Plus, TDirHV direction) = 0;
    /// Whether a selection rectangle takes the object. The corners come in any order.
    virtual bool DansRectangle(TPoint A1, TPoint A2) const = 0;
    virtual void Deplacer(TPoint Dep) = 0;
    virtual void Miroir2D(TPoint Paxe, bool Hori) = 0;
    virtual void Tourner(TPoint Paxe, int Angle) = 0;

    /// Lets derived kinds default theirs.
    bool operator==(const TVisible&) const { return true; }

protected:
    TVisible() = default;
    TVisible(const TVisible&) = default;
    TVisible& operator=(const TVisible&) = default;
};

/// Gives the new index of a folio from its old one.
using FolioMap = std::function<int(int)>;

struct FontUse;
using FontVisitor = std::function<void(const FontUse&)>;

/// An object placed on a folio.
class TAvecFolio : public TVisible {
public:
    /// From 0. After changing it on an object that is in a list, call that list's `reindex()`.
    int Folio = 0;

    /// The other folio of an object that lies on two, as a folio reference does.
    virtual int secondFolio() const { return Folio; }
    bool isOnFolio(int folio) const { return Folio == folio || secondFolio() == folio; }

    /// Renumbers every folio index that the object holds.
    virtual void remapFolios(const FolioMap& map) { Folio = map(Folio); }

    /// Presents each font that the object writes with. All of fonts.h rests on it.
    virtual void visitFonts(const FontVisitor&) {}

    bool operator==(const TAvecFolio&) const = default;
};

/// An object of a folio that hangs on one point.
class TCustomPF : public TAvecFolio {
public:
    TPoint Pos;

    void Agrandir(double Coef, bool Plus, TDirHV direction) override;
    bool DansRectangle(TPoint A1, TPoint A2) const override;
    void Deplacer(TPoint Dep) override;
    void Miroir2D(TPoint Paxe, bool Hori) override;
    void Tourner(TPoint Paxe, int Angle) override;

    void Decaler(int distance, TSens direction);

    bool operator==(const TCustomPF&) const = default;
};

} // namespace quimbel
