#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QMimeData;
class QVBoxLayout;

// One row of the IP card's Signal List: a source that can be dragged onto
// a channel of the picture-mode grid. Rows with a negative source ID only
// fill the list and cannot be dragged.
class CItemDragLabelSignal : public QWidget
{
    Q_OBJECT

public:
    static constexpr int FillerId = -9999;

    explicit CItemDragLabelSignal(QWidget *parent = nullptr);

    void setSourceId(int id);
    // Ignored on a filler row; call after setSourceId.
    void setSourceName(const QString &name);

    // "IPSignalDrag<port><id><name><url>", nothing escaped.
    QString dragText() const;
    bool isDraggable() const { return m_nSourceId >= 0; }
    QString text() const;

    QString m_strSourceName;
    QString m_strSourceURL;
    int m_nInputPort = 0;
    int m_nSourceId = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLabel *m_pLabel = nullptr;
    QVBoxLayout *m_pLayout = nullptr;
};
