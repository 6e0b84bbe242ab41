<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>Huebench icon</source>
        <translation>Huebench-Symbol</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Huebench</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation>Autoren:</translation>
    </message>
    <message>
        <source>The Huebench developers</source>
        <translation>Die Huebench-Entwickler</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Published by:</source>
        <translation>Herausgeber:</translation>
    </message>
    <message>
        <source>Huebench project</source>
        <translation>Projekt Huebench</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Webadresse</translation>
    </message>
    <message>
        <source>Free to use, copy and change. No warranty.</source>
        <translation>Frei nutzbar, kopierbar, änderbar. Ohne Gewähr.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ColorBoxActions</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation>Vom &amp;Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Click a point of the screen to pick its color; Esc cancels.</source>
        <translation>Klicken Sie auf einen Punkt des Bildschirms, um seine Farbe aufzunehmen; Esc bricht ab.</translation>
    </message>
    <message>
        <source>Could not read the color from the screen.</source>
        <translation>Die Farbe konnte nicht vom Bildschirm gelesen werden.</translation>
    </message>
    <message>
        <source>Copy &amp;As</source>
        <translation>Kopieren &amp;als</translation>
    </message>
    <message>
        <source>Copied %1.</source>
        <extracomment>%1 is the colour copied as the clipboard has it, &quot;#2E8B57&quot;.</extracomment>
        <translation>%1 kopiert.</translation>
    </message>
</context>
<context>
    <name>ColorListCommands</name>
    <message>
        <source>Add Current Color</source>
        <translation>Aktuelle Farbe hinzufügen</translation>
    </message>
    <message>
        <source>Enter a name for this color to be saved in the color list.
Red: %1, Green: %2, Blue: %3</source>
        <translation>Geben Sie einen Namen ein, unter dem diese Farbe in der Farbliste gespeichert wird.
Rot: %1, Grün: %2, Blau: %3</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot;</source>
        <extracomment>The undo step of an Add Current Color; %1 is the name given.</extracomment>
        <translation>„%1“ hinzufügen</translation>
    </message>
</context>
<context>
    <name>ColorListFile</name>
    <message>
        <source>it is written in %1, which Huebench does not read</source>
        <translation>sie ist in %1 kodiert, das Huebench nicht lesen kann</translation>
    </message>
    <message>
        <source>a name or value holds a double quote or a line break</source>
        <translation>ein Name oder Wert enthält ein doppeltes Anführungszeichen oder einen Zeilenumbruch</translation>
    </message>
