#include "app/IniEinstellungsablage.h"
#include "app/MainForm.h"
#include "app/Rueckfrage.h"
#include "app/SplashForm.h"
#include "app/Tastennamen.h"
#include "kernel/Einstellungen.h"
#include "kernel/Zahlenausgabe.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Stereon"));
    DeutscheQtTexteLaden();
    DezimaltrennerVomSystemUebernehmen();

    auto* splash = new TSplashForm;
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    // The program's one settings record: loaded by the main window through
    // the store, handed to everything that needs defaults.
    TEinstellungen einstellungen;
    TDialogRueckfrage rueckfrage;
    TIniEinstellungsablage ablage(einstellungen, QApplication::applicationDirPath());
    TMainForm hauptfenster(rueckfrage, ablage, einstellungen);
    hauptfenster.show();
    hauptfenster.NeuClick();
    if (splash) {
        splash->raise();
        // Without a window manager nobody hands the keyboard to the frame
        // when the start picture goes, and page keys would reach no window.
        QObject::connect(splash, &QObject::destroyed, &hauptfenster, [&hauptfenster] {
            if (hauptfenster.isVisible()) hauptfenster.activateWindow();
        });
    }
    return app.exec();
}
