/*
 * Builds a fixed 30-pixel row that shows a source as its ID and name and, on a left press, starts
 * a copy drag whose text packs the input port, ID, name and URL. A negative ID strips the hover
 * highlight, makes setSourceName ignore later names and blocks the drag, so setSourceId must come
 * before setSourceName.
 */
#include "citemdraglabelsignal.h"

#include "cdlgauxiliarycontrols.h"

#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QVBoxLayout>

CItemDragLabelSignal::CItemDragLabelSignal(QWidget *parent)
    : QWidget(parent)
    , m_pLabel(new QLabel(this))
    , m_pLayout(new QVBoxLayout(this))
{
    m_pLabel->setFixedHeight(30);
    m_pLabel->setStyleSheet(QStringLiteral("QLabel:hover{border-width: 0px;border-style: solid;"
                                           "border-color: rgb(0, 0, 0);border-radius: 8px;%1}")
                                .arg(QStringLiteral("background-color: rgb(217, 230, 238);")));
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pLayout->addWidget(m_pLabel);
    setMinimumHeight(30);
    setMaximumHeight(30);
    setMaximumWidth(170);
}

void CItemDragLabelSignal::setSourceId(int id)
{
    m_nSourceId = id;
    if (id < 0)
        m_pLabel->setStyleSheet(QString());
}

void CItemDragLabelSignal::setSourceName(const QString &name)
{
    if (m_nSourceId < 0)
        return;
    m_strSourceName = name;
    // Example: ID 3 and name "Cam" give the label " 3 Cam", with a leading space.
    m_pLabel->setText(QLatin1Char(' ') + QString::number(m_nSourceId) + QLatin1Char(' ') + name);
}

QString CItemDragLabelSignal::dragText() const
{
    return QStringLiteral("IPSignalDrag<%1><%2><%3><%4>")
        .arg(QString::number(m_nInputPort), QString::number(m_nSourceId), m_strSourceName, m_strSourceURL);
}

QString CItemDragLabelSignal::text() const
{
    return m_pLabel->text();
}

void CItemDragLabelSignal::mousePressEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !isDraggable())
        return;
    const QPixmap picture = QPixmap(QStringLiteral(":/images/QDragImage.png"))
                                .scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    auto *drag = new QDrag(this);
    drag->setPixmap(picture);
    // The assist controls are told before exec, which blocks until the drop or the cancel.
    if (dragAssistControls)
        dragAssistControls->beginDragAssist();
    auto *data = new QMimeData;
    data->setText(dragText());
    data->setImageData(picture.toImage());
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}
