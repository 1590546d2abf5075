#pragma once

#include <QGuiApplication>
#include <cstdlib>

// Fonts and painting need a GUI application; fuzzers run without a display.
inline void EnsureGuiApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *application = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new QGuiApplication(argc, argv);
    }();
    (void)application;
}
