<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>Huebench icon</source>
        <translation>Icône de Huebench</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Written by:</source>
        <translation>Écrit par&#xa0;:</translation>
    </message>
    <message>
        <source>The Huebench developers</source>
        <translation>Les développeurs de Huebench</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>Adresse électronique</translation>
    </message>
    <message>
        <source>Published by:</source>
        <translation>Publié par&#xa0;:</translation>
    </message>
    <message>
        <source>Huebench project</source>
        <translation>Projet Huebench</translation>
    </message>
    <message>
        <source>Web address</source>
        <translation>Adresse Web</translation>
    </message>
    <message>
        <source>Free to use, copy and change. No warranty.</source>
        <translation>Usage, copie et modification libres. Sans garantie.</translation>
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
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Pick from &amp;Screen</source>
        <translation>&amp;Prélever à l&apos;écran</translation>
    </message>
    <message>
        <source>Click a point of the screen to pick its color; Esc cancels.</source>
        <translation>Cliquez sur un point de l&apos;écran pour en prélever la couleur&#xa0;; Échap annule.</translation>
    </message>
    <message>
        <source>Could not read the color from the screen.</source>
        <translation>Impossible de lire la couleur à l&apos;écran.</translation>
    </message>
    <message>
        <source>Copy &amp;As</source>
        <translation>Copier &amp;en tant que</translation>
    </message>
    <message>
        <source>Copied %1.</source>
        <extracomment>%1 is the colour copied as the clipboard has it, &quot;#2E8B57&quot;.</extracomment>
        <translation>Copié&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>ColorListCommands</name>
    <message>
        <source>Add Current Color</source>
        <translation>Ajouter la couleur actuelle</translation>
    </message>
    <message>
        <source>Enter a name for this color to be saved in the color list.
Red: %1, Green: %2, Blue: %3</source>
        <translation>Saisissez le nom sous lequel enregistrer cette couleur dans la liste des couleurs.
Rouge&#xa0;: %1, vert&#xa0;: %2, bleu&#xa0;: %3</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot;</source>
        <extracomment>The undo step of an Add Current Color; %1 is the name given.</extracomment>
        <translation>Ajouter «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>ColorListFile</name>
    <message>
        <source>it is written in %1, which Huebench does not read</source>
        <translation>le fichier est codé en %1, que Huebench ne lit pas</translation>
    </message>
    <message>
        <source>a name or value holds a double quote or a line break</source>
        <translation>un nom ou une valeur contient un guillemet droit ou un saut de ligne</translation>
    </message>
</context>
<context>
    <name>ColorListLock</name>
    <message>
        <source>its lock file %1 is not a lock file</source>
        <translation>son fichier de verrou %1 n&apos;est pas un fichier de verrou</translation>
    </message>
    <message>
        <source>the lock file %1 was left by a program that ended, and it cannot be removed (%2)</source>
        <translation>le fichier de verrou %1, laissé par un programme qui s&apos;est terminé, ne peut pas être supprimé (%2)</translation>
    </message>
    <message>
        <source>its lock file %1 cannot be read (%2)</source>
        <translation>son fichier de verrou %1 ne peut pas être lu (%2)</translation>
    </message>
    <message>
        <source>another program is still changing it</source>
        <translation>un autre programme est encore en train de la modifier</translation>
    </message>
</context>
<context>
    <name>ColorMime</name>
    <message>
        <source>Not a color: %1</source>
        <extracomment>%1 is the text that is no colour, on one line and cut short when long.</extracomment>
        <translation>Ce n&apos;est pas une couleur&#xa0;: %1</translation>
    </message>
    <message>
        <source>There is no text on the clipboard.</source>
        <translation>Le presse-papiers ne contient aucun texte.</translation>
    </message>
