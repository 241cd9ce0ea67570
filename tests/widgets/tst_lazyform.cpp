/*
 * Tests LazyForm, which holds a form and runs its builder either at once or on the first access
 * through operator->, and HeldFieldValues, which keeps values per form field and applies them
 * later. FakeForm plays a designer form whose setupUi creates two labels under an owner, so
 * counting the owner's QLabel children shows how many builds ran. The builder tests require the
 * form to count as built before the builder runs, so access through ui inside the builder does not
 * start another build.
 */
#include "lazyform.h"

#include <QLabel>
#include <QtTest>

namespace {

// Stands for a designer form: pointers that setupUi fills.
struct FakeForm {
    // The builder test expects caption to be null before setupUi, so the FakeForm that LazyForm
    // holds has to start with null pointers.
    QLabel *caption;
    QLabel *value;
    void setupUi(QWidget *owner)
    {
        caption = new QLabel(QStringLiteral("caption"), owner);
        value = new QLabel(owner);
    }
};

} // namespace

class tst_LazyForm : public QObject
{
    Q_OBJECT

private slots:
    void buildsOnceOnFirstTouch_data();
    void buildsOnceOnFirstTouch();
    void builderMayUseTheFormItself();
    void heldValuesReachTheFormOnceInOrder();
};

void tst_LazyForm::buildsOnceOnFirstTouch_data()
{
    QTest::addColumn<int>("timing");
    QTest::addColumn<int>("buildsBeforeTouch");
    // With Now, setBuilder runs the builder at once, giving one build and two labels before any
    // access; with OnFirstUse there are none.
    QTest::newRow("now") << int(FormTiming::Now) << 1;
    QTest::newRow("on first use") << int(FormTiming::OnFirstUse) << 0;
}

void tst_LazyForm::buildsOnceOnFirstTouch()
{
    QFETCH(int, timing);
    QFETCH(int, buildsBeforeTouch);
    QWidget owner;
    LazyForm<FakeForm> ui;
    int builds = 0;
    ui.setBuilder(FormTiming(timing), [&](FakeForm *form) {
        ++builds;
        form->setupUi(&owner);
    });
    QCOMPARE(builds, buildsBeforeTouch);
    QCOMPARE(ui.isBuilt(), buildsBeforeTouch == 1);
    QCOMPARE(owner.findChildren<QLabel *>().size(), 2 * buildsBeforeTouch);

    // In the OnFirstUse row the first arrow access runs the deferred build; later accesses and
    // buildNow on a built form must not build again, so builds stays 1 and the owner keeps two
    // labels.
    ui->value->setText(QStringLiteral("1"));
    ui->value->setText(QStringLiteral("2"));
    ui.buildNow();
    QCOMPARE(builds, 1);
    QVERIFY(ui.isBuilt());
    QCOMPARE(owner.findChildren<QLabel *>().size(), 2);
    // The text set before buildNow survives, so buildNow did not rerun setupUi over fresh labels.
    QCOMPARE(ui->value->text(), QStringLiteral("2"));
}

void tst_LazyForm::builderMayUseTheFormItself()
{
    // A dialog's builder goes on through `ui->` after setupUi, as its
    // constructor did; that must not start a second build.
    QWidget owner;
    LazyForm<FakeForm> ui;
    int builds = 0;
    ui.setBuilder(FormTiming::OnFirstUse, [&](FakeForm *form) {
        ++builds;
        // isBuilt is already true inside the builder, which keeps the ui-> calls below from
        // re-entering it.
        QVERIFY(ui.isBuilt());
        QVERIFY(!ui->caption); // fields are null before setupUi
        form->setupUi(&owner);
        ui->value->setText(ui->caption->text());
    });
    QCOMPARE(ui->value->text(), QStringLiteral("caption"));
    QCOMPARE(builds, 1);
    QCOMPARE(owner.findChildren<QLabel *>().size(), 2);
}

void tst_LazyForm::heldValuesReachTheFormOnceInOrder()
{
    QWidget owner;
    FakeForm form;
    form.setupUi(&owner);
    HeldFieldValues<FakeForm, QLabel, QString> held;
    held.hold(&FakeForm::value, QStringLiteral("first"));
    held.hold(&FakeForm::caption, QStringLiteral("title"));
    held.hold(&FakeForm::value, QStringLiteral("last")); // the last per field wins, in its first place

    QStringList sets;
    const auto set = [&](QLabel *label, const QString &text) {
        label->setText(text);
        sets << label->text();
    };
    // applyTo calls set once per field, in the order each field was first held, then drops
    // everything: value comes first with its last text, caption second.
    held.applyTo(&form, set);
    QCOMPARE(sets, QStringList({QStringLiteral("last"), QStringLiteral("title")}));
    QCOMPARE(form.value->text(), QStringLiteral("last"));
    QCOMPARE(form.caption->text(), QStringLiteral("title"));
    held.applyTo(&form, set); // nothing is held any more
    QCOMPARE(sets.size(), 2);
}

QTEST_MAIN(tst_LazyForm)
#include "tst_lazyform.moc"
