/*
 * Checks the gateway's command encoders family by family. Each _data slot fills a table through
 * the WireFixture row helpers: a sender plus the exact bytes expected. Some rows add a differing
 * monitor text, or mark the command as flushed or raw. The matching test slot runs checkWireRow on
 * the single shared fixture. Its folder and link are set up once in initTestCase. Cases that read
 * the device's bytes or count echoes themselves call startFresh first. Other cases call the word
 * tables and buffer encoders directly, test length limits, and show what is echoed and written
 * once the link is removed.
 */
#include "wirefixture.h"

#include "encoders_echo.h"
#include "encoders_matrix.h"
#include "encoders_network.h"
#include "encoders_ports.h"

// The command catalogue on the wire: one table per command family, each row
// an action on the gateway and the exact bytes the device receives, with the
// command-monitor echo and the flush.
class tst_CommandCatalogue : public QObject
{
    Q_OBJECT

private:
    // Shared by every slot. It is linked once in initTestCase and unlinked once in
    // cleanupTestCase.
    WireFixture fixture;

private slots:
    void initTestCase();
    void cleanupTestCase();

    void portCommands_data();
    // Every family's test slot is the same checkWireRow call; only the table filled by its _data
    // slot differs.
    void portCommands() { checkWireRow(fixture); }
    void audioEdidFirmwareCommands_data();
    void audioEdidFirmwareCommands() { checkWireRow(fixture); }
    void pictureCommands_data();
    void pictureCommands() { checkWireRow(fixture); }
    void echoAndPreviewCommands_data();
    void echoAndPreviewCommands() { checkWireRow(fixture); }
    void matrixPlanResolutionCommands_data();
    void matrixPlanResolutionCommands() { checkWireRow(fixture); }
    void networkCommands_data();
    void networkCommands() { checkWireRow(fixture); }
    void ipCardCommands_data();
    void ipCardCommands() { checkWireRow(fixture); }
    void captionAndTitleCommands_data();
    void captionAndTitleCommands() { checkWireRow(fixture); }

    void wordTables_data();
    void wordTables();
    void encodersWithoutSender();
    void callerTextsTooLongAreRefusedWhole();
    void echoArrayLeavesTheCallersListAlone();
    void previewHardwareAddressRefusesNonBytes();
    void withoutLinkEchoesButWritesNothing();
};

// Set up once for all slots. A failure here fails the whole run instead of each row separately.
void tst_CommandCatalogue::initTestCase()
{
    QVERIFY(fixture.prepareFolder());
    QVERIFY(fixture.linkUp());
}

void tst_CommandCatalogue::cleanupTestCase()
{
    fixture.unlink();
}

void tst_CommandCatalogue::portCommands_data()
{
    addWireColumns();
    // Per-port commands are written as '$', the port in decimal, the word, then '!'.
    wireRow("read in resolution", [](CBaseHost *h) { h->SendReadInResolution(3); }, "$3ReadInResolution!");
    wireRow("read out resolution", [](CBaseHost *h) { h->SendReadOutResolution(4); }, "$4ReadOutResolution!");
    wireRow("read in type", [](CBaseHost *h) { h->SendReadInType(5); }, "$5ReadInType!");
    wireRow("read out type", [](CBaseHost *h) { h->SendReadOutType(6); }, "$6ReadOutType!");
    wireRow("temperature in", [](CBaseHost *h) { h->SendTemperatureIn(7); }, "$7TemperatureIn!");
    wireRow("temperature out", [](CBaseHost *h) { h->SendTemperatureOut(8); }, "$8TemperatureOut!");
    // The all-port temperature and analyse words have no leading '$', unlike the per-port ones and
    // the all-default words.
    wireRow("all temperatures in", [](CBaseHost *h) { h->SendAllTemperatureIn(); }, "AllTemperatureIn!");
    wireRow("all temperatures out", [](CBaseHost *h) { h->SendAllTemperatureOut(); }, "AllTemperatureOut!");
    wireRow("default", [](CBaseHost *h) { h->SendDefault(); }, "$Default!");
    wireRow("default in", [](CBaseHost *h) { h->SendDefaultIn(12); }, "$12DefaultIn!");
    // 288 shows that the port is not limited to one or two digits.
    wireRow("default out", [](CBaseHost *h) { h->SendDefaultOut(288); }, "$288DefaultOut!");
    wireRow("all default in", [](CBaseHost *h) { h->SendAllDefaultIn(); }, "$AllDefaultIn!");
    wireRow("all default out", [](CBaseHost *h) { h->SendAllDefaultOut(); }, "$AllDefaultOut!");
    wireRow("control in", [](CBaseHost *h) { h->SendControlIn(1); }, "$1ControlIn!");
    wireRow("control out", [](CBaseHost *h) { h->SendControlOut(2); }, "$2ControlOut!");
    wireRow("all analyse in", [](CBaseHost *h) { h->SendAllAnalyseIn(); }, "AllAnalyseIn!");
    wireRow("all analyse out", [](CBaseHost *h) { h->SendAllAnalyseOut(); }, "AllAnalyseOut!");
    wireRow("analyse in", [](CBaseHost *h) { h->SendAnalyseIn(9); }, "$9AnalyseIn!");
    wireRow("analyse out", [](CBaseHost *h) { h->SendAnalyseOut(10); }, "$10AnalyseOut!");
    // The word between the port and the direction matches the signal table in wordTables: index 0
    // gives VGA and index 2 gives YC.
    wireRow("signal type in VGA", [](CBaseHost *h) { h->SendSignalTypeIn(1, 0); }, "$1VGAIn!");
    wireRow("signal type out YC", [](CBaseHost *h) { h->SendSignalTypeOut(3, 2); }, "$3YCOut!");
    // An index with no word, such as 7 or -1, leaves nothing between the port and the direction:
    // '$3Out!' and '$3In!'.
    wireRow("signal type out, unknown index", [](CBaseHost *h) { h->SendSignalTypeOut(3, 7); }, "$3Out!");
    wireRow("signal type in, negative index", [](CBaseHost *h) { h->SendSignalTypeIn(3, -1); }, "$3In!");
    // uint(-1) is 4294967295, so the port is formatted as an unsigned number.
    wireRow("port written unsigned", [](CBaseHost *h) { h->SendDefaultIn(uint(-1)); }, "$4294967295DefaultIn!");
    wireRow("status of a port", [](CBaseHost *h) { h->SendStatus(5); }, "Status5.");
    wireRow("status of all", [](CBaseHost *h) { h->SendStatusAll(); }, "Status.");
    // The only row in this family whose bytes must have left the socket's buffer before the sender
    // returns.
    flushedRow("card types, flushed", [](CBaseHost *h) { h->SendGetQueryCardType(); }, "<^CardType>");
}

