#pragma once

// The main window as the entry function builds it, in a temporary
// application folder with the process-wide registries of a run, plus the
// two things most main-window tests need: answering the modal boxes the
// window runs, and a live link to the fake device.

#include "apppaths.h"
#include "cbasehost.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlginputormessage.h"
#include "cdatadirectconnecttotalmgr.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "cplanmgr.h"
#include "ctcpclient.h"
#include "ctreewidgetsignalmgr.h"
#include "cusableportmgr.h"
#include "fakedevice.h"
#include "cmainview.h"
#include "cscenematrix.h"
#include "linkstate.h"
#include "projectchangeflags.h"
#include "runtimestate.h"
#include "sharedtypes.h"
#include "testappfolder.h"
#include "widget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// Answers modal dialogs from a queued action, as a user would: each armed
// answer waits for the next modal dialog, records it and closes it. A
// message box is confirmed (Yes) or cancelled; any other dialog is closed.
class ModalAnswer : public QObject
{
public:
    struct Seen
    {
        QString className;
        QString title;
        QString text;

        // "class: title | text", as a failure message shows a dialog.
        QString describe() const
        {
            if (title.isEmpty() && text.isEmpty())
                return className;
            return QStringLiteral("%1: %2 | %3").arg(className, title, text);
        }
    };
    QList<Seen> seen;

    // What a modal dialog shows: a message box's title and text.
    static Seen look(QWidget *modal)
    {
        Seen entry;
        entry.className = QLatin1String(modal->metaObject()->className());
        if (auto *box = qobject_cast<CDlgInputOrMessage *>(modal)) {
            entry.title = box->titleLabel->text().trimmed();
            entry.text = box->textLabel->text();
        }
        return entry;
    }
    // The modal dialog up now, described; "none" when there is none.
    static QString describeActiveModal()
    {
        QWidget *modal = QApplication::activeModalWidget();
        return modal ? look(modal).describe() : QStringLiteral("none");
    }

    // Answers the next `count` modal dialogs that open within the time out.
    // The dialogs come from the action that follows, however slow the
    // machine: an answer that gave up early would leave a dialog waiting.
    void arm(bool confirm = true, int count = 1, int timeoutMs = 60000)
    {
        m_confirm = confirm;
        m_left = count;
        m_clock.start();
        m_timeoutMs = timeoutMs;
        QTimer::singleShot(0, this, [this] { poll(); });
    }
    // Answers the next dialogs one after another as the list says.
    void armAnswers(const QList<bool> &confirms, int timeoutMs = 60000)
    {
        m_script = confirms;
        arm(true, confirms.size(), timeoutMs);
    }
    void disarm() { m_left = 0; }
    bool done() const { return m_left == 0; }

private:
    void poll()
    {
        if (m_left <= 0 || m_clock.elapsed() > m_timeoutMs) {
            m_left = 0;
            return;
        }
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_lastAnswered) {
            QTimer::singleShot(10, this, [this] { poll(); });
            return;
        }
        m_lastAnswered = modal;
        seen.append(look(modal));
        if (auto *box = qobject_cast<CDlgInputOrMessage *>(modal)) {
            const bool confirm = m_script.isEmpty() ? m_confirm : m_script.takeFirst();
            (confirm ? box->okButton : box->cancelButton)->click();
        } else {
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        }
        if (--m_left > 0)
            QTimer::singleShot(10, this, [this] { poll(); });
    }

    bool m_confirm = true;
    QList<bool> m_script;
    int m_left = 0;
    int m_timeoutMs = 60000;
    QElapsedTimer m_clock;
    QPointer<QWidget> m_lastAnswered;
};

// A window as its creator sets it up: ID, input, layer and geometry.
inline CItemOpenWindow *makeOpenWindow(int id, int input, int layer, const QRectF &rect = QRectF(0, 0, 253, 159))
{
    auto *window = new CItemOpenWindow;
    window->setWindowId(id);
    window->setInputPort(input);
    window->setLayer(layer);
    window->setGeometry(rect);
    return window;
}

// A dialog of the given class that is shown, or null.
template <typename T>
T *shownDialog()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<T *>(window); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// The process-wide registries the entry function creates before the window.
// Matrix outputs as a port scan leaves them: records in the port registry,
// adopted by the window's matrix page.
inline void addScannedOutputs(Widget *window, const QList<int> &ports)
{
    for (int port : ports) {
        auto *scanned = new CDataMatrixOutput;
        scanned->m_nPortOut = port;
        g_pUsablePortMgr->insertOutput(port, scanned);
    }
    window->getMainView()->matrixScene()->addOutputItems(ports);
}

