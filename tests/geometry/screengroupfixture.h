#pragma once

// The screen mapping dialog on its own, as the main window sets it up: its
// hooks answer for a user of a chosen level and rights and a port registry
// with chosen splice outputs; the gateway is linked to the fake device and
// counted as connected, with a splice card reported.

#include "cbasehost.h"
#include "cdlgscreengroupsetting.h"
#include "ctablewidgetscreengroup.h"
#include "ctreewidgetscreengroupoutputsignal.h"
#include "wirefixture.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <functional>
#include <memory>

class ScreenGroupFixture
{
public:
    WireFixture wire;
    std::unique_ptr<CDlgScreenGroupSetting> dialog;

    int level = 2;
    QList<int> rights = {13, 14, 15, 16, 17};
    QList<int> splicePorts;
    QStringList wallNames = {"Left", "Centre", "Right", "Other", "Fifth"};
    QList<int> selectedWalls;
    int zoomRequests = 0;
    QList<int> noSignalPorts;
    QList<int> testModePorts;

    ~ScreenGroupFixture() { tearDown(); }

    bool build(bool linked = true, FormTiming timing = FormTiming::Now)
    {
        tearDown();
        if (!wire.prepareFolder())
            return false;
        if (linked) {
            if (!wire.linkUp())
                return false;
            wire.host->connected = true;
        }
        wire.state.spliceCardPresent = true;
        dialog.reset(new CDlgScreenGroupSetting(nullptr, timing));
        CDlgScreenGroupSetting::Hooks hooks;
        hooks.userLevel = [this] { return level; };
        hooks.hasRight = [this](int right) { return rights.contains(right); };
        hooks.wallName = [this](int wall) { return wallNames.value(wall - 1); };
        hooks.spliceOutputPorts = [this] { return splicePorts; };
        hooks.selectScreenWall = [this](int index) { selectedWalls.append(index); };
        hooks.applyWallZoom = [this] { ++zoomRequests; };
        hooks.openNoSignalOutput = [this](int port) { noSignalPorts.append(port); };
        hooks.openGraphicalTestMode = [this](int port) { testModePorts.append(port); };
        dialog->setHooks(hooks);
        return true;
    }

    void tearDown()
    {
        dialog.reset();
        wire.host->connected = false;
        wire.unlink();
    }

    // What the device received because of `action`, and nothing else: a
    // marker written after it closes the capture.
    QByteArray sent(const std::function<void()> &action)
    {
        static const QByteArray marker("<#END>");
        const bool linked = wire.host->link;
        if (linked) {
            // Whatever earlier steps sent has arrived once the marker has.
            wire.device->clearReceived();
            wire.host->writeBytes(marker);
            wire.device->waitForReceived(marker);
            wire.device->clearReceived();
        }
        action();
        if (!linked)
            return QByteArray();
        wire.host->writeBytes(marker);
        if (!wire.device->waitForReceived(marker))
            return QByteArray("marker never arrived");
        return wire.device->commandsBefore(marker);
    }

    // A group's panels as the device's "<VIR" report leaves them.
    void setPhysical(int group, int rows, int columns)
    {
        CDlgScreenGroupSetting::GroupRecord &record = dialog->groups[group];
        record.physicalRows = rows;
        record.physicalColumns = columns;
        record.grid.resize(rows + 1, columns + 1);
    }

    // Shows the dialog on the group's tab with its cells laid out.
    void showGroup(int group)
    {
        dialog->rebuildTables();
        dialog->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(group);
        dialog->show();
        QApplication::processEvents();
    }

    CTableWidgetScreenGroup *table(int group) const { return dialog->table(group); }
    CTreeWidgetScreenGroupOutputSignal *list() const { return dialog->outputChannelList(); }

    // Output ports of a group's cell texts, row-major ("" for an empty cell).
    QStringList cellTexts(int group) const
    {
        QStringList texts;
        CTableWidgetScreenGroup *cells = table(group);
        for (int r = 0; r < cells->rowCount(); ++r) {
            for (int c = 0; c < cells->columnCount(); ++c)
                texts.append(cells->item(r, c) ? cells->item(r, c)->text() : QStringLiteral("-"));
        }
        return texts;
    }
};

// Runs `inspect` on the next popup menu once it is up, then closes it, so
// that code which runs a menu with exec() can be driven.
inline void pollForMenu(const std::function<void(QMenu *)> &inspect, int triesLeft)
{
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu) {
        if (triesLeft > 0)
            QTimer::singleShot(10, [inspect, triesLeft] { pollForMenu(inspect, triesLeft - 1); });
        return;
    }
    inspect(menu);
    menu->close();
}

inline void onNextMenu(const std::function<void(QMenu *)> &inspect)
{
    QTimer::singleShot(0, [inspect] { pollForMenu(inspect, 300); });
}

// The entry of a menu (or of its submenus) with that text; null if none.
inline QAction *menuEntry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu()) {
            if (QAction *inner = menuEntry(action->menu(), text))
                return inner;
        }
    }
    return nullptr;
}
