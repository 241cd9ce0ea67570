<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <message>
            <source>COM:</source>
            <translation>串口：</translation>
        </message>
        <message>
            <source>Baudrate:</source>
            <translation>波特率：</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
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
    <context>
        <name>CDlgScreenWallShowSetting</name>
        <message>
            <source>Form</source>
            <translation>窗体</translation>
        </message>
        <message>
            <source>WallShow Setting</source>
            <translation>墙显示设置</translation>
        </message>
        <message>
            <source>Input Preview Settings</source>
            <translation>输入预览设置</translation>
        </message>
        <message>
            <source>PreviewSplit</source>
            <translation>预览分割</translation>
        </message>
        <message>
            <source>Splice Echo Settings</source>
            <translation>拼接回显设置</translation>
        </message>
        <message>
            <source>PushButton</source>
            <translation>按钮</translation>
        </message>
        <message>
            <source>wallArray:</source>
            <translation>墙阵列：</translation>
        </message>
        <message>
            <source>wallType</source>
            <translation>墙类型</translation>
        </message>
        <message>
            <source>Echo switch</source>
            <translation>回显开关</translation>
        </message>
        <message>
            <source>Update</source>
            <translation>刷新</translation>
        </message>
        <message>
            <source>SingleScreen</source>
            <translation>单画面</translation>
        </message>
        <message>
            <source>QuarterScreen</source>
            <translation>四画面</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>自动</translation>
        </message>
        <message>
            <source>SixScreen</source>
            <translation>六画面</translation>
        </message>
        <message>
            <source>SixteenScreen</source>
            <translation>十六画面</translation>
        </message>
        <message>
            <source>TwentyfiveScreen</source>
            <translation>二十五画面</translation>
        </message>
        <message>
            <source>ThirtySixScreen</source>
            <translation>三十六画面</translation>
        </message>
    </context>
    <context>
        <name>CDlgTest</name>
        <message>
            <source>Dialog</source>
            <translation>对话框</translation>
        </message>
        <message>
            <source>Test Window</source>
            <translation>测试窗口</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>颜色</translation>
        </message>
        <message>
            <source>Web graphics</source>
            <translation>web图形</translation>
        </message>
        <message>
            <source>Set as background</source>
            <translation>设为背景</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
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
            <translation>输入输出控制面板</translation>
        </message>
        <message>
            <source>属性设置</source>
            <translation>属性设置</translation>
        </message>
        <message>
            <source>卡1  插槽1</source>
            <translation>卡1  插槽1</translation>
        </message>
        <message>
            <source>对比度：</source>
            <translation>对比度：</translation>
        </message>
        <message>
            <source>亮度：</source>
            <translation>亮度：</translation>
        </message>
        <message>
            <source>频率：</source>
            <translation>频率：</translation>
        </message>
        <message>
            <source>相位：</source>
            <translation>相位：</translation>
        </message>
        <message>
            <source>左起始位置：</source>
            <translation>左起始位置：</translation>
        </message>
        <message>
            <source>上起始位置：</source>
            <translation>上起始位置：</translation>
        </message>
        <message>
            <source>采样宽度：</source>
            <translation>采样宽度：</translation>
        </message>
        <message>
            <source>采样高度：</source>
            <translation>采样高度：</translation>
        </message>
    </context>
    <context>
        <name>Widget</name>
        <message>
            <source>background-img uploading，please wait ：</source>
            <translation>底图上传中，请稍候：</translation>
        </message>
        <message>
            <source>ConnectDevice</source>
            <translation>连接设备</translation>
        </message>
        <message>
            <source>MatrixSwitch</source>
            <translation>矩阵切换</translation>
        </message>
        <message>
            <source>VideoSplice</source>
            <translation>视频拼接</translation>
        </message>
        <message>
            <source>SystemSetting</source>
            <translation>系统设置</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>连接</translation>
        </message>
        <message>
            <source>Disconnect</source>
            <translation>断开</translation>
        </message>
        <message>
            <source>Exit</source>
            <translation>退出</translation>
        </message>
        <message>
            <source>Video</source>
            <translation>视频</translation>
        </message>
        <message>
            <source>Audio</source>
            <translation>音频</translation>
        </message>
        <message>
            <source>Serial+</source>
            <translation>正向串口</translation>
        </message>
        <message>
            <source>Serial-</source>
            <translation>反向串口</translation>
        </message>
        <message>
            <source>Infrared+</source>
            <translation>正向红外</translation>
        </message>
        <message>
            <source>Infrared-</source>
            <translation>反向红外</translation>
        </message>
        <message>
            <source>Serial
