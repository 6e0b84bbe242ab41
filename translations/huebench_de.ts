<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <source>There is no text on the clipboard.</source>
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
    <name>CommonDialog</name>
    <message>
        <source>Color</source>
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
        <source>Huebench</source>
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
        <extracomment>Both letters are access keys, as the menu has always marked them.</extracomment>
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
</TS>
