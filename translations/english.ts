<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
    <context>
        <name>main</name>
        <message>
            <source>%1 is running, please try again!</source>
            <translation>%1 is running, please try again!</translation>
        </message>
    </context>
    <context>
        <name>CDlgInputOrMessage</name>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Please input content, cannot be empty.</source>
            <translation>Please input content, cannot be empty.</translation>
        </message>
    </context>
    <context>
        <name>CDlgSavePjtProgress</name>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
    </context>
    <context>
        <name>CDlgOpenPjtProgress</name>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
    </context>
    <context>
        <name>CTcpClient</name>
        <message>
            <source>Lumarion_4WP</source>
            <translation>Lumarion_4WP</translation>
        </message>
        <message>
            <source> V4.2.4</source>
            <translation> V4.2.4</translation>
        </message>
        <message>
            <source>(0728)</source>
            <translation>(0728)</translation>
        </message>
        <message>
            <source>(Connected)</source>
            <translation>(Connected)</translation>
        </message>
        <message>
            <source>(Disconnect)</source>
            <translation>(Disconnect)</translation>
        </message>
        <message>
            <source>(Disconnect Connect again...)</source>
            <translation>(Disconnect Connect again...)</translation>
        </message>
        <message>
            <source>(Connecting...)</source>
            <translation>(Connecting...)</translation>
        </message>
    </context>
    <context>
        <name>CDlgCommunicate</name>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
        <message>
            <source>Communication setting</source>
            <translation>Communication setting</translation>
        </message>
        <message>
            <source>Communication way</source>
            <translation>Communication way</translation>
        </message>
        <message>
            <source>Select Net connect</source>
            <translation>Select Net connect</translation>
        </message>
        <message>
            <source>Select COM connect</source>
            <translation>Select COM connect</translation>
        </message>
        <message>
            <source>Device IP:</source>
            <translation>Device IP:</translation>
        </message>
        <message>
            <source>Port:</source>
            <translation>Port:</translation>
        </message>
        <message>
            <source>COM :</source>
            <translation>COM :</translation>
        </message>
        <message>
            <source>Baudrate：</source>
            <translation>Baudrate：</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Export Succeed!</source>
            <translation>Export Succeed!</translation>
        </message>
        <message>
            <source>Failed to fully download database</source>
            <translation>Failed to fully download database</translation>
        </message>
    </context>
    <context>
        <name>CDlgCommandMonitor</name>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
        <message>
            <source>Command monitor</source>
            <translation>Command monitor</translation>
        </message>
        <message>
            <source>Receive</source>
            <translation>Receive</translation>
        </message>
        <message>
            <source>send</source>
            <translation>send</translation>
        </message>
        <message>
            <source>Command</source>
            <translation>Command</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>sendCommand</source>
            <translation>sendCommand</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>Send</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>CTextEdit</name>
        <message>
            <source>Clear</source>
            <translation>Clear</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Select All</translation>
        </message>
    </context>
    <context>
        <name>CDlgScreenWallShowSetting</name>
        <message>
            <source>Form</source>
            <translation>Form</translation>
        </message>
        <message>
            <source>WallShow Setting</source>
            <translation>WallShow Setting</translation>
        </message>
        <message>
            <source>Input Preview Settings</source>
            <translation>Input Preview Settings</translation>
        </message>
        <message>
            <source>PreviewSplit</source>
            <translation>PreviewSplit</translation>
        </message>
        <message>
            <source>Splice Echo Settings</source>
            <translation>Splice Echo Settings</translation>
        </message>
        <message>
            <source>PushButton</source>
            <translation>PushButton</translation>
        </message>
        <message>
            <source>wallArray:</source>
            <translation>wallArray:</translation>
        </message>
        <message>
            <source>wallType</source>
            <translation>wallType</translation>
        </message>
        <message>
            <source>Echo switch</source>
            <translation>Echo switch</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>Update</translation>
        </message>
        <message>
            <source>SingleScreen</source>
            <translation>SingleScreen</translation>
        </message>
        <message>
            <source>QuarterScreen</source>
            <translation>QuarterScreen</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>SixScreen</source>
            <translation>SixScreen</translation>
        </message>
        <message>
            <source>SixteenScreen</source>
            <translation>SixteenScreen</translation>
        </message>
        <message>
            <source>TwentyfiveScreen</source>
            <translation>TwentyfiveScreen</translation>
        </message>
        <message>
            <source>ThirtySixScreen</source>
            <translation>ThirtySixScreen</translation>
        </message>
    </context>
    <context>
        <name>CDlgTest</name>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
        <message>
            <source>Test Window</source>
            <translation>Test Window</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>Web graphics</source>
            <translation>Network Image</translation>
        </message>
        <message>
            <source>Set as background</source>
            <translation>Set as background</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>CDlgInputCard</name>
        <message>
            <source>CDlgInputCard</source>
            <translation>CDlgInputCard</translation>
        </message>
        <message>
            <source>Input output control panel</source>
            <translation>Input/Output Control Pannel</translation>
        </message>
        <message>
            <source>属性设置</source>
            <translation>Property Setting</translation>
        </message>
        <message>
            <source>卡1  插槽1</source>
            <translation>Card 1 Slot 1</translation>
        </message>
        <message>
            <source>对比度：</source>
            <translation>Contrast:</translation>
        </message>
        <message>
            <source>亮度：</source>
            <translation>Brightness:</translation>
        </message>
        <message>
            <source>频率：</source>
            <translation>Frequency:</translation>
        </message>
        <message>
            <source>相位：</source>
            <translation>Phase:</translation>
        </message>
        <message>
            <source>左起始位置：</source>
            <translation>Left starting position:</translation>
        </message>
        <message>
            <source>上起始位置：</source>
            <translation>Up starting position:</translation>
        </message>
        <message>
            <source>采样宽度：</source>
            <translation>Sample width:</translation>
        </message>
        <message>
            <source>采样高度：</source>
            <translation>Sampling height:</translation>
        </message>
    </context>
    <context>
        <name>Widget</name>
        <message>
            <source>background-img uploading，please wait ：</source>
            <translation>background-img uploading，please wait ：</translation>
        </message>
        <message>
            <source>ConnectDevice</source>
            <translation>ConnectDevice</translation>
        </message>
        <message>
            <source>MatrixSwitch</source>
            <translation>MatrixSwitch</translation>
        </message>
        <message>
            <source>VideoSplice</source>
            <translation>VideoSplice</translation>
        </message>
        <message>
            <source>SystemSetting</source>
            <translation>SystemSetting</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Connect</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>Disconnect</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>Exit</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>Audio</translation>
        </message>
        <message>
            <source>Serial+</source>
            <translation>Serial+</translation>
        </message>
        <message>
            <source>Serial-</source>
            <translation>Serial-</translation>
        </message>
        <message>
            <source>Infrared+</source>
            <translation>Infrared+</translation>
        </message>
        <message>
            <source>Infrared-</source>
            <translation>Infrared-</translation>
        </message>
        <message>
            <source>Serial