void tst_CommandCatalogue::audioEdidFirmwareCommands_data()
{
    addWireColumns();
    wireRow("analog audio", [](CBaseHost *h) { h->SendAudioA(2); }, "$2AudioA!");
    wireRow("digital audio", [](CBaseHost *h) { h->SendAudioD(2); }, "$2AudioD!");
    wireRow("analog audio out", [](CBaseHost *h) { h->SendAudioAOut(3); }, "$3AudioAOut!");
    wireRow("digital audio out", [](CBaseHost *h) { h->SendAudioDOut(3); }, "$3AudioDOut!");
    wireRow("audio on", [](CBaseHost *h) { h->SendAudioOnOff(5, true); }, "$5AudioOn!");
    wireRow("audio off", [](CBaseHost *h) { h->SendAudioOnOff(5, false); }, "$5AudioOff!");
    // Alone and follow go out raw. The bytes reach the device, but no monitor echo is expected, as
    // withoutLinkEchoesButWritesNothing also counts.
    rawRow("audio alone, raw", [](CBaseHost *h) { h->SendAudioAloneFollow(5, true); }, "$5AudioAlone!");
    rawRow("audio follow, raw", [](CBaseHost *h) { h->SendAudioAloneFollow(5, false); }, "$5AudioFollow!");
    // The port is printed signed, so -1 appears as '-1' in the bytes.
    wireRow("volume: port signed, volume unsigned", [](CBaseHost *h) { h->SendVolumeIn(-1, 20); },
            "<#VolumeIn-1,20>");
    wireRow("volume query", [](CBaseHost *h) { h->SendGetQueryVolumeIn(4); }, "<^VolumeIn4>");
    // The source and target sit around 'EDIDTo', and the command ends in '.' rather than the '!'
    // of the other '$' commands.
    wireRow("EDID copy", [](CBaseHost *h) { h->SendEDIDTo(3, 7); }, "$3EDIDTo7.");
    wireRow("EDID upload", [](CBaseHost *h) { h->SendUpdateEDID(2); }, "UpdateEDID2.");
    wireRow("EDID upload end", [](CBaseHost *h) { h->SendUpdateEnd(); }, "UpdateEnd.");
    wireRow("download code", [](CBaseHost *h) { h->SendDownLoadCode(); }, "DownLoadCode.");
    wireRow("download in", [](CBaseHost *h) { h->SendDownLoadIn(1); }, "DownLoadIn1.");
    wireRow("download out", [](CBaseHost *h) { h->SendDownLoadOut(2); }, "DownLoadOut2.");
    wireRow("download FPGA in", [](CBaseHost *h) { h->SendDownLoadFPGAIn(3); }, "DownLoadFPGAIn3.");
    wireRow("download FPGA out", [](CBaseHost *h) { h->SendDownLoadFPGAOut(4); }, "DownLoadFPGAOut4.");
    wireRow("end", [](CBaseHost *h) { h->SendEnd(); }, "End.");
    // Port and mode go out comma-separated in call order inside '<#...>'.
    wireRow("echo mode EMI test", [](CBaseHost *h) { h->SendLoadFPGA(4, 3); }, "<#LoadFPGA4,3>");
    wireRow("echo mode query", [](CBaseHost *h) { h->SendGetQueryLoadFPGA(4); }, "<^LoadFPGA4>");
}

