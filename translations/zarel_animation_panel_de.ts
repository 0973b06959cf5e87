<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>zarel::TZarelAnimationPanel</name>
    <message>
        <source>Pin</source>
        <translation>Anheften</translation>
    </message>
    <message>
        <source>Keeps the panel open when the pointer leaves it</source>
        <translation>Hält die Leiste offen, auch wenn der Mauszeiger sie verlässt</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Opens the panel</source>
        <translation>Öffnet die Leiste</translation>
    </message>
    <message>
        <source>Closes the panel</source>
        <translation>Schließt die Leiste</translation>
    </message>
</context>
</TS>
