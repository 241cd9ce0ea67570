<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>main</name>
        <message>
            <source>%1 is running, please try again!</source>
            <translation>%1 正在运行，请稍后再试！</translation>
        </message>
    </context>
    <context>
        <name>CDlgInputOrMessage</name>
        <message>
            <source>Yes</source>
            <translation>是</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Please input content, cannot be empty.</source>
            <translation>请输入内容，不能为空。</translation>
        </message>
    </context>
    <context>
        <name>CDlgSavePjtProgress</name>
        <message>
            <source>Dialog</source>
            <translation>对话框</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
    </context>
    <context>
        <name>CDlgOpenPjtProgress</name>
        <message>
            <source>Dialog</source>
            <translation>对话框</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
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
            <translation>(已连接)</translation>
        </message>
        <message>
            <source>(Disconnect)</source>
            <translation>(已断开)</translation>
        </message>
        <message>
            <source>(Disconnect Connect again...)</source>
            <translation>(断开 正在重新连接...)</translation>
        </message>
        <message>
            <source>(Connecting...)</source>
            <translation>(正在连接...)</translation>
        </message>
    </context>
    <context>
        <name>CDlgCommunicate</name>
        <message>
            <source>Dialog</source>
            <translation>对话框</translation>
        </message>
        <message>
            <source>Communication setting</source>
            <translation>通信设置</translation>
        </message>
        <message>
            <source>Communication way</source>
            <translation>通信方式</translation>
        </message>
        <message>
            <source>Select Net connect</source>
            <translation>选择网络连接</translation>
        </message>
        <message>
            <source>Select COM connect</source>
            <translation>选择串口连接</translation>
        </message>
        <message>
            <source>Device IP:</source>
            <translation>设备IP：</translation>
        </message>
        <message>
            <source>Port:</source>
            <translation>端口：</translation>
        </message>
        <message>
            <source>COM :</source>
            <translation>串口：</translation>
        </message>
        <message>
            <source>Baudrate：</source>
            <translation>波特率：</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>提示</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Export Succeed!</source>
            <translation>导出成功!</translation>
        </message>
        <message>
            <source>Failed to fully download database</source>
            <translation>数据库下载不完整</translation>
        </message>
    </context>
    <context>
        <name>CDlgCommandMonitor</name>
        <message>
            <source>Dialog</source>
            <translation>对话框</translation>
        </message>
        <message>
            <source>Command monitor</source>
            <translation>命令监视</translation>
        </message>
        <message>
            <source>Receive</source>
            <translation>接收</translation>
        </message>
        <message>
            <source>send</source>
            <translation>发送</translation>
        </message>
        <message>
            <source>Command</source>
            <translation>命令</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>sendCommand</source>
            <translation>发送命令</translation>
        </message>
        <message>
            <source>Send</source>
            <translation>发送</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>CTextEdit</name>
        <message>
            <source>Clear</source>
            <translation>清空</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全选</translation>
        </message>
    </context>
</TS>