void tst_CommandCatalogue::pictureCommands_data()
{
    addWireColumns();
    // All eight values go out comma-separated in call order. The reversed set-out row shows that
    // no argument is reordered.
    wireRow("picture set in", [](CBaseHost *h) { h->SendVedioSetIn(1, 2, 3, 4, 5, 6, 7, 8); },
            "<#VedioSetIn1,2,3,4,5,6,7,8>");
    wireRow("picture get in", [](CBaseHost *h) { h->SendVedioGetIn(3); }, "<#VedioGetIn3>");
    wireRow("picture set out", [](CBaseHost *h) { h->SendVedioSetOut(8, 7, 6, 5, 4, 3, 2, 1); },
            "<#VedioSetOut8,7,6,5,4,3,2,1>");
    wireRow("picture get out", [](CBaseHost *h) { h->SendVedioGetOut(4); }, "<#VedioGetOut4>");
    wireRow("select input", [](CBaseHost *h) { h->SendSetVGAIn(6); }, "SetVGAIn6.");
    wireRow("select output", [](CBaseHost *h) { h->SendSetVGAOut(7); }, "SetVGAOut7.");
    // The picture adjustment words take their value straight after the word, with no port and a
    // '.' end.
    wireRow("brightness", [](CBaseHost *h) { h->SendBright(50); }, "Bright50.");
    wireRow("contrast", [](CBaseHost *h) { h->SendContrast(51); }, "Contrast51.");
    wireRow("saturation", [](CBaseHost *h) { h->SendSaturation(52); }, "Saturation52.");
    wireRow("sharpness", [](CBaseHost *h) { h->SendSharp(53); }, "Sharp53.");
    wireRow("red", [](CBaseHost *h) { h->SendRed(54); }, "Red54.");
    wireRow("green", [](CBaseHost *h) { h->SendGreen(55); }, "Green55.");
    wireRow("blue", [](CBaseHost *h) { h->SendBlue(56); }, "Blue56.");
    wireRow("auto config", [](CBaseHost *h) { h->SendAutoConfig(); }, "AutoConfig.");
    wireRow("h pos up", [](CBaseHost *h) { h->SendHPosUp(); }, "HPosUp.");
    wireRow("h pos down", [](CBaseHost *h) { h->SendHPosDown(); }, "HPosDown.");
    wireRow("v pos up", [](CBaseHost *h) { h->SendVPosUp(); }, "VPosUp.");
    wireRow("v pos down", [](CBaseHost *h) { h->SendVPosDown(); }, "VPosDown.");
    wireRow("pos reset", [](CBaseHost *h) { h->SendPosReset(); }, "PosReset.");
    wireRow("h size up", [](CBaseHost *h) { h->SendHSizeUp(); }, "HSizeUp.");
    wireRow("h size down", [](CBaseHost *h) { h->SendHSizeDown(); }, "HSizeDown.");
    wireRow("v size up", [](CBaseHost *h) { h->SendVSizeUp(); }, "VSizeUp.");
    wireRow("v size down", [](CBaseHost *h) { h->SendVSizeDown(); }, "VSizeDown.");
    // 255 is passed through as a number; no word replaces it.
    wireRow("colour space auto", [](CBaseHost *h) { h->SendColorSpace(2, 255); }, "<#ColorSpace2,255>");
    wireRow("colour space query", [](CBaseHost *h) { h->SendGetQueryColorSpace(2); }, "<^ColorSpace2>");
    wireRow("input mode", [](CBaseHost *h) { h->SendInputMode(3, 1); }, "<#InputMode3,1>");
    wireRow("input mode query", [](CBaseHost *h) { h->SendGetQueryInputMode(3); }, "<^InputMode3>");
}

void tst_CommandCatalogue::echoAndPreviewCommands_data()
{
    addWireColumns();
    wireRow("echo state", [](CBaseHost *h) { h->SendGetQueryEchoState(); }, "<^EchoState>");
    wireRow("echo update", [](CBaseHost *h) { h->SendEchoUpdate(); }, "<#EchoUpdate>");
    wireRow("echo open", [](CBaseHost *h) { h->SendEchoOpenClose(true); }, "<#EchoOpen>");
    wireRow("echo close", [](CBaseHost *h) { h->SendEchoOpenClose(false); }, "<#EchoClose>");
    wireRow("echo split query", [](CBaseHost *h) { h->SendGetQueryEchoSplit(); }, "<^EchoSplit>");
    wireRow("echo split, not flushed", [](CBaseHost *h) { h->SendEchoSplit(3); }, "<#EchoSplit3>");
    wireRow("echo array query", [](CBaseHost *h) { h->SendGetQueryEchoArray(); }, "<^EchoArray>");
    // The echo array always has at least four numbers, with missing ones padded by 0: {5,7}
    // becomes 5,7,0,0 and {} becomes four zeros.
    wireRow("echo array padded", [](CBaseHost *h) { h->SendEchoArray({5, 7}); }, "<#EchoArray5,7,0,0>");
    wireRow("echo array empty", [](CBaseHost *h) { h->SendEchoArray({}); }, "<#EchoArray0,0,0,0>");
    // Six values all go out with none dropped, and a negative keeps its sign.
    wireRow("echo array of six", [](CBaseHost *h) { h->SendEchoArray({1, 2, 3, 4, 5, -6}); },
            "<#EchoArray1,2,3,4,5,-6>");
    wireRow("loop split query", [](CBaseHost *h) { h->SendGetQueryLoopSplit(); }, "<^LoopSplit>");
    // -1 selects the automatic word and sends no number.
    wireRow("loop automatic", [](CBaseHost *h) { h->SendLoopSplitAuto(-1); }, "<#LoopAuto>");
    wireRow("loop split", [](CBaseHost *h) { h->SendLoopSplitAuto(4); }, "<#LoopSplit4>");
    // Any other negative is printed as unsigned: -2 becomes 4294967294, that is 2^32 - 2.
    wireRow("loop split other negative, unsigned", [](CBaseHost *h) { h->SendLoopSplitAuto(-2); },
            "<#LoopSplit4294967294>");
    // View split and view auto must be flushed, unlike echo split in the same family.
    flushedRow("view split, flushed", [](CBaseHost *h) { h->SendViewSplit(2); }, "<#ViewSplit2>");
    flushedRow("view auto, flushed", [](CBaseHost *h) { h->SendViewAuto(); }, "<#ViewAuto>");
    wireRow("view split query", [](CBaseHost *h) { h->SendGetQueryViewSplit(); }, "<^ViewSplit>");
    wireRow("channel count query", [](CBaseHost *h) { h->SendGetQueryMaxChan(); }, "<^Max_Chan>");
    wireRow("preview resolution query", [](CBaseHost *h) { h->SendGetQueryHSResolution(); }, "<^HSResolution>");
    wireRow("snapshot", [](CBaseHost *h) { h->SendPICSnap(9); }, "<#PIC_Snap9>");
    wireRow("save picture", [](CBaseHost *h) { h->SendSavePic(2); }, "<#SavePic2>");
}

