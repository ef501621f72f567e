#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// Documents with one element of each kind the drawing refuses, beside the
// points A(1|0|0), B(0|1|0), C(2|-1|0) on the line AB and S(0|0|2): what
// opening each reports and hides, the same in every program that opens it.
struct TUnsichtbarFall {
    const char* Name;
    const char* Abschnitte;   // after the points
    const char* Element;      // the element that cannot be shown
    const char* Meldung;      // what opening the document says
};

inline const std::array<TUnsichtbarFall, 7> UnsichtbarFaelle = {{
    {"Dreieck", "[D1]\r\nElementart=6|DDreieck\r\nP1_P2_P3=A|B|C\r\n", "D1",
     "Die Punkte A, B und C liegen auf einer\r\n Geraden, das Dreieck D1 kann nicht dargestellt werden!"},
    {"Ausserhalb", "[F]\r\nElementart=0|DfrPunkt\r\nKoord=200|0|0\r\n", "F",
     "Das Objekt F kann nicht sichtbar gemacht werden, da\r\nes außerhalb des Darstellungsbereichs liegt!\r\n\r\n"
     "Vergrößern Sie den Darstellungsbereich (Menü Ansicht)\r\nund markieren Sie die Spalte s beim Objekt F."},
    {"GeradeGleichePunkte", "[g]\r\nElementart=5|DGerade\r\nFestlegung=1\r\nGPP=A|A\r\n", "g",
     "Die Punkte A und A sind identisch, die\r\n Gerade g kann nicht dargestellt werden!"},
    {"EbeneKollinear", "[E]\r\nElementart=8|DEbene\r\nFestlegung=2\r\nEPPP=A|B|C\r\n", "E",
     "Die drei Punkte A, B und C liegen auf\r\n einer Geraden, die Ebene E kann nicht dargestellt werden!"},
    {"Nullrichtung", "[@v]\r\nElementart=2|DVektor\r\nV=0|0|0\r\n[h]\r\nElementart=5|DGerade\r\nFestlegung=2\r\nGPV=A|v\r\n",
     "h", "Der Richtungsvektor v ist der Nullvektor, die\r\nGerade h kann nicht dargestellt werden!"},
    {"SpitzeInDerGrundflaeche",
     "[T]\r\nElementart=0|DfrPunkt\r\nKoord=0,5|0,5|0\r\n[D]\r\nElementart=6|DDreieck\r\nP1_P2_P3=A|B|S\r\n"
     "[P]\r\nElementart=7|DPyramide3\r\nG_S=D|T\r\n",
     "P", "Die Spitze T liegt in der Grundflächenebene,\r\ndie Pyramide P kann nicht dargestellt werden!"},
    {"ProjektionWirdPunkt",
     "[E]\r\nElementart=8|DEbene\r\nFestlegung=1\r\nENOR=0|0|1|0\r\nIstO_Projektionsebene=1\r\n"
     "[k]\r\nElementart=5|DGerade\r\nGPAR=0|0|2|0|0|1\r\n"
     "[k']\r\nElementart=5|DGerade\r\nEntstehungsart=8|O_Projektion\r\nOriginalelement=k\r\nEntstehungselemente=E\r\n"
     "GPAR=0|0|0|1|0|0\r\n",
     "k'", "Der Richtungsvektor ist der Nullvektor, die\r\nGerade k' kann nicht dargestellt werden!"},
}};

inline QByteArray UnsichtbarDatei(const TUnsichtbarFall& fall)
{
    return QByteArray("[A]\r\nElementart=0|DfrPunkt\r\nKoord=1|0|0\r\n"
                      "[B]\r\nElementart=0|DfrPunkt\r\nKoord=0|1|0\r\n"
                      "[C]\r\nElementart=0|DfrPunkt\r\nKoord=2|-1|0\r\n"
                      "[S]\r\nElementart=0|DfrPunkt\r\nKoord=0|0|2\r\n") +
           fall.Abschnitte;
}
