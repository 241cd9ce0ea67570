#pragma once

#include <QLinearGradient>
#include <QRadialGradient>
#include <QRectF>
#include <QWidget>

class QTimer;

// A self-drawn on/off switch: a rounded track, blue with "Show" on the
// left, grey with "Hide" on the right, and a white knob that slides across
// in small timed steps. A user click emits clicked() then clicked(bool);
// setChecked() slides without a signal.
class CBtnSlideSwitch : public QWidget
{
    Q_OBJECT

public:
    explicit CBtnSlideSwitch(QWidget *parent = nullptr);

    bool isChecked() const { return m_bChecked; }
    void setChecked(bool checked);

    // Read-outs of the slide, for tests and the paint.
    qreal slidePosition() const { return m_dSlidePos; }
    qreal travel() const { return m_dTravel; }
    bool isAnimating() const { return m_bAnimating; }
    bool isSliding() const;

signals:
    void clicked();
    void clicked(bool checked);

public slots:
    void timerout();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void recalcGeometry();

    QTimer *m_pTimer = nullptr;
    qreal m_dSlidePos = 0;
    qreal m_dHoverRadius = 0;
    qreal m_dRadius = 0;
    qreal m_dTravel = 0;
    QLinearGradient m_offBodyFill;
    QLinearGradient m_onBodyFill;
    QRadialGradient m_offEndFill;
    QRadialGradient m_onEndFill;
    QRectF m_bodyRect;
    QRect m_widgetRect;
    QPointF m_rightCentre;
    QPointF m_leftCentre;
    qreal m_dMargin = 8.0;
    bool m_bAnimating = false;
    bool m_bHovered = false;
    bool m_bChecked = false;
    QString m_strOff;
    QString m_strOn;
    quint16 m_nStepCount = 50;
};
