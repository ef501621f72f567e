// Menu commands: files, exit, output to printer, files and clipboard, the
// projector mode, help.
#include "curves/fenster/KurvenForm.h"

#include "curves/Gleichungstext.h"
#include "curves/fenster/Hilfefenster.h"
#include "curves/fenster/Zeichenblatt.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace bogenzeit {

namespace {

const QString ProjektorSchluessel = QStringLiteral("Ansicht/Projektor");
const QString SchreibweiseSchluessel[] = {QStringLiteral("Ansicht/Schulschreibweise"), QStringLiteral("Ansicht/Brueche"),
                                          QStringLiteral("Ansicht/Scheitelform"), QStringLiteral("Ansicht/Linearfaktoren")};
const QString NormaleSchluessel = QStringLiteral("Ansicht/Normale");

// bogenzeit's own settings file, apart from stereon's INI file, named after
// the application ("Bogenzeit"); a test program gets a file of its own name.
QSettings Einstellungen()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("stereon"),
                     QCoreApplication::applicationName());
}

}  // namespace

// ---- Files and exit -------------------------------------------------------------

void TKurvenForm::OeffnenKlick()
{
    const QString datei = rueckfrage_->OeffnenDatei();
    if (datei.isEmpty())
        return;
    DateiOeffnen(datei);
}

void TKurvenForm::DateiOeffnen(const QString& datei)
{
    const DateiErgebnis ergebnis = modell_.Laden(datei);
    if (!ergebnis.Ok)
        rueckfrage_->Fehler(ergebnis.Meldung);
}

void TKurvenForm::SpeichernKlick()
{
    QString datei = rueckfrage_->SpeichernDatei();
    if (datei.isEmpty())
        return;
    if (QFileInfo(datei).suffix().isEmpty())
        datei += QStringLiteral(".kur");
    const DateiErgebnis ergebnis = modell_.Speichern(datei);
    if (!ergebnis.Ok)
        rueckfrage_->Fehler(ergebnis.Meldung);
}

void TKurvenForm::BeendenKlick()
{
    close();
}

// The exit command and the window's close button ask the same question, so a
// curve is never lost by closing from the title bar.
void TKurvenForm::closeEvent(QCloseEvent* ereignis)
{
    if (rueckfrage_->FrageJaNein(QStringLiteral("Beenden ohne zu speichern ?"))) {
        ereignis->accept();
        return;
    }
    ereignis->ignore();
    SpeichernKlick();
}

// Version, terms of use and the library used, as stereon's about box has them.
void TKurvenForm::InfoKlick()
{
    const QStringList zeilen = {
        QStringLiteral("Bogenzeit %1 – Kurven durch Punkte").arg(QCoreApplication::applicationVersion()),
        QStringLiteral("Parabeln, Kurven dritten und vierten Grades durch Punkte,"),
        QStringLiteral("die mit der Maus gesetzt und gezogen werden,"),
        QStringLiteral("mit Ableitungen, Tangente und Krümmungskreis."),
        QString(),
        QStringLiteral("Nutzungsbedingungen von Bogenzeit:"),
        QStringLiteral("  Das Projekt hat noch keine Lizenz festgelegt; bis dahin"),
        QStringLiteral("  liegen alle Rechte bei den Urhebern des Projekts."),
        QStringLiteral("  Bogenzeit wird ohne jede Gewährleistung bereitgestellt."),
        QString(),
        QStringLiteral("Verwendete Bibliothek:"),
        QStringLiteral("  Qt %1 (gebaut mit Qt %2), © The Qt Company Ltd.")
            .arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR)),
        QStringLiteral("  verwendet unter der GNU Lesser General Public License"),
        QStringLiteral("  Version 3 (LGPL-3.0); Lizenztext: https://www.gnu.org/licenses/lgpl-3.0.html"),
    };
    rueckfrage_->Info(zeilen.join(QStringLiteral("\r\n")));
}

// ---- Output ---------------------------------------------------------------------

