/*
 * Builds the echo submenu from a fixed table of label and mode pairs, checks the entry whose mode
 * equals the port's mode in WallDisplayState, and binds each action to a SendLoadFPGA call with
 * that port and mode.
 */
#include "screengroupechomenu.h"

#include "cbasehost.h"
#include "walldisplaystate.h"

#include <QCoreApplication>
#include <QMenu>

namespace ScreenGroupEchoMenu {

void addTo(QMenu *menu, int port)
{
    struct Entry
    {
        const char *text;
        int mode;
    };
    static const Entry entries[] = {
        {QT_TRANSLATE_NOOP("CDlgScreenGroupSetting", "Close Echo"), 0},
        {QT_TRANSLATE_NOOP("CDlgScreenGroupSetting", "Open Echo"), 1},
        {QT_TRANSLATE_NOOP("CDlgScreenGroupSetting", "EMI TEST"), 3},
    };

    QMenu *echo = menu->addMenu(QCoreApplication::translate("CDlgScreenGroupSetting", "Eho setting"));
    const int reported = WallDisplayState::instance()->pjChannelModel(port);
    for (const Entry &entry : entries) {
        QAction *action = echo->addAction(QCoreApplication::translate("CDlgScreenGroupSetting", entry.text));
        action->setCheckable(true);
        // A reported mode outside 0, 1 and 3 leaves every entry unchecked.
        action->setChecked(entry.mode == reported);
        const int mode = entry.mode;
        // With the menu as context, each connection ends when the menu is destroyed.
        QObject::connect(action, &QAction::triggered, menu,
                         [port, mode] { CBaseHost::instance()->SendLoadFPGA(uint(port), uint(mode)); });
    }
}

} // namespace ScreenGroupEchoMenu