</context>
<context>
    <name>ColorMixer</name>
    <message>
        <source>Red:</source>
        <translation>R&#xa0;:</translation>
    </message>
    <message>
        <source>Red value</source>
        <translation>Valeur du rouge</translation>
    </message>
    <message>
        <source>Red slider</source>
        <translation>Curseur du rouge</translation>
    </message>
    <message>
        <source>Enter a value for Red and press [Enter].</source>
        <translation>Saisissez une valeur pour le rouge et appuyez sur [Entrée].</translation>
    </message>
    <message>
        <source>Adjust the slider to change the value of Red.</source>
        <translation>Déplacez le curseur pour modifier la valeur du rouge.</translation>
    </message>
    <message>
        <source>Green:</source>
        <translation>V&#xa0;:</translation>
    </message>
    <message>
        <source>Green value</source>
        <translation>Valeur du vert</translation>
    </message>
    <message>
        <source>Green slider</source>
        <translation>Curseur du vert</translation>
    </message>
    <message>
        <source>Enter a value for Green and press [Enter].</source>
        <translation>Saisissez une valeur pour le vert et appuyez sur [Entrée].</translation>
    </message>
    <message>
        <source>Adjust the slider to change the value of Green.</source>
        <translation>Déplacez le curseur pour modifier la valeur du vert.</translation>
    </message>
    <message>
        <source>Blue:</source>
        <translation>B&#xa0;:</translation>
    </message>
    <message>
        <source>Blue value</source>
        <translation>Valeur du bleu</translation>
    </message>
    <message>
        <source>Blue slider</source>
        <translation>Curseur du bleu</translation>
    </message>
    <message>
        <source>Enter a value for Blue and press [Enter].</source>
        <translation>Saisissez une valeur pour le bleu et appuyez sur [Entrée].</translation>
    </message>
    <message>
        <source>Adjust the slider to change the value of Blue.</source>
        <translation>Déplacez le curseur pour modifier la valeur du bleu.</translation>
    </message>
    <message>
        <source>Hex:</source>
        <translation>Hex&#xa0;:</translation>
    </message>
    <message>
        <source>Hex value</source>
        <translation>Valeur hexadécimale</translation>
    </message>
    <message>
        <source>Enter a Hex value and press [Enter].</source>
        <translation>Saisissez une valeur hexadécimale et appuyez sur [Entrée].</translation>
    </message>
    <message>
        <source>Current color</source>
        <translation>Couleur actuelle</translation>
    </message>
    <message>
        <source>Independent sliders</source>
        <translation>Curseurs libres</translation>
    </message>
    <message>
        <source>Color sliders move independently of each other when checked.</source>
        <translation>Case cochée, les curseurs de couleur se déplacent indépendamment les uns des autres.</translation>
    </message>
    <message>
        <source>Only allow safety palette colors</source>
        <translation>Limiter à la palette sécurisée</translation>
    </message>
    <message>
        <source>Only allows you to select colors from the safety palette when checked.</source>
        <translation>Case cochée, seules les couleurs de la palette sécurisée peuvent être choisies.</translation>
    </message>
    <message>
        <source>Change Red</source>
        <extracomment>Undo steps, as the Edit menu names them: &quot;Undo Change Red&quot;.</extracomment>
        <translation>Modifier le rouge</translation>
    </message>
    <message>
        <source>Change Green</source>
        <translation>Modifier le vert</translation>
    </message>
    <message>
        <source>Change Blue</source>
        <translation>Modifier le bleu</translation>
    </message>
    <message>
        <source>Change Hex Value</source>
        <translation>Modifier la valeur hexadécimale</translation>
    </message>
    <message>
        <source>Independent Sliders</source>
        <translation>Curseurs libres</translation>
    </message>
    <message>
        <source>Safety Palette</source>
        <translation>Palette sécurisée</translation>
    </message>
</context>
<context>
    <name>ColorNames</name>
    <message>
        <source>%1 · %2 · a safety color</source>
        <extracomment>The colour&apos;s names, as the colour box&apos;s tool tip and a screen reader give them: %1 is the colour as #RRGGBB, %2 a CSS colour name (&quot;seagreen&quot;); &quot;safety color&quot; is a colour of the 216-colour safety palette. Keep each &quot; · &quot;: the loupe puts each part on a line of its own there.</extracomment>
        <translation>%1 · %2 · une couleur sécurisée</translation>
    </message>
    <message>
        <source>%1 · %2 · safety color %3 (ΔE %4)</source>
        <extracomment>%3 is the nearest safety colour as #RRGGBB, %4 its CIEDE2000 distance (&quot;5.0&quot;).</extracomment>
        <translation>%1 · %2 · couleur sécurisée %3 (ΔE %4)</translation>
    </message>
    <message>
        <source>%1 · near %2 (ΔE %3) · a safety color</source>
        <extracomment>%2 is the nearest CSS colour name, %3 its CIEDE2000 distance (&quot;0.1&quot;).</extracomment>
        <translation>%1 · proche de %2 (ΔE %3) · une couleur sécurisée</translation>
    </message>
    <message>
        <source>%1 · near %2 (ΔE %3) · safety color %4 (ΔE %5)</source>
        <extracomment>%2 is the nearest CSS colour name, %3 its CIEDE2000 distance, %4 the nearest safety colour as #RRGGBB and %5 its distance.</extracomment>
        <translation>%1 · proche de %2 (ΔE %3) · couleur sécurisée %4 (ΔE %5)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Mix colors and read them as HTML hex values, check a page&apos;s colors, and pick colors from pictures and the screen.</source>
        <translation>Mélanger des couleurs et les lire en valeurs hexadécimales HTML, vérifier les couleurs d&apos;une page, et prélever des couleurs dans des images et à l&apos;écran.</translation>
    </message>
    <message>
        <source>Pick a color of the screen, print it and end, with no window.</source>
        <translation>Prélever une couleur à l&apos;écran, l&apos;afficher et terminer, sans ouvrir de fenêtre.</translation>
    </message>
    <message>
        <source>The form --pick prints the color in: hex (the default), rgb, hsl or oklch.</source>
        <translation>La forme sous laquelle --pick affiche la couleur&#xa0;: hex (par défaut), rgb, hsl ou oklch.</translation>
    </message>
    <message>
        <source>form</source>
        <extracomment>The name of --format&apos;s value, as the usage shows it: &quot;--format &lt;form&gt;&quot;.</extracomment>
        <translation>forme</translation>
    </message>
    <message>
        <source>A picture to open in the Color Picker.</source>
        <translation>Une image à ouvrir dans la Pipette.</translation>
    </message>
    <message>
        <source>--format goes with --pick.</source>
        <translation>--format ne s&apos;emploie qu&apos;avec --pick.</translation>
    </message>
    <message>
        <source>--pick opens no file.</source>
        <translation>--pick n&apos;ouvre aucun fichier.</translation>
    </message>
    <message>
        <source>Unknown form &apos;%1&apos;: use hex, rgb, hsl or oklch.</source>
        <extracomment>%1 is the value given; the four names after it are typed as they stand.</extracomment>
        <translation>Forme inconnue «&#xa0;%1&#xa0;»&#xa0;: utilisez hex, rgb, hsl ou oklch.</translation>
    </message>
