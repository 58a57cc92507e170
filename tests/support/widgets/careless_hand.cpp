#include "support/widgets/careless_hand.h"

#include "core/widgets/application/failure.h"
#include "support/foundation/seed.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace quimbel::test {

CarelessHand::CarelessHand()
    : seed_(randomSeed()), random_(seed_),
      faults_(QObject::connect(
          &failureNotifier(), &FailureNotifier::faulted, [](const QString& message) {
              ADD_FAILURE() << "A fault was reported: " << message.toStdString();
          }))
{
}

CarelessHand::~CarelessHand()
{
    QObject::disconnect(faults_);
}

void CarelessHand::answer(QWidget& modal)
{
    if (auto* menu = qobject_cast<QMenu*>(&modal); menu && !menu->actions().isEmpty()) {
        menu->setActiveAction(menu->actions()[below(int(menu->actions().size()))]);
        QTest::keyClick(menu, Qt::Key_Return);
    } else if (const auto* foot = modal.findChild<QDialogButtonBox*>();
               foot && !qobject_cast<QFileDialog*>(&modal) && !foot->buttons().isEmpty()) {
        foot->buttons()[below(2) ? 0 : below(int(foot->buttons().size()))]->click();
    }
}

int carelessActions(int least)
{
    return std::max(qEnvironmentVariableIntValue("QUIMBEL_ACTIONS"), least);
}

} // namespace quimbel::test