Infrared</source>
            <translation>串口
红外</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>Preview
Switch</source>
            <translation>预览
切换</translation>
        </message>
        <message>
            <source>MatrixPoll</source>
            <translation>矩阵轮巡</translation>
        </message>
        <message>
            <source>Pre-switch
Setting</source>
            <translation>预切换
设置</translation>
        </message>
        <message>
            <source>GlobalGroup
Setting</source>
            <translation>全局分组
设置</translation>
        </message>
        <message>
            <source>Splice</source>
            <translation>拼接</translation>
        </message>
        <message>
            <source>Splice
PlanPoll</source>
            <translation>拼接
预案轮巡</translation>
        </message>
        <message>
            <source>SpliceCaption</source>
            <translation>拼接字幕</translation>
        </message>
        <message>
            <source>Base map</source>
            <translation>底图</translation>
        </message>
        <message>
            <source>SpliceShow</source>
            <translation>拼接回显</translation>
        </message>
        <message>
            <source>Audio
Select</source>
            <translation>音频
选择</translation>
        </message>
        <message>
            <source>Screen1</source>
            <translation>屏幕1</translation>
        </message>
        <message>
            <source>Screen2</source>
            <translation>屏幕2</translation>
        </message>
        <message>
            <source>Screen3</source>
            <translation>屏幕3</translation>
        </message>
        <message>
            <source>Screen4</source>
            <translation>屏幕4</translation>
        </message>
        <message>
            <source>Screen5</source>
            <translation>屏幕5</translation>
        </message>
        <message>
            <source>Rotate</source>
            <translation>旋转</translation>
        </message>
        <message>
            <source>CenterCtrl</source>
            <translation>中控</translation>
        </message>
        <message>
            <source>CommandMonitor</source>
            <translation>指令监控</translation>
        </message>
        <message>
            <source>UserManage</source>
            <translation>用户管理</translation>
        </message>
        <message>
            <source>PreviewSetUp</source>
            <translation>预览设置</translation>
        </message>
        <message>
            <source>ExportStatus</source>
            <translation>导出状态</translation>
        </message>
        <message>
            <source>IPSetting</source>
            <translation>IP设置</translation>
        </message>
        <message>
            <source>ChangeUser</source>
            <translation>切换用户</translation>
        </message>
        <message>
            <source>About</source>
            <translation>关于</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>帮助</translation>
        </message>
        <message>
            <source>Language:</source>
            <translation>语言：</translation>
        </message>
        <message>
            <source>Chinese</source>
            <translation>中文</translation>
        </message>
        <message>
            <source>English</source>
            <translation>English</translation>
        </message>
        <message>
            <source>DeviceList</source>
            <translation>设备列表</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>预览</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>刷新</translation>
        </message>
        <message>
            <source>tabMatrixPC</source>
            <translation>矩阵预案</translation>
        </message>
        <message>
            <source>tabGroup</source>
            <translation>分组联动</translation>
        </message>
        <message>
            <source>tabJointPC</source>
            <translation>拼接预案</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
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
            <translation>信号源管理</translation>
        </message>
        <message>
            <source>(Unconnect)</source>
            <translation>(未连接)</translation>
        </message>
        <message>
            <source>Screen Wall1</source>
            <translation>拼接墙1</translation>
        </message>
        <message>
            <source>Screen Wall2</source>
            <translation>拼接墙2</translation>
        </message>
        <message>
            <source>Screen Wall3</source>
            <translation>拼接墙3</translation>
        </message>
        <message>
            <source>Screen Wall4</source>
            <translation>拼接墙4</translation>
        </message>
        <message>
            <source>Screen Wall5</source>
            <translation>拼接墙5</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>未知</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>退出</translation>
        </message>
        <message>
            <source>Pre-Switch
Setting</source>
            <translation>预切换
