/*
 * A test calls build first and may then call linkUp. build makes a fresh folder, creates the
 * project database and points four process-wide registries at the fixture's members. linkUp starts
 * the fake device and waits until the client has logged in. The destructor takes the link down
 * first, then clears those four globals, the installed signal services and the preview manager.
 */
#pragma once

// What the preview tests share: a throw-away application folder with its
// project, the registries the panel reads, and the gateway linked to the
// fake device so that the switch commands can be read off the wire.

#include "apppaths.h"
#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "cdatamatrixoutputmgr.h"
#include "citemopenwindowtotalmgr.h"
#include "ctcpclient.h"
#include "ctreewidgetsignalmgr.h"
#include "cvideopreviewwidgetmgr.h"
#include "fakedevice.h"
#include "runtimestate.h"
#include "signalservices.h"
#include "testappfolder.h"

#include <QSqlRecord>
#include <QtTest>

#include <memory>

struct PreviewFixture
{
    std::unique_ptr<TestAppFolder> folder;
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<CTcpClient> client;
    RuntimeState state;
    CTreeWidgetSignalMgr inputs;
    CDataMatrixOutputMgr outputs;
    CItemOpenWindowTotalMgr windows;

    bool build()
    {
        // Drops any preview manager left by an earlier test before the new folder is used.
        CVideoPreviewWidgetMgr::release();
        folder.reset(new TestAppFolder);
        if (!folder->isValid())
            return false;
        folder->applyToProcess();
        // The project file with its schema.
        CDataBaseProject project(currentProjectPath);
        project.close();
        // These globals point at members, so they are valid only while the fixture lives; the
        // destructor sets them back to null.
        g_pRuntimeState = &state;
        g_pTreeWidgetSignalMgr = &inputs;
        g_pDataMatrixOutputMgr = &outputs;
        g_pItemOpenWindowTotalMgr = &windows;
        return true;
    }

    ~PreviewFixture()
    {
        linkDown();
        g_pRuntimeState = nullptr;
        g_pTreeWidgetSignalMgr = nullptr;
        g_pDataMatrixOutputMgr = nullptr;
        g_pItemOpenWindowTotalMgr = nullptr;
        SignalServices::install({});
        CVideoPreviewWidgetMgr::release();
    }

    bool linkUp()
    {
        device.reset(new FakeDevice);
        if (!device->start(false))
            return false;
        client.reset(new CTcpClient);
        client->ip = QStringLiteral("127.0.0.1");
        client->port = device->port();
        client->openLink();
        CBaseHost::instance()->setLink(client.get());
        // Waits up to 30000 ms for the login, then for the device to count one connection; it
        // returns false if the device fails to start or either wait times out.
        return CBaseHost::waitMs(30000, [this] { return client->loginConnected; }) && device->waitForConnections(1);
    }

    void linkDown()
    {
        // The host is unlinked before the client it points to is destroyed.
        CBaseHost::instance()->setLink(nullptr);
        client.reset();
        device.reset();
    }

    // Runs a statement with bound values on the project.
    static bool exec(const QString &statement, const QVariantList &values = {})
    {
        CDataBaseProject project(currentProjectPath);
        // The statement runs inside a transaction, and ok is the result that runInTransaction
        // returns.
        const bool ok = project.runInTransaction([&] { return project.execBound(statement, values); });
        project.close();
        return ok;
    }

    // Returns every column of every row as a string; a failed query gives an empty list.
    static QList<QStringList> rows(const QString &select)
    {
        CDataBaseProject project(currentProjectPath);
        QList<QStringList> result;
        if (project.execBound(select)) {
            while (project.query->next()) {
                QStringList row;
                for (int c = 0; c < project.query->record().count(); ++c)
                    row << project.query->value(c).toString();
                result << row;
            }
        }
        project.close();
        return result;
    }
};
