#include "widget.h"

#include "settings.h"

#include <QApplication>
#include <QLabel>
#include <QTranslator>
#include <QVBoxLayout>

Widget *g_pMainWidget = nullptr;

Widget::Widget(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Lumarion_4WP"));
    auto *layout = new QVBoxLayout(this);
    m_titleLabel = new QLabel(QStringLiteral("Lumarion_4WP V4.2.4(0728)(Unconnect)"), this);
    m_titleLabel->setObjectName(QStringLiteral("labelTitle"));
    layout->addWidget(m_titleLabel);
    resize(1280, 800);
}

Widget::~Widget() = default;

void Widget::setInstanceIndex(int index)
{
    m_instanceIndex = index;
}

void Widget::initJointPlanTree()
{
}

void Widget::setLanguageIndex(int language)
{
    if (m_languageIndex == language)
        return;
    m_languageIndex = language;
    // The language box starts at English; moving it loads the other
    // translation and remembers the choice for the next start.
    static QTranslator *translator = nullptr;
    if (!translator)
        translator = new QTranslator(qApp);
    qApp->removeTranslator(translator);
    if (translator->load(language == 0 ? QStringLiteral(":/chinese") : QStringLiteral(":/english")))
        qApp->installTranslator(translator);
    openSettings()->setValue(QStringLiteral("lang/current"), language == 0 ? 0 : 1);
}

void Widget::setSharedMemory(QSharedMemory *counter, QSharedMemory *marker)
{
    m_counterSegment = counter;
    m_markerSegment = marker;
}

void Widget::initTitleLogo()
{
}

void Widget::initStyleSheets()
{
}
