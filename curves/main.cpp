#include "curves/fenster/KurvenForm.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>
#include <QUrl>

int main(int argc, char* argv[])
{
    QApplication anwendung(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Bogenzeit"));
    // Links the windows to the installed menu entry (Wayland uses it for the icon).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.stereon.Bogenzeit"));
    QApplication::setApplicationVersion(QStringLiteral(BOGENZEIT_VERSION));
    // No display name: Qt would append it to every title, and the windows
    // name the program in their titles themselves.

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
    // A curve file named at the start is loaded as "Öffnen" loads it; the
    // window holds one curve, so further names are not read.
    const QStringList argumente = QApplication::arguments();
    if (argumente.size() > 1 && !argumente[1].isEmpty()) {
        QString datei = argumente[1];
        const QUrl url(datei);
        if (datei.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) && url.isLocalFile())
            datei = url.toLocalFile();
        fenster.DateiOeffnen(QFileInfo(datei).absoluteFilePath());
    }
    return QApplication::exec();
}
