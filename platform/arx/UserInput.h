#pragma once

// Each function shows its prompt and returns when the user has answered: RTNORM with the answer, RTNONE for a
// bare Enter, RTCAN for Escape. An answer that makes no sense is refused and asked for again. Points are
// clicked or typed as "x,y" or "x,y,z". The functions work outside commands too, as from a modeless window.

#include "platform/arx/CadPoint.h"
#include "platform/arx/ResultCodes.h"
#include "platform/arx/SelectionSet.h"

#include <QStringList>

#include <optional>

/// A bare Enter is RTNORM with an empty text.
int acedGetString(bool allowBlanks, const QString& prompt, QString& text);

/// With a base point the window draws a line from it to the cursor.
int acedGetPoint(const std::optional<CadPoint>& base, const QString& prompt, CadPoint& point);

/// One entity, by a point on it or as "Last". RTERROR when there is none.
int acedEntSel(const QString& prompt, EntityName& entity, CadPoint& pickedPoint);

/// Collects entities until a bare Enter: by a point on one, by two corners around them (from left to right
/// those inside, from right to left also those crossing), or by "Window", "Crossing", "Last" and "All".
/// RTERROR when none was selected. The caller frees the set; see SelectionSet.
int acedSSGet(SelectionSetName& set);

/// The corner of a rectangle that is opposite to `base`.
int askCorner(const CadPoint& base, const QString& prompt, CadPoint& corner);

int askNumber(const QString& prompt, double& number);

/// One of the keywords, of which the user types any start, in any case, optionally after "_".
int askKeyword(const QString& prompt, const QStringList& keywords, QString& keyword);
