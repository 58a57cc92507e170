#pragma once

#include "core/editor/host/extension.h"
#include "core/editor/marks/object_set.h"
#include "core/model/drawing/drawing.h"

#include <QTimer>

namespace quimbel {

class EditorHost;
class TSymbole;

/// The red outlines that blink around what a search found, until the user clears them.
class TListCligno : public Extension {
public:
    explicit TListCligno(EditorHost& host);

    /// Both also take a master's slaves, or a slave's master.
    void AjouterSymbole(const TSymbole& symbol);
    void EnleverSymbole(const TSymbole& symbol);

    void AjouterCercle(const TAvecFolio& object, TPoint centre, int folio);
    void AjouterRectangle(const TAvecFolio& object, const TTaille& box, int folio);

    bool contains(const TAvecFolio& object) const { return marked_.contains(&object); }
    bool empty() const { return marked_.empty(); }
    void EffacerObjetCligno();

    void paintOverlay(const PaintContext& context) const override;
    void documentChanged() override;
    void documentRestored() override { EffacerObjetCligno(); }

private:
    /// The outline of an object that is not a symbol; a symbol's follows the symbol.
    struct TClignotant {
        const TAvecFolio* Objet;
        TDessinDsT Dessin;
    };

    void mark(const TAvecFolio& object);
    void blink();

    EditorHost& host_;
    ObjectSet marked_;
    std::vector<TClignotant> outlines_;
    QTimer timer_;
    bool lit_ = true;
};

} // namespace quimbel
