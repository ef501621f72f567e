#pragma once

#include <QGuiApplication>

// The offscreen application that drawing text and fonts needs, made once.
// Never destroyed: at exit, after main, Qt's own static data may already be
// gone and the application's destructor would crash the program.
inline void Anwendung()
{
    static QGuiApplication* app = nullptr;
    if (!app && QGuiApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char* argv[] = {const_cast<char*>("stereon-bench"), nullptr};
        app = new QGuiApplication(argc, argv);
    }
}