</context>
<context>
    <name>ColorListLock</name>
    <message>
        <source>its lock file %1 is not a lock file</source>
        <translation>ihre Sperrdatei %1 ist keine Sperrdatei</translation>
    </message>
    <message>
        <source>the lock file %1 was left by a program that ended, and it cannot be removed (%2)</source>
        <translation>die Sperrdatei %1 stammt von einem beendeten Programm und kann nicht entfernt werden (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be read (%2)</source>
        <translation>ihre Sperrdatei %1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>another program is still changing it</source>
        <translation>ein anderes Programm ändert sie noch</translation>
    </message>
</context>
<context>
    <name>ColorMime</name>
    <message>
        <source>Not a color: %1</source>
        <extracomment>%1 is the text that is no colour, on one line and cut short when long.</extracomment>
        <translation>Keine Farbe: %1</translation>
    </message>
    <message>
        <source>There is no text on the clipboard.</source>
        <translation>In der Zwischenablage befindet sich kein Text.</translation>
    </message>
</context>
<context>
    <name>ColorMixer</name>
    <message>
        <source>Red:</source>
        <translation>Rot:</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Rotwert</translation>
    </message>
    <message>
        <source>Red slider</source>
        <translation>Rot-Regler</translation>
    </message>
    <message>
        <source>Enter a value for Red and press [Enter].</source>
        <translation>Geben Sie einen Wert für Rot ein und drücken Sie die [Eingabetaste].</translation>
    </message>
    <message>
        <source>Adjust the slider to change the value of Red.</source>
        <translation>Verschieben Sie den Regler, um den Rotwert zu ändern.</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Grün:</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Grünwert</translation>
    </message>
    <message>
        <source>Green slider</source>
        <translation>Grün-Regler</translation>
    </message>
    <message>
        <source>Enter a value for Green and press [Enter].</source>
        <translation>Geben Sie einen Wert für Grün ein und drücken Sie die [Eingabetaste].</translation>
    </message>
    <message>
        <source>Adjust the slider to change the value of Green.</source>
        <translation>Verschieben Sie den Regler, um den Grünwert zu ändern.</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Blau:</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Blauwert</translation>
    </message>
    <message>
        <source>Blue slider</source>
        <translation>Blau-Regler</translation>
    </message>
    <message>
        <source>Enter a value for Blue and press [Enter].</source>
        <translation>Geben Sie einen Wert für Blau ein und drücken Sie die [Eingabetaste].</translation>
    </message>
    <message>
        <source>Adjust the slider to change the value of Blue.</source>
        <translation>Verschieben Sie den Regler, um den Blauwert zu ändern.</translation>
    </message>
    <message>
        <source>Hex:</source>
        <translation>Hex:</translation>
    </message>
    <message>
        <source>Hex value</source>
        <translation>Hex-Wert</translation>
    </message>
    <message>
        <source>Enter a Hex value and press [Enter].</source>
        <translation>Geben Sie einen Hex-Wert ein und drücken Sie die [Eingabetaste].</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Aktuelle Farbe</translation>
    </message>
    <message>
        <source>Independent sliders</source>
        <translation>Getrennte Regler</translation>
    </message>
    <message>
        <source>Color sliders move independently of each other when checked.</source>
        <translation>Wenn aktiviert, bewegen sich die Farbregler unabhängig voneinander.</translation>
    </message>
    <message>
        <source>Only allow safety palette colors</source>
        <translation>Nur websichere Farben</translation>
    </message>
    <message>
        <source>Only allows you to select colors from the safety palette when checked.</source>
        <translation>Wenn aktiviert, können Sie nur Farben der websicheren Palette wählen.</translation>
    </message>
    <message>
        <source>Change Red</source>
        <extracomment>Undo steps, as the Edit menu names them: &quot;Undo Change Red&quot;.</extracomment>
        <translation>Rot ändern</translation>
    </message>
    <message>
        <source>Change Green</source>
        <translation>Grün ändern</translation>
    </message>
    <message>
        <source>Change Blue</source>
        <translation>Blau ändern</translation>
    </message>
    <message>
        <source>Change Hex Value</source>
        <translation>Hex-Wert ändern</translation>
    </message>
    <message>
        <source>Independent Sliders</source>
        <translation>Getrennte Regler</translation>
    </message>
    <message>
        <source>Safety Palette</source>
        <translation>Nur websichere Farben</translation>
    </message>
</context>
<context>
    <name>ColorNames</name>
    <message>
        <source>%1 · %2 · a safety color</source>
        <extracomment>The colour&apos;s names, as the colour box&apos;s tool tip and a screen reader give them: %1 is the colour as #RRGGBB, %2 a CSS colour name (&quot;seagreen&quot;); &quot;safety color&quot; is a colour of the 216-colour safety palette. Keep each &quot; · &quot;: the loupe puts each part on a line of its own there.</extracomment>
        <translation>%1 · %2 · eine websichere Farbe</translation>
    </message>
    <message>
        <source>%1 · %2 · safety color %3 (ΔE %4)</source>
        <extracomment>%3 is the nearest safety colour as #RRGGBB, %4 its CIEDE2000 distance (&quot;5.0&quot;).</extracomment>
        <translation>%1 · %2 · websichere Farbe %3 (ΔE %4)</translation>
    </message>
    <message>
        <source>%1 · near %2 (ΔE %3) · a safety color</source>
        <extracomment>%2 is the nearest CSS colour name, %3 its CIEDE2000 distance (&quot;0.1&quot;).</extracomment>
        <translation>%1 · nahe %2 (ΔE %3) · eine websichere Farbe</translation>
    </message>
    <message>
        <source>%1 · near %2 (ΔE %3) · safety color %4 (ΔE %5)</source>
        <extracomment>%2 is the nearest CSS colour name, %3 its CIEDE2000 distance, %4 the nearest safety colour as #RRGGBB and %5 its distance.</extracomment>
        <translation>%1 · nahe %2 (ΔE %3) · websichere Farbe %4 (ΔE %5)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Mix colors and read them as HTML hex values, check a page&apos;s colors, and pick colors from pictures and the screen.</source>
        <translation>Farben mischen und als HTML-Hexwerte ablesen, die Farben einer Seite prüfen und Farben aus Bildern und vom Bildschirm aufnehmen.</translation>
    </message>
    <message>
        <source>Pick a color of the screen, print it and end, with no window.</source>
        <translation>Nimmt eine Farbe vom Bildschirm auf, gibt sie aus und endet, ohne ein Fenster zu öffnen.</translation>
    </message>
    <message>
        <source>The form --pick prints the color in: hex (the default), rgb, hsl or oklch.</source>
        <translation>Die Form, in der --pick die Farbe ausgibt: hex (Standard), rgb, hsl oder oklch.</translation>
    </message>
    <message>
        <source>form</source>
        <extracomment>The name of --format&apos;s value, as the usage shows it: &quot;--format &lt;form&gt;&quot;.</extracomment>
        <translation>Form</translation>
    </message>
    <message>
        <source>A picture to open in the Color Picker.</source>
        <translation>Ein Bild, das in der Farbpipette geöffnet wird.</translation>
    </message>
    <message>
        <source>--format goes with --pick.</source>
        <translation>--format gilt nur zusammen mit --pick.</translation>
    </message>
    <message>
        <source>--pick opens no file.</source>
        <translation>--pick öffnet keine Datei.</translation>
    </message>
    <message>
        <source>Unknown form &apos;%1&apos;: use hex, rgb, hsl or oklch.</source>
        <extracomment>%1 is the value given; the four names after it are typed as they stand.</extracomment>
        <translation>Unbekannte Form &apos;%1&apos;: verwenden Sie hex, rgb, hsl oder oklch.</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <source>%1:1, fails AA</source>
        <extracomment>%1 is a contrast ratio with one decimal, read as &quot;%1 to 1&quot;; AA and AAA are the WCAG levels.</extracomment>
        <translation>%1:1, verfehlt AA</translation>
    </message>
    <message>
        <source>%1:1, passes AA, fails AAA</source>
        <translation>%1:1, erfüllt AA, verfehlt AAA</translation>
    </message>
    <message>
        <source>%1:1, passes AA, passes AAA</source>
        <translation>%1:1, erfüllt AA, erfüllt AAA</translation>
    </message>
    <message>
        <source>%1:1 for %2, fails AA</source>
        <extracomment>%1 is the lowest contrast ratio over a set of readers, %2 the reader it is for (&quot;deuteranomaly (90 %)&quot;).</extracomment>
        <translation>%1:1 für %2, verfehlt AA</translation>
    </message>
    <message>
        <source>%1:1 for %2, passes AA, fails AAA</source>
        <translation>%1:1 für %2, erfüllt AA, verfehlt AAA</translation>
    </message>
    <message>
        <source>%1:1 for %2, passes AA, passes AAA</source>
        <translation>%1:1 für %2, erfüllt AA, erfüllt AAA</translation>
    </message>
    <message>
        <source>%1:1, fails 3:1</source>
        <extracomment>%1 is the contrast ratio of a link to the body text; 3:1 is the least that tells a link by its color alone.</extracomment>
        <translation>%1:1, verfehlt 3:1</translation>
    </message>
    <message>
        <source>%1:1, passes 3:1</source>
        <translation>%1:1, erfüllt 3:1</translation>
    </message>
    <message>
        <source>%1:1 for %2, fails 3:1</source>
        <extracomment>%1 is the lowest contrast ratio of a link to the body text over a set of readers, %2 the reader it is for.</extracomment>
        <translation>%1:1 für %2, verfehlt 3:1</translation>
    </message>
    <message>
        <source>%1:1 for %2, passes 3:1</source>
        <translation>%1:1 für %2, erfüllt 3:1</translation>
    </message>
</context>
<context>
    <name>EditorDrops</name>
    <message>
        <source>Not a picture: %1</source>
        <translation>Kein Bild: %1</translation>
    </message>
</context>
<context>
    <name>HTMLForm</name>
    <message>
        <source>Web Page Preview HTML</source>
        <translation>HTML der Webseitenvorschau</translation>
    </message>
    <message>
        <source>Body tag</source>
        <translation>Body-Tag</translation>
    </message>
    <message>
        <source>Entire document</source>
        <translation>Ganzes Dokument</translation>
    </message>
    <message>
        <source>Copy as CSS</source>
        <translation>Als CSS kopieren</translation>
    </message>
    <message>
        <source>Could not put the text on the clipboard.</source>
        <translation>Der Text konnte nicht in die Zwischenablage gelegt werden.</translation>
    </message>
    <message>
        <source>Body tag:</source>
        <translation>Body-Tag:</translation>
    </message>
    <message>
        <source>Entire document:</source>
        <translation>Ganzes Dokument:</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>Die Hilfedatei %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The help file %1 could not be read.</source>
        <translation>Die Hilfedatei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Back (Alt+Left)</source>
        <translation>Zurück (Alt+Links)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Forward (Alt+Right)</source>
        <translation>Vorwärts (Alt+Rechts)</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>ListForm</name>
    <message>
        <source>Modify Color List</source>
        <translation>Farbliste bearbeiten</translation>
    </message>
    <message>
        <source>Saved colors</source>
        <translation>Gespeicherte Farben</translation>
    </message>
    <message>
        <source>Color preview</source>
        <translation>Farbvorschau</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>&amp;Import Colors...</source>
        <translation>Farben i&amp;mportieren...</translation>
    </message>
    <message>
        <source>E&amp;xport List...</source>
        <translation>Liste e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Rename Color</source>
        <translation>Farbe umbenennen</translation>
    </message>
    <message>
        <source>Enter a new name for this color. </source>
        <translation>Geben Sie einen neuen Namen für diese Farbe ein. </translation>
    </message>
    <message>
        <source>Remove the color named &quot;%1&quot; from list?</source>
        <translation>Die Farbe „%1“ aus der Liste entfernen?</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Farbe löschen</translation>
    </message>
    <message>
        <source>Change &quot;%1&quot;</source>
        <extracomment>The undo step of a Change; %1 is the entry&apos;s name.</extracomment>
        <translation>„%1“ ändern</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;</source>
        <extracomment>The undo step of a Rename; %1 is the entry&apos;s name before it.</extracomment>
        <translation>„%1“ umbenennen</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <extracomment>The undo step of a Delete; %1 is the entry&apos;s name.</extracomment>
        <translation>„%1“ löschen</translation>
    </message>
</context>
<context>
    <name>ListSteps</name>
    <message>
        <source>Could not redo: the color list was changed by another program.</source>
        <translation>Der Schritt konnte nicht wiederhergestellt werden: die Farbliste wurde von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Could not undo: the color list was changed by another program.</source>
        <translation>Der Schritt konnte nicht rückgängig gemacht werden: die Farbliste wurde von einem anderen Programm geändert.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Page Pre&amp;view</source>
        <translation>Seiten&amp;vorschau</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Farbe auswählen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Ablegen</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>Vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Pick from Picture</source>
        <translation>Aus Bild aufnehmen</translation>
    </message>
    <message>
        <source>Saved Color</source>
        <translation>Gespeicherte Farbe</translation>
    </message>
    <message>
        <source>Take from Swatch</source>
        <translation>Aus Farbfeld holen</translation>
    </message>
    <message>
        <source>Recent Color</source>
        <translation>Zuletzt verwendete Farbe</translation>
    </message>
    <message>
        <source>Import Page Theme</source>
        <extracomment>An undo step, as the Edit menu names it: &quot;Undo Import Page Theme&quot;.</extracomment>
        <translation>Seitendesign importieren</translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open Picture...</source>
        <translation>Bild ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Generate Preview...</source>
        <translation>&amp;Vorschau erzeugen...</translation>
    </message>
    <message>
        <source>&amp;View HTML Code...</source>
        <translation>HTML-&amp;Code anzeigen...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Colors</source>
        <translation>&amp;Farben</translation>
    </message>
    <message>
        <source>&amp;Select Color...</source>
        <translation>Farbe &amp;auswählen...</translation>
    </message>
    <message>
        <source>&amp;Add Current Color...</source>
        <translation>Aktuelle Farbe &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Modify &amp;List...</source>
        <extracomment>The caption marks two letters; the first one is the menu entry&apos;s access key.</extracomment>
        <translation>&amp;Liste &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Huebench Help...</source>
        <translation>Huebench-&amp;Hilfe...</translation>
    </message>
    <message>
        <source>Using H&amp;elp...</source>
        <translation>Hilfe &amp;verwenden...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber Huebench...</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>Generate Preview</source>
        <translation>Vorschau erzeugen</translation>
    </message>
    <message>
        <source>View HTML Code</source>
        <translation>HTML-Code anzeigen</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Farbe auswählen</translation>
    </message>
    <message>
        <source>Add Current Color</source>
        <translation>Aktuelle Farbe hinzufügen</translation>
    </message>
    <message>
        <source>Modify List</source>
        <translation>Liste bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>The Edit menu&apos;s entry when there is a step to undo: %1 names it, as &quot;Delete &quot;Sea green&quot;&quot;.</extracomment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>The Edit menu&apos;s entry when there is a step to redo: %1 names it, as &quot;Import of 448 Colors&quot;.</extracomment>
        <translation>Wieder&amp;herstellen: %1</translation>
    </message>
    <message>
        <source>&amp;Import Colors...</source>
        <translation>Farben i&amp;mportieren...</translation>
    </message>
    <message>
        <source>&amp;Export List...</source>
        <translation>Liste e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Rece&amp;nt Colors</source>
        <translation>&amp;Zuletzt verwendete Farben</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Import Page &amp;Theme...</source>
        <translation>Seiten&amp;design importieren...</translation>
    </message>
    <message>
        <source>Export Page T&amp;heme...</source>
        <translation>Seitendesign ex&amp;portieren...</translation>
    </message>
</context>
<context>
    <name>PageColorsPanel</name>
    <message>
        <source>Web page preview</source>
        <translation>Webseitenvorschau</translation>
    </message>
    <message>
        <source>&amp;Default colors</source>
        <translation>&amp;Standardfarben</translation>
    </message>
    <message>
        <source>Click to set this color or to set the current color.</source>
        <translation>Klicken Sie, um diese Farbe oder die aktuelle Farbe festzulegen.</translation>
    </message>
    <message>
        <source>Changes the color settings to their default values.</source>
        <translation>Setzt die Farbeinstellungen auf ihre Standardwerte zurück.</translation>
    </message>
    <message>
        <source>Drop on Swatch</source>
        <extracomment>An undo step, as the Edit menu names it: &quot;Undo Drop on Swatch&quot;.</extracomment>
        <translation>Auf Farbfeld ablegen</translation>
    </message>
    <message>
        <source>Store in Swatch</source>
        <extracomment>An undo step, as the Edit menu names it: &quot;Undo Store in Swatch&quot;.</extracomment>
        <translation>In Farbfeld speichern</translation>
    </message>
    <message>
        <source>Default Colors</source>
        <extracomment>An undo step, as the Edit menu names it: &quot;Undo Default Colors&quot;.</extracomment>
        <translation>Standardfarben</translation>
    </message>
    <message>
        <source>Light scheme</source>
        <translation>Helles Schema</translation>
    </message>
    <message>
        <source>Dark scheme</source>
        <translation>Dunkles Schema</translation>
    </message>
</context>
<context>
    <name>PageContrast</name>
    <message>
        <source>Lowest contrast: %1, %2</source>
        <extracomment>The background swatch&apos;s note: %1 is the role it contrasts least with (&quot;Active link&quot;), %2 its verdict (&quot;2.4:1, fails AA&quot;).</extracomment>
        <translation>Geringster Kontrast: %1, %2</translation>
    </message>
    <message>
        <source>Contrast with the background: %1</source>
        <extracomment>A foreground swatch&apos;s note: %1 is its verdict, &quot;5.1:1, passes AA, fails AAA&quot;.</extracomment>
        <translation>Kontrast zum Hintergrund: %1</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>Page Preview</source>
        <translation>Seitenvorschau</translation>
    </message>
    <message>
        <source>&amp;Seen as:</source>
        <translation>Seh&amp;weise:</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>Normales Sehen</translation>
    </message>
    <message>
        <source>Protanopia (no red cones)</source>
        <translation>Protanopie (keine Rotzapfen)</translation>
    </message>
    <message>
        <source>Deuteranopia (no green cones)</source>
        <translation>Deuteranopie (keine Grünzapfen)</translation>
    </message>
    <message>
        <source>Tritanopia (no blue cones)</source>
        <translation>Tritanopie (keine Blauzapfen)</translation>
    </message>
    <message>
        <source>Achromatopsia (no color)</source>
        <translation>Achromatopsie (kein Farbsehen)</translation>
    </message>
    <message>
        <source>Sample page</source>
        <translation>Beispielseite</translation>
    </message>
    <message>
        <source>Suggest</source>
        <extracomment>An undo step, as the Edit menu names it: &quot;Undo Suggest&quot;.</extracomment>
        <translation>Vorschlagen</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>Protanomaly (weak red cones)</source>
        <translation>Protanomalie (schwache Rotzapfen)</translation>
    </message>
    <message>
        <source>Deuteranomaly (weak green cones)</source>
        <translation>Deuteranomalie (schwache Grünzapfen)</translation>
    </message>
    <message>
        <source>Tritanomaly (weak blue cones)</source>
        <translation>Tritanomalie (schwache Blauzapfen)</translation>
    </message>
    <message>
        <source>All readers</source>
        <translation>Alle Leser</translation>
    </message>
    <message>
        <source>Se&amp;verity:</source>
        <translation>Schwere&amp;grad:</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A severity of a colour-vision deficiency, %1 in percent.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>S&amp;cheme:</source>
        <translation>Sche&amp;ma:</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>&amp;Ziel:</translation>
    </message>
    <message>
        <source>AA, 4.5:1</source>
        <translation>AA (4,5:1)</translation>
    </message>
    <message>
        <source>AAA, 7:1</source>
        <translation>AAA (7:1)</translation>
    </message>
    <message>
        <source>APCA Lc 60</source>
        <translation>APCA Lc 60</translation>
    </message>
    <message>
        <source>APCA Lc 75</source>
        <translation>APCA Lc 75</translation>
    </message>
    <message>
        <source>APCA Lc 90</source>
        <translation>APCA Lc 90</translation>
    </message>
    <message>
        <source>F&amp;or:</source>
        <translation>&amp;Für:</translation>
    </message>
    <message>
        <source>The reader shown</source>
        <translation>Den gezeigten Leser</translation>
    </message>
    <message>
        <source>&amp;Fix All</source>
        <translation>&amp;Alle korrigieren</translation>
    </message>
    <message>
        <source>%1 · Fix All found no color that passes all of this role&apos;s rows.</source>
        <extracomment>A row of the Page Preview after Fix All: %1 is the row as it reads, the sentence after it why its colour was left as it is.</extracomment>
        <translation>%1 · „Alle korrigieren“ hat keine Farbe gefunden, die alle Zeilen dieser Rolle besteht.</translation>
    </message>
    <message>
        <source>Fixing...</source>
        <translation>Korrektur läuft...</translation>
    </message>
    <message>
        <source>Fix All</source>
        <extracomment>An undo step, as the Edit menu names it: &quot;Undo Fix All&quot;.</extracomment>
        <translation>Alle korrigieren</translation>
    </message>
</context>
<context>
    <name>PageReadability</name>
    <message>
        <source>%1: %2 · APCA Lc %3</source>
        <extracomment>A row of the Page Preview: %1 is the role (&quot;Visited link&quot;), %2 its verdict (&quot;6.0:1, passes AA, fails AAA&quot;), %3 its APCA lightness contrast, a whole number.</extracomment>
        <translation>%1: %2 · APCA Lc %3</translation>
    </message>
    <message>
        <source>protanomaly (%1 %)</source>
        <extracomment>A reader in part colour-blind, %1 the severity in percent: &quot;deuteranomaly (60 %)&quot;.</extracomment>
        <translation>Protanomalie (%1 %)</translation>
    </message>
    <message>
        <source>deuteranomaly (%1 %)</source>
        <translation>Deuteranomalie (%1 %)</translation>
    </message>
    <message>
        <source>tritanomaly (%1 %)</source>
        <translation>Tritanomalie (%1 %)</translation>
    </message>
    <message>
        <source>normal vision</source>
        <translation>normales Sehen</translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
    <message>
        <source>%1: %2 · APCA Lc %3 for %4</source>
        <extracomment>A row of the Page Preview for all readers: %1 is the role, %2 its lowest ratio with its reader and verdict (&quot;3.9:1 for deuteranomaly (90 %), fails AA&quot;), %3 its lowest APCA lightness contrast and %4 that one&apos;s reader.</extracomment>
        <translation>%1: %2 · APCA Lc %3 für %4</translation>
    </message>
    <message>
        <source>%1 against text: %2 (needed where links are told from text by color alone; the sample page underlines its links, which meets it)</source>
        <extracomment>A row of the Page Preview: %1 is the link&apos;s role (&quot;Visited link&quot;), %2 its ratio to the body text with its verdict (&quot;2.3:1, fails 3:1&quot;).</extracomment>
        <translation>%1 gegenüber dem Text: %2 (nötig, wo sich Links allein durch ihre Farbe vom Text abheben; die Beispielseite unterstreicht ihre Links und erfüllt das damit)</translation>
    </message>
</context>
<context>
    <name>PageRoles</name>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Text color:</source>
        <translation>Textfarbe:</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Suggest a text color</source>
        <translation>Textfarbe vorschlagen</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Link color:</source>
        <translation>Linkfarbe:</translation>
    </message>
    <message>
        <source>Link color</source>
        <translation>Linkfarbe</translation>
    </message>
    <message>
        <source>Suggest a link color</source>
        <translation>Linkfarbe vorschlagen</translation>
    </message>
    <message>
        <source>Visited link</source>
        <translation>Besuchter Link</translation>
    </message>
    <message>
        <source>Visited link color:</source>
        <translation>Besuchter Link:</translation>
    </message>
    <message>
        <source>Visited link color</source>
        <translation>Farbe besuchter Links</translation>
    </message>
    <message>
        <source>Suggest a visited link color</source>
        <translation>Farbe für besuchte Links vorschlagen</translation>
    </message>
    <message>
        <source>Active link</source>
        <translation>Aktiver Link</translation>
    </message>
    <message>
        <source>Active link color:</source>
        <translation>Aktiver Link:</translation>
    </message>
    <message>
        <source>Active link color</source>
        <translation>Farbe aktiver Links</translation>
    </message>
    <message>
        <source>Suggest an active link color</source>
        <translation>Farbe für aktive Links vorschlagen</translation>
    </message>
    <message>
        <source>Searching for a text color that passes.</source>
        <translation>Suche nach einer Textfarbe mit ausreichendem Kontrast.</translation>
    </message>
    <message>
        <source>Searching for a link color that passes.</source>
        <translation>Suche nach einer Linkfarbe mit ausreichendem Kontrast.</translation>
    </message>
    <message>
        <source>Searching for a visited link color that passes.</source>
        <translation>Suche nach einer Farbe für besuchte Links mit ausreichendem Kontrast.</translation>
    </message>
    <message>
        <source>Searching for an active link color that passes.</source>
        <translation>Suche nach einer Farbe für aktive Links mit ausreichendem Kontrast.</translation>
    </message>
</context>
<context>
    <name>PaletteCommands</name>
    <message>
        <source>GIMP Palette</source>
        <translation>GIMP-Palette</translation>
    </message>
    <message>
        <source>CSS Custom Properties</source>
        <translation>Benutzerdefinierte CSS-Eigenschaften</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) were changed to fit the format.</source>
        <translation>
            <numerusform>%n Name wurde an das Format angepasst.</numerusform>
            <numerusform>%n Namen wurden an das Format angepasst.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n color(s) to %1.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n Farbe wurde nach %1 exportiert.</numerusform>
            <numerusform>%n Farben wurden nach %1 exportiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s) were left out because their values are not six hex digits.</source>
        <translation>
            <numerusform>%n Eintrag wurde ausgelassen, weil sein Wert nicht aus sechs Hexadezimalziffern besteht.</numerusform>
            <numerusform>%n Einträge wurden ausgelassen, weil ihre Werte nicht aus sechs Hexadezimalziffern bestehen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not export to %1: it is the color list itself.</source>
        <translation>Der Export nach %1 ist nicht möglich: diese Datei ist die Farbliste selbst.</translation>
    </message>
    <message>
        <source>Could not export to %1: it is a file Huebench keeps for itself.</source>
        <translation>Der Export nach %1 ist nicht möglich: diese Datei braucht Huebench selbst.</translation>
    </message>
    <message>
        <source>Import Colors</source>
        <translation>Farben importieren</translation>
    </message>
    <message>
        <source>All Palettes</source>
        <translation>Alle Paletten</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read, in a few words (&quot;it is a folder&quot;).</extracomment>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>No colors found in %1.</source>
        <translation>In %1 wurden keine Farben gefunden.</translation>
    </message>
    <message>
        <source>%1 has more colors than the list has room for; the list has room for %2 more.</source>
        <translation>%1 enthält mehr Farben, als in die Liste passen; die Liste hat nur noch Platz für %2.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n color(s) from %1.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n Farbe wurde aus %1 importiert.</numerusform>
            <numerusform>%n Farben wurden aus %1 importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Liste exportieren</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existiert bereits. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>Could not export the color list to %1: %2.</source>
        <translation>Die Farbliste konnte nicht nach %1 exportiert werden: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Import of %n Colors</source>
        <extracomment>The undo step of an import.</extracomment>
        <translation>
            <numerusform>Import von %n Farbe</numerusform>
            <numerusform>Import von %n Farben</numerusform>
        </translation>
    </message>
    <message>
        <source>Design Tokens</source>
        <translation>Design Tokens</translation>
    </message>
    <message>
        <source>Could not import %1: its name does not end in .gpl, .css, .txt, .json or .tokens.</source>
        <translation>%1 konnte nicht importiert werden: der Name endet nicht auf .gpl, .css, .txt, .json oder .tokens.</translation>
    </message>
