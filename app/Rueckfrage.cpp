#include "app/Rueckfrage.h"

#include "app/SplashForm.h"
#include "dialogs/Meldungsboxen.h"

#include <QApplication>
#include <QFileDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPointer>
#include <QTreeView>
#include <QHeaderView>
#include <QScreen>
#include <QGuiApplication>

namespace {

// The start picture deletes itself when it closes, which may happen while a
// dialog asked during the start (a start file's warning) still waits: such a
// dialog must not be its child.
QWidget* Elternfenster()
{
    QWidget* aktiv = QApplication::activeWindow();
    return qobject_cast<TSplashForm*>(aktiv) ? nullptr : aktiv;
}

// The window a dialog opens over: the one the user is working in. It takes
// the keyboard back once the dialog is gone. Window managers do that
// themselves; without one nobody does, and page keys and Ctrl would reach no
// window until the user clicks.
class TDialogEltern {
public:
    TDialogEltern() : fenster_(Elternfenster()) {}
    ~TDialogEltern()
    {
        if (fenster_ && fenster_->isVisible()) fenster_->activateWindow();
    }
    TDialogEltern(const TDialogEltern&) = delete;
    TDialogEltern& operator=(const TDialogEltern&) = delete;
    QWidget* Fenster() const { return fenster_; }

private:
    QPointer<QWidget> fenster_;
};

// The file dialogs open at the size the user last gave one, at first at
// one that shows the names and dates uncut, never larger than the screen.
QSize& GemerkteDateidialoggroesse()
{
    static QSize groesse(900, 600);
    return groesse;
}

int DateidialogAusfuehren(QFileDialog& dialog)
{
    QSize groesse = GemerkteDateidialoggroesse();
    if (const QScreen* schirm = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen())
        groesse = groesse.boundedTo(schirm->availableGeometry().size() * 0.9);
    dialog.resize(groesse);
    // Size, type and date always in full, the names take the rest (Qt's
    // widget dialog; a native one sizes its columns itself).
    if (auto* liste = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* kopf = liste->header();
        kopf->setStretchLastSection(false);
        for (int spalte = 0; spalte < kopf->count(); ++spalte)
            kopf->setSectionResizeMode(spalte, spalte == 0 ? QHeaderView::Stretch : QHeaderView::ResizeToContents);
    }
    const int ergebnis = dialog.exec();
    GemerkteDateidialoggroesse() = dialog.size();
    return ergebnis;
}

}  // namespace

QSize Dateidialoggroesse()
{
    return GemerkteDateidialoggroesse();
}

TRueckfrage::Antwort TDialogRueckfrage::JaNeinAbbrechen(const QString& titel, const QString& text)
{
    const TDialogEltern eltern;
    return TMeldungsboxen(eltern.Fenster()).JaNeinAbbrechen(titel, text);
}

TRueckfrage::Antwort TDialogRueckfrage::JaNein(const QString& titel, const QString& text)
{
    const TDialogEltern eltern;
    return TMeldungsboxen(eltern.Fenster()).JaNein(titel, text);
}

void TDialogRueckfrage::Warnung(const QString& titel, const QString& text)
{
    const TDialogEltern eltern;
    TMeldungsboxen(eltern.Fenster()).Warnung(titel, text);
}

void TDialogRueckfrage::Information(const QString& titel, const QString& text)
{
    const TDialogEltern eltern;
    TMeldungsboxen(eltern.Fenster()).Information(titel, text);
}

bool TDialogRueckfrage::Druckereinstellungen(QPrinter& drucker)
{
    const TDialogEltern eltern;
    QPageSetupDialog dialog(&drucker, eltern.Fenster());
    return dialog.exec() == QDialog::Accepted;
}

bool TDialogRueckfrage::Drucken(QPrinter& drucker)
{
    const TDialogEltern eltern;
    QPrintDialog dialog(&drucker, eltern.Fenster());
    return dialog.exec() == QDialog::Accepted;
}

bool TDialogRueckfrage::DialogAusfuehren(QDialog& dialog) { return dialog.exec() == QDialog::Accepted; }

QString TDialogRueckfrage::GrafikdateiWaehlen(const QString& titel, const QString& ordner)
{
    const TDialogEltern eltern;
    // The metafile first, as the program has always saved; the other kinds
    // by their filter.
    const QStringList filter = {QStringLiteral("Windows-Grafikdatei (*.wmf)"),
                                QStringLiteral("SVG-Grafik (*.svg)"), QStringLiteral("PDF-Dokument (*.pdf)"),
                                QStringLiteral("PNG-Bild, 300 dpi (*.png)")};
    const QStringList endungen = {QStringLiteral("wmf"), QStringLiteral("svg"), QStringLiteral("pdf"),
                                  QStringLiteral("png")};
    QFileDialog dialog(eltern.Fenster(), titel, ordner);
    dialog.setNameFilters(filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(endungen.first());
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    dialog.selectFile(QStringLiteral("*.wmf"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& f) {
        dialog.setDefaultSuffix(endungen.value(filter.indexOf(f), endungen.first()));
    });
    if (DateidialogAusfuehren(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

QString TDialogRueckfrage::DokumentWaehlen(const QString& titel, const QString& ordner, bool& schreibgeschuetzt)
{
    // Qt's file dialog has no read-only box; write-protected files are
    // recognised by their attributes instead.
    schreibgeschuetzt = false;
    const TDialogEltern eltern;
    QFileDialog dialog(eltern.Fenster(), titel, ordner, QStringLiteral("Analytische Geometrie (*.orx)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(QStringLiteral("orx"));
    if (DateidialogAusfuehren(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

QString TDialogRueckfrage::SpeicherortWaehlen(const QString& titel, const QString& ordner, const QString& vorschlag)
{
    const TDialogEltern eltern;
    QFileDialog dialog(eltern.Fenster(), titel, ordner, QStringLiteral("*.orx"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("orx"));
    if (!vorschlag.isEmpty()) dialog.selectFile(vorschlag);
    if (DateidialogAusfuehren(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}
