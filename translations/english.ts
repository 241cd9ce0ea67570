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
            <translation>Baudrate:</translation>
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
            <translation>background-img uploading, please wait:</translation>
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
        <message>
            <source>The user manual is not installed.</source>
            <translation>The user manual is not installed.</translation>
        </message>
        <message>
            <source>The project was not saved: %1.</source>
            <translation>The project was not saved: %1.</translation>
        </message>
        <message>
            <source>Part of the project was not saved: %1.</source>
            <translation>Part of the project was not saved: %1.</translation>
        </message>
        <message>
            <source>Quit anyway? The changes will be lost.</source>
            <translation>Quit anyway? The changes will be lost.</translation>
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
            <source>Monday</source>
            <translation>Monday</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>Tuesday</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>Wednesday</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>Thursday</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>Friday</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>Saturday</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>Sunday</translation>
        </message>
        <message>
            <source>%1(%2-%3)</source>
            <translation>%1(%2-%3)</translation>
        </message>
        <message>
            <source>The patrol plan must &gt;=%1</source>
            <translation>The patrol plan must &gt;=%1</translation>
        </message>
        <message>
            <source>Cannot save too mush plans to database!</source>
            <translation>Cannot save too mush plans to database!</translation>
        </message>
        <message>
            <source>Cannot save delay seconds with too many digits to database!</source>
            <translation>Cannot save delay seconds with too many digits to database!</translation>
        </message>
        <message>
            <source>Original Date Time is not Valid.</source>
            <translation>Original Date Time is not Valid.</translation>
        </message>
        <message>
            <source>End time must be ≥2min after start.</source>
            <translation>End time must be ≥2min after start.</translation>
        </message>
        <message>
            <source>End time must be after start time (no cross-day).</source>
            <translation>End time must be after start time (no cross-day).</translation>
        </message>
        <message>
            <source>Original Date Time is not valid. Reset.</source>
            <translation>Original Date Time is not valid. Reset.</translation>
        </message>
        <message>
            <source>Names cannot contain &lt;, &gt; or control characters.</source>
            <translation>Names cannot contain &lt;, &gt; or control characters.</translation>
        </message>
        <message>
            <source>Open Project File Error!SoftWare will exit!</source>
            <translation>Open Project File Error!SoftWare will exit!</translation>
        </message>
        <message>
            <source>Project file haven't write permission!Do you want to modify the permission to be writable?Or Software will open it read-only, and changes cannot be saved!</source>
            <translation>Project file haven't write permission!Do you want to modify the permission to be writable?Or Software will open it read-only, and changes cannot be saved!</translation>
        </message>
        <message>
            <source>modify the permission fail!The project opens read-only, and changes cannot be saved!</source>
            <translation>modify the permission fail!The project opens read-only, and changes cannot be saved!</translation>
        </message>
        <message>
            <source>The project opens read-only and cannot be saved: %1!</source>
            <translation>The project opens read-only and cannot be saved: %1!</translation>
        </message>
        <message>
            <source>The project file is in use by another program:</source>
            <translation>The project file is in use by another program:</translation>
        </message>
        <message>
            <source>The console waits until it is free. Cancel opens it read-only, and changes cannot be saved.</source>
            <translation>The console waits until it is free. Cancel opens it read-only, and changes cannot be saved.</translation>
        </message>
        <message>
            <source>The project cannot be read: %1.</source>
            <translation>The project cannot be read: %1.</translation>
        </message>
        <message>
            <source>Make the file writable (answer Yes at the next start) so that the console can roll the interrupted save back.</source>
            <translation>Make the file writable (answer Yes at the next start) so that the console can roll the interrupted save back.</translation>
        </message>
        <message>
            <source>Until then its walls, windows and users cannot be shown, and an offline login is not possible.</source>
            <translation>Until then its walls, windows and users cannot be shown, and an offline login is not possible.</translation>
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
            <translation>Not Received '&lt;Port/StartScanning&gt;' Before Received '&lt;Port/StopScanning&gt;', Command is not complete.</translation>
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
        <message>
            <source>Poll setting</source>
            <translation>Poll setting</translation>
        </message>
        <message>
            <source>Single polling plan</source>
            <translation>Single polling plan</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Plan name</source>
            <translation>Plan name</translation>
        </message>
        <message>
            <source>Planing Delay Time(S)</source>
            <translation>Planing Delay Time(S)</translation>
        </message>
        <message>
            <source>Check All</source>
            <translation>Check All</translation>
        </message>
        <message>
            <source>Slideshow Mode
(Use Space,Up,Down to control)</source>
            <translation>Slideshow Mode
(Use Space,Up,Down to control)</translation>
        </message>
        <message>
            <source>interval：</source>
            <translation>interval:</translation>
        </message>
        <message>
            <source>Seconds</source>
            <translation>Seconds</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Multiple scheduled polling plans</source>
            <translation>Multiple scheduled polling plans</translation>
        </message>
        <message>
            <source>Check Selected</source>
            <translation>Check Selected</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Cycles time(S)</source>
            <translation>Cycles time(S)</translation>
        </message>
        <message>
            <source>Open slide mode</source>
            <translation>Open slide mode</translation>
        </message>
        <message>
            <source>Interval: </source>
            <translation>Interval: </translation>
        </message>
        <message>
            <source>S</source>
            <translation>S</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Mode</translation>
        </message>
        <message>
            <source>Plans</source>
            <translation>Plans</translation>
        </message>
        <message>
            <source>Range</source>
            <translation>Range</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Device is not connected, cannot polled, please connect device.</source>
            <translation>Device is not connected, cannot polled, please connect device.</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>Daily</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Weekly</translation>
        </message>
        <message>
            <source>Once</source>
            <translation>Once</translation>
        </message>
        <message>
            <source>Start: %3
End: %4</source>
            <translation>Start: %3
