#pragma once

#include <QString>

// A save writes a new file beside the document ("Haus.orx.a1B2c3") and
// renames it over the old one. A program ended between the two (killed, a
// power cut) leaves that file behind; nobody else ever removes it.

// Removes such leftovers in the folder: names of the form
// "<name>.orx.XXXXXX" (six letters or digits) holding a document of this
// program, untouched for more than a minute, so that a save still under way
// in another stereon keeps its file. The number removed.
int SicherungsresteEntfernen(const QString& ordner);
