#include "scene/Umwandlung.h"

#include "document/Dokument.h"
#include "document/Neuberechnung.h"
#include "scene/GraphBox.h"
#include "scene/Szene.h"

QStringList RebuildScene(TDokument& dokument, tGSzene& szene, const TGraphBoxAbbildung& box,
                         const TMatrix4& drehung)
{
    const std::vector<TNeuberechnungsmeldung> neu = AlleNeuberechnen(dokument);
    QStringList meldungen;
    szene.Clear();
    AddCoordinateSystem(szene, dokument.Koordinatensystem());
    TListe& liste = dokument.ListeBearbeiten();
    auto naechste = neu.begin();
    for (int i = 1; i <= liste.Anzahl; ++i) {
        QStringList eigene;
        ConvertElement(liste, szene, i, eigene, dokument.Vorgaben());
        if (naechste != neu.end() && naechste->Slot == i)
            meldungen.append((naechste++)->Text);
        else
            meldungen.append(eigene);
    }
    szene.ResetRotation();
    szene.Rotate(drehung);
    szene.Project(box, 0);
    szene.Order();
    return meldungen;
}

QStringList RebuildScene(TDokument& dokument, tGSzene& szene, const TGraphBoxAbbildung& box)
{
    const TMatrix4 drehung = szene.GetRotation();
    return RebuildScene(dokument, szene, box, drehung);
}
