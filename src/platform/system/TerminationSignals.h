#pragma once

#include <functional>

// Ends the event loop on SIGTERM, SIGINT and SIGHUP instead of dying on the spot, so the
// program's destructors run (the single-instance socket and the private clipboard file are
// removed on the way out). beforeQuit runs first, on the event loop's thread; the event loop
// ends once what was running when the signal came has returned to it.
void QuitOnTerminationSignals(std::function<void()> beforeQuit = {});