Infrared</source>
            <translation>Serial
Infrared</translation>
        </message>
        <message>
            <source>All</source>
            <translation>All</translation>
        </message>
        <message>
            <source>Preview
Switch</source>
            <translation>Preview
Switch</translation>
        </message>
        <message>
            <source>MatrixPoll</source>
            <translation>MatrixPoll</translation>
        </message>
        <message>
            <source>Pre-switch
Setting</source>
            <translation>Pre-switch
Setting</translation>
        </message>
        <message>
            <source>GlobalGroup
Setting</source>
            <translation>GlobalGroup
Setting</translation>
        </message>
        <message>
            <source>Splice</source>
            <translation>Splice</translation>
        </message>
        <message>
            <source>Splice
PlanPoll</source>
            <translation>Splice
PlanPoll</translation>
        </message>
        <message>
            <source>SpliceCaption</source>
            <translation>SpliceCaption</translation>
        </message>
        <message>
            <source>Base map</source>
            <translation>Base map</translation>
        </message>
        <message>
            <source>SpliceShow</source>
            <translation>SpliceShow</translation>
        </message>
        <message>
            <source>Audio
Select</source>
            <translation>Audio
Select</translation>
        </message>
        <message>
            <source>Screen1</source>
            <translation>Screen1</translation>
        </message>
        <message>
            <source>Screen2</source>
            <translation>Screen2</translation>
        </message>
        <message>
            <source>Screen3</source>
            <translation>Screen3</translation>
        </message>
        <message>
            <source>Screen4</source>
            <translation>Screen4</translation>
        </message>
        <message>
            <source>Screen5</source>
            <translation>Screen5</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>Rotate</translation>
        </message>
        <message>
            <source>CenterCtrl</source>
            <translation>CenterCtrl</translation>
        </message>
        <message>
            <source>CommandMonitor</source>
            <translation>CommandMonitor</translation>
        </message>
        <message>
            <source>UserManage</source>
            <translation>UserManage</translation>
        </message>
        <message>
            <source>PreviewSetUp</source>
            <translation>PreviewSetUp</translation>
        </message>
        <message>
            <source>ExportStatus</source>
            <translation>ExportStatus</translation>
        </message>
        <message>
            <source>IPSetting</source>
            <translation>IPSetting</translation>
        </message>
        <message>
            <source>ChangeUser</source>
            <translation>ChangeUser</translation>
        </message>
        <message>
            <source>About</source>
            <translation>About</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>Language:</translation>
        </message>
        <message>
            <source>Chinese</source>
            <translation>Chinese</translation>
        </message>
        <message>
            <source>English</source>
            <translation>English</translation>
        </message>
        <message>
            <source>DeviceList</source>
            <translation>DeviceList</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Preview</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>tabMatrixPC</source>
            <translation>tabMatrixPC</translation>
        </message>
        <message>
            <source>tabGroup</source>
            <translation>tabGroup</translation>
        </message>
        <message>
            <source>tabJointPC</source>
            <translation>tabJointPC</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>0</source>
            <translation>0</translation>
        </message>
        <message>
            <source>1</source>
            <translation>1</translation>
        </message>
        <message>
            <source>Signal source manage</source>
            <translation>Signal source manage</translation>
        </message>
        <message>
            <source>(Unconnect)</source>
            <translation>(Unconnect)</translation>
        </message>
        <message>
            <source>Screen Wall1</source>
            <translation>Screen Wall1</translation>
        </message>
        <message>
            <source>Screen Wall2</source>
            <translation>Screen Wall2</translation>
        </message>
        <message>
            <source>Screen Wall3</source>
            <translation>Screen Wall3</translation>
        </message>
        <message>
            <source>Screen Wall4</source>
            <translation>Screen Wall4</translation>
        </message>
        <message>
            <source>Screen Wall5</source>
            <translation>Screen Wall5</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Unknown</translation>
        </message>
    </context>
    <context>
        <name>QObject</name>
        <message>
            <source>NoName</source>
            <translation>NoName</translation>
        </message>
        <message>
            <source>noinput</source>
            <translation>noinput</translation>
        </message>
        <message>
            <source>unknow</source>
            <translation>unknow</translation>
        </message>
    </context>
    <context>
        <name>CardTypes</name>
        <message>
            <source>PJ-</source>
            <translation>PJ-</translation>
        </message>
    </context>
    <context>
        <name>CTreeWidgetSignalMgr</name>
        <message>
            <source>Error, uninitialized</source>
            <translation>Error, uninitialized</translation>
        </message>
    </context>
    <context>
        <name>CDataMatrixOutput</name>
        <message>
            <source>song typeface</source>
            <translation>song typeface</translation>
        </message>
    </context>
    <context>
        <name>CPortReplyEffects</name>
        <message>
            <source>Cannot received the head of scan port protocol:</source>
            <translation>Cannot received the head of scan port protocol:</translation>
        </message>
        <message>
            <source>Not Received '&lt;Port/StartScanning&gt;' Before Received '&lt;Port/StopScanning&gt;'，Command is not complete.</source>
            <translation>Not Received '&lt;Port/StartScanning&gt;' Before Received '&lt;Port/StopScanning&gt;'，Command is not complete.</translation>
        </message>
    </context>
    <context>
        <name>CDlgChannel</name>
        <message>
            <source>Parameter setting：</source>
            <translation>Parameter setting：</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Screen Wall 1</source>
            <translation>Screen Wall 1</translation>
        </message>
        <message>
            <source>Screen Wall 2</source>
            <translation>Screen Wall 2</translation>
        </message>
        <message>
            <source>Screen Wall 3</source>
            <translation>Screen Wall 3</translation>
        </message>
        <message>
            <source>Screen Wall 4</source>
            <translation>Screen Wall 4</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>IP：</source>
            <translation>IP：</translation>
        </message>
        <message>
            <source>COM：</source>
            <translation>COM：</translation>
        </message>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
    </context>
</TS>
