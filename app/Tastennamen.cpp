/*
 * Translates single key words of shortcut texts and, at start, installs Qt's German catalogue
 * together with this translator.
 */
#include "app/Tastennamen.h"

#include <QCoreApplication>
#include <QLibraryInfo>

QString TTastennamen::translate(const char* kontext, const char* quelltext, const char*, int) const
{
    // An empty result makes Qt ask the next installed translator, so other contexts and unknown
    // words fall through.
    if (qstrcmp(kontext, "QShortcut") != 0) return {};
    struct Name { const char* englisch; const char* deutsch; };
    static const Name namen[] = {
        {"Ctrl", "Strg"},         {"Del", "Entf"},       {"Delete", "Entf"},
        {"PgUp", "Bild auf"},     {"PgDown", "Bild ab"}, {"Page Up", "Bild auf"},
        {"Page Down", "Bild ab"}, {"Shift", "Umschalt"}, {"Alt", "Alt"},
    };
    for (const auto& name : namen)
        if (qstrcmp(quelltext, name.englisch) == 0) return QString::fromUtf8(name.deutsch);
    return {};
}

void DeutscheQtTexteLaden()
{
    auto* app = QCoreApplication::instance();
    auto* qtTexte = new QTranslator(app);
    if (qtTexte->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexte);
    else
        delete qtTexte;
    // Installed last, so Qt asks it before the catalogue; it is installed even when the catalogue
    // failed to load.
    QCoreApplication::installTranslator(new TTastennamen(app));
}
