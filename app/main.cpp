#include "app/IniEinstellungsablage.h"
#include "app/MainForm.h"
#include "app/Rueckfrage.h"
#include "app/SplashForm.h"
#include "app/Tastennamen.h"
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

    TDialogRueckfrage rueckfrage;
    TIniEinstellungsablage einstellungen(QApplication::applicationDirPath());
    TMainForm hauptfenster(rueckfrage, einstellungen);
    hauptfenster.show();
    hauptfenster.NeuClick();
    if (splash) splash->raise();
    return app.exec();
}
