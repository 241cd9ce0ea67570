/*
 * Looks up input card-type codes in one static table by linear scan. From the row it finds, it
 * builds the resource path of the linked or unlinked picture, a cached icon and the display name.
 * A code missing from the table gets the kNoPicture file for both states and an empty name.
 */
#include "cardtypeicons.h"

#include <QHash>

namespace {

struct InputCard
{
    int code;
    const char *name; // null: the code has no display name
    const char *linked;
    const char *unlinked;
};

// Picture numbers are not card-type codes: 15 uses the pictures of 13, 18
// those of 20 and 20 those of 21; the 4K cards share their base kind's.
// 0 and 22 are two spellings the device uses, both without the final "n".
const InputCard kInputCards[] = {
    {0, "unknow", "0_1.png", "0_1.png"},
    {4, "VGA", "4_1.png", "4_2.png"},
    {5, "HDMI", "5_1.png", "5_2.png"},
    {6, "DVI", "6_1.png", "6_2.png"},
    {7, "SDI", "7_1.png", "7_2.png"},
    {8, "HDBaseT", "8_1.png", "8_2.png"},
    {9, "YUV", "9_1.png", "9_2.png"},
    {10, "YC", "10_1.png", "10_2.png"},
    {11, "CV", "11_1.png", "11_2.png"},
    {12, "Fiber", "12_1.png", "12_2.png"},
    {13, "Browse", "0_1.png", "0_1.png"},
    {14, "DU_Link", "14_1.png", "14_2.png"},
    {15, "HDMI_4K", "13_1.png", "13_2.png"},
    {16, "IP", "46.png", "45.png"},
    {17, "CVBS", "CVBS_linked.png", "CVBS_unlink.png"},
    {18, "CAT5", "20_1.png", "20_2.png"},
    {19, nullptr, "fiber_4k.png", "fiber_4k_2.png"},
    {20, nullptr, "21_1.png", "21_2.png"},
    {21, "U_BOOT", "0_1.png", "0_1.png"},
    {22, "Unknow", "0_1.png", "0_1.png"},
    {1001, "UHD_HDMI", "5_1.png", "5_2.png"},
    {1002, "UHD_CAT", "20_1.png", "20_2.png"},
    {1003, "UHD_SDI", "7_1.png", "7_2.png"},
    {1004, "UHD_DP", "5_1.png", "5_2.png"},
    {1005, "ECHO", "0_1.png", "0_1.png"},
};

const char kNoPicture[] = "0_1.png";

// The first row with a matching code is returned, and the 25 codes in the table are unique. Codes
// not listed, such as 1 to 3 or 23, give null.
const InputCard *findCard(int cardType)
{
    for (const InputCard &card : kInputCards) {
        if (card.code == cardType)
            return &card;
    }
    return nullptr;
}

} // namespace

QString inputCardIconPath(int cardType, bool linked)
{
    const InputCard *card = findCard(cardType);
    // For example, an unlisted code 3 gives ":/images/input/0_1.png" whether linked is true or
    // false.
    const char *file = card ? (linked ? card->linked : card->unlinked) : kNoPicture;
    return QStringLiteral(":/images/input/") + QLatin1String(file);
}

QIcon inputCardIcon(int cardType, bool linked)
{
    // The cache is keyed by path, not by code, so codes that share a picture (5 and 1001) share
    // one QIcon. Entries are never removed, and there is at most one per distinct picture path.
    static QHash<QString, QIcon> icons;
    const QString path = inputCardIconPath(cardType, linked);
    auto icon = icons.constFind(path);
    if (icon == icons.constEnd())
        icon = icons.insert(path, QIcon(path));
    return *icon;
}

QString inputCardTypeName(int cardType)
{
    const InputCard *card = findCard(cardType);
    // A listed code with a null name (19, 20) and an unlisted code both give an empty QString.
    return card && card->name ? QLatin1String(card->name) : QString();
}
