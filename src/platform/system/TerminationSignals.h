#pragma once

// Ends the event loop on SIGTERM, SIGINT and SIGHUP instead of dying on the spot, so the
// program's destructors run (the single-instance socket and the private clipboard file are
// removed on the way out).
void QuitOnTerminationSignals();