void tst_CommandCatalogue::matrixPlanResolutionCommands_data()
{
    addWireColumns();
    // Matrix switches use a bare form, input 'V' output '.', with no brackets or '$'.
    wireRow("single switch", [](CBaseHost *h) { h->SendSwitchV(3, 12); }, "3V12.");
    wireRow("switch to all", [](CBaseHost *h) { h->SendSwitchToAll(3); }, "3All.");
    wireRow("close all channels", [](CBaseHost *h) { h->SendCloseAllChannels(); }, "All$.");
    wireRow("close channel", [](CBaseHost *h) { h->SendCloseChannel(16); }, "16$.");
    wireRow("save plan", [](CBaseHost *h) { h->SendSave(1); }, "Save1.");
    wireRow("recall plan", [](CBaseHost *h) { h->SendRecall(2); }, "Recall2.");
    wireRow("clear plan", [](CBaseHost *h) { h->SendClear(3); }, "Clear3.");
    wireRow("save plan number", [](CBaseHost *h) { h->SendSaveNumber(4); }, "Save4.");
    wireRow("recall plan number", [](CBaseHost *h) { h->SendRecallNumber(5); }, "Recall5.");
    wireRow("clear plan number", [](CBaseHost *h) { h->SendClearNumber(6); }, "Clear6.");
    // SendSave takes an unsigned plan number and SendSaveNumber a signed one, though both write
    // 'Save'.
    wireRow("plan number unsigned", [](CBaseHost *h) { h->SendSave(uint(-1)); }, "Save4294967295.");
    wireRow("plan number signed", [](CBaseHost *h) { h->SendSaveNumber(-1); }, "Save-1.");
    wireRow("save splice plan", [](CBaseHost *h) { h->SendSavePJ(1, 2); }, "SavePJ1,2.");
    wireRow("recall splice plan", [](CBaseHost *h) { h->SendRecallPJ(2, 3); }, "RecallPJ2,3.");
    wireRow("clear splice plan", [](CBaseHost *h) { h->SendClearPJ(3, 4); }, "ClearPJ3,4.");
    wireRow("check splice plans", [](CBaseHost *h) { h->SendCheckPJ(); }, "CheckPJ.");
    // Code 21 picks '1920x1080x60Hz' from the resolution table. Codes 23 and 40 both give
    // 'default': 23 as a table entry and 40 as past the table's 32 entries.
    wireRow("output resolution", [](CBaseHost *h) { h->SendPortResolution(2, 21); }, "$2->1920x1080x60Hz!");
    wireRow("output resolution, code without one", [](CBaseHost *h) { h->SendPortResolution(2, 23); },
            "$2->default!");
    wireRow("output resolution, code past the table", [](CBaseHost *h) { h->SendPortResolution(2, 40); },
            "$2->default!");
    wireRow("output resolution 4096x2160x25Hz", [](CBaseHost *h) { h->SendPortResolution(5, 28); },
            "$5->4096x2160x25Hz!");
    wireRow("output resolution 4096x2160x30Hz", [](CBaseHost *h) { h->SendPortResolution(5, 29); },
            "$5->4096x2160x30Hz!");
    // Code 1 is the table's 'noinput' word.
    wireRow("output resolution, no input", [](CBaseHost *h) { h->SendPortResolution(2, 1); }, "$2->noinput!");
    // Code 31 is the table's last entry.
    wireRow("all resolutions", [](CBaseHost *h) { h->SendAllResolution(31); }, "$All->3840x2160x60Hz!");
    wireRow("input resolution text", [](CBaseHost *h) { h->SendInResolution(4, QStringLiteral("1920x1080")); },
            "$In4->1920x1080!");
    // U+00D7 fits Latin-1 and goes out as byte 0xD7. U+4E2D does not, and becomes '?'. The echo
    // keeps both original characters.
    echoRow("input resolution outside Latin-1",
            [](CBaseHost *h) { h->SendInResolution(4, QStringLiteral("4K\u00d7\u4e2d")); }, "$In4->4K\xd7?!",
            QStringLiteral("$In4->4K\u00d7\u4e2d!"));
    wireRow("refresh rate", [](CBaseHost *h) { h->SendFREQ(1, 60); }, "<#FREQ1,60>");
}

