/*
 * Writes and reads the view section of a document file: the rotation's nine entries, the shift
 * and, when zoomed, the three axis ranges, each as texts separated by "|". Reading starts from the
 * start view and takes each key over only when it parses and passes its check, so a damaged key
 * leaves its part at the start value.
 */
#include "persistence/Ansichtsabschnitt.h"

#include "document/Koordinatensystem.h"
#include "persistence/Dokumentschluessel.h"
#include "persistence/TEnhIniFile.h"

#include <cmath>

namespace {

const QString drehung = QStringLiteral("Drehung");
const QString verschiebung = QStringLiteral("Verschiebung");
const char* const bereichNamen[3] = {"Bereich X", "Bereich Y", "Bereich Z"};

// Each value goes through RealText, and the reader splits the texts back with RealsAusText, asking
// for the expected count.
QString Zahlen(std::initializer_list<Real> werte)
{
    QStringList texte;
    for (Real w : werte) texte.append(RealText(w));
    return texte.join(QLatin1Char('|'));
}

}  // namespace

void AnsichtslageSchreiben(TEnhIniFile& ini, const TAnsichtslage& lage)
{
    // For the start view nothing is written, not even the section.
    if (IstStartlage(lage)) return;
    const auto& m = lage.Drehung.m;
    ini.WriteString(AnsichtsabschnittName, drehung,
                    Zahlen({m[0][0], m[0][1], m[0][2], m[1][0], m[1][1], m[1][2], m[2][0], m[2][1], m[2][2]}));
    ini.WriteString(AnsichtsabschnittName, verschiebung, Zahlen({lage.VerschiebungX, lage.VerschiebungY}));
    // The three range keys are written together or not at all.
    if (lage.Dokumentbereich)
        for (int i = 0; i < 3; ++i)
            ini.WriteString(AnsichtsabschnittName, QString::fromLatin1(bereichNamen[i]),
                            Zahlen({(*lage.Dokumentbereich)[i][0], (*lage.Dokumentbereich)[i][1]}));
}

TAnsichtslage AnsichtslageLesen(const TEnhIniFile& ini)
{
    TAnsichtslage lage;
    if (!ini.SectionExists(AnsichtsabschnittName)) return lage;
    // Only the 3×3 part of the rotation is stored. DrehungAusZahlen can refuse the numbers, and
    // the start rotation then stays.
    if (const auto zahlen = RealsAusText(ini.ReadString(AnsichtsabschnittName, drehung, QString()), 9)) {
        Real z[9];
        for (int i = 0; i < 9; ++i) z[i] = (*zahlen)[static_cast<std::size_t>(i)];
        TMatrix4 m;
        if (DrehungAusZahlen(z, m)) lage.Drehung = m;
    }
    if (const auto q = RealsAusText(ini.ReadString(AnsichtsabschnittName, verschiebung, QString()), 2)) {
        const Real x = (*q)[0], y = (*q)[1];
        // Either both parts of the shift are taken or neither is.
        if (std::fabs(x) <= MaxVerschiebung && std::fabs(y) <= MaxVerschiebung) {
            lage.VerschiebungX = x;
            lage.VerschiebungY = y;
        }
    }
    std::array<std::array<Real, 2>, 3> bereich;
    for (int i = 0; i < 3; ++i) {
        const auto ende = RealsAusText(ini.ReadString(AnsichtsabschnittName, QString::fromLatin1(bereichNamen[i]), QString()), 2);
        // One missing or unreadable range drops the whole range: the ranges read before it are
        // discarded and Dokumentbereich stays empty.
        if (!ende) return lage;
        Real unten = (*ende)[0], oben = (*ende)[1];
        // Held to what the coordinate system dialog allows, as the axes are.
        CorrectAxisRange(unten, oben);
        bereich[i] = {unten, oben};
    }
    lage.Dokumentbereich = bereich;
    return lage;
}
