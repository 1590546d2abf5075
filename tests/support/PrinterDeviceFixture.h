#pragma once

#include "CupsServers.h"
#include "StampwellTest.h"
#include "report/PrinterDevice.h"

#include <optional>

// A test with the private server of two printers as the system's, and the shared printer
// device made over it; both go before the fresh data folder does.
class PrinterDeviceFixture : public StampwellTest {
protected:
    void SetUp() override
    {
        StampwellTest::SetUp();
        REQUIRE_CUPS_SERVERS();
        server_.emplace(CupsServer::Printers);
        device_.emplace();
    }

    void TearDown() override
    {
        device_.reset();
        server_.reset();
        StampwellTest::TearDown();
    }

    std::optional<UseCupsServer> server_;
    std::optional<PrinterDevice> device_;
};
