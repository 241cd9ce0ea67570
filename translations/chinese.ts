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
</TS>
