#include "support/symbol_editor/plenor_test.h"

#include "core/editor/frame/status_panels.h"
#include "core/foundation/program/startup.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/model/symbol/symbol_file.h"
#include "support/foundation/test_environment.h"
#include "symbol_editor/options/options.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

namespace quimbel::plenor {

TSymbole PlenorTest::sampleSymbol()
{
    TSymbole symbol;
    symbol.Origine = {10000, 10000};
    symbol.Divers.Designator = "KM";
    for (const TPoint point : {TPoint{10000, 10000}, TPoint{10000, 10800}}) {
        TBroche pin;
        pin.Pos = pin.PosNom = pin.PosNum = point;
        pin.Long = 200;
        pin.Num = QString::number(symbol.LBr.size() + 1);
        symbol.LBr.push_back(pin);
    }
    symbol.LCo.emplace_back(TPoint{10000, 10200}, TPoint{10000, 10600});
    return symbol;
}

TSymbole PlenorTest::showcaseSymbol()
{
    TSymbole symbol = sampleSymbol();
    symbol.LAr.emplace_back(TPoint{11000, 10400}, 300, 0, 270);
    TCourbe curve({11600, 10000}, {12400, 10800});
    curve.Pc1 = {12400, 10000};
    curve.Pc2 = {11600, 10800};
    symbol.LCb.push_back(curve);
    TZoneDessin zone;
    zone.LPt = {{10400, 11200}, {11600, 11200}, {11000, 12000}};
    zone.Interieur.Style = TBrushStyle::bsSolid;
    zone.Interieur.Color = clYellow;
    symbol.LZo.push_back(zone);
    TZoneDessin background;
    background.DefinirEnFondSymbole(clSilver);
    background.LPt = {{9800, 9800}, {12600, 9800}, {12600, 12200}, {9800, 12200}};
    symbol.LFs.push_back(background);
    TMiniDessin trigger;
    trigger.Dessin = TMicroDessin::mdTrigger;
    trigger.Pos = {12000, 11200};
    trigger.Taille = {400, 400};
    symbol.LMd.push_back(trigger);
    symbol.LTe.emplace_back(0, TPoint{10400, 9600}, "Bobine", "Bobine", 0, TPolice());
    symbol.ImageSVG = {.Present = true,
                       .Pos = {12800, 10000},
                       .L = 800,
                       .H = 800,
                       .SVG = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
                              R"(<circle cx="5" cy="5" r="4" fill="teal"/></svg>)"};
    symbol.RefCroise.Nature = TNatRefCroise::nMaitre;
    symbol.RefCroise.Tableau.Pos = {13200, 11200};
    symbol.LRe.resize(2);
    return symbol;
}

QString PlenorTest::fileTextOf(const TSymbole& symbol)
{
    DocumentWriter writer;
    writeSymbol(writer, symbol);
    return writer.text();
}

PlenorTest::PlenorTest()
{
    startProgram(TSoft::PN_ZV);
    QFile::remove(CheminFichierIni(SettingsFile::Toolbars));
    QFile::remove(CheminFichierIni(SettingsFile::Dialogs));
    OptionSymbole = OptionSymboleDefaut();
    restart();
}

PlenorTest::~PlenorTest() = default;

void PlenorTest::restart()
{
    frame_.reset();
    frame_ = std::make_unique<TMDI>();
    frame_->resize(1366, 768);
    frame_->show();
    frame_->activateWindow();
    QApplication::processEvents();
}

TChild& PlenorTest::open(TSymbole symbol, const QString& name)
{
    TChild& opened =
        frame_->files().show(std::move(symbol), test::scratchPath(name), SymbolOrigin::File);
    QApplication::processEvents();
    return opened;
}

void PlenorTest::run(Cmd command)
{
    QAction& action = frame_->commands().action(command);
    EXPECT_TRUE(action.isEnabled()) << action.text().toStdString();
    action.trigger();
    QApplication::processEvents();
}

void PlenorTest::sendMouse(QEvent::Type type, TPoint point, Qt::MouseButton button,
                           Qt::KeyboardModifiers keys)
{
    QWidget* surface = window().view().viewport();
    const QPointF pixel = window().viewport().ModeleVersEcran(point);
    QMouseEvent event(type, pixel, surface->mapToGlobal(pixel), button, held_, keys);
    QApplication::sendEvent(surface, &event);
    QApplication::processEvents();
}

void PlenorTest::moveTo(TPoint point, Qt::KeyboardModifiers keys)
{
    sendMouse(QEvent::MouseMove, point, Qt::NoButton, keys);
}

void PlenorTest::press(TPoint point, Qt::MouseButton button, Qt::KeyboardModifiers keys)
{
    moveTo(point, keys);
    held_ |= button;
    sendMouse(QEvent::MouseButtonPress, point, button, keys);
}

void PlenorTest::release(TPoint point, Qt::MouseButton button, Qt::KeyboardModifiers keys)
{
    held_ &= ~button;
    sendMouse(QEvent::MouseButtonRelease, point, button, keys);
}

void PlenorTest::click(TPoint point, Qt::KeyboardModifiers keys)
{
    press(point, Qt::LeftButton, keys);
    release(point, Qt::LeftButton, keys);
}

void PlenorTest::drag(TPoint from, TPoint to, Qt::KeyboardModifiers keys)
{
    press(from);
    moveTo(to, keys);
    release(to, Qt::LeftButton, keys);
}

void PlenorTest::key(Qt::Key code, Qt::KeyboardModifiers keys)
{
    frame_->activateWindow();
    QApplication::processEvents();
    QTest::keyClick(&window().view(), code, keys);
    QApplication::processEvents();
}

void PlenorTest::type(const QString& characters)
{
    QTest::keyClicks(&window().view(), characters);
    QApplication::processEvents();
}

QString PlenorTest::statusText()
{
    return frame_->findChild<QLabel*>("Pan3")->text();
}

void PlenorTest::photograph(const QString& name)
{
    QApplication::processEvents();
    test::saveToGallery(frame_->grab().toImage(), name);
}

} // namespace quimbel::plenor
