<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Dialog</name>
    <message>
        <source>TargetX</source>
        <translation>Ziel X</translation>
    </message>
    <message>
        <source>TargetY</source>
        <translation>Ziel Y</translation>
    </message>
    <message>
        <source>Referrer</source>
        <translation>Referenzname</translation>
    </message>
    <message>
        <source>CMD 1</source>
        <translation>BEF 1</translation>
    </message>
    <message>
        <source>CMD 2</source>
        <translation>BEF 2</translation>
    </message>
    <message>
        <source>not used</source>
        <translation>nicht benutzt</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>The command this action slot runs. set_floor, set_stone, set_item and set_actor place the target at (X, Y); kill_stone removes the stone at (X, Y); vexlor.SendMessage sends a message to a named object.</source>
        <translation>Der Befehl, den dieser Aktionsplatz ausführt. set_floor, set_stone, set_item und set_actor setzen das Ziel auf (X, Y); kill_stone entfernt den Stein auf (X, Y); vexlor.SendMessage schickt einem benannten Objekt eine Nachricht.</translation>
    </message>
    <message>
        <source>Lays the row out for its command: what the target list offers and what the parameters mean.</source>
        <translation>Richtet die Zeile nach ihrem Befehl ein: was die Zielliste anbietet und was die Parameter bedeuten.</translation>
    </message>
    <message>
        <source>The object the command places, or the named object vexlor.SendMessage sends to; kill_stone uses none.</source>
        <translation>Das Objekt, das der Befehl setzt, oder das benannte Objekt, an das vexlor.SendMessage schickt; kill_stone braucht keines.</translation>
    </message>
    <message>
        <source>X of the cell for set_ and kill_stone; the message (open, close, on, off, ...) for vexlor.SendMessage.</source>
        <translation>X der Zelle für set_ und kill_stone; die Nachricht (open, close, on, off, ...) für vexlor.SendMessage.</translation>
    </message>
    <message>
        <source>Y of the cell for set_ and kill_stone; the message&apos;s argument for vexlor.SendMessage.</source>
        <translation>Y der Zelle für set_ und kill_stone; das Argument der Nachricht für vexlor.SendMessage.</translation>
    </message>
    <message>
        <source>Which of the set&apos;s 8 action slots the row shows. A hit runs the set&apos;s slots in order, from 0 to 7.</source>
        <translation>Welchen der 8 Aktionsplätze des Satzes die Zeile zeigt. Ein Treffer führt die Plätze des Satzes der Reihe nach aus, von 0 bis 7.</translation>
    </message>
    <message>
        <source>Rubberband</source>
        <translation>Gummiband</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>&lt;not set&gt;</source>
        <translation>&lt;nicht gesetzt&gt;</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beide</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Floors</source>
        <translation>Böden</translation>
    </message>
    <message>
        <source>Stones</source>
        <translation>Steine</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Actors</source>
        <translation>Akteure</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Level Size</source>
        <translation>Levelgröße</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Level Check</source>
        <translation>Levelprüfung</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>The level&apos;s name, written into the level file and the pack index.</source>
        <translation>Der Name des Levels, wie er in die Leveldatei und den Paketindex geschrieben wird.</translation>
    </message>
    <message>
        <source>The level&apos;s author, written into the level file and the pack index.</source>
        <translation>Der Autor des Levels, wie er in die Leveldatei und den Paketindex geschrieben wird.</translation>
    </message>
    <message>
        <source>The object groups; a double click shows a group in the palette.</source>
        <translation>Die Objektgruppen; ein Doppelklick zeigt eine Gruppe in der Palette.</translation>
    </message>
    <message>
        <source>The next click on the map replaces every cell of the same object with the current item.</source>
        <translation>Der nächste Klick auf die Karte ersetzt jede Zelle mit demselben Objekt durch das aktuelle Objekt.</translation>
    </message>
    <message>
        <source>The game shuffles the order of the oxyd stones&apos; colours.</source>
        <translation>Das Spiel mischt die Reihenfolge der Farben der Oxyd-Steine.</translation>
    </message>
    <message>
        <source>The game resets the level when a marble dies.</source>
        <translation>Das Spiel setzt den Level zurück, wenn eine Murmel stirbt.</translation>
    </message>
    <message>
        <source>The constant force pulling every marble sideways (negative: to the left).</source>
        <translation>Die konstante Kraft, die jede Murmel seitwärts zieht (negativ: nach links).</translation>
    </message>
    <message>
        <source>The constant force pulling every marble up or down (negative: up).</source>
        <translation>Die konstante Kraft, die jede Murmel nach oben oder unten zieht (negativ: nach oben).</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Mini Map</source>
        <translation>Minikarte</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>No problems found.</source>
        <translation>Keine Probleme gefunden.</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>1st Hit action slot</source>
        <translation>1. Treffer: Aktionsplatz</translation>
    </message>
    <message>
        <source>1st Hit command</source>
        <translation>1. Treffer: Befehl</translation>
    </message>
    <message>
        <source>1st Hit parameter 1</source>
        <translation>1. Treffer: Parameter 1</translation>
    </message>
    <message>
        <source>1st Hit parameter 2</source>
        <translation>1. Treffer: Parameter 2</translation>
    </message>
    <message>
        <source>1st Hit set FN</source>
        <translation>1. Treffer: set FN</translation>
    </message>
    <message>
        <source>1st Hit slot number</source>
        <translation>1. Treffer: Platznummer</translation>
    </message>
    <message>
        <source>1st Hit target</source>
        <translation>1. Treffer: Ziel</translation>
    </message>
    <message>
        <source>1st Hit:</source>
        <translation>1. Treffer:</translation>
    </message>
    <message>
        <source>1x1</source>
        <translation>1x1</translation>
    </message>
    <message>
        <source>1x2</source>
        <translation>1x2</translation>
    </message>
    <message>
        <source>1x3</source>
        <translation>1x3</translation>
    </message>
    <message>
        <source>2nd Hit action slot</source>
        <translation>2. Treffer: Aktionsplatz</translation>
    </message>
    <message>
        <source>2nd Hit command</source>
        <translation>2. Treffer: Befehl</translation>
    </message>
    <message>
        <source>2nd Hit parameter 1</source>
        <translation>2. Treffer: Parameter 1</translation>
    </message>
    <message>
        <source>2nd Hit parameter 2</source>
        <translation>2. Treffer: Parameter 2</translation>
    </message>
    <message>
        <source>2nd Hit set FN</source>
        <translation>2. Treffer: set FN</translation>
    </message>
    <message>
        <source>2nd Hit slot number</source>
        <translation>2. Treffer: Platznummer</translation>
    </message>
    <message>
        <source>2nd Hit target</source>
        <translation>2. Treffer: Ziel</translation>
    </message>
    <message>
        <source>2nd Hit:</source>
        <translation>2. Treffer:</translation>
    </message>
    <message>
        <source>2x1</source>
        <translation>2x1</translation>
    </message>
    <message>
        <source>2x2</source>
        <translation>2x2</translation>
    </message>
    <message>
        <source>2x3</source>
        <translation>2x3</translation>
    </message>
    <message>
        <source>3rd Hit action slot</source>
        <translation>3. Treffer: Aktionsplatz</translation>
    </message>
    <message>
        <source>3rd Hit command</source>
        <translation>3. Treffer: Befehl</translation>
    </message>
    <message>
        <source>3rd Hit parameter 1</source>
        <translation>3. Treffer: Parameter 1</translation>
    </message>
    <message>
        <source>3rd Hit parameter 2</source>
        <translation>3. Treffer: Parameter 2</translation>
    </message>
    <message>
        <source>3rd Hit set FN</source>
        <translation>3. Treffer: set FN</translation>
    </message>
    <message>
        <source>3rd Hit slot number</source>
        <translation>3. Treffer: Platznummer</translation>
    </message>
    <message>
        <source>3rd Hit target</source>
        <translation>3. Treffer: Ziel</translation>
    </message>
    <message>
        <source>3rd Hit:</source>
        <translation>3. Treffer:</translation>
    </message>
    <message>
        <source>3x1</source>
        <translation>3x1</translation>
    </message>
    <message>
        <source>3x2</source>
        <translation>3x2</translation>
    </message>
    <message>
        <source>3x3</source>
        <translation>3x3</translation>
    </message>
    <message>
        <source>4th Hit action slot</source>
        <translation>4. Treffer: Aktionsplatz</translation>
    </message>
    <message>
        <source>4th Hit command</source>
        <translation>4. Treffer: Befehl</translation>
    </message>
    <message>
        <source>4th Hit parameter 1</source>
        <translation>4. Treffer: Parameter 1</translation>
    </message>
    <message>
        <source>4th Hit parameter 2</source>
        <translation>4. Treffer: Parameter 2</translation>
    </message>
    <message>
        <source>4th Hit set FN</source>
        <translation>4. Treffer: set FN</translation>
    </message>
    <message>
        <source>4th Hit slot number</source>
        <translation>4. Treffer: Platznummer</translation>
    </message>
    <message>
        <source>4th Hit target</source>
        <translation>4. Treffer: Ziel</translation>
    </message>
    <message>
        <source>4th Hit:</source>
        <translation>4. Treffer:</translation>
    </message>
    <message>
        <source>A function consists of up to 4 sets, each set has up to 8 commands. For a 4-way switch the sets refer to the hit-order and thus, the pointer&apos;s direction (E-S-W-N). For </source>
        <translation>Eine Funktion besteht aus bis zu 4 Sätzen, jeder Satz hat bis zu 8 Befehle. Bei einem Vierwegeschalter stehen die Sätze für die Reihenfolge der Treffer und damit für die Richtung des Zeigers (O-S-W-N). In </translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Action Slots</source>
        <translation>Aktionsplätze</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Basics</source>
        <translation>Grundlagen</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Checker</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Connections start with an ACTOR and end with another ACTOR or a STONE.</source>
        <translation>Verbindungen führen von einem AKTEUR zu einem AKTEUR oder STEIN.</translation>
    </message>
    <message>
        <source>Constant Force</source>
        <translation>Konstante Kraft</translation>
    </message>
    <message>
        <source>Constant Force X</source>
        <translation>Konstante Kraft X</translation>
    </message>
    <message>
        <source>Constant Force Y</source>
        <translation>Konstante Kraft Y</translation>
    </message>
    <message>
        <source>Controlled by</source>
        <translation>Gesteuert von</translation>
    </message>
    <message>
        <source>Current Item</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Current Mode</source>
        <translation>Aktueller Modus</translation>
    </message>
    <message>
        <source>Current mode:</source>
        <translation>Aktueller Modus:</translation>
    </message>
    <message>
        <source>Default on</source>
        <translation>Anfangs an</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Flavor</source>
        <translation>Sorte</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Force</source>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Function Referrer</source>
        <translation>Funktionsreferenz</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <source>Invisible</source>
        <translation>Versteckt</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Loading Graphics ... stand by.</source>
        <translation>Grafiken werden geladen ... bitte warten.</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Endlos</translation>
    </message>
    <message>
        <source>Map Area</source>
        <translation>Kartenbereich</translation>
    </message>
    <message>
        <source>Map Horizontal</source>
        <translation>Karte waagerecht</translation>
    </message>
    <message>
        <source>Map Name</source>
        <translation>Kartenname</translation>
    </message>
    <message>
        <source>Map Vertical</source>
        <translation>Karte senkrecht</translation>
    </message>
    <message>
        <source>Mouse Force</source>
        <translation>Mauskraft</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>No properties available.</source>
        <translation>Keine Eigenschaften vorhanden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Besitzer</translation>
    </message>
    <message>
        <source>Oxyd Stone </source>
        <translation>Oxyd-Stein </translation>
    </message>
    <message>
        <source>Param 1</source>
        <translation>Param. 1</translation>
    </message>
    <message>
        <source>Param 2</source>
        <translation>Param. 2</translation>
    </message>
    <message>
        <source>Pointer Column</source>
        <translation>Zeigerspalte</translation>
    </message>
    <message>
        <source>Pointer Row</source>
        <translation>Zeigerzeile</translation>
    </message>
    <message>
        <source>Quarrion</source>
        <translation>Quarrion</translation>
    </message>
    <message>
        <source>Quarrion 1.0</source>
        <translation>Quarrion 1.0</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Reichweite</translation>
    </message>
    <message>
        <source>Reappear Coordinates</source>
        <translation>Koordinaten des Wiederauftauchens</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>Remove single</source>
        <translation>Einzeln entfernen</translation>
    </message>
    <message>
        <source>Reset map after marble death</source>
        <translation>Bei Murmeltod neu starten</translation>
    </message>
    <message>
        <source>Rising up</source>
        <translation>Hochgeklappt</translation>
    </message>
    <message>
        <source>Rubber Band Place</source>
        <translation>Platz der Gummibänder</translation>
    </message>
    <message>
        <source>Rubber bands</source>
        <translation>Gummibänder</translation>
    </message>
    <message>
        <source>Rubberband options</source>
        <translation>Gummiband-Optionen</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Shuffle order of Oxyd stones</source>
        <translation>Oxyd-Reihenfolge mischen</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Target X</source>
        <translation>Ziel X</translation>
    </message>
    <message>
        <source>Target Y</source>
        <translation>Ziel Y</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>This function is global. Refer to it with CALLBACK action.</source>
        <translation>Diese Funktion ist global. Verweise auf sie mit der Aktion CALLBACK.</translation>
    </message>
    <message>
        <source>Timer options</source>
        <translation>Zeitgeber-Optionen</translation>
    </message>
    <message>
        <source>Toggle Rubberband Mode</source>
        <translation>Gummibandmodus umschalten</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Vexlor Function</source>
        <translation>Vexlor-Funktion</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>each set, up to 8 commands run  in a sequence.  So you can have a switch build a nice row of stones or open/close some doors or bridges and finally fire up the laser!!</source>
        <translation>jedem Satz laufen bis zu 8 Befehle nacheinander ab. So kann ein Schalter eine schöne Reihe Steine bauen oder Türen und Brücken öffnen und schließen und zum Schluss den Laser zünden!</translation>
    </message>
    <message>
        <source>set FN</source>
        <translation>set FN</translation>
    </message>
    <message>
        <source>up</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>down</source>
        <translation>runter</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Map Tools</source>
        <translation>Kartenwerkzeuge</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Open LUA file</source>
        <translation>LUA-Datei ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save LUA to map &amp;pack</source>
        <translation>In Karten&amp;paket speichern</translation>
    </message>
    <message>
        <source>&amp;Reset Map</source>
        <translation>&amp;Karte zurücksetzen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ends the editor, asking first when the level has changes.</source>
        <translation>Beendet den Editor und fragt vorher, wenn der Level Änderungen hat.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last step</source>
        <translation>Den letzten Schritt rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Redo the step undone last</source>
        <translation>Den zuletzt rückgängig gemachten Schritt wiederholen</translation>
    </message>
    <message>
        <source>All &amp;Floors</source>
        <translation>Alle &amp;Böden</translation>
    </message>
    <message>
        <source>Shows every floor in the palette.</source>
        <translation>Zeigt alle Böden in der Palette.</translation>
    </message>
    <message>
        <source>All &amp;Stones</source>
        <translation>Alle &amp;Steine</translation>
    </message>
    <message>
        <source>Shows every stone in the palette.</source>
        <translation>Zeigt alle Steine in der Palette.</translation>
    </message>
    <message>
        <source>All &amp;Items</source>
        <translation>Alle &amp;Items</translation>
    </message>
    <message>
        <source>Shows every item in the palette.</source>
        <translation>Zeigt alle Items in der Palette.</translation>
    </message>
    <message>
        <source>All &amp;Actors</source>
        <translation>Alle &amp;Akteure</translation>
    </message>
    <message>
        <source>Shows every actor in the palette.</source>
        <translation>Zeigt alle Akteure in der Palette.</translation>
    </message>
    <message>
        <source>&amp;Rubberband</source>
        <translation>G&amp;ummiband</translation>
    </message>
    <message>
        <source>Ties actors together or to stones with two clicks on the map.</source>
        <translation>Verbindet Akteure miteinander oder mit Steinen, mit zwei Klicks auf die Karte.</translation>
    </message>
    <message>
        <source>&amp;Log Window</source>
        <translation>&amp;Protokollfenster</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>&amp;Gitter zeigen</translation>
    </message>
    <message>
        <source>&amp;Check Level</source>
        <translation>&amp;Level prüfen</translation>
    </message>
    <message>
        <source>&amp;New from Template</source>
        <translation>&amp;Neu aus Vorlage</translation>
    </message>
    <message>
        <source>&amp;Save as Template</source>
        <translation>Als Vorlage &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;1 1x1</source>
        <translation>&amp;1 1x1</translation>
    </message>
    <message>
        <source>Makes the level 20 x 13 cells.</source>
        <translation>Macht den Level 20 x 13 Zellen groß.</translation>
    </message>
    <message>
        <source>&amp;2 1x2</source>
        <translation>&amp;2 1x2</translation>
    </message>
    <message>
        <source>Makes the level 20 x 25 cells.</source>
        <translation>Macht den Level 20 x 25 Zellen groß.</translation>
    </message>
    <message>
        <source>&amp;3 1x3</source>
        <translation>&amp;3 1x3</translation>
    </message>
    <message>
        <source>Makes the level 20 x 37 cells.</source>
        <translation>Macht den Level 20 x 37 Zellen groß.</translation>
    </message>
    <message>
        <source>&amp;4 2x1</source>
        <translation>&amp;4 2x1</translation>
    </message>
    <message>
        <source>Makes the level 39 x 13 cells.</source>
        <translation>Macht den Level 39 x 13 Zellen groß.</translation>
    </message>
    <message>
        <source>&amp;5 2x2</source>
        <translation>&amp;5 2x2</translation>
    </message>
    <message>
        <source>Makes the level 39 x 25 cells.</source>
        <translation>Macht den Level 39 x 25 Zellen groß.</translation>
    </message>
    <message>
        <source>&amp;6 2x3</source>
        <translation>&amp;6 2x3</translation>
    </message>
    <message>
        <source>Makes the level 39 x 37 cells.</source>
        <translation>Macht den Level 39 x 37 Zellen groß.</translation>
    </message>
    <message>
        <source>&amp;7 3x1</source>
        <translation>&amp;7 3x1</translation>
    </message>
    <message>
        <source>Makes the level 58 x 13 cells.</source>
        <translation>Macht den Level 58 x 13 Zellen groß.</translation>
    </message>
    <message>
        <source>&amp;8 3x2</source>
        <translation>&amp;8 3x2</translation>
    </message>
    <message>
        <source>Makes the level 58 x 25 cells.</source>
        <translation>Macht den Level 58 x 25 Zellen groß.</translation>
    </message>
    <message>
        <source>&amp;9 3x3</source>
        <translation>&amp;9 3x3</translation>
    </message>
    <message>
        <source>Makes the level 58 x 37 cells.</source>
        <translation>Macht den Level 58 x 37 Zellen groß.</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About Quarrion</source>
        <translation>Ü&amp;ber Quarrion</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Draws the current item around the edge of the level.</source>
        <translation>Zieht das aktuelle Objekt rings um den Rand des Levels.</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Puts the current item on every cell of the grid.</source>
        <translation>Setzt das aktuelle Objekt auf jede Zelle des Gitters.</translation>
    </message>
    <message>
        <source>Checker</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Fills the whole grid with the two tiles picked with Ctrl in the palette, in turns.</source>
        <translation>Füllt das ganze Gitter im Wechsel mit den zwei Kacheln, die mit Strg in der Palette gewählt sind (Karomuster).</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Switches expert mode: every object gets the dialog with all fields.</source>
        <translation>Schaltet den Expertenmodus um: jedes Objekt bekommt den Dialog mit allen Feldern.</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klick</translation>
    </message>
    <message>
        <source>Put the current item into the cell (with Fill on: fill every cell of the layer that holds the same object)</source>
        <translation>Das aktuelle Objekt in die Zelle setzen (mit eingeschaltetem Füllen: jede Zelle der Ebene füllen, die dasselbe Objekt enthält)</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>Paint every cell the pointer passes over, as one step</source>
        <translation>Jede Zelle bemalen, über die der Zeiger fährt, als ein Schritt</translation>
    </message>
    <message>
        <source>Ctrl+Click</source>
        <translation>Strg+Klick</translation>
    </message>
    <message>
        <source>Erase the topmost object of the cell</source>
        <translation>Das oberste Objekt der Zelle löschen</translation>
    </message>
    <message>
        <source>Ctrl+Drag</source>
        <translation>Strg+Ziehen</translation>
    </message>
    <message>
        <source>Erase the topmost object of every cell the pointer passes over</source>
        <translation>Das oberste Objekt jeder Zelle löschen, über die der Zeiger fährt</translation>
    </message>
    <message>
        <source>Shift+Click</source>
        <translation>Umschalt+Klick</translation>
    </message>
    <message>
        <source>Make the cell&apos;s topmost object the current item</source>
        <translation>Das oberste Objekt der Zelle zum aktuellen Objekt machen</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Open the property dialog of the cell&apos;s topmost object</source>
        <translation>Den Eigenschaftendialog des obersten Objekts der Zelle öffnen</translation>
    </message>
    <message>
        <source>Ctrl+Right click</source>
        <translation>Strg+Rechtsklick</translation>
    </message>
    <message>
        <source>Open the property dialog of the current kind&apos;s object in the cell</source>
        <translation>Den Eigenschaftendialog des Objekts der aktuellen Art in der Zelle öffnen</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>Scroll the view up or down by one cell</source>
        <translation>Die Ansicht um eine Zelle nach oben oder unten rollen</translation>
    </message>
    <message>
        <source>Ctrl+Wheel</source>
        <translation>Strg+Mausrad</translation>
    </message>
    <message>
        <source>Scroll the view left or right by one cell</source>
        <translation>Die Ansicht um eine Zelle nach links oder rechts rollen</translation>
    </message>
    <message>
        <source>Click, click (Rubberband mode)</source>
        <translation>Klick, Klick (Gummibandmodus)</translation>
    </message>
    <message>
        <source>Tie the actor of the first cell to the actor or stone of the second</source>
        <translation>Den Akteur der ersten Zelle mit dem Akteur oder Stein der zweiten verbinden</translation>
    </message>
    <message>
        <source>Left, Right, Up, Down</source>
        <translation>Links, Rechts, Hoch, Runter</translation>
    </message>
    <message>
        <source>Page Up, Page Down</source>
        <translation>Bild auf, Bild ab</translation>
    </message>
    <message>
        <source>Home, End</source>
        <translation>Pos1, Ende</translation>
    </message>
    <message>
        <source>Make the tile the current item</source>
        <translation>Die Kachel zum aktuellen Objekt machen</translation>
    </message>
    <message>
        <source>Pick one more tile for Checker</source>
        <translation>Eine weitere Kachel für Karo wählen</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <source>Show the group&apos;s objects in the palette</source>
        <translation>Die Objekte der Gruppe in der Palette zeigen</translation>
    </message>
    <message>
        <source>Click or drag</source>
        <translation>Klicken oder ziehen</translation>
    </message>
    <message>
        <source>Move the view to that part of the level</source>
        <translation>Die Ansicht zu diesem Teil des Levels bewegen</translation>
    </message>
    <message>
        <source>Alt+letter</source>
        <translation>Alt+Buchstabe</translation>
    </message>
    <message>
        <source>Open the menu of the underlined letter</source>
        <translation>Das Menü des unterstrichenen Buchstabens öffnen</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Press the default button</source>
        <translation>Den Standardknopf drücken</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>Move to the next or previous control</source>
        <translation>Zum nächsten oder vorigen Bedienelement wechseln</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modus</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Templates</source>
        <translation>&amp;Vorlagen</translation>
    </message>
    <message>
        <source>Map &amp;Size</source>
        <translation>&amp;Kartengröße</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Main Window</source>
        <translation>Hauptfenster</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Mini Map</source>
        <translation>Minikarte</translation>
    </message>
    <message>
        <source>Menus</source>
        <translation>Menüs</translation>
    </message>
    <message>
        <source>Dialogs</source>
        <translation>Dialoge</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>%1 &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>%1 &amp;wiederholen</translation>
    </message>
    <message>
        <source>Recent &amp;Levels</source>
        <translation>&amp;Zuletzt bearbeitete Level</translation>
    </message>
    <message>
        <source>Expor&amp;t Level...</source>
        <translation>Level expor&amp;tieren...</translation>
    </message>
    <message>
        <source>Export the level through an export template</source>
        <translation>Den Level über eine Exportvorlage exportieren</translation>
    </message>
    <message>
        <source>Write for Lua &amp;5</source>
        <translation>Für Lua &amp;5 schreiben</translation>
    </message>
    <message>
        <source>Write levels in the Lua 5 form today&apos;s game runs</source>
        <translation>Level in der Lua-5-Form schreiben, die das heutige Spiel ausführt</translation>
    </message>
    <message>
        <source>Level &amp;Pack</source>
        <translation>Levelpa&amp;ket</translation>
    </message>
    <message>
        <source>Show the levels of a pack in their order</source>
        <translation>Die Level eines Pakets in ihrer Reihenfolge zeigen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Show the tiles at their own size (100 %)</source>
        <translation>Die Kacheln in ihrer eigenen Größe zeigen (100 %)</translation>
    </message>
    <message>
        <source>Move the cell cursor by one cell; the view follows</source>
        <translation>Den Zellcursor um eine Zelle bewegen; die Ansicht folgt</translation>
    </message>
    <message>
        <source>Move the cell cursor and the view by a page</source>
        <translation>Den Zellcursor und die Ansicht um eine Seite bewegen</translation>
    </message>
    <message>
        <source>Move the cell cursor to the level&apos;s first or last row</source>
        <translation>Den Zellcursor zur ersten oder letzten Zeile des Levels bewegen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Put the current item into the cursor&apos;s cell, as a click does</source>
        <translation>Das aktuelle Objekt in die Zelle des Cursors setzen, wie ein Klick</translation>
    </message>
    <message>
        <source>Ctrl+Space</source>
        <translation>Strg+Leertaste</translation>
    </message>
    <message>
        <source>Erase the topmost object of the cursor&apos;s cell</source>
        <translation>Das oberste Objekt der Zelle des Cursors löschen</translation>
    </message>
    <message>
        <source>Shift+Space</source>
        <translation>Umschalt+Leertaste</translation>
    </message>
    <message>
        <source>Make the cursor cell&apos;s topmost object the current item</source>
        <translation>Das oberste Objekt der Cursorzelle zum aktuellen Objekt machen</translation>
    </message>
    <message>
        <source>Menu, Shift+F10</source>
        <translation>Menütaste, Umschalt+F10</translation>
    </message>
    <message>
        <source>Open the property dialog of the cursor cell&apos;s topmost object</source>
        <translation>Den Eigenschaftendialog des obersten Objekts der Cursorzelle öffnen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Try Level</source>
        <translation>Level &amp;testen</translation>
    </message>
    <message>
        <source>Try the level&apos;s switches on a copy of it</source>
        <translation>Die Schalter des Levels an einer Kopie ausprobieren</translation>
    </message>
    <message>
        <source>Show &amp;Connections</source>
        <translation>&amp;Verbindungen zeigen</translation>
    </message>
    <message>
        <source>Show the lines from switches to what they act on</source>
        <translation>Die Linien von Schaltern zu dem zeigen, worauf sie wirken</translation>
    </message>
    <message>
        <source>Click (Try Level)</source>
        <translation>Klick (Level testen)</translation>
    </message>
    <message>
        <source>Run the next set of the switch&apos;s function on the copy of the level</source>
        <translation>Den nächsten Satz der Funktion des Schalters an der Kopie des Levels ausführen</translation>
    </message>
    <message>
        <source>Escape (Try Level)</source>
        <translation>Esc (Level testen)</translation>
    </message>
    <message>
        <source>Leave Try Level; the level is as it was</source>
        <translation>Level testen verlassen; der Level ist wie vorher</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut the selected cells</source>
        <translation>Die gewählten Zellen ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selected cells</source>
        <translation>Die gewählten Zellen kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste cells: a click places them, Escape ends</source>
        <translation>Zellen einfügen: ein Klick setzt sie, Esc beendet</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Empty the selected cells</source>
        <translation>Die gewählten Zellen leeren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles a&amp;uswählen</translation>
    </message>
    <message>
        <source>Select every cell of the level</source>
        <translation>Jede Zelle des Levels wählen</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Auswahl auf&amp;heben</translation>
    </message>
    <message>
        <source>Select no cell (Escape too)</source>
        <translation>Keine Zelle wählen (auch Esc)</translation>
    </message>
    <message>
        <source>Show &amp;Floors</source>
        <translation>&amp;Böden zeigen</translation>
    </message>
    <message>
        <source>Show the floors</source>
        <translation>Die Böden zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Stones</source>
        <translation>&amp;Steine zeigen</translation>
    </message>
    <message>
        <source>Show the stones</source>
        <translation>Die Steine zeigen</translation>
    </message>
    <message>
        <source>Show I&amp;tems</source>
        <translation>&amp;Items zeigen</translation>
    </message>
    <message>
        <source>Show the items</source>
        <translation>Die Items zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Actors</source>
        <translation>&amp;Akteure zeigen</translation>
    </message>
    <message>
        <source>Show the actors</source>
        <translation>Die Akteure zeigen</translation>
    </message>
    <message>
        <source>Actual Si&amp;ze</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Malen</translation>
    </message>
    <message>
        <source>Paint tool: a click places the current item</source>
        <translation>Malwerkzeug: ein Klick setzt das aktuelle Objekt</translation>
    </message>
    <message>
        <source>Paint: a click places the current item, Ctrl erases, Shift picks.</source>
        <translation>Malen: ein Klick setzt das aktuelle Objekt, Strg löscht, Umschalt übernimmt.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Select tool: drag a rectangle of cells</source>
        <translation>Auswahlwerkzeug: ein Rechteck von Zellen aufziehen</translation>
    </message>
    <message>
        <source>Select: drag a rectangle of cells; Shift adds, Ctrl takes away, a drag inside moves them.</source>
        <translation>Auswählen: ein Rechteck von Zellen aufziehen; Umschalt fügt hinzu, Strg nimmt weg, Ziehen innerhalb verschiebt sie.</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Rectangle tool: every cell of a dragged rectangle gets the current item</source>
        <translation>Rechteckwerkzeug: jede Zelle eines aufgezogenen Rechtecks bekommt das aktuelle Objekt</translation>
    </message>
    <message>
        <source>Rectangle: every cell of the dragged rectangle gets the current item.</source>
        <translation>Rechteck: jede Zelle des aufgezogenen Rechtecks bekommt das aktuelle Objekt.</translation>
    </message>
    <message>
        <source>Flood Fill</source>
        <translation>Flächenfüllung</translation>
    </message>
    <message>
        <source>Flood Fill tool: the connected cells like the clicked one get the current item</source>
        <translation>Flächenfüllung: die verbundenen Zellen wie die angeklickte bekommen das aktuelle Objekt</translation>
    </message>
    <message>
        <source>Flood Fill: the cells joined to the clicked one that hold the same object get the current item.</source>
        <translation>Flächenfüllung: die mit der angeklickten verbundenen Zellen, die dasselbe Objekt enthalten, bekommen das aktuelle Objekt.</translation>
    </message>
    <message>
        <source>&amp;Dock Tool Windows</source>
        <translation>Werkzeugfenster an&amp;docken</translation>
    </message>
    <message>
        <source>Dock the tool windows to the main window, or float them again</source>
        <translation>Die Werkzeugfenster am Hauptfenster andocken oder wieder frei schweben lassen</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>A function name may hold only letters, digits and _, and may not start with a digit.</source>
        <translation>Ein Funktionsname darf nur Buchstaben, Ziffern und _ enthalten und nicht mit einer Ziffer beginnen.</translation>
    </message>
    <message>
        <source>Vexlor Maps</source>
        <translation>Vexlor-Karten</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Vexlor Map-Packs</source>
        <translation>Vexlor-Kartenpakete</translation>
    </message>
    <message>
        <source>Enter a Function name under TARGET</source>
        <translation>Gib unter ZIEL einen Funktionsnamen ein</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>The level has changes that are not saved. Save them?</source>
        <translation>Der Level hat Änderungen, die nicht gespeichert sind. Speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>floor</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>actor</source>
        <translation>Akteur</translation>
    </message>
    <message>
        <source>item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>stone</source>
        <translation>Stein</translation>
    </message>
    <message>
        <source>No command in this slot</source>
        <translation>Kein Befehl auf diesem Platz</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keines</translation>
    </message>
    <message>
        <source>A level editor for Vexlor, the marble puzzle game whose levels are Lua scripts.</source>
        <translation>Ein Level-Editor für Vexlor, das Murmel-Knobelspiel, dessen Level Lua-Skripte sind.</translation>
    </message>
    <message>
        <source>a template name cannot hold control characters</source>
        <translation>ein Vorlagenname darf keine Steuerzeichen enthalten</translation>
    </message>
    <message>
        <source>could not read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>could not lock %1: %2</source>
        <translation>%1 konnte nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>could not change to %1: %2</source>
        <translation>konnte nicht nach %1 wechseln: %2</translation>
    </message>
    <message>
        <source>could not delete %1: %2</source>
        <translation>%1 konnte nicht gelöscht werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a level file.</source>
        <translation>%1 ist keine Leveldatei.</translation>
    </message>
    <message>
        <source>%1 line of %2 could not be used; see the log.</source>
        <translation>%1 Zeile von %2 war nicht verwendbar; siehe Protokoll.</translation>
    </message>
    <message>
        <source>%1 lines of %2 could not be used; see the log.</source>
        <translation>%1 Zeilen von %2 waren nicht verwendbar; siehe Protokoll.</translation>
    </message>
    <message>
        <source>%1 lines of %2 could not be used, and %3 more lines like these; see the log.</source>
        <translation>%1 Zeilen von %2 waren nicht verwendbar, und %3 weitere Zeilen dieser Art; siehe Protokoll.</translation>
    </message>
    <message>
        <source>%1 is gone; it was taken off the recent levels.</source>
        <translation>%1 ist nicht mehr da; die Datei wurde aus den zuletzt bearbeiteten Leveln entfernt.</translation>
    </message>
    <message>
        <source>No tile pictures were found, so the palette is empty. Quarrion looked in:
