// The add-camera dialog on an input tree's IP channel: the items it makes
// must be what the camera list files hold, so that the next save keeps them.

#include "cdlgaddcamera.h"

#include "testappfolder.h"
#include "xcelreader.h"
#include "xcelwriter.h"

#include <QBuffer>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

constexpr int kPortColumn = 10;

// Reads the UserRole data of columns 1 to 8 in column order, so comparing two of these lists
// checks the order of the eight camera fields as well as their values (name, IP, user, password,
// mask, gateway, multicast IP, multicast port, as the expected list below shows).
QStringList cameraValues(const QTreeWidgetItem *item)
{
    QStringList values;
    for (int column = 1; column <= 8; ++column)
        values << item->data(column, Qt::UserRole).toString();
    return values;
}

// findChild returns nullptr when no child has the name, so each name passed here must be the
// object name of a line edit in the dialog's form.
QLineEdit *edit(const CDlgAddCamera &dialog, const char *name)
{
    return dialog.findChild<QLineEdit *>(QLatin1String(name));
}

// click() emits clicked synchronously, so the item the dialog adds already exists when this
// returns.
void add(const CDlgAddCamera &dialog)
{
    dialog.findChild<QPushButton *>(QStringLiteral("btnAdd"))->click();
}

} // namespace

// Each test gets a fresh app folder and a tree with one IP channel that already holds one untagged
// child.
class tst_CDlgAddCamera : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestAppFolder> folder;
    std::unique_ptr<QTreeWidget> tree;
    // Owned by the tree: resetting the tree in cleanup deletes it, and init makes a new one.
    QTreeWidgetItem *channel = nullptr;

private slots:
    void init()
    {
        folder.reset(new TestAppFolder);
        QVERIFY(folder->isValid());
        folder->applyToProcess();
        tree.reset(new QTreeWidget);
        // Eleven columns, so kPortColumn (10) is a valid column.
        tree->setColumnCount(11);
        channel = new QTreeWidgetItem(tree.get(), {QStringLiteral("[9]IP 9")});
        channel->setData(0, Qt::UserRole, QStringLiteral("ipchannel"));
        // The channel's port 9, which each camera the dialog adds must carry in the same column.
        channel->setData(kPortColumn, Qt::UserRole, 9);
        // The untagged child makes counts start at 1: after two adds the channel has 3 children,
        // the cameras at indexes 1 and 2.
        new QTreeWidgetItem(channel, {QStringLiteral("existing")});
        // Starts collapsed, so the tests can see that an add expands it and a refused add does
        // not.
        channel->setExpanded(false);
    }
    void cleanup()
    {
        tree.reset();
        folder.reset();
    }

    void presetsAndHiddenPassword_data();
    void presetsAndHiddenPassword();
    void eachAddAppendsOneCamera();
    void emptyNameOrNoTargetAddsNothing();
    void closeButtonsKeepTheCameras();
    void addedCameraSurvivesTheListFile();
};

void tst_CDlgAddCamera::presetsAndHiddenPassword_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("password");
    QTest::newRow("default") << QVariant() << "tulip";
    QTest::newRow("site password from the settings") << QVariant("lens-42") << "lens-42";
}

void tst_CDlgAddCamera::presetsAndHiddenPassword()
{
    QFETCH(QVariant, setting);
    QFETCH(QString, password);
    // The default row's QVariant() is invalid, so no setting is written and the dialog's own
    // default password is expected.
    if (setting.isValid())
        folder->setConfig({{QStringLiteral("Security/DefaultCameraPassword"), setting}});
    // Built only after the setting is written, because the password is checked right after
    // construction.
    CDlgAddCamera dialog(channel);
    QCOMPARE(edit(dialog, "lineEditName")->text(), QStringLiteral("camera"));
    QCOMPARE(edit(dialog, "lineEditIP")->text(), QStringLiteral("192.168.2.100"));
    QCOMPARE(edit(dialog, "lineEditUserName")->text(), QStringLiteral("admin"));
    QCOMPARE(edit(dialog, "lineEditGateway")->text(), QStringLiteral("192.168.2.1"));
    QCOMPARE(edit(dialog, "lineEditMask")->text(), QStringLiteral("255.255.255.0"));
    QCOMPARE(edit(dialog, "lineEditMultiIP")->text(), QStringLiteral("224.1.1.1"));
    QCOMPARE(edit(dialog, "lineEditMultiPort")->text(), QStringLiteral("5000"));
    QCOMPARE(edit(dialog, "lineEditPassword")->text(), password);
    // What the field shows is not the password.
    QCOMPARE(edit(dialog, "lineEditPassword")->echoMode(), QLineEdit::Password);
    // In Password mode displayText shows only mask characters, never the typed text.
    QVERIFY(!edit(dialog, "lineEditPassword")->displayText().contains(password));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
}

