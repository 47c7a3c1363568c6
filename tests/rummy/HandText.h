#pragma once

#include "rummy/HandCard.h"
#include "rummy/HandCheck.h"
#include "rummy/RummyHand.h"

#include <QString>

// Hands written as text for tables of cases: groups separated by "|", cards by blanks
// ("rpa rp2 rp3 | bl5 bl6"). An empty group between bars stays an empty position.
rummy::HandGroups groupsFromText(const QString& text);
QString textOf(const rummy::HandGroups& groups);

// The labels of the first n group positions, joined by " | ".
QString labelsOf(const rummy::HandCheck& check, int n);
// The labels of the non-empty groups of a hand.
QString labelsOf(const rummy::RummyHand& hand);
QString groupCodesOf(const rummy::HandCheck& check, int n);

// The id of the first card of that code in hand order, 0 when there is none.
int idOf(const rummy::RummyHand& hand, const QString& code);
