<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QCustomCalendarWidget</name>
    <message>
        <source>%1Year</source>
        <translation>%1</translation>
    </message>
</context>
</TS>
