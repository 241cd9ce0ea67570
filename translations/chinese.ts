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
        <message>
            <source>The user manual is not installed.</source>
            <translation>未安装用户手册。</translation>
        </message>
        <message>
            <source>The project was not saved: %1.</source>
            <translation>工程未保存：%1。</translation>
        </message>
        <message>
            <source>Part of the project was not saved: %1.</source>
            <translation>工程有部分内容未保存：%1。</translation>
        </message>
        <message>
            <source>Quit anyway? The changes will be lost.</source>
            <translation>仍要退出吗？更改将丢失。</translation>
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
            <translation>矩阵或拼接预案正在轮巡，不能操作！</translation>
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
            <source>Monday</source>
            <translation>星期一</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>星期二</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>星期三</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>星期四</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>星期五</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>星期六</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>星期日</translation>
        </message>
        <message>
            <source>%1(%2-%3)</source>
            <translation>%1(%2-%3)</translation>
        </message>
        <message>
            <source>The patrol plan must &gt;=%1</source>
            <translation>轮巡预案数量必须 &gt;=%1</translation>
        </message>
        <message>
            <source>Cannot save too mush plans to database!</source>
            <translation>预案过多，无法保存到数据库！</translation>
        </message>
        <message>
            <source>Cannot save delay seconds with too many digits to database!</source>
            <translation>停留秒数位数过多，无法保存到数据库！</translation>
        </message>
        <message>
            <source>Original Date Time is not Valid.</source>
            <translation>原始日期时间无效。</translation>
        </message>
        <message>
            <source>End time must be ≥2min after start.</source>
            <translation>结束时间必须比开始时间晚至少2分钟。</translation>
        </message>
        <message>
            <source>End time must be after start time (no cross-day).</source>
            <translation>结束时间必须晚于开始时间（不可跨天）。</translation>
        </message>
        <message>
            <source>Original Date Time is not valid. Reset.</source>
            <translation>原始日期时间无效，已重置。</translation>
        </message>
        <message>
            <source>Names cannot contain &lt;, &gt; or control characters.</source>
            <translation>名称不能包含 &lt;、&gt; 或控制字符。</translation>
        </message>
        <message>
            <source>Open Project File Error!SoftWare will exit!</source>
            <translation>打开工程文件错误！软件将退出！</translation>
        </message>
        <message>
            <source>Project file haven't write permission!Do you want to modify the permission to be writable?Or Software will open it read-only, and changes cannot be saved!</source>
            <translation>工程文件没有写权限！是否修改为可写？否则软件将以只读方式打开它，更改无法保存！</translation>
        </message>
        <message>
            <source>modify the permission fail!The project opens read-only, and changes cannot be saved!</source>
            <translation>修改权限失败！工程将以只读方式打开，更改无法保存！</translation>
        </message>
        <message>
            <source>The project opens read-only and cannot be saved: %1!</source>
            <translation>工程将以只读方式打开，无法保存：%1！</translation>
        </message>
        <message>
            <source>The project file is in use by another program:</source>
            <translation>工程文件正被其他程序使用：</translation>
        </message>
        <message>
            <source>The console waits until it is free. Cancel opens it read-only, and changes cannot be saved.</source>
            <translation>软件将等待文件被释放。点击取消则以只读方式打开，更改无法保存。</translation>
        </message>
        <message>
            <source>The project cannot be read: %1.</source>
            <translation>无法读取工程：%1。</translation>
        </message>
        <message>
            <source>Make the file writable (answer Yes at the next start) so that the console can roll the interrupted save back.</source>
            <translation>请将文件设为可写（下次启动时选择“是”），以便软件回滚被中断的保存。</translation>
        </message>
        <message>
            <source>Until then its walls, windows and users cannot be shown, and an offline login is not possible.</source>
            <translation>在此之前无法显示其屏幕墙、窗口和用户，也无法离线登录。</translation>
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
        <message>
            <source>Poll setting</source>
            <translation>轮巡设置</translation>
        </message>
        <message>
            <source>Single polling plan</source>
            <translation>单一轮巡预案</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>状态</translation>
        </message>
        <message>
            <source>Plan name</source>
            <translation>预案名称</translation>
        </message>
        <message>
            <source>Planing Delay Time(S)</source>
            <translation>预案停留时间(秒)</translation>
        </message>
        <message>
            <source>Check All</source>
            <translation>全选</translation>
        </message>
        <message>
            <source>Slideshow Mode
(Use Space,Up,Down to control)</source>
            <translation>幻灯片模式
(使用空格、上、下键控制)</translation>
        </message>
        <message>
            <source>interval：</source>
            <translation>间隔：</translation>
        </message>
        <message>
            <source>Seconds</source>
            <translation>秒</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>开始</translation>
        </message>
        <message>
            <source>Multiple scheduled polling plans</source>
            <translation>多个定时轮巡预案</translation>
        </message>
        <message>
            <source>Check Selected</source>
            <translation>勾选所选</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>编辑</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>Cycles time(S)</source>
            <translation>停留时间(秒)</translation>
        </message>
        <message>
            <source>Open slide mode</source>
            <translation>幻灯片模式</translation>
        </message>
        <message>
            <source>Interval: </source>
            <translation>间隔：</translation>
        </message>
        <message>
            <source>S</source>
            <translation>秒</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>模式</translation>
        </message>
        <message>
            <source>Plans</source>
            <translation>预案</translation>
        </message>
        <message>
            <source>Range</source>
            <translation>时间范围</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Device is not connected, cannot polled, please connect device.</source>
            <translation>设备未连接，无法轮巡，请连接设备。</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>每天</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>每周</translation>
        </message>
        <message>
            <source>Once</source>
            <translation>一次</translation>
        </message>
        <message>
            <source>Start: %3
End: %4</source>
            <translation>开始：%3
