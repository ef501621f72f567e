/*
 * Keeps one settings record, built on the first call and shared afterwards.
 */
#include "kernel/Einstellungen.h"

TEinstellungen& Einstellungen()
{
    static TEinstellungen einstellungen;
    return einstellungen;
}
