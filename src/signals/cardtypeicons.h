#pragma once

#include <QString>

// Resource path of the picture an input item shows for its card type: the
// linked variant while the port has a signal, the unlinked one otherwise.
// Codes without a picture of their own show ":/images/input/0_1.png".
// CTreeWidgetSignal::iconPath answers with this table.
QString inputCardIconPath(int cardType, bool linked);