%1
%2</source>
        <translation>Es wurden keine Kachelbilder gefunden, deshalb ist die Palette leer. Quarrion hat gesucht in:
%1
%2</translation>
    </message>
    <message>
        <source>The pack already holds a level in %1 (map &quot;%2&quot; by %3). Replace it?</source>
        <translation>Das Paket enthält schon einen Level in %1 (Karte „%2“ von %3). Ersetzen?</translation>
    </message>
    <message>
        <source>Quarrion did not end normally while editing &quot;%1&quot; (%2, changed %3). Restore it?</source>
        <translation>Quarrion wurde beim Bearbeiten von „%1“ nicht normal beendet (%2, geändert %3). Wiederherstellen?</translation>
    </message>
    <message>
        <source>%1 error in the saved level</source>
        <translation>%1 Fehler im gespeicherten Level</translation>
    </message>
    <message>
        <source>%1 errors in the saved level</source>
        <translation>%1 Fehler im gespeicherten Level</translation>
    </message>
    <message>
        <source>%1: target is the named object; parameters are the message and its argument</source>
        <translation>%1: Ziel ist das benannte Objekt; die Parameter sind die Nachricht und ihr Argument</translation>
    </message>
    <message>
        <source>%1: target not used; parameters are X and Y</source>
        <translation>%1: Ziel nicht benutzt; die Parameter sind X und Y</translation>
    </message>
    <message>
        <source>%1: target is the %2 to place; parameters are X and Y</source>
        <translation>%1: Ziel ist der zu setzende %2; die Parameter sind X und Y</translation>
    </message>
    <message>
        <source>%1: no command the editor knows; the row stays as it was</source>
        <translation>%1: kein Befehl, den der Editor kennt; die Zeile bleibt, wie sie war</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Lizenz: %1</translation>
    </message>
    <message>
        <source>Tile directory: %1 (%2 tile)</source>
        <translation>Kachelverzeichnis: %1 (%2 Kachel)</translation>
    </message>
    <message>
        <source>Tile directory: %1 (%2 tiles)</source>
        <translation>Kachelverzeichnis: %1 (%2 Kacheln)</translation>
    </message>
    <message>
        <source>no file</source>
        <translation>keine Datei</translation>
    </message>