void tst_CDlgAddCamera::eachAddAppendsOneCamera()
{
    CDlgAddCamera dialog(channel);
    // Empty multicast port still adds a camera; its value is stored as the empty last entry of the
    // expected list.
    edit(dialog, "lineEditMultiPort")->clear(); // any other field may be empty
    add(dialog);
    add(dialog);

    // 1 existing child + 2 adds = 3.
    QCOMPARE(channel->childCount(), 3);
    QVERIFY(channel->isExpanded());
    const QStringList expected{"camera", "192.168.2.100", "admin", "tulip", "255.255.255.0", "192.168.2.1",
                               "224.1.1.1", ""};
    for (int i = 1; i <= 2; ++i) {
        const QTreeWidgetItem *camera = channel->child(i);
        QCOMPARE(camera->data(0, Qt::UserRole).toString(), QStringLiteral("camera"));
        QCOMPARE(camera->text(0), QStringLiteral("camera"));
        QVERIFY(!camera->icon(0).isNull());
        QCOMPARE(cameraValues(camera), expected);
        QCOMPARE(camera->data(kPortColumn, Qt::UserRole).toInt(), 9);
        // The values live only in UserRole data: column 1 has no text and the item is not
        // editable, unlike the items read back from a list file.
        QVERIFY(camera->text(1).isEmpty());
        QVERIFY(!(camera->flags() & Qt::ItemIsEditable));
    }
}

void tst_CDlgAddCamera::emptyNameOrNoTargetAddsNothing()
{
    CDlgAddCamera dialog(channel);
    edit(dialog, "lineEditName")->clear();
    add(dialog);
    // An empty name adds no item and leaves the channel collapsed.
    QCOMPARE(channel->childCount(), 1);
    QVERIFY(!channel->isExpanded());

    // A dialog with no target item adds nowhere: the tree still has only its one top-level item.
    CDlgAddCamera aimless(nullptr);
    add(aimless);
    QCOMPARE(tree->topLevelItemCount(), 1);
}

void tst_CDlgAddCamera::closeButtonsKeepTheCameras()
{
    for (const char *name : {"btnClose", "btnCloseDialog"}) {
        CDlgAddCamera dialog(channel);
        // Shown first, so isVisible after the click shows that the close button hid it.
        dialog.show();
        add(dialog);
        dialog.findChild<QPushButton *>(QLatin1String(name))->click();
        QVERIFY2(!dialog.isVisible(), name);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    // Closing rejects the dialog but keeps what was added: 1 existing + one camera per loop pass =
    // 3.
    QCOMPARE(channel->childCount(), 3);
}

void tst_CDlgAddCamera::addedCameraSurvivesTheListFile()
{
    CDlgAddCamera dialog(channel);
    edit(dialog, "lineEditName")->setText(QStringLiteral("Gate"));
    edit(dialog, "lineEditIP")->setText(QStringLiteral("127.0.0.9"));
    add(dialog);

    // An in-memory file: the writer's output is read back without touching the disk.
    QBuffer file;
    QVERIFY(file.open(QIODevice::WriteOnly));
    XcelWriter(channel).writeFile(&file);
    file.close();

    QTreeWidget readBack;
    // Stands for the channel on reading and carries the same port 9 in column 10.
    auto *anchor = new QTreeWidgetItem(&readBack);
    anchor->setData(kPortColumn, Qt::UserRole, 9);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(XcelReader(&readBack, anchor).read(&file));
    // The untagged "existing" item is not part of the list.
    QCOMPARE(anchor->childCount(), 1);
    const QTreeWidgetItem *camera = anchor->child(0);
    QCOMPARE(camera->text(0), QStringLiteral("Gate"));
    QCOMPARE(camera->text(1), QStringLiteral("127.0.0.9"));
    // Read-back items are editable and show the IP as column 1 text, unlike the dialog's items.
    QVERIFY(camera->flags() & Qt::ItemIsEditable);
    // child(1) is the camera the dialog added, since index 0 holds the untagged item.
    QCOMPARE(cameraValues(camera), cameraValues(channel->child(1)));
}

QTEST_MAIN(tst_CDlgAddCamera)
#include "tst_cdlgaddcamera.moc"
