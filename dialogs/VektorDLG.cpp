/*
 * Fills the vector dialog from the document and reads it back. Neuvorbereiten and Elementzeigen
 * both pass through Anzeigen, which sets the name, the three component fields, their lock and the
 * origin text from a TVektoranzeige built by VektorNeu or VektorZeigen. Eingabe gathers the same
 * fields into a TVektoreingabe, which Pruefen checks and Elementuebernehmen writes at Slot().
 * gesperrt_ links showing and reading: the lock set by Anzeigen travels back with every input.
 */
#include "dialogs/VektorDLG.h"

#include "dialogs/Schulschrift.h"
#include "document/Dokument.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>

TVektorDLG::TVektorDLG(TFarbwahl& farbwahl, QWidget* eltern)
    : TElementDLG({QStringLiteral("Festlegen eines Vektors"), QStringLiteral("IDH_Dialog_Vektor"), false, true, false,
                   false},
                  farbwahl, eltern)
{
    setObjectName(QStringLiteral("VektorDLG"));
    auto* box = new QGroupBox(QStringLiteral("Komponenten: "));
    box->setObjectName(QStringLiteral("GroupBoxKomponenten"));
    auto* zeile = new QHBoxLayout(box);
    echo_ = new TPfeilname;
    echo_->setObjectName(QStringLiteral("VektordlgausgabeName"));
    komponenten_ = new TSpalte({QStringLiteral("Editx"), QStringLiteral("Edity"), QStringLiteral("Editz")});
    zeile->addWidget(echo_);
    zeile->addWidget(komponenten_);
    zeile->addStretch();
    BestimmungFlaeche()->addWidget(box);
}

void TVektorDLG::Anzeigen(const TVektoranzeige& a)
{
    NameSetzen(a.Name);
    komponenten_->Feld(0)->setText(a.X);
    komponenten_->Feld(1)->setText(a.Y);
    komponenten_->Feld(2)->setText(a.Z);
    EditXYZReadonly(a.KomponentenGesperrt);
    EntstehungZeigen(a.Entstehung);
}

void TVektorDLG::Neuvorbereiten()
{
    Anzeigen(VektorNeu(Dokument().Liste()));
}

void TVektorDLG::Elementzeigen()
{
    Anzeigen(VektorZeigen(Dokument().Liste(), Slot()));
}

void TVektorDLG::EditXYZReadonly(bool gesperrt)
{
    // Kept so that Eingabe can report the lock along with the texts, while Sperren sets each
    // field's own state.
    gesperrt_ = gesperrt;
    for (QLineEdit* feld : komponenten_->Felder()) Sperren(feld, gesperrt);
}

void TVektorDLG::NameGeaendert(const QString& name)
{
    echo_->setText(Namenecho(name, true));
}

TVektoreingabe TVektorDLG::Eingabe() const
{
    TVektoreingabe e;
    e.Name = Name();
    e.Eroeffnungsname = Eroeffnungsname();
    e.X = komponenten_->Feld(0)->text();
    e.Y = komponenten_->Feld(1)->text();
    e.Z = komponenten_->Feld(2)->text();
    e.KomponentenGesperrt = gesperrt_;
    return e;
}

TPruefergebnis TVektorDLG::Pruefen()
{
    return VektorPruefen(Dokument().Liste(), Eingabe());
}

int TVektorDLG::Elementuebernehmen()
{
    return VektorSchreiben(Dokument(), Slot(), Eingabe());
}

void TVektorDLG::FuerNaechstesVorbereiten()
{
    NameSetzen(Dokument().Liste().NeuerName(DVektor));
    // Only the name and the fields are reset; the lock in gesperrt_ stays as the last shown
    // element left it.
    for (QLineEdit* feld : komponenten_->Felder()) feld->clear();
}
