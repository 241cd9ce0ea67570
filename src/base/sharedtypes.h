#pragma once

#include <QMetaType>
#include <QVector>
#include <vector>

// Kind of cell a wall is built of.
enum SCREEN_TYPE { SCREEN_LCD = 0, SCREEN_LED = 1 };

// How the LED cabinets of a wall are sized: all alike, or each its own.
enum LED_TYPE { LED_UNIFORM = 0, LED_CUSTOM = 1 };

// Which network a settings value belongs to.
enum NetInfoType { NET_CONTROL_CARD = 0, NET_PREVIEW_CARD = 1, NET_MATRIX_PORT2 = 2 };

// Kind of device the link reports: 0 unknown, 1 "<Device_B>", 2 "<Device_A>".
enum MATRIXTYPE { MATRIX_UNKNOWN = 0, MATRIX_DEVICE_B = 1, MATRIX_DEVICE_A = 2 };

Q_DECLARE_METATYPE(SCREEN_TYPE)
Q_DECLARE_METATYPE(LED_TYPE)
Q_DECLARE_METATYPE(NetInfoType)
Q_DECLARE_METATYPE(MATRIXTYPE)
Q_DECLARE_METATYPE(std::vector<int>)

// Registers the types above (and QVector<int>) for queued connections.
void registerSharedMetaTypes();
