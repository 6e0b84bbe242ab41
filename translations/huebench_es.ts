<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>Huebench icon</source>
        <translation>Icono de Huebench</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation>Escrito por:</translation>
    </message>
    <message>
        <source>The Huebench developers</source>
        <translation>Los desarrolladores de Huebench</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Dirección de correo electrónico</translation>
    </message>
    <message>
        <source>Published by:</source>
        <translation>Publicado por:</translation>
    </message>
    <message>
        <source>Huebench project</source>
        <translation>Proyecto Huebench</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Dirección web</translation>
    </message>
    <message>
        <source>Free to use, copy and change. No warranty.</source>
        <translation>Libre de usar, copiar y modificar. Sin garantía.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ColorBoxActions</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation>&amp;Tomar de la pantalla</translation>
    </message>
    <message>
        <source>Click a point of the screen to pick its color; Esc cancels.</source>
        <translation>Pulse en un punto de la pantalla para tomar su color; Esc cancela.</translation>
    </message>
    <message>
        <source>Could not read the color from the screen.</source>
        <translation>No se pudo leer el color de la pantalla.</translation>
    </message>
    <message>
        <source>Copy &amp;As</source>
        <translation>Copiar c&amp;omo</translation>
    </message>
    <message>
        <source>Copied %1.</source>
        <extracomment>%1 is the colour copied as the clipboard has it, &quot;#2E8B57&quot;.</extracomment>
        <translation>Se copió %1.</translation>
    </message>
</context>
<context>
    <name>ColorListCommands</name>
    <message>
        <source>Add Current Color</source>
        <translation>Añadir el color actual</translation>
    </message>
    <message>
        <source>Enter a name for this color to be saved in the color list.
Red: %1, Green: %2, Blue: %3</source>
        <translation>Escriba un nombre para guardar este color en la lista de colores.
Rojo: %1, verde: %2, azul: %3</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot;</source>
        <extracomment>The undo step of an Add Current Color; %1 is the name given.</extracomment>
        <translation>Añadir «%1»</translation>
    </message>
</context>
<context>
    <name>ColorListFile</name>
    <message>
        <source>it is written in %1, which Huebench does not read</source>
        <translation>está escrito en %1, que Huebench no lee</translation>
    </message>
    <message>
        <source>a name or value holds a double quote or a line break</source>
        <translation>un nombre o un valor contiene comillas dobles o un salto de línea</translation>
    </message>
