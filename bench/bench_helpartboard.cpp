// Cost of one pan step of the help artboard on the tallest help picture: the
// region is copied out of the picture and scaled smoothly into the label on
// every mouse move, with nothing cached.
//
//   BM_PanRender   one drag move (crop, convert, smooth scale, set pixmap)
//
// The counters give the picture's decoded size. Run from the build tree:
// ./bench/bench_helpartboard [resources folder, default the source tree's]

#include <benchmark/benchmark.h>

#include "showhelpartboard.h"

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>

namespace {

QString g_resources;

void BM_PanRender(benchmark::State &state)
{
    const QImage picture(g_resources + QStringLiteral("/helptext/English/2-MatrixSwitching-EN.png"));
    if (picture.isNull()) {
        state.SkipWithError("help picture not found");
        return;
    }
    ShowHelpArtboard board;
    board.resize(924, 717);
    board.m_strLanguage = QStringLiteral("English");
    board.setDrawer(QStringLiteral("Swicth"), picture);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), QPointF(500, 500), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&board, &press);
    int step = 0;
    for (auto _ : state) {
        // Back and forth, so the view stays inside the picture.
        const qreal y = 500 + ((step++ % 2) ? 0 : -40);
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), QPointF(500, y), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&board, &move);
    }
    state.counters["picture_width"] = picture.width();
    state.counters["picture_height"] = picture.height();
    state.counters["decoded_MiB"] = double(picture.sizeInBytes()) / (1024 * 1024);
}
BENCHMARK(BM_PanRender)->Unit(benchmark::kMillisecond);

void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The pan writes three debug lines per step.
    qInstallMessageHandler(quietMessages);
    benchmark::Initialize(&argc, argv);
    g_resources = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../resources");
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
