/*
 * A non-modal window listing x, f(x) and, when the model shows them, the first and second
 * derivative over a range typed as start, end and step. Every edit of the three fields rebuilds
 * the table, as does every BildGeaendert of the model while the window is visible; each rebuild
 * checks the range with PruefeWertebereich and computes its rows with Wertetabelle. Text builds
 * the same rows as text for the clipboard. Closing only hides the window, so the typed range
 * survives until it is opened again.
 */
#include "curves/fenster/Wertetabellenfenster.h"

#include "curves/Kurvenmodell.h"
#include "curves/Wertetabelle.h"
#include "curves/Zahltext.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace bogenzeit {

Wertetabellenfenster::Wertetabellenfenster(const TKurvenmodell& modell, QWidget* eltern)
    : QDialog(eltern), modell_(modell)
{
    setObjectName(QStringLiteral("Wertetabelle"));
    setWindowTitle(QStringLiteral("Wertetabelle"));
    // Non-modal, so the main window stays usable while the table is open.
    setModal(false);

    // Builds one input field, at most 80 px wide; the connection is made after the start text is
    // set, so creating the field triggers no rebuild.
    auto feld = [this](const char* name, const char* text) {
        auto* f = new QLineEdit(QString::fromUtf8(text), this);
        f->setObjectName(QString::fromLatin1(name));
        f->setMaximumWidth(80);
        connect(f, &QLineEdit::textChanged, this, &Wertetabellenfenster::Aktualisieren);
        return f;
    };
    start_ = feld("Start", "-3");
    ende_ = feld("Ende", "3");
    schritt_ = feld("Schritt", "1");

    auto* zeile = new QHBoxLayout;
    // The buddy makes each label's mnemonic put the focus in its field.
    auto beschriftet = [&](const QString& text, QLineEdit* f) {
        auto* l = new QLabel(text, this);
        l->setBuddy(f);
        zeile->addWidget(l);
        zeile->addWidget(f);
    };
    beschriftet(QStringLiteral("&von x ="), start_);
    beschriftet(QStringLiteral("&bis"), ende_);
    beschriftet(QStringLiteral("&Schritt"), schritt_);
    zeile->addStretch();

    tabelle_ = new QTableWidget(this);
    tabelle_->setObjectName(QStringLiteral("Tabelle"));
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle_->verticalHeader()->hide();
    meldung_ = new QLabel(this);
    meldung_->setObjectName(QStringLiteral("Meldung"));
    meldung_->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    meldung_->setWordWrap(true);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
    knoepfe->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    QPushButton* kopieren = knoepfe->addButton(QStringLiteral("&Kopieren"), QDialogButtonBox::ActionRole);
    kopieren->setObjectName(QStringLiteral("Kopieren"));
    connect(kopieren, &QPushButton::clicked, this, &Wertetabellenfenster::Kopieren);
    // Close only hides the window, keeping the fields' values.
    connect(knoepfe, &QDialogButtonBox::rejected, this, &Wertetabellenfenster::hide);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(zeile);
    spalte->addWidget(tabelle_);
    spalte->addWidget(meldung_);
    spalte->addWidget(knoepfe);
    resize(420, 360);

    // Every picture change may be a new curve or shown derivatives.
    connect(&modell_, &TKurvenmodell::BildGeaendert, this, [this] {
        if (isVisible())
            Aktualisieren();
    });
    // First fill with the default range −3 to 3, step 1.
    Aktualisieren();
}

QString Wertetabellenfenster::Text() const
{
    const Wertebereich b = PruefeWertebereich(start_->text(), ende_->text(), schritt_->text());
    // An empty result, for a bad range or no curve, leaves the clipboard untouched in Kopieren.
    if (b.Fehler != Tabellenfehler::Keiner || !modell_.KurveDa())
        return QString();
    const Schaubilder& s = modell_.Graphen();
    return Tabellentext(Wertetabelle(modell_.AktuelleKurve(), b), s.Ableitung1, s.Ableitung2, modell_.Dezimal());
}

void Wertetabellenfenster::Aktualisieren()
{
    const Wertebereich b = PruefeWertebereich(start_->text(), ende_->text(), schritt_->text());
    // Without a curve this message replaces the one about the range.
    meldung_->setText(modell_.KurveDa() ? Tabellenmeldung(b.Fehler) : QStringLiteral("Keine Kurve eingegeben"));
    const std::vector<Wertezeile> zeilen = modell_.KurveDa() ? Wertetabelle(modell_.AktuelleKurve(), b)
                                                              : std::vector<Wertezeile>();
    const Schaubilder& s = modell_.Graphen();
    QStringList koepfe{QStringLiteral("x"), QStringLiteral("f(x)")};
    // Columns follow the model's shown derivatives: with only the second one shown there are three
    // columns, x, f(x) and f″(x).
    if (s.Ableitung1)
        koepfe << QStringLiteral("f′(x)");
    if (s.Ableitung2)
        koepfe << QStringLiteral("f″(x)");
    tabelle_->setColumnCount(int(koepfe.size()));
    tabelle_->setHorizontalHeaderLabels(koepfe);
    // Setting the row count drops surplus rows with their items; added rows start without items,
    // which the loop below creates.
    tabelle_->setRowCount(int(zeilen.size()));
    const QChar d = modell_.Dezimal();
    for (int i = 0; i < int(zeilen.size()); ++i) {
        const Wertezeile& z = zeilen[size_t(i)];
        std::vector<double> werte{z.x, z.f};
        if (s.Ableitung1)
            werte.push_back(z.f1);
        if (s.Ableitung2)
            werte.push_back(z.f2);
        for (int j = 0; j < int(werte.size()); ++j) {
            QTableWidgetItem* zelle = tabelle_->item(i, j);
            // Items are reused across rebuilds; only cells that have none get a new, right-aligned
            // item.
            if (!zelle) {
                zelle = new QTableWidgetItem;
                zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                tabelle_->setItem(i, j, zelle);
            }
            // ZahlFest2 writes the number with the model's decimal sign.
            zelle->setText(ZahlFest2(werte[size_t(j)], d));
        }
    }
}

void Wertetabellenfenster::Kopieren()
{
    const QString text = Text();
    // Nothing is copied when there is no table.
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

}  // namespace bogenzeit
