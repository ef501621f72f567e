#include "app/Einzelinstanz.h"
#include "app/IniEinstellungsablage.h"
#include "app/Listenformular.h"
#include "app/MainForm.h"
#include "app/Rueckfrage.h"
#include "app/SplashForm.h"
#include "app/Tastennamen.h"
#include "kernel/Einstellungen.h"
#include "kernel/Zahlenausgabe.h"
#include "persistence/Sicherungsreste.h"

#include <QApplication>
#include <QDir>
#include <QPointer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Stereon"));
    // Links the windows to the installed menu entry (Wayland uses it for the icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.stereon.Stereon"));

    // Files named at the start go to this user's running stereon when there
    // is one; this start then has nothing more to do.
    const QStringList dateien = Befehlszeilendateien(QApplication::arguments(), QDir::currentPath());
    const QString instanzname = Instanzname();
    if (!dateien.isEmpty() && DateienUebergeben(instanzname, dateien)) return 0;

    DeutscheQtTexteLaden();
    DezimaltrennerVomSystemUebernehmen();

    // The start picture deletes itself when it closes, maybe while a warning
    // about a start file waits.
    QPointer<TSplashForm> splash = new TSplashForm;
    splash->show();
    splash->repaint();
    QApplication::processEvents();

    // The program's one settings record: loaded by the main window through
    // the store, handed to everything that needs defaults.
    TEinstellungen einstellungen;
    TDialogRueckfrage rueckfrage;
    TIniEinstellungsablage ablage(einstellungen, QApplication::applicationDirPath());
    TMainForm hauptfenster(rueckfrage, ablage, einstellungen);
    // A save cut short at the last start (killed, a power cut) may have left
    // its new file beside the document.
    SicherungsresteEntfernen(einstellungen.PfadSzenen);
    // The list of elements lives as long as the frame and shows whichever
    // document is active.
    auto* listenfenster = new TListenformular(hauptfenster);
    hauptfenster.ListenfensterSetzen(listenfenster);
    // Later starts hand their files to this one, already while a warning
    // about a start file waits for the user.
    TEinzelinstanz instanz(instanzname);
    QObject::connect(&instanz, &TEinzelinstanz::DateienErhalten, &hauptfenster, &TMainForm::DateienVonAussenOeffnen);
    instanz.Lauschen();
    hauptfenster.show();
    listenfenster->show();
    // The files of the command line take the place of the empty document.
    if (hauptfenster.DateienOeffnen(dateien) == 0) hauptfenster.NeuClick();
    if (splash) {
        splash->raise();
        // Without a window manager nobody hands the keyboard to the frame
        // when the start picture goes, and page keys would reach no window.
        QObject::connect(splash, &QObject::destroyed, &hauptfenster, [&hauptfenster] {
            if (hauptfenster.isVisible()) hauptfenster.activateWindow();
        });
    } else {
        hauptfenster.activateWindow();
    }
    return app.exec();
}