</context>
<context>
    <name>CommonDialog</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>Contrast</name>
    <message>
        <source>%1:1, fails AA</source>
        <extracomment>%1 is a contrast ratio with one decimal, read as &quot;%1 to 1&quot;; AA and AAA are the WCAG levels.</extracomment>
        <translation>%1:1, non conforme AA</translation>
    </message>
    <message>
        <source>%1:1, passes AA, fails AAA</source>
        <translation>%1:1, conforme AA, non conforme AAA</translation>
    </message>
    <message>
        <source>%1:1, passes AA, passes AAA</source>
        <translation>%1:1, conforme AA, conforme AAA</translation>
    </message>
    <message>
        <source>%1:1 for %2, fails AA</source>
        <extracomment>%1 is the lowest contrast ratio over a set of readers, %2 the reader it is for (&quot;deuteranomaly (90 %)&quot;).</extracomment>
        <translation>%1:1 en %2, non conforme AA</translation>
    </message>
    <message>
        <source>%1:1 for %2, passes AA, fails AAA</source>
        <translation>%1:1 en %2, conforme AA, non conforme AAA</translation>
    </message>
    <message>
        <source>%1:1 for %2, passes AA, passes AAA</source>
        <translation>%1:1 en %2, conforme AA, conforme AAA</translation>
    </message>
    <message>
        <source>%1:1, fails 3:1</source>
        <extracomment>%1 is the contrast ratio of a link to the body text; 3:1 is the least that tells a link by its color alone.</extracomment>
        <translation>%1:1, non conforme à 3:1</translation>
    </message>
    <message>
        <source>%1:1, passes 3:1</source>
        <translation>%1:1, conforme à 3:1</translation>
    </message>
    <message>
        <source>%1:1 for %2, fails 3:1</source>
        <extracomment>%1 is the lowest contrast ratio of a link to the body text over a set of readers, %2 the reader it is for.</extracomment>
        <translation>%1:1 en %2, non conforme à 3:1</translation>
    </message>
    <message>
        <source>%1:1 for %2, passes 3:1</source>
        <translation>%1:1 en %2, conforme à 3:1</translation>
    </message>
