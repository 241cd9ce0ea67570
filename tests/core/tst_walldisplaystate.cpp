/*
 * Checks that WallDisplayState and SigManager, each reached through instance(), give one object
 * even when eight threads make the first call at once, that WallDisplayState reads values never
 * set as fixed defaults, and that SigManager's own signals keep their exact signatures and order.
 * The concurrency test must run first, before any other call has already made the objects; QtTest
 * runs the slots in the order they are declared.
 */
#include "sigmanager.h"
#include "walldisplaystate.h"

#include <QMetaMethod>
#include <QThread>
#include <QtTest>

#include <vector>

class TstWallDisplayState : public QObject
{
    Q_OBJECT

private slots:
    void firstUseFromSeveralThreadsMakesOneObject();
    void unreportedValuesReadAsNotReported();
    void hubSignalsKeepTheirSignatures();
};

// Runs first: the GUI thread and the reply-analysis thread may both make
// the first call.
void TstWallDisplayState::firstUseFromSeveralThreadsMakesOneObject()
{
    constexpr int kThreads = 8;
    WallDisplayState *states[kThreads] = {};
    SigManager *hubs[kThreads] = {};
    std::vector<QThread *> threads;
    for (int i = 0; i < kThreads; ++i) {
        // Each thread writes only its own array slot, and the references stay valid because every
        // thread is waited on before the arrays go out of scope.
        threads.push_back(QThread::create([&states, &hubs, i] {
            states[i] = WallDisplayState::instance();
            hubs[i] = SigManager::instance();
        }));
    }
    for (QThread *thread : threads)
        thread->start();
    for (QThread *thread : threads) {
        // The 10-second limit turns a deadlock in the first-use path into a failure instead of a
        // hang.
        QVERIFY(thread->wait(10000));
        delete thread;
    }
    for (int i = 0; i < kThreads; ++i) {
        QVERIFY(states[i]);
        // The main thread's call must return the object the threads made, so no second one was
        // created.
        QCOMPARE(states[i], WallDisplayState::instance());
        QCOMPARE(hubs[i], SigManager::instance());
    }
}

void TstWallDisplayState::unreportedValuesReadAsNotReported()
{
    WallDisplayState *state = WallDisplayState::instance();
    // The defaults before anything is set are -2, 1 and false.
    QCOMPARE(state->previewHdmiModel(), -2);
    QCOMPARE(state->wallType(), 1);
    QCOMPARE(state->linkInputRecordFlag(), false);

    state->setPjChannelModel(3, 2);
    // Indexes never set read as -1, while a stored 0 reads back as 0, so 0 is not mistaken for
    // "not reported".
    QCOMPARE(state->pjChannelModel(4), -1);
    QCOMPARE(state->pjChannelModel(3), 2);
    state->setPjChannelModel(3, 0);
    QCOMPARE(state->pjChannelModel(3), 0);

    state->setWallRefreshRate(1, 60);
    QCOMPARE(state->wallRefreshRate(2), -1);
    QCOMPARE(state->wallRefreshRate(1), 60);
}

// Receivers connect by name; a renamed or reordered signal would only show
// as a failed connection at run time.
void TstWallDisplayState::hubSignalsKeepTheirSignatures()
{
    const QMetaObject *meta = SigManager::instance()->metaObject();
    QStringList signalsFound;
    // Starting at methodOffset skips QObject's own signals, so only SigManager's own signals are
    // listed.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal)
            signalsFound << QString::fromLatin1(method.methodSignature());
    }
    // The comparison is ordered, so a reordering fails here just as a renaming does.
    QCOMPARE(signalsFound, (QStringList{"WallScreenLineAndRowChange(int)", "LoginSuccessful()",
                                        "VsVersionWallTypeMsg()", "WallScreenShowArrayUpdate()",
                                        "AutoPreviewSplit()", "UpdateWallShowState()"}));
}

QTEST_GUILESS_MAIN(TstWallDisplayState)
#include "tst_walldisplaystate.moc"
