#include "document/Elementeingabe.h"
#include "test_dokumentdatei_hilfen.h"

// The dialogs accept a name exactly when it survives saving and reopening:
// here every printable character is tried inside a name, as a point and as
// the reference of a segment, which the file writes by name.

namespace {

bool Uebersteht(const QString& pfad, const QString& name, std::unique_ptr<TDokument> (*oeffnen)(const QString&))
{
    TDokument dok;
    TAufbau b(dok);
    TfrPunkt* p = b.Punkt(1, 2, 3, name);
    b.Strecke(p, b.Punkt(4, 5, 6, QStringLiteral("Qfest")), QStringLiteral("Sfest"));
    if (!SaveDocument(dok, pfad).Erfolg) return false;
    const std::unique_ptr<TDokument> neu = oeffnen(pfad);
    if (!neu || neu->Liste().Anzahl != 3) return false;
    const auto* punkt = Als<TfrPunkt>(neu->Liste().Element(neu->Liste().IndexVon(name)));
    const auto* strecke = Als<TStrecke>(neu->Liste().Element(neu->Liste().IndexVon(QStringLiteral("Sfest"))));
    return punkt && punkt->Name == name && punkt->Koord.z == 3 && strecke && strecke->Anfang == punkt;
}

std::unique_ptr<TDokument> OhnePruefungOeffnen(const QString& pfad)
{
    return std::move(DokumentOeffnen(pfad, 1, TEinstellungen{}).Dokument);
}

}  // namespace

TEST_F(Dokumentdatei, EinNameIstZulaessigGenauWennErSpeichernUndOeffnenUebersteht)
{
    QString zeichen;
    for (char16_t c = 0x01; c <= 0x7F; ++c) zeichen += QChar(c);
    zeichen += QStringLiteral("äöüÄÖÜß€°§µ²λ");
    // Blanks and breaks that the reader trims at the ends of a section name.
    for (char16_t c : {0x85, 0xA0, 0x2028, 0x2029, 0x3000}) zeichen += QChar(c);
    const QString pfad = Pfad(QStringLiteral("n.orx"));
    for (QChar c : zeichen) {
        for (const QString& name : {QStringLiteral("A") + c + QStringLiteral("b"), QString(c), QStringLiteral("A") + c}) {
            EXPECT_EQ(NameSpeicherbar(name), Uebersteht(pfad, name, OhnePruefungOeffnen))
                << "name " << name.toStdString();
        }
    }
}

TEST_F(Dokumentdatei, AbschnittsnamenDerDateiSindKeineElementnamen)
{
    const QString pfad = Pfad(QStringLiteral("n.orx"));
    for (const char* name : {"Version", "version", "Koord-Achsen", "KOORD-EBENEN", "koord-ansicht"}) {
        EXPECT_FALSE(NameSpeicherbar(QString::fromLatin1(name))) << name;
    }
    // Some of them survive only by the order of the sections; this one does not.
    EXPECT_FALSE(Uebersteht(pfad, QStringLiteral("KOORD-EBENEN"), OhnePruefungOeffnen));
    EXPECT_TRUE(NameSpeicherbar(QStringLiteral("Versionen")));
}