void tst_CommandCatalogue::networkCommands_data()
{
    addWireColumns();
    // Queries are written '<^word>' and settings '<#word...>', with nothing after the closing '>'.
    wireRow("net query", [](CBaseHost *h) { h->SendGetQueryNET(); }, "<^NET>");
    wireRow("port query", [](CBaseHost *h) { h->SendGetQuerySPORT(); }, "<^SPORT>");
    wireRow("address query", [](CBaseHost *h) { h->SendGetQuerySIPR(); }, "<^SIPR>");
    wireRow("mask query", [](CBaseHost *h) { h->SendGetQuerySUBR(); }, "<^SUBR>");
    wireRow("gateway query", [](CBaseHost *h) { h->SendGetQueryGAR(); }, "<^GAR>");
    wireRow("hardware address query", [](CBaseHost *h) { h->SendGetQuerySHAR(); }, "<^SHAR>");
    wireRow("control port", [](CBaseHost *h) { h->SendSPORT(6666); }, "<#SPORT6666>");
    // The four address parts go out in decimal, separated by dots.
    wireRow("address", [](CBaseHost *h) { h->SendSIPR(192, 168, 1, 190); }, "<#SIPR192.168.1.190>");
    wireRow("mask", [](CBaseHost *h) { h->SendSUBR(255, 255, 255, 0); }, "<#SUBR255.255.255.0>");
    wireRow("gateway", [](CBaseHost *h) { h->SendGAR(192, 168, 1, 1); }, "<#GAR192.168.1.1>");
    // The second port's commands differ only by a ':' after the word.
    wireRow("second port address", [](CBaseHost *h) { h->SendSIPRColon(192, 168, 2, 190); },
            "<#SIPR:192.168.2.190>");
    wireRow("second port mask", [](CBaseHost *h) { h->SendSUBRColon(255, 255, 0, 0); }, "<#SUBR:255.255.0.0>");
    wireRow("second port gateway", [](CBaseHost *h) { h->SendGARColon(192, 168, 2, 1); }, "<#GAR:192.168.2.1>");
    // The hardware address goes out at once, raw, yet is shown in the monitor.
    wireRow("hardware address, written at once", [](CBaseHost *h) {
        // 27 is the byte count: 6 for '<#SHAR', 20 for the six numbers and five dots, and 1 for
        // '>'.
        QCOMPARE(h->SendSHARViaBuffer(202, 52, 61, 133, 142, 43), 27);
    }, "<#SHAR202.52.61.133.142.43>");
    wireRow("second port hardware address", [](CBaseHost *h) { h->SendSHARColonViaBuffer(1, 2, 3, 4, 5, 6); },
            "<#SHAR:1.2.3.4.5.6>");
    // The explicit length 14 keeps the trailing zero byte on the wire, while the echo stops before
    // it.
    echoRow("factory settings end in a zero byte", [](CBaseHost *h) { h->SendNETDEFAULT(); },
            QByteArray("<#NETDEFAULT>\0", 14), QStringLiteral("<#NETDEFAULT>"));
    wireRow("preview card address query", [](CBaseHost *h) { h->SendGetQueryViewIP(); }, "<^ViewIP>");
    wireRow("preview card port query", [](CBaseHost *h) { h->SendGetQueryHSSPORT(); }, "<^HSSPORT>");
    wireRow("preview card mask query", [](CBaseHost *h) { h->SendGetQueryHSSUBR(); }, "<^HSSUBR>");
    wireRow("preview card gateway query", [](CBaseHost *h) { h->SendGetQueryHSGAR(); }, "<^HSGAR>");
    wireRow("preview card hardware query", [](CBaseHost *h) { h->SendGetQueryHSSHAR(); }, "<^HSSHAR>");
    wireRow("preview card port", [](CBaseHost *h) { h->SendHSSPORT(6667); }, "<#HSSPORT6667>");
    wireRow("preview card address", [](CBaseHost *h) { h->SendHSSIPR(192, 168, 1, 191); },
            "<#HSSIPR192.168.1.191>");
    wireRow("preview card mask", [](CBaseHost *h) { h->SendHSSUBR(255, 255, 255, 0); }, "<#HSSUBR255.255.255.0>");
    wireRow("preview card gateway", [](CBaseHost *h) { h->SendHSGAR(192, 168, 1, 1); }, "<#HSGAR192.168.1.1>");
    // Unlike the other hardware-address commands, the preview card's is written as two-digit
    // upper-case hex: 202 is CA and 43 is 2B.
    wireRow("preview card hardware address in hex",
            [](CBaseHost *h) { h->SendHSSHAR(202, 52, 61, 133, 142, 43); }, "<#HSSHARCA.34.3D.85.8E.2B>");
    // Each byte is zero-padded to two digits: 10 is 0A and 0 is 00.
    wireRow("preview card hardware address, two digits",
            [](CBaseHost *h) { h->SendHSSHAR(10, 0, 255, 1, 2, 3); }, "<#HSSHAR0A.00.FF.01.02.03>");
    echoRow("preview card factory settings end in a zero byte", [](CBaseHost *h) { h->SendHSNETDEFAULT(); },
            QByteArray("<#HSNETDEFAULT>\0", 16), QStringLiteral("<#HSNETDEFAULT>"));
}

