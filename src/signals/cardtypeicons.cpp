#include "cardtypeicons.h"

namespace {

struct IconRow
{
    int code;
    const char *linked;
    const char *unlinked;
};

// Picture numbers are not card-type codes: 15 uses the pictures of 13, 18
// those of 20 and 20 those of 21; the 4K cards share their base kind's.
const IconRow kInputIcons[] = {
    {4, "4_1.png", "4_2.png"},
    {5, "5_1.png", "5_2.png"},
    {6, "6_1.png", "6_2.png"},
    {7, "7_1.png", "7_2.png"},
    {8, "8_1.png", "8_2.png"},
    {9, "9_1.png", "9_2.png"},
    {10, "10_1.png", "10_2.png"},
    {11, "11_1.png", "11_2.png"},
    {12, "12_1.png", "12_2.png"},
    {14, "14_1.png", "14_2.png"},
    {15, "13_1.png", "13_2.png"},
    {16, "46.png", "45.png"},
    {17, "CVBS_linked.png", "CVBS_unlink.png"},
    {18, "20_1.png", "20_2.png"},
    {19, "fiber_4k.png", "fiber_4k_2.png"},
    {20, "21_1.png", "21_2.png"},
    {1001, "5_1.png", "5_2.png"},
    {1002, "20_1.png", "20_2.png"},
    {1003, "7_1.png", "7_2.png"},
    {1004, "5_1.png", "5_2.png"},
};

const char kNoPicture[] = "0_1.png";

} // namespace

QString inputCardIconPath(int cardType, bool linked)
{
    const char *file = kNoPicture;
    for (const IconRow &row : kInputIcons) {
        if (row.code == cardType) {
            file = linked ? row.linked : row.unlinked;
            break;
        }
    }
    return QStringLiteral(":/images/input/") + QLatin1String(file);
}
