#pragma once

#include "ui_widget.h"
#include "ui_ribbonconnect.h"
#include "ui_ribbonmatrix.h"
#include "ui_ribbonsplice.h"
#include "ui_ribbonsystem.h"

// The main window's four toolbar pages, one form each, set up on the empty
// pages of the main form. Their names are unique across the four, so one
// object reaches every tile as the single form did.
struct RibbonForms : Ui::RibbonConnect, Ui::RibbonMatrix, Ui::RibbonSplice, Ui::RibbonSystem {
    // Sets the four pages up on the main form's empty pages.
    void setupOn(Ui::Widget *main)
    {
        Ui::RibbonConnect::setupUi(main->tabDeviceConnect);
        Ui::RibbonMatrix::setupUi(main->tabMatrixChange);
        Ui::RibbonSplice::setupUi(main->tabVideoSplice);
        Ui::RibbonSystem::setupUi(main->tabSystemSetting);
    }
};
