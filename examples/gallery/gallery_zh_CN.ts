<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Page</name>
    <message>
        <source>Buttons</source>
        <translation>按钮</translation>
    </message>
</context>
</TS>
