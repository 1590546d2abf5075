#pragma once

#include "StampwellTest.h"

#include <QString>

class TMainForm;

// The real main window, shown and past its start-up, for tests that drive it as a user
// would; it goes with the test.
class MainWindowTest : public StampwellTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Between two commands the program waits for input, which ends the action before.
    static void Idle();

    // Copies an example document from examples/ into the data folder under the given name,
    // writable, and opens it in the window; the path it was opened from.
    QString OpenExample(const char *example, const char *as);

    TMainForm *form_ = nullptr;
};
