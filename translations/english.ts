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
</TS>
