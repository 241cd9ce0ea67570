#pragma once

#include "cbasedlgproperty.h"

// The properties of one input port: the port and name boxes (one entry per
// input of the input tree, kept in step), the card, the resolution, the
// temperature and the versions. Inputs on a VGA, YUV or CV card can be given
// another resolution: OK sends it and asks the device to report it back.
// Opened from the input tree and from an open window; it reads the input
// records as they are when it is built and when the port box changes.
class CDlgInPropery : public CBaseDlgProperty
{
    Q_OBJECT

public:
    CDlgInPropery(int port, QWidget *parent = nullptr);

    // The type label shows the input card name of the code; a code without
    // a name leaves the label as it was.
    void cardTypeName(int cardType);

public slots:
    void sl_Ok() override;
    void sl_ChangeNameIndex(int index);
    void sl_ChangePortInIndex(int index);

private:
    void init(int port);
    void fillPortAndNameBoxes(int port);
    void fillResolutionBox();
    // Selects the entry holding the resolution, appending it when missing.
    void showResolution(const QString &resolution, bool replaceCurrent);
    void showValues(float temperature, const QString &mcu, const QString &fpga);
};
