#pragma once

class QMenu;

// The "Eho setting" submenu that the cell tables and the output channel list
// share: close echo (0), open echo (1) and EMI test (3) for one output. The
// entry the device last reported for the port is checked; choosing one sends
// "<#LoadFPGA port,mode>" and leaves the recorded mode to the device's answer.
namespace ScreenGroupEchoMenu {

void addTo(QMenu *menu, int port);

} // namespace ScreenGroupEchoMenu
