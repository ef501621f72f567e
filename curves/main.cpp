#include "curves/fenster/KurvenForm.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bogenzeit"));
    QApplication::setApplicationDisplayName(QStringLiteral("Bogenzeit"));

    // German captions on Qt's own buttons and dialogs.
    QTranslator qtTexte;
    if (qtTexte.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexte);

    bogenzeit::TKurvenForm fenster;
    // Without a window manager "maximized" means nothing; cover the screen ourselves.
    if (QScreen* schirm = QGuiApplication::primaryScreen())
        fenster.setGeometry(schirm->availableGeometry());
    fenster.showMaximized();
    return QApplication::exec();
}