struct RunRegistries
{
    RuntimeState state;
    ProjectChangeFlags flags;
    CPlanMgr plans;
    CTreeWidgetSignalMgr inputs;
    CDataMatrixOutputMgr outputs;
    CUsablePortMgr usable;
    CItemOpenWindowTotalMgr windows;
    CDataDirectConnectTotalMgr directConnect;

    RunRegistries()
    {
        g_pDataDirectConnectTotalMgr = &directConnect;
        g_pRuntimeState = &state;
        g_pProjectChangeFlags = &flags;
        g_pPlanMgr = &plans;
        g_pTreeWidgetSignalMgr = &inputs;
        g_pDataMatrixOutputMgr = &outputs;
        g_pUsablePortMgr = &usable;
        g_pItemOpenWindowTotalMgr = &windows;
    }
    ~RunRegistries()
    {
        g_pDataDirectConnectTotalMgr = nullptr;
        g_pRuntimeState = nullptr;
        g_pProjectChangeFlags = nullptr;
        g_pPlanMgr = nullptr;
        g_pTreeWidgetSignalMgr = nullptr;
        g_pDataMatrixOutputMgr = nullptr;
        g_pUsablePortMgr = nullptr;
        g_pItemOpenWindowTotalMgr = nullptr;
    }
};

class MainWindowFixture
{
public:
    std::unique_ptr<RunRegistries> run;
    std::unique_ptr<TestAppFolder> folder;
    std::unique_ptr<Widget> window;
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<CTcpClient> client;
    // When the window builds its toolbar tiles (the entry function leaves
    // them to the first showing).
    FormTiming ribbonTiming = FormTiming::Now;

    static void initResources()
    {
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(translations);
        registerSharedMetaTypes();
    }

    // A fresh folder (with the given Config.ini keys) and a fresh window.
    // `beforeWindow` runs once the folder is in place, before the window is
    // built (to seed the project, for instance).
    bool build(const QMap<QString, QVariant> &config = {}, const std::function<void()> &beforeWindow = nullptr)
    {
        tearDown();
        run.reset(new RunRegistries);
        folder.reset(new TestAppFolder);
        if (!folder->isValid())
            return false;
        folder->setConfig(config);
        folder->applyToProcess();
        if (beforeWindow)
            beforeWindow();
        window.reset(new Widget(nullptr, ribbonTiming));
        g_pMainWidget = window.get();
        return true;
    }

    void tearDown()
    {
        linkDown();
        if (window) {
            g_pMainWidget = nullptr;
            window.reset();
        }
        folder.reset();
        run.reset();
    }

    // The rights the built-in administrator's login gives.
    void signInAsAdministrator()
    {
        window->applyUserRights(1, QStringLiteral("ADMIN"), QStringLiteral("Administrators"), {}, {}, {});
    }

    // The gateway linked to the fake device, counted as connected the way
    // the live link's state reaches the gateway and the link flags.
    bool linkUp()
    {
        linkDown();
        device.reset(new FakeDevice);
        if (!device->start(false))
            return false;
        client.reset(new CTcpClient);
        client->ip = QStringLiteral("127.0.0.1");
        client->port = device->port();
        client->openLink();
        CBaseHost *host = CBaseHost::instance();
        host->setLink(client.get());
        if (!CBaseHost::waitMs(30000, [this] { return client->loginConnected; }) || !device->waitForConnections(1))
            return false;
        host->connected = true;
        linkConnected = true;
        return true;
    }

    void linkDown()
    {
        CBaseHost *host = CBaseHost::instance();
        host->connected = false;
        host->deviceAlive = false;
        linkConnected = false;
        host->setLink(nullptr);
        client.reset();
        device.reset();
    }

    // What the fake device received since the last call, without the link's
    // heartbeats: a marker written now closes the capture.
    QByteArray takeSent()
    {
        static const QByteArray marker("<#END>");
        CBaseHost::instance()->writeBytes(marker);
        if (!device->waitForReceived(marker))
            return QByteArray("marker never arrived");
        const QByteArray sent = device->commandsBefore(marker);
        device->clearReceived();
        return sent;
    }

    template <typename T = QWidget>
    T *child(const char *name) const
    {
        return window->findChild<T *>(QLatin1String(name));
    }
};
