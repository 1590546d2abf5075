/*
 * Drives the main window against a CUPS server that belongs to the test. A test calls Start to
 * select the server and show the form, loads an envelope, then triggers actions or presses dialog
 * buttons and looks at the server's jobs or the settings file.
 */
#pragma once

#include "FileBytes.h"
#include "CupsServers.h"
#include "PrintTestSupport.h"
#include "StampwellTest.h"

#include "app/TMainForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QTest>
#include <cups/cups.h>
#include <optional>

// The main window over a private server of the two printers, for tests of the print
// commands as a user gives them.

inline void Press(QWidget *window, const char *button)
{
    auto *control = window->findChild<QAbstractButton *>(button);
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_NE(control, nullptr) << button;
    QTest::mouseClick(control, Qt::LeftButton);
}

inline int JobsOnServer()
{
    cups_job_t *jobs = nullptr;
    // Counts the jobs of every user, finished ones included; -1 means the server could not be
    // asked.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
    cupsFreeJobs(count, jobs);
    return count;
}

inline const EnvelopeSize kNumber10{4.125f, 9.5f, 20};

class PrintJobTest : public StampwellTest {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        REQUIRE_CUPS_SERVERS();
        ASSERT_TRUE(own_.Started());
    }

    void TearDown() override
    {
        // The form goes while its server and data folder are still set. Deleting null is fine when
        // Start was never called.
        delete form_;
        server_.reset();
        StampwellTest::TearDown();
    }

    void WriteSettingsFile(const QByteArray &bytes) const { WriteFileBytes(DataPath("SW.ini"), bytes); }

    QByteArray SettingsBytes() const { return FileBytes(DataPath("SW.ini")); }

    void Start(const QString &socket = QString())
    {
        // The server is chosen before the form exists, so whatever the form asks of CUPS at
        // startup goes there.
        server_.emplace(socket.isEmpty() ? own_.Socket() : socket);
        form_ = new TMainForm;
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
        Settle();
        ASSERT_TRUE(form_->StartupDone());
    }

    // Puts a document on the screen the way opening one does.
    void LoadEnvelope(const EnvelopeSize &size = kNumber10)
    {
        WriteMarkerDocument(DataPath("envelope.SW"), size);
        ASSERT_TRUE(form_->OpenEnvelopeFile(DataPath("envelope.SW")));
        Settle();
    }

    QString PdfOfTheSamePage()
    {
        const QString path = DataPath("envelope.pdf");
        // Reads the file LoadEnvelope wrote, so that must have run first. The path comes back even
        // if the program failed; the expectation records that.
        const ProgramRun run = RunStampwell({"--pdf", DataPath("envelope.SW"), path}, home_.path());
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        return path;
    }

    void Trigger(const char *action) { form_->Action(action)->trigger(); }

    OwnCupsServer own_;
    std::optional<UseCupsServer> server_;
    TMainForm *form_ = nullptr;
};
