/*
 * Builds the background-picture dialog with fake hooks but a real reply pipeline, so a test can
 * feed device reply bytes and watch the dialog react. The constructor points the global runtime
 * state at the fixture's own state and wires decoder, effects, relay and port effects to each
 * other. build() makes a fresh temporary folder current, then rebuildDialog() installs hooks that
 * read the fixture's public lists and connects the reply signals to the dialog's slots. Wall grids
 * live on the CBaseHost singleton, so they are reset to 1 x 1 on construction and destruction to
 * keep tests apart.
 */
#pragma once

// The background-picture dialog on its own, as the main window sets it up:
// hooks answering for chosen wall names, rights and inputs, a temporary
// application folder, and the reply decoding that feeds it.

#include "cbasehost.h"
#include "cdlgsplicesetresolution.h"
#include "cportreplyeffects.h"
#include "creplydecoder.h"
#include "creplyeffects.h"
#include "creplyrelay.h"
#include "runtimestate.h"
#include "testappfolder.h"

#include <QCoreApplication>
#include <QTableWidget>

#include <memory>

class SpliceSetResolutionFixture
{
public:
    std::unique_ptr<TestAppFolder> folder;
    RuntimeState state;
    std::unique_ptr<CDlgSpliceSetResolution> dialog;
    QStringList wallNames = {"Left", "Centre", "Right", "Other", "Fifth"};
    QList<int> rights = {13, 14, 15, 16, 17};
    QList<QPair<QString, int>> usableInputs;
    QList<QPair<QString, int>> modelInputs = {{"[1]Camera", 1}, {"[2]PC", 2}};
    QList<int> selectedWalls;

    CReplyDecoder decoder;
    CReplyEffects effects;
    // Members are built in declaration order, so effects already exists when the relay takes its
    // address.
    CReplyRelay relay{&effects};
    CPortReplyEffects portEffects;

    SpliceSetResolutionFixture()
    {
        // The global stays pointed at this fixture's state until the destructor clears it.
        g_pRuntimeState = &state;
        effects.attach(&decoder);
        relay.attach(&decoder);
        portEffects.attach(&decoder, &effects);
        resetWalls();
    }
    ~SpliceSetResolutionFixture()
    {
        // The dialog goes first, while the runtime state it may read is still registered.
        dialog.reset();
        // Cleared only if still ours, so a newer fixture's registration is not erased.
        if (g_pRuntimeState == &state)
            g_pRuntimeState = nullptr;
        resetWalls();
    }

    static void resetWalls()
    {
        CBaseHost *host = CBaseHost::instance();
        // Walls are indexed 0 to 4 here, while the hooks take wall numbers 1 to 5.
        for (int i = 0; i < 5; ++i)
            host->wallRows[i] = host->wallColumns[i] = 1;
    }

    bool build()
    {
        dialog.reset();
        folder.reset(new TestAppFolder);
        if (!folder->isValid())
            return false;
        folder->applyToProcess();
        return rebuildDialog();
    }

    // A new dialog in the same folder (the settings file stays).
    bool rebuildDialog(FormTiming timing = FormTiming::Now)
    {
        dialog.reset(new CDlgSpliceSetResolution(nullptr, timing));
        CDlgSpliceSetResolution::Hooks hooks;
        // QList::value gives an empty string for a wall number past the list, e.g. wall 6.
        hooks.wallName = [this](int wall) { return wallNames.value(wall - 1); };
        hooks.hasRight = [this](int right) { return rights.contains(right); };
        hooks.selectScreenWall = [this](int index) { selectedWalls.append(index); };
        hooks.usableInputs = [this] { return usableInputs; };
        hooks.modelInputs = [this] { return modelInputs; };
        dialog->setHooks(hooks);
        // Base-map replies reach parseBaseMapReply through either the relay or the port effects,
        // so both are connected.
        QObject::connect(&relay, &CReplyRelay::si_spliceParseBaseMapReply, dialog.get(),
                         &CDlgSpliceSetResolution::parseBaseMapReply);
        QObject::connect(&relay, &CReplyRelay::si_spliceAllocScreenSizeTables, dialog.get(),
                         &CDlgSpliceSetResolution::allocScreenSizeTables);
        QObject::connect(&portEffects, &CPortReplyEffects::si_spliceParseBaseMapReply, dialog.get(),
                         &CDlgSpliceSetResolution::parseBaseMapReply);
        return true;
    }

    // The bytes through the reply decoder, then the queued effects.
    void receive(const QByteArray &bytes)
    {
        decoder.copyIn(bytes.constData(), bytes.size());
        decoder.parseReceivedData();
        // A second pass also delivers events queued by handlers during the first.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
    }

    void setGrid(int wallIndex, int rows, int columns)
    {
        // Takes a zero-based wall index, unlike setCurrentWall and the hooks.
        CBaseHost::instance()->wallRows[wallIndex] = rows;
        CBaseHost::instance()->wallColumns[wallIndex] = columns;
    }

    QTableWidget *table(int wallIndex) const { return dialog->wallTable(wallIndex); }
    template <typename T>
    T *child(const char *name) const
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }
};
