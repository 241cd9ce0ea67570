<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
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
        <message>
            <source>COM:</source>
            <translation>COM:</translation>
        </message>
        <message>
            <source>Baudrate:</source>
            <translation>Baudrate:</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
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
        <message>
            <source>Quit</source>
            <translation>Quit</translation>
        </message>
        <message>
            <source>Pre-Switch
Setting</source>
            <translation>Pre-Switch
Setting</translation>
        </message>
        <message>
            <source>MatrixPlan</source>
            <translation>MatrixPlan</translation>
        </message>
        <message>
            <source>GroupLinkage</source>
            <translation>GroupLinkage</translation>
        </message>
        <message>
            <source>SplicePlan</source>
            <translation>SplicePlan</translation>
        </message>
        <message>
            <source>  Current User:</source>
            <translation>  Current User:</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>No connection to the host devices, impossible to export equipment information!Please connect host devices.</source>
            <translation>No connection to the host devices, impossible to export equipment information!Please connect host devices.</translation>
        </message>
        <message>
            <source>Export hardware device status</source>
            <translation>Export hardware device status</translation>
        </message>
        <message>
            <source>TXT(*.txt)</source>
            <translation>TXT(*.txt)</translation>
        </message>
        <message>
            <source>Export Time Out!</source>
            <translation>Export Time Out!</translation>
        </message>
        <message>
            <source>%1</source>
            <translation>%1</translation>
        </message>
        <message>
            <source>song typeface</source>
            <translation>song typeface</translation>
        </message>
        <message>
            <source>   Corp.   </source>
            <translation>   Corp.   </translation>
        </message>
        <message>
            <source>CompanyWebsite</source>
            <translation>https://www.example.com/</translation>
        </message>
        <message>
            <source>   IP: %1  Port: %2</source>
            <translation>   IP: %1  Port: %2</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>No connection to the host device to refresh!Please connect host devices.</source>
            <translation>No connection to the host device to refresh!Please connect host devices.</translation>
        </message>
        <message>
            <source>INPUT_MSG SQL ERROR </source>
            <translation>INPUT_MSG SQL ERROR </translation>
        </message>
        <message>
            <source>OUTPUT_MSG SQL ERROR </source>
            <translation>OUTPUT_MSG SQL ERROR </translation>
        </message>
        <message>
            <source>MATRIX_PLAN SQL ERROR </source>
            <translation>MATRIX_PLAN SQL ERROR </translation>
        </message>
        <message>
            <source>Cannot obtain version infomation from the database</source>
            <translation>Cannot obtain version infomation from the database</translation>
        </message>
        <message>
            <source>Project File Error!</source>
            <translation>Project File Error!</translation>
        </message>
        <message>
            <source>Open Project File Error!SoftWare will exit!</source>
            <translation>Open Project File Error!SoftWare will exit!</translation>
        </message>
        <message>
            <source>Sure you want to exit the software?</source>
            <translation>Sure you want to exit the software?</translation>
        </message>
        <message>
            <source>The button name cannot be empty!</source>
            <translation>The button name cannot be empty!</translation>
        </message>
        <message>
            <source>No connection to the host devices, to IP Settings!Please connect host devices.</source>
            <translation>No connection to the host devices, to IP Settings!Please connect host devices.</translation>
        </message>
        <message>
            <source>Splicing plan is under a state of round tour, can't do this!</source>
            <translation>Splicing plan is under a state of round tour, can't do this!</translation>
        </message>
        <message>
            <source>Open window number 0 can't save the patchwork plan, please try again!</source>
            <translation>Open window number 0 can't save the patchwork plan, please try again!</translation>
        </message>
        <message>
            <source>Matrix plan is under a state of round tour, can't do this!</source>
            <translation>Matrix plan is under a state of round tour, can't do this!</translation>
        </message>
        <message>
            <source>Splicing Plans</source>
            <translation>Splicing Plans</translation>
        </message>
        <message>
            <source>Matrix Plans</source>
            <translation>Matrix Plans</translation>
        </message>
        <message>
            <source>Please check the preview mode on!</source>
            <translation>Please check the preview mode on!</translation>
        </message>
        <message>
            <source>Not allow to use Pre-switch in Audio Signal Operation!</source>
            <translation>Not allow to use Pre-switch in Audio Signal Operation!</translation>
        </message>
        <message>
            <source>/camera/channel%1.xcel</source>
            <translation>/camera/channel%1.xcel</translation>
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
        <message>
            <source>Matrix or Splicing Plan is under a state of round tour, can't do this!</source>
            <translation>Matrix or Splicing Plan is under a state of round tour, can't do this!</translation>
        </message>
        <message>
            <source>%1 is running, please try again!</source>
            <translation>%1 is running, please try again!</translation>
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
            <source>Project file haven't write permission!Do you want to modify the permission to be writable?Or Software will open default project!</source>
            <translation>Project file haven't write permission!Do you want to modify the permission to be writable?Or Software will open default project!</translation>
        </message>
        <message>
            <source>modify the permission fail!openDefault Project!</source>
            <translation>modify the permission fail!openDefault Project!</translation>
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
            <translation>Parameter Settings:</translation>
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
            <translation>IP:</translation>
        </message>
        <message>
            <source>COM：</source>
            <translation>COM:</translation>
        </message>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
        <message>
            <source>255.255.255.255</source>
            <translation>255.255.255.0</translation>
        </message>
    </context>
    <context>
        <name>CDlgFullScreenTip</name>
        <message>
            <source>You have been into full screen mode.</source>
            <translation>You have been into full screen mode.</translation>
        </message>
        <message>
            <source>Exit full screen mode(F11/Esc)</source>
            <translation>Exit full screen mode(F11/Esc)</translation>
        </message>
    </context>
    <context>
        <name>CDlgPoll</name>
        <message>
            <source>Poll Setting</source>
            <translation>Poll Setting</translation>
        </message>
    </context>
    <context>
        <name>XcelReader</name>
        <message>
            <source>The file is not an XCEL version 1.0 file.</source>
            <translation>The file is not an XCEL version 1.0 file.</translation>
        </message>
        <message>
            <source>%1
