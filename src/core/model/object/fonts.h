#pragma once

#include "core/foundation/style/font.h"
#include "core/foundation/text/deferred_text.h"
#include "core/model/object/folio_set.h"
#include "core/model/object/visible.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace quimbel {

/// One font of an object, with what a report would say of it. The texts are only made for a font
/// that is reported.
struct FontUse {
    TPolice& Police;
    DeferredText NatureObjet = {}; ///< What the object is.
    DeferredText InfoSup = {};     ///< Which of its fonts this is.
    TPoint Position = {};
    std::optional<int> Folio = {}; ///< When not the object's own.
    bool dormant = false;          ///< Nothing is written with it for now, so checks pass it over.
};

/// A font that is not installed, or not set.
struct TPoliceAbsente {
    QString NatureObjet;
    QString InfoSup;
    QString PoliceAbs;
    int Folio = 0;
    TPoint Position;
};

using TListPoliceAbsente = std::vector<TPoliceAbsente>;

/// Any set of fonts: those of an object, a list, a folio or a document.
class Fonts {
public:
    /// Anything that has `visitFonts`, or a range of such things or of pointers to them. It must
    /// outlive this view.
    template <typename Owner>
    requires(!std::is_same_v<std::remove_cvref_t<Owner>, Fonts>) Fonts(Owner&& owner)
        : walk_([&owner](const FontVisitor& visit) { walk(owner, visit); })
    {
    }

    void visit(const FontVisitor& visitor) const { walk_(visitor); }

private:
    template <typename Owner>
    static void walk(Owner& owner, const FontVisitor& visit)
    {
        if constexpr (std::is_pointer_v<Owner>) {
            walk(*owner, visit);
        } else if constexpr (std::is_base_of_v<TAvecFolio, Owner>) {
            owner.visitFonts([&](FontUse use) {
                use.Folio = use.Folio.value_or(owner.Folio);
                visit(use);
            });
        } else if constexpr (requires { owner.visitFonts(visit); }) {
            owner.visitFonts(visit);
        } else {
            for (auto& item : owner)
                walk(item, visit);
        }
    }

    std::function<void(const FontVisitor&)> walk_;
};

/// Adds the names that the list lacks.
void AddPolice(const Fonts& fonts, QStringList& names);
void AddPolice(const Fonts& fonts, QStringList& names, const TSetFolio& folios);

void RemplacerPoliceAbs(const Fonts& fonts, const QString& name);
void RemplacerToutesPolices(const Fonts& fonts, const QString& name);

/// Gives the default height to the fonts that have none.
void VerifierTaillePolice(const Fonts& fonts);
TListPoliceAbsente VerifierPoliceAbs(const Fonts& fonts);

} // namespace quimbel