</context>
<context>
    <name>EditorDrops</name>
    <message>
        <source>Not a picture: %1</source>
        <translation>Ce n&apos;est pas une image&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>HTMLForm</name>
    <message>
        <source>Web Page Preview HTML</source>
        <translation>HTML de l&apos;aperçu de la page Web</translation>
    </message>
    <message>
        <source>Body tag</source>
        <translation>Balise body</translation>
    </message>
    <message>
        <source>Entire document</source>
        <translation>Document entier</translation>
    </message>
    <message>
        <source>Copy as CSS</source>
        <translation>Copier en CSS</translation>
    </message>
    <message>
        <source>Could not put the text on the clipboard.</source>
        <translation>Impossible de placer le texte dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Body tag:</source>
        <translation>Balise body&#xa0;:</translation>
    </message>
    <message>
        <source>Entire document:</source>
        <translation>Document entier&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>The help file %1 was not found.</source>
        <translation>Le fichier d&apos;aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>The help file %1 could not be read.</source>
        <translation>Impossible de lire le fichier d&apos;aide %1.</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Back (Alt+Left)</source>
        <translation>Précédent (Alt+Gauche)</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>S&amp;uivant</translation>
    </message>
    <message>
        <source>Forward (Alt+Right)</source>
        <translation>Suivant (Alt+Droite)</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte de l&apos;aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>ListForm</name>
    <message>
        <source>Modify Color List</source>
        <translation>Modifier la liste des couleurs</translation>
    </message>
    <message>
        <source>Saved colors</source>
        <translation>Couleurs enregistrées</translation>
    </message>
    <message>
        <source>Color preview</source>
        <translation>Aperçu de la couleur</translation>
    </message>
    <message>
        <source>Ch&amp;ange...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Renommer...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Import Colors...</source>
        <translation>&amp;Importer des couleurs...</translation>
    </message>
    <message>
        <source>E&amp;xport List...</source>
        <translation>E&amp;xporter la liste...</translation>
    </message>
    <message>
        <source>Rename Color</source>
        <translation>Renommer la couleur</translation>
    </message>
    <message>
        <source>Enter a new name for this color. </source>
        <translation>Saisissez un nouveau nom pour cette couleur. </translation>
    </message>
    <message>
        <source>Remove the color named &quot;%1&quot; from list?</source>
        <translation>Retirer de la liste la couleur nommée «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>Delete Color</source>
        <translation>Supprimer la couleur</translation>
    </message>
    <message>
        <source>Change &quot;%1&quot;</source>
        <extracomment>The undo step of a Change; %1 is the entry&apos;s name.</extracomment>
        <translation>Modifier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;</source>
        <extracomment>The undo step of a Rename; %1 is the entry&apos;s name before it.</extracomment>
        <translation>Renommer «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;</source>
        <extracomment>The undo step of a Delete; %1 is the entry&apos;s name.</extracomment>
        <translation>Supprimer «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>ListSteps</name>
    <message>
        <source>Could not redo: the color list was changed by another program.</source>
        <translation>Impossible de rétablir&#xa0;: la liste des couleurs a été modifiée par un autre programme.</translation>
    </message>
    <message>
        <source>Could not undo: the color list was changed by another program.</source>
        <translation>Impossible d&apos;annuler&#xa0;: la liste des couleurs a été modifiée par un autre programme.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Page Pre&amp;view</source>
        <translation>&amp;Aperçu de la page</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Sélectionner une couleur</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Drop</source>
        <translation>Déposer</translation>
    </message>
    <message>
        <source>Pick from Screen</source>
        <translation>Prélever à l&apos;écran</translation>
    </message>
    <message>
        <source>Pick from Picture</source>
        <translation>Prélever dans l&apos;image</translation>
    </message>
    <message>
        <source>Saved Color</source>
        <translation>Couleur enregistrée</translation>
    </message>
    <message>
        <source>Take from Swatch</source>
        <translation>Reprendre d&apos;une pastille</translation>
    </message>
    <message>
        <source>Recent Color</source>
        <translation>Couleur récente</translation>
    </message>
    <message>
        <source>Import Page Theme</source>
        <extracomment>An undo step, as the Edit menu names it: &quot;Undo Import Page Theme&quot;.</extracomment>
        <translation>Importer le thème de la page</translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open Picture...</source>
        <translation>&amp;Ouvrir une image...</translation>
    </message>
    <message>
        <source>&amp;Generate Preview...</source>
        <translation>&amp;Générer l&apos;aperçu...</translation>
    </message>
    <message>
        <source>&amp;View HTML Code...</source>
        <translation>&amp;Afficher le code HTML...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Colors</source>
        <translation>&amp;Couleurs</translation>
    </message>
    <message>
        <source>&amp;Select Color...</source>
        <translation>&amp;Sélectionner une couleur...</translation>
    </message>
    <message>
        <source>&amp;Add Current Color...</source>
        <translation>&amp;Ajouter la couleur actuelle...</translation>
    </message>
    <message>
        <source>&amp;Modify &amp;List...</source>
        <extracomment>The caption marks two letters; the first one is the menu entry&apos;s access key.</extracomment>
        <translation>&amp;Modifier la &amp;liste...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Huebench Help...</source>
        <translation>&amp;Aide de Huebench...</translation>
    </message>
    <message>
        <source>Using H&amp;elp...</source>
        <translation>&amp;Utiliser l&apos;aide...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Generate Preview</source>
        <translation>Générer l&apos;aperçu</translation>
    </message>
    <message>
        <source>View HTML Code</source>
        <translation>Afficher le code HTML</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Sélectionner une couleur</translation>
    </message>
    <message>
        <source>Add Current Color</source>
        <translation>Ajouter la couleur actuelle</translation>
    </message>
    <message>
        <source>Modify List</source>
        <translation>Modifier la liste</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>The Edit menu&apos;s entry when there is a step to undo: %1 names it, as &quot;Delete &quot;Sea green&quot;&quot;.</extracomment>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>The Edit menu&apos;s entry when there is a step to redo: %1 names it, as &quot;Import of 448 Colors&quot;.</extracomment>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Import Colors...</source>
        <translation>&amp;Importer des couleurs...</translation>
    </message>
    <message>
        <source>&amp;Export List...</source>
        <translation>E&amp;xporter la liste...</translation>
    </message>
    <message>
        <source>Rece&amp;nt Colors</source>
        <translation>Couleurs réce&amp;ntes</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>Import Page &amp;Theme...</source>
        <translation>Importer le &amp;thème de la page...</translation>
    </message>
    <message>
        <source>Export Page T&amp;heme...</source>
        <translation>Exporter le t&amp;hème de la page...</translation>
    </message>
