#pragma once

#include <QIcon>
#include <QString>

// The input side's card table: display name and the two pictures of every
// card-type code an input port can report. The output side and the reply
// decoding name codes through getCardTypeName (src/protocol/cardtypes.h),
// whose names differ ("DU-link" there, "DU_Link" here).

// Resource path of the picture an input item shows for its card type: the
// linked variant while the port has a signal, the unlinked one otherwise.
// Codes without a picture of their own show ":/images/input/0_1.png".
// CTreeWidgetSignal::iconPath answers with this table.
QString inputCardIconPath(int cardType, bool linked);

// That picture as an icon. Each picture is read once and shared by every
// item that shows it (a large installation has hundreds of inputs and
// relabels them all at each refresh). GUI thread only.
QIcon inputCardIcon(int cardType, bool linked);

// Display name of an input card ("VGA", "HDMI_4K", ...); empty for a code
// that has none (19, 20 and every code the table does not list). Not
// translated.
QString inputCardTypeName(int cardType);