</context>
<context>
    <name>ColorListLock</name>
    <message>
        <source>its lock file %1 is not a lock file</source>
        <translation>su archivo de bloqueo %1 no es un archivo de bloqueo</translation>
    </message>
    <message>
        <source>the lock file %1 was left by a program that ended, and it cannot be removed (%2)</source>
        <translation>el archivo de bloqueo %1 lo dejó un programa que ya terminó, y no se puede eliminar (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be read (%2)</source>
        <translation>su archivo de bloqueo %1 no se puede leer (%2)</translation>
    </message>
    <message>
        <source>another program is still changing it</source>
        <translation>otro programa la sigue modificando</translation>
    </message>
</context>
<context>
    <name>ColorMime</name>
    <message>
        <source>Not a color: %1</source>
        <extracomment>%1 is the text that is no colour, on one line and cut short when long.</extracomment>
        <translation>No es un color: %1</translation>
    </message>
    <message>
        <source>There is no text on the clipboard.</source>
        <translation>No hay ningún texto en el portapapeles.</translation>
    </message>
</context>
<context>
    <name>ColorMixer</name>
    <message>
        <source>Red:</source>
        <translation>Rojo:</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Valor del rojo</translation>
    </message>
    <message>
        <source>Red slider</source>
        <translation>Deslizador del rojo</translation>
    </message>
    <message>
        <source>Enter a value for Red and press [Enter].</source>
        <translation>Escriba un valor para el rojo y pulse [Intro].</translation>
    </message>
    <message>
        <source>Adjust the slider to change the value of Red.</source>
        <translation>Mueva el deslizador para cambiar el valor del rojo.</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>Verde:</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Valor del verde</translation>
    </message>
    <message>
        <source>Green slider</source>
        <translation>Deslizador del verde</translation>
    </message>
    <message>
        <source>Enter a value for Green and press [Enter].</source>
        <translation>Escriba un valor para el verde y pulse [Intro].</translation>
    </message>
    <message>
        <source>Adjust the slider to change the value of Green.</source>
        <translation>Mueva el deslizador para cambiar el valor del verde.</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>Azul:</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Valor del azul</translation>
    </message>
    <message>
        <source>Blue slider</source>
        <translation>Deslizador del azul</translation>
    </message>
    <message>
        <source>Enter a value for Blue and press [Enter].</source>
        <translation>Escriba un valor para el azul y pulse [Intro].</translation>
    </message>
    <message>
        <source>Adjust the slider to change the value of Blue.</source>
        <translation>Mueva el deslizador para cambiar el valor del azul.</translation>
    </message>
    <message>
        <source>Hex:</source>
        <translation>Hex:</translation>
    </message>
    <message>
        <source>Hex value</source>
        <translation>Valor hexadecimal</translation>
    </message>
    <message>
        <source>Enter a Hex value and press [Enter].</source>
        <translation>Escriba un valor hexadecimal y pulse [Intro].</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Color actual</translation>
    </message>
    <message>
        <source>Independent sliders</source>
        <translation>Deslizadores libres</translation>
    </message>
    <message>
        <source>Color sliders move independently of each other when checked.</source>
        <translation>Si está marcada, cada deslizador de color se mueve con independencia de los otros.</translation>
    </message>
    <message>
        <source>Only allow safety palette colors</source>
        <translation>Limitar a la paleta segura</translation>
    </message>
    <message>
        <source>Only allows you to select colors from the safety palette when checked.</source>
        <translation>Si está marcada, solo se pueden elegir colores de la paleta segura.</translation>
    </message>
    <message>
        <source>Change Red</source>
        <extracomment>Undo steps, as the Edit menu names them: &quot;Undo Change Red&quot;.</extracomment>
        <translation>Cambiar el rojo</translation>
    </message>
    <message>
        <source>Change Green</source>
        <translation>Cambiar el verde</translation>
    </message>
    <message>
        <source>Change Blue</source>
        <translation>Cambiar el azul</translation>
    </message>
    <message>
        <source>Change Hex Value</source>
        <translation>Cambiar el valor hexadecimal</translation>
    </message>
    <message>
        <source>Independent Sliders</source>
        <translation>Deslizadores libres</translation>
    </message>
    <message>
        <source>Safety Palette</source>
        <translation>Paleta segura</translation>
    </message>
</context>
<context>
    <name>ColorNames</name>
    <message>
        <source>%1 · %2 · a safety color</source>
        <extracomment>The colour&apos;s names, as the colour box&apos;s tool tip and a screen reader give them: %1 is the colour as #RRGGBB, %2 a CSS colour name (&quot;seagreen&quot;); &quot;safety color&quot; is a colour of the 216-colour safety palette. Keep each &quot; · &quot;: the loupe puts each part on a line of its own there.</extracomment>
        <translation>%1 · %2 · un color seguro</translation>
    </message>
    <message>
        <source>%1 · %2 · safety color %3 (ΔE %4)</source>
        <extracomment>%3 is the nearest safety colour as #RRGGBB, %4 its CIEDE2000 distance (&quot;5.0&quot;).</extracomment>
        <translation>%1 · %2 · color seguro %3 (ΔE %4)</translation>
    </message>
    <message>
        <source>%1 · near %2 (ΔE %3) · a safety color</source>
        <extracomment>%2 is the nearest CSS colour name, %3 its CIEDE2000 distance (&quot;0.1&quot;).</extracomment>
        <translation>%1 · cerca de %2 (ΔE %3) · un color seguro</translation>
    </message>
    <message>
        <source>%1 · near %2 (ΔE %3) · safety color %4 (ΔE %5)</source>
        <extracomment>%2 is the nearest CSS colour name, %3 its CIEDE2000 distance, %4 the nearest safety colour as #RRGGBB and %5 its distance.</extracomment>
        <translation>%1 · cerca de %2 (ΔE %3) · color seguro %4 (ΔE %5)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Mix colors and read them as HTML hex values, check a page&apos;s colors, and pick colors from pictures and the screen.</source>
        <translation>Mezcla colores y los lee como valores hexadecimales de HTML, comprueba los colores de una página y toma colores de imágenes y de la pantalla.</translation>
    </message>
    <message>
        <source>Pick a color of the screen, print it and end, with no window.</source>
        <translation>Toma un color de la pantalla, lo escribe y termina, sin abrir ninguna ventana.</translation>
    </message>
    <message>
        <source>The form --pick prints the color in: hex (the default), rgb, hsl or oklch.</source>
        <translation>La forma en que --pick escribe el color: hex (la predeterminada), rgb, hsl u oklch.</translation>
    </message>
    <message>
        <source>form</source>
        <extracomment>The name of --format&apos;s value, as the usage shows it: &quot;--format &lt;form&gt;&quot;.</extracomment>
        <translation>forma</translation>
    </message>
    <message>
        <source>A picture to open in the Color Picker.</source>
        <translation>Una imagen que se abrirá en el Selector de color.</translation>
    </message>
    <message>
        <source>--format goes with --pick.</source>
        <translation>--format solo se usa con --pick.</translation>
    </message>
    <message>
        <source>--pick opens no file.</source>
        <translation>--pick no abre ningún archivo.</translation>
    </message>
    <message>
        <source>Unknown form &apos;%1&apos;: use hex, rgb, hsl or oklch.</source>
        <extracomment>%1 is the value given; the four names after it are typed as they stand.</extracomment>
        <translation>Forma desconocida «%1»: use hex, rgb, hsl u oklch.</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <source>%1:1, fails AA</source>
        <extracomment>%1 is a contrast ratio with one decimal, read as &quot;%1 to 1&quot;; AA and AAA are the WCAG levels.</extracomment>
        <translation>%1:1, no cumple AA</translation>
    </message>
    <message>
        <source>%1:1, passes AA, fails AAA</source>
        <translation>%1:1, cumple AA, no cumple AAA</translation>
    </message>
    <message>
        <source>%1:1, passes AA, passes AAA</source>
        <translation>%1:1, cumple AA, cumple AAA</translation>
    </message>
    <message>
        <source>%1:1 for %2, fails AA</source>
        <extracomment>%1 is the lowest contrast ratio over a set of readers, %2 the reader it is for (&quot;deuteranomaly (90 %)&quot;).</extracomment>
        <translation>%1:1 con %2, no cumple AA</translation>
    </message>
    <message>
        <source>%1:1 for %2, passes AA, fails AAA</source>
        <translation>%1:1 con %2, cumple AA, no cumple AAA</translation>
    </message>
    <message>
        <source>%1:1 for %2, passes AA, passes AAA</source>
        <translation>%1:1 con %2, cumple AA, cumple AAA</translation>
    </message>
    <message>
        <source>%1:1, fails 3:1</source>
        <extracomment>%1 is the contrast ratio of a link to the body text; 3:1 is the least that tells a link by its color alone.</extracomment>
        <translation>%1:1, no cumple 3:1</translation>
    </message>
    <message>
        <source>%1:1, passes 3:1</source>
        <translation>%1:1, cumple 3:1</translation>
    </message>
    <message>
        <source>%1:1 for %2, fails 3:1</source>
        <extracomment>%1 is the lowest contrast ratio of a link to the body text over a set of readers, %2 the reader it is for.</extracomment>
        <translation>%1:1 con %2, no cumple 3:1</translation>
    </message>
    <message>
        <source>%1:1 for %2, passes 3:1</source>
        <translation>%1:1 con %2, cumple 3:1</translation>
    </message>
</context>
<context>
    <name>EditorDrops</name>
    <message>
        <source>Not a picture: %1</source>
        <translation>No es una imagen: %1</translation>
    </message>
</context>
<context>
    <name>HTMLForm</name>
    <message>
        <source>Web Page Preview HTML</source>
        <translation>HTML de la vista previa</translation>
    </message>
    <message>
        <source>Body tag</source>
        <translation>Etiqueta BODY</translation>
    </message>
    <message>
        <source>Entire document</source>
        <translation>Documento entero</translation>
    </message>
    <message>
        <source>Copy as CSS</source>
        <translation>Copiar como CSS</translation>
    </message>
    <message>
        <source>Could not put the text on the clipboard.</source>
        <translation>No se pudo poner el texto en el portapapeles.</translation>
    </message>
    <message>
        <source>Body tag:</source>
        <translation>Etiqueta BODY:</translation>
    </message>
    <message>
        <source>Entire document:</source>
        <translation>Documento entero:</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>Co&amp;piar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>No se encontró el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>The help file %1 could not be read.</source>
        <translation>No se pudo leer el archivo de ayuda %1.</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>Back (Alt+Left)</source>
        <translation>Atrás (Alt+Izquierda)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>Forward (Alt+Right)</source>
        <translation>Adelante (Alt+Derecha)</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de la ayuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>ListForm</name>
    <message>
        <source>Modify Color List</source>
        <translation>Modificar la lista de colores</translation>
    </message>
    <message>
        <source>Saved colors</source>
        <translation>Colores guardados</translation>
    </message>
    <message>
        <source>Color preview</source>
        <translation>Vista previa del color</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>Ca&amp;mbiar…</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>Re&amp;nombrar…</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Import Colors...</source>
        <translation>&amp;Importar colores…</translation>
    </message>
    <message>
        <source>E&amp;xport List...</source>
        <translation>E&amp;xportar la lista…</translation>
    </message>
    <message>
        <source>Rename Color</source>
        <translation>Renombrar el color</translation>
    </message>
    <message>
        <source>Enter a new name for this color. </source>
        <translation>Escriba un nombre nuevo para este color. </translation>
    </message>
    <message>
        <source>Remove the color named &quot;%1&quot; from list?</source>
        <translation>¿Quitar de la lista el color llamado «%1»?</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Eliminar el color</translation>
    </message>
    <message>
        <source>Change &quot;%1&quot;</source>
        <extracomment>The undo step of a Change; %1 is the entry&apos;s name.</extracomment>
        <translation>Cambiar «%1»</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;</source>
        <extracomment>The undo step of a Rename; %1 is the entry&apos;s name before it.</extracomment>
        <translation>Renombrar «%1»</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <extracomment>The undo step of a Delete; %1 is the entry&apos;s name.</extracomment>
        <translation>Eliminar «%1»</translation>
    </message>
</context>
<context>
    <name>ListSteps</name>
    <message>
        <source>Could not redo: the color list was changed by another program.</source>
        <translation>No se pudo rehacer: otro programa ha cambiado la lista de colores.</translation>
    </message>
    <message>
        <source>Could not undo: the color list was changed by another program.</source>
        <translation>No se pudo deshacer: otro programa ha cambiado la lista de colores.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Page Pre&amp;view</source>
        <translation>&amp;Vista previa de la página</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleccionar color</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>Tomar de la pantalla</translation>
    </message>
    <message>
        <source>Pick from Picture</source>
        <translation>Tomar de la imagen</translation>
    </message>
    <message>
        <source>Saved Color</source>
        <translation>Color guardado</translation>
    </message>
    <message>
        <source>Take from Swatch</source>
        <translation>Tomar de la muestra</translation>
    </message>
    <message>
        <source>Recent Color</source>
        <translation>Color reciente</translation>
    </message>
    <message>
        <source>Import Page Theme</source>
        <extracomment>An undo step, as the Edit menu names it: &quot;Undo Import Page Theme&quot;.</extracomment>
        <translation>Importar el tema de la página</translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Open Picture...</source>
        <translation>&amp;Abrir imagen…</translation>
    </message>
    <message>
        <source>&amp;Generate Preview...</source>
        <translation>&amp;Generar vista previa…</translation>
    </message>
    <message>
        <source>&amp;View HTML Code...</source>
        <translation>&amp;Ver código HTML…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Colors</source>
        <translation>&amp;Colores</translation>
    </message>
    <message>
        <source>&amp;Select Color...</source>
        <translation>&amp;Seleccionar color…</translation>
    </message>
    <message>
        <source>&amp;Add Current Color...</source>
        <translation>&amp;Añadir el color actual…</translation>
    </message>
    <message>
        <source>&amp;Modify &amp;List...</source>
        <extracomment>The caption marks two letters; the first one is the menu entry&apos;s access key.</extracomment>
        <translation>&amp;Modificar &amp;lista…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Huebench Help...</source>
        <translation>Ayuda de &amp;Huebench…</translation>
    </message>
    <message>
        <source>Using H&amp;elp...</source>
        <translation>&amp;Cómo usar la ayuda…</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de…</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>Generate Preview</source>
        <translation>Generar vista previa</translation>
    </message>
    <message>
        <source>View HTML Code</source>
        <translation>Ver código HTML</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleccionar color</translation>
    </message>
    <message>
        <source>Add Current Color</source>
        <translation>Añadir el color actual</translation>
    </message>
    <message>
        <source>Modify List</source>
        <translation>Modificar lista</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>The Edit menu&apos;s entry when there is a step to undo: %1 names it, as &quot;Delete &quot;Sea green&quot;&quot;.</extracomment>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>The Edit menu&apos;s entry when there is a step to redo: %1 names it, as &quot;Import of 448 Colors&quot;.</extracomment>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>&amp;Import Colors...</source>
        <translation>&amp;Importar colores…</translation>
    </message>
    <message>
        <source>&amp;Export List...</source>
        <translation>&amp;Exportar la lista…</translation>
    </message>
    <message>
        <source>Rece&amp;nt Colors</source>
        <translation>Colores recie&amp;ntes</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Import Page &amp;Theme...</source>
        <translation>Importar el te&amp;ma de la página…</translation>
    </message>
    <message>
        <source>Export Page T&amp;heme...</source>
        <translation>E&amp;xportar el tema de la página…</translation>
    </message>
</context>
<context>
    <name>PageColorsPanel</name>
    <message>
        <source>Web page preview</source>
        <translation>Vista previa de página web</translation>
    </message>
    <message>
        <source>&amp;Default colors</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>Click to set this color or to set the current color.</source>
        <translation>Pulse para poner aquí el color actual o para tomar este color.</translation>
    </message>
    <message>
        <source>Changes the color settings to their default values.</source>
        <translation>Devuelve los colores de la página a sus valores predeterminados.</translation>
    </message>
    <message>
        <source>Drop on Swatch</source>
        <extracomment>An undo step, as the Edit menu names it: &quot;Undo Drop on Swatch&quot;.</extracomment>
        <translation>Soltar en la muestra</translation>
    </message>
    <message>
        <source>Store in Swatch</source>
        <extracomment>An undo step, as the Edit menu names it: &quot;Undo Store in Swatch&quot;.</extracomment>
        <translation>Guardar en la muestra</translation>
    </message>
    <message>
        <source>Default Colors</source>
        <extracomment>An undo step, as the Edit menu names it: &quot;Undo Default Colors&quot;.</extracomment>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Light scheme</source>
        <translation>Esquema claro</translation>
    </message>
    <message>
        <source>Dark scheme</source>
        <translation>Esquema oscuro</translation>
    </message>
</context>
<context>
    <name>PageContrast</name>
    <message>
        <source>Lowest contrast: %1, %2</source>
        <extracomment>The background swatch&apos;s note: %1 is the role it contrasts least with (&quot;Active link&quot;), %2 its verdict (&quot;2.4:1, fails AA&quot;).</extracomment>
        <translation>Contraste más bajo: %1, %2</translation>
    </message>
    <message>
        <source>Contrast with the background: %1</source>
        <extracomment>A foreground swatch&apos;s note: %1 is its verdict, &quot;5.1:1, passes AA, fails AAA&quot;.</extracomment>
        <translation>Contraste con el fondo: %1</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>Page Preview</source>
        <translation>Vista previa de la página</translation>
    </message>
    <message>
        <source>&amp;Seen as:</source>
        <translation>&amp;Ver como:</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>Visión normal</translation>
    </message>
    <message>
        <source>Protanopia (no red cones)</source>
        <translation>Protanopía (sin conos rojos)</translation>
    </message>
    <message>
        <source>Deuteranopia (no green cones)</source>
        <translation>Deuteranopía (sin conos verdes)</translation>
    </message>
    <message>
        <source>Tritanopia (no blue cones)</source>
        <translation>Tritanopía (sin conos azules)</translation>
    </message>
    <message>
        <source>Achromatopsia (no color)</source>
        <translation>Acromatopsia (sin color)</translation>
    </message>
    <message>
        <source>Sample page</source>
        <translation>Página de muestra</translation>
    </message>
    <message>
        <source>Suggest</source>
        <extracomment>An undo step, as the Edit menu names it: &quot;Undo Suggest&quot;.</extracomment>
        <translation>Sugerir</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Protanomaly (weak red cones)</source>
        <translation>Protanomalía (conos rojos débiles)</translation>
    </message>
    <message>
        <source>Deuteranomaly (weak green cones)</source>
        <translation>Deuteranomalía (conos verdes débiles)</translation>
    </message>
    <message>
        <source>Tritanomaly (weak blue cones)</source>
        <translation>Tritanomalía (conos azules débiles)</translation>
    </message>
    <message>
        <source>All readers</source>
        <translation>Todos los lectores</translation>
    </message>
    <message>
        <source>Se&amp;verity:</source>
        <translation>&amp;Gravedad:</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A severity of a colour-vision deficiency, %1 in percent.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>S&amp;cheme:</source>
        <translation>&amp;Esquema:</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>&amp;Objetivo:</translation>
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
        <translation>&amp;Para:</translation>
    </message>
    <message>
        <source>The reader shown</source>
        <translation>El lector mostrado</translation>
    </message>
    <message>
        <source>&amp;Fix All</source>
        <translation>&amp;Corregir todo</translation>
    </message>
    <message>
        <source>%1 · Fix All found no color that passes all of this role&apos;s rows.</source>
        <extracomment>A row of the Page Preview after Fix All: %1 is the row as it reads, the sentence after it why its colour was left as it is.</extracomment>
        <translation>%1 · Corregir todo no encontró ningún color que cumpla en todas sus filas.</translation>
    </message>
    <message>
        <source>Fixing...</source>
        <translation>Corrigiendo…</translation>
    </message>
    <message>
        <source>Fix All</source>
        <extracomment>An undo step, as the Edit menu names it: &quot;Undo Fix All&quot;.</extracomment>
        <translation>Corregir todo</translation>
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
        <translation>protanomalía (%1 %)</translation>
    </message>
    <message>
        <source>deuteranomaly (%1 %)</source>
        <translation>deuteranomalía (%1 %)</translation>
    </message>
    <message>
        <source>tritanomaly (%1 %)</source>
        <translation>tritanomalía (%1 %)</translation>
    </message>
    <message>
        <source>normal vision</source>
        <translation>visión normal</translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>protanopía</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>deuteranopía</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>tritanopía</translation>
    </message>
    <message>
        <source>achromatopsia</source>
        <translation>acromatopsia</translation>
    </message>
    <message>
        <source>%1: %2 · APCA Lc %3 for %4</source>
        <extracomment>A row of the Page Preview for all readers: %1 is the role, %2 its lowest ratio with its reader and verdict (&quot;3.9:1 for deuteranomaly (90 %), fails AA&quot;), %3 its lowest APCA lightness contrast and %4 that one&apos;s reader.</extracomment>
        <translation>%1: %2 · APCA Lc %3 con %4</translation>
    </message>
    <message>
        <source>%1 against text: %2 (needed where links are told from text by color alone; the sample page underlines its links, which meets it)</source>
        <extracomment>A row of the Page Preview: %1 is the link&apos;s role (&quot;Visited link&quot;), %2 its ratio to the body text with its verdict (&quot;2.3:1, fails 3:1&quot;).</extracomment>
        <translation>%1 frente al texto: %2 (hace falta donde los enlaces solo se distinguen del texto por el color; la página de muestra subraya sus enlaces, con lo que ya lo cumple)</translation>
    </message>
</context>
<context>
    <name>PageRoles</name>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Text color:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Suggest a text color</source>
        <translation>Sugerir un color para el texto</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Link color:</source>
        <translation>Enlace:</translation>
    </message>
    <message>
        <source>Link color</source>
        <translation>Color de los enlaces</translation>
    </message>
    <message>
        <source>Suggest a link color</source>
        <translation>Sugerir un color para los enlaces</translation>
    </message>
    <message>
        <source>Visited link</source>
        <translation>Enlace visitado</translation>
    </message>
    <message>
        <source>Visited link color:</source>
        <translation>Enlace visitado:</translation>
    </message>
    <message>
        <source>Visited link color</source>
        <translation>Color de los enlaces visitados</translation>
    </message>
    <message>
        <source>Suggest a visited link color</source>
        <translation>Sugerir un color para los enlaces visitados</translation>
    </message>
    <message>
        <source>Active link</source>
        <translation>Enlace activo</translation>
    </message>
    <message>
        <source>Active link color:</source>
        <translation>Enlace activo:</translation>
    </message>
    <message>
        <source>Active link color</source>
        <translation>Color de los enlaces activos</translation>
    </message>
    <message>
        <source>Suggest an active link color</source>
        <translation>Sugerir un color para los enlaces activos</translation>
    </message>
    <message>
        <source>Searching for a text color that passes.</source>
        <translation>Buscando un color para el texto que cumpla.</translation>
    </message>
    <message>
        <source>Searching for a link color that passes.</source>
        <translation>Buscando un color para los enlaces que cumpla.</translation>
    </message>
    <message>
        <source>Searching for a visited link color that passes.</source>
        <translation>Buscando un color para los enlaces visitados que cumpla.</translation>
    </message>
    <message>
        <source>Searching for an active link color that passes.</source>
        <translation>Buscando un color para los enlaces activos que cumpla.</translation>
    </message>
</context>
<context>
    <name>PaletteCommands</name>
    <message>
        <source>GIMP Palette</source>
        <translation>Paleta de GIMP</translation>
    </message>
    <message>
        <source>CSS Custom Properties</source>
        <translation>Propiedades personalizadas de CSS</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) were changed to fit the format.</source>
        <translation>
            <numerusform>Se cambió %n nombre para ajustarlo al formato.</numerusform>
            <numerusform>Se cambiaron %n nombres para ajustarlos al formato.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n color(s) to %1.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>Se exportó %n color a %1.</numerusform>
            <numerusform>Se exportaron %n colores a %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s) were left out because their values are not six hex digits.</source>
        <translation>
            <numerusform>Se omitió %n entrada porque su valor no tiene seis dígitos hexadecimales.</numerusform>
            <numerusform>Se omitieron %n entradas porque sus valores no tienen seis dígitos hexadecimales.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not export to %1: it is the color list itself.</source>
        <translation>No se pudo exportar a %1: es la propia lista de colores.</translation>
    </message>
    <message>
        <source>Could not export to %1: it is a file Huebench keeps for itself.</source>
        <translation>No se pudo exportar a %1: es un archivo que Huebench reserva para su propio uso.</translation>
    </message>
    <message>
        <source>Import Colors</source>
        <translation>Importar colores</translation>
    </message>
    <message>
        <source>All Palettes</source>
        <translation>Todas las paletas</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read, in a few words (&quot;it is a folder&quot;).</extracomment>
        <translation>No se pudo leer %1: %2.</translation>
    </message>
    <message>
        <source>No colors found in %1.</source>
        <translation>No se encontró ningún color en %1.</translation>
    </message>
    <message>
        <source>%1 has more colors than the list has room for; the list has room for %2 more.</source>
        <translation>%1 tiene más colores de los que caben en la lista; en la lista caben %2 más.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n color(s) from %1.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>Se importó %n color de %1.</numerusform>
            <numerusform>Se importaron %n colores de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Exportar la lista</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Could not export the color list to %1: %2.</source>
        <translation>No se pudo exportar la lista de colores a %1: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Import of %n Colors</source>
        <extracomment>The undo step of an import.</extracomment>
        <translation>
            <numerusform>Importar %n color</numerusform>
            <numerusform>Importar %n colores</numerusform>
        </translation>
    </message>
    <message>
        <source>Design Tokens</source>
        <translation>Design Tokens</translation>
    </message>
    <message>
        <source>Could not import %1: its name does not end in .gpl, .css, .txt, .json or .tokens.</source>
        <translation>No se pudo importar %1: su nombre no termina en .gpl, .css, .txt, .json ni .tokens.</translation>
    </message>