</context>
<context>
    <name>PicForm</name>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation>JPEG-Bilder</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>GIF-Bilder</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Click on a point in the image to determine and display its color value.</source>
        <translation>Klicken Sie auf einen Punkt im Bild, um seinen Farbwert zu ermitteln und anzuzeigen.</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Farbpipette</translation>
    </message>
    <message>
        <source>Picture view</source>
        <translation>Bildansicht</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Scroll across</source>
        <translation>Waagerecht rollen</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Senkrecht rollen</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Horizontal:</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Vertikal:</translation>
    </message>
    <message>
        <source>Picture width</source>
        <translation>Bildbreite</translation>
    </message>
    <message>
        <source>Picture height</source>
        <translation>Bildhöhe</translation>
    </message>
    <message>
        <source>Pointer across</source>
        <translation>Zeiger waagerecht</translation>
    </message>
    <message>
        <source>Pointer down</source>
        <translation>Zeiger senkrecht</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Bild öffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Schl&amp;ießen</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>Could not pick a color: there is no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Es konnte keine Farbe aufgenommen werden: es gibt keine grafische Sitzung (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).</translation>
    </message>
    <message>
        <source>Could not pick a color: this session offers no way to pick one (it needs X11, or a desktop portal with a color picker).</source>
        <translation>Es konnte keine Farbe aufgenommen werden: diese Sitzung bietet keine Möglichkeit dazu (nötig ist X11 oder ein Desktop-Portal, das Farben aufnehmen kann).</translation>
    </message>
    <message>
        <source>Could not read the color from the screen.</source>
        <translation>Die Farbe konnte nicht vom Bildschirm gelesen werden.</translation>
    </message>
