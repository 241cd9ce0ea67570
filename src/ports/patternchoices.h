#pragma once

#include <functional>

class QWidget;

// The generated pictures that the test-pattern and no-signal dialogs offer,
// by the object name of their radio button in either form. Mode 11, a solid
// colour, has its own button and swatch.
struct PatternChoice
{
    const char *button;
    int mode;
};

inline constexpr int kSolidColorMode = 11;
inline constexpr PatternChoice kPatternChoices[] = {
    {"radioButton_Through", 0},
    {"radioButton_RGB_bars", 1},
    {"radioButton_16levelsofgray", 2},
    {"radioButton_32levelsofgray", 3},
    {"radioButton_64levelsofgray", 4},
    {"radioButton_RedGrid", 5},
    {"radioButton_GreenGrid", 6},
    {"radioButton_BlueGrid", 7},
    {"radioButton_WhiteGrid", 8},
    {"radioButton_HorizontalScrollBar", 9},
    {"radioButton_VerticalScrollBar", 10},
};

// Connects the click of every choice that `form` holds to `choose` with the
// choice's mode; a choice the form lacks (the no-signal form has no
// pass-through) is skipped.
void connectPatternChoices(QWidget *form, const std::function<void(int mode)> &choose);
