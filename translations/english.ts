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
</TS>
