#include "core/render/cabinet/cabinet_inks.h"
#include "core/render/cabinet/rail_painter.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/model/cabinet_showcase.h"

#include <QApplication>

namespace quimbel::mokran {

class Painting : public MokranTest {
protected:
    /// What the window shows at a point of the model.
    QColor shownAt(TPoint point)
    {
        QApplication::processEvents();
        const QImage shown = window().view().viewport()->grab().toImage();
        return shown.pixelColor(window().viewport().ModeleVersEcran(point).toPoint());
    }

    /// A point at that share of a rail's length, a third of the way across it.
    static TPoint along(const QRectF& body, double share)
    {
        return {int(body.left() + body.width() * share), int(body.top() + body.height() / 3)};
    }
};

TEST_F(Painting, EachFolioShowsItsPlateRailsDuctsZonesAndSymbolsAtItsScale)
{
    for (const double scale : {1.0, 0.5}) {
        open(cabinetShowcase(scale));
        const QString name = scale == 1 ? "1" : "2";
        for (int folio = 0; folio < cabinet().folioCount(); ++folio) {
            window().ChangerFolio(folio);
            window().Btn_ZoomFolio();
            photograph(QString("mokran_window_scale_1_%1_folio_%2").arg(name).arg(folio));
        }

        window().ChangerFolio(0);
        window().Btn_ZoomFolio();
        const TRail& rail = cabinet().ListR.front();
        ASSERT_EQ(rail.TypeRail, TTypeRail::trSimple);
        const QColor railFill = OptionsCourantes.Couleur[CabinetInk::railFill].toQColor();
        const QRectF drawn = railDuctBody(rail, scale);
        const QRectF whole = railDuctBody(rail, 1);
        // Clear of the centre line and of the label.
        EXPECT_EQ(shownAt(along(drawn, 0.25)), railFill);
        EXPECT_EQ(shownAt(along(whole, 0.75)) == railFill, scale == 1) << scale;
    }
}

} // namespace quimbel::mokran
