#pragma once

#include <QGraphicsScene>

// A plain scene holding two values; kept for scenes that need no grid.
class CBaseScene : public QGraphicsScene
{
public:
    CBaseScene() = default;
    CBaseScene(double first, double second)
        : m_first(first)
        , m_second(second)
    {
    }
    ~CBaseScene() override = default;

    double first() const { return m_first; }
    double second() const { return m_second; }

private:
    double m_first = 0;
    double m_second = 0;
};