// The font of the picture's texts: the window's, half as large again and
// bold for the projector, with a pixel size, which scales with the painter
// on every device (a point size would follow each device's resolution).
QFont TKurvenForm::Bildschrift() const
{
    QFont schrift = font();
    if (modell_.Projektor()) {
        if (schrift.pixelSize() > 0)
            schrift.setPixelSize(schrift.pixelSize() * 3 / 2);
        else
            schrift.setPointSizeF(schrift.pointSizeF() * 1.5);
        schrift.setBold(true);
    }
    schrift.setPixelSize(QFontInfo(schrift).pixelSize());
    return schrift;
}

Bildinhalt TKurvenForm::Ausgabeinhalt(const Ausgabewahl& wahl) const
{
    Bildinhalt inhalt = BildinhaltAus(modell_, Bildschrift());
    if (modell_.GleichungZeigen() && modell_.KurveDa()) {
        inhalt.gleichung = modell_.Gleichung();
        inhalt.gleichungsschrift = gleichungslabel_->font();
    }
    const QSize groesse = wahl.breiteCm > 0 ? LogischeGroesse(wahl.breiteCm, wahl.hoeheCm) : blatt_->Puffer().size();
    return FuerAusgabe(inhalt, wahl, groesse);
}

// Offers 16 cm wide with the window's proportions, or what was chosen last.
bool TKurvenForm::FrageAusgabe(Ausgabewahl& wahl)
{
    const QSize bild = blatt_->Puffer().size();
    wahl = letzteWahl_;
    if (!(wahl.breiteCm > 0)) {
        wahl.breiteCm = 16.0;
        wahl.hoeheCm = std::round(160.0 * bild.height() / std::max(1, bild.width())) / 10.0;
    }
    if (!rueckfrage_->Ausgabe(wahl))
        return false;
    letzteWahl_ = wahl;
    return true;
}

void TKurvenForm::BildExportierenKlick()
{
    const QString datei = rueckfrage_->ExportDatei();
    if (datei.isEmpty())
        return;
    Bildformat format;
    if (!FormatAusName(datei, format)) {
        rueckfrage_->Fehler(QStringLiteral("Bilder werden als PNG, SVG oder PDF gespeichert:\r\n"
                                           "der Dateiname muss auf .png, .svg oder .pdf enden."));
        return;
    }
    Ausgabewahl wahl;
    if (!FrageAusgabe(wahl))
        return;
    const Ausgabeergebnis ergebnis = BildSpeichern(datei, format, wahl.breiteCm, wahl.hoeheCm, Ausgabeinhalt(wahl));
    if (!ergebnis.Ok)
        rueckfrage_->Fehler(ergebnis.Meldung);
}

void TKurvenForm::DruckenKlick()
{
    Ausgabewahl wahl;
    if (!FrageAusgabe(wahl))
        return;
    QPrinter drucker(QPrinter::HighResolution);
    if (!rueckfrage_->DruckerWaehlen(drucker))
        return;
    QPainter maler;
    if (!maler.begin(&drucker)) {
        rueckfrage_->Fehler(QStringLiteral("Der Drucker lässt sich nicht öffnen."));
        return;
    }
    MaleAufSeite(drucker, maler, wahl.breiteCm, wahl.hoeheCm, Ausgabeinhalt(wahl));
    maler.end();
}

// The clipboard gets the picture as the files do, at the window's size and
// with the last output choice of background: as a bitmap, a PNG and an SVG.
void TKurvenForm::KopierenKlick()
{
    const QSize groesse = blatt_->Puffer().size();
    Ausgabewahl wahl = letzteWahl_;
    wahl.breiteCm = groesse.width() / PixelProZentimeter;
    wahl.hoeheCm = groesse.height() / PixelProZentimeter;
    wahl.allePunkte = false;
    const Bildinhalt inhalt = Ausgabeinhalt(wahl);
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter maler(&bild);
        MaleBild(maler, groesse, inhalt);
    }
    auto* daten = new QMimeData;
    daten->setImageData(bild);
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    if (bild.save(&puffer, "PNG"))
        daten->setData(QStringLiteral("image/png"), png);
    const QByteArray svg = Bilddaten(Bildformat::Svg, wahl.breiteCm, wahl.hoeheCm, inhalt);
    if (!svg.isEmpty())
        daten->setData(QStringLiteral("image/svg+xml"), svg);
    QApplication::clipboard()->setMimeData(daten);
}