</context>
<context>
    <name>PageColorsPanel</name>
    <message>
        <source>Web page preview</source>
        <translation>Aperçu de la page Web</translation>
    </message>
    <message>
        <source>&amp;Default colors</source>
        <translation>Par &amp;défaut</translation>
    </message>
    <message>
        <source>Click to set this color or to set the current color.</source>
        <translation>Cliquez pour définir cette couleur ou la couleur actuelle.</translation>
    </message>
    <message>
        <source>Changes the color settings to their default values.</source>
        <translation>Rétablit les couleurs de la page à leurs valeurs par défaut.</translation>
    </message>
    <message>
        <source>Drop on Swatch</source>
        <extracomment>An undo step, as the Edit menu names it: &quot;Undo Drop on Swatch&quot;.</extracomment>
        <translation>Déposer sur une pastille</translation>
    </message>
    <message>
        <source>Store in Swatch</source>
        <extracomment>An undo step, as the Edit menu names it: &quot;Undo Store in Swatch&quot;.</extracomment>
        <translation>Ranger dans une pastille</translation>
    </message>
    <message>
        <source>Default Colors</source>
        <extracomment>An undo step, as the Edit menu names it: &quot;Undo Default Colors&quot;.</extracomment>
        <translation>Couleurs par défaut</translation>
    </message>
    <message>
        <source>Light scheme</source>
        <translation>Mode clair</translation>
    </message>
    <message>
        <source>Dark scheme</source>
        <translation>Mode sombre</translation>
    </message>
</context>
<context>
    <name>PageContrast</name>
    <message>
        <source>Lowest contrast: %1, %2</source>
        <extracomment>The background swatch&apos;s note: %1 is the role it contrasts least with (&quot;Active link&quot;), %2 its verdict (&quot;2.4:1, fails AA&quot;).</extracomment>
        <translation>Contraste le plus faible&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>Contrast with the background: %1</source>
        <extracomment>A foreground swatch&apos;s note: %1 is its verdict, &quot;5.1:1, passes AA, fails AAA&quot;.</extracomment>
        <translation>Contraste avec l&apos;arrière-plan&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PagePreview</name>
    <message>
        <source>Page Preview</source>
        <translation>Aperçu de la page</translation>
    </message>
    <message>
        <source>&amp;Seen as:</source>
        <translation>&amp;Vu avec&#xa0;:</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>Vision normale</translation>
    </message>
    <message>
        <source>Protanopia (no red cones)</source>
        <translation>Protanopie (sans cônes rouges)</translation>
    </message>
    <message>
        <source>Deuteranopia (no green cones)</source>
        <translation>Deutéranopie (sans cônes verts)</translation>
    </message>
    <message>
        <source>Tritanopia (no blue cones)</source>
        <translation>Tritanopie (sans cônes bleus)</translation>
    </message>
    <message>
        <source>Achromatopsia (no color)</source>
        <translation>Achromatopsie (aucune couleur)</translation>
    </message>
    <message>
        <source>Sample page</source>
        <translation>Page d&apos;exemple</translation>
    </message>
    <message>
        <source>Suggest</source>
        <extracomment>An undo step, as the Edit menu names it: &quot;Undo Suggest&quot;.</extracomment>
        <translation>Suggérer</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche...</translation>
    </message>
    <message>
        <source>Protanomaly (weak red cones)</source>
        <translation>Protanomalie (cônes rouges faibles)</translation>
    </message>
    <message>
        <source>Deuteranomaly (weak green cones)</source>
        <translation>Deutéranomalie (cônes verts faibles)</translation>
    </message>
    <message>
        <source>Tritanomaly (weak blue cones)</source>
        <translation>Tritanomalie (cônes bleus faibles)</translation>
    </message>
    <message>
        <source>All readers</source>
        <translation>Tous les lecteurs</translation>
    </message>
    <message>
        <source>Se&amp;verity:</source>
        <translation>&amp;Gravité&#xa0;:</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A severity of a colour-vision deficiency, %1 in percent.</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>S&amp;cheme:</source>
        <translation>&amp;Mode&#xa0;:</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>&amp;Target:</source>
        <translation>&amp;Cible&#xa0;:</translation>
    </message>
    <message>
        <source>AA, 4.5:1</source>
        <translation>AA, 4,5:1</translation>
    </message>
    <message>
        <source>AAA, 7:1</source>
        <translation>AAA, 7:1</translation>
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
        <translation>&amp;Pour&#xa0;:</translation>
    </message>
    <message>
        <source>The reader shown</source>
        <translation>Le lecteur affiché</translation>
    </message>
    <message>
        <source>&amp;Fix All</source>
        <translation>&amp;Tout corriger</translation>
    </message>
    <message>
        <source>%1 · Fix All found no color that passes all of this role&apos;s rows.</source>
        <extracomment>A row of the Page Preview after Fix All: %1 is the row as it reads, the sentence after it why its colour was left as it is.</extracomment>
        <translation>%1 · Tout corriger n&apos;a trouvé aucune couleur conforme à toutes les lignes de ce rôle.</translation>
    </message>
    <message>
        <source>Fixing...</source>
        <translation>Correction...</translation>
    </message>
    <message>
        <source>Fix All</source>
        <extracomment>An undo step, as the Edit menu names it: &quot;Undo Fix All&quot;.</extracomment>
        <translation>Tout corriger</translation>
    </message>
