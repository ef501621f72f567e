#include "document/Dokument.h"

TDokument::TDokument(int fensternummer)
    : Koordinatensystem(NeuesDokumentKoordinatensystem(Einstellungen())),
      Dateiname(QStringLiteral("neu") + QString::number(fensternummer) + QStringLiteral(".orx"))
{
    Liste.BeimAnhaengen = [this] { Geaendert = true; };
}
