#pragma once

#include "kernel/Zahlenausgabe.h"
#include "persistence/Dokumentdatei.h"
#include "testbau/Aufbau.h"
#include "testbau/Dokumente.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A temporary folder for document files and the decimal separator restored
// after every test.
class Dokumentdatei : public ::testing::Test {
protected:
    void TearDown() override { Zahlenausgabe().Dezimaltrenner = trenner; }

    QString Pfad(const QString& name) const { return QDir(ordner.path()).filePath(name); }

    QString Schreiben(const QString& name, const QByteArray& bytes) const
    {
        QFile f(Pfad(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return Pfad(name);
    }

    QByteArray Lesen(const QString& name) const
    {
        QFile f(Pfad(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Opens the file in a new document; fails the test when it is unreadable.
    std::unique_ptr<TDokument> Oeffnen(const QString& pfad) const
    {
        TOeffnenErgebnis e = DokumentOeffnen(pfad, 1, TEinstellungen{});
        EXPECT_NE(e.Dokument, nullptr) << e.Laden.Meldung.toStdString();
        return std::move(e.Dokument);
    }

    QTemporaryDir ordner;
    const QChar trenner = Zahlenausgabe().Dezimaltrenner;
};
