#include "scene/Umwandlung.h"

#include "document/Dokument.h"
#include "scene/GraphBox.h"
#include "scene/Szene.h"

QStringList RebuildScene(TDokument& dokument, tGSzene& szene, const TGraphBoxAbbildung& box,
                         const TMatrix4& drehung)
{
    QStringList meldungen;
    szene.Clear();
    AddCoordinateSystem(szene, dokument.Koordinatensystem);
    TListe& liste = dokument.Liste;
    for (int i = 1; i <= liste.Anzahl; ++i) ConvertElement(liste, szene, i, meldungen);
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