</context>
<context>
    <name>PageReadability</name>
    <message>
        <source>%1: %2 · APCA Lc %3</source>
        <extracomment>A row of the Page Preview: %1 is the role (&quot;Visited link&quot;), %2 its verdict (&quot;6.0:1, passes AA, fails AAA&quot;), %3 its APCA lightness contrast, a whole number.</extracomment>
        <translation>%1&#xa0;: %2 · APCA Lc %3</translation>
    </message>
    <message>
        <source>protanomaly (%1 %)</source>
        <extracomment>A reader in part colour-blind, %1 the severity in percent: &quot;deuteranomaly (60 %)&quot;.</extracomment>
        <translation>protanomalie (%1&#xa0;%)</translation>
    </message>
    <message>
        <source>deuteranomaly (%1 %)</source>
        <translation>deutéranomalie (%1&#xa0;%)</translation>
    </message>
    <message>
        <source>tritanomaly (%1 %)</source>
        <translation>tritanomalie (%1&#xa0;%)</translation>
    </message>
    <message>
        <source>normal vision</source>
        <translation>vision normale</translation>
    </message>
    <message>
        <source>protanopia</source>
        <translation>protanopie</translation>
    </message>
    <message>
        <source>deuteranopia</source>
        <translation>deutéranopie</translation>
    </message>
    <message>
        <source>tritanopia</source>
        <translation>tritanopie</translation>
    </message>
    <message>
        <source>achromatopsia</source>
        <translation>achromatopsie</translation>
    </message>
    <message>
        <source>%1: %2 · APCA Lc %3 for %4</source>
        <extracomment>A row of the Page Preview for all readers: %1 is the role, %2 its lowest ratio with its reader and verdict (&quot;3.9:1 for deuteranomaly (90 %), fails AA&quot;), %3 its lowest APCA lightness contrast and %4 that one&apos;s reader.</extracomment>
        <translation>%1&#xa0;: %2 · APCA Lc %3 en %4</translation>
    </message>
    <message>
        <source>%1 against text: %2 (needed where links are told from text by color alone; the sample page underlines its links, which meets it)</source>
        <extracomment>A row of the Page Preview: %1 is the link&apos;s role (&quot;Visited link&quot;), %2 its ratio to the body text with its verdict (&quot;2.3:1, fails 3:1&quot;).</extracomment>
        <translation>%1 par rapport au texte&#xa0;: %2 (requis là où seule la couleur distingue les liens du texte&#xa0;; la page d&apos;exemple souligne ses liens, ce qui y satisfait)</translation>
    </message>
</context>
<context>
    <name>PageRoles</name>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Arrière-plan&#xa0;:</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Text color:</source>
        <translation>Texte&#xa0;:</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Suggest a text color</source>
        <translation>Suggérer une couleur de texte</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Link color:</source>
        <translation>Lien&#xa0;:</translation>
    </message>
    <message>
        <source>Link color</source>
        <translation>Couleur des liens</translation>
    </message>
    <message>
        <source>Suggest a link color</source>
        <translation>Suggérer une couleur de lien</translation>
    </message>
    <message>
        <source>Visited link</source>
        <translation>Lien visité</translation>
    </message>
    <message>
        <source>Visited link color:</source>
        <translation>Lien visité&#xa0;:</translation>
    </message>
    <message>
        <source>Visited link color</source>
        <translation>Couleur des liens visités</translation>
    </message>
    <message>
        <source>Suggest a visited link color</source>
        <translation>Suggérer une couleur de lien visité</translation>
    </message>
    <message>
        <source>Active link</source>
        <translation>Lien actif</translation>
    </message>
    <message>
        <source>Active link color:</source>
        <translation>Lien actif&#xa0;:</translation>
    </message>
    <message>
        <source>Active link color</source>
        <translation>Couleur des liens actifs</translation>
    </message>
    <message>
        <source>Suggest an active link color</source>
        <translation>Suggérer une couleur de lien actif</translation>
    </message>
    <message>
        <source>Searching for a text color that passes.</source>
        <translation>Recherche d&apos;une couleur de texte conforme.</translation>
    </message>
    <message>
        <source>Searching for a link color that passes.</source>
        <translation>Recherche d&apos;une couleur de lien conforme.</translation>
    </message>
    <message>
        <source>Searching for a visited link color that passes.</source>
        <translation>Recherche d&apos;une couleur de lien visité conforme.</translation>
    </message>
    <message>
        <source>Searching for an active link color that passes.</source>
        <translation>Recherche d&apos;une couleur de lien actif conforme.</translation>
    </message>
</context>
<context>
    <name>PaletteCommands</name>
    <message>
        <source>GIMP Palette</source>
        <translation>Palette GIMP</translation>
    </message>
    <message>
        <source>CSS Custom Properties</source>
        <translation>Propriétés personnalisées CSS</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) were changed to fit the format.</source>
        <translation>
            <numerusform>%n nom a été modifié pour convenir au format.</numerusform>
            <numerusform>%n noms ont été modifiés pour convenir au format.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n color(s) to %1.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n couleur exportée vers %1.</numerusform>
            <numerusform>%n couleurs exportées vers %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s) were left out because their values are not six hex digits.</source>
        <translation>
            <numerusform>%n entrée a été omise, car sa valeur n&apos;est pas faite de six chiffres hexadécimaux.</numerusform>
            <numerusform>%n entrées ont été omises, car leurs valeurs ne sont pas faites de six chiffres hexadécimaux.</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not export to %1: it is the color list itself.</source>
        <translation>Impossible d&apos;exporter vers %1&#xa0;: c&apos;est la liste des couleurs elle-même.</translation>
    </message>
    <message>
        <source>Could not export to %1: it is a file Huebench keeps for itself.</source>
        <translation>Impossible d&apos;exporter vers %1&#xa0;: c&apos;est un fichier que Huebench réserve à son propre usage.</translation>
    </message>
    <message>
        <source>Import Colors</source>
        <translation>Importer des couleurs</translation>
    </message>
    <message>
        <source>All Palettes</source>
        <translation>Toutes les palettes</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read, in a few words (&quot;it is a folder&quot;).</extracomment>
        <translation>Impossible de lire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>No colors found in %1.</source>
        <translation>Aucune couleur trouvée dans %1.</translation>
    </message>
    <message>
        <source>%1 has more colors than the list has room for; the list has room for %2 more.</source>
        <translation>%1 contient plus de couleurs que la liste ne peut en recevoir&#xa0;; la liste peut encore en recevoir %2.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n color(s) from %1.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>
            <numerusform>%n couleur importée depuis %1.</numerusform>
            <numerusform>%n couleurs importées depuis %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Exporter la liste</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
    <message>
        <source>Could not export the color list to %1: %2.</source>
        <translation>Impossible d&apos;exporter la liste des couleurs vers %1&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Import of %n Colors</source>
        <extracomment>The undo step of an import.</extracomment>
        <translation>
            <numerusform>Importation de %n couleur</numerusform>
            <numerusform>Importation de %n couleurs</numerusform>
        </translation>
    </message>
    <message>
        <source>Design Tokens</source>
        <translation>Design Tokens</translation>
    </message>
    <message>
        <source>Could not import %1: its name does not end in .gpl, .css, .txt, .json or .tokens.</source>
        <translation>Impossible d&apos;importer %1&#xa0;: son nom ne se termine pas par .gpl, .css, .txt, .json ou .tokens.</translation>
    </message>
</context>
<context>
    <name>PicForm</name>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Images bitmap</translation>
    </message>
    <message>
        <source>JPEG Images</source>
        <translation>Images JPEG</translation>
    </message>
    <message>
        <source>GIF Images</source>
        <translation>Images GIF</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Icônes</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Click on a point in the image to determine and display its color value.</source>
        <translation>Cliquez sur un point de l&apos;image pour en déterminer et afficher la couleur.</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>Picture view</source>
        <translation>Vue de l&apos;image</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Scroll across</source>
        <translation>Défilement horizontal</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Défilement vertical</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur&#xa0;:</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Horizontal&#xa0;:</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Vertical&#xa0;:</translation>
    </message>
    <message>
        <source>Picture width</source>
        <translation>Largeur de l&apos;image</translation>
    </message>
    <message>
        <source>Picture height</source>
        <translation>Hauteur de l&apos;image</translation>
    </message>
    <message>
        <source>Pointer across</source>
        <translation>Position horizontale du pointeur</translation>
    </message>
    <message>
        <source>Pointer down</source>
        <translation>Position verticale du pointeur</translation>
    </message>
    <message>
        <source>Open Picture</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>PickCommand</name>
    <message>
        <source>Could not pick a color: there is no graphical session (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Impossible de prélever une couleur&#xa0;: il n&apos;y a pas de session graphique (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini).</translation>
    </message>
    <message>
        <source>Could not pick a color: this session offers no way to pick one (it needs X11, or a desktop portal with a color picker).</source>
        <translation>Impossible de prélever une couleur&#xa0;: cette session n&apos;offre aucun moyen d&apos;en prélever une (il faut X11, ou un portail de bureau doté d&apos;un sélecteur de couleur).</translation>
    </message>
    <message>
        <source>Could not read the color from the screen.</source>
        <translation>Impossible de lire la couleur à l&apos;écran.</translation>
    </message>
</context>
<context>
    <name>PreviewCommands</name>
    <message>
        <source>Web Documents</source>
        <translation>Documents Web</translation>
    </message>
    <message>
        <source>Text Documents</source>
        <translation>Documents texte</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Generate Preview</source>
        <translation>Générer l&apos;aperçu</translation>
    </message>
</context>
<context>
    <name>PreviewFile</name>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>Impossible d&apos;enregistrer %1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>SaveMessages</name>
    <message>
        <source>Could not save the color list to %1: %2.</source>
        <extracomment>%1 is the colours file&apos;s path, %2 why, in a few words (&quot;the disk is full&quot;).</extracomment>
        <translation>Impossible d&apos;enregistrer la liste des couleurs dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not read the color list from %1: %2.</source>
        <translation>Impossible de lire la liste des couleurs depuis %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The color list was changed by another program. It has been reloaded; please try again.</source>
        <translation>La liste des couleurs a été modifiée par un autre programme. Elle a été rechargée&#xa0;; veuillez réessayer.</translation>
    </message>
    <message>
        <source>The color list in %1 holds more than %2 colors; Huebench shows the first %2 and will not change the file.</source>
        <translation>La liste des couleurs de %1 contient plus de %2 couleurs&#xa0;; Huebench affiche les %2 premières et ne modifiera pas le fichier.</translation>
    </message>
    <message>
        <source>The color list is full: it holds %1 colors.</source>
        <translation>La liste des couleurs est pleine&#xa0;: elle contient %1 couleurs.</translation>
    </message>
    <message>
        <source>A color name cannot hold a double quote (&quot;) or a line break. Please choose another name.</source>
        <translation>Un nom de couleur ne peut contenir ni guillemet droit (&quot;) ni saut de ligne. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>The Hex field holds a double quote (&quot;), which the color list cannot store.</source>
        <translation>Le champ Hex contient un guillemet droit (&quot;), que la liste des couleurs ne peut pas enregistrer.</translation>
    </message>
</context>
<context>
    <name>StatusHints</name>
    <message>
        <source>Ready.</source>
        <translation>Prêt.</translation>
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
        <translation>Exporter le thème de la page</translation>
    </message>
    <message>
        <source>CSS Style Sheet</source>
        <translation>Feuille de style CSS</translation>
    </message>
    <message>
        <source>Could not export the page theme to %1: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be written, in a few words (&quot;the disk is full&quot;).</extracomment>
        <translation>Impossible d&apos;exporter le thème de la page vers %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Exported the page theme to %1.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Thème de la page exporté vers %1.</translation>
    </message>
    <message>
        <source>Import Page Theme</source>
        <translation>Importer le thème de la page</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>ce fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>Could not read %1: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be read, in a few words (&quot;it is a folder&quot;).</extracomment>
        <translation>Impossible de lire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not import %1: it holds no page theme.</source>
        <translation>Impossible d&apos;importer %1&#xa0;: il ne contient aucun thème de page.</translation>
    </message>
    <message numerus="yes">
        <source>%1 gives %n of the ten page colors; the others stay as they were.</source>
        <extracomment>%1 is the file&apos;s name; the page theme has ten colors, five for each color scheme.</extracomment>
        <translation>
            <numerusform>%1 fournit %n des dix couleurs de la page&#xa0;; les autres restent inchangées.</numerusform>
            <numerusform>%1 fournit %n des dix couleurs de la page&#xa0;; les autres restent inchangées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported the page theme from %1.</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Thème de la page importé depuis %1.</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>sa taille dépasse %1 Mo</translation>
    </message>
    <message>
        <source>it is a link to a file that does not exist</source>
        <translation>c&apos;est un lien vers un fichier qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk reported an error</source>
        <translation>le disque a signalé une erreur</translation>
    </message>
    <message>
        <source>the file could not be created</source>
        <translation>le fichier n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>the file could not be replaced</source>
        <translation>le fichier n&apos;a pas pu être remplacé</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Huebench needs a display of 16 bits or more per pixel.</source>
        <translation>Huebench a besoin d&apos;un affichage d&apos;au moins 16 bits par pixel.</translation>
    </message>
</context>
</TS>
