#pragma once

#include <QList>

#include "cbasedlgproperty.h"

class QTableWidget;

// The properties of one matrix output: port and name boxes over every output
// of the matrix view (kept in step), the card type, the resolution list of
// that card, the temperature and the versions. "Yes" asks the device to
// report the output's resolution again; for an output whose type reads "VGA"
// or "YUV" it first sends that signal type. Users below level 2 only close it.
class CDlgOutputProperty : public CBaseDlgProperty
{
    Q_OBJECT

public:
    CDlgOutputProperty(int port, QWidget *parent = nullptr);

    int m_nPortOut = 0;              // the output shown; follows the boxes
    QComboBox *m_pCmbType = nullptr; // the shown output's card-type name

public slots:
    void sl_Ok() override;
    void sl_ChangePortOutIndex(int PortOutIndex);
    void sl_ChangeNameIndex(int PortOutIndex);

private:
    void initLayout(int port);
    void loadOutputs(int port);
    void showCardType(int cardType);
    void fillResolutionList(int cardType);
    void showValues(float temperature, const QString &mcu, const QString &fpga);
};

// One resolution for several matrix outputs, listed in a table. Over every
// output of the matrix view it sends the one all-outputs command and a
// resolution scan; over fewer, a set and a read-back per output.
class CDlgMultiOutputProperty : public CBaseDlgProperty
{
    Q_OBJECT

public:
    CDlgMultiOutputProperty(QList<int> ports, QWidget *parent = nullptr);

    // The resolution code of a text: the first resolution the trimmed text
    // contains, 2 for a text holding "unknow", otherwise 0.
    static int resolutionCode(const QString &text);

    QList<int> m_listPorts;
    QTableWidget *m_pTable = nullptr;

public slots:
    void sl_Ok() override;

private:
    void initLayout(const QList<int> &ports);
    void fillResolutionList();
};