End: %4</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>A copy of the device's data is running, the tour cannot start until it has finished!</source>
            <translation>A copy of the device's data is running, the tour cannot start until it has finished!</translation>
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
            <translation>IP address:</translation>
        </message>
        <message>
            <source>Port：</source>
            <translation>Port:</translation>
        </message>
        <message>
            <source>Gateway：</source>
            <translation>Gateway:</translation>
        </message>
        <message>
            <source>Mask：</source>
            <translation>Mask:</translation>
        </message>
        <message>
            <source>Mac：</source>
            <translation>Mac:</translation>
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
            <translation>Control Card port must between 2000 and 60000, please retype</translation>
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
            <translation>Preview Card port must between 2000 and 60000, please retype</translation>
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
            <translation>Control Card IP set succeed, it's need to reboot to apply this changes.</translation>
        </message>
        <message>
            <source>Preview Card IP set succeed，do yout want to connect now？</source>
            <translation>Preview Card IP set succeed, do yout want to connect now?</translation>
        </message>
        <message>
            <source>Are you sure to set “Matrix netword setting” to default？</source>
            <translation>Are you sure to set "Matrix netword setting" to default?</translation>
        </message>
        <message>
            <source>Are you sure to set “Preview Card netword setting” to default？</source>
            <translation>Are you sure to set "Preview Card netword setting" to default?</translation>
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
            <translation>User admin cannot change limit!</translation>
        </message>
        <message>
            <source>The password is no the same as last one, please retype！</source>
            <translation>The password is no the same as last one, please retype!</translation>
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
            <translation>User ADMIN cannot delete!</translation>
        </message>
        <message>
            <source>Delete Succeed！</source>
            <translation>Delete Succeed!</translation>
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
        <message>
            <source>User %1 has no rights in this project!</source>
            <translation>User %1 has no rights in this project!</translation>
        </message>
        <message>
            <source>The project cannot be read!</source>
            <translation>The project cannot be read!</translation>
        </message>
        <message>
            <source>The project's users cannot be read: %1.</source>
            <translation>The project's users cannot be read: %1.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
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
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Control Card IP address must be four digit split by point, for example: 192.168.1.190</source>
            <translation>Control Card IP address must be four digit split by point, for example: 192.168.1.190</translation>
        </message>
        <message>
            <source>Control Card port must between 1 and 65535，please retype</source>
            <translation>Control Card port must between 1 and 65535, please retype</translation>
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
        <name>COutputGraphicsItem</name>
        <message>
            <source>Screen Status：[On]</source>
            <translation>Screen Status:[On]</translation>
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
        <name>CSceneDirectConnect</name>
        <message>
            <source>PowerOn</source>
            <translation>PowerOn</translation>
        </message>
        <message>
            <source>PowerOff</source>
            <translation>PowerOff</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Open Project File Error!SoftWare will exit!</source>
            <translation>Open Project File Error!SoftWare will exit!</translation>
        </message>
    </context>
    <context>
        <name>CItemDirectConnect</name>
        <message>
            <source>%1:[%2]</source>
            <translation>%1:[%2]</translation>
        </message>
        <message>
            <source>SimSun</source>
            <translation>SimSun</translation>
        </message>
    </context>
    <context>
        <name>CWarnScan</name>
        <message>
            <source>%1端口%2 温度达到%3°C</source>
            <translation>%1port %2 temprate:%3°C</translation>
        </message>
        <message>
            <source>输入</source>
            <translation>In</translation>
        </message>
        <message>
            <source>输出</source>
            <translation>Output</translation>
        </message>
    </context>
    <context>
        <name>CAboutDialog</name>
        <message>
            <source>About</source>
            <translation>About</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>Software</translation>
        </message>
        <message>
            <source>Version: %1</source>
            <translation>Version:%1</translation>
        </message>
        <message>
            <source>Release Date:%1</source>
            <translation>Release Date: %1</translation>
        </message>
        <message>
            <source>company name</source>
            <translation>Example Company</translation>
        </message>
        <message>
            <source>Web:</source>
            <translation>Web:</translation>
        </message>
        <message>
            <source>CompanyWebsite</source>
            <translation>https://www.example.com/</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>Device</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>Version</translation>
        </message>
        <message>
            <source>Temperature</source>
            <translation>Temperature</translation>
        </message>
        <message>
            <source>Audio Channel</source>
            <translation>Audio Channel</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolution</translation>
        </message>
        <message>
            <source>Release Date</source>
            <translation>Release Date</translation>
        </message>
    </context>
    <context>
        <name>CDataHelpDocumentNavigation</name>
        <message>
            <source>通讯配置</source>
            <translation>Connect Config</translation>
        </message>
        <message>
            <source>连接</source>
            <translation>Connect</translation>
        </message>
        <message>
            <source>断开</source>
            <translation>Disconnect</translation>
        </message>
        <message>
            <source>打开工程</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>导出工程</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>保存</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>Exit</translation>
        </message>
        <message>
            <source>视频</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>串口正</source>
            <translation>Positive serial</translation>
        </message>
        <message>
            <source>串口反</source>
            <translation>Negative Serial</translation>
        </message>
        <message>
            <source>红外正</source>
            <translation>Positive Infrared</translation>
        </message>
        <message>
            <source>红外反</source>
            <translation>Negative Infraared</translation>
        </message>
        <message>
            <source>串口红外</source>
            <translation>Serial Infrared</translation>
        </message>
        <message>
            <source>所有</source>
            <translation>All</translation>
        </message>
        <message>
            <source>预切</source>
            <translation>Pre-switch</translation>
        </message>
        <message>
            <source>矩阵轮巡</source>
            <translation>Matrix poll</translation>
        </message>
        <message>
            <source>预切设置</source>
            <translation>Pre-Switch Setting</translation>
        </message>
        <message>
            <source>全局分区</source>
            <translation>Global group</translation>
        </message>
        <message>
            <source>矩阵预案</source>
            <translation>Matrix plan</translation>
        </message>
        <message>
            <source>分区联动</source>
            <translation>Group linkage</translation>
        </message>
        <message>
            <source>矩阵右键功能列表</source>
            <translation>Matrix right-click function list</translation>
        </message>
        <message>
            <source>切换预切信号</source>
            <translation>Switch Preview Signal</translation>
        </message>
        <message>
            <source>取消预切</source>
            <translation>Cancel Preview Signal</translation>
        </message>
        <message>
            <source>无信号输入</source>
            <translation>No Input</translation>
        </message>
        <message>
            <source>图形测试模式</source>
            <translation>Test mode</translation>
        </message>
        <message>
            <source>复制EDID</source>
            <translation>Copy EDID</translation>
        </message>
        <message>
            <source>重命名</source>
            <translation>Rename</translation>
        </message>
        <message>
            <source>关闭端口</source>
            <translation>Close Port</translation>
        </message>
        <message>
            <source>属性</source>
            <translation>Attribute</translation>
        </message>
        <message>
            <source>信号调整</source>
            <translation>Signal Adjustment</translation>
        </message>
        <message>
            <source>字体设置</source>
            <translation>Font Settings</translation>
        </message>
        <message>
            <source>背景颜色设置</source>
            <translation>Background Color Setting</translation>
        </message>
        <message>
            <source>音频开</source>
            <translation>Turn on Audio</translation>
        </message>
        <message>
            <source>音频关</source>
            <translation>Turn off Audio</translation>
        </message>
        <message>
            <source>新建分区</source>
            <translation>New Partition</translation>
        </message>
        <message>
            <source>恢复出厂设置</source>
            <translation>Restore Factory Setting</translation>
        </message>
        <message>
            <source>拼接</source>
            <translation>Splicing</translation>
        </message>
        <message>
            <source>视频轮巡(普通版本)</source>
            <translation>Voide poll</translation>
        </message>
        <message>
            <source>拼接预案轮巡</source>
            <translation>Plan poll</translation>
        </message>
        <message>
            <source>拼接字幕</source>
            <translation>Splice Caption</translation>
        </message>
        <message>
            <source>底图</source>
            <translation>Base map</translation>
        </message>
        <message>
            <source>拼接墙1-5</source>
            <translation>Screen Wall 1-5</translation>
        </message>
        <message>
            <source>拼接墙操作</source>
            <translation>Video Wall Operation</translation>
        </message>
        <message>
            <source>拼接预案</source>
            <translation>Splice plan</translation>
        </message>
        <message>
            <source>开窗</source>
            <translation>New Window</translation>
        </message>
        <message>
            <source>拼接墙虚拟屏缩放</source>
            <translation>Video wall virtual screen scaling</translation>
        </message>
        <message>
            <source>拼接墙虚拟屏行列</source>
            <translation>Video wall virtual screen ranks</translation>
        </message>
        <message>
            <source>开窗方式</source>
            <translation>window opening</translation>
        </message>
        <message>
            <source>开窗的窗口-应用</source>
            <translation>Windowed Window - Application</translation>
        </message>
        <message>
            <source>开窗的窗口-最大化</source>
            <translation>Windowed window - maximized</translation>
        </message>
        <message>
            <source>开窗的窗口-还原</source>
            <translation>Windowed windows - restore</translation>
        </message>
        <message>
            <source>开窗的窗口-缩放</source>
            <translation>Windowed Window - Zoom</translation>
        </message>
        <message>
            <source>开窗的窗口-关闭</source>
            <translation>Windowed Window - Closed</translation>
        </message>
        <message>
            <source>开窗的窗口-右键功能列表</source>
            <translation>Window - right-click function list</translation>
        </message>
        <message>
            <source>图层置顶</source>
            <translation>Put the Lyer to the Top</translation>
        </message>
        <message>
            <source>图层置底</source>
            <translation>Put the Lyer to the Bottom</translation>
        </message>
        <message>
            <source>图层上移</source>
            <translation>Put the Layer UP</translation>
        </message>
        <message>
            <source>图层下移</source>
            <translation>Put the Layer Down</translation>
        </message>
        <message>
            <source>锁定位置</source>
            <translation>Lock the Position</translation>
        </message>
        <message>
            <source>缩放到单个屏</source>
            <translation>Zoom to a single screen</translation>
        </message>
        <message>
            <source>缩放到所占屏</source>
            <translation>Zoom to the screens</translation>
        </message>
        <message>
            <source>最大化所占屏</source>
            <translation>Maximize aall screens</translation>
        </message>
        <message>
            <source>所有窗口缩放到单个屏</source>
            <translation>All windows zoom to a single screen</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>关闭所有图层</source>
            <translation>Close all layers</translation>
        </message>
        <message>
            <source>窗口属性</source>
            <translation>Window Property</translation>
        </message>
        <message>
            <source>复制</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>粘贴</source>
            <translation>Paste</translation>
        </message>
        <message>
            <source>中控</source>
            <translation>Center Control</translation>
        </message>
        <message>
            <source>指令监控</source>
            <translation>Monitor</translation>
        </message>
        <message>
            <source>用户管理</source>
            <translation>User management</translation>
        </message>
        <message>
            <source>预览设置</source>
            <translation>Preview Setup</translation>
        </message>
        <message>
            <source>导出状态</source>
            <translation>Export Status</translation>
        </message>
        <message>
            <source>IP设置</source>
            <translation>IP Settings</translation>
        </message>
        <message>
            <source>切换用户</source>
            <translation>Change user</translation>
        </message>
        <message>
            <source>语言切换</source>
            <translation>Language</translation>
        </message>
        <message>
            <source>颜色设置</source>
            <translation>Colour Setting</translation>
        </message>
        <message>
            <source>输入台标</source>
            <translation>Station Mark</translation>
        </message>
        <message>
            <source>信号裁剪</source>
            <translation>Imge cropping</translation>
        </message>
        <message>
            <source>EDID</source>
            <translation>EDID</translation>
        </message>
        <message>
            <source>隐藏所有无视频的输入</source>
            <translation>Hide all no video input</translation>
        </message>
        <message>
            <source>IP卡设置</source>
            <translation>IP Card Settings</translation>
        </message>
        <message>
            <source>HDMI设置</source>
            <translation>HDMI input</translation>
        </message>
        <message>
            <source>HDbase设置</source>
            <translation>HDBaset setting</translation>
        </message>
        <message>
            <source>关于</source>
            <translation>About</translation>
        </message>
        <message>
            <source>帮助</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>连接设备</source>
            <translation>Connect</translation>
        </message>
        <message>
            <source>矩阵切换</source>
            <translation>Swicth</translation>
        </message>
        <message>
            <source>视频拼接</source>
            <translation>Splice</translation>
        </message>
        <message>
            <source>工具</source>
            <translation>Tools</translation>
        </message>
        <message>
            <source>系统设置</source>
            <translation>Setting</translation>
        </message>
        <message>
            <source>信号管理</source>
            <translation>Signal source mngement</translation>
        </message>
        <message>
            <source>视频拼接说明1</source>
            <translation>Video Stitching Instructions 1</translation>
        </message>
        <message>
            <source>视频拼接说明2</source>
            <translation>Video Stitching Instructions 2</translation>
        </message>
        <message>
            <source> Help</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Help</translation>
        </message>
    </context>
    <context>
        <name>ShowHelpArtboard</name>
        <message>
            <source>连接设备</source>
            <translation>Connect</translation>
        </message>
        <message>
            <source>通讯配置</source>
            <translation>Connect Config</translation>
        </message>
        <message>
            <source>连接</source>
            <translation>Connect</translation>
        </message>
        <message>
            <source>断开</source>
            <translation>Disconnect</translation>
        </message>
        <message>
            <source>打开工程</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>导出工程</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>保存</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>Exit</translation>
        </message>
        <message>
            <source>矩阵切换</source>
            <translation>Swicth</translation>
        </message>
        <message>
            <source>视频</source>
            <translation>Video</translation>
        </message>
        <message>
            <source>串口正</source>
            <translation>Positive serial</translation>
        </message>
        <message>
            <source>串口反</source>
            <translation>Negative Serial</translation>
        </message>
        <message>
            <source>红外正</source>
            <translation>Positive Infrared</translation>
        </message>
        <message>
            <source>红外反</source>
            <translation>Negative Infraared</translation>
        </message>
        <message>
            <source>串口红外</source>
            <translation>Serial Infrared</translation>
        </message>
        <message>
            <source>所有</source>
            <translation>All</translation>
        </message>
        <message>
            <source>预切</source>
            <translation>Pre-switch</translation>
        </message>
        <message>
            <source>矩阵轮巡</source>
            <translation>Matrix poll</translation>
        </message>
        <message>
            <source>预切设置</source>
            <translation>Pre-Switch Setting</translation>
        </message>
        <message>
            <source>全局分区</source>
            <translation>Global group</translation>
        </message>
        <message>
            <source>矩阵预案</source>
            <translation>Matrix plan</translation>
        </message>
        <message>
            <source>分区联动</source>
            <translation>Group linkage</translation>
        </message>
        <message>
            <source>矩阵右键功能列表</source>
            <translation>Matrix right-click function list</translation>
        </message>
        <message>
            <source>切换预切信号-MR</source>
            <translation>Switch Preview Signal-MR</translation>
        </message>
        <message>
            <source>取消预切-MR</source>
            <translation>Cancel Preview Signal-MR</translation>
        </message>
        <message>
            <source>无信号输入-MR</source>
            <translation>No Input-MR</translation>
        </message>
        <message>
            <source>图形测试模式-MR</source>
            <translation>Test mode-MR</translation>
        </message>
        <message>
            <source>复制EDID-MR</source>
            <translation>Copy EDID-MR</translation>
        </message>
        <message>
            <source>重命名-MR</source>
            <translation>Rename-MR</translation>
        </message>
        <message>
            <source>关闭端口-MR</source>
            <translation>Close Port-MR</translation>
        </message>
        <message>
            <source>属性-MR</source>
            <translation>Attribute-MR</translation>
        </message>
        <message>
            <source>信号调整-MR</source>
            <translation>Signal Adjustment-MR</translation>
        </message>
        <message>
            <source>字体设置-MR</source>
            <translation>Font Settings-MR</translation>
        </message>
        <message>
            <source>背景颜色设置-MR</source>
            <translation>Background Color Setting-MR</translation>
        </message>
        <message>
            <source>音频开-MR</source>
            <translation>Turn on Audio-MR</translation>
        </message>
        <message>
            <source>音频关-MR</source>
            <translation>Turn off Audio-MR</translation>
        </message>
        <message>
            <source>新建分区-MR</source>
            <translation>New Partition-MR</translation>
        </message>
        <message>
            <source>分区联动-MR</source>
            <translation>Group linkage-MR</translation>
        </message>
        <message>
            <source>恢复出厂设置-MR</source>
            <translation>Restore Factory Setting-MR</translation>
        </message>
        <message>
            <source>视频拼接说明1</source>
            <translation>Video Stitching Instructions 1</translation>
        </message>
        <message>
            <source>视频拼接说明2</source>
            <translation>Video Stitching Instructions 2</translation>
        </message>
        <message>
            <source>拼接</source>
            <translation>Splicing</translation>
        </message>
        <message>
            <source>视频轮巡(普通版本)</source>
            <translation>Voide poll</translation>
        </message>
        <message>
            <source>拼接预案轮巡</source>
            <translation>Plan poll</translation>
        </message>
        <message>
            <source>拼接字幕</source>
            <translation>Splice Caption</translation>
        </message>
        <message>
            <source>底图</source>
            <translation>Base map</translation>
        </message>
        <message>
            <source>拼接墙1-5</source>
            <translation>Screen Wall 1-5</translation>
        </message>
        <message>
            <source>拼接墙操作</source>
            <translation>Video Wall Operation</translation>
        </message>
        <message>
            <source>拼接预案</source>
            <translation>Splice plan</translation>
        </message>
        <message>
            <source>开窗</source>
            <translation>New Window</translation>
        </message>
        <message>
            <source>拼接墙虚拟屏缩放</source>
            <translation>Video wall virtual screen scaling</translation>
        </message>
        <message>
            <source>拼接墙虚拟屏行列</source>
            <translation>Video wall virtual screen ranks</translation>
        </message>
        <message>
            <source>开窗方式</source>
            <translation>window opening</translation>
        </message>
        <message>
            <source>开窗的窗口-应用</source>
            <translation>Windowed Window - Application</translation>
        </message>
        <message>
            <source>开窗的窗口-最大化</source>
            <translation>Windowed window - maximized</translation>
        </message>
        <message>
            <source>开窗的窗口-还原</source>
            <translation>Windowed windows - restore</translation>
        </message>
        <message>
            <source>开窗的窗口-缩放</source>
            <translation>Windowed Window - Zoom</translation>
        </message>
        <message>
            <source>开窗的窗口-关闭</source>
            <translation>Windowed Window - Closed</translation>
        </message>
        <message>
            <source>开窗的窗口-右键功能列表</source>
            <translation>Window - right-click function list</translation>
        </message>
        <message>
            <source>图层置顶-SR</source>
            <translation>Put the Lyer to the Top-SR</translation>
        </message>
        <message>
            <source>图层置底-SR</source>
            <translation>Put the Lyer to the Bottom-SR</translation>
        </message>
        <message>
            <source>图层上移-SR</source>
            <translation>Put the Layer UP-SR</translation>
        </message>
        <message>
            <source>图层下移-SR</source>
            <translation>Put the Layer Down-SR</translation>
        </message>
        <message>
            <source>锁定位置-SR</source>
            <translation>Lock the Position-SR</translation>
        </message>
        <message>
            <source>缩放到单个屏-SR</source>
            <translation>Zoom to a single screen-SR</translation>
        </message>
        <message>
            <source>缩放到所占屏-SR</source>
            <translation>Zoom to the screens-SR</translation>
        </message>
        <message>
            <source>最大化所占屏-SR</source>
            <translation>Maximize aall screens-SR</translation>
        </message>
        <message>
            <source>所有窗口缩放到单个屏-SR</source>
            <translation>All windows zoom to a single screen-SR</translation>
        </message>
        <message>
            <source>关闭-SR</source>
            <translation>Close-SR</translation>
        </message>
        <message>
            <source>关闭所有图层-SR</source>
            <translation>Close all layers-SR</translation>
        </message>
        <message>
            <source>窗口属性-SR</source>
            <translation>Window Property-SR</translation>
        </message>
        <message>
            <source>属性-SR</source>
            <translation>Attribute-SR</translation>
        </message>
        <message>
            <source>复制-SR</source>
            <translation>Copy-SR</translation>
        </message>
        <message>
            <source>粘贴-SR</source>
            <translation>Paste-SR</translation>
        </message>
        <message>
            <source>工具</source>
            <translation>Tools</translation>
        </message>
        <message>
            <source>中控</source>
            <translation>Center Control</translation>
        </message>
        <message>
            <source>指令监控</source>
            <translation>Monitor</translation>
        </message>
        <message>
            <source>系统设置</source>
            <translation>Setting</translation>
        </message>
        <message>
            <source>用户管理</source>
            <translation>User management</translation>
        </message>
        <message>
            <source>预览设置</source>
            <translation>Preview Setup</translation>
        </message>
        <message>
            <source>导出状态</source>
            <translation>Export Status</translation>
        </message>
        <message>
            <source>IP设置</source>
            <translation>IP Settings</translation>
        </message>
        <message>
            <source>切换用户</source>
            <translation>Change user</translation>
        </message>
        <message>
            <source>语言切换</source>
            <translation>Language</translation>
        </message>
        <message>
            <source>信号管理</source>
            <translation>Signal source mngement</translation>
        </message>
        <message>
            <source>重命名</source>
            <translation>Rename</translation>
        </message>
        <message>
            <source>属性</source>
            <translation>Attribute</translation>
        </message>
        <message>
            <source>信号调整</source>
            <translation>Signal Adjustment</translation>
        </message>
        <message>
            <source>颜色设置</source>
            <translation>Colour Setting</translation>
        </message>
        <message>
            <source>输入台标</source>
            <translation>Station Mark</translation>
        </message>
        <message>
            <source>信号裁剪</source>
            <translation>Imge cropping</translation>
        </message>
        <message>
            <source>无信号输入</source>
            <translation>No Input</translation>
        </message>
        <message>
            <source>图形测试模式</source>
            <translation>Test mode</translation>
        </message>
        <message>
            <source>EDID</source>
            <translation>EDID</translation>
        </message>
        <message>
            <source>隐藏所有无视频的输入</source>
            <translation>Hide all no video input</translation>
        </message>
        <message>
            <source>IP卡设置</source>
            <translation>IP Card Settings</translation>
        </message>
        <message>
            <source>HDMI设置</source>
            <translation>HDMI input</translation>
        </message>
        <message>
            <source>HDbase设置</source>
            <translation>HDBaset setting</translation>
        </message>
        <message>
            <source>恢复出厂设置</source>
            <translation>Restore Factory Setting</translation>
        </message>
        <message>
            <source>帮助</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>关于</source>
            <translation>About</translation>
        </message>
        <message>
            <source>视频拼接</source>
            <translation>Splice</translation>
        </message>
        <message>
            <source>无法识别</source>
            <translation>Unrecognized</translation>
        </message>
    </context>
    <context>
        <name>SelectDateTimeDialog</name>
        <message>
            <source>Monday</source>
            <translation>Monday</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>Tuesday</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>Wednesday</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>Thursday</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>Friday</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>Saturday</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>Sunday</translation>
        </message>
        <message>
            <source>Select Plans and Time</source>
            <translation>Select Plans and Time</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Plan name</source>
            <translation>Plan name</translation>
        </message>
        <message>
            <source>Delay time (s)</source>
            <translation>Delay time (s)</translation>
        </message>
        <message>
            <source>Once</source>
            <translation>Once</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>Daily</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Weekly</translation>
        </message>
        <message>
            <source>On Time (Once)</source>
            <translation>On Time (Once)</translation>
        </message>
        <message>
            <source>Off Time (Once)</source>
            <translation>Off Time (Once)</translation>
        </message>
        <message>
            <source>On Time (Daily)</source>
            <translation>On Time (Daily)</translation>
        </message>
        <message>
            <source>Off Time (Daily)</source>
            <translation>Off Time (Daily)</translation>
        </message>
        <message>
            <source>On Time</source>
            <translation>On Time</translation>
        </message>
        <message>
            <source>Off Time</source>
            <translation>Off Time</translation>
        </message>
        <message>
            <source>All</source>
            <translation>All</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>Confirm</translation>
        </message>
    </context>
    <context>
        <name>CDlgCenterControlSetting</name>
        <message>
            <source>Center Control Property</source>
            <translation>Middle Control Attribute</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Dele</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>All selete</source>
            <translation>All selete</translation>
        </message>
        <message>
            <source>指定端口</source>
            <translation>Designated Port</translation>
        </message>
        <message>
            <source>波特率</source>
            <translation>Baud Rate</translation>
        </message>
        <message>
            <source>序号</source>
            <translation>Serial Number</translation>
        </message>
        <message>
            <source>名称</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>发送的指令</source>
            <translation>Command Sent</translation>
        </message>
        <message>
            <source>指令类型</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>操作</source>
            <translation>Operate</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Cmd</source>
            <translation>Cmd</translation>
        </message>
        <message>
            <source>The name cannot be empty!</source>
            <translation>The name cannot be empty!</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
    </context>
    <context>
        <name>CItemTabWidgetoperate</name>
        <message>
            <source>Send</source>
            <translation>Send</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Dele</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>当前指令不是有效的十六进制</source>
            <translation>Invalid hex</translation>
        </message>
    </context>
    <context>
        <name>CDlgAddItemAndEdit</name>
        <message>
            <source>Form</source>
            <translation>Form</translation>
        </message>
        <message>
            <source>EditName</source>
            <translation>EditName</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Cmd</source>
            <translation>Cmd</translation>
        </message>
        <message>
            <source>URL</source>
            <translation>URL</translation>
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
            <source>Hex</source>
            <translation>Hex</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>无效的十六进制</source>
            <translation>Invalid hex</translation>
        </message>
        <message>
            <source>The name cannot be empty!</source>
            <translation>The name cannot be empty!</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
    </context>
    <context>
        <name>CDlgScreenGroupSetting</name>
        <message>
            <source>Out%1</source>
            <translation>Output%1</translation>
        </message>
        <message>
            <source>Close Echo</source>
            <translation>Close Echo</translation>
        </message>
        <message>
            <source>Open Echo</source>
            <translation>Open Echo</translation>
        </message>
        <message>
            <source>EMI TEST</source>
            <translation>EMI TEST</translation>
        </message>
        <message>
            <source>Eho setting</source>
            <translation>Echo setting</translation>
        </message>
        <message>
            <source>标准</source>
            <translation>Standard</translation>
        </message>
        <message>
            <source>非标准</source>
            <translation>Non-standard</translation>
        </message>
        <message>
            <source>Screen mapping setting</source>
            <translation>Screen mapping setting</translation>
        </message>
        <message>
            <source>Output channel list</source>
            <translation>Output channel list</translation>
        </message>
        <message>
            <source>拼接端口列表</source>
            <translation>Splice port list</translation>
        </message>
        <message>
            <source>Virtual screen</source>
            <translation>Virtual screen</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>Rows</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>Columns</translation>
        </message>
        <message>
            <source>Bezel Setting</source>
            <translation>Bezel Setting</translation>
        </message>
        <message>
            <source>X Space</source>
            <translation>X Space</translation>
        </message>
        <message>
            <source>Y Space</source>
            <translation>Y Space</translation>
        </message>
        <message>
            <source>Physical Screen</source>
            <translation>Physical Screen</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>Resolution</translation>
        </message>
        <message>
            <source>Port Delay</source>
            <translation>Port Delay</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>Screen Coordinate Position</source>
            <translation>Screen Coordinate Position</translation>
        </message>
        <message>
            <source>H Starting point</source>
            <translation>H Starting point</translation>
        </message>
        <message>
            <source>Screen Width</source>
            <translation>Screen Width</translation>
        </message>
        <message>
            <source>Auto calculation</source>
            <translation>Auto calculation</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Apply</translation>
        </message>
        <message>
            <source>V Starting point</source>
            <translation>V Starting point</translation>
        </message>
        <message>
            <source>Screen Height</source>
            <translation>Screen Height</translation>
        </message>
        <message>
            <source>Screen Mapping Setting(The normal user cannot set</source>
            <translation>Screen Mapping Setting(The normal user cannot set</translation>
        </message>
        <message>
            <source>Splice setting</source>
            <translation>Splice setting</translation>
        </message>
    </context>
    <context>
        <name>CTableWidgetScreenGroup</name>
        <message>
            <source>Output background color setting</source>
            <translation>Output background color setting</translation>
        </message>
        <message>
            <source>Test mode</source>
            <translation>Test mode</translation>
        </message>
    </context>
    <context>
        <name>CSceneOpenWindow</name>
        <message>
            <source>Rename</source>
            <translation>Rename</translation>
        </message>
        <message>
            <source>NewName：</source>
            <translation>NewName:</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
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
            <source>No more windows can be opened on this wall (288 at most).</source>
            <translation>No more windows can be opened on this wall (288 at most).</translation>
        </message>
    </context>
    <context>
        <name>CDlgInputReName</name>
        <message>
            <source> Input name cannot be empty!</source>
            <translation> Input name cannot be empty!</translation>
        </message>
    </context>
    <context>
        <name>CDlgMatrixPlanReName</name>
        <message>
            <source>The name cannot be empty!</source>
            <translation>The name cannot be empty!</translation>
        </message>
        <message>
            <source>The name is a duplication name, please rename again!</source>
            <translation>The name is a duplication name, please rename again!</translation>
        </message>
    </context>
    <context>
        <name>CDlgJointPlanReName</name>
        <message>
            <source>The name cannot be empty!</source>
            <translation>The name cannot be empty!</translation>
        </message>
        <message>
            <source>The name is a duplication name, please rename again!</source>
            <translation>The name is a duplication name, please rename again!</translation>
        </message>
    </context>
    <context>
        <name>CBaseDlgProperty</name>
        <message>
            <source>Property</source>
            <translation>Property</translation>
        </message>
        <message>
            <source>Port:</source>
            <translation>Port:</translation>
        </message>
        <message>
            <source>OutputName:</source>
            <translation>OutputName:</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>Type:</translation>
        </message>
        <message>
            <source>Resolution:</source>
            <translation>Resolution:</translation>
        </message>
        <message>
            <source>Temperature:</source>
            <translation>Temperature:</translation>
        </message>
        <message>
            <source>MCU Version:</source>
            <translation>MCU Version:</translation>
        </message>
        <message>
            <source>FPGA Version:</source>
            <translation>FPGA Version:</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>0</source>
            <translation>0</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel </source>
            <translation>Cancel </translation>
        </message>
        <message>
            <source>%1 ℃</source>
            <translation>%1 ℃</translation>
        </message>
    </context>
    <context>
        <name>CDlgInPropery</name>
        <message>
            <source>Input source name</source>
            <translation>Input source name</translation>
        </message>
        <message>
            <source>noinput</source>
            <translation>noinput</translation>
        </message>
    </context>
    <context>
        <name>CDlgMultiOutputProperty</name>
        <message>
            <source>Port</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>Output source name</source>
            <translation>Output Source Name</translation>
        </message>
        <message>
            <source>unknow</source>
            <translation>unknow</translation>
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
        <name>CDlgGraphicalTestMode</name>
        <message>
            <source>RGB stripe</source>
            <translation>RGB stripe</translation>
        </message>
        <message>
            <source>16 Gray Scales</source>
            <translation>16 Gray Scales</translation>
        </message>
        <message>
            <source>32 Gray Scales</source>
            <translation>32 Gray Scales</translation>
        </message>
        <message>
            <source>64 Gray Scales</source>
            <translation>64 Gray Scales</translation>
        </message>
        <message>
            <source>Red Grid</source>
            <translation>Red Grid</translation>
        </message>
        <message>
            <source>Green Grid</source>
            <translation>Green Grid</translation>
        </message>
        <message>
            <source>Blue Grid</source>
            <translation>Blue Grid</translation>
        </message>
        <message>
            <source>White Grid</source>
            <translation>White Grid</translation>
        </message>
        <message>
            <source>Horizon Scroll</source>
            <translation>Horizon Scroll</translation>
        </message>
        <message>
            <source>Vertical Scroll</source>
            <translation>Vertical Scroll</translation>
        </message>
        <message>
            <source>Pure Color</source>
            <translation>Pure Color</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>By pass</source>
            <translation>By pass</translation>
        </message>
        <message>
            <source>Test mode</source>
            <translation>Test mode</translation>
        </message>
        <message>
            <source>Graphical test mode [prot %1]  %2</source>
            <translation>Test mode [prot %1]  %2</translation>
        </message>
        <message>
            <source>Input</source>
            <translation>Input</translation>
        </message>
        <message>
            <source>Out</source>
            <translation>Output</translation>
        </message>
    </context>
    <context>
        <name>CDlgNoSignalOutput</name>
        <message>
            <source>RGB stripe</source>
            <translation>RGB stripe</translation>
        </message>
        <message>
            <source>16 Gray Scales</source>
            <translation>16 Gray Scales</translation>
        </message>
        <message>
            <source>32 Gray Scales</source>
            <translation>32 Gray Scales</translation>
        </message>
        <message>
            <source>64 Gray Scales</source>
            <translation>64 Gray Scales</translation>
        </message>
        <message>
            <source>Red Grid</source>
            <translation>Red Grid</translation>
        </message>
        <message>
            <source>Green Grid</source>
            <translation>Green Grid</translation>
        </message>
        <message>
            <source>Blue Grid</source>
            <translation>Blue Grid</translation>
        </message>
        <message>
            <source>White Grid</source>
            <translation>White Grid</translation>
        </message>
        <message>
            <source>Horizon Scroll</source>
            <translation>Horizon Scroll</translation>
        </message>
        <message>
            <source>Vertical Scroll</source>
            <translation>Vertical Scroll</translation>
        </message>
        <message>
            <source>Pure Color</source>
            <translation>Pure Color</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>No Input</source>
            <translation>No Input</translation>
        </message>
        <message>
            <source>No signal input [prot %1]</source>
            <translation>No signal input [prot %1]</translation>
        </message>
        <message>
            <source>Output background color setting [prot %1]</source>
            <translation>Output background color setting [prot %1]</translation>
        </message>
    </context>
    <context>
        <name>CDlgSignalTailor</name>
        <message>
            <source>Image cropping</source>
            <translation>Image cropping</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>Start</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>Size</translation>
        </message>
        <message>
            <source>Start_x</source>
            <translation>Horizontal</translation>
        </message>
        <message>
            <source>Start_y</source>
            <translation>Vertical</translation>
        </message>
        <message>
            <source>Size_x</source>
            <translation>Horizontal</translation>
        </message>
        <message>
            <source>Size_y</source>
            <translation>Vertical</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Apply</translation>
        </message>
    </context>
    <context>
        <name>CDlgAddResolution</name>
        <message>
            <source>AfterParameter</source>
            <translation>Backend Parameter:</translation>
        </message>
        <message>
            <source>Active horizontal pixel:</source>
            <translation>Active horizontal pixel:</translation>
        </message>
        <message>
            <source>Active vertical pixel:</source>
            <translation>Active vertical pixel:</translation>
        </message>
        <message>
            <source>Horizontal Level:</source>
            <translation>Horizontal Front:</translation>
        </message>
        <message>
            <source>Vertical Level:</source>
            <translation>Vertical Front:</translation>
        </message>
        <message>
            <source>Horizontal sync width:</source>
            <translation>Horizontal sync width:</translation>
        </message>
        <message>
            <source>Vertical sync height:</source>
            <translation>Vertical sync height:</translation>
        </message>
        <message>
            <source>Horizontal total:</source>
            <translation>Horizontal total:</translation>
        </message>
        <message>
            <source>Vertical total:</source>
            <translation>Vertical total:</translation>
        </message>
        <message>
            <source>Horizontal sync polarity:</source>
            <translation>Horizontal sync polarity:</translation>
        </message>
        <message>
            <source>Vertocal sync polarity:</source>
            <translation>Vertical sync polarity:</translation>
        </message>
        <message>
            <source>Horizontal scan rate:</source>
            <translation>Horizontal scan rate:</translation>
        </message>
        <message>
            <source>pixel clock:</source>
            <translation>Pixel clock:</translation>
        </message>
        <message>
            <source>Refresh frequency setting</source>
            <translation>Refresh frequency setting</translation>
        </message>
        <message>
            <source>Refresh frequency:</source>
            <translation>Refresh frequency:</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>CDlgEDIDWindws_In</name>
        <message>
            <source>EDID 输入</source>
            <translation>EDID Input</translation>
        </message>
        <message>
            <source>读取输出到输入</source>
            <translation>Read EDID from</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>EDID选择</source>
            <translation>EDID Select</translation>
        </message>
        <message>
            <source>应用</source>
            <translation>Apply</translation>
        </message>
        <message>
            <source>更新EDID</source>
            <translation>Update EDID</translation>
        </message>
        <message>
            <source>浏览</source>
            <translation>Browse</translation>
        </message>
        <message>
            <source>上传</source>
            <translation>Upload</translation>
        </message>
        <message>
            <source>[%1] Out%2</source>
            <translation>[%1] Out%2</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>未能解析出正确的端口</source>
            <translation>Port Error</translation>
        </message>
        <message>
            <source>请检查文件类型是否正确</source>
            <translation>Wrong file type</translation>
        </message>
        <message>
            <source>The EDID file cannot be opened.</source>
            <translation>The EDID file cannot be opened.</translation>
        </message>
        <message>
            <source>The EDID file is empty.</source>
            <translation>The EDID file is empty.</translation>
        </message>
        <message>
            <source>The EDID file is larger than %1 bytes.</source>
            <translation>The EDID file is larger than %1 bytes.</translation>
        </message>
    </context>
    <context>
        <name>CDlgEDIDWindws_Out</name>
        <message>
            <source>EDID 输出</source>
            <translation>EDID Out</translation>
        </message>
        <message>
            <source>复制到</source>
            <translation>Copy EDID to</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>未能解析出正确的端口</source>
            <translation>Port error</translation>
        </message>
    </context>
    <context>
        <name>CDlgEDIDCopy</name>
        <message>
            <source>EDID Copy</source>
            <translation>EDID Copy Corperation</translation>
        </message>
        <message>
            <source>Copy to</source>
            <translation>Copy to</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>未能正确获取到输出端口</source>
            <translation>Failed to get the output port correctly</translation>
        </message>
    </context>
    <context>
        <name>CDlgHDMISetting</name>
        <message>
            <source>HDMI Analog to digital audio options</source>
            <translation>HDMI Analog to digital audio options</translation>
        </message>
        <message>
            <source>Analog audio</source>
            <translation>Analog audio</translation>
        </message>
        <message>
            <source>Digital audio</source>
            <translation>Digital audio</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>HDMI Analog digital audio select(</source>
            <translation>HDMI Analog digital audio select(</translation>
        </message>
    </context>
    <context>
        <name>CDlgHDBasetSetting</name>
        <message>
            <source>HDBaset phoenix/network infrared serial input</source>
            <translation>HDBaset phoenix/network infrared serial input</translation>
        </message>
        <message>
            <source>Phoenix infrared serial input</source>
            <translation>Phoenix infrared serial input</translation>
        </message>
        <message>
            <source>Network infrared serial input</source>
            <translation>Network infrared serial input</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>HDBaset phoenix/network infrared serial select(</source>
            <translation>HDBaset phoenix/network infrared serial select(</translation>
        </message>
    </context>
    <context>
        <name>CDlgHDCardSetting</name>
        <message>
            <source>HD select infrared serial input</source>
            <translation>HD select infrared serial input</translation>
        </message>
        <message>
            <source>Phoenix infrared serial input</source>
            <translation>Phoenix infrared serial input</translation>
        </message>
        <message>
            <source>Network infrared serial input</source>
            <translation>Network infrared serial input</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>HD</source>
            <translation>HD </translation>
        </message>
        <message>
            <source>Input Card</source>
            <translation>Input Card </translation>
        </message>
        <message>
            <source>Output Card</source>
            <translation>Output Card </translation>
        </message>
        <message>
            <source>Infrared Serial Select(</source>
            <translation>Infrared Serial Select(</translation>
        </message>
    </context>
    <context>
        <name>CDlgAddResolutionSetting</name>
        <message>
            <source>Resolution Setting</source>
            <translation>Resolution Setting</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Horizontal Pixel</source>
            <translation>Horizontal Pixel</translation>
        </message>
        <message>
            <source>Vertical Pixel</source>
            <translation>Vertical Pixel</translation>
        </message>
        <message>
            <source>Refresh parameter</source>
            <translation>Refresh parameter</translation>
        </message>
        <message>
            <source>Frontier：</source>
            <translation>Frontier:</translation>
        </message>
        <message>
            <source>Active pixel:</source>
            <translation>Active pixel:</translation>
        </message>
        <message>
            <source>Counts：</source>
            <translation>Counts:</translation>
        </message>
        <message>
            <source>Sync width：</source>
            <translation>Sync width:</translation>
        </message>
        <message>
            <source>Back porch：</source>
            <translation>Back porch:</translation>
        </message>
        <message>
            <source>Refresh rate：</source>
            <translation>Refresh rate:</translation>
        </message>
        <message>
            <source>Pixel clock</source>
            <translation>Pixel clock</translation>
        </message>
    </context>
    <context>
        <name>CDlgAdvancedResolutionSetting</name>
        <message>
            <source>Resolution Setting</source>
            <translation>Resolution Setting</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Refresh rate</source>
            <translation>Refresh rate</translation>
        </message>
        <message>
            <source>Refresh rate：</source>
            <translation>Refresh rate:</translation>
        </message>
        <message>
            <source>Parameter</source>
            <translation>Parameter</translation>
        </message>
        <message>
            <source>H frontier：</source>
            <translation>H frontier:</translation>
        </message>
        <message>
            <source>H active pixel:</source>
            <translation>H active pixel:</translation>
        </message>
        <message>
            <source>H counts:</source>
            <translation>H counts:</translation>
        </message>
        <message>
            <source>H sync width:</source>
            <translation>H sync width:</translation>
        </message>
        <message>
            <source>H sync polarity:</source>
            <translation>H sync polarity:</translation>
        </message>
        <message>
            <source>V sync height:</source>
            <translation>V sync height:</translation>
        </message>
        <message>
            <source>V counts:</source>
            <translation>V counts:</translation>
        </message>
        <message>
            <source>V sync polarity:</source>
            <translation>V sync polarity:</translation>
        </message>
        <message>
            <source>V frontier：</source>
            <translation>V frontier:</translation>
        </message>
        <message>
            <source>V active pixel:</source>
            <translation>V active pixel:</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Reset</translation>
        </message>
    </context>
    <context>
        <name>CDlgResolutionSettings</name>
        <message>
            <source>Form</source>
            <translation>Form</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>分辨率设置</source>
            <translation>Resolution Set</translation>
        </message>
        <message>
            <source>设置标准分辨率</source>
            <translation>Standard resolution setting</translation>
        </message>
        <message>
            <source>应用</source>
            <translation>Apply</translation>
        </message>
        <message>
            <source>标准分辨率列表</source>
            <translation>Standard resolution list</translation>
        </message>
        <message>
            <source>设置自定义分辨率</source>
            <translation>Set custom resolution</translation>
        </message>
        <message>
            <source>宽度</source>
            <translation>Width</translation>
        </message>
        <message>
            <source>高度</source>
            <translation>Height</translation>
        </message>
        <message>
            <source>unknow</source>
            <translation>unknow</translation>
        </message>
    </context>
    <context>
        <name>CDlgSpliceSetResolution</name>
        <message>
            <source>1280*720</source>
            <translation>1280*720</translation>
        </message>
        <message>
            <source>Out%1</source>
            <translation>Out%1</translation>
        </message>
        <message>
            <source>Please select the path</source>
            <translation>Please select the path</translation>
        </message>
        <message>
            <source>Please select a port with a mapping!</source>
            <translation>Please select a port with a mapping!</translation>
        </message>
        <message>
            <source>Please turn on the switch!</source>
            <translation>Please turn on the switch!</translation>
        </message>
        <message>
            <source>BG-Image Set</source>
            <translation>BG-Image Set</translation>
        </message>
        <message>
            <source>BG-Image</source>
            <translation>BG-Image</translation>
        </message>
        <message>
            <source>Global-BG</source>
            <translation>Global-BG</translation>
        </message>
        <message>
            <source>Global-Up</source>
            <translation>Global-Up</translation>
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
            <source>Erase</source>
            <translation>Erase</translation>
        </message>
        <message>
            <source>Clear BMP</source>
            <translation>Clear BMP</translation>
        </message>
        <message>
            <source> Input port</source>
            <translation> Input port</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>Unknown</translation>
        </message>
        <message>
            <source>Basemap settings</source>
            <translation>Basemap settings</translation>
        </message>
        <message>
            <source>splice setting 1</source>
            <translation>splice setting 1</translation>
        </message>
        <message>
            <source>splice setting 2</source>
            <translation>splice setting 2</translation>
        </message>
        <message>
            <source>splice setting 3</source>
            <translation>splice setting 3</translation>
        </message>
        <message>
            <source>splice setting 4</source>
            <translation>splice setting 4</translation>
        </message>
        <message>
            <source>splice setting 5</source>
            <translation>splice setting 5</translation>
        </message>
        <message>
            <source>警告</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>请先映射端口</source>
            <translation>Please map a port first</translation>
        </message>
        <message>
            <source>error</source>
            <translation>error</translation>
        </message>
        <message>
            <source>Image conversion failed!</source>
            <translation>Image conversion failed!</translation>
        </message>
        <message>
            <source>请选择图片路径</source>
            <translation>Please choose a picture</translation>
        </message>
        <message>
            <source>支持图片文件 (*.bmp *.png *.jpg *.jpeg *.tga *.tiff);; 所有文件(*.*);;</source>
            <translation>Pictures (*.bmp *.png *.jpg *.jpeg *.tga *.tiff);; All files(*.*);;</translation>
        </message>
        <message>
            <source>底图上传中请稍后:%1s</source>
            <translation>Uploading background picture: %1 s</translation>
        </message>
    </context>
    <context>
        <name>CDlgProgrammable</name>
        <message>
            <source>可编程</source>
            <translation>programmable</translation>
        </message>
        <message>
            <source>新增/修改</source>
            <translation>Add/Modify</translation>
        </message>
        <message>
            <source>按钮名称：</source>
            <translation>Button Name:</translation>
        </message>
        <message>
            <source>按钮名称</source>
            <translation>Button name</translation>
        </message>
        <message>
            <source>发码内容：</source>
            <translation>Message Sent:</translation>
        </message>
        <message>
            <source>发码内容</source>
            <translation>Message Sent</translation>
        </message>
        <message>
            <source>归 属 于：</source>
            <translation>Attributed to:</translation>
        </message>
        <message>
            <source>归属于</source>
            <translation>Attributed to</translation>
        </message>
        <message>
            <source>创 建 者：</source>
            <translation>Creator:</translation>
        </message>
        <message>
            <source>创建者</source>
            <translation>Creator</translation>
        </message>
        <message>
            <source>创建时间：</source>
            <translation>Created time:</translation>
        </message>
        <message>
            <source>创建时间</source>
            <translation>Created time</translation>
        </message>
        <message>
            <source>新增</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>清空</source>
            <translation>Clear</translation>
        </message>
        <message>
            <source>修改</source>
            <translation>Modify</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>back</translation>
        </message>
        <message>
            <source>按钮详细</source>
            <translation>Button details</translation>
        </message>
        <message>
            <source>删除选中行</source>
            <translation>Delete selected rows</translation>
        </message>
        <message>
            <source>添加标签</source>
            <translation>Add Tag</translation>
        </message>
        <message>
            <source>高级设置</source>
            <translation>Advanced Setting</translation>
        </message>
        <message>
            <source>请输入要添加的标签名：</source>
            <translation>Please enter the name of the tag to be added:</translation>
        </message>
        <message>
            <source>标签数已达到最大，请删除其中一个后再添加！</source>
            <translation>The number of tags has been maxed out, so please delete one of them and add it again!</translation>
        </message>
        <message>
            <source>添加的标签名已存在，请重新命名！</source>
            <translation>The added tag name already exists, please rename it!</translation>
        </message>
        <message>
            <source>添加标签成功！</source>
            <translation>Adding tags was successful!</translation>
        </message>
        <message>
            <source>更改标签名</source>
            <translation>Changing the tag name</translation>
        </message>
        <message>
            <source>请输入新的的标签名：</source>
            <translation>Please enter a new tag name:</translation>
        </message>
        <message>
            <source>要更改的标签名已存在，请重新命名！</source>
            <translation>The tag name to be changed already exists, rename it!</translation>
        </message>
        <message>
            <source>标签名更改成功！</source>
            <translation>The tag name change was successful!</translation>
        </message>
        <message>
            <source>删除标签</source>
            <translation>Delete Tag</translation>
        </message>
        <message>
            <source>您确定要删除该标签 '</source>
            <translation>Are you confirm to remove this tag '</translation>
        </message>
        <message>
            <source>' 吗？

若删除则该标签下的信息也将被删除！</source>
            <translation>'?

If it is deleted, the information under that tag will also be deleted!</translation>
        </message>
        <message>
            <source>删除标签成功！</source>
            <translation>Deletion of the label was successful!</translation>
        </message>
        <message>
            <source>请将信息填写完整！</source>
            <translation>Please fill out the information completely!</translation>
        </message>
        <message>
            <source>新增的按钮已经存在，请重新命名！</source>
            <translation>The added button already exists, please rename it!</translation>
        </message>
        <message>
            <source>新增的按钮发码发生重复，请重新命名！</source>
            <translation>Duplicates of the new button send codes occur, please rename them!</translation>
        </message>
        <message>
            <source>更新按钮</source>
            <translation>Update button</translation>
        </message>
        <message>
            <source>您确定要更新选中的按钮吗？</source>
            <translation>Are you sure you want to update the selected button?</translation>
        </message>
        <message>
            <source>修改的按钮已经存在，请重新命名！</source>
            <translation>The modified button already exists, please rename it!</translation>
        </message>
        <message>
            <source>修改的按钮发码发生重复，请重新命名！</source>
            <translation>Duplicates of modified button send codes occur, please rename them!</translation>
        </message>
        <message>
            <source>按钮信息修改成功！</source>
            <translation>The button information was modified successfully!</translation>
        </message>
        <message>
            <source>Sending...</source>
            <translation>Sending...</translation>
        </message>
    </context>
    <context>
        <name>CDlgProgrammableAdvancedSetting</name>
        <message>
            <source>可编程-高级设置</source>
            <translation>Programmable - Advanced Settings</translation>
        </message>
        <message>
            <source>发送端口设置</source>
            <translation>Send port settings</translation>
        </message>
        <message>
            <source>选用NET连接</source>
            <translation>Use NET link</translation>
        </message>
        <message>
            <source>设备IP地址：</source>
            <translation>Device IP:</translation>
        </message>
        <message>
            <source>端  口：</source>
            <translation>Port:</translation>
        </message>
        <message>
            <source>选用COM连接</source>
            <translation>Use COM link</translation>
        </message>
        <message>
            <source>C O M 口 ：</source>
            <translation>COM port:</translation>
        </message>
        <message>
            <source>波特率：</source>
            <translation>Baud rate:</translation>
        </message>
        <message>
            <source>发送数据类型</source>
            <translation>Send data type</translation>
        </message>
        <message>
            <source>ASCII指令</source>
            <translation>ASCII command</translation>
        </message>
        <message>
            <source>十六进制数据</source>
            <translation>Hexadecimal data</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
    </context>
    <context>
        <name>CDlg_ImportCenterCtrlPjtProcess</name>
        <message>
            <source>Import</source>
            <translation>Input</translation>
        </message>
    </context>
    <context>
        <name>CDlgFunctionExtend</name>
        <message>
            <source>Function extension</source>
            <translation>Function extension</translation>
        </message>
    </context>
    <context>
        <name>CTableWdtFuncExtend</name>
        <message>
            <source>Number</source>
            <translation>Number</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Apply</translation>
        </message>
    </context>
    <context>
        <name>CItemOpenWindow</name>
        <message>
            <source>Window ID: %1</source>
            <translation>Window ID: %1</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Reducing down</source>
            <translation>Reducing down</translation>
        </message>
        <message>
            <source>MaximumSize</source>
            <translation>MaximumSize</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Apply</translation>
        </message>
        <message>
            <source>The layer placed at the top</source>
            <translation>The layer placed at the top</translation>
        </message>
        <message>
            <source>The bottom of the layer set</source>
            <translation>The bottom of the layer set</translation>
        </message>
        <message>
            <source>The layer up</source>
            <translation>The layer up</translation>
        </message>
        <message>
            <source>The layer down</source>
            <translation>The layer down</translation>
        </message>
        <message>
            <source>The lock position</source>
            <translation>The lock position</translation>
        </message>
        <message>
            <source>Zoom into a single screen</source>
            <translation>Zoom into a single screen</translation>
        </message>
        <message>
            <source>Zoom to the screen</source>
            <translation>Zoom to the screen</translation>
        </message>
        <message>
            <source>To maximize to all screens</source>
            <translation>To maximize to all screens</translation>
        </message>
        <message>
            <source>All Windows and scaling to a single screen</source>
            <translation>All Windows and scaling to a single screen</translation>
        </message>
        <message>
            <source>Close all layers</source>
            <translation>Close all layers</translation>
        </message>
        <message>
            <source>Window Property</source>
            <translation>Window Property</translation>
        </message>
        <message>
            <source>Porperty</source>
            <translation>Porperty</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Paste</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>No more than %1 layers of each entity screen video window. Click ok button to restore the original video window size!</source>
            <translation>No more than %1 layers of each entity screen video window. Click ok button to restore the original video window size!</translation>
        </message>
        <message>
            <source>Remove all layers</source>
            <translation>Remove all layers</translation>
        </message>
        <message>
            <source>Sure to delete all layers?</source>
            <translation>Sure to delete all layers?</translation>
        </message>
    </context>
    <context>
        <name>CScreenLayoutMgr</name>
        <message>
            <source>Two</source>
            <translation>Two</translation>
        </message>
        <message>
            <source>Four</source>
            <translation>Four</translation>
        </message>
        <message>
            <source>Eight</source>
            <translation>Eight</translation>
        </message>
        <message>
            <source>Sixteen</source>
            <translation>Sixteen</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Each entity screen cannot exceed %1 layer Video Window. </source>
            <translation>Each entity screen cannot exceed %1 layer Video Window. </translation>
        </message>
        <message>
            <source>No more than %1 layers of each entity screen video window.
Click 'OK' button to restore the original video window size!</source>
            <translation>No more than %1 layers of each entity screen video window.
Click 'OK' button to restore the original video window size!</translation>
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
        <message>
            <source>Please type a real date and time.</source>
            <translation>Please type a real date and time.</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>The subtitle is %1 pixels wide, wider than the wall (%2 pixels). Nothing was sent.</source>
            <translation>The subtitle is %1 pixels wide, wider than the wall (%2 pixels). Nothing was sent.</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
    </context>
    <context>
        <name>CDlgSplice</name>
        <message>
            <source>CDlgSplice</source>
            <translation>Splice setting</translation>
        </message>
        <message>
            <source>Splice setting</source>
            <translation>Splice setting</translation>
        </message>
        <message>
            <source>Advance seting&gt;&gt;</source>
            <translation>Advanced setting&gt;&gt;</translation>
        </message>
        <message>
            <source>splice setting1</source>
            <translation>Splice setting 1</translation>
        </message>
        <message>
            <source>splice setting2</source>
            <translation>Splice setting 2</translation>
        </message>
        <message>
            <source>splice setting3</source>
            <translation>Splice setting 3</translation>
        </message>
        <message>
            <source>splice setting4</source>
            <translation>Splice setting 4</translation>
        </message>
        <message>
            <source>splice setting5</source>
            <translation>Splice setting 5</translation>
        </message>
        <message>
            <source>Screen row column</source>
            <translation>Screen rows and columns</translation>
        </message>
        <message>
            <source>Screen row column：</source>
            <translation>Screen rows and columns</translation>
        </message>
        <message>
            <source>Screen row cloumn</source>
            <translation>Screen rows and columns</translation>
        </message>
        <message>
            <source>Screen：</source>
            <translation>Screens:</translation>
        </message>
        <message>
            <source>Row</source>
            <translation>Row</translation>
        </message>
        <message>
            <source>Column</source>
            <translation>Column</translation>
        </message>
        <message>
            <source>Clomun</source>
            <translation>Column</translation>
        </message>
        <message>
            <source>Screen margin：</source>
            <translation>Screen margin</translation>
        </message>
        <message>
            <source>Screen margin</source>
            <translation>Screen margin</translation>
        </message>
        <message>
            <source>Margin：</source>
            <translation>Margin:</translation>
        </message>
        <message>
            <source>Pixel</source>
            <translation>Pixel</translation>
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
            <source>Setting Pre-card Output Resolution Rate</source>
            <translation>Setting Pre-card Output Resolution Rate</translation>
        </message>
        <message>
            <source>Physics Screen counts cannot greater than 288！</source>
            <translation>The number of screens cannot exceed 288!</translation>
        </message>
        <message>
            <source>The normal user cannot set, please use advance user account login!</source>
            <translation>The normal user cannot set, please use advance user account login!</translation>
        </message>
        <message>
            <source>Set succeed!</source>
            <translation>Set succeed!</translation>
        </message>
        <message>
            <source>Please connect host devices!</source>
            <translation>Please connect host devices!</translation>
        </message>
    </context>
    <context>
        <name>CDlgLargeScreenOperation</name>
        <message>
            <source>大屏幕控制</source>
            <translation>Large screen control</translation>
        </message>
        <message>
            <source>大屏幕序号</source>
            <translation>Large screen serial number</translation>
        </message>
        <message>
            <source>先行后列顺序</source>
            <translation>"Row First Column Second" Order</translation>
        </message>
        <message>
            <source>先列后行顺序</source>
            <translation>"Column First Row Second" Order</translation>
        </message>
        <message>
            <source>先行后列矩阵</source>
            <translation>"Row First Column Second" Matrix</translation>
        </message>
        <message>
            <source>先列后行矩阵</source>
            <translation>"Column First Row Second" Matrix</translation>
        </message>
        <message>
            <source>1   2   3</source>
            <translation>1   2   3</translation>
        </message>
        <message>
            <source>4   5   6</source>
            <translation>4   5   6</translation>
        </message>
        <message>
            <source>1   3   5</source>
            <translation>1   3   5</translation>
        </message>
        <message>
            <source>2   4   6</source>
            <translation>2   4   6</translation>
        </message>
        <message>
            <source>11  12  13</source>
            <translation>11  12  13</translation>
        </message>
        <message>
            <source>21  22  23</source>
            <translation>21  22  23</translation>
        </message>
        <message>
            <source>11  21  31</source>
            <translation>11  21  31</translation>
        </message>
        <message>
            <source>12  22  32</source>
            <translation>12  22  32</translation>
        </message>
        <message>
            <source>大屏幕功能设置</source>
            <translation>Large Screen Function Setting</translation>
        </message>
        <message>
            <source>通讯延时(ms)</source>
            <translation>Communication delay (ms)</translation>
        </message>
        <message>
            <source>允许单独开关屏幕*</source>
            <translation>Allows individual switching of screens*</translation>
        </message>
        <message>
            <source>允许对屏幕调整*</source>
            <translation>Allows screen adjustments*</translation>
        </message>
        <message>
            <source>通道设置</source>
            <translation>Channel Setting</translation>
        </message>
        <message>
            <source>允许通道切换</source>
            <translation>Allows channel switching</translation>
        </message>
        <message>
            <source>允许内置拼接</source>
            <translation>Allows built-in splicing</translation>
        </message>
        <message>
            <source>已经连接矩阵</source>
            <translation>Matrix already connected</translation>
        </message>
        <message>
            <source>端口连接</source>
            <translation>port connection</translation>
        </message>
        <message>
            <source>*对特定的屏幕有效</source>
            <translation>* Works on specific screens</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>通道名称</source>
            <translation>Channel Name</translation>
        </message>
        <message>
            <source>内置拼接*</source>
            <translation>Built-in splicing*</translation>
        </message>
        <message>
            <source>连接矩阵</source>
            <translation>connection matrix</translation>
        </message>
        <message>
            <source>畅锐小屏监控系统协议</source>
            <translation>Chang Rui small screen monitoring system agreement</translation>
        </message>
        <message>
            <source>图像拼接处理器协议V1.2</source>
            <translation>Image Splicing Processor Protocol V1.2</translation>
        </message>
        <message>
            <source>MV图像处理协议V1.0</source>
            <translation>MV Image Processing Protocol V1.0</translation>
        </message>
        <message>
            <source>中达|台达</source>
            <translation>Zhongda|Taida</translation>
        </message>
        <message>
            <source>监控板数据协议格式</source>
            <translation>Monitor Board Data Protocol Format</translation>
        </message>
        <message>
            <source>长虹拼接屏幕协议</source>
            <translation>Changhong Splicing Screen Protocol</translation>
        </message>
    </context>
    <context>
        <name>CDlgSMOutputChannel</name>
        <message>
            <source>屏幕-矩阵-通道设置</source>
            <translation>Screen-Matrix-Channel Settings</translation>
        </message>
        <message>
            <source>屏幕号</source>
            <translation>Screen Num</translation>
        </message>
        <message>
            <source>矩阵输出端口</source>
            <translation>Matrix Output Port</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>Confirm</translation>
        </message>
    </context>
    <context>
        <name>CTreeWidgetSignal</name>
        <message>
            <source>Rename</source>
            <translation>Rename</translation>
        </message>
        <message>
            <source>Property</source>
            <translation>Property</translation>
        </message>
        <message>
            <source>Signal adjust</source>
            <translation>Signal adjust</translation>
        </message>
        <message>
            <source>VGA</source>
            <translation>VGA</translation>
        </message>
        <message>
            <source>YUV</source>
            <translation>YUV</translation>
        </message>
        <message>
            <source>Color setting</source>
            <translation>Color setting</translation>
        </message>
        <message>
            <source>Volume setting</source>
            <translation>Volume setting</translation>
        </message>
        <message>
            <source>Station Mark</source>
            <translation>Station Mark</translation>
        </message>
        <message>
            <source>Image cropping</source>
            <translation>Image cropping</translation>
        </message>
        <message>
            <source>No input</source>
            <translation>No input</translation>
        </message>
        <message>
            <source>Test mode</source>
            <translation>Test mode</translation>
        </message>
        <message>
            <source>EDID</source>
            <translation>EDID</translation>
        </message>
        <message>
            <source>Hide all no-video input</source>
            <translation>Hide all no-video input</translation>
        </message>
        <message>
            <source>IP card setting</source>
            <translation>IP card setting</translation>
        </message>
        <message>
            <source>HDMI setting</source>
            <translation>HDMI setting</translation>
        </message>
        <message>
            <source>Analog Audio</source>
            <translation>Analog Audio</translation>
        </message>
        <message>
            <source>Digital Audio</source>
            <translation>Digital Audio</translation>
        </message>
        <message>
            <source>HDBaset setting</source>
            <translation>HDBaset setting</translation>
        </message>
        <message>
            <source>Compatibility Mode</source>
            <translation>Compatibility Mode</translation>
        </message>
        <message>
            <source>Compatible mode 1</source>
            <translation>Compatible mode 1</translation>
        </message>
        <message>
            <source>Compatible with 4k60 (Mode 2)</source>
            <translation>Compatible with 4k60 (Mode 2)</translation>
        </message>
        <message>
            <source>Factory setting</source>
            <translation>Factory setting</translation>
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
            <source>Will all input channels restore factory Settings?</source>
            <translation>Will all input channels restore factory Settings?</translation>
        </message>
        <message>
            <source>未能获取到正确的输入端名字</source>
            <translation>The input's port could not be read from its name</translation>
        </message>
        <message>
            <source>The IP address must be 4 digits and split,for example:192.168.1.190</source>
            <translation>The IP address must be 4 digits and split,for example:192.168.1.190</translation>
        </message>
        <message>
            <source>Add camera group</source>
            <translation>Add camera group</translation>
        </message>
    </context>
    <context>
        <name>DeviceNames</name>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Names cannot contain &lt;, &gt; or control characters.</source>
            <translation>Names cannot contain &lt;, &gt; or control characters.</translation>
        </message>
        <message>
            <source>Commands cannot contain &lt;, &gt; or control characters.</source>
            <translation>Commands cannot contain &lt;, &gt; or control characters.</translation>
        </message>
        <message>
            <source>URLs cannot contain &lt;, &gt; or control characters.</source>
            <translation>URLs cannot contain &lt;, &gt; or control characters.</translation>
        </message>
        <message>
            <source>The name is too long (at most %1 bytes).</source>
            <translation>The name is too long (at most %1 bytes).</translation>
        </message>
        <message>
            <source>The command is too long (at most %1 bytes).</source>
            <translation>The command is too long (at most %1 bytes).</translation>
        </message>
        <message>
            <source>The URL is too long (at most %1 bytes).</source>
            <translation>The URL is too long (at most %1 bytes).</translation>
        </message>
        <message>
            <source>Please connect host devices!</source>
            <translation>Please connect host devices!</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
    </context>
    <context>
        <name>CVolumnSettingDialog</name>
        <message>
            <source>InputPort</source>
            <translation>InputPort</translation>
        </message>
        <message>
            <source>VolumeValue</source>
            <translation>VolumeValue</translation>
        </message>
        <message>
            <source>Volume setting</source>
            <translation>Volume setting</translation>
        </message>
    </context>
    <context>
        <name>CDlgSetColor</name>
        <message>
            <source>Color setting</source>
            <translation>Color setting</translation>
        </message>
        <message>
            <source>R:</source>
            <translation>R:</translation>
        </message>
        <message>
            <source>G:</source>
            <translation>G:</translation>
        </message>
        <message>
            <source>B:</source>
            <translation>B:</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Change background color</source>
            <translation>Revise Background Color</translation>
        </message>
        <message>
            <source>Change font and color</source>
            <translation>Revise Font Color</translation>
        </message>
        <message>
            <source>Current port background color</source>
            <translation>Current Port Backgroud Color</translation>
        </message>
        <message>
            <source>Preview port background color</source>
            <translation>Pre-port Background Color</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Default</translation>
        </message>
        <message>
            <source>background:rgb(%1,%2,%3)</source>
            <translation>background:rgb(%1,%2,%3)</translation>
        </message>
        <message>
            <source>background: rgb(%1,%2,%3)</source>
            <translation>background: rgb(%1,%2,%3)</translation>
        </message>
    </context>
    <context>
        <name>CDlgAddCamera</name>
        <message>
            <source>Add camera</source>
            <translation>Add camera</translation>
        </message>
        <message>
            <source>IP address:</source>
            <translation>IP Address:</translation>
        </message>
        <message>
            <source>name:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>camera</source>
            <translation>Camera</translation>
        </message>
        <message>
            <source>user name:</source>
            <translation>Username:</translation>
        </message>
        <message>
            <source>password:</source>
            <translation>Password:</translation>
        </message>
        <message>
            <source>gateway:</source>
            <translation>Gateway:</translation>
        </message>
        <message>
            <source>mask:</source>
            <translation>Mask:</translation>
        </message>
        <message>
            <source>multiIP:</source>
            <translation>Multicast:</translation>
        </message>
        <message>
            <source>multiPort:</source>
            <translation>Multicast Port:</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>CDlgIPCardSettings</name>
        <message>
            <source>IP卡设置 (状态:未连接)</source>
            <translation>IP Card Setting (Status: Not Connected)</translation>
        </message>
        <message>
            <source> 网络设置</source>
            <translation>Network Setting</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>子网掩码</source>
            <translation>Subnet Mask</translation>
        </message>
        <message>
            <source>默认网关</source>
            <translation>Default Gateway</translation>
        </message>
        <message>
            <source>MAC地址</source>
            <translation>MAC Address</translation>
        </message>
        <message>
            <source>Set Up</source>
            <translation>Setting</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>Connect</translation>
        </message>
        <message>
            <source>视频源管理</source>
            <translation>Video manage</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Dele</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>All selete</source>
            <translation>All selete</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Export</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>序号</source>
            <translation>Serial Number</translation>
        </message>
        <message>
            <source>视频源名称</source>
            <translation>Video Source Name</translation>
        </message>
        <message>
            <source>URL地址</source>
            <translation>URL</translation>
        </message>
        <message>
            <source>编辑</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>SinglePort</source>
            <translation>Single Port</translation>
        </message>
        <message>
            <source>DualPort</source>
            <translation>Dual Port</translation>
        </message>
        <message>
            <source>端口模式</source>
            <translation>Port Mode</translation>
        </message>
        <message>
            <source>解码器控制</source>
            <translation>Decoder Control</translation>
        </message>
        <message>
            <source>Signal List</source>
            <translation>Signal List</translation>
        </message>
        <message>
            <source>画面模式</source>
            <translation>Picture Mode</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>Zoom In</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>Zoom Out</translation>
        </message>
        <message>
            <source>Focus</source>
            <translation>Focus</translation>
        </message>
        <message>
            <source>Updating</source>
            <translation>Updating</translation>
        </message>
        <message>
            <source>Update uploaded</source>
            <translation>Update uploaded</translation>
        </message>
        <message>
            <source>IP卡设置 (状态:正在连接...)</source>
            <translation>IP Card Settings (Status: Connecting...)</translation>
        </message>
        <message>
            <source>正在连接...</source>
            <translation>connecting...</translation>
        </message>
        <message>
            <source>IP卡设置 (状态:连接失败)</source>
            <translation>IP Card Settings (Status: Connection Failed)</translation>
        </message>
        <message>
            <source>连接失败</source>
            <translation>Connection failed</translation>
        </message>
        <message>
            <source>IP卡设置 (状态:已连接)</source>
            <translation>IP Card Settings (Status: Connected)</translation>
        </message>
        <message>
            <source>已连接</source>
            <translation>connected</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>rtsp://192.168.1.191:6868/stream</source>
            <translation>rtsp://192.168.1.191:6868/stream</translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>Saving</translation>
        </message>
        <message>
            <source>%1 Saved , %2 save failed</source>
            <translation>%1 Saved , %2 save failed</translation>
        </message>
        <message>
            <source>The name cannot be empty!</source>
            <translation>The name cannot be empty!</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
    </context>
    <context>
        <name>CDlgSignalAdjust</name>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
        <message>
            <source>Parameter</source>
            <translation>Parameter</translation>
        </message>
        <message>
            <source>Light:</source>
            <translation>Brightness:</translation>
        </message>
        <message>
            <source>Contrast:</source>
            <translation>Contrast:</translation>
        </message>
        <message>
            <source>acutance</source>
            <translation>Sharpening</translation>
        </message>
        <message>
            <source>  R:</source>
            <translation>  R:</translation>
        </message>
        <message>
            <source>  G:</source>
            <translation>  G:</translation>
        </message>
        <message>
            <source>  B:</source>
            <translation>  B:</translation>
        </message>
        <message>
            <source>RGB</source>
            <translation>RGB</translation>
        </message>
        <message>
            <source>Position adjust</source>
            <translation>Position Adjustment</translation>
        </message>
        <message>
            <source>+</source>
            <translation>+</translation>
        </message>
        <message>
            <source>-</source>
            <translation>-</translation>
        </message>
        <message>
            <source>Auto adjust:</source>
            <translation>Auto adjust:</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>Size adjust</source>
            <translation>Size Adjustment</translation>
        </message>
        <message>
            <source>Vsize:</source>
            <translation>Vertical Size:</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>saturation:</source>
            <translation>Saturation</translation>
        </message>
        <message>
            <source>Hposition:</source>
            <translation>Horizontal Position:</translation>
        </message>
        <message>
            <source>Vposition:</source>
            <translation>Vertical Position:</translation>
        </message>
        <message>
            <source>Hsize:</source>
            <translation>Horizontal Adjustment:</translation>
        </message>
        <message>
            <source>Auto adjust</source>
            <translation>Auto adjust</translation>
        </message>
    </context>
    <context>
        <name>CDlgOutputSignalAdjust</name>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
        <message>
            <source>Parameter</source>
            <translation>Parameter</translation>
        </message>
        <message>
            <source>Light:</source>
            <translation>Brightness:</translation>
        </message>
        <message>
            <source>Contrast:</source>
            <translation>Contrast:</translation>
        </message>
        <message>
            <source>acutance</source>
            <translation>Sharpening</translation>
        </message>
        <message>
            <source>  R:</source>
            <translation>  R:</translation>
        </message>
        <message>
            <source>  G:</source>
            <translation>  G:</translation>
        </message>
        <message>
            <source>  B:</source>
            <translation>  B:</translation>
        </message>
        <message>
            <source>RGB</source>
            <translation>RGB</translation>
        </message>
        <message>
            <source>Position adjust</source>
            <translation>Position Adjustment</translation>
        </message>
        <message>
            <source>+</source>
            <translation>+</translation>
        </message>
        <message>
            <source>-</source>
            <translation>-</translation>
        </message>
        <message>
            <source>Auto adjust:</source>
            <translation>Auto adjust:</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Reset</translation>
        </message>
        <message>
            <source>Size adjust</source>
            <translation>Size Adjustment</translation>
        </message>
        <message>
            <source>Vsize:</source>
            <translation>Vertical Size:</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>Saturation</translation>
        </message>
        <message>
            <source>Hposition</source>
            <translation>Horizontal Position</translation>
        </message>
        <message>
            <source>Vposition</source>
            <translation>Vertical Position</translation>
        </message>
        <message>
            <source>Hsize</source>
            <translation>Horizontal Size</translation>
        </message>
        <message>
            <source>[OUT]</source>
            <translation>[OUTPUT]</translation>
        </message>
    </context>
    <context>
        <name>CLabelScoll</name>
        <message>
            <source>   Corp.   </source>
            <translation>   Corp.   </translation>
        </message>
        <message>
            <source>song typeface</source>
            <translation>song typeface</translation>
        </message>
    </context>
    <context>
        <name>CDlgLableScollSetting</name>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
        <message>
            <source>Scroll title setting</source>
            <translation>Scroll title setting</translation>
        </message>
        <message>
            <source>Caption setting</source>
            <translation>Caption setting</translation>
        </message>
        <message>
            <source>Move direction:</source>
            <translation>Move direction:</translation>
        </message>
        <message>
            <source>Move time interval:</source>
            <translation>Move time interval:</translation>
        </message>
        <message>
            <source>More small time, more fast speed</source>
            <translation>More small time, more fast speed</translation>
        </message>
        <message>
            <source>ms</source>
            <translation>ms</translation>
        </message>
        <message>
            <source>Text setting</source>
            <translation>Text setting</translation>
        </message>
        <message>
            <source>Font:</source>
            <translation>Font:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>Size:</translation>
        </message>
        <message>
            <source>Font color:</source>
            <translation>Font color:</translation>
        </message>
        <message>
            <source>Bgcolor:</source>
            <translation>Bgcolor:</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Time</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>Text:</translation>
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
            <source>Horizontal</source>
            <translation>Horizontal</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>Vertical</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>background-color: rgb(%1,%2,%3)</source>
            <translation>background-color: rgb(%1,%2,%3)</translation>
        </message>
        <message>
            <source>QTextEdit{color: rgb(%1,%2,%3);background-color: rgb(%5,%6,%7);}</source>
            <translation>QTextEdit{color: rgb(%1,%2,%3);background-color: rgb(%5,%6,%7);}</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>The scroll title settings cannot be saved to the project!</source>
            <translation>The scroll title settings cannot be saved to the project!</translation>
        </message>
    </context>
    <context>
        <name>CDlgPreviewCardSetUp</name>
        <message>
            <source>Preview setting</source>
            <translation>Preview setting</translation>
        </message>
        <message>
            <source>Preview card IP</source>
            <translation>Preview card IP</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>Apply</translation>
        </message>
        <message>
            <source>Preview network setting</source>
            <translation>Preview network setting</translation>
        </message>
        <message>
            <source>Preview echo setting</source>
            <translation>Preview HDMI echo setting</translation>
        </message>
        <message>
            <source>PreviewSplit</source>
            <translation>Preview HDMI Split</translation>
        </message>
        <message>
            <source>IP address：</source>
            <translation>IP address:</translation>
        </message>
        <message>
            <source>Port：</source>
            <translation>Port:</translation>
        </message>
        <message>
            <source>Gateway：</source>
            <translation>Gateway:</translation>
        </message>
        <message>
            <source>Mask：</source>
            <translation>Mask:</translation>
        </message>
        <message>
            <source>Mac：</source>
            <translation>Mac:</translation>
        </message>
        <message>
            <source>Restore Default</source>
            <translation>Restore Default</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>SixteenScreen</source>
            <translation>Sixteen</translation>
        </message>
        <message>
            <source>TwentyfiveScreen</source>
            <translation>Twentyfive</translation>
        </message>
        <message>
            <source>ThirtySixScreen</source>
            <translation>ThirtySix</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>请检查Ip设置</source>
            <translation>Please check IP settings</translation>
        </message>
        <message>
            <source>请检查网关设置</source>
            <translation>Please check gateway settings</translation>
        </message>
        <message>
            <source>请输入规范的子网掩码</source>
            <translation>Please enter the standard subnet mask</translation>
        </message>
        <message>
            <source>设置成功!</source>
            <translation>Setup successful!</translation>
        </message>
        <message>
            <source>预览卡已经重置，请重新启动设备</source>
            <translation>The preview card has been reset, please restart the device</translation>
        </message>
        <message>
            <source>已初始化配置,请点击应用来确认初始化</source>
            <translation>The initial configuration is complete. Please click Apply to confirm the initialization</translation>
        </message>
        <message>
            <source>保存失败——重置数据库失败</source>
            <translation>Save failed-failed to reset the database</translation>
        </message>
        <message>
            <source>保存失败—— 写入失败</source>
            <translation>Save failed-write failed</translation>
        </message>
        <message>
            <source>正在获取中...</source>
            <translation>Fetching...</translation>
        </message>
    </context>
    <context>
        <name>CDlg_OpenWindowItemProperty</name>
        <message>
            <source>Window info</source>
            <translation>Window info</translation>
        </message>
        <message>
            <source>Window id:</source>
            <translation>Window id:</translation>
        </message>
        <message>
            <source>Layer:</source>
            <translation>Layer:</translation>
        </message>
        <message>
            <source>Window coordinates</source>
            <translation>Window coordinates</translation>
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
            <source>Window size</source>
            <translation>Window size</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>Width:</translation>
        </message>
        <message>
            <source>Height：</source>
            <translation>Height:</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>%1</source>
            <translation>%1</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Minimum width is 200，minimum height is 100.</source>
            <translation>Minimum width is 200, minimum height is 100.</translation>
        </message>
    </context>
    <context>
        <name>CItemMatrix</name>
        <message>
            <source>song typeface</source>
            <translation>song typeface</translation>
        </message>
        <message>
            <source>Current: </source>
            <translation>Current: </translation>
        </message>
        <message>
            <source>Preview：</source>
            <translation>Preview:</translation>
        </message>
        <message>
            <source>Video:</source>
            <translation>Video:</translation>
        </message>
        <message>
            <source>Audio:</source>
            <translation>Audio:</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Please connect host devices!</source>
            <translation>Please connect host devices!</translation>
        </message>
    </context>
    <context>
        <name>CSceneMatrix</name>
        <message>
            <source>song typeface</source>
            <translation>song typeface</translation>
        </message>
        <message>
            <source>Item Is Enabled</source>
            <translation>Item Is Enabled</translation>
        </message>
        <message>
            <source>Item Is Disabled</source>
            <translation>Item Is Disabled</translation>
        </message>
        <message>
            <source>Center Video</source>
            <translation>Center Video</translation>
        </message>
        <message>
            <source>unknow</source>
            <translation>unknow</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Prompt</translation>
        </message>
        <message>
            <source>Do yout want to close all channel?</source>
            <translation>Do you want to close all channels?</translation>
        </message>
        <message>
            <source>Switch Preview Signal</source>
            <translation>Switch Preview Signal</translation>
        </message>
        <message>
            <source>Cancel Preview Signal</source>
            <translation>Cancel Preview Signal</translation>
        </message>
        <message>
            <source>No Input</source>
            <translation>No Input</translation>
        </message>
        <message>
            <source>Test mode</source>
            <translation>Test mode</translation>
        </message>
        <message>
            <source>Copy EDID</source>
            <translation>Copy EDID</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>Rename</translation>
        </message>
        <message>
            <source>Close Port</source>
            <translation>Close Port</translation>
        </message>
        <message>
            <source>Property</source>
            <translation>Property</translation>
        </message>
        <message>
            <source>Resolution Set</source>
            <translation>Resolution Set</translation>
        </message>
        <message>
            <source>Signal Adjust</source>
            <translation>Signal Adjust</translation>
        </message>
        <message>
            <source>Font Setting</source>
            <translation>Font Setting</translation>
        </message>
        <message>
            <source>Background Color Setting</source>
            <translation>Background Color Setting</translation>
        </message>
        <message>
            <source>Audio Switch</source>
            <translation>Audio Switch</translation>
        </message>
        <message>
            <source>Turn on Audio</source>
            <translation>Turn on Audio</translation>
        </message>
        <message>
            <source>Turn off Audio</source>
            <translation>Turn off Audio</translation>
        </message>
        <message>
            <source>Audio Mode</source>
            <translation>Audio Mode</translation>
        </message>
        <message>
            <source>Independent Mode</source>
            <translation>Independent Mode</translation>
        </message>
        <message>
            <source>Follow the Mode</source>
            <translation>Follow the Mode</translation>
        </message>
        <message>
            <source>New Group</source>
            <translation>New Group</translation>
        </message>
        <message>
            <source>Group Linkage</source>
            <translation>Group Linkage</translation>
        </message>
        <message>
            <source>IP Card Setting</source>
            <translation>IP Card Setting</translation>
        </message>
        <message>
            <source>HDBaset setting</source>
            <translation>HDBaseT Setting</translation>
        </message>
        <message>
            <source>Factory Setting</source>
            <translation>Factory Setting</translation>
        </message>
        <message>
            <source>Copy EDID To...</source>
            <translation>Copy EDID To...</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>未能正确获取到EDID信息</source>
            <translation>Could not read the EDID information.</translation>
        </message>
        <message>
            <source>未能正确获取到输出端口</source>
            <translation>Could not find the output port.</translation>
        </message>
        <message>
            <source>Please connect host devices!</source>
            <translation>Please connect host devices!</translation>
        </message>
        <message>
            <source>Will all output channels restore factory Settings?</source>
            <translation>Will all output channels restore factory Settings?</translation>
        </message>
        <message>
            <source>New partition number must be greater than one, please choose again!</source>
            <translation>New partition number must be greater than one, please choose again!</translation>
        </message>
        <message>
            <source>GroupLinkage</source>
            <translation>Group Linkage</translation>
        </message>
        <message>
            <source>Merge partitions, delete overlapping partitions</source>
            <translation>Merge partitions, delete overlapping partitions</translation>
        </message>
    </context>
    <context>
        <name>CDlgMatrixPlanSet</name>
        <message>
            <source>Matrix plan preview mode</source>
            <translation>Matrix plan preview mode</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Open signal preSwitch   </source>
            <translation>Open signal preSwitch   </translation>
        </message>
        <message>
            <source>Matrix plan set</source>
            <translation>Matrix plan set</translation>
        </message>
        <message>
            <source>Matrix plan preview mode(the normal user cannot set)</source>
            <translation>Matrix plan preview mode(the normal user cannot set)</translation>
        </message>
    </context>
    <context>
        <name>CDlgMatrixSetting</name>
        <message>
            <source>矩阵设置</source>
            <translation>Matrix settings</translation>
        </message>
        <message>
            <source>DVI矩阵设置</source>
            <translation>DVI Matrix Setting</translation>
        </message>
        <message>
            <source>Video矩阵设置</source>
            <translation>Video Matrix Setting</translation>
        </message>
        <message>
            <source>VGA矩阵设置</source>
            <translation>VGA Matrix Setting</translation>
        </message>
        <message>
            <source>RGB矩阵设置</source>
            <translation>RGB Matrix Setting</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>Confirm</translation>
        </message>
        <message>
            <source>DVI矩阵已连接</source>
            <translation>DVI matrix connected</translation>
        </message>
        <message>
            <source>VGA矩阵已连接</source>
            <translation>VGA Matrix Connected</translation>
        </message>
        <message>
            <source>Video矩阵已连接</source>
            <translation>Video Matrix Connected</translation>
        </message>
        <message>
            <source>RGB矩阵已连接</source>
            <translation>RGB Matrix Connected</translation>
        </message>
        <message>
            <source>COM1</source>
            <translation>COM1</translation>
        </message>
        <message>
            <source>255.255.255.255</source>
            <translation>255.255.255.0</translation>
        </message>
        <message>
            <source>18805</source>
            <translation>18805</translation>
        </message>
        <message>
            <source>输出通道：</source>
            <translation>Output Channel:</translation>
        </message>
        <message>
            <source>淳中科技通信协议</source>
            <translation>Chun Chung Technology Communication Protocol</translation>
        </message>
        <message>
            <source>中光学通信协议[A]</source>
            <translation>Medium-optical communication protocols [A]</translation>
        </message>
        <message>
            <source>彩讯通信协议[A]</source>
            <translation>Cai Xun communications protocol [A]</translation>
        </message>
        <message>
            <source>深圳英飞泰克[多媒体通讯协议]</source>
            <translation>Shenzhen Infotec [multimedia communication protocol]</translation>
        </message>
        <message>
            <source>深圳深安立通[ADT8096X]</source>
            <translation>Shenzhen SHENZHEN ANLITONG [ADT8096X]</translation>
        </message>
        <message>
            <source>盘古矩阵协议1.0[第三方]</source>
            <translation>Pangu Matrix Protocol 1.0 [Third Party]</translation>
        </message>
        <message>
            <source>海康数字矩阵</source>
            <translation>Hikvision Digital Matrix</translation>
        </message>
        <message>
            <source>Honeywell矩阵协议</source>
            <translation>Honeywell Matrix Protocol</translation>
        </message>
        <message>
            <source>爱特矩阵协议</source>
            <translation>AIT Matrix Protocol</translation>
        </message>
        <message>
            <source>Extron协议</source>
            <translation>Extron Protocol</translation>
        </message>
        <message>
            <source>SISO安防监控设备控制协议</source>
            <translation>SISO Security and Surveillance Equipment Control Protocol</translation>
        </message>
        <message>
            <source>哈尔滨优视安防</source>
            <translation>Harbin UVision Security</translation>
        </message>
        <message>
            <source>TC8800系列矩阵控制协议</source>
            <translation>TC8800 Series Matrix Control Protocol</translation>
        </message>
        <message>
            <source>DVR通讯协议</source>
            <translation>DVR Communication Protocol</translation>
        </message>
        <message>
            <source>CROSSPOINT控制通讯协议</source>
            <translation>CROSSPOINT control communication protocol</translation>
        </message>
        <message>
            <source>彩讯TMX系列矩阵</source>
            <translation>ColorMatrix TMX Series Matrix</translation>
        </message>
        <message>
            <source>北京利国电子</source>
            <translation>Beijing Liguo Electronics</translation>
        </message>
        <message>
            <source>SHW矩阵</source>
            <translation>SHW Matrix</translation>
        </message>
        <message>
            <source>安科特通讯协议</source>
            <translation>Ancotte Communication Protocol</translation>
        </message>
        <message>
            <source>卓野多媒体通讯协议</source>
            <translation>Chrono Multimedia Communications Protocol</translation>
        </message>
        <message>
            <source>东平矩阵通讯协议</source>
            <translation>Dongping Matrix Communication Protocol</translation>
        </message>
        <message>
            <source>明控矩阵协议</source>
            <translation>Explicit Matrix Protocol</translation>
        </message>
        <message>
            <source>第三方控制矩阵通讯协议</source>
            <translation>Third-party control matrix communication protocols</translation>
        </message>
        <message>
            <source>VX-RGB-232</source>
            <translation>VX-RGB-232</translation>
        </message>
        <message>
            <source>宏控矩阵</source>
            <translation>macromatrix (math.)</translation>
        </message>
        <message>
            <source>Video96-32矩阵</source>
            <translation>Video96-32 Matrix</translation>
        </message>
        <message>
            <source>Volmira信协议</source>
            <translation>Volmira Communication Protocol</translation>
        </message>
        <message>
            <source>先唐ZT2.0协议</source>
            <translation>CCTF ZT2.0 Protocol</translation>
        </message>
        <message>
            <source>盘古矩阵协议2.0</source>
            <translation>Pangu Matrix Protocol 2.0</translation>
        </message>
        <message>
            <source>Samplex矩阵协议</source>
            <translation>Samplex Matrix Protocol</translation>
        </message>
        <message>
            <source>矩阵切换控制系统协议</source>
            <translation>Matrix Switching Control System Protocol</translation>
        </message>
        <message>
            <source>高速球-系统控制系统协议</source>
            <translation>High Speed Dome-System Control System Protocol</translation>
        </message>
        <message>
            <source>克莱默(KRAMER)</source>
            <translation>KRAMER</translation>
        </message>
        <message>
            <source>1200</source>
            <translation>1200</translation>
        </message>
        <message>
            <source>2400</source>
            <translation>2400</translation>
        </message>
        <message>
            <source>4800</source>
            <translation>4800</translation>
        </message>
        <message>
            <source>9600</source>
            <translation>9600</translation>
        </message>
        <message>
            <source>19200</source>
            <translation>19200</translation>
        </message>
        <message>
            <source>38400</source>
            <translation>38400</translation>
        </message>
        <message>
            <source>57600</source>
            <translation>57600</translation>
        </message>
        <message>
            <source>115200</source>
            <translation>115200</translation>
        </message>
    </context>
    <context>
        <name>CDlgSetText</name>
        <message>
            <source>Set Text</source>
            <translation>Set Text</translation>
        </message>
        <message>
            <source>Change font</source>
            <translation>Revise Font</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>Bold</translation>
        </message>
        <message>
            <source>Italic</source>
            <translation>Italic</translation>
        </message>
        <message>
            <source>Underline</source>
            <translation>Underline</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>Default</translation>
        </message>
        <message>
            <source>song typeface</source>
            <translation>song typeface</translation>
        </message>
    </context>
    <context>
        <name>CTreeWidgetGroup</name>
        <message>
            <source>Delete Group</source>
            <translation>Delete partition</translation>
        </message>
        <message>
            <source>Rename(F2)</source>
            <translation>Rename(F2)</translation>
        </message>
        <message>
            <source>Delete List</source>
            <translation>Delete List</translation>
        </message>
        <message>
            <source>The global partition management</source>
            <translation>Partition management use globally</translation>
        </message>
        <message>
            <source>Delete all group</source>
            <translation>Delete all partition</translation>
        </message>
        <message>
            <source>Are you sure to delete all group?</source>
            <translation>Whether to delete all partition?</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Prompt</translation>
        </message>
        <message>
            <source>All the output port of the partition:
</source>
            <translation>All output ports of the partition:</translation>
        </message>
        <message>
            <source>There does not exist the output port of:
</source>
            <translation>Non-exist port:</translation>
        </message>
        <message>
            <source>Whether to remove the partition?</source>
            <translation>Whether to delete the partition?</translation>
        </message>
        <message>
            <source>song typeface</source>
            <translation>song typeface</translation>
        </message>
    </context>
    <context>
        <name>CDlgSaveGroup</name>
        <message>
            <source>New Group</source>
            <translation>Create a New Partition</translation>
        </message>
        <message>
            <source>Group Name:</source>
            <translation>Partition Name:</translation>
        </message>
        <message>
            <source>group(1)</source>
            <translation>Partition(1)</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Group(%1)</source>
            <translation>Partition(%1)</translation>
        </message>
        <message>
            <source>Group name cannot be empty！</source>
            <translation>Partition name cannot be empty!</translation>
        </message>
        <message>
            <source>The name is a duplication name, please rename!</source>
            <translation>Rename name already exists, please rename!</translation>
        </message>
    </context>
    <context>
        <name>CDlgSaveMergeGroup</name>
        <message>
            <source>Group Linkage</source>
            <translation>Partition Combination(Randomly assigne colors)</translation>
        </message>
        <message>
            <source>GroupName:</source>
            <translation>Partition Name</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>group(%1)</source>
            <translation>Partition(%1)</translation>
        </message>
        <message>
            <source>Group name cannot be empty!</source>
            <translation>Partition name cannot be empty!</translation>
        </message>
        <message>
            <source>The name is a duplication name ,please rename!</source>
            <translation>Rename name has already existed,please rename it!</translation>
        </message>
    </context>
    <context>
        <name>CDlgGroupNameBase</name>
        <message>
            <source>Group</source>
            <translation>Partition</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Prompt</translation>
        </message>
    </context>
    <context>
        <name>CDlgGroupReName</name>
        <message>
            <source> group name cannot be empty!</source>
            <translation>Name cannot be empty!</translation>
        </message>
        <message>
            <source>Group name is a duplication name, please rename again.</source>
            <translation>Rename name has already exist,please rename again!</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
    </context>
    <context>
        <name>CDlgGlobalGroupSetting</name>
        <message>
            <source>Global group setting mode</source>
            <translation>Global partition settings</translation>
        </message>
        <message>
            <source>Global group setting mode(the normal user cannot set)</source>
            <translation>Global partition settings(Ordinary user login can not set)</translation>
        </message>
        <message>
            <source>Open global group   </source>
            <translation>Open Global Partition</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Close</translation>
        </message>
    </context>
    <context>
        <name>CDlgCloseOutput</name>
        <message>
            <source>Close the video port below:</source>
            <translation>Close the video ports below:</translation>
        </message>
        <message>
            <source>Close the serial port + below:</source>
            <translation>Close the serial + ports below:</translation>
        </message>
        <message>
            <source>Close the serial port - below:</source>
            <translation>Close the serial - ports below:</translation>
        </message>
        <message>
            <source>Close the ifrared port + below:</source>
            <translation>Close the infrared + ports below:</translation>
        </message>
        <message>
            <source>Close the ifrared port - below:</source>
            <translation>Close the infrared - ports below:</translation>
        </message>
        <message>
            <source>Close the serial ifrared port below:</source>
            <translation>Close the serial and infrared ports below:</translation>
        </message>
        <message>
            <source>Close the connect channel port below:</source>
            <translation>Close the connected channel ports below:</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>OutputName</source>
            <translation>Output name</translation>
        </message>
    </context>
    <context>
        <name>CItemIPCardSettings</name>
        <message>
            <source>Edit</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Dele</source>
            <translation>Delete</translation>
        </message>
    </context>
    <context>
        <name>CBaseDlgPlan</name>
        <message>
            <source>AddPlan</source>
            <translation>Add pre-arranged plan</translation>
        </message>
        <message>
            <source>PlanName:</source>
            <translation>Pre-arranged Plan Name</translation>
        </message>
    </context>
    <context>
        <name>CDlgSavePlan</name>
        <message>
            <source>Save matrix plan</source>
            <translation>Save Matrix Plan</translation>
        </message>
        <message>
            <source>plan name:</source>
            <translation>Plan Name:</translation>
        </message>
        <message>
            <source>matrix plan(1)</source>
            <translation>Matrix Plan(1)</translation>
        </message>
        <message>
            <source>matrix plan</source>
            <translation>Matrix Plan</translation>
        </message>
        <message>
            <source>matrix plan(%1)</source>
            <translation>Matrix Plan(%1)</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Matrix plan name cannot be empty!</source>
            <translation>Matrix Plan Name Cannot Be Empty!</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Prompt</translation>
        </message>
        <message>
            <source>Rename name already exists, please rename!</source>
            <translation>Rename name already exists, please rename!</translation>
        </message>
        <message>
            <source>：</source>
            <translation>：</translation>
        </message>
    </context>
    <context>
        <name>CDlgSaveJointPlan</name>
        <message>
            <source>Save splice plan</source>
            <translation>Save Splicing Plan</translation>
        </message>
        <message>
            <source>Plan name:</source>
            <translation>Plan Name:</translation>
        </message>
        <message>
            <source>splice plan(1)</source>
            <translation>splice plan(1)</translation>
        </message>
        <message>
            <source>splice plan(%1)</source>
            <translation>splice plan(%1)</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Splice plan name cannot be empty！</source>
            <translation>Spicing plan name cannot be empty!</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Prompt</translation>
        </message>
        <message>
            <source>The name is a duplication name, please rename!</source>
            <translation>Rename name already exists, please rename!</translation>
        </message>
    </context>
    <context>
        <name>CDlgProgress</name>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Dialog</source>
            <translation>Dialog</translation>
        </message>
    </context>
    <context>
        <name>CTreeWidgetPlan</name>
        <message>
            <source>预案%1：</source>
            <translation>Plan%1：</translation>
        </message>
        <message>
            <source>预案</source>
            <translation>Plan</translation>
        </message>
        <message>
            <source>Rename(F2)</source>
            <translation>Rename(F2)</translation>
        </message>
        <message>
            <source>lnvoke plan</source>
            <translation>Invoke plan</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Prompt</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Wrong plan, the plan name is empty and cannot be operated!</source>
            <translation>Wrong plan, the plan name is empty and cannot be operated!</translation>
        </message>
        <message>
            <source>The current plan already exists, whether to cover!</source>
            <translation>The current plan already exists, whether to cover!</translation>
        </message>
        <message>
            <source>Save plan</source>
            <translation>Save plan</translation>
        </message>
        <message>
            <source>Delete(D)</source>
            <translation>Delete(D)</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>Error</translation>
        </message>
        <message>
            <source>同步到设备失败:未能获取到ID</source>
            <translation>Sync to device failed: Failed to get ID</translation>
        </message>
        <message>
            <source>Matrix plan name: </source>
            <translation>Matrix plan name:</translation>
        </message>
        <message>
            <source> save failed!0x</source>
            <translation>Fail to save!0x</translation>
        </message>
        <message>
            <source>Paste matrix plan name: </source>
            <translation>Stick matrix plan's name</translation>
        </message>
        <message>
            <source> save fialed!0x</source>
            <translation>Fail to save!0x</translation>
        </message>
        <message>
            <source>Copy by </source>
            <translation>Copy from</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>(</source>
            <translation>(</translation>
        </message>
        <message>
            <source>) to </source>
            <translation>)from</translation>
        </message>
    </context>
    <context>
        <name>CTreeWidgetJointPlan</name>
        <message>
            <source>预案%1：</source>
            <translation>Plan%1：</translation>
        </message>
        <message>
            <source>预案</source>
            <translation>Plan</translation>
        </message>
        <message>
            <source>Rename(F2)</source>
            <translation>Rename(F2)</translation>
        </message>
        <message>
            <source>lnvoke plan</source>
            <translation>Invoke plan</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Prompt</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>Wrong plan, the plan name is empty and cannot be operated!</source>
            <translation>Wrong plan, the plan name is empty and cannot be operated!</translation>
        </message>
        <message>
            <source>The current plan already exists, whether to cover!</source>
            <translation>The current plan already exists, whether to cover!</translation>
        </message>
        <message>
            <source>Save Plan</source>
            <translation>Save Plan</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Open window number 0 can't save the patchwork plan, please try again!</source>
            <translation>Open window number 0 can't save the patchwork plan, please try again!</translation>
        </message>
        <message>
            <source>Name Cannot be null</source>
            <translation>Name Cannot be null</translation>
        </message>
        <message>
            <source>Screen Wall%1</source>
            <translation>Screen Wall%1</translation>
        </message>
    </context>
    <context>
        <name>CTreeWidgetJointPlanDev</name>
        <message>
            <source>Save plan</source>
            <translation>Save plan</translation>
        </message>
        <message>
            <source>Call plan</source>
            <translation>Call plan</translation>
        </message>
        <message>
            <source>Clear plan</source>
            <translation>Clear plan</translation>
        </message>
        <message>
            <source>Splice plan(device)</source>
            <translation>Splice plan(device)</translation>
        </message>
    </context>
    <context>
        <name>CTreeWidgetMatrixPlanDev</name>
        <message>
            <source>Save plan</source>
            <translation>Save plan</translation>
        </message>
        <message>
            <source>Call plan</source>
            <translation>Call plan</translation>
        </message>
        <message>
            <source>Clear plan</source>
            <translation>Clear plan</translation>
        </message>
        <message>
            <source>Matrix plan(device)</source>
            <translation>Matrix plan(device)</translation>
        </message>
        <message>
            <source>Matrix plan</source>
            <translation>Matrix plan</translation>
        </message>
    </context>
    <context>
        <name>CDlgIpCardSetting</name>
        <message>
            <source>IP card setting</source>
            <translation>IP Card Settings</translation>
        </message>
        <message>
            <source>Local setting</source>
            <translation>Local settings</translation>
        </message>
        <message>
            <source>Remote setting</source>
            <translation>Remote Setting</translation>
        </message>
        <message>
            <source>Yuntai control</source>
            <translation>PTZ Control</translation>
        </message>
        <message>
            <source>IP address：</source>
            <translation>IP address:</translation>
        </message>
        <message>
            <source>Gateway：</source>
            <translation>Gateway:</translation>
        </message>
        <message>
            <source>Mask：</source>
            <translation>Subnetmask:</translation>
        </message>
        <message>
            <source>Mac：</source>
            <translation>Hardware Address:</translation>
        </message>
        <message>
            <source>Multi IP：</source>
            <translation>Multicast:</translation>
        </message>
        <message>
            <source>Multi Port：</source>
            <translation>Multicast Port:</translation>
        </message>
        <message>
            <source>Auto search</source>
            <translation>Automatic Search</translation>
        </message>
        <message>
            <source>Set</source>
            <translation>Setting</translation>
        </message>
        <message>
            <source>Setting...</source>
            <translation>Setting...</translation>
        </message>
        <message>
            <source>Protocol</source>
            <translation>Protocol</translation>
        </message>
        <message>
            <source>CUSTOM</source>
            <translation>Multicast</translation>
        </message>
        <message>
            <source>RTSP</source>
            <translation>RTSP</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>Warning</translation>
        </message>
        <message>
            <source>IP Card IP:</source>
            <translation>IP Card IP:</translation>
        </message>
        <message>
            <source>IP Card Gateway:</source>
            <translation>IP Card Gateway:</translation>
        </message>
        <message>
            <source>IP Card mask:</source>
            <translation>IP Card mask:</translation>
        </message>
        <message>
            <source>IP Card MAC:</source>
            <translation>IP Card MAC:</translation>
        </message>
        <message>
            <source>IP address must be four digit split by point,for example:192.168.1.190</source>
            <translation>IP address must be four digit split by point,for example:192.168.1.190</translation>
        </message>
        <message>
            <source>gateway must be four digit split by point,for example:192.168.1.1</source>
            <translation>gateway must be four digit split by point,for example:192.168.1.1</translation>
        </message>
        <message>
            <source>mask must be four digit split by point,for example:255.255.255.0</source>
            <translation>mask must be four digit split by point,for example:255.255.255.0</translation>
        </message>
        <message>
            <source>MAC must be six digit split by colon,for example:ca:34:3d:85:8e:2b</source>
            <translation>MAC must be six digit split by colon,for example:ca:34:3d:85:8e:2b</translation>
        </message>
        <message>
            <source>Multi IP must be four digit split by point,for example:224.1.1.1</source>
            <translation>Multi IP must be four digit split by point,for example:224.1.1.1</translation>
        </message>
        <message>
            <source>Set to auto search is not need to set remote network parameter!</source>
            <translation>Set to auto search is not need to set remote network parameter!</translation>
        </message>
    </context>
    <context>
        <name>CBaseDlgReName</name>
        <message>
            <source>Rename</source>
            <translation>Rename</translation>
        </message>
        <message>
            <source>NewName：</source>
            <translation>New name:</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>Ok</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Prompt</translation>
        </message>
        <message>
            <source>The name cannot be empty!</source>
            <translation>The name cannot be empty!</translation>
        </message>
    </context>
    <context>
        <name>RibbonConnect</name>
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
    </context>
    <context>
        <name>RibbonMatrix</name>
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
    </context>
    <context>
        <name>RibbonSplice</name>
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
    </context>
    <context>
        <name>RibbonSystem</name>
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
    </context>
    <context>
        <name>WholeNumberField</name>
        <message>
            <source>Please type a whole number from %1 to %2.</source>
            <translation>Please type a whole number from %1 to %2.</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Please type %1 digits, from %2 to %3.</source>
            <translation>Please type %1 digits, from %2 to %3.</translation>
        </message>
    </context>
    <context>
        <name>CDlgOutputReName</name>
        <message>
            <source>The name cannot be empty!</source>
            <translation>The name cannot be empty!</translation>
        </message>
    </context>
    <context>
        <name>CDataBaseProject</name>
        <message>
            <source>the disk is full</source>
            <translation>the disk is full</translation>
        </message>
        <message>
            <source>the project file is in use by another program</source>
            <translation>the project file is in use by another program</translation>
        </message>
        <message>
            <source>the project file or its folder cannot be written</source>
            <translation>the project file or its folder cannot be written</translation>
        </message>
        <message>
            <source>the project file is damaged</source>
            <translation>the project file is damaged</translation>
        </message>
        <message>
            <source>the database refused the change</source>
            <translation>the database refused the change</translation>
        </message>
        <message>
            <source>the database reported: %1</source>
            <translation>the database reported: %1</translation>
        </message>
        <message>
            <source>the project file or its folder is read-only</source>
            <translation>the project file or its folder is read-only</translation>
        </message>
        <message>
            <source>The change was not stored in the project: %1.</source>
            <translation>The change was not stored in the project: %1.</translation>
        </message>
        <message>
            <source>it was opened read-only</source>
            <translation>it was opened read-only</translation>
        </message>
        <message>
            <source>it could not be read whole (%1), so it stays read-only in this session</source>
            <translation>it could not be read whole (%1), so it stays read-only in this session</translation>
        </message>
        <message>
            <source>a save was interrupted, and a read-only project file cannot be rolled back</source>
            <translation>a save was interrupted, and a read-only project file cannot be rolled back</translation>
        </message>
        <message>
            <source>the project file cannot be read</source>
            <translation>the project file cannot be read</translation>
        </message>
        <message>
            <source>The project could not be read whole: %1.</source>
            <translation>The project could not be read whole: %1.</translation>
        </message>
        <message>
            <source>It stays read-only in this session, so that nothing is written over it. Start the console again once the file can be read.</source>
            <translation>It stays read-only in this session, so that nothing is written over it. Start the console again once the file can be read.</translation>
        </message>
    </context>
    <context>
        <name>PanelSignals</name>
        <message>
            <source>1</source>
            <translation>1</translation>
        </message>
    </context>
    <context>
        <name>PanelMatrixPlanTree</name>
        <message>
            <source>1</source>
            <translation>1</translation>
        </message>
    </context>
    <context>
        <name>PanelGroups</name>
        <message>
            <source>1</source>
            <translation>1</translation>
        </message>
    </context>
    <context>
        <name>PanelJointPlanTree</name>
        <message>
            <source>1</source>
            <translation>1</translation>
        </message>
    </context>
    <context>
        <name>PanelMatrixPlans</name>
        <message>
            <source>tabMatrixPC</source>
            <translation>tabMatrixPC</translation>
        </message>
        <message>
            <source>tabGroup</source>
            <translation>tabGroup</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
    </context>
    <context>
        <name>PanelJointPlans</name>
        <message>
            <source>tabJointPC</source>
            <translation>tabJointPC</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Save</translation>
        </message>
    </context>
</TS>