结束：%4</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>提示</translation>
        </message>
        <message>
            <source>A copy of the device's data is running, the tour cannot start until it has finished!</source>
            <translation>正在复制设备数据，复制完成前不能开始轮巡！</translation>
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
        <message>
            <source>User %1 has no rights in this project!</source>
            <translation>用户 %1 在本工程中没有任何权限！</translation>
        </message>
        <message>
            <source>The project cannot be read!</source>
            <translation>无法读取工程！</translation>
        </message>
        <message>
            <source>The project's users cannot be read: %1.</source>
            <translation>无法读取工程中的用户：%1。</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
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
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Control Card IP address must be four digit split by point, for example: 192.168.1.190</source>
            <translation>控制卡IP地址必须是以点分隔的四个0到255的数字，例如：192.168.1.190</translation>
        </message>
        <message>
            <source>Control Card port must between 1 and 65535，please retype</source>
            <translation>控制卡端口必须在1到65535之间，请重新输入</translation>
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
        <name>CSceneDirectConnect</name>
        <message>
            <source>PowerOn</source>
            <translation>开启</translation>
        </message>
        <message>
            <source>PowerOff</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>提示</translation>
        </message>
        <message>
            <source>Open Project File Error!SoftWare will exit!</source>
            <translation>打开工程文件错误！软件将退出！</translation>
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
            <translation>宋体</translation>
        </message>
    </context>
    <context>
        <name>CWarnScan</name>
        <message>
            <source>%1端口%2 温度达到%3°C</source>
            <translation>%1端口%2 温度达到%3°C</translation>
        </message>
        <message>
            <source>输入</source>
            <translation>输入</translation>
        </message>
        <message>
            <source>输出</source>
            <translation>输出</translation>
        </message>
    </context>
    <context>
        <name>CAboutDialog</name>
        <message>
            <source>About</source>
            <translation>关于</translation>
        </message>
        <message>
            <source>Software</source>
            <translation>软件</translation>
        </message>
        <message>
            <source>Version: %1</source>
            <translation>版本：%1</translation>
        </message>
        <message>
            <source>Release Date:%1</source>
            <translation>发布日期：%1</translation>
        </message>
        <message>
            <source>company name</source>
            <translation>示例公司</translation>
        </message>
        <message>
            <source>Web:</source>
            <translation>网站：</translation>
        </message>
        <message>
            <source>CompanyWebsite</source>
            <translation>https://www.example.com/</translation>
        </message>
        <message>
            <source>Device</source>
            <translation>设备</translation>
        </message>
        <message>
            <source>Version</source>
            <translation>版本</translation>
        </message>
        <message>
            <source>Temperature</source>
            <translation>温度</translation>
        </message>
        <message>
            <source>Audio Channel</source>
            <translation>音频通道</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>输出分辨率</translation>
        </message>
        <message>
            <source>Release Date</source>
            <translation>发布日期</translation>
        </message>
    </context>
    <context>
        <name>CDataHelpDocumentNavigation</name>
        <message>
            <source>通讯配置</source>
            <translation>通讯配置</translation>
        </message>
        <message>
            <source>连接</source>
            <translation>连接</translation>
        </message>
        <message>
            <source>断开</source>
            <translation>断开</translation>
        </message>
        <message>
            <source>打开工程</source>
            <translation>打开工程</translation>
        </message>
        <message>
            <source>导出工程</source>
            <translation>导出工程</translation>
        </message>
        <message>
            <source>保存</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>退出</translation>
        </message>
        <message>
            <source>视频</source>
            <translation>视频</translation>
        </message>
        <message>
            <source>串口正</source>
            <translation>串口正</translation>
        </message>
        <message>
            <source>串口反</source>
            <translation>串口反</translation>
        </message>
        <message>
            <source>红外正</source>
            <translation>红外正</translation>
        </message>
        <message>
            <source>红外反</source>
            <translation>红外反</translation>
        </message>
        <message>
            <source>串口红外</source>
            <translation>串口红外</translation>
        </message>
        <message>
            <source>所有</source>
            <translation>所有</translation>
        </message>
        <message>
            <source>预切</source>
            <translation>预切</translation>
        </message>
        <message>
            <source>矩阵轮巡</source>
            <translation>矩阵轮巡</translation>
        </message>
        <message>
            <source>预切设置</source>
            <translation>预切设置</translation>
        </message>
        <message>
            <source>全局分区</source>
            <translation>全局分区</translation>
        </message>
        <message>
            <source>矩阵预案</source>
            <translation>矩阵预案</translation>
        </message>
        <message>
            <source>分区联动</source>
            <translation>分区联动</translation>
        </message>
        <message>
            <source>矩阵右键功能列表</source>
            <translation>矩阵右键功能列表</translation>
        </message>
        <message>
            <source>切换预切信号</source>
            <translation>切换预切信号</translation>
        </message>
        <message>
            <source>取消预切</source>
            <translation>取消预切</translation>
        </message>
        <message>
            <source>无信号输入</source>
            <translation>无信号输入</translation>
        </message>
        <message>
            <source>图形测试模式</source>
            <translation>图形测试模式</translation>
        </message>
        <message>
            <source>复制EDID</source>
            <translation>复制EDID</translation>
        </message>
        <message>
            <source>重命名</source>
            <translation>重命名</translation>
        </message>
        <message>
            <source>关闭端口</source>
            <translation>关闭端口</translation>
        </message>
        <message>
            <source>属性</source>
            <translation>属性</translation>
        </message>
        <message>
            <source>信号调整</source>
            <translation>信号调整</translation>
        </message>
        <message>
            <source>字体设置</source>
            <translation>字体设置</translation>
        </message>
        <message>
            <source>背景颜色设置</source>
            <translation>背景颜色设置</translation>
        </message>
        <message>
            <source>音频开</source>
            <translation>音频开</translation>
        </message>
        <message>
            <source>音频关</source>
            <translation>音频关</translation>
        </message>
        <message>
            <source>新建分区</source>
            <translation>新建分区</translation>
        </message>
        <message>
            <source>恢复出厂设置</source>
            <translation>恢复出厂设置</translation>
        </message>
        <message>
            <source>拼接</source>
            <translation>拼接</translation>
        </message>
        <message>
            <source>视频轮巡(普通版本)</source>
            <translation>视频轮巡(普通版本)</translation>
        </message>
        <message>
            <source>拼接预案轮巡</source>
            <translation>拼接预案轮巡</translation>
        </message>
        <message>
            <source>拼接字幕</source>
            <translation>拼接字幕</translation>
        </message>
        <message>
            <source>底图</source>
            <translation>底图</translation>
        </message>
        <message>
            <source>拼接墙1-5</source>
            <translation>拼接墙1-5</translation>
        </message>
        <message>
            <source>拼接墙操作</source>
            <translation>拼接墙操作</translation>
        </message>
        <message>
            <source>拼接预案</source>
            <translation>拼接预案</translation>
        </message>
        <message>
            <source>开窗</source>
            <translation>开窗</translation>
        </message>
        <message>
            <source>拼接墙虚拟屏缩放</source>
            <translation>拼接墙虚拟屏缩放</translation>
        </message>
        <message>
            <source>拼接墙虚拟屏行列</source>
            <translation>拼接墙虚拟屏行列</translation>
        </message>
        <message>
            <source>开窗方式</source>
            <translation>开窗方式</translation>
        </message>
        <message>
            <source>开窗的窗口-应用</source>
            <translation>开窗的窗口-应用</translation>
        </message>
        <message>
            <source>开窗的窗口-最大化</source>
            <translation>开窗的窗口-最大化</translation>
        </message>
        <message>
            <source>开窗的窗口-还原</source>
            <translation>开窗的窗口-还原</translation>
        </message>
        <message>
            <source>开窗的窗口-缩放</source>
            <translation>开窗的窗口-缩放</translation>
        </message>
        <message>
            <source>开窗的窗口-关闭</source>
            <translation>开窗的窗口-关闭</translation>
        </message>
        <message>
            <source>开窗的窗口-右键功能列表</source>
            <translation>开窗的窗口-右键功能列表</translation>
        </message>
        <message>
            <source>图层置顶</source>
            <translation>图层置顶</translation>
        </message>
        <message>
            <source>图层置底</source>
            <translation>图层置底</translation>
        </message>
        <message>
            <source>图层上移</source>
            <translation>图层上移</translation>
        </message>
        <message>
            <source>图层下移</source>
            <translation>图层下移</translation>
        </message>
        <message>
            <source>锁定位置</source>
            <translation>锁定位置</translation>
        </message>
        <message>
            <source>缩放到单个屏</source>
            <translation>缩放到单个屏</translation>
        </message>
        <message>
            <source>缩放到所占屏</source>
            <translation>缩放到所占屏</translation>
        </message>
        <message>
            <source>最大化所占屏</source>
            <translation>最大化所占屏</translation>
        </message>
        <message>
            <source>所有窗口缩放到单个屏</source>
            <translation>所有窗口缩放到单个屏</translation>
        </message>
        <message>
            <source>关闭</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>关闭所有图层</source>
            <translation>关闭所有图层</translation>
        </message>
        <message>
            <source>窗口属性</source>
            <translation>窗口属性</translation>
        </message>
        <message>
            <source>复制</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>粘贴</source>
            <translation>粘贴</translation>
        </message>
        <message>
            <source>中控</source>
            <translation>中控</translation>
        </message>
        <message>
            <source>指令监控</source>
            <translation>指令监控</translation>
        </message>
        <message>
            <source>用户管理</source>
            <translation>用户管理</translation>
        </message>
        <message>
            <source>预览设置</source>
            <translation>预览设置</translation>
        </message>
        <message>
            <source>导出状态</source>
            <translation>导出状态</translation>
        </message>
        <message>
            <source>IP设置</source>
            <translation>IP设置</translation>
        </message>
        <message>
            <source>切换用户</source>
            <translation>切换用户</translation>
        </message>
        <message>
            <source>语言切换</source>
            <translation>语言切换</translation>
        </message>
        <message>
            <source>颜色设置</source>
            <translation>颜色设置</translation>
        </message>
        <message>
            <source>输入台标</source>
            <translation>输入台标</translation>
        </message>
        <message>
            <source>信号裁剪</source>
            <translation>信号裁剪</translation>
        </message>
        <message>
            <source>EDID</source>
            <translation>EDID</translation>
        </message>
        <message>
            <source>隐藏所有无视频的输入</source>
            <translation>隐藏所有无视频的输入</translation>
        </message>
        <message>
            <source>IP卡设置</source>
            <translation>IP卡设置</translation>
        </message>
        <message>
            <source>HDMI设置</source>
            <translation>HDMI设置</translation>
        </message>
        <message>
            <source>HDbase设置</source>
            <translation>HDbase设置</translation>
        </message>
        <message>
            <source>关于</source>
            <translation>关于</translation>
        </message>
        <message>
            <source>帮助</source>
            <translation>帮助</translation>
        </message>
        <message>
            <source>连接设备</source>
            <translation>连接设备</translation>
        </message>
        <message>
            <source>矩阵切换</source>
            <translation>矩阵切换</translation>
        </message>
        <message>
            <source>视频拼接</source>
            <translation>视频拼接</translation>
        </message>
        <message>
            <source>工具</source>
            <translation>工具</translation>
        </message>
        <message>
            <source>系统设置</source>
            <translation>系统设置</translation>
        </message>
        <message>
            <source>信号管理</source>
            <translation>信号管理</translation>
        </message>
        <message>
            <source>视频拼接说明1</source>
            <translation>视频拼接说明1</translation>
        </message>
        <message>
            <source>视频拼接说明2</source>
            <translation>视频拼接说明2</translation>
        </message>
        <message>
            <source> Help</source>
            <translation>帮助</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>帮助</translation>
        </message>
    </context>
    <context>
        <name>ShowHelpArtboard</name>
        <message>
            <source>连接设备</source>
            <translation>连接设备</translation>
        </message>
        <message>
            <source>通讯配置</source>
            <translation>通讯配置</translation>
        </message>
        <message>
            <source>连接</source>
            <translation>连接</translation>
        </message>
        <message>
            <source>断开</source>
            <translation>断开</translation>
        </message>
        <message>
            <source>打开工程</source>
            <translation>打开工程</translation>
        </message>
        <message>
            <source>导出工程</source>
            <translation>导出工程</translation>
        </message>
        <message>
            <source>保存</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>退出</source>
            <translation>退出</translation>
        </message>
        <message>
            <source>矩阵切换</source>
            <translation>矩阵切换</translation>
        </message>
        <message>
            <source>视频</source>
            <translation>视频</translation>
        </message>
        <message>
            <source>串口正</source>
            <translation>串口正</translation>
        </message>
        <message>
            <source>串口反</source>
            <translation>串口反</translation>
        </message>
        <message>
            <source>红外正</source>
            <translation>红外正</translation>
        </message>
        <message>
            <source>红外反</source>
            <translation>红外反</translation>
        </message>
        <message>
            <source>串口红外</source>
            <translation>串口红外</translation>
        </message>
        <message>
            <source>所有</source>
            <translation>所有</translation>
        </message>
        <message>
            <source>预切</source>
            <translation>预切</translation>
        </message>
        <message>
            <source>矩阵轮巡</source>
            <translation>矩阵轮巡</translation>
        </message>
        <message>
            <source>预切设置</source>
            <translation>预切设置</translation>
        </message>
        <message>
            <source>全局分区</source>
            <translation>全局分区</translation>
        </message>
        <message>
            <source>矩阵预案</source>
            <translation>矩阵预案</translation>
        </message>
        <message>
            <source>分区联动</source>
            <translation>分区联动</translation>
        </message>
        <message>
            <source>矩阵右键功能列表</source>
            <translation>矩阵右键功能列表</translation>
        </message>
        <message>
            <source>切换预切信号-MR</source>
            <translation>切换预切信号-MR</translation>
        </message>
        <message>
            <source>取消预切-MR</source>
            <translation>取消预切-MR</translation>
        </message>
        <message>
            <source>无信号输入-MR</source>
            <translation>无信号输入-MR</translation>
        </message>
        <message>
            <source>图形测试模式-MR</source>
            <translation>图形测试模式-MR</translation>
        </message>
        <message>
            <source>复制EDID-MR</source>
            <translation>复制EDID-MR</translation>
        </message>
        <message>
            <source>重命名-MR</source>
            <translation>重命名-MR</translation>
        </message>
        <message>
            <source>关闭端口-MR</source>
            <translation>关闭端口-MR</translation>
        </message>
        <message>
            <source>属性-MR</source>
            <translation>属性-MR</translation>
        </message>
        <message>
            <source>信号调整-MR</source>
            <translation>信号调整-MR</translation>
        </message>
        <message>
            <source>字体设置-MR</source>
            <translation>字体设置-MR</translation>
        </message>
        <message>
            <source>背景颜色设置-MR</source>
            <translation>背景颜色设置-MR</translation>
        </message>
        <message>
            <source>音频开-MR</source>
            <translation>音频开-MR</translation>
        </message>
        <message>
            <source>音频关-MR</source>
            <translation>音频关-MR</translation>
        </message>
        <message>
            <source>新建分区-MR</source>
            <translation>新建分区-MR</translation>
        </message>
        <message>
            <source>分区联动-MR</source>
            <translation>分区联动-MR</translation>
        </message>
        <message>
            <source>恢复出厂设置-MR</source>
            <translation>恢复出厂设置-MR</translation>
        </message>
        <message>
            <source>视频拼接说明1</source>
            <translation>视频拼接说明1</translation>
        </message>
        <message>
            <source>视频拼接说明2</source>
            <translation>视频拼接说明2</translation>
        </message>
        <message>
            <source>拼接</source>
            <translation>拼接</translation>
        </message>
        <message>
            <source>视频轮巡(普通版本)</source>
            <translation>视频轮巡(普通版本)</translation>
        </message>
        <message>
            <source>拼接预案轮巡</source>
            <translation>拼接预案轮巡</translation>
        </message>
        <message>
            <source>拼接字幕</source>
            <translation>拼接字幕</translation>
        </message>
        <message>
            <source>底图</source>
            <translation>底图</translation>
        </message>
        <message>
            <source>拼接墙1-5</source>
            <translation>拼接墙1-5</translation>
        </message>
        <message>
            <source>拼接墙操作</source>
            <translation>拼接墙操作</translation>
        </message>
        <message>
            <source>拼接预案</source>
            <translation>拼接预案</translation>
        </message>
        <message>
            <source>开窗</source>
            <translation>开窗</translation>
        </message>
        <message>
            <source>拼接墙虚拟屏缩放</source>
            <translation>拼接墙虚拟屏缩放</translation>
        </message>
        <message>
            <source>拼接墙虚拟屏行列</source>
            <translation>拼接墙虚拟屏行列</translation>
        </message>
        <message>
            <source>开窗方式</source>
            <translation>开窗方式</translation>
        </message>
        <message>
            <source>开窗的窗口-应用</source>
            <translation>开窗的窗口-应用</translation>
        </message>
        <message>
            <source>开窗的窗口-最大化</source>
            <translation>开窗的窗口-最大化</translation>
        </message>
        <message>
            <source>开窗的窗口-还原</source>
            <translation>开窗的窗口-还原</translation>
        </message>
        <message>
            <source>开窗的窗口-缩放</source>
            <translation>开窗的窗口-缩放</translation>
        </message>
        <message>
            <source>开窗的窗口-关闭</source>
            <translation>开窗的窗口-关闭</translation>
        </message>
        <message>
            <source>开窗的窗口-右键功能列表</source>
            <translation>开窗的窗口-右键功能列表</translation>
        </message>
        <message>
            <source>图层置顶-SR</source>
            <translation>图层置顶-SR</translation>
        </message>
        <message>
            <source>图层置底-SR</source>
            <translation>图层置底-SR</translation>
        </message>
        <message>
            <source>图层上移-SR</source>
            <translation>图层上移-SR</translation>
        </message>
        <message>
            <source>图层下移-SR</source>
            <translation>图层下移-SR</translation>
        </message>
        <message>
            <source>锁定位置-SR</source>
            <translation>锁定位置-SR</translation>
        </message>
        <message>
            <source>缩放到单个屏-SR</source>
            <translation>缩放到单个屏-SR</translation>
        </message>
        <message>
            <source>缩放到所占屏-SR</source>
            <translation>缩放到所占屏-SR</translation>
        </message>
        <message>
            <source>最大化所占屏-SR</source>
            <translation>最大化所占屏-SR</translation>
        </message>
        <message>
            <source>所有窗口缩放到单个屏-SR</source>
            <translation>所有窗口缩放到单个屏-SR</translation>
        </message>
        <message>
            <source>关闭-SR</source>
            <translation>关闭-SR</translation>
        </message>
        <message>
            <source>关闭所有图层-SR</source>
            <translation>关闭所有图层-SR</translation>
        </message>
        <message>
            <source>窗口属性-SR</source>
            <translation>窗口属性-SR</translation>
        </message>
        <message>
            <source>属性-SR</source>
            <translation>属性-SR</translation>
        </message>
        <message>
            <source>复制-SR</source>
            <translation>复制-SR</translation>
        </message>
        <message>
            <source>粘贴-SR</source>
            <translation>粘贴-SR</translation>
        </message>
        <message>
            <source>工具</source>
            <translation>工具</translation>
        </message>
        <message>
            <source>中控</source>
            <translation>中控</translation>
        </message>
        <message>
            <source>指令监控</source>
            <translation>指令监控</translation>
        </message>
        <message>
            <source>系统设置</source>
            <translation>系统设置</translation>
        </message>
        <message>
            <source>用户管理</source>
            <translation>用户管理</translation>
        </message>
        <message>
            <source>预览设置</source>
            <translation>预览设置</translation>
        </message>
        <message>
            <source>导出状态</source>
            <translation>导出状态</translation>
        </message>
        <message>
            <source>IP设置</source>
            <translation>IP设置</translation>
        </message>
        <message>
            <source>切换用户</source>
            <translation>切换用户</translation>
        </message>
        <message>
            <source>语言切换</source>
            <translation>语言切换</translation>
        </message>
        <message>
            <source>信号管理</source>
            <translation>信号管理</translation>
        </message>
        <message>
            <source>重命名</source>
            <translation>重命名</translation>
        </message>
        <message>
            <source>属性</source>
            <translation>属性</translation>
        </message>
        <message>
            <source>信号调整</source>
            <translation>信号调整</translation>
        </message>
        <message>
            <source>颜色设置</source>
            <translation>颜色设置</translation>
        </message>
        <message>
            <source>输入台标</source>
            <translation>输入台标</translation>
        </message>
        <message>
            <source>信号裁剪</source>
            <translation>信号裁剪</translation>
        </message>
        <message>
            <source>无信号输入</source>
            <translation>无信号输入</translation>
        </message>
        <message>
            <source>图形测试模式</source>
            <translation>图形测试模式</translation>
        </message>
        <message>
            <source>EDID</source>
            <translation>EDID</translation>
        </message>
        <message>
            <source>隐藏所有无视频的输入</source>
            <translation>隐藏所有无视频的输入</translation>
        </message>
        <message>
            <source>IP卡设置</source>
            <translation>IP卡设置</translation>
        </message>
        <message>
            <source>HDMI设置</source>
            <translation>HDMI设置</translation>
        </message>
        <message>
            <source>HDbase设置</source>
            <translation>HDbase设置</translation>
        </message>
        <message>
            <source>恢复出厂设置</source>
            <translation>恢复出厂设置</translation>
        </message>
        <message>
            <source>帮助</source>
            <translation>帮助</translation>
        </message>
        <message>
            <source>关于</source>
            <translation>关于</translation>
        </message>
        <message>
            <source>视频拼接</source>
            <translation>视频拼接</translation>
        </message>
        <message>
            <source>无法识别</source>
            <translation>无法识别</translation>
        </message>
    </context>
    <context>
        <name>SelectDateTimeDialog</name>
        <message>
            <source>Monday</source>
            <translation>星期一</translation>
        </message>
        <message>
            <source>Tuesday</source>
            <translation>星期二</translation>
        </message>
        <message>
            <source>Wednesday</source>
            <translation>星期三</translation>
        </message>
        <message>
            <source>Thursday</source>
            <translation>星期四</translation>
        </message>
        <message>
            <source>Friday</source>
            <translation>星期五</translation>
        </message>
        <message>
            <source>Saturday</source>
            <translation>星期六</translation>
        </message>
        <message>
            <source>Sunday</source>
            <translation>星期日</translation>
        </message>
        <message>
            <source>Select Plans and Time</source>
            <translation>选择预案和时间</translation>
        </message>
        <message>
            <source>Status</source>
            <translation>状态</translation>
        </message>
        <message>
            <source>Plan name</source>
            <translation>预案名称</translation>
        </message>
        <message>
            <source>Delay time (s)</source>
            <translation>停留时间（秒）</translation>
        </message>
        <message>
            <source>Once</source>
            <translation>单次</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>每天</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>每周</translation>
        </message>
        <message>
            <source>On Time (Once)</source>
            <translation>开始时间（单次）</translation>
        </message>
        <message>
            <source>Off Time (Once)</source>
            <translation>结束时间（单次）</translation>
        </message>
        <message>
            <source>On Time (Daily)</source>
            <translation>开始时间（每天）</translation>
        </message>
        <message>
            <source>Off Time (Daily)</source>
            <translation>结束时间（每天）</translation>
        </message>
        <message>
            <source>On Time</source>
            <translation>开始时间</translation>
        </message>
        <message>
            <source>Off Time</source>
            <translation>结束时间</translation>
        </message>
        <message>
            <source>All</source>
            <translation>全选</translation>
        </message>
        <message>
            <source>Confirm</source>
            <translation>确定</translation>
        </message>
    </context>
    <context>
        <name>CDlgCenterControlSetting</name>
        <message>
            <source>Center Control Property</source>
            <translation>中控系统</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Dele</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>All selete</source>
            <translation>全选</translation>
        </message>
        <message>
            <source>指定端口</source>
            <translation>指定端口</translation>
        </message>
        <message>
            <source>波特率</source>
            <translation>波特率</translation>
        </message>
        <message>
            <source>序号</source>
            <translation>序号</translation>
        </message>
        <message>
            <source>名称</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>发送的指令</source>
            <translation>发送的指令</translation>
        </message>
        <message>
            <source>指令类型</source>
            <translation>指令类型</translation>
        </message>
        <message>
            <source>操作</source>
            <translation>操作</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>Cmd</source>
            <translation>指令</translation>
        </message>
        <message>
            <source>The name cannot be empty!</source>
            <translation>名称不能为空！</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>提示</translation>
        </message>
    </context>
    <context>
        <name>CItemTabWidgetoperate</name>
        <message>
            <source>Send</source>
            <translation>发送</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>编辑</translation>
        </message>
        <message>
            <source>Dele</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>当前指令不是有效的十六进制</source>
            <translation>当前指令不是有效的十六进制</translation>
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
            <translation>编辑名称</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>Cmd</source>
            <translation>指令</translation>
        </message>
        <message>
            <source>URL</source>
            <translation>URL</translation>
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
            <source>Hex</source>
            <translation>Hex</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>无效的十六进制</source>
            <translation>无效的十六进制</translation>
        </message>
        <message>
            <source>The name cannot be empty!</source>
            <translation>名称不能为空！</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>提示</translation>
        </message>
    </context>
    <context>
        <name>CDlgScreenGroupSetting</name>
        <message>
            <source>Out%1</source>
            <translation>输出%1</translation>
        </message>
        <message>
            <source>Close Echo</source>
            <translation>关闭回显</translation>
        </message>
        <message>
            <source>Open Echo</source>
            <translation>开启回显</translation>
        </message>
        <message>
            <source>EMI TEST</source>
            <translation>EMI测试</translation>
        </message>
        <message>
            <source>Eho setting</source>
            <translation>回显设置</translation>
        </message>
        <message>
            <source>标准</source>
            <translation>标准</translation>
        </message>
        <message>
            <source>非标准</source>
            <translation>非标准</translation>
        </message>
        <message>
            <source>Screen mapping setting</source>
            <translation>屏幕映射设置</translation>
        </message>
        <message>
            <source>Output channel list</source>
            <translation>输出通道列表</translation>
        </message>
        <message>
            <source>拼接端口列表</source>
            <translation>拼接端口列表</translation>
        </message>
        <message>
            <source>Virtual screen</source>
            <translation>虚拟屏</translation>
        </message>
        <message>
            <source>Rows</source>
            <translation>行</translation>
        </message>
        <message>
            <source>Columns</source>
            <translation>列</translation>
        </message>
        <message>
            <source>Bezel Setting</source>
            <translation>拼缝设置</translation>
        </message>
        <message>
            <source>X Space</source>
            <translation>水平间距</translation>
        </message>
        <message>
            <source>Y Space</source>
            <translation>垂直间距</translation>
        </message>
        <message>
            <source>Physical Screen</source>
            <translation>物理屏</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>类型</translation>
        </message>
        <message>
            <source>Resolution</source>
            <translation>分辨率</translation>
        </message>
        <message>
            <source>Port Delay</source>
            <translation>端口延时</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>复位</translation>
        </message>
        <message>
            <source>Screen Coordinate Position</source>
            <translation>屏幕坐标位置</translation>
        </message>
        <message>
            <source>H Starting point</source>
            <translation>水平起点</translation>
        </message>
        <message>
            <source>Screen Width</source>
            <translation>屏幕宽度</translation>
        </message>
        <message>
            <source>Auto calculation</source>
            <translation>自动计算</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>应用</translation>
        </message>
        <message>
            <source>V Starting point</source>
            <translation>垂直起点</translation>
        </message>
        <message>
            <source>Screen Height</source>
            <translation>屏幕高度</translation>
        </message>
        <message>
            <source>Screen Mapping Setting(The normal user cannot set</source>
            <translation>屏幕映射设置(普通用户不可设置</translation>
        </message>
        <message>
            <source>Splice setting</source>
            <translation>拼接设置</translation>
        </message>
    </context>
    <context>
        <name>CTableWidgetScreenGroup</name>
        <message>
            <source>Output background color setting</source>
            <translation>输出背景色设置</translation>
        </message>
        <message>
            <source>Test mode</source>
            <translation>测试模式</translation>
        </message>
    </context>
    <context>
        <name>CSceneOpenWindow</name>
        <message>
            <source>Rename</source>
            <translation>重命名</translation>
        </message>
        <message>
            <source>NewName：</source>
            <translation>新名称：</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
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
            <source>No more windows can be opened on this wall (288 at most).</source>
            <translation>此屏幕墙已无法再开窗（最多 288 个窗口）。</translation>
        </message>
    </context>
    <context>
        <name>CDlgInputReName</name>
        <message>
            <source> Input name cannot be empty!</source>
            <translation> 输入名称不能为空！</translation>
        </message>
    </context>
    <context>
        <name>CDlgMatrixPlanReName</name>
        <message>
            <source>The name cannot be empty!</source>
            <translation>名称不能为空！</translation>
        </message>
        <message>
            <source>The name is a duplication name, please rename again!</source>
            <translation>名称重复，请重新命名！</translation>
        </message>
    </context>
    <context>
        <name>CDlgJointPlanReName</name>
        <message>
            <source>The name cannot be empty!</source>
            <translation>名称不能为空！</translation>
        </message>
        <message>
            <source>The name is a duplication name, please rename again!</source>
            <translation>名称重复，请重新命名！</translation>
        </message>
    </context>
    <context>
        <name>CBaseDlgProperty</name>
        <message>
            <source>Property</source>
            <translation>属性</translation>
        </message>
        <message>
            <source>Port:</source>
            <translation>端口：</translation>
        </message>
        <message>
            <source>OutputName:</source>
            <translation>输出名称：</translation>
        </message>
        <message>
            <source>Type:</source>
            <translation>类型：</translation>
        </message>
        <message>
            <source>Resolution:</source>
            <translation>分辨率：</translation>
        </message>
        <message>
            <source>Temperature:</source>
            <translation>温度：</translation>
        </message>
        <message>
            <source>MCU Version:</source>
            <translation>MCU版本：</translation>
        </message>
        <message>
            <source>FPGA Version:</source>
            <translation>FPGA版本：</translation>
        </message>
        <message>
            <source>No</source>
            <translation>无</translation>
        </message>
        <message>
            <source>0</source>
            <translation>0</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel </source>
            <translation>取消</translation>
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
            <translation>输入源名称</translation>
        </message>
        <message>
            <source>noinput</source>
            <translation>无信号</translation>
        </message>
    </context>
    <context>
        <name>CDlgMultiOutputProperty</name>
        <message>
            <source>Port</source>
            <translation>端口</translation>
        </message>
        <message>
            <source>Output source name</source>
            <translation>输出源名称</translation>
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
        <name>CDlgGraphicalTestMode</name>
        <message>
            <source>RGB stripe</source>
            <translation>红绿蓝彩条</translation>
        </message>
        <message>
            <source>16 Gray Scales</source>
            <translation>16级灰阶</translation>
        </message>
        <message>
            <source>32 Gray Scales</source>
            <translation>32级灰阶</translation>
        </message>
        <message>
            <source>64 Gray Scales</source>
            <translation>64级灰阶</translation>
        </message>
        <message>
            <source>Red Grid</source>
            <translation>红网格</translation>
        </message>
        <message>
            <source>Green Grid</source>
            <translation>绿网格</translation>
        </message>
        <message>
            <source>Blue Grid</source>
            <translation>蓝网格</translation>
        </message>
        <message>
            <source>White Grid</source>
            <translation>白网格</translation>
        </message>
        <message>
            <source>Horizon Scroll</source>
            <translation>水平滚条</translation>
        </message>
        <message>
            <source>Vertical Scroll</source>
            <translation>垂直滚条</translation>
        </message>
        <message>
            <source>Pure Color</source>
            <translation>纯色</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确认</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>By pass</source>
            <translation>直通</translation>
        </message>
        <message>
            <source>Test mode</source>
            <translation>图形测试模式</translation>
        </message>
        <message>
            <source>Graphical test mode [prot %1]  %2</source>
            <translation>图形测试模式 [端口 %1]  %2</translation>
        </message>
        <message>
            <source>Input</source>
            <translation>输入</translation>
        </message>
        <message>
            <source>Out</source>
            <translation>输出</translation>
        </message>
    </context>
    <context>
        <name>CDlgNoSignalOutput</name>
        <message>
            <source>RGB stripe</source>
            <translation>红绿蓝彩条</translation>
        </message>
        <message>
            <source>16 Gray Scales</source>
            <translation>16级灰阶</translation>
        </message>
        <message>
            <source>32 Gray Scales</source>
            <translation>32级灰阶</translation>
        </message>
        <message>
            <source>64 Gray Scales</source>
            <translation>64级灰阶</translation>
        </message>
        <message>
            <source>Red Grid</source>
            <translation>红网格</translation>
        </message>
        <message>
            <source>Green Grid</source>
            <translation>绿网格</translation>
        </message>
        <message>
            <source>Blue Grid</source>
            <translation>蓝网格</translation>
        </message>
        <message>
            <source>White Grid</source>
            <translation>白网格</translation>
        </message>
        <message>
            <source>Horizon Scroll</source>
            <translation>水平滚条</translation>
        </message>
        <message>
            <source>Vertical Scroll</source>
            <translation>垂直滚条</translation>
        </message>
        <message>
            <source>Pure Color</source>
            <translation>纯色</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>确认</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>No Input</source>
            <translation>无信号输入</translation>
        </message>
        <message>
            <source>No signal input [prot %1]</source>
            <translation>无信号输入 [端口 %1]</translation>
        </message>
        <message>
            <source>Output background color setting [prot %1]</source>
            <translation>输出背景色设置 [Prot %1]</translation>
        </message>
    </context>
    <context>
        <name>CDlgSignalTailor</name>
        <message>
            <source>Image cropping</source>
            <translation>图像裁剪</translation>
        </message>
        <message>
            <source>Start</source>
            <translation>起点</translation>
        </message>
        <message>
            <source>Size</source>
            <translation>尺寸</translation>
        </message>
        <message>
            <source>Start_x</source>
            <translation>水平</translation>
        </message>
        <message>
            <source>Start_y</source>
            <translation>垂直</translation>
        </message>
        <message>
            <source>Size_x</source>
            <translation>水平</translation>
        </message>
        <message>
            <source>Size_y</source>
            <translation>垂直</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>应用</translation>
        </message>
    </context>
    <context>
        <name>CDlgAddResolution</name>
        <message>
            <source>AfterParameter</source>
            <translation>后端参数:</translation>
        </message>
        <message>
            <source>Active horizontal pixel:</source>
            <translation>水平有效像素:</translation>
        </message>
        <message>
            <source>Active vertical pixel:</source>
            <translation>垂直有效像素:</translation>
        </message>
        <message>
            <source>Horizontal Level:</source>
            <translation>水平前肩:</translation>
        </message>
        <message>
            <source>Vertical Level:</source>
            <translation>垂直前肩:</translation>
        </message>
        <message>
            <source>Horizontal sync width:</source>
            <translation>水平同步宽度:</translation>
        </message>
        <message>
            <source>Vertical sync height:</source>
            <translation>垂直同步高度:</translation>
        </message>
        <message>
            <source>Horizontal total:</source>
            <translation>水平总数:</translation>
        </message>
        <message>
            <source>Vertical total:</source>
            <translation>垂直总数:</translation>
        </message>
        <message>
            <source>Horizontal sync polarity:</source>
            <translation>水平同步极性:</translation>
        </message>
        <message>
            <source>Vertocal sync polarity:</source>
            <translation>垂直同步极性:</translation>
        </message>
        <message>
            <source>Horizontal scan rate:</source>
            <translation>水平扫描频率:</translation>
        </message>
        <message>
            <source>pixel clock:</source>
            <translation>像素时钟:</translation>
        </message>
        <message>
            <source>Refresh frequency setting</source>
            <translation>刷新频率设置</translation>
        </message>
        <message>
            <source>Refresh frequency:</source>
            <translation>刷新频率:</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>CDlgEDIDWindws_In</name>
        <message>
            <source>EDID 输入</source>
            <translation>EDID 输入</translation>
        </message>
        <message>
            <source>读取输出到输入</source>
            <translation>读取输出到输入</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>EDID选择</source>
            <translation>EDID选择</translation>
        </message>
        <message>
            <source>应用</source>
            <translation>应用</translation>
        </message>
        <message>
            <source>更新EDID</source>
            <translation>更新EDID</translation>
        </message>
        <message>
            <source>浏览</source>
            <translation>浏览</translation>
        </message>
        <message>
            <source>上传</source>
            <translation>上传</translation>
        </message>
        <message>
            <source>[%1] Out%2</source>
            <translation>[%1] 输出%2</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>未能解析出正确的端口</source>
            <translation>未能解析出正确的端口</translation>
        </message>
        <message>
            <source>请检查文件类型是否正确</source>
            <translation>请检查文件类型是否正确</translation>
        </message>
        <message>
            <source>The EDID file cannot be opened.</source>
            <translation>无法打开EDID文件。</translation>
        </message>
        <message>
            <source>The EDID file is empty.</source>
            <translation>EDID文件为空。</translation>
        </message>
        <message>
            <source>The EDID file is larger than %1 bytes.</source>
            <translation>EDID文件超过 %1 字节。</translation>
        </message>
    </context>
    <context>
        <name>CDlgEDIDWindws_Out</name>
        <message>
            <source>EDID 输出</source>
            <translation>EDID 输出</translation>
        </message>
        <message>
            <source>复制到</source>
            <translation>复制到</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>未能解析出正确的端口</source>
            <translation>未能解析出正确的端口</translation>
        </message>
    </context>
    <context>
        <name>CDlgEDIDCopy</name>
        <message>
            <source>EDID Copy</source>
            <translation>EDID 复制</translation>
        </message>
        <message>
            <source>Copy to</source>
            <translation>复制到</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>未能正确获取到输出端口</source>
            <translation>未能正确获取到输出端口</translation>
        </message>
    </context>
    <context>
        <name>CDlgHDMISetting</name>
        <message>
            <source>HDMI Analog to digital audio options</source>
            <translation>HDMI模拟数字音频选项</translation>
        </message>
        <message>
            <source>Analog audio</source>
            <translation>模拟音频</translation>
        </message>
        <message>
            <source>Digital audio</source>
            <translation>数字音频</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>HDMI Analog digital audio select(</source>
            <translation>HDMI模拟数字音频选择(</translation>
        </message>
    </context>
    <context>
        <name>CDlgHDBasetSetting</name>
        <message>
            <source>HDBaset phoenix/network infrared serial input</source>
            <translation>HDBaset 凤凰头/网络 红外串口输入</translation>
        </message>
        <message>
            <source>Phoenix infrared serial input</source>
            <translation>凤凰头红外串口输入</translation>
        </message>
        <message>
            <source>Network infrared serial input</source>
            <translation>网络红外串口输入</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>HDBaset phoenix/network infrared serial select(</source>
            <translation>HDBaset 凤凰头/网络 红外串口选择(</translation>
        </message>
    </context>
    <context>
        <name>CDlgHDCardSetting</name>
        <message>
            <source>HD select infrared serial input</source>
            <translation>高清 红外串口输入选择</translation>
        </message>
        <message>
            <source>Phoenix infrared serial input</source>
            <translation>凤凰头红外串口输入</translation>
        </message>
        <message>
            <source>Network infrared serial input</source>
            <translation>网络红外串口输入</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>HD</source>
            <translation>高清</translation>
        </message>
        <message>
            <source>Input Card</source>
            <translation>输入卡</translation>
        </message>
        <message>
            <source>Output Card</source>
            <translation>输出卡</translation>
        </message>
        <message>
            <source>Infrared Serial Select(</source>
            <translation>红外串口选择(</translation>
        </message>
    </context>
    <context>
        <name>CDlgAddResolutionSetting</name>
        <message>
            <source>Resolution Setting</source>
            <translation>分辨率设置</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Horizontal Pixel</source>
            <translation>水平像素</translation>
        </message>
        <message>
            <source>Vertical Pixel</source>
            <translation>垂直像素</translation>
        </message>
        <message>
            <source>Refresh parameter</source>
            <translation>刷新参数</translation>
        </message>
        <message>
            <source>Frontier：</source>
            <translation>前肩：</translation>
        </message>
        <message>
            <source>Active pixel:</source>
            <translation>有效像素：</translation>
        </message>
        <message>
            <source>Counts：</source>
            <translation>总数：</translation>
        </message>
        <message>
            <source>Sync width：</source>
            <translation>同步宽度：</translation>
        </message>
        <message>
            <source>Back porch：</source>
            <translation>后肩：</translation>
        </message>
        <message>
            <source>Refresh rate：</source>
            <translation>刷新率：</translation>
        </message>
        <message>
            <source>Pixel clock</source>
            <translation>像素时钟</translation>
        </message>
    </context>
    <context>
        <name>CDlgAdvancedResolutionSetting</name>
        <message>
            <source>Resolution Setting</source>
            <translation>分辨率设置</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Refresh rate</source>
            <translation>刷新率</translation>
        </message>
        <message>
            <source>Refresh rate：</source>
            <translation>刷新率：</translation>
        </message>
        <message>
            <source>Parameter</source>
            <translation>参数</translation>
        </message>
        <message>
            <source>H frontier：</source>
            <translation>水平前肩：</translation>
        </message>
        <message>
            <source>H active pixel:</source>
            <translation>水平有效像素：</translation>
        </message>
        <message>
            <source>H counts:</source>
            <translation>水平总数：</translation>
        </message>
        <message>
            <source>H sync width:</source>
            <translation>水平同步宽度：</translation>
        </message>
        <message>
            <source>H sync polarity:</source>
            <translation>水平同步极性：</translation>
        </message>
        <message>
            <source>V sync height:</source>
            <translation>垂直同步高度：</translation>
        </message>
        <message>
            <source>V counts:</source>
            <translation>垂直总数：</translation>
        </message>
        <message>
            <source>V sync polarity:</source>
            <translation>垂直同步极性：</translation>
        </message>
        <message>
            <source>V frontier：</source>
            <translation>垂直前肩：</translation>
        </message>
        <message>
            <source>V active pixel:</source>
            <translation>垂直有效像素：</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>复位</translation>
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
            <translation>取消</translation>
        </message>
        <message>
            <source>分辨率设置</source>
            <translation>分辨率设置</translation>
        </message>
        <message>
            <source>设置标准分辨率</source>
            <translation>设置标准分辨率</translation>
        </message>
        <message>
            <source>应用</source>
            <translation>应用</translation>
        </message>
        <message>
            <source>标准分辨率列表</source>
            <translation>标准分辨率列表</translation>
        </message>
        <message>
            <source>设置自定义分辨率</source>
            <translation>设置自定义分辨率</translation>
        </message>
        <message>
            <source>宽度</source>
            <translation>宽度</translation>
        </message>
        <message>
            <source>高度</source>
            <translation>高度</translation>
        </message>
        <message>
            <source>unknow</source>
            <translation>未知</translation>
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
            <translation>输出%1</translation>
        </message>
        <message>
            <source>Please select the path</source>
            <translation>请选择路径</translation>
        </message>
        <message>
            <source>Please select a port with a mapping!</source>
            <translation>请选择有映射的端口！</translation>
        </message>
        <message>
            <source>Please turn on the switch!</source>
            <translation>请先打开开关！</translation>
        </message>
        <message>
            <source>BG-Image Set</source>
            <translation>底图设置</translation>
        </message>
        <message>
            <source>BG-Image</source>
            <translation>底图</translation>
        </message>
        <message>
            <source>Global-BG</source>
            <translation>全局底图</translation>
        </message>
        <message>
            <source>Global-Up</source>
            <translation>全局上传</translation>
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
            <source>Erase</source>
            <translation>擦除</translation>
        </message>
        <message>
            <source>Clear BMP</source>
            <translation>清除底图</translation>
        </message>
        <message>
            <source> Input port</source>
            <translation> 输入端口</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Unknown</source>
            <translation>未知</translation>
        </message>
        <message>
            <source>Basemap settings</source>
            <translation>底图设置</translation>
        </message>
        <message>
            <source>splice setting 1</source>
            <translation>拼接设置 1</translation>
        </message>
        <message>
            <source>splice setting 2</source>
            <translation>拼接设置 2</translation>
        </message>
        <message>
            <source>splice setting 3</source>
            <translation>拼接设置 3</translation>
        </message>
        <message>
            <source>splice setting 4</source>
            <translation>拼接设置 4</translation>
        </message>
        <message>
            <source>splice setting 5</source>
            <translation>拼接设置 5</translation>
        </message>
        <message>
            <source>警告</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>请先映射端口</source>
            <translation>请先映射端口</translation>
        </message>
        <message>
            <source>error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>Image conversion failed!</source>
            <translation>图片转换失败！</translation>
        </message>
        <message>
            <source>请选择图片路径</source>
            <translation>请选择图片路径</translation>
        </message>
        <message>
            <source>支持图片文件 (*.bmp *.png *.jpg *.jpeg *.tga *.tiff);; 所有文件(*.*);;</source>
            <translation>支持图片文件 (*.bmp *.png *.jpg *.jpeg *.tga *.tiff);; 所有文件(*.*);;</translation>
        </message>
        <message>
            <source>底图上传中请稍后:%1s</source>
            <translation>底图上传中请稍后:%1s</translation>
        </message>
    </context>
    <context>
        <name>CDlgProgrammable</name>
        <message>
            <source>可编程</source>
            <translation>可编程</translation>
        </message>
        <message>
            <source>新增/修改</source>
            <translation>新增/修改</translation>
        </message>
        <message>
            <source>按钮名称：</source>
            <translation>按钮名称：</translation>
        </message>
        <message>
            <source>按钮名称</source>
            <translation>按钮名称</translation>
        </message>
        <message>
            <source>发码内容：</source>
            <translation>发码内容：</translation>
        </message>
        <message>
            <source>发码内容</source>
            <translation>发码内容</translation>
        </message>
        <message>
            <source>归 属 于：</source>
            <translation>归 属 于：</translation>
        </message>
        <message>
            <source>归属于</source>
            <translation>归属于</translation>
        </message>
        <message>
            <source>创 建 者：</source>
            <translation>创 建 者：</translation>
        </message>
        <message>
            <source>创建者</source>
            <translation>创建者</translation>
        </message>
        <message>
            <source>创建时间：</source>
            <translation>创建时间：</translation>
        </message>
        <message>
            <source>创建时间</source>
            <translation>创建时间</translation>
        </message>
        <message>
            <source>新增</source>
            <translation>新增</translation>
        </message>
        <message>
            <source>清空</source>
            <translation>清空</translation>
        </message>
        <message>
            <source>修改</source>
            <translation>修改</translation>
        </message>
        <message>
            <source>返回</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>按钮详细</source>
            <translation>按钮详细</translation>
        </message>
        <message>
            <source>删除选中行</source>
            <translation>删除选中行</translation>
        </message>
        <message>
            <source>添加标签</source>
            <translation>添加标签</translation>
        </message>
        <message>
            <source>高级设置</source>
            <translation>高级设置</translation>
        </message>
        <message>
            <source>请输入要添加的标签名：</source>
            <translation>请输入要添加的标签名：</translation>
        </message>
        <message>
            <source>标签数已达到最大，请删除其中一个后再添加！</source>
            <translation>标签数已达到最大，请删除其中一个后再添加！</translation>
        </message>
        <message>
            <source>添加的标签名已存在，请重新命名！</source>
            <translation>添加的标签名已存在，请重新命名！</translation>
        </message>
        <message>
            <source>添加标签成功！</source>
            <translation>添加标签成功！</translation>
        </message>
        <message>
            <source>更改标签名</source>
            <translation>更改标签名</translation>
        </message>
        <message>
            <source>请输入新的的标签名：</source>
            <translation>请输入新的的标签名：</translation>
        </message>
        <message>
            <source>要更改的标签名已存在，请重新命名！</source>
            <translation>要更改的标签名已存在，请重新命名！</translation>
        </message>
        <message>
            <source>标签名更改成功！</source>
            <translation>标签名更改成功！</translation>
        </message>
        <message>
            <source>删除标签</source>
            <translation>删除标签</translation>
        </message>
        <message>
            <source>您确定要删除该标签 '</source>
            <translation>您确定要删除该标签 '</translation>
        </message>
        <message>
            <source>' 吗？

若删除则该标签下的信息也将被删除！</source>
            <translation>' 吗？

若删除则该标签下的信息也将被删除！</translation>
        </message>
        <message>
            <source>删除标签成功！</source>
            <translation>删除标签成功！</translation>
        </message>
        <message>
            <source>请将信息填写完整！</source>
            <translation>请将信息填写完整！</translation>
        </message>
        <message>
            <source>新增的按钮已经存在，请重新命名！</source>
            <translation>新增的按钮已经存在，请重新命名！</translation>
        </message>
        <message>
            <source>新增的按钮发码发生重复，请重新命名！</source>
            <translation>新增的按钮发码发生重复，请重新命名！</translation>
        </message>
        <message>
            <source>更新按钮</source>
            <translation>更新按钮</translation>
        </message>
        <message>
            <source>您确定要更新选中的按钮吗？</source>
            <translation>您确定要更新选中的按钮吗？</translation>
        </message>
        <message>
            <source>修改的按钮已经存在，请重新命名！</source>
            <translation>修改的按钮已经存在，请重新命名！</translation>
        </message>
        <message>
            <source>修改的按钮发码发生重复，请重新命名！</source>
            <translation>修改的按钮发码发生重复，请重新命名！</translation>
        </message>
        <message>
            <source>按钮信息修改成功！</source>
            <translation>按钮信息修改成功！</translation>
        </message>
        <message>
            <source>Sending...</source>
            <translation>发送中……</translation>
        </message>
    </context>
    <context>
        <name>CDlgProgrammableAdvancedSetting</name>
        <message>
            <source>可编程-高级设置</source>
            <translation>可编程-高级设置</translation>
        </message>
        <message>
            <source>发送端口设置</source>
            <translation>发送端口设置</translation>
        </message>
        <message>
            <source>选用NET连接</source>
            <translation>选用NET连接</translation>
        </message>
        <message>
            <source>设备IP地址：</source>
            <translation>设备IP地址：</translation>
        </message>
        <message>
            <source>端  口：</source>
            <translation>端  口：</translation>
        </message>
        <message>
            <source>选用COM连接</source>
            <translation>选用COM连接</translation>
        </message>
        <message>
            <source>C O M 口 ：</source>
            <translation>C O M 口 ：</translation>
        </message>
        <message>
            <source>波特率：</source>
            <translation>波特率：</translation>
        </message>
        <message>
            <source>发送数据类型</source>
            <translation>发送数据类型</translation>
        </message>
        <message>
            <source>ASCII指令</source>
            <translation>ASCII指令</translation>
        </message>
        <message>
            <source>十六进制数据</source>
            <translation>十六进制数据</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>CDlg_ImportCenterCtrlPjtProcess</name>
        <message>
            <source>Import</source>
            <translation>导入</translation>
        </message>
    </context>
    <context>
        <name>CDlgFunctionExtend</name>
        <message>
            <source>Function extension</source>
            <translation>功能扩展</translation>
        </message>
    </context>
    <context>
        <name>CTableWdtFuncExtend</name>
        <message>
            <source>Number</source>
            <translation>序号</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>应用</translation>
        </message>
    </context>
    <context>
        <name>CItemOpenWindow</name>
        <message>
            <source>Window ID: %1</source>
            <translation>窗口 ID：%1</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Reducing down</source>
            <translation>还原</translation>
        </message>
        <message>
            <source>MaximumSize</source>
            <translation>最大化</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>适配屏幕</translation>
        </message>
        <message>
            <source>The layer placed at the top</source>
            <translation>图层置顶</translation>
        </message>
        <message>
            <source>The bottom of the layer set</source>
            <translation>图层置底</translation>
        </message>
        <message>
            <source>The layer up</source>
            <translation>图层上移</translation>
        </message>
        <message>
            <source>The layer down</source>
            <translation>图层下移</translation>
        </message>
        <message>
            <source>The lock position</source>
            <translation>锁定位置</translation>
        </message>
        <message>
            <source>Zoom into a single screen</source>
            <translation>缩放到单屏</translation>
        </message>
        <message>
            <source>Zoom to the screen</source>
            <translation>缩放到所占屏幕</translation>
        </message>
        <message>
            <source>To maximize to all screens</source>
            <translation>最大化到全部屏幕</translation>
        </message>
        <message>
            <source>All Windows and scaling to a single screen</source>
            <translation>所有窗口缩放到单屏</translation>
        </message>
        <message>
            <source>Close all layers</source>
            <translation>关闭所有图层</translation>
        </message>
        <message>
            <source>Window Property</source>
            <translation>窗口属性</translation>
        </message>
        <message>
            <source>Porperty</source>
            <translation>信号属性</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>粘贴</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>No more than %1 layers of each entity screen video window. Click ok button to restore the original video window size!</source>
            <translation>每个物理屏上的视频窗口不能超过%1层。点击确定按钮恢复原来的视频窗口大小！</translation>
        </message>
        <message>
            <source>Remove all layers</source>
            <translation>删除所有图层</translation>
        </message>
        <message>
            <source>Sure to delete all layers?</source>
            <translation>确定删除所有图层吗？</translation>
        </message>
    </context>
    <context>
        <name>CScreenLayoutMgr</name>
        <message>
            <source>Two</source>
            <translation>两</translation>
        </message>
        <message>
            <source>Four</source>
            <translation>四</translation>
        </message>
        <message>
            <source>Eight</source>
            <translation>八</translation>
        </message>
        <message>
            <source>Sixteen</source>
            <translation>十六</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Each entity screen cannot exceed %1 layer Video Window. </source>
            <translation>每个物理屏幕的视频窗口不能超过%1层。</translation>
        </message>
        <message>
            <source>No more than %1 layers of each entity screen video window.
Click 'OK' button to restore the original video window size!</source>
            <translation>每个物理屏幕的视频窗口不能超过%1层。
点击“确定”按钮恢复原来的视频窗口大小！</translation>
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
        <message>
            <source>Please type a real date and time.</source>
            <translation>请输入有效的日期和时间。</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>提示</translation>
        </message>
        <message>
            <source>The subtitle is %1 pixels wide, wider than the wall (%2 pixels). Nothing was sent.</source>
            <translation>字幕宽 %1 像素，超过了屏幕墙的宽度（%2 像素），未发送。</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
    </context>
    <context>
        <name>CDlgSplice</name>
        <message>
            <source>CDlgSplice</source>
            <translation>拼接设置</translation>
        </message>
        <message>
            <source>Splice setting</source>
            <translation>拼接设置</translation>
        </message>
        <message>
            <source>Advance seting&gt;&gt;</source>
            <translation>高级设置&gt;&gt;</translation>
        </message>
        <message>
            <source>splice setting1</source>
            <translation>拼接设置1</translation>
        </message>
        <message>
            <source>splice setting2</source>
            <translation>拼接设置2</translation>
        </message>
        <message>
            <source>splice setting3</source>
            <translation>拼接设置3</translation>
        </message>
        <message>
            <source>splice setting4</source>
            <translation>拼接设置4</translation>
        </message>
        <message>
            <source>splice setting5</source>
            <translation>拼接设置5</translation>
        </message>
        <message>
            <source>Screen row column</source>
            <translation>屏幕行列</translation>
        </message>
        <message>
            <source>Screen row column：</source>
            <translation>屏幕行列：</translation>
        </message>
        <message>
            <source>Screen row cloumn</source>
            <translation>屏幕行列</translation>
        </message>
        <message>
            <source>Screen：</source>
            <translation>屏幕：</translation>
        </message>
        <message>
            <source>Row</source>
            <translation>行</translation>
        </message>
        <message>
            <source>Column</source>
            <translation>列</translation>
        </message>
        <message>
            <source>Clomun</source>
            <translation>列</translation>
        </message>
        <message>
            <source>Screen margin：</source>
            <translation>屏幕间距：</translation>
        </message>
        <message>
            <source>Screen margin</source>
            <translation>屏幕间距</translation>
        </message>
        <message>
            <source>Margin：</source>
            <translation>间距：</translation>
        </message>
        <message>
            <source>Pixel</source>
            <translation>像素</translation>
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
            <source>Setting Pre-card Output Resolution Rate</source>
            <translation>设置预监卡输出分辨率</translation>
        </message>
        <message>
            <source>Physics Screen counts cannot greater than 288！</source>
            <translation>物理屏幕数不能大于288！</translation>
        </message>
        <message>
            <source>The normal user cannot set, please use advance user account login!</source>
            <translation>普通用户不能设置，请使用高级用户账号登录！</translation>
        </message>
        <message>
            <source>Set succeed!</source>
            <translation>设置成功！</translation>
        </message>
        <message>
            <source>Please connect host devices!</source>
            <translation>请连接主机设备！</translation>
        </message>
    </context>
    <context>
        <name>CDlgLargeScreenOperation</name>
        <message>
            <source>大屏幕控制</source>
            <translation>大屏幕控制</translation>
        </message>
        <message>
            <source>大屏幕序号</source>
            <translation>大屏幕序号</translation>
        </message>
        <message>
            <source>先行后列顺序</source>
            <translation>先行后列顺序</translation>
        </message>
        <message>
            <source>先列后行顺序</source>
            <translation>先列后行顺序</translation>
        </message>
        <message>
            <source>先行后列矩阵</source>
            <translation>先行后列矩阵</translation>
        </message>
        <message>
            <source>先列后行矩阵</source>
            <translation>先列后行矩阵</translation>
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
            <translation>大屏幕功能设置</translation>
        </message>
        <message>
            <source>通讯延时(ms)</source>
            <translation>通讯延时(ms)</translation>
        </message>
        <message>
            <source>允许单独开关屏幕*</source>
            <translation>允许单独开关屏幕*</translation>
        </message>
        <message>
            <source>允许对屏幕调整*</source>
            <translation>允许对屏幕调整*</translation>
        </message>
        <message>
            <source>通道设置</source>
            <translation>通道设置</translation>
        </message>
        <message>
            <source>允许通道切换</source>
            <translation>允许通道切换</translation>
        </message>
        <message>
            <source>允许内置拼接</source>
            <translation>允许内置拼接</translation>
        </message>
        <message>
            <source>已经连接矩阵</source>
            <translation>已经连接矩阵</translation>
        </message>
        <message>
            <source>端口连接</source>
            <translation>端口连接</translation>
        </message>
        <message>
            <source>*对特定的屏幕有效</source>
            <translation>*对特定的屏幕有效</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>通道名称</source>
            <translation>通道名称</translation>
        </message>
        <message>
            <source>内置拼接*</source>
            <translation>内置拼接*</translation>
        </message>
        <message>
            <source>连接矩阵</source>
            <translation>连接矩阵</translation>
        </message>
        <message>
            <source>畅锐小屏监控系统协议</source>
            <translation>畅锐小屏监控系统协议</translation>
        </message>
        <message>
            <source>图像拼接处理器协议V1.2</source>
            <translation>图像拼接处理器协议V1.2</translation>
        </message>
        <message>
            <source>MV图像处理协议V1.0</source>
            <translation>MV图像处理协议V1.0</translation>
        </message>
        <message>
            <source>中达|台达</source>
            <translation>中达|台达</translation>
        </message>
        <message>
            <source>监控板数据协议格式</source>
            <translation>监控板数据协议格式</translation>
        </message>
        <message>
            <source>长虹拼接屏幕协议</source>
            <translation>长虹拼接屏幕协议</translation>
        </message>
    </context>
    <context>
        <name>CDlgSMOutputChannel</name>
        <message>
            <source>屏幕-矩阵-通道设置</source>
            <translation>屏幕-矩阵-通道设置</translation>
        </message>
        <message>
            <source>屏幕号</source>
            <translation>屏幕号</translation>
        </message>
        <message>
            <source>矩阵输出端口</source>
            <translation>矩阵输出端口</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>确定</translation>
        </message>
    </context>
    <context>
        <name>CTreeWidgetSignal</name>
        <message>
            <source>Rename</source>
            <translation>重命名</translation>
        </message>
        <message>
            <source>Property</source>
            <translation>属性</translation>
        </message>
        <message>
            <source>Signal adjust</source>
            <translation>信号调整</translation>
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
            <translation>颜色设置</translation>
        </message>
        <message>
            <source>Volume setting</source>
            <translation>音量设置</translation>
        </message>
        <message>
            <source>Station Mark</source>
            <translation>台标</translation>
        </message>
        <message>
            <source>Image cropping</source>
            <translation>图像裁剪</translation>
        </message>
        <message>
            <source>No input</source>
            <translation>无信号颜色</translation>
        </message>
        <message>
            <source>Test mode</source>
            <translation>测试模式</translation>
        </message>
        <message>
            <source>EDID</source>
            <translation>EDID</translation>
        </message>
        <message>
            <source>Hide all no-video input</source>
            <translation>隐藏所有无视频输入</translation>
        </message>
        <message>
            <source>IP card setting</source>
            <translation>IP卡设置</translation>
        </message>
        <message>
            <source>HDMI setting</source>
            <translation>HDMI设置</translation>
        </message>
        <message>
            <source>Analog Audio</source>
            <translation>模拟音频</translation>
        </message>
        <message>
            <source>Digital Audio</source>
            <translation>数字音频</translation>
        </message>
        <message>
            <source>HDBaset setting</source>
            <translation>HDBaseT设置</translation>
        </message>
        <message>
            <source>Compatibility Mode</source>
            <translation>兼容模式</translation>
        </message>
        <message>
            <source>Compatible mode 1</source>
            <translation>兼容模式1</translation>
        </message>
        <message>
            <source>Compatible with 4k60 (Mode 2)</source>
            <translation>兼容4K60（模式2）</translation>
        </message>
        <message>
            <source>Factory setting</source>
            <translation>恢复出厂设置</translation>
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
            <source>Will all input channels restore factory Settings?</source>
            <translation>所有输入通道将恢复出厂设置，是否继续？</translation>
        </message>
        <message>
            <source>未能获取到正确的输入端名字</source>
            <translation>未能获取到正确的输入端名字</translation>
        </message>
        <message>
            <source>The IP address must be 4 digits and split,for example:192.168.1.190</source>
            <translation>IP地址必须为以点分隔的4段数字，例如：192.168.1.190</translation>
        </message>
        <message>
            <source>Add camera group</source>
            <translation>添加摄像头分组</translation>
        </message>
    </context>
    <context>
        <name>DeviceNames</name>
        <message>
            <source>Information</source>
            <translation>提示</translation>
        </message>
        <message>
            <source>Names cannot contain &lt;, &gt; or control characters.</source>
            <translation>名称不能包含 &lt;、&gt; 或控制字符。</translation>
        </message>
        <message>
            <source>Commands cannot contain &lt;, &gt; or control characters.</source>
            <translation>指令不能包含 &lt;、&gt; 或控制字符。</translation>
        </message>
        <message>
            <source>URLs cannot contain &lt;, &gt; or control characters.</source>
            <translation>URL 不能包含 &lt;、&gt; 或控制字符。</translation>
        </message>
        <message>
            <source>The name is too long (at most %1 bytes).</source>
            <translation>名称过长（最多 %1 字节）。</translation>
        </message>
        <message>
            <source>The command is too long (at most %1 bytes).</source>
            <translation>指令过长（最多 %1 字节）。</translation>
        </message>
        <message>
            <source>The URL is too long (at most %1 bytes).</source>
            <translation>URL 过长（最多 %1 字节）。</translation>
        </message>
        <message>
            <source>Please connect host devices!</source>
            <translation>请连接主机设备！</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
    </context>
    <context>
        <name>CVolumnSettingDialog</name>
        <message>
            <source>InputPort</source>
            <translation>输入通道</translation>
        </message>
        <message>
            <source>VolumeValue</source>
            <translation>音量大小</translation>
        </message>
        <message>
            <source>Volume setting</source>
            <translation>音量设置</translation>
        </message>
    </context>
    <context>
        <name>CDlgSetColor</name>
        <message>
            <source>Color setting</source>
            <translation>颜色设置</translation>
        </message>
        <message>
            <source>R:</source>
            <translation>红：</translation>
        </message>
        <message>
            <source>G:</source>
            <translation>绿：</translation>
        </message>
        <message>
            <source>B:</source>
            <translation>蓝：</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Change background color</source>
            <translation>改变背景颜色</translation>
        </message>
        <message>
            <source>Change font and color</source>
            <translation>改变字体和颜色</translation>
        </message>
        <message>
            <source>Current port background color</source>
            <translation>当前端口背景颜色</translation>
        </message>
        <message>
            <source>Preview port background color</source>
            <translation>预览端口背景颜色</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>默认</translation>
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
            <translation>添加摄像头</translation>
        </message>
        <message>
            <source>IP address:</source>
            <translation>IP地址：</translation>
        </message>
        <message>
            <source>name:</source>
            <translation>名称：</translation>
        </message>
        <message>
            <source>camera</source>
            <translation>摄像头</translation>
        </message>
        <message>
            <source>user name:</source>
            <translation>用户名：</translation>
        </message>
        <message>
            <source>password:</source>
            <translation>密码：</translation>
        </message>
        <message>
            <source>gateway:</source>
            <translation>网关：</translation>
        </message>
        <message>
            <source>mask:</source>
            <translation>子网掩码：</translation>
        </message>
        <message>
            <source>multiIP:</source>
            <translation>组播IP：</translation>
        </message>
        <message>
            <source>multiPort:</source>
            <translation>组播端口：</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>CDlgIPCardSettings</name>
        <message>
            <source>IP卡设置 (状态:未连接)</source>
            <translation>IP卡设置 (状态:未连接)</translation>
        </message>
        <message>
            <source> 网络设置</source>
            <translation> 网络设置</translation>
        </message>
        <message>
            <source>IP</source>
            <translation>IP</translation>
        </message>
        <message>
            <source>子网掩码</source>
            <translation>子网掩码</translation>
        </message>
        <message>
            <source>默认网关</source>
            <translation>默认网关</translation>
        </message>
        <message>
            <source>MAC地址</source>
            <translation>MAC地址</translation>
        </message>
        <message>
            <source>Set Up</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Connect</source>
            <translation>连接</translation>
        </message>
        <message>
            <source>视频源管理</source>
            <translation>视频源管理</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Dele</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>All selete</source>
            <translation>全选</translation>
        </message>
        <message>
            <source>Import</source>
            <translation>导入</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>导出</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>序号</source>
            <translation>序号</translation>
        </message>
        <message>
            <source>视频源名称</source>
            <translation>视频源名称</translation>
        </message>
        <message>
            <source>URL地址</source>
            <translation>URL地址</translation>
        </message>
        <message>
            <source>编辑</source>
            <translation>编辑</translation>
        </message>
        <message>
            <source>SinglePort</source>
            <translation>单端口</translation>
        </message>
        <message>
            <source>DualPort</source>
            <translation>双端口</translation>
        </message>
        <message>
            <source>端口模式</source>
            <translation>端口模式</translation>
        </message>
        <message>
            <source>解码器控制</source>
            <translation>解码器控制</translation>
        </message>
        <message>
            <source>Signal List</source>
            <translation>信号列表</translation>
        </message>
        <message>
            <source>画面模式</source>
            <translation>画面模式</translation>
        </message>
        <message>
            <source>Zoom In</source>
            <translation>放大</translation>
        </message>
        <message>
            <source>Zoom Out</source>
            <translation>缩小</translation>
        </message>
        <message>
            <source>Focus</source>
            <translation>聚焦</translation>
        </message>
        <message>
            <source>Updating</source>
            <translation>正在更新</translation>
        </message>
        <message>
            <source>Update uploaded</source>
            <translation>更新已上传</translation>
        </message>
        <message>
            <source>IP卡设置 (状态:正在连接...)</source>
            <translation>IP卡设置 (状态:正在连接...)</translation>
        </message>
        <message>
            <source>正在连接...</source>
            <translation>正在连接...</translation>
        </message>
        <message>
            <source>IP卡设置 (状态:连接失败)</source>
            <translation>IP卡设置 (状态:连接失败)</translation>
        </message>
        <message>
            <source>连接失败</source>
            <translation>连接失败</translation>
        </message>
        <message>
            <source>IP卡设置 (状态:已连接)</source>
            <translation>IP卡设置 (状态:已连接)</translation>
        </message>
        <message>
            <source>已连接</source>
            <translation>已连接</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>rtsp://192.168.1.191:6868/stream</source>
            <translation>rtsp://192.168.1.191:6868/stream</translation>
        </message>
        <message>
            <source>Saving</source>
            <translation>正在保存</translation>
        </message>
        <message>
            <source>%1 Saved , %2 save failed</source>
            <translation>%1 条保存成功 , %2 条保存失败</translation>
        </message>
        <message>
            <source>The name cannot be empty!</source>
            <translation>名称不能为空！</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>提示</translation>
        </message>
    </context>
    <context>
        <name>CDlgSignalAdjust</name>
        <message>
            <source>Dialog</source>
            <translation>对话框</translation>
        </message>
        <message>
            <source>Parameter</source>
            <translation>参数</translation>
        </message>
        <message>
            <source>Light:</source>
            <translation>亮度：</translation>
        </message>
        <message>
            <source>Contrast:</source>
            <translation>对比度：</translation>
        </message>
        <message>
            <source>acutance</source>
            <translation>锐度</translation>
        </message>
        <message>
            <source>  R:</source>
            <translation>  红：</translation>
        </message>
        <message>
            <source>  G:</source>
            <translation>  绿：</translation>
        </message>
        <message>
            <source>  B:</source>
            <translation>  蓝：</translation>
        </message>
        <message>
            <source>RGB</source>
            <translation>RGB</translation>
        </message>
        <message>
            <source>Position adjust</source>
            <translation>位置调整</translation>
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
            <translation>自动调整：</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>复位</translation>
        </message>
        <message>
            <source>Size adjust</source>
            <translation>尺寸调整</translation>
        </message>
        <message>
            <source>Vsize:</source>
            <translation>垂直尺寸：</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>saturation:</source>
            <translation>饱和度：</translation>
        </message>
        <message>
            <source>Hposition:</source>
            <translation>水平位置：</translation>
        </message>
        <message>
            <source>Vposition:</source>
            <translation>垂直位置：</translation>
        </message>
        <message>
            <source>Hsize:</source>
            <translation>水平尺寸：</translation>
        </message>
        <message>
            <source>Auto adjust</source>
            <translation>自动调整</translation>
        </message>
    </context>
    <context>
        <name>CDlgOutputSignalAdjust</name>
        <message>
            <source>Dialog</source>
            <translation>对话框</translation>
        </message>
        <message>
            <source>Parameter</source>
            <translation>参数</translation>
        </message>
        <message>
            <source>Light:</source>
            <translation>亮度：</translation>
        </message>
        <message>
            <source>Contrast:</source>
            <translation>对比度：</translation>
        </message>
        <message>
            <source>acutance</source>
            <translation>锐度</translation>
        </message>
        <message>
            <source>  R:</source>
            <translation>  红：</translation>
        </message>
        <message>
            <source>  G:</source>
            <translation>  绿：</translation>
        </message>
        <message>
            <source>  B:</source>
            <translation>  蓝：</translation>
        </message>
        <message>
            <source>RGB</source>
            <translation>RGB</translation>
        </message>
        <message>
            <source>Position adjust</source>
            <translation>位置调整</translation>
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
            <translation>自动调整：</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>复位</translation>
        </message>
        <message>
            <source>Size adjust</source>
            <translation>尺寸调整</translation>
        </message>
        <message>
            <source>Vsize:</source>
            <translation>垂直尺寸：</translation>
        </message>
        <message>
            <source>Ok</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Saturation</source>
            <translation>饱和度</translation>
        </message>
        <message>
            <source>Hposition</source>
            <translation>水平位置</translation>
        </message>
        <message>
            <source>Vposition</source>
            <translation>垂直位置</translation>
        </message>
        <message>
            <source>Hsize</source>
            <translation>水平尺寸</translation>
        </message>
        <message>
            <source>[OUT]</source>
            <translation>[OUT]</translation>
        </message>
    </context>
    <context>
        <name>CLabelScoll</name>
        <message>
            <source>   Corp.   </source>
            <translation>   公司   </translation>
        </message>
        <message>
            <source>song typeface</source>
            <translation>宋体</translation>
        </message>
    </context>
    <context>
        <name>CDlgLableScollSetting</name>
        <message>
            <source>Dialog</source>
            <translation>对话框</translation>
        </message>
        <message>
            <source>Scroll title setting</source>
            <translation>滚动字幕设置</translation>
        </message>
        <message>
            <source>Caption setting</source>
            <translation>字幕设置</translation>
        </message>
        <message>
            <source>Move direction:</source>
            <translation>移动方向:</translation>
        </message>
        <message>
            <source>Move time interval:</source>
            <translation>移动时间间隔:</translation>
        </message>
        <message>
            <source>More small time, more fast speed</source>
            <translation>时间越短，速度越快</translation>
        </message>
        <message>
            <source>ms</source>
            <translation>毫秒</translation>
        </message>
        <message>
            <source>Text setting</source>
            <translation>文字设置</translation>
        </message>
        <message>
            <source>Font:</source>
            <translation>字体:</translation>
        </message>
        <message>
            <source>Size:</source>
            <translation>大小:</translation>
        </message>
        <message>
            <source>Font color:</source>
            <translation>字体颜色:</translation>
        </message>
        <message>
            <source>Bgcolor:</source>
            <translation>背景颜色:</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>时间</translation>
        </message>
        <message>
            <source>Text:</source>
            <translation>文字:</translation>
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
            <source>Horizontal</source>
            <translation>水平</translation>
        </message>
        <message>
            <source>Vertical</source>
            <translation>垂直</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>静止</translation>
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
            <translation>警告</translation>
        </message>
        <message>
            <source>The scroll title settings cannot be saved to the project!</source>
            <translation>滚动字幕设置无法保存到工程！</translation>
        </message>
    </context>
    <context>
        <name>CDlgPreviewCardSetUp</name>
        <message>
            <source>Preview setting</source>
            <translation>预览设置</translation>
        </message>
        <message>
            <source>Preview card IP</source>
            <translation>预览卡IP</translation>
        </message>
        <message>
            <source>Apply</source>
            <translation>应用</translation>
        </message>
        <message>
            <source>Preview network setting</source>
            <translation>预览网络设置</translation>
        </message>
        <message>
            <source>Preview echo setting</source>
            <translation>预览HDMI回显设置</translation>
        </message>
        <message>
            <source>PreviewSplit</source>
            <translation>预览HDMI分屏</translation>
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
            <translation>MAC地址：</translation>
        </message>
        <message>
            <source>Restore Default</source>
            <translation>恢复默认</translation>
        </message>
        <message>
            <source>Auto</source>
            <translation>自动</translation>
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
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>请检查Ip设置</source>
            <translation>请检查Ip设置</translation>
        </message>
        <message>
            <source>请检查网关设置</source>
            <translation>请检查网关设置</translation>
        </message>
        <message>
            <source>请输入规范的子网掩码</source>
            <translation>请输入规范的子网掩码</translation>
        </message>
        <message>
            <source>设置成功!</source>
            <translation>设置成功!</translation>
        </message>
        <message>
            <source>预览卡已经重置，请重新启动设备</source>
            <translation>预览卡已经重置，请重新启动设备</translation>
        </message>
        <message>
            <source>已初始化配置,请点击应用来确认初始化</source>
            <translation>已初始化配置,请点击应用来确认初始化</translation>
        </message>
        <message>
            <source>保存失败——重置数据库失败</source>
            <translation>保存失败——重置数据库失败</translation>
        </message>
        <message>
            <source>保存失败—— 写入失败</source>
            <translation>保存失败—— 写入失败</translation>
        </message>
        <message>
            <source>正在获取中...</source>
            <translation>正在获取中...</translation>
        </message>
    </context>
    <context>
        <name>CDlg_OpenWindowItemProperty</name>
        <message>
            <source>Window info</source>
            <translation>窗口信息</translation>
        </message>
        <message>
            <source>Window id:</source>
            <translation>窗口ID：</translation>
        </message>
        <message>
            <source>Layer:</source>
            <translation>图层：</translation>
        </message>
        <message>
            <source>Window coordinates</source>
            <translation>窗口坐标</translation>
        </message>
        <message>
            <source>X:</source>
            <translation>X：</translation>
        </message>
        <message>
            <source>Y:</source>
            <translation>Y：</translation>
        </message>
        <message>
            <source>Window size</source>
            <translation>窗口大小</translation>
        </message>
        <message>
            <source>Width:</source>
            <translation>宽度：</translation>
        </message>
        <message>
            <source>Height：</source>
            <translation>高度：</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>%1</source>
            <translation>%1</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Minimum width is 200，minimum height is 100.</source>
            <translation>最小宽度为200，最小高度为100。</translation>
        </message>
    </context>
    <context>
        <name>CItemMatrix</name>
        <message>
            <source>song typeface</source>
            <translation>宋体</translation>
        </message>
        <message>
            <source>Current: </source>
            <translation>当前：</translation>
        </message>
        <message>
            <source>Preview：</source>
            <translation>预览：</translation>
        </message>
        <message>
            <source>Video:</source>
            <translation>视频：</translation>
        </message>
        <message>
            <source>Audio:</source>
            <translation>音频：</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Please connect host devices!</source>
            <translation>请连接主机设备！</translation>
        </message>
    </context>
    <context>
        <name>CSceneMatrix</name>
        <message>
            <source>song typeface</source>
            <translation>宋体</translation>
        </message>
        <message>
            <source>Item Is Enabled</source>
            <translation>可用</translation>
        </message>
        <message>
            <source>Item Is Disabled</source>
            <translation>不可用</translation>
        </message>
        <message>
            <source>Center Video</source>
            <translation>中心视频</translation>
        </message>
        <message>
            <source>unknow</source>
            <translation>未知</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>信息</translation>
        </message>
        <message>
            <source>Do yout want to close all channel?</source>
            <translation>确定要关闭所有通道吗？</translation>
        </message>
        <message>
            <source>Switch Preview Signal</source>
            <translation>切换预览信号</translation>
        </message>
        <message>
            <source>Cancel Preview Signal</source>
            <translation>取消预览信号</translation>
        </message>
        <message>
            <source>No Input</source>
            <translation>无信号输出</translation>
        </message>
        <message>
            <source>Test mode</source>
            <translation>测试模式</translation>
        </message>
        <message>
            <source>Copy EDID</source>
            <translation>复制EDID</translation>
        </message>
        <message>
            <source>Rename</source>
            <translation>重命名</translation>
        </message>
        <message>
            <source>Close Port</source>
            <translation>关闭端口</translation>
        </message>
        <message>
            <source>Property</source>
            <translation>属性</translation>
        </message>
        <message>
            <source>Resolution Set</source>
            <translation>分辨率设置</translation>
        </message>
        <message>
            <source>Signal Adjust</source>
            <translation>信号调整</translation>
        </message>
        <message>
            <source>Font Setting</source>
            <translation>字体设置</translation>
        </message>
        <message>
            <source>Background Color Setting</source>
            <translation>背景颜色设置</translation>
        </message>
        <message>
            <source>Audio Switch</source>
            <translation>音频开关</translation>
        </message>
        <message>
            <source>Turn on Audio</source>
            <translation>打开音频</translation>
        </message>
        <message>
            <source>Turn off Audio</source>
            <translation>关闭音频</translation>
        </message>
        <message>
            <source>Audio Mode</source>
            <translation>音频模式</translation>
        </message>
        <message>
            <source>Independent Mode</source>
            <translation>独立模式</translation>
        </message>
        <message>
            <source>Follow the Mode</source>
            <translation>跟随模式</translation>
        </message>
        <message>
            <source>New Group</source>
            <translation>新建分区</translation>
        </message>
        <message>
            <source>Group Linkage</source>
            <translation>分区联动</translation>
        </message>
        <message>
            <source>IP Card Setting</source>
            <translation>IP卡设置</translation>
        </message>
        <message>
            <source>HDBaset setting</source>
            <translation>HDBaseT设置</translation>
        </message>
        <message>
            <source>Factory Setting</source>
            <translation>恢复出厂设置</translation>
        </message>
        <message>
            <source>Copy EDID To...</source>
            <translation>复制EDID到...</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>未能正确获取到EDID信息</source>
            <translation>未能正确获取到EDID信息</translation>
        </message>
        <message>
            <source>未能正确获取到输出端口</source>
            <translation>未能正确获取到输出端口</translation>
        </message>
        <message>
            <source>Please connect host devices!</source>
            <translation>请连接主机设备！</translation>
        </message>
        <message>
            <source>Will all output channels restore factory Settings?</source>
            <translation>是否将所有输出通道恢复出厂设置？</translation>
        </message>
        <message>
            <source>New partition number must be greater than one, please choose again!</source>
            <translation>新建分区的输出数必须大于一，请重新选择！</translation>
        </message>
        <message>
            <source>GroupLinkage</source>
            <translation>分区联动</translation>
        </message>
        <message>
            <source>Merge partitions, delete overlapping partitions</source>
            <translation>合并分区，将删除重叠的分区</translation>
        </message>
    </context>
    <context>
        <name>CDlgMatrixPlanSet</name>
        <message>
            <source>Matrix plan preview mode</source>
            <translation>矩阵预案预览模式</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Open signal preSwitch   </source>
            <translation>开启信号预切换   </translation>
        </message>
        <message>
            <source>Matrix plan set</source>
            <translation>矩阵预案设置</translation>
        </message>
        <message>
            <source>Matrix plan preview mode(the normal user cannot set)</source>
            <translation>矩阵预案预览模式(普通用户不能设置)</translation>
        </message>
    </context>
    <context>
        <name>CDlgMatrixSetting</name>
        <message>
            <source>矩阵设置</source>
            <translation>矩阵设置</translation>
        </message>
        <message>
            <source>DVI矩阵设置</source>
            <translation>DVI矩阵设置</translation>
        </message>
        <message>
            <source>Video矩阵设置</source>
            <translation>Video矩阵设置</translation>
        </message>
        <message>
            <source>VGA矩阵设置</source>
            <translation>VGA矩阵设置</translation>
        </message>
        <message>
            <source>RGB矩阵设置</source>
            <translation>RGB矩阵设置</translation>
        </message>
        <message>
            <source>取消</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>确定</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>DVI矩阵已连接</source>
            <translation>DVI矩阵已连接</translation>
        </message>
        <message>
            <source>VGA矩阵已连接</source>
            <translation>VGA矩阵已连接</translation>
        </message>
        <message>
            <source>Video矩阵已连接</source>
            <translation>Video矩阵已连接</translation>
        </message>
        <message>
            <source>RGB矩阵已连接</source>
            <translation>RGB矩阵已连接</translation>
        </message>
        <message>
            <source>COM1</source>
            <translation>COM1</translation>
        </message>
        <message>
            <source>255.255.255.255</source>
            <translation>255.255.255.255</translation>
        </message>
        <message>
            <source>18805</source>
            <translation>18805</translation>
        </message>
        <message>
            <source>输出通道：</source>
            <translation>输出通道：</translation>
        </message>
        <message>
            <source>淳中科技通信协议</source>
            <translation>淳中科技通信协议</translation>
        </message>
        <message>
            <source>中光学通信协议[A]</source>
            <translation>中光学通信协议[A]</translation>
        </message>
        <message>
            <source>彩讯通信协议[A]</source>
            <translation>彩讯通信协议[A]</translation>
        </message>
        <message>
            <source>深圳英飞泰克[多媒体通讯协议]</source>
            <translation>深圳英飞泰克[多媒体通讯协议]</translation>
        </message>
        <message>
            <source>深圳深安立通[ADT8096X]</source>
            <translation>深圳深安立通[ADT8096X]</translation>
        </message>
        <message>
            <source>盘古矩阵协议1.0[第三方]</source>
            <translation>盘古矩阵协议1.0[第三方]</translation>
        </message>
        <message>
            <source>海康数字矩阵</source>
            <translation>海康数字矩阵</translation>
        </message>
        <message>
            <source>Honeywell矩阵协议</source>
            <translation>Honeywell矩阵协议</translation>
        </message>
        <message>
            <source>爱特矩阵协议</source>
            <translation>爱特矩阵协议</translation>
        </message>
        <message>
            <source>Extron协议</source>
            <translation>Extron协议</translation>
        </message>
        <message>
            <source>SISO安防监控设备控制协议</source>
            <translation>SISO安防监控设备控制协议</translation>
        </message>
        <message>
            <source>哈尔滨优视安防</source>
            <translation>哈尔滨优视安防</translation>
        </message>
        <message>
            <source>TC8800系列矩阵控制协议</source>
            <translation>TC8800系列矩阵控制协议</translation>
        </message>
        <message>
            <source>DVR通讯协议</source>
            <translation>DVR通讯协议</translation>
        </message>
        <message>
            <source>CROSSPOINT控制通讯协议</source>
            <translation>CROSSPOINT控制通讯协议</translation>
        </message>
        <message>
            <source>彩讯TMX系列矩阵</source>
            <translation>彩讯TMX系列矩阵</translation>
        </message>
        <message>
            <source>北京利国电子</source>
            <translation>北京利国电子</translation>
        </message>
        <message>
            <source>SHW矩阵</source>
            <translation>SHW矩阵</translation>
        </message>
        <message>
            <source>安科特通讯协议</source>
            <translation>安科特通讯协议</translation>
        </message>
        <message>
            <source>卓野多媒体通讯协议</source>
            <translation>卓野多媒体通讯协议</translation>
        </message>
        <message>
            <source>东平矩阵通讯协议</source>
            <translation>东平矩阵通讯协议</translation>
        </message>
        <message>
            <source>明控矩阵协议</source>
            <translation>明控矩阵协议</translation>
        </message>
        <message>
            <source>第三方控制矩阵通讯协议</source>
            <translation>第三方控制矩阵通讯协议</translation>
        </message>
        <message>
            <source>VX-RGB-232</source>
            <translation>VX-RGB-232</translation>
        </message>
        <message>
            <source>宏控矩阵</source>
            <translation>宏控矩阵</translation>
        </message>
        <message>
            <source>Video96-32矩阵</source>
            <translation>Video96-32矩阵</translation>
        </message>
        <message>
            <source>Volmira信协议</source>
            <translation>Volmira信协议</translation>
        </message>
        <message>
            <source>先唐ZT2.0协议</source>
            <translation>先唐ZT2.0协议</translation>
        </message>
        <message>
            <source>盘古矩阵协议2.0</source>
            <translation>盘古矩阵协议2.0</translation>
        </message>
        <message>
            <source>Samplex矩阵协议</source>
            <translation>Samplex矩阵协议</translation>
        </message>
        <message>
            <source>矩阵切换控制系统协议</source>
            <translation>矩阵切换控制系统协议</translation>
        </message>
        <message>
            <source>高速球-系统控制系统协议</source>
            <translation>高速球-系统控制系统协议</translation>
        </message>
        <message>
            <source>克莱默(KRAMER)</source>
            <translation>克莱默(KRAMER)</translation>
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
            <translation>设置文本</translation>
        </message>
        <message>
            <source>Change font</source>
            <translation>改变字体</translation>
        </message>
        <message>
            <source>Bold</source>
            <translation>加粗</translation>
        </message>
        <message>
            <source>Italic</source>
            <translation>斜体</translation>
        </message>
        <message>
            <source>Underline</source>
            <translation>下划线</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Default</source>
            <translation>默认</translation>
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
            <translation>删除分区</translation>
        </message>
        <message>
            <source>Rename(F2)</source>
            <translation>重命名(F2)</translation>
        </message>
        <message>
            <source>Delete List</source>
            <translation>删除列表</translation>
        </message>
        <message>
            <source>The global partition management</source>
            <translation>全局分区管理</translation>
        </message>
        <message>
            <source>Delete all group</source>
            <translation>删除所有分区</translation>
        </message>
        <message>
            <source>Are you sure to delete all group?</source>
            <translation>你确定要删除所有分区吗？</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>信息</translation>
        </message>
        <message>
            <source>All the output port of the partition:
</source>
            <translation>该分区的所有输出端口：</translation>
        </message>
        <message>
            <source>There does not exist the output port of:
</source>
            <translation>不存在包含输出端口</translation>
        </message>
        <message>
            <source>Whether to remove the partition?</source>
            <translation>是否要删除该分区？</translation>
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
            <translation>新建分区</translation>
        </message>
        <message>
            <source>Group Name:</source>
            <translation>分区名称：</translation>
        </message>
        <message>
            <source>group(1)</source>
            <translation>分区(1)</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Group(%1)</source>
            <translation>分区(%1)</translation>
        </message>
        <message>
            <source>Group name cannot be empty！</source>
            <translation>分区名称不能为空！</translation>
        </message>
        <message>
            <source>The name is a duplication name, please rename!</source>
            <translation>名称重名，请重新命名！</translation>
        </message>
    </context>
    <context>
        <name>CDlgSaveMergeGroup</name>
        <message>
            <source>Group Linkage</source>
            <translation>分区联动</translation>
        </message>
        <message>
            <source>GroupName:</source>
            <translation>分区名称：</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>group(%1)</source>
            <translation>分区(%1)</translation>
        </message>
        <message>
            <source>Group name cannot be empty!</source>
            <translation>分区名称不能为空！</translation>
        </message>
        <message>
            <source>The name is a duplication name ,please rename!</source>
            <translation>名称重名，请重新命名！</translation>
        </message>
    </context>
    <context>
        <name>CDlgGroupNameBase</name>
        <message>
            <source>Group</source>
            <translation>分区</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>信息</translation>
        </message>
    </context>
    <context>
        <name>CDlgGroupReName</name>
        <message>
            <source> group name cannot be empty!</source>
            <translation>分区名不能为空！</translation>
        </message>
        <message>
            <source>Group name is a duplication name, please rename again.</source>
            <translation>分区名称已经存在，请重新命名！</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
    </context>
    <context>
        <name>CDlgGlobalGroupSetting</name>
        <message>
            <source>Global group setting mode</source>
            <translation>全局分区设置模式</translation>
        </message>
        <message>
            <source>Global group setting mode(the normal user cannot set)</source>
            <translation>全局分区设置模式(普通用户登录不能设置)</translation>
        </message>
        <message>
            <source>Open global group   </source>
            <translation>打开全局分区</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>CDlgCloseOutput</name>
        <message>
            <source>Close the video port below:</source>
            <translation>关闭以下视频端口：</translation>
        </message>
        <message>
            <source>Close the serial port + below:</source>
            <translation>关闭以下串口+端口：</translation>
        </message>
        <message>
            <source>Close the serial port - below:</source>
            <translation>关闭以下串口-端口：</translation>
        </message>
        <message>
            <source>Close the ifrared port + below:</source>
            <translation>关闭以下红外+端口：</translation>
        </message>
        <message>
            <source>Close the ifrared port - below:</source>
            <translation>关闭以下红外-端口：</translation>
        </message>
        <message>
            <source>Close the serial ifrared port below:</source>
            <translation>关闭以下串口红外端口：</translation>
        </message>
        <message>
            <source>Close the connect channel port below:</source>
            <translation>关闭以下连接通道端口：</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Port</source>
            <translation>端口</translation>
        </message>
        <message>
            <source>OutputName</source>
            <translation>输出名称</translation>
        </message>
    </context>
    <context>
        <name>CItemIPCardSettings</name>
        <message>
            <source>Edit</source>
            <translation>编辑</translation>
        </message>
        <message>
            <source>Dele</source>
            <translation>删除</translation>
        </message>
    </context>
    <context>
        <name>CBaseDlgPlan</name>
        <message>
            <source>AddPlan</source>
            <translation>添加预案</translation>
        </message>
        <message>
            <source>PlanName:</source>
            <translation>预案名称：</translation>
        </message>
    </context>
    <context>
        <name>CDlgSavePlan</name>
        <message>
            <source>Save matrix plan</source>
            <translation>保存矩阵预案</translation>
        </message>
        <message>
            <source>plan name:</source>
            <translation>预案名称：</translation>
        </message>
        <message>
            <source>matrix plan(1)</source>
            <translation>矩阵预案(1)</translation>
        </message>
        <message>
            <source>matrix plan</source>
            <translation>矩阵预案</translation>
        </message>
        <message>
            <source>matrix plan(%1)</source>
            <translation>矩阵预案(%1)</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Matrix plan name cannot be empty!</source>
            <translation>矩阵预案名称不能为空！</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>信息</translation>
        </message>
        <message>
            <source>Rename name already exists, please rename!</source>
            <translation>名字已存在,请重新命名!</translation>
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
            <translation>保存拼接预案</translation>
        </message>
        <message>
            <source>Plan name:</source>
            <translation>预案名称：</translation>
        </message>
        <message>
            <source>splice plan(1)</source>
            <translation>拼接预案(1)</translation>
        </message>
        <message>
            <source>splice plan(%1)</source>
            <translation>拼接预案(%1)</translation>
        </message>
        <message>
            <source>YES</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Splice plan name cannot be empty！</source>
            <translation>拼接预案名称不能为空！</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>信息</translation>
        </message>
        <message>
            <source>The name is a duplication name, please rename!</source>
            <translation>名称重名，请重新命名！</translation>
        </message>
    </context>
    <context>
        <name>CDlgProgress</name>
        <message>
            <source>Save</source>
            <translation>保存</translation>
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
            <translation>预案%1：</translation>
        </message>
        <message>
            <source>预案</source>
            <translation>预案</translation>
        </message>
        <message>
            <source>Rename(F2)</source>
            <translation>重命名(F2)</translation>
        </message>
        <message>
            <source>lnvoke plan</source>
            <translation>调用预案</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>信息</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Wrong plan, the plan name is empty and cannot be operated!</source>
            <translation>错误的预案，预案名为空无法进行操作！</translation>
        </message>
        <message>
            <source>The current plan already exists, whether to cover!</source>
            <translation>当前预案已存在，是否覆盖？</translation>
        </message>
        <message>
            <source>Save plan</source>
            <translation>保存预案</translation>
        </message>
        <message>
            <source>Delete(D)</source>
            <translation>删除(D)</translation>
        </message>
        <message>
            <source>Error</source>
            <translation>错误</translation>
        </message>
        <message>
            <source>同步到设备失败:未能获取到ID</source>
            <translation>同步到设备失败:未能获取到ID</translation>
        </message>
        <message>
            <source>Matrix plan name: </source>
            <translation>矩阵预案名称：</translation>
        </message>
        <message>
            <source> save failed!0x</source>
            <translation>保存失败</translation>
        </message>
        <message>
            <source>Paste matrix plan name: </source>
            <translation>粘贴矩阵预案名称：</translation>
        </message>
        <message>
            <source> save fialed!0x</source>
            <translation> 保存失败!0x</translation>
        </message>
        <message>
            <source>Copy by </source>
            <translation>复制于</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>(</source>
            <translation>(</translation>
        </message>
        <message>
            <source>) to </source>
            <translation>)于</translation>
        </message>
    </context>
    <context>
        <name>CTreeWidgetJointPlan</name>
        <message>
            <source>预案%1：</source>
            <translation>预案%1：</translation>
        </message>
        <message>
            <source>预案</source>
            <translation>预案</translation>
        </message>
        <message>
            <source>Rename(F2)</source>
            <translation>重命名(F2)</translation>
        </message>
        <message>
            <source>lnvoke plan</source>
            <translation>调用预案</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>信息</translation>
        </message>
        <message>
            <source>Warning</source>
            <translation>警告</translation>
        </message>
        <message>
            <source>Wrong plan, the plan name is empty and cannot be operated!</source>
            <translation>错误的预案，预案名为空无法进行操作！</translation>
        </message>
        <message>
            <source>The current plan already exists, whether to cover!</source>
            <translation>当前预案已存在，是否覆盖？</translation>
        </message>
        <message>
            <source>Save Plan</source>
            <translation>保存预案</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Open window number 0 can't save the patchwork plan, please try again!</source>
            <translation>开窗数量为0，无法保存拼接预案，请重试！</translation>
        </message>
        <message>
            <source>Name Cannot be null</source>
            <translation>名称不能为空</translation>
        </message>
        <message>
            <source>Screen Wall%1</source>
            <translation>屏幕墙%1</translation>
        </message>
    </context>
    <context>
        <name>CTreeWidgetJointPlanDev</name>
        <message>
            <source>Save plan</source>
            <translation>保存预案</translation>
        </message>
        <message>
            <source>Call plan</source>
            <translation>调用预案</translation>
        </message>
        <message>
            <source>Clear plan</source>
            <translation>清除预案</translation>
        </message>
        <message>
            <source>Splice plan(device)</source>
            <translation>拼接预案(设备)</translation>
        </message>
    </context>
    <context>
        <name>CTreeWidgetMatrixPlanDev</name>
        <message>
            <source>Save plan</source>
            <translation>保存预案</translation>
        </message>
        <message>
            <source>Call plan</source>
            <translation>调用预案</translation>
        </message>
        <message>
            <source>Clear plan</source>
            <translation>清除预案</translation>
        </message>
        <message>
            <source>Matrix plan(device)</source>
            <translation>矩阵预案(设备)</translation>
        </message>
        <message>
            <source>Matrix plan</source>
            <translation>矩阵预案</translation>
        </message>
    </context>
    <context>
        <name>CDlgIpCardSetting</name>
        <message>
            <source>IP card setting</source>
            <translation>IP卡设置</translation>
        </message>
        <message>
            <source>Local setting</source>
            <translation>本地设置</translation>
        </message>
        <message>
            <source>Remote setting</source>
            <translation>远程设置</translation>
        </message>
        <message>
            <source>Yuntai control</source>
            <translation>云台控制</translation>
        </message>
        <message>
            <source>IP address：</source>
            <translation>IP地址：</translation>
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
            <source>Multi IP：</source>
            <translation>组播IP：</translation>
        </message>
        <message>
            <source>Multi Port：</source>
            <translation>组播端口：</translation>
        </message>
        <message>
            <source>Auto search</source>
            <translation>自动搜索</translation>
        </message>
        <message>
            <source>Set</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Setting...</source>
            <translation>设置中……</translation>
        </message>
        <message>
            <source>Protocol</source>
            <translation>协议</translation>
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
            <translation>警告</translation>
        </message>
        <message>
            <source>IP Card IP:</source>
            <translation>IP卡IP：</translation>
        </message>
        <message>
            <source>IP Card Gateway:</source>
            <translation>IP卡网关：</translation>
        </message>
        <message>
            <source>IP Card mask:</source>
            <translation>IP卡子网掩码：</translation>
        </message>
        <message>
            <source>IP Card MAC:</source>
            <translation>IP卡Mac:</translation>
        </message>
        <message>
            <source>IP address must be four digit split by point,for example:192.168.1.190</source>
            <translation>IP地址必须是以点分隔的四个数字，例如：192.168.1.190</translation>
        </message>
        <message>
            <source>gateway must be four digit split by point,for example:192.168.1.1</source>
            <translation>网关必须是以点分隔的四个数字，例如：192.168.1.1</translation>
        </message>
        <message>
            <source>mask must be four digit split by point,for example:255.255.255.0</source>
            <translation>子网掩码必须是以点分隔的四个数字，例如：255.255.255.0</translation>
        </message>
        <message>
            <source>MAC must be six digit split by colon,for example:ca:34:3d:85:8e:2b</source>
            <translation>MAC必须是以冒号分隔的六个数字，例如：ca:34:3d:85:8e:2b</translation>
        </message>
        <message>
            <source>Multi IP must be four digit split by point,for example:224.1.1.1</source>
            <translation>组播IP必须是以点分隔的四个数字，例如：224.1.1.1</translation>
        </message>
        <message>
            <source>Set to auto search is not need to set remote network parameter!</source>
            <translation>已设置为自动搜索，无需设置远程网络参数！</translation>
        </message>
    </context>
    <context>
        <name>CBaseDlgReName</name>
        <message>
            <source>Rename</source>
            <translation>重命名</translation>
        </message>
        <message>
            <source>NewName：</source>
            <translation>新名称：</translation>
        </message>
        <message>
            <source>Yes</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>信息</translation>
        </message>
        <message>
            <source>The name cannot be empty!</source>
            <translation>名称不能为空！</translation>
        </message>
    </context>
    <context>
        <name>RibbonConnect</name>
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
    </context>
    <context>
        <name>RibbonMatrix</name>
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
    </context>
    <context>
        <name>RibbonSplice</name>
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
    </context>
    <context>
        <name>RibbonSystem</name>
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
    </context>
    <context>
        <name>WholeNumberField</name>
        <message>
            <source>Please type a whole number from %1 to %2.</source>
            <translation>请输入 %1 到 %2 之间的整数。</translation>
        </message>
        <message>
            <source>Information</source>
            <translation>提示</translation>
        </message>
        <message>
            <source>Please type %1 digits, from %2 to %3.</source>
            <translation>请输入 %1 位数字，从 %2 到 %3。</translation>
        </message>
    </context>
    <context>
        <name>CDlgOutputReName</name>
        <message>
            <source>The name cannot be empty!</source>
            <translation>名称不能为空！</translation>
        </message>
    </context>
    <context>
        <name>CDataBaseProject</name>
        <message>
            <source>the disk is full</source>
            <translation>磁盘已满</translation>
        </message>
        <message>
            <source>the project file is in use by another program</source>
            <translation>工程文件正被其他程序使用</translation>
        </message>
        <message>
            <source>the project file or its folder cannot be written</source>
            <translation>工程文件或其所在文件夹无法写入</translation>
        </message>
        <message>
            <source>the project file is damaged</source>
            <translation>工程文件已损坏</translation>
        </message>
        <message>
            <source>the database refused the change</source>
            <translation>数据库拒绝了更改</translation>
        </message>
        <message>
            <source>the database reported: %1</source>
            <translation>数据库报告：%1</translation>
        </message>
        <message>
            <source>the project file or its folder is read-only</source>
            <translation>工程文件或其所在文件夹是只读的</translation>
        </message>
        <message>
            <source>The change was not stored in the project: %1.</source>
            <translation>更改未存入工程：%1。</translation>
        </message>
        <message>
            <source>it was opened read-only</source>
            <translation>工程以只读方式打开</translation>
        </message>
        <message>
            <source>it could not be read whole (%1), so it stays read-only in this session</source>
            <translation>工程未能完整读取（%1），因此本次运行中保持只读</translation>
        </message>
        <message>
            <source>a save was interrupted, and a read-only project file cannot be rolled back</source>
            <translation>一次保存被中断，而只读的工程文件无法回滚</translation>
        </message>
        <message>
            <source>the project file cannot be read</source>
            <translation>无法读取工程文件</translation>
        </message>
        <message>
            <source>The project could not be read whole: %1.</source>
            <translation>未能完整读取工程：%1。</translation>
        </message>
        <message>
            <source>It stays read-only in this session, so that nothing is written over it. Start the console again once the file can be read.</source>
            <translation>本次运行中工程保持只读，不会有任何内容写入覆盖它。文件可以读取后，请重新启动软件。</translation>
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
            <translation>矩阵预案</translation>
        </message>
        <message>
            <source>tabGroup</source>
            <translation>分组联动</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
    </context>
    <context>
        <name>PanelJointPlans</name>
        <message>
            <source>tabJointPC</source>
            <translation>拼接预案</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
    </context>
</TS>