</context>
<context>
    <name>PreviewCommands</name>
    <message>
        <source>Web Documents</source>
        <translation>Webdokumente</translation>
    </message>
    <message>
        <source>Text Documents</source>
        <translation>Textdokumente</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Generate Preview</source>
        <translation>Vorschau erzeugen</translation>
    </message>
</context>
<context>
    <name>PreviewFile</name>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>%1 konnte nicht gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>SaveMessages</name>
    <message>
        <source>Could not save the color list to %1: %2.</source>
        <extracomment>%1 is the colours file&apos;s path, %2 why, in a few words (&quot;the disk is full&quot;).</extracomment>
        <translation>Die Farbliste konnte nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Could not read the color list from %1: %2.</source>
        <translation>Die Farbliste konnte nicht aus %1 gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The color list was changed by another program. It has been reloaded; please try again.</source>
        <translation>Die Farbliste wurde von einem anderen Programm geändert. Sie wurde neu geladen; bitte versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>The color list in %1 holds more than %2 colors; Huebench shows the first %2 and will not change the file.</source>
        <translation>Die Farbliste in %1 enthält mehr als %2 Farben; Huebench zeigt die ersten %2 an und ändert die Datei nicht.</translation>
    </message>
    <message>
        <source>The color list is full: it holds %1 colors.</source>
        <translation>Die Farbliste ist voll: sie enthält %1 Farben.</translation>
    </message>
    <message>
        <source>A color name cannot hold a double quote (&quot;) or a line break. Please choose another name.</source>
        <translation>Ein Farbname darf weder ein doppeltes Anführungszeichen (&quot;) noch einen Zeilenumbruch enthalten. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The Hex field holds a double quote (&quot;), which the color list cannot store.</source>
        <translation>Das Feld Hex enthält ein doppeltes Anführungszeichen (&quot;), das die Farbliste nicht speichern kann.</translation>
    </message>
