#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

class TAufloeser;
class TDokument;
class TDreiDBasisElement;

// The listing of "stereon-cli liste": every element in list order with its
// kind, visibility, description text and resolved value, and the messages
// of the recomputation of dependent elements.

// One line per element, fields separated by tabs, then one line per message.
// Values read as the program shows them (fractions, display precision, tiny
// rounding remainders as 0); the JSON form keeps them in full precision.
QString ListeAlsText(const TDokument& dokument, const QStringList& meldungen);

// One element as the JSON listing shows it: name, kind, visibility, origin
// kind, definition form, description text, resolution code and value. The
// resolver keeps what it computed, so one serves a whole list.
QJsonObject ElementAlsJson(TAufloeser& aufloeser, const TDreiDBasisElement& element);

// {"elemente": [...], "meldungen": [...]} in UTF-8.
QByteArray ListeAlsJson(const TDokument& dokument, const QStringList& meldungen);
