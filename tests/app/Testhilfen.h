#pragma once

#include "app/Einstellungsablage.h"
#include "app/GrafChildForm.h"
#include "app/MainForm.h"
#include "app/Rueckfrage.h"
#include "kernel/Einstellungen.h"
#include "tests/persistence/SkriptRueckfrage.h"

#include <QObject>
#include <QtTest>

#include <QDialog>
#include <QList>

#include <functional>
#include <QString>
#include <QStringList>

// The script's answers for the windows, which also set up the printer.
class TSkriptRueckfrage : public TSkriptRueckfrageAuf<TFensterRueckfrage> {
public:
    int druckereinstellungen = 0;
    bool Druckereinstellungen(QPrinter&) override
    {
        ++druckereinstellungen;
        return false;
    }
    // The print dialog: its answer.
    int druckdialoge = 0;
    bool drucken = true;
    bool Drucken(QPrinter&) override
    {
        ++druckdialoge;
        return drucken;
    }
    // A window's own dialog: the script works on it, then says whether it
    // was accepted (by default it presses nothing and cancels).
    std::function<bool(QDialog&)> dialog;
    bool DialogAusfuehren(QDialog& d) override { return dialog ? dialog(d) : false; }
    QString GrafikdateiWaehlen(const QString& titel, const QString& ordner) override
    {
        dateidialoge.append({titel, ordner, {}});
        return dateien.isEmpty() ? QString() : dateien.takeFirst();
    }
};

// Counts loading and saving of the settings instead of touching any file.
class TZaehlEinstellungsablage : public TEinstellungsablage {
public:
    int geladen = 0;
    int gespeichert = 0;
    void Laden() override { ++geladen; }
    void Speichern() override { ++gespeichert; }
};

// Base of the window tests: the frame with scripted answers and a counting
// settings store, made anew for every test function.
class TRahmentest : public QObject {
protected:
    TSkriptRueckfrage* rueckfrage = nullptr;
    TZaehlEinstellungsablage* ablage = nullptr;
    TEinstellungen einstellungen;
    TMainForm* haupt = nullptr;

    // Makes and shows the frame, of the given size if any; false when it
    // does not appear.
    bool RahmenOeffnen(QSize groesse = {})
    {
        rueckfrage = new TSkriptRueckfrage;
        ablage = new TZaehlEinstellungsablage;
        haupt = new TMainForm(*rueckfrage, *ablage, einstellungen);
        if (groesse.isValid()) haupt->resize(groesse);
        haupt->show();
        return QTest::qWaitForWindowExposed(haupt);
    }
    // Closes every document window without its question and frees the frame.
    void RahmenSchliessen()
    {
        for (auto* f : haupt->Dokumentfenster()) f->AbfrageErledigt();
        delete haupt;
        delete ablage;
        delete rueckfrage;
    }
};
