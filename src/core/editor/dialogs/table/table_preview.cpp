#include "core/editor/dialogs/table/table_preview.h"

#include "core/editor/dialogs/drawing/object_preview.h"
#include "core/editor/host/editor_host.h"
#include "core/render/paint_object.h"

namespace quimbel {

Callback addTablePreview(QWidget* dialog, Form form, const EditorHost& host,
                         std::function<TTableau()> result)
{
    constexpr double unitsPerCentimetre = 1000;
    const auto shown = std::make_shared<TTableau>(result());
    const auto box = [shown](const PaintOptions&) {
        return QRectF(shown->Origine.X, shown->Origine.Y, shown->DimX(), shown->DimY());
    };
    const auto draw = [shown](const PaintContext& on) { paint(on, *shown); };
    ObjectPreview* preview = form.add(new ObjectPreview(host, {box, draw}, {.value = 0.7}));
    QLabel* size = form.label();
    const int usable = host.document().folio(host.activeFolio()).LargeurUtile();
    QLabel* tooWide = form.banner(tr("Ce tableau dépasse la largeur utile du folio ( %1 cm )")
                                      .arg(usable / unitsPerCentimetre));
    const auto refresh = [=] {
        *shown = result();
        size->setText(tr("%1 cm × %2 cm")
                          .arg(shown->DimX() / unitsPerCentimetre)
                          .arg(shown->DimY() / unitsPerCentimetre));
        tooWide->setVisible(shown->DimX() > usable);
        preview->refresh();
    };
    onAnyChange(dialog, refresh);
    refresh();
    return refresh;
}

} // namespace quimbel