</context>
<context>
    <name>Step</name>
    <message>
        <source>Map Name</source>
        <translation>Kartenname</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Constant Force</source>
        <translation>Konstante Kraft</translation>
    </message>
    <message>
        <source>Reset After Death</source>
        <translation>Zurücksetzen nach Tod</translation>
    </message>
    <message>
        <source>Shuffle Oxyds</source>
        <translation>Oxyds mischen</translation>
    </message>
    <message>
        <source>Open Level</source>
        <translation>Level öffnen</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>Neu aus Vorlage</translation>
    </message>
    <message>
        <source>Paint</source>
        <translation>Malen</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Radieren</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Checker</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>Reset Map</source>
        <translation>Karte zurücksetzen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Gummiband</translation>
    </message>
    <message>
        <source>Band Links</source>
        <translation>Gummiband-Enden</translation>
    </message>
    <message>
        <source>Band Force</source>
        <translation>Gummiband-Kraft</translation>
    </message>
    <message>
        <source>Remove Band</source>
        <translation>Gummiband entfernen</translation>
    </message>
    <message>
        <source>Remove All Bands</source>
        <translation>Alle Gummibänder entfernen</translation>
    </message>
    <message>
        <source>Map Size</source>
        <translation>Kartengröße</translation>
    </message>
    <message>
        <source>Move in Pack</source>
        <translation>Im Paket verschieben</translation>
    </message>
    <message>
        <source>Remove from Pack</source>
        <translation>Aus dem Paket entfernen</translation>
    </message>
    <message>
        <source>Par Time</source>
        <translation>Par-Zeit</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Flood Fill</source>
        <translation>Flächenfüllung</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