// The equation as plain text, whether the label shows it or not.
void TKurvenForm::GleichungKopierenKlick()
{
    if (!modell_.KurveDa())
        return;
    QApplication::clipboard()->setText(modell_.Gleichung());
}

// ---- Projector ------------------------------------------------------------------

void TKurvenForm::LadeEinstellungen()
{
    QSettings einstellungen = Einstellungen();
    ProjektorKlick(einstellungen.value(ProjektorSchluessel, false).toBool());
    Schreibweise form;
    form.Schule = einstellungen.value(SchreibweiseSchluessel[0], false).toBool();
    form.Brueche = einstellungen.value(SchreibweiseSchluessel[1], false).toBool();
    form.Scheitelform = einstellungen.value(SchreibweiseSchluessel[2], false).toBool();
    form.Linearfaktoren = einstellungen.value(SchreibweiseSchluessel[3], false).toBool();
    modell_.SchreibweiseSetzen(form);
    modell_.NormaleSetzen(einstellungen.value(NormaleSchluessel, false).toBool());
}

// The four check items of the equation's style and the normal, kept in the
// settings. All are read before the model is told: its answer sets every
// check mark from the model again.
void TKurvenForm::SchreibweiseKlick()
{
    Schreibweise form;
    form.Schule = schreibweise_[0]->isChecked();
    form.Brueche = schreibweise_[1]->isChecked();
    form.Scheitelform = schreibweise_[2]->isChecked();
    form.Linearfaktoren = schreibweise_[3]->isChecked();
    const bool normale = normale_->isChecked();
    QSettings einstellungen = Einstellungen();
    for (int i = 0; i < 4; ++i)
        einstellungen.setValue(SchreibweiseSchluessel[i], schreibweise_[size_t(i)]->isChecked());
    einstellungen.setValue(NormaleSchluessel, normale);
    TKurvenmodell::Sammeln sammeln(modell_);
    modell_.SchreibweiseSetzen(form);
    modell_.NormaleSetzen(normale);
}

void TKurvenForm::ProjektorKlick(bool an)
{
    QFont schrift(QStringLiteral("Arial"));
    schrift.setPixelSize(an ? 26 : 16);
    gleichungslabel_->setFont(schrift);
    QFont liste = font();
    liste.setPixelSize(an ? 22 : QFontInfo(font()).pixelSize());
    liste.setBold(an);
    bedingungsliste_->setFont(liste);
    bedingungsliste_->setFixedWidth(an ? 420 : 230);
    modell_.ProjektorSetzen(an);
    Einstellungen().setValue(ProjektorSchluessel, an);
}

// ---- Help -----------------------------------------------------------------------

// The help opens at the right of the picture, below menu and tool bar,
// as high as the picture: the menu and the curve's middle stay in view.
void TKurvenForm::BaueHilfe()
{
    if (hilfe_)
        return;
    hilfe_ = new Hilfefenster(this);
    const QRect blatt(blatt_->mapToGlobal(QPoint(0, 0)), blatt_->size());
    const int breite = std::min(560, std::max(360, blatt.width() * 2 / 5));
    hilfe_->resize(breite, std::max(300, blatt.height()));
    hilfe_->move(blatt.right() - breite, blatt.top());
}

void TKurvenForm::HilfeKlick()
{
    BaueHilfe();
    hilfe_->ZeigeInhalt();
}

void TKurvenForm::HilfeZumFenster()
{
    BaueHilfe();
    hilfe_->ZeigeKontext(1);
}

}  // namespace bogenzeit
