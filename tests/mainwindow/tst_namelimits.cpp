// Names that go into the device's 40-byte name fields, entered in the main
// window's own dialogs against the fake device: a rename, a new plan's name
// and a central-control command's name. What the field cannot take is
// refused while the dialog is still open, with the typed name kept and the
// reason shown; nothing is sent or stored. Without a link the actions say
// so before asking for a name.

#include "mainwindowfixture.h"
#include "modalcloser.h"

#include "cdlgcentercontrolsetting.h"
#include "ctreewidgetplan.h"
#include "ctreewidgetsignal.h"

#include <QLineEdit>
#include <QTableWidget>

#include <functional>

namespace {

const QString kUnsafe = QStringLiteral("Names cannot contain <, > or control characters.");
const QString kTooLong = QStringLiteral("The name is too long (at most 40 bytes).");
const QString kNoLink = QStringLiteral("Please connect host devices!");

// 13 Chinese characters are 39 bytes of UTF-8.
const QString kChinese39 = QString(13, QChar(0x540D));

QByteArray padded(const QString &name, int width = 40)
{
    const QByteArray bytes = name.toUtf8();
    return bytes + QByteArray(width - bytes.size(), '\0');
}

} // namespace

class tst_NameLimits : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture f;

    CTreeWidgetSignal *inputTree() const { return f.window->getSignalTreeWidget(); }
    CDlgCenterControlSetting *centralControl() const { return f.window->findChild<CDlgCenterControlSetting *>(); }

    // Runs `act` on the next dialog that comes up modally, once it shows,
    // for as long as the returned timer lives.
    std::unique_ptr<QTimer> whenDialogShows(const std::function<void(QDialog *)> &act)
    {
        std::unique_ptr<QTimer> timer(new QTimer);
        timer->setInterval(10);
        QTimer *t = timer.get();
        connect(t, &QTimer::timeout, this, [t, act] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || qobject_cast<CDlgInputOrMessage *>(dialog) || !dialog->isVisible())
                return;
            t->stop();
            act(dialog);
        });
        timer->start();
        return timer;
    }

    // The caller that asks for a name in `kind`'s dialog: its name field and
    // OK button, and what it has stored so far.
    struct Kind
    {
        std::function<void()> start;
        const char *nameField;
        const char *okButton;
        std::function<QStringList()> stored;
    };

    Kind kind(const QString &name)
    {
        if (name == "rename") {
            return {[this] { inputTree()->sl_ReName(); }, "", "",
                    [] { return QStringList(g_pTreeWidgetSignalMgr->itemOfPort(3)->text(0)); }};
        }
        if (name == "plan name") {
            return {[this] { f.child<QPushButton>("saveMatrixPlan")->click(); }, "", "",
                    [] {
                        QStringList labels;
                        for (const QTreeWidgetItem *item : g_pPlanMgr->matrixPlanItems)
                            labels << item->text(0);
                        return labels;
                    }};
        }
        // Its list is built when first shown.
        centralControl()->show();
        return {[this] { centralControl()->findChild<QPushButton *>("btn_add")->click(); }, "TextName", "BtnOK",
                [this] {
                    QStringList names;
                    const QTableWidget *table = centralControl()->findChild<QTableWidget *>("Table_Surface");
                    for (int row = 0; row < table->rowCount(); ++row)
                        names << table->item(row, CDlgCenterControlSetting::ColumnName)->text();
                    return names;
                }};
    }

    static QLineEdit *nameEdit(QDialog *dialog, const char *field)
    {
        return *field ? dialog->findChild<QLineEdit *>(field) : dialog->findChild<QLineEdit *>();
    }
    static QPushButton *okButton(QDialog *dialog, const char *button)
    {
        if (*button)
            return dialog->findChild<QPushButton *>(button);
        for (QPushButton *candidate : dialog->findChildren<QPushButton *>()) {
            if (candidate->isDefault())
                return candidate;
        }
        return nullptr;
    }

