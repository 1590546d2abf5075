/*
 * Points the program at a fresh data folder for each test and, afterwards, restores the clock,
 * closes popups and runs pending events before the folder setting goes.
 */
#include "StampwellTest.h"

#include "platform/system/Tick.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

void StampwellTest::SetUp()
{
    ASSERT_TRUE(home_.isValid());
    qputenv("STAMPWELL_HOME", home_.path().toLocal8Bit());
}

void StampwellTest::TearDown()
{
    SetTickSourceForTesting({});
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    Settle();
    qunsetenv("STAMPWELL_HOME");
}

QString StampwellTest::DataPath(const QString &name) const
{
    return home_.filePath(name);
}

void Settle()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        // Deferred deletes need asking for by type; the general call can leave them queued outside
        // an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}
