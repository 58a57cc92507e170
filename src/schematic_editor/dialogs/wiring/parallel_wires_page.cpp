/*
 * Sets up a bundle of two to five parallel wires. The controls start from the PFil options, and
 * entered() lays their values over a copy, so the options stay as they were until a caller stores
 * the result. A change in a control runs refresh(), which hides the surplus type lists and
 * repaints the picture. The picture calls entered() too, so it shows what would be stored.
 */
#include "schematic_editor/dialogs/wiring/parallel_wires_page.h"

#include "core/render/paint_context.h"
#include "schematic_editor/dialogs/wiring/wire_sample.h"
#include "schematic_editor/options/color_roles.h"

namespace quimbel::zarvel {

ParallelWiresPage::ParallelWiresPage(const TOption& options, WireSample& sample) : options_(options)
{
    const Form columns = Form(this).row();
    const Form left = columns.column();
    count_ = left.group(tr("Nombre de conducteurs"))
                 .radios("count", {},
                         {{2, "2", "RBP2"}, {3, "3", "RBP3"}, {4, "4", "RBP4"}, {5, "5", "RBP5"}},
                         Qt::Horizontal)
                 .set(options.PFil.NbFil);
    addTypes(left.group(tr("Types")), sample);

    const Form spacing = left.group(tr("Distance entre conducteurs"));
    const NumberOptions range{
        .min = 1, .max = 297, .value = 4, .unit = "mm", .defaultValue = 4, .scale = 100};
    betweenVerticals_ =
        spacing.number("SNEntreAxeX", tr("Verticaux"), range).set(options.PFil.EntreAxeX);
    betweenHorizontals_ =
        spacing.number("SNEntreAxeY", tr("Horizontaux"), range).set(options.PFil.EntreAxeY);

    picture_ = columns.add(new TScrollBoxPaint([this](QPainter& p) { paintBundle(p); }), "ImP");
    picture_->Effacer(options.Couleur[ColorRole::background]);
    onAnyChange(this, [this] { refresh(); });
    refresh();
}

void ParallelWiresPage::addTypes(const Form& group, WireSample& sample)
{
    const QStringList ranks = {tr("1er"), tr("2ème"), tr("3ème"), tr("4ème"), tr("5ème")};
    const T30CaracFil& types = options_.Fil.CaracEcran;
    for (int wire = 0; wire < ranks.size(); ++wire) {
        const auto combo = group.combo(QString("CB%1").arg(wire + 1), ranks[wire]);
        combo->setIconSize(wireIconSize);
        for (const TCaracFil& type : types)
            combo->addItem(wireIcon(*this, type, options_.Couleur[ColorRole::background]),
                           type.Designation);
        // Index counts types from 1 and the list counts rows from 0: a stored 3 selects row 2, and
        // a stored 0 is clamped to row 0.
        combo->setCurrentIndex(std::clamp(options_.PFil.Index[wire], 1, wireTypeCount) - 1);
        // Connected after the stored row is selected, so filling the list leaves the sample alone.
        // `types` and `sample` are held by reference and must outlive the page.
        combo.onChange([&sample, &types, combo, rank = ranks[wire]] {
            sample.setType(types[combo->currentIndex()], rank + ": ");
        });
        types_.push_back(combo);
    }
}

TOptionPFil ParallelWiresPage::entered() const
{
    TOptionPFil bundle = options_.PFil;
    bundle.NbFil = count_->value();
    bundle.EntreAxeX = betweenVerticals_.value(bundle.EntreAxeX);
    bundle.EntreAxeY = betweenHorizontals_.value(bundle.EntreAxeY);
    // The hidden lists are read as well, so lowering the count keeps the types of the wires left
    // out.
    for (std::size_t wire = 0; wire < types_.size(); ++wire)
        bundle.Index[wire] = types_[wire]->currentIndex() + 1;
    return bundle;
}

void ParallelWiresPage::refresh()
{
    for (int wire = 0; wire < std::ssize(types_); ++wire)
        types_[wire]->setVisible(wire < count_->value());
    picture_->update();
}

void ParallelWiresPage::paintBundle(QPainter& painter) const
{
    constexpr int lead = 1200;
    constexpr int margin = 16;
    const TOptionPFil bundle = entered();
    // With 3 wires spaced 400 both ways, breadth and depth are 800. The vertical parts stand at x
    // 2000, 1600 and 1200 and run down to y 2000, 2400 and 2800; the last of these is the height
    // of `corner`, so the whole bundle fits the view.
    const int breadth = (bundle.NbFil - 1) * bundle.EntreAxeX;
    const int depth = (bundle.NbFil - 1) * bundle.EntreAxeY;
    const TPoint corner{breadth + 2 * lead, 2 * depth + lead};
    const PaintContext context(
        painter,
        ViewTransform::fitting(toRectF({}, corner), picture_->area() - (QMargins() + margin)));
    for (int wire = 0; wire < bundle.NbFil; ++wire) {
        const int x = lead + breadth - wire * bundle.EntreAxeX;
        const int top = wire * bundle.EntreAxeY;
        const int bottom = top + depth + lead;
        paintWireRun(context, {{0, top}, {x, top}, {x, bottom}, {corner.X, bottom}},
                     options_.Fil.CaracEcran[bundle.Index[wire] - 1]);
    }
}

} // namespace quimbel::zarvel
