#include "support/cabinet_editor/mokran_test.h"

#include "core/foundation/program/startup.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "support/foundation/test_environment.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

namespace quimbel::mokran {

MokranTest::MokranTest()
{
    startProgram(TSoft::MK);
    QFile::remove(CheminFichierIni(SettingsFile::Toolbars));
    QFile::remove(CheminFichierIni(SettingsFile::Dialogs));
    OptionsCourantes = OptionsDefaut();
    restart();
}

void MokranTest::restart()
{
    frame_.reset();
    frame_ = std::make_unique<TMDI>();
    frame_->resize(1366, 768);
    frame_->show();
    frame_->activateWindow();
    QApplication::processEvents();
}

MokranTest::~MokranTest() = default;

TChild& MokranTest::open(TArmoire cabinet, DocumentOrigin origin)
{
    if (cabinet.FileName.isEmpty())
        cabinet.FileName = test::scratchPath("essai.mkvu");
    if (cabinet.ListFo.empty()) {
        cabinet.ListFo.push_back(TFolioMK("Folio 1", "01", 0, twoBands));
        TFolioMK& folio = cabinet.folioMK(0);
        folio.CalculerDimTravail();
        folio.CalculerCadreRepere();
    }
    TChild& opened = frame_->addCabinet(std::make_unique<TArmoire>(std::move(cabinet)), origin);
    QApplication::processEvents();
    return opened;
}

void MokranTest::run(Cmd command)
{
    QAction& action = frame_->commands().action(command);
    EXPECT_TRUE(action.isEnabled()) << action.text().toStdString();
    action.trigger();
}

void MokranTest::sendMouse(QEvent::Type type, TPoint point, Qt::MouseButton button,
                           Qt::KeyboardModifiers keys)
{
    QWidget* surface = window().view().viewport();
    const QPointF pixel = window().viewport().ModeleVersEcran(point);
    QMouseEvent event(type, pixel, surface->mapToGlobal(pixel), button, held_, keys);
    QApplication::sendEvent(surface, &event);
    QApplication::processEvents();
}

void MokranTest::moveTo(TPoint point, Qt::KeyboardModifiers keys)
{
    sendMouse(QEvent::MouseMove, point, Qt::NoButton, keys);
}

void MokranTest::press(TPoint point, Qt::MouseButton button, Qt::KeyboardModifiers keys)
{
    moveTo(point, keys);
    held_ |= button;
    sendMouse(QEvent::MouseButtonPress, point, button, keys);
}

void MokranTest::release(TPoint point, Qt::MouseButton button, Qt::KeyboardModifiers keys)
{
    held_ &= ~button;
    sendMouse(QEvent::MouseButtonRelease, point, button, keys);
}

void MokranTest::click(TPoint point, Qt::KeyboardModifiers keys)
{
    press(point, Qt::LeftButton, keys);
    release(point, Qt::LeftButton, keys);
}

void MokranTest::rightClick(TPoint point, Qt::KeyboardModifiers keys)
{
    press(point, Qt::RightButton, keys);
    release(point, Qt::RightButton, keys);
}

void MokranTest::drag(TPoint from, TPoint to, Qt::KeyboardModifiers keys)
{
    press(from);
    moveTo(to, keys);
    release(to, Qt::LeftButton, keys);
}

void MokranTest::key(Qt::Key code, Qt::KeyboardModifiers keys)
{
    frame_->activateWindow();
    QApplication::processEvents();
    QTest::keyClick(&window().view(), code, keys);
}

void MokranTest::type(const QString& characters)
{
    QTest::keyClicks(&window().view(), characters);
}

QString MokranTest::savedText(const TArmoire& cabinet)
{
    TArmoire copy = cabinet;
    for (TFolio& folio : copy.ListFo)
        folio.Vue = {};
    return cabinetText(copy);
}

QString MokranTest::statusText()
{
    return frame_->findChild<QLabel*>("Pan3")->text();
}

void MokranTest::photograph(const QString& name)
{
    QApplication::processEvents();
    test::saveToGallery(frame_->grab().toImage(), name);
}

} // namespace quimbel::mokran