void tst_CommandCatalogue::ipCardCommands_data()
{
    addWireColumns();
    // Input and output choices use the plain '.'-ended form, not brackets.
    wireRow("choose input", [](CBaseHost *h) { h->SendSetIP(3); }, "SetIP3.");
    wireRow("choose output", [](CBaseHost *h) { h->SendSetIPOut(4); }, "SetIPOut4.");
    wireRow("local query", [](CBaseHost *h) { h->SendGetQueryLocalNet(); }, "<^LocalNet>");
    wireRow("local address", [](CBaseHost *h) { h->SendLocalSIPR(10, 0, 0, 5); }, "<#LocalSIPR10.0.0.5>");
    wireRow("local mask", [](CBaseHost *h) { h->SendLocalSUBR(255, 0, 0, 0); }, "<#LocalSUBR255.0.0.0>");
    wireRow("local gateway", [](CBaseHost *h) { h->SendLocalGAR(10, 0, 0, 1); }, "<#LocalGAR10.0.0.1>");
    // The local hardware address stays decimal, unlike the preview card's hex form.
    wireRow("local hardware address, decimal", [](CBaseHost *h) { h->SendLocalSHAR(202, 52, 61, 133, 142, 43); },
            "<#LocalSHAR202.52.61.133.142.43>");
    wireRow("remote query", [](CBaseHost *h) { h->SendGetQueryRemoteNet(); }, "<^RemoteNet>");
    wireRow("remote address", [](CBaseHost *h) { h->SendRemoteSIPR(10, 0, 0, 9); }, "<#RemoteSIPR10.0.0.9>");
    wireRow("remote mask", [](CBaseHost *h) { h->SendRemoteSUBR(255, 255, 0, 0); }, "<#RemoteSUBR255.255.0.0>");
    wireRow("remote gateway", [](CBaseHost *h) { h->SendRemoteGAR(10, 0, 0, 1); }, "<#RemoteGAR10.0.0.1>");
    wireRow("group address", [](CBaseHost *h) { h->SendGroupIP(239, 1, 1, 1); }, "<#GroupIP239.1.1.1>");
    wireRow("group port", [](CBaseHost *h) { h->SendGroupPort(5000); }, "<#GroupPort5000>");
    wireRow("automatic search", [](CBaseHost *h) { h->SendNetAuto(); }, "<#NetAuto>");
    wireRow("creator protocol", [](CBaseHost *h) { h->SendCREATOR(); }, "<#CREATOR>");
    wireRow("rtsp protocol", [](CBaseHost *h) { h->SendRTSP(); }, "<#RTSP>");
    wireRow("multicast protocol", [](CBaseHost *h) { h->SendMULTICAST(); }, "<#MULTICAST>");
    // The camera moves take no argument and end in '.'.
    wireRow("turn left", [](CBaseHost *h) { h->SendTurnLeft(); }, "TurnLeft.");
    wireRow("turn right", [](CBaseHost *h) { h->SendTurnRight(); }, "TurnRight.");
    wireRow("turn up", [](CBaseHost *h) { h->SendTurnUp(); }, "TurnUp.");
    wireRow("turn down", [](CBaseHost *h) { h->SendTurnDown(); }, "TurnDown.");
    wireRow("turn stop", [](CBaseHost *h) { h->SendTurnStop(); }, "TurnStop.");
    wireRow("focus near", [](CBaseHost *h) { h->SendFocusNear(); }, "FocusNear.");
    wireRow("focus far", [](CBaseHost *h) { h->SendFocusFar(); }, "FocusFar.");
}

