#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class CDefectoSendaro;

/// Starts from no settings file, as after a first install.
void removeSettings();

/// Changes the settings file (the defaults when there is none) and writes it.
void changeSettings(const std::function<void(CDefectoSendaro&)>& change);

/// What the settings file holds now.
void readSettings(const std::function<void(const CDefectoSendaro&)>& look);

/// A trail file of two trails, each with two track points and one way point.
QByteArray twoTrailFile();