</context>
<context>
    <name>StatusHints</name>
    <message>
        <source>Ready.</source>
        <translation>Bereit.</translation>
    </message>
</context>
<context>
    <name>ThemeCommands</name>
    <message>
        <source>Design Tokens</source>
        <translation>Design Tokens</translation>
    </message>
    <message>
        <source>Export Page Theme</source>
        <translation>Seitendesign exportieren</translation>
    </message>
    <message>
        <source>CSS Style Sheet</source>
        <translation>CSS-Stylesheet</translation>
    </message>
    <message>
        <source>Could not export the page theme to %1: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be written, in a few words (&quot;the disk is full&quot;).</extracomment>
        <translation>Das Seitendesign konnte nicht nach %1 exportiert werden: %2.</translation>
    </message>
    <message>
        <source>Exported the page theme to %1.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Das Seitendesign wurde nach %1 exportiert.</translation>
    </message>
    <message>
        <source>Import Page Theme</source>
        <translation>Seitendesign importieren</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read, in a few words (&quot;it is a folder&quot;).</extracomment>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Could not import %1: it holds no page theme.</source>
        <translation>%1 konnte nicht importiert werden: die Datei enthält kein Seitendesign.</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %n of the ten page colors; the others stay as they were.</source>
        <extracomment>%1 is the file&apos;s name; the page theme has ten colors, five for each color scheme.</extracomment>
        <translation>
            <numerusform>%1 liefert %n der zehn Seitenfarben; die anderen bleiben, wie sie waren.</numerusform>
            <numerusform>%1 liefert %n der zehn Seitenfarben; die anderen bleiben, wie sie waren.</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported the page theme from %1.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Das Seitendesign wurde aus %1 importiert.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder</source>
        <translation>es handelt sich um einen Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es handelt sich nicht um eine reguläre Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>die Datei ist größer als %1 MB</translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>es handelt sich um eine Verknüpfung auf eine nicht vorhandene Datei</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>der Datenträger hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>the file could not be created</source>
        <translation>die Datei konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the file could not be replaced</source>
        <translation>die Datei konnte nicht ersetzt werden</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Huebench needs a display of 16 bits or more per pixel.</source>
        <translation>Huebench benötigt eine Anzeige mit mindestens 16 Bit pro Pixel.</translation>
    </message>
</context>
</TS>