void tst_CommandCatalogue::captionAndTitleCommands_data()
{
    addWireColumns();
    wireRow("caption colour", [](CBaseHost *h) { h->SendColor(255, 0, 0); }, "<#Color255,0,0>");
    // A negative position keeps its sign in the bytes.
    wireRow("caption position", [](CBaseHost *h) { h->SendCharPos(10, -20); }, "<#CharPos10,-20>");
    wireRow("caption size", [](CBaseHost *h) { h->SendCharSize(32, 48); }, "<#CharSize32,48>");
    wireRow("caption open", [](CBaseHost *h) { h->SendCharOpenClose(true); }, "CharOpen.");
    wireRow("caption close", [](CBaseHost *h) { h->SendCharOpenClose(false); }, "CharClose.");
    // 16 is 12 for '<#CharInfo1,' plus 3 for 'ABC' plus 1 for '>'.
    wireRow("caption text", [](CBaseHost *h) { QCOMPARE(h->SendCharInfo(1, QStringLiteral("ABC")), qint64(16)); },
            "<#CharInfo1,ABC>");
    // The caller's text is copied as it stands; '%1%' is not filled in as a placeholder.
    wireRow("caption text with placeholders kept", [](CBaseHost *h) { h->SendCharInfo(2, QStringLiteral("%1%")); },
            "<#CharInfo2,%1%>");
    // As with the input resolution, the bytes carry '?' for U+4E2D while the echo keeps the
    // original text.
    echoRow("caption text outside Latin-1", [](CBaseHost *h) { h->SendCharInfo(1, QStringLiteral("A\u4e2dB")); },
            "<#CharInfo1,A?B>", QStringLiteral("<#CharInfo1,A\u4e2dB>"));
    wireRow("caption colour query", [](CBaseHost *h) { h->SendGetQueryColor(); }, "<^Color>");
    wireRow("caption position query", [](CBaseHost *h) { h->SendGetQueryCharPos(); }, "<^CharPos>");
    wireRow("caption size query", [](CBaseHost *h) { h->SendGetQueryCharSize(); }, "<^CharSize>");
    wireRow("title open", [](CBaseHost *h) { h->SendTitleOpen(1); }, "<#TitleOpen1>");
    wireRow("title close", [](CBaseHost *h) { h->SendTitleClose(1); }, "<#TitleClose1>");
    wireRow("title back open", [](CBaseHost *h) { h->SendTitleBackOpen(2); }, "<#TitleBackOpen2>");
    wireRow("title back close", [](CBaseHost *h) { h->SendTitleBackClose(2); }, "<#TitleBackClose2>");
    wireRow("title back colour", [](CBaseHost *h) { h->SendTitleBackColor(1, 0, 128, 255); },
            "<#TitleBackColor1,0,128,255>");
    wireRow("title left", [](CBaseHost *h) { h->SendTitleLeft(3); }, "<#TitleLeft3>");
    wireRow("title right", [](CBaseHost *h) { h->SendTitleRight(3); }, "<#TitleRight3>");
    // TitleRightPair writes both values, where TitleRight writes one.
    wireRow("title right of a wall", [](CBaseHost *h) { h->SendTitleRightPair(5, 0); }, "<#TitleRight5,0>");
    wireRow("title speed", [](CBaseHost *h) { h->SendTitleSpeed(1, 8); }, "<#TitleSpeed1,8>");
    wireRow("title colour", [](CBaseHost *h) { h->SendTitleColor(1, 1, 2, 3); }, "<#TitleColor1,1,2,3>");
    wireRow("title horizontal", [](CBaseHost *h) { h->SendTitlePosH(1, 100); }, "<#TitlePosH1,100>");
    wireRow("title vertical", [](CBaseHost *h) { h->SendTitlePosV(1, -5); }, "<#TitlePosV1,-5>");
    wireRow("title status", [](CBaseHost *h) { h->SendTitleStatus(4); }, "<#TitleStatus4>");
    wireRow("title query", [](CBaseHost *h) { h->SendGetQueryTitle(4); }, "<^Title4>");
    wireRow("save title", [](CBaseHost *h) { h->SendSaveTitle(2); }, "<#SaveTitle2>");
    wireRow("download title", [](CBaseHost *h) { h->SendDownLoadTitle(2); }, "<#DownLoadTitle2>");
}

void tst_CommandCatalogue::wordTables_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("word");
    // The expected resolution words in index order. Entry 23 is 'default', the same word as entry
    // 0.
    const char *const resolutions[32] = {
        "default",        "noinput",        "unknow",         "800x600x60Hz",   "1024x768x60Hz",
        "1280x720x50Hz",  "1280x720x60Hz",  "1280x768x60Hz",  "1280x800x60Hz",  "1280x960x60Hz",
        "1280x1024x60Hz", "1360x768x60Hz",  "1366x768x60Hz",  "1440x900x60Hz",  "1600x900x60Hz",
        "1600x1200x60Hz", "1920x540x50Hz",  "1920x540x60Hz",  "1920x1080x25Hz", "1920x1080x30Hz",
        "1920x1080x50Hz", "1920x1080x60Hz", "1920x1200x60Hz", "default",        "2560x1080x25Hz",
        "2560x1080x30Hz", "3840x2160x25Hz", "3840x2160x30Hz", "4096x2160x25Hz", "4096x2160x30Hz",
        "4096x2160x60Hz", "3840x2160x60Hz"};
    for (int i = 0; i < 32; ++i)
        QTest::addRow("resolution %d", i) << "resolution" << i << QString::fromLatin1(resolutions[i]);
    // Index 32 is one past the end, and -1 arrives as 4294967295 through uint. Both give
    // 'default'.
    QTest::newRow("resolution 32") << "resolution" << 32 << "default";
    QTest::newRow("resolution -1 (huge unsigned)") << "resolution" << -1 << "default";
    // Only indexes 0 to 3 have signal words; 4 and -1 give an empty string.
    QTest::newRow("signal 0") << "signal" << 0 << "VGA";
    QTest::newRow("signal 1") << "signal" << 1 << "YUV";
    QTest::newRow("signal 2") << "signal" << 2 << "YC";
    QTest::newRow("signal 3") << "signal" << 3 << "CV";
    QTest::newRow("signal 4") << "signal" << 4 << "";
    QTest::newRow("signal -1") << "signal" << -1 << "";
}

void tst_CommandCatalogue::wordTables()
{
    QFETCH(QString, table);
    QFETCH(int, index);
    QFETCH(QString, word);
    // getResolutionText gets the index as uint, so -1 arrives as 4294967295. getSignalWord gets it
    // as a plain int.
    QCOMPARE(table == QLatin1String("signal") ? getSignalWord(index) : getResolutionText(uint(index)), word);
}

void tst_CommandCatalogue::encodersWithoutSender()
{
    QSignalSpy echoes(fixture.host, &CBaseHost::si_setMonitorSendCommand);
    CommandBuffer buffer;
    // The encoder fills a caller's buffer with no gateway call and returns 19, the length of
    // '<#EchoArray1,0,0,0>'. The echo count of 1 shows that formatting alone emits the echo, with
    // no write involved.
    QCOMPARE(FormatEchoArray(buffer, {1}), 19);
    QCOMPARE(buffer.bytes(19), QByteArray("<#EchoArray1,0,0,0>"));
    QCOMPARE(echoes.count(), 1);
}

