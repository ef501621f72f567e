/*
 * Builds the "Programm-Info" box: three centred labels for the name, the purpose and the version,
 * a list of information lines, and an OK button that accepts. Versionszeile and Infozeilen put the
 * build's STEREON_VERSION into text. Infozeilen also reports the Qt version running now next to
 * the one the program was built with, and the two can differ. The fixed size constraint makes the
 * box exactly as large as its contents, and the user cannot resize it.
 */
#include "dialogs/AboutDlg.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>

#ifndef STEREON_VERSION
#error "STEREON_VERSION comes from the build (CMakeLists.txt)"
#endif

// A build with STEREON_VERSION "2.0" gives "Version 2.0"; the macro must expand to a string
// literal, because QStringLiteral needs one.
QString Versionszeile()
{
    return QStringLiteral("Version %1").arg(QStringLiteral(STEREON_VERSION));
}

QStringList Infozeilen()
{
    // Empty QStrings become blank rows that separate the groups, and the two leading spaces indent
    // an entry under its heading. qVersion() is the library loaded at run time, and QT_VERSION_STR
    // is the headers at build time.
    return {
        QStringLiteral("Stereon %1 – Analytische Geometrie im Raum").arg(QStringLiteral(STEREON_VERSION)),
        QStringLiteral("für Schülerinnen, Schüler, Lehrerinnen und Lehrer"),
        QString(),
        QStringLiteral("Mitwirkende:"),
        QStringLiteral("  die Entwicklerinnen und Entwickler des Stereon-Projekts"),
        QString(),
        QStringLiteral("Nutzungsbedingungen von Stereon:"),
        QStringLiteral("  Das Projekt hat noch keine Lizenz festgelegt; bis dahin"),
        QStringLiteral("  liegen alle Rechte bei den Urhebern des Projekts."),
        QStringLiteral("  Stereon wird ohne jede Gewährleistung bereitgestellt."),
        QString(),
        QStringLiteral("Verwendete Bibliothek:"),
        QStringLiteral("  Qt %1 (gebaut mit Qt %2), © The Qt Company Ltd.").arg(QString::fromLatin1(qVersion()),
                                                                              QStringLiteral(QT_VERSION_STR)),
        QStringLiteral("  verwendet unter der GNU Lesser General Public License"),
        QStringLiteral("  Version 3 (LGPL-3.0); Lizenztext: https://www.gnu.org/licenses/lgpl-3.0.html"),
        QStringLiteral("  Quelltext von Qt: https://download.qt.io/"),
    };
}

TAboutDlg::TAboutDlg(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("AboutDlg"));
    setWindowTitle(QStringLiteral("Programm-Info"));
    // With WA_DeleteOnClose off, closing only hides the dialog, so its owner decides when the
    // object goes.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* name = new QLabel(QStringLiteral("Stereon"));
    name->setObjectName(QStringLiteral("ProgramName"));
    // The heading font is the label's own font scaled by 2.4 and made bold, so 9 pt becomes 21.6
    // pt.
    QFont gross = name->font();
    gross.setPointSizeF(gross.pointSizeF() * 2.4);
    gross.setBold(true);
    name->setFont(gross);
    auto* zweck = new QLabel(QStringLiteral("Ein Programm zur Analytischen Geometrie"));
    zweck->setObjectName(QStringLiteral("Comments"));
    auto* version = new QLabel(Versionszeile());
    version->setObjectName(QStringLiteral("Version"));
    auto* liste = new QListWidget;
    liste->setObjectName(QStringLiteral("InfoListe"));
    liste->addItems(Infozeilen());
    // The minimum size keeps every info line visible without scrolling in common fonts, and
    // NoSelection stops rows from being highlighted, since the list is read only.
    liste->setMinimumSize(470, 230);
    liste->setSelectionMode(QAbstractItemView::NoSelection);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // A stretch on both sides of OK centres it under the list.
    auto* unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(ok);
    unten->addStretch();
    // Passing this installs the layout on the dialog, which takes ownership of every widget added
    // below.
    auto* alles = new QVBoxLayout(this);
    alles->addWidget(name, 0, Qt::AlignHCenter);
    alles->addWidget(zweck, 0, Qt::AlignHCenter);
    alles->addWidget(version, 0, Qt::AlignHCenter);
    alles->addSpacing(8);
    alles->addWidget(liste);
    alles->addLayout(unten);
    // A fixed dialog border: the box keeps the size of its contents.
    alles->setSizeConstraint(QLayout::SetFixedSize);
}
