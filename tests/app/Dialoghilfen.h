#pragma once

#include "dialogs/Hilfe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QtTest>

#include <functional>

// Driving modal dialogs in window tests: a dialog's event loop runs while it
// is open, so the steps are queued to run inside it.

// Records the help topics that dialogs ask for.
struct THilfeprotokoll : THilfe {
    QStringList themen;
    void ThemaZeigen(const QString& schluessel) override { themen.append(schluessel); }
};

// A child of the dialog by its object name; a missing one is reported.
template <class W>
W* Teil(QWidget* dlg, const char* name)
{
    auto* w = dlg->findChild<W*>(QString::fromLatin1(name));
    if (!w) qWarning("%s fehlt", name);
    return w;
}

// Types into an edit as the user would, replacing what it holds.
inline void Tippen(QWidget* dlg, const char* feld, const QString& text)
{
    auto* e = Teil<QLineEdit>(dlg, feld);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

inline void Klick(QWidget* dlg, const char* knopf)
{
    QTest::mouseClick(Teil<QAbstractButton>(dlg, knopf), Qt::LeftButton);
}

// Runs the steps inside the next modal window's event loop; a step that
// fails leaves the dialog, which is then cancelled, so the test goes on.
inline void ImModalen(std::function<void(QWidget*)> schritte)
{
    QTimer::singleShot(0, [schritte] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        schritte(w);
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible()) d->reject();
    });
}

// The next message box is answered with the button; its text is kept.
inline void MeldungBeantworten(QStringList& meldungen, QMessageBox::StandardButton knopf = QMessageBox::Ok)
{
    QTimer::singleShot(0, [&meldungen, knopf] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            meldungen.append(box->text());
            box->button(knopf)->click();
        }
    });
}