void tst_CommandCatalogue::callerTextsTooLongAreRefusedWhole()
{
    // "<#CharInfo1," + text + ">" is 13 bytes around the text; "$In1->" + "!" 7.
    fixture.startFresh();
    QSignalSpy echoes(fixture.host, &CBaseHost::si_setMonitorSendCommand);
    // A text of Capacity-13 characters makes exactly Capacity bytes and is accepted. Capacity-12
    // makes Capacity+1 bytes and is refused whole, returning 0.
    const QString fits(CommandBuffer::Capacity - 13, QLatin1Char('a'));
    const QString tooLong(CommandBuffer::Capacity - 12, QLatin1Char('b'));
    QCOMPARE(fixture.host->SendCharInfo(1, fits), qint64(CommandBuffer::Capacity));
    QCOMPARE(fixture.host->SendCharInfo(1, tooLong), qint64(0));
    // For SendInResolution the room is Capacity-7 characters. 'c' at Capacity-6 is one byte too
    // many; 'd' at Capacity-7 fits exactly.
    QCOMPARE(fixture.host->SendInResolution(1, QString(CommandBuffer::Capacity - 6, QLatin1Char('c'))), qint64(0));
    QCOMPARE(fixture.host->SendInResolution(1, QString(CommandBuffer::Capacity - 7, QLatin1Char('d'))),
             qint64(CommandBuffer::Capacity));

    // Two accepted commands of Capacity bytes each, arriving back to back.
    const QByteArray wire = fixture.settle(2 * CommandBuffer::Capacity);
    QCOMPARE(wire.size(), 2 * CommandBuffer::Capacity);
    QVERIFY(wire.startsWith("<#CharInfo1,aaa"));
    QVERIFY(wire.endsWith("ddd!"));
    QVERIFY(!wire.contains('b'));
    QVERIFY(!wire.contains('c'));
    QCOMPARE(echoes.count(), 2); // refused texts are not shown as sent either
}

void tst_CommandCatalogue::echoArrayLeavesTheCallersListAlone()
{
    fixture.startFresh();
    // The bytes are padded to four numbers, yet the caller's const list still holds its one value
    // afterwards.
    const QList<int> values{9};
    fixture.host->SendEchoArray(values);
    QCOMPARE(values, QList<int>{9});
    QCOMPARE(fixture.settle(19), QByteArray("<#EchoArray9,0,0,0>"));
}

void tst_CommandCatalogue::previewHardwareAddressRefusesNonBytes()
{
    fixture.startFresh();
    QSignalSpy echoes(fixture.host, &CBaseHost::si_setMonitorSendCommand);
    CommandBuffer buffer;
    // 256 does not fit in a byte, so the encoder returns 0 and the buffer's first 8 bytes read
    // zero.
    QCOMPARE(FormatHSSHAR(buffer, 1, 2, 3, 4, 5, 256), 0);
    QCOMPARE(buffer.bytes(8), QByteArray(8, '\0'));
    // 4294967295 is refused the same way. Only the all-255 address reaches the wire, and the echo
    // count of 1 shows that refused addresses are not echoed.
    fixture.host->SendHSSHAR(4294967295u, 0, 0, 0, 0, 0);
    fixture.host->SendHSSHAR(255, 255, 255, 255, 255, 255);
    QCOMPARE(fixture.settle(26), QByteArray("<#HSSHARFF.FF.FF.FF.FF.FF>"));
    QCOMPARE(echoes.count(), 1);
}

void tst_CommandCatalogue::withoutLinkEchoesButWritesNothing()
{
    fixture.startFresh();
    FakeDevice *device = fixture.device.get();
    fixture.host->setLink(nullptr);
    QSignalSpy echoes(fixture.host, &CBaseHost::si_setMonitorSendCommand);

    // Without a link the SHAR text is still formatted, and its 18 bytes, '<#SHAR1.2.3.4.5.6>', are
    // reported. SendCharInfo and SendEchoArray return -1 instead.
    QCOMPARE(fixture.host->SendSHARViaBuffer(1, 2, 3, 4, 5, 6), 18);
    fixture.host->SendAudioAloneFollow(5, true);
    QCOMPARE(fixture.host->SendCharInfo(1, QStringLiteral("ABC")), qint64(-1));
    QCOMPARE(fixture.host->SendEchoArray({1}), qint64(-1));
    fixture.host->SendColor(1, 2, 3);

    // Gives the socket time to deliver anything before checking that the device received nothing.
    CBaseHost::waitMs(50);
    QVERIFY(device->received().isEmpty());
    QCOMPARE(echoes.count(), 4); // the raw audio text is never shown
    // The first echo is the SHAR command, the first call made.
    QCOMPARE(echoes.at(0).at(0).toString(), QStringLiteral("<#SHAR1.2.3.4.5.6>"));

    // Reattaches the fixture's client so that later cases using the shared fixture still have a
    // link.
    fixture.host->setLink(fixture.client.get());
}

QTEST_MAIN(tst_CommandCatalogue)
#include "tst_commandcatalogue.moc"
