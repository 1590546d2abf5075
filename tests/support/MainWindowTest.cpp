/*
 * Gives each test its own main window, created after the base set-up and deleted before the base
 * tear-down.
 */
#include "MainWindowTest.h"

#include "DocumentDriver.h"

#include "app/TMainForm.h"

#include <QAbstractEventDispatcher>
#include <QFile>
#include <QTest>

void MainWindowTest::SetUp()
{
    StampwellTest::SetUp();
    form_ = new TMainForm;
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
    Settle();
    ASSERT_TRUE(form_->StartupDone());
}

void MainWindowTest::TearDown()
{
    // The form is stored before SetUp's checks, so it is also freed when one of them fails.
    delete form_;
    form_ = nullptr;
    StampwellTest::TearDown();
}

void MainWindowTest::Idle()
{
    Settle();
    // Emitted by hand, so that slots tied to the loop going idle run without a real wait.
    Q_EMIT QAbstractEventDispatcher::instance()->aboutToBlock();
    Settle();
}

QString MainWindowTest::OpenExample(const char *example, const char *as)
{
    const QString path = DataPath(QString::fromUtf8(as));
    EXPECT_TRUE(QFile::copy(QStringLiteral(STAMPWELL_SOURCE_DIR "/examples/") + QString::fromUtf8(example), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    OpenDocument(form_, path);
    return path;
}
