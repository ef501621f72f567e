#include "app/GrafChildForm.h"

#include "app/Fensterplatz.h"
#include "app/MainForm.h"
#include "app/Rueckfrage.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

tGrafChildForm::tGrafChildForm(TMainForm& hauptfenster, int fensternummer, QWidget* eltern)
    : QWidget(eltern), haupt_(hauptfenster), fensternummer_(fensternummer)
{
    // The form takes the keys itself so that its controls never act on them.
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
}

void tGrafChildForm::FormShow()
{
    Dateiname = QStringLiteral("neu%1.orx").arg(haupt_.Dokumentzaehler());
    setWindowTitle(Dateiname);
    haupt_.UpdateMenuItems();
    Platzieren();
}

void tGrafChildForm::Platzieren()
{
    auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!rahmen) return;
    const QSize client = haupt_.Arbeitsflaeche()->viewport()->size();
    rahmen->setGeometry(
        Fensterplatz(fensternummer_, haupt_.Beschriftungshoehe(), client.width(), client.height()));
}

bool tGrafChildForm::FormCloseQuery()
{
    if (!Geaendert) return true;
    const QString frage =
        QStringLiteral("Möchten Sie die Änderungen in ") + windowTitle().toUpper() + QStringLiteral(" speichern?");
    switch (haupt_.Rueckfrage().JaNeinAbbrechen(this, QStringLiteral("Stereon"), frage)) {
    case TRueckfrage::Antwort::Ja:
        // A save that did not happen (cancelled or failed) must not throw
        // the changes away, so the window then stays open.
        return haupt_.Speichern(*this);
    case TRueckfrage::Antwort::Nein:
        return true;
    case TRueckfrage::Antwort::Abbrechen:
        break;
    }
    return false;
}

bool tGrafChildForm::Schliessen()
{
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget())) return rahmen->close();
    return close();
}

void tGrafChildForm::closeEvent(QCloseEvent* e)
{
    if (geschlossen_) return e->accept();
    if (!abfrageErledigt_ && !FormCloseQuery()) return e->ignore();
    geschlossen_ = true;
    e->accept();
    emit Geschlossen(this);
}

void tGrafChildForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Control) mehrfachwahl_ = true;
    if (e->key() == Qt::Key_F1) return e->ignore();
    e->accept();
}

void tGrafChildForm::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Control) mehrfachwahl_ = false;
    if (e->key() == Qt::Key_F1) return e->ignore();
    e->accept();
}
