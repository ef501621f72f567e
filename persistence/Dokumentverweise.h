#pragma once

#include "elements/Liste.h"

// Checks of the references that a document reader sets, so that no element
// read from a file is ever resolved with a reference it lacks.

// Every operand the origin kind uses is set.
bool EntstehungVollstaendig(const TEntstehung& entstehung);

// Every reference of the definition form is set and of the kind the form
// expects (a point for a point, a triangle as base of a pyramid, ...).
bool FestlegungVollstaendig(const TDreiDBasisElement& e);

// The element in slot i lacks a reference, or its definition or origin leads
// back to itself (a point moved from itself, two lines through each other's
// points, two points each the middle of the other).
bool Unaufloesbar(const TListe& liste, int i);