Line %2, column %3</source>
            <translation>%1
Line %2, column %3</translation>
        </message>
        <message>
            <source>Unknown title</source>
            <translation>Unknown title</translation>
        </message>
    </context>
    <context>
        <name>CDlgIPSetting</name>
        <message>
            <source>Matrix network setting</source>
            <translation>Matrix network setting</translation>
        </message>
        <message>
            <source>Matrix network setting (port 2)</source>
            <translation>Matrix network setting (port 2)</translation>
        </message>
        <message>
            <source>Preview card network setting</source>
            <translation>Preview card network setting</translation>
        </message>
        <message>
            <source>IP address：</source>
            <translation>IP address：</translation>
        </message>
        <message>
            <source>Port：</source>
            <translation>Port：</translation>
        </message>
        <message>
            <source>Gateway：</source>
            <translation>Gateway：</translation>
        </message>
        <message>
            <source>Mask：</source>
            <translation>Mask：</translation>
        </message>
        <message>
            <source>Mac：</source>
            <translation>Mac：</translation>
        </message>
        <message>
            <source>Restore Default</source>
            <translation>Restore Default</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Apply</translation>
        </message>
        <message>
            <source>IP setting</source>
            <translation>IP setting</translation>
        </message>
        <message>
            <source>Setting...</source>
            <translation>Setting...</translation>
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
            <source>Change Failed , No device Connected!</source>
            <translation>Change Failed , No device Connected!</translation>
        </message>
        <message>
            <source>Control Card IP address must be four digit split by point, for example: 192.168.1.190</source>
            <translation>Control Card IP address must be four digit split by point, for example: 192.168.1.190</translation>
        </message>
        <message>
            <source>Control Card port must between 2000 and 60000，please retype</source>
            <translation>Control Card port must between 2000 and 60000，please retype</translation>
        </message>
        <message>
            <source>Control Card gateway must be four digit split by point, for example: 192.168.1.190</source>
            <translation>Control Card gateway must be four digit split by point, for example: 192.168.1.190</translation>
        </message>
        <message>
            <source>Control Card mask must be four digit split by point,for example: 255.255.255.0</source>
            <translation>Control Card mask must be four digit split by point,for example: 255.255.255.0</translation>
        </message>
        <message>
            <source>Control Card mac must be six digit split by colon,for example:ca:34:3d:85:8e:2b</source>
            <translation>Control Card mac must be six digit split by colon,for example:ca:34:3d:85:8e:2b</translation>
        </message>
        <message>
            <source>Preview Card IP must be four digit split by point,for example:192.168.1.190</source>
            <translation>Preview Card IP must be four digit split by point,for example:192.168.1.190</translation>
        </message>
        <message>
            <source>Preview Card port must between 2000 and 60000，please retype</source>
            <translation>Preview Card port must between 2000 and 60000，please retype</translation>
        </message>
        <message>
            <source>Preview Card gateway must be four digit split by point,for example:192.168.1.1</source>
            <translation>Preview Card gateway must be four digit split by point,for example:192.168.1.1</translation>
        </message>
        <message>
            <source>Preview Card mask must be four digit split by point,for example:255.255.255.0</source>
            <translation>Preview Card mask must be four digit split by point,for example:255.255.255.0</translation>
        </message>
        <message>
            <source>Preview Card mac must be six digit split by colon,for example:ca:34:3d:85:8e:2b</source>
            <translation>Preview Card mac must be six digit split by colon,for example:ca:34:3d:85:8e:2b</translation>
        </message>
        <message>
            <source> The network segments of the two network ports cannot be the same.</source>
            <translation> The network segments of the two network ports cannot be the same.</translation>
        </message>
        <message>
            <source>Control Card IP set succeed，it's need to reboot to apply this changes。</source>
            <translation>Control Card IP set succeed，it's need to reboot to apply this changes。</translation>
        </message>
        <message>
            <source>Preview Card IP set succeed，do yout want to connect now？</source>
            <translation>Preview Card IP set succeed，do yout want to connect now？</translation>
        </message>
        <message>
            <source>Are you sure to set “Matrix netword setting” to default？</source>
            <translation>Are you sure to set “Matrix netword setting” to default？</translation>
        </message>
        <message>
            <source>Are you sure to set “Preview Card netword setting” to default？</source>
            <translation>Are you sure to set “Preview Card netword setting” to default？</translation>
        </message>
        <message>
            <source>Control Card IP:</source>
            <translation>Control Card IP:</translation>
        </message>
        <message>
            <source>Control Card Port:</source>
            <translation>Control Card Port:</translation>
        </message>
        <message>
            <source>Control Card Gateway:</source>
            <translation>Control Card Gateway:</translation>
        </message>
        <message>
            <source>Control Card mask:</source>
            <translation>Control Card mask:</translation>
        </message>
        <message>
            <source>Control Card IP 2:</source>
            <translation>Control Card IP 2:</translation>
        </message>
        <message>
            <source>Control Card Gateway 2:</source>
            <translation>Control Card Gateway 2:</translation>
        </message>
        <message>
            <source>Control Card mask 2:</source>
            <translation>Control Card mask 2:</translation>
        </message>
        <message>
            <source>Browse Card IP:  </source>
            <translation>Browse Card IP:  </translation>
        </message>
        <message>
            <source>Browse Card Port:  </source>
            <translation>Browse Card Port:  </translation>
        </message>
        <message>
            <source>Browse Card Gateway:  </source>
            <translation>Browse Card Gateway:  </translation>
        </message>
        <message>
            <source>Browse Card mask:  </source>
            <translation>Browse Card mask:  </translation>
        </message>
    </context>
    <context>
        <name>CDlgUserLimitSet</name>
        <message>
            <source>Limit setting</source>
            <translation>Limit setting</translation>
        </message>
        <message>
            <source>Limit list</source>
            <translation>Limit list</translation>
        </message>
        <message>
            <source>Input port</source>
            <translation>Input Port</translation>
        </message>
        <message>
            <source>Output port</source>
            <translation>Output Port</translation>
        </message>
        <message>
            <source>All(limit list)</source>
            <translation>All(limit list)</translation>
        </message>
        <message>
            <source>All(Input port)</source>
            <translation>All(Input port)</translation>
        </message>
        <message>
            <source>All(Output port)</source>
            <translation>All(Output port)</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Cancel All</source>
            <translation>Cancel All</translation>
        </message>
        <message>
            <source>All(Limit list)</source>
            <translation>All(Limit list)</translation>
        </message>
        <message>
            <source>Cancel All(Input)</source>
            <translation>Cancel All(Input)</translation>
        </message>
        <message>
            <source>All(Input Signal)</source>
            <translation>All(Input Signal)</translation>
        </message>
        <message>
            <source>Cancel All(Output)</source>
            <translation>Cancel All(Output)</translation>
        </message>
        <message>
            <source>All(Output Signal)</source>
            <translation>All(Output Signal)</translation>
        </message>
        <message>
            <source>拼接设置</source>
            <translation>Splicing Setting</translation>
        </message>
        <message>
            <source>拼接字幕</source>
            <translation>Splice Caption</translation>
        </message>
        <message>
            <source>底图设置</source>
            <translation>Base map Setting</translation>
        </message>
        <message>
            <source>拼接预案设置</source>
            <translation>Splicing Plan Setting</translation>
        </message>
        <message>
            <source>拼接预案调用</source>
            <translation>Splicing Lnvoke plan</translation>
        </message>
        <message>
            <source>拼接窗口操作</source>
            <translation>Splicing window operation</translation>
        </message>
        <message>
            <source>矩阵切换</source>
            <translation>Matrix switching</translation>
        </message>
        <message>
            <source>矩阵预案设置</source>
            <translation>Matrix Plan Setting</translation>
        </message>
        <message>
            <source>矩阵预案调用</source>
            <translation>Matrix Lnvoke plan</translation>
        </message>
        <message>
            <source>中控设置</source>
            <translation>Central control setting</translation>
        </message>
        <message>
            <source>工程管理</source>
            <translation>Engineering Management</translation>
        </message>
        <message>
            <source>端口设置</source>
            <translation>Port setting</translation>
        </message>
        <message>
            <source>用户管理</source>
            <translation>User Management</translation>
        </message>
        <message>
            <source>拼接墙1</source>
            <translation>Screen Wall 1</translation>
        </message>
        <message>
            <source>拼接墙2</source>
            <translation>Screen Wall 2</translation>
        </message>
        <message>
            <source>拼接墙3</source>
            <translation>Screen Wall 3</translation>
        </message>
        <message>
            <source>拼接墙4</source>
            <translation>Screen Wall 4</translation>
        </message>
        <message>
            <source>拼接墙5</source>
            <translation>Screen Wall 5</translation>
        </message>
    </context>
    <context>
        <name>CDlgUserManagement</name>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
        <message>
            <source>User Manager</source>
            <translation>User Manager</translation>
        </message>
        <message>
            <source>User list</source>
            <translation>User List</translation>
        </message>
        <message>
            <source>User name</source>
            <translation>Username</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>User Manage</source>
            <translation>User Management</translation>
        </message>
        <message>
            <source>repeat</source>
            <translation>Repeat</translation>
        </message>
        <message>
            <source>Password：</source>
            <translation>Password:</translation>
        </message>
        <message>
            <source>User name：</source>
            <translation>Username:</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Limit</source>
            <translation>Limit</translation>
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
            <source>Quit</source>
            <translation>Quit</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>Repeat</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>User manage</source>
            <translation>User manage</translation>
        </message>
        <message>
            <source>Please input user name</source>
            <translation>Please input user name</translation>
        </message>
        <message>
            <source>User admin cannot change limit！</source>
            <translation>User admin cannot change limit！</translation>
        </message>
        <message>
            <source>The password is no the same as last one, please retype！</source>
            <translation>The password is no the same as last one, please retype！</translation>
        </message>
        <message>
            <source>User Already Exists!</source>
            <translation>User Already Exists!</translation>
        </message>
        <message>
            <source>Change Succeed!</source>
            <translation>Change Succeed!</translation>
        </message>
        <message>
            <source>Add user succeed!</source>
            <translation>Add user succeed!</translation>
        </message>
        <message>
            <source>Change Failed , No device Connected!</source>
            <translation>Change Failed , No device Connected!</translation>
        </message>
        <message>
            <source>User ADMIN cannot delete！</source>
            <translation>User ADMIN cannot delete！</translation>
        </message>
        <message>
            <source>Delete Succeed！</source>
            <translation>Delete Succeed！</translation>
        </message>
        <message>
            <source>The user delete is not exists, please selelct again</source>
            <translation>The user delete is not exists, please selelct again</translation>
        </message>
        <message>
            <source>Change Failed!</source>
            <translation>Change Failed!</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>Tip</translation>
        </message>
    </context>
    <context>
        <name>CDlgLogin</name>
        <message>
            <source>Login</source>
            <translation>Login</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>Username</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>Remember me</source>
            <translation>Remember me</translation>
        </message>
        <message>
            <source>Offline</source>
            <translation>Offline</translation>
        </message>
        <message>
            <source>Please input user name</source>
            <translation>Please input user name</translation>
        </message>
        <message>
            <source>Username or password is too long</source>
            <translation>Username or password is too long</translation>
        </message>
        <message>
            <source>Logging in...</source>
            <translation>Logging in...</translation>
        </message>
        <message>
            <source>Unable to connect to device!</source>
            <translation>Unable to connect to device!</translation>
        </message>
        <message>
            <source>Wrong username or password!</source>
            <translation>Wrong username or password!</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Last project (</source>
            <translation>Last project (</translation>
        </message>
        <message>
            <source>) cannot find, opened default replace!</source>
            <translation>) cannot find, opened default replace!</translation>
        </message>
        <message>
            <source>CompanyWebsite</source>
            <translation>https://www.example.com/</translation>
        </message>
    </context>
    <context>
        <name>CDlgLoginSetting</name>
        <message>
            <source>Form</source>
            <translation>Form</translation>
        </message>
        <message>
            <source>Device IP:</source>
            <translation>IP Address:</translation>
        </message>
        <message>
            <source>Port:</source>
            <translation>Port:</translation>
        </message>
        <message>
            <source>192.168.1.190</source>
            <translation>192.168.1.190</translation>
        </message>
        <message>
            <source>6666</source>
            <translation>6666</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>CDlgInputPWD</name>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
        <message>
            <source>Password:</source>
            <translation>Password:</translation>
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
            <source>During the firmware upgrade process, please do not perform other operations(Poll plan, hot plug card etc).</source>
            <translation>During the firmware upgrade process, please do not perform other operations(Poll plan, hot plug card etc).</translation>
        </message>
        <message>
            <source>Please input administrator's password</source>
            <translation>Please input administrator's password</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Password error, please retype!</source>
            <translation>Password error, please retype!</translation>
        </message>
    </context>
    <context>
        <name>CSceneOpenWindow</name>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>No more windows can be opened on this wall (288 at most).</source>
            <translation>No more windows can be opened on this wall (288 at most).</translation>
        </message>
    </context>
    <context>
        <name>COutputGraphicsItem</name>
        <message>
            <source>Screen Status：[On]</source>
            <translation>Screen Status：[On]</translation>
        </message>
        <message>
            <source>Current Channel: VGA</source>
            <translation>Current Channel: VGA</translation>
        </message>
        <message>
            <source>SimSun</source>
            <translation>SimSun</translation>
        </message>
    </context>
    <context>
        <name>CDlgColorBoard</name>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
        <message>
            <source>Color Setting</source>
            <translation>Color Setting</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
    </context>
    <context>
        <name>CBtnSlideSwitch</name>
        <message>
            <source>Show</source>
            <translation>Show</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>Hide</translation>
        </message>
    </context>
    <context>
        <name>CDlgInputSignalSet</name>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Charactor color setting</source>
            <translation>Character color setting</translation>
        </message>
        <message>
            <source>Set</source>
            <translation>Set</translation>
        </message>
        <message>
            <source>R: </source>
            <translation>R: </translation>
        </message>
        <message>
            <source>G: </source>
            <translation>G: </translation>
        </message>
        <message>
            <source>B: </source>
            <translation>B: </translation>
        </message>
        <message>
            <source>Charactor size</source>
            <translation>Character size</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>Width:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>Height:</translation>
        </message>
        <message>
            <source>Charactor position</source>
            <translation>Character position</translation>
        </message>
        <message>
            <source>X:</source>
            <translation>X:</translation>
        </message>
        <message>
            <source>Y:</source>
            <translation>Y:</translation>
        </message>
        <message>
            <source>Display status</source>
            <translation>Display status</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Input signal charactor setting</source>
            <translation>Input signal character setting</translation>
        </message>
        <message>
            <source>background-color: rgb(%1,%2,%3)</source>
            <translation>background-color: rgb(%1,%2,%3)</translation>
        </message>
    </context>
    <context>
        <name>CDlgInputSignalCharInfo</name>
        <message>
            <source>Station Mark(%1)</source>
            <translation>Station Mark(%1)</translation>
        </message>
        <message>
            <source>Text Setting</source>
            <translation>Text Setting</translation>
        </message>
        <message>
            <source>Content</source>
            <translation>Content</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Font</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Size</translation>
        </message>
        <message>
            <source>B</source>
            <translation>B</translation>
        </message>
        <message>
            <source>I</source>
            <translation>I</translation>
        </message>
        <message>
            <source>U</source>
            <translation>U</translation>
        </message>
        <message>
            <source>Upload Content</source>
            <translation>Upload Content</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>Image path</source>
            <translation>Image path</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Browse</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Upload</translation>
        </message>
        <message>
            <source>Display Setting</source>
            <translation>Display Setting</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Display</translation>
        </message>
        <message>
            <source>speed</source>
            <translation>Speed</translation>
        </message>
        <message>
            <source>0</source>
            <translation>0</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Direction</translation>
        </message>
        <message>
            <source>&lt;</source>
            <translation>&lt;</translation>
        </message>
        <message>
            <source>&gt;</source>
            <translation>&gt;</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>Horizontal</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Vertical</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>BG-Color</source>
            <translation>BG-Color</translation>
        </message>
        <message>
            <source>Erase</source>
            <translation>Erase</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>字符过大,无法响应请求</source>
            <translation>The characters are too large to respond to the request</translation>
        </message>
        <message>
            <source>请选择图片路径</source>
            <translation>Please select a path</translation>
        </message>
        <message>
            <source>支持图片文件 (*.bmp *.png *.jpg *.jpeg *.tga *.tiff);; 所有文件(*.*);;</source>
            <translation>Support image files (*.bmp *.png *.jpg *.jpeg *.tga *.tiff);; all files (*.*);;</translation>
        </message>
    </context>
    <context>
        <name>COneBitPicture</name>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>The picture cannot be read or saved, nothing was sent!</source>
            <translation>The picture cannot be read or saved, nothing was sent!</translation>
        </message>
    </context>
    <context>
        <name>CDlgSpliceCaptionSetting</name>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
        <message>
            <source>Subtitle Set</source>
            <translation>Subtitle Set</translation>
        </message>
        <message>
            <source>Splicing Subtitle Setting</source>
            <translation>Splicing Subtitle Setting</translation>
        </message>
        <message>
            <source>Current Screen</source>
            <translation>Current Screen</translation>
        </message>
        <message>
            <source>Screen</source>
            <translation>Screen</translation>
        </message>
        <message>
            <source>Screen wall setting</source>
            <translation>Screen wall setting</translation>
        </message>
        <message>
            <source>Subtitle text setting</source>
            <translation>Subtitle text setting</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>Image</translation>
        </message>
        <message>
            <source>Display Setting</source>
            <translation>Display Setting</translation>
        </message>
        <message>
            <source>Real time</source>
            <translation>Real time</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>Display</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>Content</source>
            <translation>Content</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>Font</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Size</translation>
        </message>
        <message>
            <source>Erase</source>
            <translation>Erase</translation>
        </message>
        <message>
            <source>Upload Content</source>
            <translation>Upload Content</translation>
        </message>
        <message>
            <source>Image path</source>
            <translation>Image path</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>Browse</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>Upload</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>Speed</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>Direction</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>Horizontal</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Vertical</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>Color</translation>
        </message>
        <message>
            <source>BG-Color</source>
            <translation>BG-Color</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>Position X</source>
            <translation>Position X</translation>
        </message>
        <message>
            <source>Position Y</source>
            <translation>Position Y</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Sync to device</source>
            <translation>Sync to device</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Scrolling Length</source>
            <translation>Scrolling Length</translation>
        </message>
        <message>
            <source>B</source>
            <translation>B</translation>
        </message>
        <message>
            <source>I</source>
            <translation>I</translation>
        </message>
        <message>
            <source>U</source>
            <translation>U</translation>
        </message>
        <message>
            <source>&lt;</source>
            <translation>&lt;</translation>
        </message>
        <message>
            <source>&gt;</source>
            <translation>&gt;</translation>
        </message>
        <message>
            <source>0</source>
            <translation>0</translation>
        </message>
        <message>
            <source>请选择图片路径</source>
            <translation>Please select a path</translation>
        </message>
        <message>
            <source>支持图片文件 (*.bmp *.png *.jpg *.jpeg *.tga *.tiff);; 所有文件(*.*);;</source>
            <translation>Support image files (*.bmp *.png *.jpg *.jpeg *.tga *.tiff);; all files (*.*);;</translation>
        </message>
    </context>
</TS>
