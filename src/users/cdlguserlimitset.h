#pragma once

#include "cdialog.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

namespace Ui {
class CDlgUserLimitSet;
}

class QCheckBox;
class CWdtInput;
class CWdtOutput;

// The rights editor for one user: the eighteen function rights (box k is
// right k; rights 13 to 17 are the walls 1 to 5) and one tile per input and
// output port. The caller fills it from the decoded record, runs it modally
// and, when isAccepted(), stores the three texts it produced.
//
// The splice rights 0 to 5 only make sense with a wall: without any wall box
// checked they are unchecked and locked. A plan-settings right always brings
// the plan-call right with it.
class CDlgUserLimitSet : public CDialog
{
    Q_OBJECT

public:
    // Port number and name of every tile, in display order.
    using PortList = QList<QPair<int, QString>>;
    using PortSource = std::function<PortList()>;
    // Where the tiles come from: the main window's input tree and matrix
    // output cells. Unset, the dialog has no tiles.
    static void setPortSources(PortSource inputs, PortSource outputs);

    explicit CDlgUserLimitSet(QWidget *parent = nullptr);
    ~CDlgUserLimitSet() override;

    // Decimal rights numbers, input and output port numbers, as the decoder
    // of the limit texts gives them.
    void setFunctionRights(QStringList rights);
    void setInputLimits(QStringList ports);
    void setOutputLimits(QStringList ports);

    // True after OK; false after Cancel, the close button or Escape.
    bool isAccepted() const { return m_bAccepted; }
    // The user_Limit, user_TreeLimit and user_OutputLimit texts made by OK.
    QString limitText() const { return m_strLimit; }
    QString inputLimitText() const { return m_strInputLimit; }
    QString outputLimitText() const { return m_strOutputLimit; }

    QCheckBox *rightBox(int right) const;
    QList<CWdtInput *> inputTiles() const { return m_inputTiles; }
    QList<CWdtOutput *> outputTiles() const { return m_outputTiles; }

public slots:
    void sl_OK();
    void sl_Close();
    void sl_SelectAll();
    void sl_SelectAllInputSignal();
    void sl_SelectAllOutputSignal();
    void on_Cbx_SplicingPlanSettings_clicked(bool checked);
    void on_Cbx_MatrixPlanSettings_clicked(bool checked);
    void on_Cbx_ScreenWall1_clicked();
    void on_Cbx_ScreenWall2_clicked();
    void on_Cbx_ScreenWall3_clicked();
    void on_Cbx_ScreenWall4_clicked();
    void on_Cbx_ScreenWall5_clicked();
    // Keep the kept port lists in step with a tile of the sender.
    void sl_CheckBox(bool checked);
    void sl_CheckBoxOut(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void createInputTiles();
    void createOutputTiles();
    void updateSpliceRights();
    void setPlanCallFollows(QCheckBox *call, bool checked);

    Ui::CDlgUserLimitSet *ui = nullptr;
    QCheckBox *m_rightBoxes[18] = {};
    int m_nLastX = 0;
    int m_nLastY = 0;
    bool m_bDragging = false;
    bool m_bAccepted = false;
    QString m_strLimit;
    QString m_strInputLimit;
    QString m_strOutputLimit;
    QStringList m_keptRights;
    QStringList m_keptInputs;
    QStringList m_keptOutputs;
    bool m_bAllRights = false;
    bool m_bAllInputs = false;
    bool m_bAllOutputs = false;
    QList<CWdtInput *> m_inputTiles;
    QList<CWdtOutput *> m_outputTiles;
};