private slots:
    void initTestCase() { MainWindowFixture::initResources(); }
    void init()
    {
        QVERIFY(f.build());
        QVERIFY(f.linkUp());
        f.signInAsAdministrator();
        inputTree()->setCurrentItem(g_pTreeWidgetSignalMgr->itemOfPort(3));
        f.takeSent();
    }
    void cleanup() { f.tearDown(); }

    void limits_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("notice"); // empty: accepted
        QTest::addColumn<QByteArray>("frame");

        const QString ascii40(40, QLatin1Char('n'));
        const QString ascii41(41, QLatin1Char('n'));
        const QString chinese40 = kChinese39 + QLatin1Char('n');
        const QString chinese41 = kChinese39 + QStringLiteral("nn");
        const struct
        {
            const char *kind;
            const char *blank;
            QByteArray (*frame)(const QString &);
        } kinds[] = {
            {"rename", " Input name cannot be empty!",
             [](const QString &name) { return "<#InputMsg/3/1/" + padded(name) + '>'; }},
            {"plan name", "Matrix plan name cannot be empty!",
             [](const QString &name) { return "<#JZPlan/1/" + padded(name) + ">Save1."; }},
            // The new row's command, the form's default, follows its name.
            {"central control", "The name cannot be empty!",
             [](const QString &name) {
                 return "<#AddControl_Name/1/0/" + padded(name) + "><#AddControl_Cmd/1/" + padded("Cmd", 50) + '>';
             }},
        };
        for (const auto &k : kinds) {
            const auto row = [&k](const char *what) -> QTestData & { return QTest::addRow("%s, %s", k.kind, what); };
            row("40 bytes ASCII") << k.kind << ascii40 << "" << k.frame(ascii40);
            // The plan-name edit holds at most 40 characters: the 41st never
            // gets in.
            if (QByteArray(k.kind) == "plan name")
                row("41 bytes ASCII") << k.kind << ascii41 << "" << k.frame(ascii40);
            else
                row("41 bytes ASCII") << k.kind << ascii41 << kTooLong << QByteArray();
            row("40 bytes Chinese") << k.kind << chinese40 << "" << k.frame(chinese40);
            row("41 bytes Chinese") << k.kind << chinese41 << kTooLong << QByteArray();
            row("blanks only") << k.kind << "   " << k.blank << QByteArray();
            row("<") << k.kind << "a<b" << kUnsafe << QByteArray();
            row(">") << k.kind << "a>b" << kUnsafe << QByteArray();
            row("control character") << k.kind << "a\tb" << kUnsafe << QByteArray();
        }
    }
    void limits()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QString, notice);
        QFETCH(QByteArray, frame);
        const Kind caller = this->kind(kind);
        const QStringList storedBefore = caller.stored();

        ModalCloser notices;
        bool stayedOpen = false;
        QString kept;
        const auto answer = whenDialogShows([&](QDialog *dialog) {
            nameEdit(dialog, caller.nameField)->setText(name);
            okButton(dialog, caller.okButton)->click();
            stayedOpen = dialog->isVisible();
            kept = nameEdit(dialog, caller.nameField)->text();
            if (stayedOpen)
                dialog->reject();
        });
        caller.start();
        const QByteArray sent = f.takeSent();

        // The bytes first: a refusal that sends anyway shows what it sent.
        QCOMPARE(sent, frame);
        if (notice.isEmpty()) {
            QVERIFY(!stayedOpen);
            QVERIFY(notices.texts.isEmpty());
            QVERIFY(caller.stored() != storedBefore);
            QVERIFY(caller.stored().join(QString()).contains(name.left(40)));
        } else {
            QVERIFY(stayedOpen);
            QCOMPARE(kept, name);
            QCOMPARE(notices.texts, QStringList(notice));
            QCOMPARE(caller.stored(), storedBefore);
        }
    }

    // Without a link a rename and a new plan say so at once: no name is
    // asked for, nothing is sent or stored.
    void withoutALink_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("rename") << "rename";
        QTest::newRow("plan name") << "plan name";
        QTest::newRow("central control") << "central control";
    }
    void withoutALink()
    {
        QFETCH(QString, kind);
        const Kind caller = this->kind(kind);
        const QStringList storedBefore = caller.stored();
        CBaseHost::instance()->connected = false;
        ModalCloser notices;
        bool asked = false;
        const auto answer = whenDialogShows([&](QDialog *dialog) {
            asked = true;
            dialog->reject();
        });
        caller.start();
        // The socket stays open under the flag, so whatever the action wrote
        // arrives before the marker.
        const QByteArray sent = f.takeSent();
        CBaseHost::instance()->connected = true;
        QCOMPARE(sent, QByteArray());
        QCOMPARE(notices.texts, QStringList(kNoLink));
        QVERIFY(!asked);
        QCOMPARE(caller.stored(), storedBefore);
    }
};

QTEST_MAIN(tst_NameLimits)
#include "tst_namelimits.moc"
