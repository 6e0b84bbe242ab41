<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>PaletteCommands</name>
    <message numerus="yes">
        <source>%n name(s) were changed to fit the format.</source>
        <translation>
            <numerusform>%n name was changed to fit the format.</numerusform>
            <numerusform>%n names were changed to fit the format.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n color(s) to %1.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>Exported %n color to %1.</numerusform>
            <numerusform>Exported %n colors to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s) were left out because their values are not six hex digits.</source>
        <translation>
            <numerusform>%n entry was left out because its value is not six hex digits.</numerusform>
            <numerusform>%n entries were left out because their values are not six hex digits.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n color(s) from %1.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>Imported %n color from %1.</numerusform>
            <numerusform>Imported %n colors from %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Import of %n Colors</source>
        <extracomment>The undo step of an import.</extracomment>
        <translation>
            <numerusform>Import of %n Color</numerusform>
            <numerusform>Import of %n Colors</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ThemeCommands</name>
    <message numerus="yes">
        <source>%1 gives %n of the ten page colors; the others stay as they were.</source>
        <extracomment>%1 is the file&apos;s name; the page theme has ten colors, five for each color scheme.</extracomment>
        <translation>
            <numerusform>%1 gives %n of the ten page colors; the others stay as they were.</numerusform>
            <numerusform>%1 gives %n of the ten page colors; the others stay as they were.</numerusform>
        </translation>
    </message>
</context>
</TS>