设置</translation>
        </message>
        <message>
            <source>MatrixPlan</source>
            <translation>矩阵预案</translation>
        </message>
        <message>
            <source>GroupLinkage</source>
            <translation>分组联动</translation>
        </message>
        <message>
            <source>SplicePlan</source>
            <translation>拼接预案</translation>
        </message>
        <message>
            <source>  Current User:</source>
            <translation>  当前用户:</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>提示</translation>
        </message>
        <message>
            <source>No connection to the host devices, impossible to export equipment information!Please connect host devices.</source>
            <translation>未连接主机设备，无法导出设备信息！请先连接主机设备。</translation>
        </message>
        <message>
            <source>Export hardware device status</source>
            <translation>导出硬件设备状态</translation>
        </message>
        <message>
            <source>TXT(*.txt)</source>
            <translation>文本文件(*.txt)</translation>
        </message>
        <message>
            <source>Export Time Out!</source>
            <translation>导出超时！</translation>
        </message>
        <message>
            <source>%1</source>
            <translation>%1</translation>
        </message>
        <message>
            <source>song typeface</source>
            <translation>宋体</translation>
        </message>
        <message>
            <source>   Corp.   </source>
            <translation>   公司   </translation>
        </message>
        <message>
            <source>CompanyWebsite</source>
            <translation>https://www.example.com/</translation>
        </message>
        <message>
            <source>   IP: %1  Port: %2</source>
            <translation>   IP: %1  端口: %2</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>No connection to the host device to refresh!Please connect host devices.</source>
            <translation>未连接主机设备，无法刷新！请先连接主机设备。</translation>
        </message>
        <message>
            <source>INPUT_MSG SQL ERROR </source>
            <translation>INPUT_MSG SQL 错误 </translation>
        </message>
        <message>
            <source>OUTPUT_MSG SQL ERROR </source>
            <translation>OUTPUT_MSG SQL 错误 </translation>
        </message>
        <message>
            <source>MATRIX_PLAN SQL ERROR </source>
            <translation>MATRIX_PLAN SQL 错误 </translation>
        </message>
        <message>
            <source>Cannot obtain version infomation from the database</source>
            <translation>无法从数据库获取版本信息</translation>
        </message>
        <message>
            <source>Project File Error!</source>
            <translation>工程文件错误！</translation>
        </message>
        <message>
            <source>Open Project File Error!SoftWare will exit!</source>
            <translation>打开工程文件错误！软件将退出！</translation>
        </message>
        <message>
            <source>Sure you want to exit the software?</source>
            <translation>确定要退出软件吗？</translation>
        </message>
        <message>
            <source>The button name cannot be empty!</source>
            <translation>按钮名称不能为空！</translation>
        </message>
        <message>
            <source>No connection to the host devices, to IP Settings!Please connect host devices.</source>
            <translation>未连接主机设备，无法进行IP设置！请先连接主机设备。</translation>
        </message>
        <message>
            <source>Splicing plan is under a state of round tour, can't do this!</source>
            <translation>拼接预案正在轮巡中，不能进行此操作！</translation>
        </message>
        <message>
            <source>Open window number 0 can't save the patchwork plan, please try again!</source>
            <translation>开窗数量为0，不能保存拼接预案，请重试！</translation>
        </message>
        <message>
            <source>Matrix plan is under a state of round tour, can't do this!</source>
            <translation>矩阵预案正在轮巡中，不能进行此操作！</translation>
        </message>
        <message>
            <source>Splicing Plans</source>
            <translation>拼接预案</translation>
        </message>
        <message>
            <source>Matrix Plans</source>
            <translation>矩阵预案</translation>
        </message>
        <message>
            <source>Please check the preview mode on!</source>
            <translation>请先开启预切换模式！</translation>
        </message>
        <message>
            <source>Not allow to use Pre-switch in Audio Signal Operation!</source>
            <translation>音频信号操作中不允许使用预切换！</translation>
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
            <translation>未命名</translation>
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
            <translation>矩阵或拼接预案正在轮巡中，无法执行此操作！</translation>
        </message>
        <message>
            <source>%1 is running, please try again!</source>
            <translation>%1 正在运行，请稍后再试！</translation>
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
            <source>Project file haven't write permission!Do you want to modify the permission to be writable?Or Software will open default project!</source>
            <translation>工程文件没有写权限！是否修改为可写？否则软件将打开默认工程！</translation>
        </message>
        <message>
            <source>modify the permission fail!openDefault Project!</source>
            <translation>修改权限失败！打开默认工程！</translation>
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
            <translation>错误，未初始化</translation>
        </message>
    </context>
    <context>
        <name>CDataMatrixOutput</name>
        <message>
            <source>song typeface</source>
            <translation>宋体</translation>
        </message>
    </context>
    <context>
        <name>CPortReplyEffects</name>
        <message>
            <source>Cannot received the head of scan port protocol:</source>
            <translation>未收到扫描端口协议的开始：</translation>
        </message>
        <message>
            <source>Not Received '&lt;Port/StartScanning&gt;' Before Received '&lt;Port/StopScanning&gt;'，Command is not complete.</source>
            <translation>在收到'&lt;Port/StopScanning&gt;'之前未收到'&lt;Port/StartScanning&gt;'，命令不完整。</translation>
        </message>
    </context>
    <context>
        <name>CDlgChannel</name>
        <message>
            <source>Parameter setting：</source>
            <translation>参数设置：</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Screen Wall 1</source>
            <translation>屏幕墙1</translation>
        </message>
        <message>
            <source>Screen Wall 2</source>
            <translation>屏幕墙2</translation>
        </message>
        <message>
            <source>Screen Wall 3</source>
            <translation>屏幕墙3</translation>
        </message>
        <message>
            <source>Screen Wall 4</source>
            <translation>屏幕墙4</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>打开</translation>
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
        <message>
            <source>255.255.255.255</source>
            <translation>255.255.255.255</translation>
        </message>
    </context>
    <context>
        <name>CDlgFullScreenTip</name>
        <message>
            <source>You have been into full screen mode.</source>
            <translation>已进入全屏模式。</translation>
        </message>
        <message>
            <source>Exit full screen mode(F11/Esc)</source>
            <translation>退出全屏模式(F11/Esc)</translation>
        </message>
    </context>
    <context>
        <name>CDlgPoll</name>
        <message>
            <source>Poll Setting</source>
            <translation>轮巡设置</translation>
        </message>
    </context>
    <context>
        <name>XcelReader</name>
        <message>
            <source>The file is not an XCEL version 1.0 file.</source>
            <translation>该文件不是 XCEL 1.0 版本的文件。</translation>
        </message>
        <message>
            <source>%1
