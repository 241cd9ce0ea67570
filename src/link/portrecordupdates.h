#pragma once

#include <QString>

// Store a device report about one port in the open project (tables CInputItem
// and COutMatrix). Each works on its own short-lived handle of the project
// database, so it must run in the thread that owns that connection (the GUI
// thread). False when the statement fails; nothing is committed then.
bool updateOutputResolutionRecord(int port, const QString &resolution);
bool updateInputTemperatureRecord(int port, float temperature);
bool updateOutputTemperatureRecord(int port, float temperature);
bool updateInputResolutionRecord(int port, const QString &resolution);