</context>
<context>
    <name>quarrion::ExportLevelDialog</name>
    <message>
        <source>Export Level</source>
        <translation>Level exportieren</translation>
    </message>
    <message>
        <source>Export &amp;templates:</source>
        <translation>Export&amp;vorlagen:</translation>
    </message>
    <message>
        <source>Export &amp;templates in %1:</source>
        <translation>Export&amp;vorlagen in %1:</translation>
    </message>
    <message>
        <source>Export templates</source>
        <translation>Exportvorlagen</translation>
    </message>
    <message>
        <source>No export template there yet: put one there, or choose another.</source>
        <translation>Dort gibt es noch keine Exportvorlage: legen Sie eine dort ab oder wählen Sie eine andere.</translation>
    </message>
    <message>
        <source>The export is written beside the level&apos;s file, with the template&apos;s extension.</source>
        <translation>Der Export wird neben die Datei des Levels geschrieben, mit der Endung der Vorlage.</translation>
    </message>
    <message>
        <source>&amp;Other Template...</source>
        <translation>&amp;Andere Vorlage...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>quarrion::PackWindow</name>
    <message>
        <source>Level Pack</source>
        <translation>Levelpaket</translation>
    </message>
    <message>
        <source>&amp;Pack:</source>
        <translation>&amp;Paket:</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Paket</translation>
    </message>
    <message>
        <source>Pack entries</source>
        <translation>Paketeinträge</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Map Name</source>
        <translation>Kartenname</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Par Time</source>
        <translation>Par-Zeit</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Remove from Pack</source>
        <translation>Aus dem Paket &amp;entfernen</translation>
    </message>
    <message>
        <source>Opens the entry&apos;s level (Return or a double click)</source>
        <translation>Öffnet den Level des Eintrags (Eingabe oder Doppelklick)</translation>
    </message>
    <message>
        <source>Moves the entry up in the pack (Alt+Up)</source>
        <translation>Verschiebt den Eintrag im Paket nach oben (Alt+Hoch)</translation>
    </message>
    <message>
        <source>Moves the entry down in the pack (Alt+Down)</source>
        <translation>Verschiebt den Eintrag im Paket nach unten (Alt+Runter)</translation>
    </message>
    <message>
        <source>Takes the entry out of the pack; the level file stays (Delete)</source>
        <translation>Nimmt den Eintrag aus dem Paket; die Leveldatei bleibt (Entf)</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>The level file is not there</source>
        <translation>Die Leveldatei ist nicht da</translation>
    </message>
    <message>
        <source>No level pack in the levels directory.</source>
        <translation>Kein Levelpaket im Levelverzeichnis.</translation>
    </message>
    <message>
        <source>The pack has no entries.</source>
        <translation>Das Paket hat keine Einträge.</translation>
    </message>
</context>
<context>
    <name>quarrion::PalettePanel</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter tiles</source>
        <translation>Kacheln filtern</translation>
    </message>
    <message>
        <source>Shows only the tiles whose names hold this text, from every group (Escape clears it)</source>
        <translation>Zeigt nur die Kacheln, deren Namen diesen Text enthalten, aus jeder Gruppe (Esc leert das Feld)</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Filter leeren</translation>
    </message>
</context>
<context>
    <name>quarrion::TryPanel</name>
    <message>
        <source>Try</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Click a switch on the map to run its function on a copy of the level. Escape or F5 leaves, and the level is as it was.</source>
        <translation>Klicken Sie auf einen Schalter der Karte, um seine Funktion an einer Kopie des Levels auszuführen. Esc oder F5 beendet das Testen, und der Level ist wie vorher.</translation>
    </message>
    <message>
        <source>Try results</source>
        <translation>Testergebnisse</translation>
    </message>
</context>
</TS>
