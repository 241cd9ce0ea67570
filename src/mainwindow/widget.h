#pragma once

#include <QWidget>

class QSharedMemory;
class QLabel;

// The console's single main window. Start-up builds it, hands it the
// instance data and shows the login window; the login shows this window.
class Widget : public QWidget
{
    Q_OBJECT
public:
    explicit Widget(QWidget *parent = nullptr);
    ~Widget() override;

    void setInstanceIndex(int index);
    int instanceIndex() const { return m_instanceIndex; }
    void initJointPlanTree();
    void setLanguageIndex(int language);
    int languageIndex() const { return m_languageIndex; }
    void setSharedMemory(QSharedMemory *counter, QSharedMemory *marker);
    void initTitleLogo();
    void initStyleSheets();

private:
    int m_instanceIndex = 0;
    int m_languageIndex = 1;
    QSharedMemory *m_counterSegment = nullptr;
    QSharedMemory *m_markerSegment = nullptr;
    QLabel *m_titleLabel = nullptr;
};

extern Widget *g_pMainWidget;
