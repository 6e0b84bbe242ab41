<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>Huebench icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Huebench developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Published by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huebench project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free to use, copy and change. No warranty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorBoxActions</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a point of the screen to pick its color; Esc cancels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the color from the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;As</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorListCommands</name>
    <message>
        <source>Add Current Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for this color to be saved in the color list.
Red: %1, Green: %2, Blue: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorListFile</name>
    <message>
        <source>it is written in %1, which Huebench does not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a name or value holds a double quote or a line break</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorListLock</name>
    <message>
        <source>its lock file %1 is not a lock file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the lock file %1 was left by a program that ended, and it cannot be removed (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its lock file %1 cannot be read (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program is still changing it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorMime</name>
    <message>
        <source>Not a color: %1</source>
        <extracomment>%1 is the text that is no colour, on one line and cut short when long.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no text on the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorMixer</name>
    <message>
        <source>Red:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a value for Red and press [Enter].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust the slider to change the value of Red.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a value for Green and press [Enter].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust the slider to change the value of Green.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue slider</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a value for Blue and press [Enter].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust the slider to change the value of Blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a Hex value and press [Enter].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Independent sliders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color sliders move independently of each other when checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only allow safety palette colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only allows you to select colors from the safety palette when checked.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorNames</name>
    <message>
        <source>%1 · %2 · a safety color</source>
        <extracomment>The colour&apos;s names, as the colour box&apos;s tool tip and a screen reader give them: %1 is the colour as #RRGGBB, %2 a CSS colour name (&quot;seagreen&quot;); &quot;safety color&quot; is a colour of the 216-colour safety palette. Keep each &quot; · &quot;: the loupe puts each part on a line of its own there.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2 · safety color %3 (ΔE %4)</source>
        <extracomment>%3 is the nearest safety colour as #RRGGBB, %4 its CIEDE2000 distance (&quot;5.0&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · near %2 (ΔE %3) · a safety color</source>
        <extracomment>%2 is the nearest CSS colour name, %3 its CIEDE2000 distance (&quot;0.1&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · near %2 (ΔE %3) · safety color %4 (ΔE %5)</source>
        <extracomment>%2 is the nearest CSS colour name, %3 its CIEDE2000 distance, %4 the nearest safety colour as #RRGGBB and %5 its distance.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <source>%1:1, fails AA</source>
        <extracomment>%1 is a contrast ratio with one decimal, read as &quot;%1 to 1&quot;; AA and AAA are the WCAG levels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:1, passes AA, fails AAA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:1, passes AA, passes AAA</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditorDrops</name>
    <message>
        <source>Not a picture: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HTMLForm</name>
    <message>
        <source>Web Page Preview HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as CSS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not put the text on the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body tag:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire document:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help file %1 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help file %1 could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back (Alt+Left)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward (Alt+Right)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListForm</name>
    <message>
        <source>Modify Color List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import Colors...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xport List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a new name for this color. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the color named &quot;%1&quot; from list?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Page &amp;Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Generate Preview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View HTML Code...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Current Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modify &amp;List...</source>
        <extracomment>The caption marks two letters; the first one is the menu entry&apos;s access key.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Huebench Help...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using H&amp;elp...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View HTML Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Current Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageColorsPanel</name>
    <message>
        <source>Web page preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to set this color or to set the current color.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes the color settings to their default values.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageContrast</name>
    <message>
        <source>Lowest contrast: %1, %2</source>
        <extracomment>The background swatch&apos;s note: %1 is the role it contrasts least with (&quot;Active link&quot;), %2 its verdict (&quot;2.4:1, fails AA&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast with the background: %1</source>
        <extracomment>A foreground swatch&apos;s note: %1 is its verdict, &quot;5.1:1, passes AA, fails AAA&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>Page Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Seen as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protanopia (no red cones)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deuteranopia (no green cones)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tritanopia (no blue cones)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Achromatopsia (no color)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageReadability</name>
    <message>
        <source>%1: %2 · APCA Lc %3</source>
        <extracomment>A row of the Page Preview: %1 is the role (&quot;Visited link&quot;), %2 its verdict (&quot;6.0:1, passes AA, fails AAA&quot;), %3 its APCA lightness contrast, a whole number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageRoles</name>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest a text color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest a link color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visited link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visited link color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visited link color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest a visited link color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active link color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active link color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest an active link color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching for a text color that passes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching for a link color that passes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching for a visited link color that passes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching for an active link color that passes.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PaletteCommands</name>
    <message>
        <source>GIMP Palette</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSS Custom Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) were changed to fit the format.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n color(s) to %1.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s) were left out because their values are not six hex digits.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Could not export to %1: it is the color list itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not export to %1: it is a file Huebench keeps for itself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Palettes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read, in a few words (&quot;it is a folder&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not import %1: its name does not end in .gpl, .css or .txt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No colors found in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has more colors than the list has room for; the list has room for %2 more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Imported %n color(s) from %1.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Export List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not export the color list to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PicForm</name>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on a point in the image to determine and display its color value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointer across</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pointer down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewCommands</name>
    <message>
        <source>Web Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreviewFile</name>
    <message>
        <source>Could not save %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveMessages</name>
    <message>
        <source>Could not save the color list to %1: %2.</source>
        <extracomment>%1 is the colours file&apos;s path, %2 why, in a few words (&quot;the disk is full&quot;).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not read the color list from %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The color list was changed by another program. It has been reloaded; please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The color list in %1 holds more than %2 colors; Huebench shows the first %2 and will not change the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The color list is full: it holds %1 colors.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A color name cannot hold a double quote (&quot;) or a line break. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Hex field holds a double quote (&quot;), which the color list cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusHints</name>
    <message>
        <source>Ready.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be replaced</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Huebench needs a display of 16 bits or more per pixel.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