Line %2, column %3</source>
            <translation>%1
第 %2 行，第 %3 列</translation>
        </message>
        <message>
            <source>Unknown title</source>
            <translation>未知标题</translation>
        </message>
    </context>
    <context>
        <name>CDlgIPSetting</name>
        <message>
            <source>Matrix network setting</source>
            <translation>矩阵网络设置</translation>
        </message>
        <message>
            <source>Matrix network setting (port 2)</source>
            <translation>矩阵网络设置(网口2)</translation>
        </message>
        <message>
            <source>Preview card network setting</source>
            <translation>预览卡网络设置</translation>
        </message>
        <message>
            <source>IP address：</source>
            <translation>IP地址：</translation>
        </message>
        <message>
            <source>Port：</source>
            <translation>端口：</translation>
        </message>
        <message>
            <source>Gateway：</source>
            <translation>网关：</translation>
        </message>
        <message>
            <source>Mask：</source>
            <translation>子网掩码：</translation>
        </message>
        <message>
            <source>Mac：</source>
            <translation>MAC：</translation>
        </message>
        <message>
            <source>Restore Default</source>
            <translation>恢复默认</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>应用</translation>
        </message>
        <message>
            <source>IP setting</source>
            <translation>IP设置</translation>
        </message>
        <message>
            <source>Setting...</source>
            <translation>设置中...</translation>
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
            <source>Change Failed , No device Connected!</source>
            <translation>修改失败，设备未连接！</translation>
        </message>
        <message>
            <source>Control Card IP address must be four digit split by point, for example: 192.168.1.190</source>
            <translation>控制卡IP地址必须是以点分隔的四个0到255的数字，例如：192.168.1.190</translation>
        </message>
        <message>
            <source>Control Card port must between 2000 and 60000，please retype</source>
            <translation>控制卡端口必须在2000到60000之间，请重新输入</translation>
        </message>
        <message>
            <source>Control Card gateway must be four digit split by point, for example: 192.168.1.190</source>
            <translation>控制卡网关必须是以点分隔的四个0到255的数字，例如：192.168.1.190</translation>
        </message>
        <message>
            <source>Control Card mask must be four digit split by point,for example: 255.255.255.0</source>
            <translation>控制卡子网掩码必须是以点分隔的四个0到255的数字，例如：255.255.255.0</translation>
        </message>
        <message>
            <source>Control Card mac must be six digit split by colon,for example:ca:34:3d:85:8e:2b</source>
            <translation>控制卡MAC地址必须是以冒号分隔的六段，例如：ca:34:3d:85:8e:2b</translation>
        </message>
        <message>
            <source>Preview Card IP must be four digit split by point,for example:192.168.1.190</source>
            <translation>预览卡IP地址必须是以点分隔的四个0到255的数字，例如：192.168.1.190</translation>
        </message>
        <message>
            <source>Preview Card port must between 2000 and 60000，please retype</source>
            <translation>预览卡端口必须在2000到60000之间，请重新输入</translation>
        </message>
        <message>
            <source>Preview Card gateway must be four digit split by point,for example:192.168.1.1</source>
            <translation>预览卡网关必须是以点分隔的四个0到255的数字，例如：192.168.1.1</translation>
        </message>
        <message>
            <source>Preview Card mask must be four digit split by point,for example:255.255.255.0</source>
            <translation>预览卡子网掩码必须是以点分隔的四个0到255的数字，例如：255.255.255.0</translation>
        </message>
        <message>
            <source>Preview Card mac must be six digit split by colon,for example:ca:34:3d:85:8e:2b</source>
            <translation>预览卡MAC地址必须是以冒号分隔的六段，例如：ca:34:3d:85:8e:2b</translation>
        </message>
        <message>
            <source> The network segments of the two network ports cannot be the same.</source>
            <translation> 两个网口的网段不能相同。</translation>
        </message>
        <message>
            <source>Control Card IP set succeed，it's need to reboot to apply this changes。</source>
            <translation>控制卡IP设置成功，需要重启设备才能生效。</translation>
        </message>
        <message>
            <source>Preview Card IP set succeed，do yout want to connect now？</source>
            <translation>预览卡IP设置成功，是否立即连接？</translation>
        </message>
        <message>
            <source>Are you sure to set “Matrix netword setting” to default？</source>
            <translation>确定要将“矩阵网络设置”恢复默认吗？</translation>
        </message>
        <message>
            <source>Are you sure to set “Preview Card netword setting” to default？</source>
            <translation>确定要将“预览卡网络设置”恢复默认吗？</translation>
        </message>
        <message>
            <source>Control Card IP:</source>
            <translation>控制卡IP:</translation>
        </message>
        <message>
            <source>Control Card Port:</source>
            <translation>控制卡端口:</translation>
        </message>
        <message>
            <source>Control Card Gateway:</source>
            <translation>控制卡网关:</translation>
        </message>
        <message>
            <source>Control Card mask:</source>
            <translation>控制卡子网掩码:</translation>
        </message>
        <message>
            <source>Control Card IP 2:</source>
            <translation>控制卡IP 2:</translation>
        </message>
        <message>
            <source>Control Card Gateway 2:</source>
            <translation>控制卡网关 2:</translation>
        </message>
        <message>
            <source>Control Card mask 2:</source>
            <translation>控制卡子网掩码 2:</translation>
        </message>
        <message>
            <source>Browse Card IP:  </source>
            <translation>预览卡IP:  </translation>
        </message>
        <message>
            <source>Browse Card Port:  </source>
            <translation>预览卡端口:  </translation>
        </message>
        <message>
            <source>Browse Card Gateway:  </source>
            <translation>预览卡网关:  </translation>
        </message>
        <message>
            <source>Browse Card mask:  </source>
            <translation>预览卡子网掩码:  </translation>
        </message>
    </context>
    <context>
        <name>CDlgUserLimitSet</name>
        <message>
            <source>Limit setting</source>
            <translation>权限设置</translation>
        </message>
        <message>
            <source>Limit list</source>
            <translation>权限列表</translation>
        </message>
        <message>
            <source>Input port</source>
            <translation>输入端口</translation>
        </message>
        <message>
            <source>Output port</source>
            <translation>输出端口</translation>
        </message>
        <message>
            <source>All(limit list)</source>
            <translation>全选(权限列表)</translation>
        </message>
        <message>
            <source>All(Input port)</source>
            <translation>全选(输入端口)</translation>
        </message>
        <message>
            <source>All(Output port)</source>
            <translation>全选(输出端口)</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel All</source>
            <translation>取消全选</translation>
        </message>
        <message>
            <source>All(Limit list)</source>
            <translation>全选(权限列表)</translation>
        </message>
        <message>
            <source>Cancel All(Input)</source>
            <translation>取消全选(输入)</translation>
        </message>
        <message>
            <source>All(Input Signal)</source>
            <translation>全选(输入信号)</translation>
        </message>
        <message>
            <source>Cancel All(Output)</source>
            <translation>取消全选(输出)</translation>
        </message>
        <message>
            <source>All(Output Signal)</source>
            <translation>全选(输出信号)</translation>
        </message>
        <message>
            <source>拼接设置</source>
            <translation>拼接设置</translation>
        </message>
        <message>
            <source>拼接字幕</source>
            <translation>拼接字幕</translation>
        </message>
        <message>
            <source>底图设置</source>
            <translation>底图设置</translation>
        </message>
        <message>
            <source>拼接预案设置</source>
            <translation>拼接预案设置</translation>
        </message>
        <message>
            <source>拼接预案调用</source>
            <translation>拼接预案调用</translation>
        </message>
        <message>
            <source>拼接窗口操作</source>
            <translation>拼接窗口操作</translation>
        </message>
        <message>
            <source>矩阵切换</source>
            <translation>矩阵切换</translation>
        </message>
        <message>
            <source>矩阵预案设置</source>
            <translation>矩阵预案设置</translation>
        </message>
        <message>
            <source>矩阵预案调用</source>
            <translation>矩阵预案调用</translation>
        </message>
        <message>
            <source>中控设置</source>
            <translation>中控设置</translation>
        </message>
        <message>
            <source>工程管理</source>
            <translation>工程管理</translation>
        </message>
        <message>
            <source>端口设置</source>
            <translation>端口设置</translation>
        </message>
        <message>
            <source>用户管理</source>
            <translation>用户管理</translation>
        </message>
        <message>
            <source>拼接墙1</source>
            <translation>拼接墙1</translation>
        </message>
        <message>
            <source>拼接墙2</source>
            <translation>拼接墙2</translation>
        </message>
        <message>
            <source>拼接墙3</source>
            <translation>拼接墙3</translation>
        </message>
        <message>
            <source>拼接墙4</source>
            <translation>拼接墙4</translation>
        </message>
        <message>
            <source>拼接墙5</source>
            <translation>拼接墙5</translation>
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
            <translation>用户列表</translation>
        </message>
        <message>
            <source>User name</source>
            <translation>用户名</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>类型</translation>
        </message>
        <message>
            <source>User Manage</source>
            <translation>用户管理</translation>
        </message>
        <message>
            <source>repeat</source>
            <translation>重置</translation>
        </message>
        <message>
            <source>Password：</source>
            <translation>密码：</translation>
        </message>
        <message>
            <source>User name：</source>
            <translation>用户名：</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>编辑</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Limit</source>
            <translation>权限</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>退出</translation>
        </message>
        <message>
            <source>Repeat</source>
            <translation>重复</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>确认</translation>
        </message>
        <message>
            <source>User manage</source>
            <translation>用户管理</translation>
        </message>
        <message>
            <source>Please input user name</source>
            <translation>请输入用户名</translation>
        </message>
        <message>
            <source>User admin cannot change limit！</source>
            <translation>用户ADMIN不能修改权限！</translation>
        </message>
        <message>
            <source>The password is no the same as last one, please retype！</source>
            <translation>两次输入的密码不一致，请重新输入！</translation>
        </message>
        <message>
            <source>User Already Exists!</source>
            <translation>用户已存在！</translation>
        </message>
        <message>
            <source>Change Succeed!</source>
            <translation>修改成功！</translation>
        </message>
        <message>
            <source>Add user succeed!</source>
            <translation>添加用户成功！</translation>
        </message>
        <message>
            <source>Change Failed , No device Connected!</source>
            <translation>修改失败，设备未连接！</translation>
        </message>
        <message>
            <source>User ADMIN cannot delete！</source>
            <translation>用户ADMIN不能删除！</translation>
        </message>
        <message>
            <source>Delete Succeed！</source>
            <translation>删除成功！</translation>
        </message>
        <message>
            <source>The user delete is not exists, please selelct again</source>
            <translation>要删除的用户不存在，请重新选择</translation>
        </message>
        <message>
            <source>Change Failed!</source>
            <translation>修改失败！</translation>
        </message>
        <message>
            <source>Tip</source>
            <translation>提示</translation>
        </message>
    </context>
    <context>
        <name>CDlgLogin</name>
        <message>
            <source>Login</source>
            <translation>登录</translation>
        </message>
        <message>
            <source>Username</source>
            <translation>用户名</translation>
        </message>
        <message>
            <source>Password</source>
            <translation>密码</translation>
        </message>
        <message>
            <source>Remember me</source>
            <translation>记住密码</translation>
        </message>
        <message>
            <source>Offline</source>
            <translation>离线</translation>
        </message>
        <message>
            <source>Please input user name</source>
            <translation>请输入用户名</translation>
        </message>
        <message>
            <source>Username or password is too long</source>
            <translation>用户名或密码过长</translation>
        </message>
        <message>
            <source>Logging in...</source>
            <translation>正在登录...</translation>
        </message>
        <message>
            <source>Unable to connect to device!</source>
            <translation>无法连接设备！</translation>
        </message>
        <message>
            <source>Wrong username or password!</source>
            <translation>用户名或密码错误！</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>提示</translation>
        </message>
        <message>
            <source>Last project (</source>
            <translation>上次工程（</translation>
        </message>
        <message>
            <source>) cannot find, opened default replace!</source>
            <translation>）找不到，已打开默认工程代替！</translation>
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
            <translation>设备IP：</translation>
        </message>
        <message>
            <source>Port:</source>
            <translation>端口：</translation>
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
            <translation>确认</translation>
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
            <translation>密码：</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>During the firmware upgrade process, please do not perform other operations(Poll plan, hot plug card etc).</source>
            <translation>固件升级过程中，请不要进行其他操作（轮巡预案、热插拔板卡等）。</translation>
        </message>
        <message>
            <source>Please input administrator's password</source>
            <translation>请输入管理员密码</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Password error, please retype!</source>
            <translation>密码错误，请重新输入！</translation>
        </message>
    </context>
    <context>
        <name>CSceneOpenWindow</name>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>No more windows can be opened on this wall (288 at most).</source>
            <translation>此屏幕墙已无法再开窗（最多 288 个窗口）。</translation>
        </message>
    </context>
    <context>
        <name>COutputGraphicsItem</name>
        <message>
            <source>Screen Status：[On]</source>
            <translation>屏幕状态：[开]</translation>
        </message>
        <message>
            <source>Current Channel: VGA</source>
            <translation>当前通道：VGA</translation>
        </message>
        <message>
            <source>SimSun</source>
            <translation>宋体</translation>
        </message>
    </context>
    <context>
        <name>CDlgColorBoard</name>
        <message>
            <source>Dialog</source>
            <translation>对话框</translation>
        </message>
        <message>
            <source>Color Setting</source>
            <translation>颜色设置</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
    </context>
    <context>
        <name>CBtnSlideSwitch</name>
        <message>
            <source>Show</source>
            <translation>显示</translation>
        </message>
        <message>
            <source>Hide</source>
            <translation>隐藏</translation>
        </message>
    </context>
    <context>
        <name>CDlgInputSignalSet</name>
        <message>
            <source>Dialog</source>
            <translation>对话框</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Charactor color setting</source>
            <translation>字符颜色设置</translation>
        </message>
        <message>
            <source>Set</source>
            <translation>设置</translation>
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
            <translation>字符大小</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>宽度:</translation>
        </message>
        <message>
            <source>Height:</source>
            <translation>高度:</translation>
        </message>
        <message>
            <source>Charactor position</source>
            <translation>字符位置</translation>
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
            <translation>显示状态</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>状态</translation>
        </message>
        <message>
            <source>Input signal charactor setting</source>
            <translation>输入信号字符设置</translation>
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
            <translation>台标(%1)</translation>
        </message>
        <message>
            <source>Text Setting</source>
            <translation>文字设置</translation>
        </message>
        <message>
            <source>Content</source>
            <translation>内容</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>字体</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>大小</translation>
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
            <translation>上传内容</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>图片</translation>
        </message>
        <message>
            <source>Image path</source>
            <translation>图片路径</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>浏览</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>上传</translation>
        </message>
        <message>
            <source>Display Setting</source>
            <translation>显示设置</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>显示</translation>
        </message>
        <message>
            <source>speed</source>
            <translation>速度</translation>
        </message>
        <message>
            <source>0</source>
            <translation>0</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>方向</translation>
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
            <translation>水平</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>垂直</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>颜色</translation>
        </message>
        <message>
            <source>BG-Color</source>
            <translation>背景色</translation>
        </message>
        <message>
            <source>Erase</source>
            <translation>擦除</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>字符过大,无法响应请求</source>
            <translation>字符过大,无法响应请求</translation>
        </message>
        <message>
            <source>请选择图片路径</source>
            <translation>请选择图片路径</translation>
        </message>
        <message>
            <source>支持图片文件 (*.bmp *.png *.jpg *.jpeg *.tga *.tiff);; 所有文件(*.*);;</source>
            <translation>支持图片文件 (*.bmp *.png *.jpg *.jpeg *.tga *.tiff);; 所有文件(*.*);;</translation>
        </message>
    </context>
    <context>
        <name>COneBitPicture</name>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>The picture cannot be read or saved, nothing was sent!</source>
            <translation>图片无法读取或保存，未发送！</translation>
        </message>
    </context>
    <context>
        <name>CDlgSpliceCaptionSetting</name>
        <message>
            <source>Dialog</source>
            <translation>对话框</translation>
        </message>
        <message>
            <source>Subtitle Set</source>
            <translation>字幕设置</translation>
        </message>
        <message>
            <source>Splicing Subtitle Setting</source>
            <translation>拼接字幕设置</translation>
        </message>
        <message>
            <source>Current Screen</source>
            <translation>当前屏幕</translation>
        </message>
        <message>
            <source>Screen</source>
            <translation>屏幕</translation>
        </message>
        <message>
            <source>Screen wall setting</source>
            <translation>屏幕墙设置</translation>
        </message>
        <message>
            <source>Subtitle text setting</source>
            <translation>字幕文字设置</translation>
        </message>
        <message>
            <source>Image</source>
            <translation>图片</translation>
        </message>
        <message>
            <source>Display Setting</source>
            <translation>显示设置</translation>
        </message>
        <message>
            <source>Real time</source>
            <translation>实时时钟</translation>
        </message>
        <message>
            <source>Display</source>
            <translation>显示</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>刷新</translation>
        </message>
        <message>
            <source>Content</source>
            <translation>内容</translation>
        </message>
        <message>
            <source>Font</source>
            <translation>字体</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>大小</translation>
        </message>
        <message>
            <source>Erase</source>
            <translation>擦除</translation>
        </message>
        <message>
            <source>Upload Content</source>
            <translation>上传内容</translation>
        </message>
        <message>
            <source>Image path</source>
            <translation>图片路径</translation>
        </message>
        <message>
            <source>Browse</source>
            <translation>浏览</translation>
        </message>
        <message>
            <source>Upload</source>
            <translation>上传</translation>
        </message>
        <message>
            <source>Speed</source>
            <translation>速度</translation>
        </message>
        <message>
            <source>Direction</source>
            <translation>方向</translation>
        </message>
        <message>
            <source>Horizontal</source>
            <translation>水平</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>垂直</translation>
        </message>
        <message>
            <source>Color</source>
            <translation>颜色</translation>
        </message>
        <message>
            <source>BG-Color</source>
            <translation>背景色</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>端口</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>时间</translation>
        </message>
        <message>
            <source>Position X</source>
            <translation>位置 X</translation>
        </message>
        <message>
            <source>Position Y</source>
            <translation>位置 Y</translation>
        </message>
        <message>
            <source>Date</source>
            <translation>日期</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Sync to device</source>
            <translation>同步到设备</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Scrolling Length</source>
            <translation>滚动长度</translation>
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
            <translation>请选择图片路径</translation>
        </message>
        <message>
            <source>支持图片文件 (*.bmp *.png *.jpg *.jpeg *.tga *.tiff);; 所有文件(*.*);;</source>
            <translation>支持图片文件 (*.bmp *.png *.jpg *.jpeg *.tga *.tiff);; 所有文件(*.*);;</translation>
        </message>
    </context>
</TS>
