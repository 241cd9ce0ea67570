/*
 * Builds the matrix switching, plan and resolution command texts and passes each to formatCommand.
 * The resolution commands turn a numeric code into its device word through getResolutionText
 * before the text is assembled. All other functions fill their numbers into fixed patterns, and no
 * state is kept between calls.
 */
#include "encoders_matrix.h"

QString getResolutionText(uint index)
{
    // Indexed directly by the console's resolution code; empty slots have no
    // resolution of their own and read as "default". 28 and 29 carry the
    // words the device itself reports for those formats: sending "default"
    // for them would reset the output instead of setting it.
    static const char *const words[32] = {
        "default",        "noinput",         "unknow",         "800x600x60Hz",   "1024x768x60Hz",
        "1280x720x50Hz",  "1280x720x60Hz",   "1280x768x60Hz",  "1280x800x60Hz",  "1280x960x60Hz",
        "1280x1024x60Hz", "1360x768x60Hz",   "1366x768x60Hz",  "1440x900x60Hz",  "1600x900x60Hz",
        "1600x1200x60Hz", "1920x540x50Hz",   "1920x540x60Hz",  "1920x1080x25Hz", "1920x1080x30Hz",
        "1920x1080x50Hz", "1920x1080x60Hz",  "1920x1200x60Hz", "default",        "2560x1080x25Hz",
        "2560x1080x30Hz", "3840x2160x25Hz",  "3840x2160x30Hz", "4096x2160x25Hz", "4096x2160x30Hz",
        "4096x2160x60Hz", "3840x2160x60Hz",
    };
    // The index < 32 check keeps the lookup inside the 32-entry table; being unsigned, index
    // cannot be negative. Example: 21 gives "1920x1080x60Hz" and 40 gives "default".
    return QLatin1String(index < 32 ? words[index] : "default");
}

int FormatSwitchV(CommandBuffer &buffer, uint input, uint output)
{
    // The input number comes before the 'V' and the output after it: input 3, output 5 gives
    // "3V5.".
    return formatCommand(buffer, QStringLiteral("%1V%2.").arg(input).arg(output));
}

int FormatSwitchToAll(CommandBuffer &buffer, uint input)
{
    return formatCommand(buffer, QStringLiteral("%1All.").arg(input));
}

int FormatCloseAllChannels(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("All$."));
}

int FormatCloseChannel(CommandBuffer &buffer, uint output)
{
    return formatCommand(buffer, QStringLiteral("%1$.").arg(output));
}

int FormatSave(CommandBuffer &buffer, uint plan)
{
    return formatCommand(buffer, QStringLiteral("Save%1.").arg(plan));
}

int FormatRecall(CommandBuffer &buffer, uint plan)
{
    return formatCommand(buffer, QStringLiteral("Recall%1.").arg(plan));
}

int FormatClear(CommandBuffer &buffer, uint plan)
{
    return formatCommand(buffer, QStringLiteral("Clear%1.").arg(plan));
}

// Same texts as FormatSave, FormatRecall and FormatClear, but plan is signed, so -2 gives
// "Save-2.", which the unsigned forms cannot produce.
int FormatSaveNumber(CommandBuffer &buffer, int plan)
{
    return formatCommand(buffer, QStringLiteral("Save%1.").arg(plan));
}

int FormatRecallNumber(CommandBuffer &buffer, int plan)
{
    return formatCommand(buffer, QStringLiteral("Recall%1.").arg(plan));
}

int FormatClearNumber(CommandBuffer &buffer, int plan)
{
    return formatCommand(buffer, QStringLiteral("Clear%1.").arg(plan));
}

// Wall comes first and plan second: wall 1, plan 4 gives "SavePJ1,4.".
int FormatSavePJ(CommandBuffer &buffer, int wall, int plan)
{
    return formatCommand(buffer, QStringLiteral("SavePJ%1,%2.").arg(wall).arg(plan));
}

int FormatRecallPJ(CommandBuffer &buffer, int wall, int plan)
{
    return formatCommand(buffer, QStringLiteral("RecallPJ%1,%2.").arg(wall).arg(plan));
}

int FormatClearPJ(CommandBuffer &buffer, int wall, int plan)
{
    return formatCommand(buffer, QStringLiteral("ClearPJ%1,%2.").arg(wall).arg(plan));
}

int FormatCheckPJ(CommandBuffer &buffer)
{
    return formatCommand(buffer, QStringLiteral("CheckPJ."));
}

// Assembled by concatenation around the looked-up word. Output 2 with index 21 gives
// "$2->1920x1080x60Hz!", and an index outside the table, such as 40, gives "$2->default!".
int FormatPortResolution(CommandBuffer &buffer, uint output, uint index)
{
    return formatCommand(buffer, QLatin1Char('$') + QString::number(output) + QStringLiteral("->")
                                     + getResolutionText(index) + QLatin1Char('!'));
}

int FormatAllResolution(CommandBuffer &buffer, uint index)
{
    return formatCommand(buffer, QStringLiteral("$All->") + getResolutionText(index) + QLatin1Char('!'));
}

// Built by concatenation, so a '%' in the caller's resolution is copied literally and never taken
// as a placeholder.
int FormatInResolution(CommandBuffer &buffer, uint input, const QString &resolution)
{
    return formatCommand(buffer, QStringLiteral("$In") + QString::number(input) + QStringLiteral("->") + resolution
                                     + QLatin1Char('!'));
}

int FormatFREQ(CommandBuffer &buffer, uint wall, uint rate)
{
    return formatCommand(buffer, QStringLiteral("<#FREQ%1,%2>").arg(wall).arg(rate));
}
