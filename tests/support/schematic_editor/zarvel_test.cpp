#include "support/schematic_editor/zarvel_test.h"

#include "core/foundation/program/startup.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/model/schematic/file/schematic_file.h"
#include "support/foundation/test_environment.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

namespace quimbel::zarvel {

ZarvelTest::ZarvelTest()
{
    startProgram(TSoft::ZV);
    QFile::remove(CheminFichierIni(SettingsFile::Toolbars));
    QFile::remove(CheminFichierIni(SettingsFile::Dialogs));
    OptionsCourantes = OptionsDefaut();
    restart();
}

void ZarvelTest::restart()
{
    frame_.reset();
    frame_ = std::make_unique<TMDI>();
    frame_->resize(1366, 768);
    frame_->show();
    frame_->activateWindow();
    QApplication::processEvents();
}

ZarvelTest::~ZarvelTest() = default;

TChild& ZarvelTest::open(TSchema schematic)
{
    if (schematic.FileName.isEmpty())
        schematic.FileName = test::scratchPath("essai.kvs");
    TChild& opened = frame_->addSchematic(std::make_unique<TSchema>(std::move(schematic)), {});
    QApplication::processEvents();
    return opened;
}

void ZarvelTest::run(Cmd command)
{
    QAction& action = frame_->commands().action(command);
    EXPECT_TRUE(action.isEnabled()) << action.text().toStdString();
    action.trigger();
}

void ZarvelTest::sendMouse(QEvent::Type type, TPoint point, Qt::MouseButton button,
                           Qt::KeyboardModifiers keys)
{
    QWidget* surface = window().view().viewport();
    const QPointF pixel = window().viewport().ModeleVersEcran(point);
    QMouseEvent event(type, pixel, surface->mapToGlobal(pixel), button, held_, keys);
    QApplication::sendEvent(surface, &event);
    QApplication::processEvents();
}

void ZarvelTest::moveTo(TPoint point, Qt::KeyboardModifiers keys)
{
    sendMouse(QEvent::MouseMove, point, Qt::NoButton, keys);
}

void ZarvelTest::press(TPoint point, Qt::MouseButton button, Qt::KeyboardModifiers keys)
{
    moveTo(point, keys);
    held_ |= button;
    sendMouse(QEvent::MouseButtonPress, point, button, keys);
}

void ZarvelTest::release(TPoint point, Qt::MouseButton button, Qt::KeyboardModifiers keys)
{
    held_ &= ~button;
    sendMouse(QEvent::MouseButtonRelease, point, button, keys);
}

void ZarvelTest::click(TPoint point, Qt::KeyboardModifiers keys)
{
    press(point, Qt::LeftButton, keys);
    release(point, Qt::LeftButton, keys);
}

void ZarvelTest::rightClick(TPoint point, Qt::KeyboardModifiers keys)
{
    press(point, Qt::RightButton, keys);
    release(point, Qt::RightButton, keys);
}

void ZarvelTest::drag(TPoint from, TPoint to, Qt::KeyboardModifiers keys)
{
    press(from);
    moveTo(to, keys);
    release(to, Qt::LeftButton, keys);
}

void ZarvelTest::key(Qt::Key code, Qt::KeyboardModifiers keys)
{
    frame_->activateWindow();
    QApplication::processEvents();
    QTest::keyClick(&window().view(), code, keys);
}

void ZarvelTest::type(const QString& characters)
{
    QTest::keyClicks(&window().view(), characters);
}

QString ZarvelTest::savedText(const TSchema& schematic)
{
    TSchema copy = schematic;
    for (TFolio& folio : copy.ListFo)
        folio.Vue = {};
    return schematicText(copy);
}

QString ZarvelTest::statusText()
{
    return frame_->findChild<QLabel*>("Pan3")->text();
}

void ZarvelTest::photograph(const QString& name)
{
    QApplication::processEvents();
    test::saveToGallery(frame_->grab().toImage(), name);
}

} // namespace quimbel::zarvel
