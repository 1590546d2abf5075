#pragma once

// The start-up printer check: at least one installed printer and a default destination
// (the system's or the user's own from lpoptions). Never shows a message.
bool IsPrinterAvailable();
bool HasDefaultPrinter();