</context>
<context>
    <name>PicForm</name>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Mapas de bits</translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation>Imágenes JPEG</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>Imágenes GIF</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Iconos</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Click on a point in the image to determine and display its color value.</source>
        <translation>Pulse en un punto de la imagen para ver el valor de su color.</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Selector de color</translation>
    </message>
    <message>
        <source>Picture view</source>
        <translation>Vista de la imagen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Scroll across</source>
        <translation>Desplazamiento horizontal</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Desplazamiento vertical</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Anchura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Horizontal:</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Vertical:</translation>
    </message>
    <message>
        <source>Picture width</source>
        <translation>Anchura de la imagen</translation>
    </message>
    <message>
        <source>Picture height</source>
        <translation>Altura de la imagen</translation>
    </message>
    <message>
        <source>Pointer across</source>
        <translation>Posición horizontal del puntero</translation>
    </message>
    <message>
        <source>Pointer down</source>
        <translation>Posición vertical del puntero</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Abrir imagen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>Could not pick a color: there is no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>No se pudo tomar un color: no hay ninguna sesión gráfica (no está definida ni DISPLAY ni WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>Could not pick a color: this session offers no way to pick one (it needs X11, or a desktop portal with a color picker).</source>
        <translation>No se pudo tomar un color: esta sesión no ofrece ninguna forma de tomarlo (hace falta X11 o un portal del escritorio con un selector de color).</translation>
    </message>
    <message>
        <source>Could not read the color from the screen.</source>
        <translation>No se pudo leer el color de la pantalla.</translation>
    </message>
</context>
<context>
    <name>PreviewCommands</name>
    <message>
        <source>Web Documents</source>
        <translation>Documentos web</translation>
    </message>
    <message>
        <source>Text Documents</source>
        <translation>Documentos de texto</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Generate Preview</source>
        <translation>Generar vista previa</translation>
    </message>
</context>
<context>
    <name>PreviewFile</name>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>No se pudo guardar %1: %2.</translation>
    </message>
</context>
<context>
    <name>SaveMessages</name>
    <message>
        <source>Could not save the color list to %1: %2.</source>
        <extracomment>%1 is the colours file&apos;s path, %2 why, in a few words (&quot;the disk is full&quot;).</extracomment>
        <translation>No se pudo guardar la lista de colores en %1: %2.</translation>
    </message>
    <message>
        <source>Could not read the color list from %1: %2.</source>
        <translation>No se pudo leer la lista de colores de %1: %2.</translation>
    </message>
    <message>
        <source>The color list was changed by another program. It has been reloaded; please try again.</source>
        <translation>Otro programa ha cambiado la lista de colores. Se ha vuelto a cargar; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The color list in %1 holds more than %2 colors; Huebench shows the first %2 and will not change the file.</source>
        <translation>La lista de colores de %1 contiene más de %2 colores; Huebench muestra los %2 primeros y no modificará el archivo.</translation>
    </message>
    <message>
        <source>The color list is full: it holds %1 colors.</source>
        <translation>La lista de colores está llena: contiene %1 colores.</translation>
    </message>
    <message>
        <source>A color name cannot hold a double quote (&quot;) or a line break. Please choose another name.</source>
        <translation>Un nombre de color no puede contener comillas dobles (&quot;) ni saltos de línea. Elija otro nombre.</translation>
    </message>
    <message>
        <source>The Hex field holds a double quote (&quot;), which the color list cannot store.</source>
        <translation>El campo Hex contiene comillas dobles (&quot;), que la lista de colores no puede guardar.</translation>
    </message>
</context>
<context>
    <name>StatusHints</name>
    <message>
        <source>Ready.</source>
        <translation>Listo.</translation>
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
        <translation>Exportar el tema de la página</translation>
    </message>
    <message>
        <source>CSS Style Sheet</source>
        <translation>Hoja de estilo CSS</translation>
    </message>
    <message>
        <source>Could not export the page theme to %1: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be written, in a few words (&quot;the disk is full&quot;).</extracomment>
        <translation>No se pudo exportar el tema de la página a %1: %2.</translation>
    </message>
    <message>
        <source>Exported the page theme to %1.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Se exportó el tema de la página a %1.</translation>
    </message>
    <message>
        <source>Import Page Theme</source>
        <translation>Importar el tema de la página</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read, in a few words (&quot;it is a folder&quot;).</extracomment>
        <translation>No se pudo leer %1: %2.</translation>
    </message>
    <message>
        <source>Could not import %1: it holds no page theme.</source>
        <translation>No se pudo importar %1: no contiene ningún tema de la página.</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %n of the ten page colors; the others stay as they were.</source>
        <extracomment>%1 is the file&apos;s name; the page theme has ten colors, five for each color scheme.</extracomment>
        <translation>
            <numerusform>%1 aporta %n de los diez colores de la página; los demás se quedan como estaban.</numerusform>
            <numerusform>%1 aporta %n de los diez colores de la página; los demás se quedan como estaban.</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported the page theme from %1.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Se importó el tema de la página desde %1.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>ocupa más de %1 MB</translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>es un enlace a un archivo que no existe</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>el disco ha informado de un error</translation>
    </message>
    <message>
        <source>the file could not be created</source>
        <translation>no se pudo crear el archivo</translation>
    </message>
    <message>
        <source>the file could not be replaced</source>
        <translation>no se pudo reemplazar el archivo</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Huebench needs a display of 16 bits or more per pixel.</source>
        <translation>Huebench necesita una pantalla de 16 bits por píxel o más.</translation>
    </message>
</context>
</TS>
