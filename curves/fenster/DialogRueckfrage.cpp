#include "curves/fenster/DialogRueckfrage.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace bogenzeit {

namespace {

const QString Titel = QStringLiteral("Bogenzeit");
const QString Filter = QStringLiteral("Kurvendateien(*.kur)");

// Messages keep CR LF line breaks; the label wants plain line feeds.
QString Anzeige(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

void DialogRueckfrage::Fehler(const QString& text)
{
    QMessageBox::critical(eltern_, Titel, Anzeige(text), QMessageBox::Ok);
}

bool DialogRueckfrage::FrageJaNein(const QString& text)
{
    return QMessageBox::warning(eltern_, Titel, Anzeige(text), QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No)
        == QMessageBox::Yes;
}

void DialogRueckfrage::Info(const QString& text)
{
    QMessageBox::about(eltern_, QStringLiteral("Info"), Anzeige(text));
}

QString DialogRueckfrage::OeffnenDatei()
{
    const QString datei = QFileDialog::getOpenFileName(eltern_, QStringLiteral("Öffnen"), ordner_, Filter);
    if (!datei.isEmpty())
        ordner_ = QFileInfo(datei).absolutePath();
    return datei;
}

QString DialogRueckfrage::SpeichernDatei()
{
    QFileDialog dialog(eltern_, QStringLiteral("Speichern"), ordner_, Filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("kur"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString datei = dialog.selectedFiles().first();
    ordner_ = QFileInfo(datei).absolutePath();
    return datei;
}

}  // namespace bogenzeit
