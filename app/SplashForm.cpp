/*
 * Builds the frameless, always-on-top start window from the picture, three labels and a button.
 * Every way out goes through accept, which also deletes the form. A one-second timer drives Tick,
 * which hands the button the focus and at last closes the window. Clicks, keys, loss of activation
 * and any modal window shown elsewhere close it earlier.
 */
#include "app/SplashForm.h"

#include <QApplication>

#include "app/SplashBild.h"

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

QLabel* Beschriftung(QWidget* eltern, const QString& text, int punkte, bool fett, QRect ort)
{
    auto* l = new QLabel(text, eltern);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(punkte);
    f.setBold(fett);
    l->setFont(f);
    l->setGeometry(ort);
    // Clicks pass through the label to the picture beneath it, and the picture closes the form.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

}  // namespace

TSplashForm::TSplashForm(QWidget* eltern)
    : QDialog(eltern, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Dialog)
{
    // accept() closes as well as hides, so every way out deletes the form; main holds it in a
    // QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    // Non-modal, so it does not block input to the main window behind it.
    setModal(false);
    setFixedSize(556, 502);

    // Created before the labels and the button, so they stack above the picture, which fills the
    // whole form.
    auto* bild = new TSplashBild(this);
    bild->setGeometry(rect());
    connect(bild, &TSplashBild::Geklickt, this, &QDialog::accept);

    Beschriftung(this, QStringLiteral("Stereon"), 30, true, QRect(24, 18, 500, 56));
    Beschriftung(this, QStringLiteral("Analytische Geometrie im Raum"), 14, false, QRect(26, 76, 500, 30));
    Beschriftung(this, QStringLiteral("Punkte, Geraden und Ebenen zum Drehen"), 10, false,
                 QRect(26, 460, 380, 24));

    weiter_ = new QPushButton(QStringLiteral("&Weiter"), this);
    weiter_->setGeometry(446, 456, 90, 28);
    // The button takes the focus only from the third tick on.
    weiter_->setFocusPolicy(Qt::NoFocus);
    connect(weiter_, &QPushButton::clicked, this, &QDialog::accept);

    if (auto* schirm = QGuiApplication::primaryScreen()) {
        const QRect s = schirm->geometry();
        move(s.center() - QPoint(width() / 2, height() / 2));
    }

    zeitgeber_ = new QTimer(this);
    zeitgeber_->setInterval(1000);
    connect(zeitgeber_, &QTimer::timeout, this, &TSplashForm::Tick);
    zeitgeber_->start();
    // A window the user must answer (a start file's warning) would open
    // behind the picture, which stays on top, and block its button: the
    // picture goes first.
    qApp->installEventFilter(this);
}

bool TSplashForm::eventFilter(QObject* objekt, QEvent* e)
{
    if (e->type() == QEvent::Show && objekt != this && objekt->isWidgetType()) {
        const auto* w = static_cast<QWidget*>(objekt);
        if (w->isWindow() && w->isModal() && isVisible()) {
            // Stopped so that no later Tick calls accept again; the isVisible check above keeps a
            // second modal window from doing so.
            zeitgeber_->stop();
            accept();
        }
    }
    return QDialog::eventFilter(objekt, e);
}

void TSplashForm::Tick()
{
    ++ticks_;
    // At three seconds the button becomes reachable by the keyboard and takes the focus.
    if (ticks_ == 3) {
        weiter_->setFocusPolicy(Qt::StrongFocus);
        weiter_->setFocus();
    }
    if (ticks_ >= 15) {
        zeitgeber_->stop();
        accept();
    }
}

void TSplashForm::keyPressEvent(QKeyEvent*)
{
    accept();
}

void TSplashForm::mousePressEvent(QMouseEvent*)
{
    accept();
}

void TSplashForm::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) {
        if (++aktivierungsverluste_ >= 2) accept();
    }
}
