<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CreateMacroView</name>
    <message>
        <source>New macro</source>
        <translation>Neues Makro</translation>
    </message>
    <message>
        <source>Type a name for the macro.</source>
        <translation>Geben Sie einen Namen für das Makro ein.</translation>
    </message>
    <message>
        <source>A macro named &quot;%1&quot; exists already.</source>
        <translation>Ein Makro namens „%1“ gibt es bereits.</translation>
    </message>
    <message>
        <source>Rename macro</source>
        <translation>Makro umbenennen</translation>
    </message>
</context>
<context>
    <name>DialogKeys</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FocusRulesDialog</name>
    <message>
        <source>Profile %1</source>
        <translation>Profil %1</translation>
    </message>
    <message>
        <source>Profiles per application</source>
        <translation>Profile pro Anwendung</translation>
    </message>
    <message>
        <source>When an application gets the keyboard focus, the mouse switches to its profile. Name it by its window class or Wayland app id.</source>
        <translation>Erhält eine Anwendung den Tastaturfokus, wechselt die Maus zu deren Profil. Geben Sie die Anwendung mit ihrer Fensterklasse oder Wayland-App-ID an.</translation>
    </message>
    <message>
        <source>This session does not tell which application has the focus (%1): the rules are kept, but the profile does not follow the focus here.</source>
        <translation>Diese Sitzung teilt nicht mit, welche Anwendung den Fokus hat (%1): Die Regeln bleiben erhalten, aber das Profil folgt hier nicht dem Fokus.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Window class or app id</source>
        <translation>Fensterklasse oder App-ID</translation>
    </message>
    <message>
        <source>Keep the profile</source>
        <translation>Profil beibehalten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Every other application:</source>
        <translation>Alle anderen Anwendungen:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The preferences file %1 cannot be read: the rules cannot be changed until it is mended.</source>
        <translation>Die Einstellungsdatei %1 kann nicht gelesen werden: Die Regeln lassen sich erst ändern, wenn sie repariert ist.</translation>
    </message>
    <message>
        <source>The preferences file cannot be written.</source>
        <translation>Die Einstellungsdatei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>On GNOME, the daemon learns the focused application from its GNOME Shell extension; turn it on with &quot;gnome-extensions enable %1&quot;.</source>
        <translation>Unter GNOME erfährt der Dienst die aktive Anwendung über seine GNOME-Shell-Erweiterung; einschalten mit „gnome-extensions enable %1“.</translation>
    </message>
    <message>
        <source>Open windows: pick one to name its application.</source>
        <translation>Offene Fenster: eines wählen, um seine Anwendung einzutragen.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>The open windows cannot be listed: the daemon does not run. Name the application below.</source>
        <translation>Offene Fenster können nicht aufgelistet werden: Der Dienst läuft nicht. Anwendung unten eingeben.</translation>
    </message>
    <message>
        <source>The daemon knows of no open window here. Name the application below.</source>
        <translation>Der Dienst kennt hier kein offenes Fenster. Anwendung unten eingeben.</translation>
    </message>
</context>
<context>
    <name>KRMenulist</name>
    <message>
        <source>Type to filter</source>
        <translation>Zum Filtern tippen</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Kein Treffer</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
</context>
<context>
    <name>KRNumberTextField</name>
    <message>
        <source>A whole number from %1 to %2</source>
        <translation>Ganze Zahl von %1 bis %2</translation>
    </message>
</context>
<context>
    <name>LightOptionView</name>
    <message>
        <source>writing the lights</source>
        <translation>Schreiben der Beleuchtung</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>LoadView</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Reading the mouse…</source>
        <translation>Maus wird gelesen…</translation>
    </message>
</context>
<context>
    <name>MacroStepModel</name>
    <message>
        <source>L Button</source>
        <translation>Linke Taste</translation>
    </message>
    <message>
        <source>R Button</source>
        <translation>Rechte Taste</translation>
    </message>
    <message>
        <source>M Button</source>
        <translation>Mittlere Taste</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>Press %1</source>
        <translation>%1 drücken</translation>
    </message>
    <message>
        <source>Release %1</source>
        <translation>%1 loslassen</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 gedrückt</translation>
    </message>
    <message>
        <source>%1 Up</source>
        <translation>%1 losgelassen</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
</context>
<context>
    <name>MacroView</name>
    <message>
        <source>Maximum number of macros reached</source>
        <translation>Höchstzahl an Makros erreicht</translation>
    </message>
    <message>
        <source>No macro number is free: buttons of the profiles use all 255.</source>
        <translation>Keine Makronummer ist frei: Die Tasten der Profile belegen alle 255.</translation>
    </message>
    <message>
        <source>A button of your profiles plays this macro; it will play nothing once the macro is gone. Are you sure you want to delete this macro?</source>
        <translation>Eine Taste Ihrer Profile spielt dieses Makro ab; ohne das Makro spielt sie nichts mehr ab. Möchten Sie dieses Makro wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this macro?</source>
        <translation>Möchten Sie dieses Makro wirklich löschen?</translation>
    </message>
    <message>
        <source>This step does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>Dieser Schritt passt nicht in den Makrospeicher der Maus (%1).</translation>
    </message>
    <message>
        <source>This delay does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>Diese Verzögerung passt nicht in den Makrospeicher der Maus (%1).</translation>
    </message>
    <message>
        <source>Delete a key&apos;s press and release together</source>
        <translation>Drücken und Loslassen einer Taste gemeinsam löschen</translation>
    </message>
    <message>
        <source>%2 of %3 bytes · %1 steps</source>
        <translation>%2 von %3 Byte · %1 Schritte</translation>
    </message>
    <message>
        <source>Save as file</source>
        <translation>Als Datei speichern</translation>
    </message>
    <message>
        <source>Macro files (*.mac)</source>
        <translation>Makrodateien (*.mac)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>„%1“ ist bereits vorhanden. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The macro could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Das Makro konnte nicht unter „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: %2</source>
        <translation>„%1“ wurde nicht importiert: %2</translation>
    </message>
    <message>
        <source>The macro library could not be saved. Your changes are still open in the editor.</source>
        <translation>Die Makrobibliothek konnte nicht gespeichert werden. Ihre Änderungen sind im Editor noch offen.</translation>
    </message>
    <message>
        <source>Are you sure you want to Clear Commands?</source>
        <translation>Möchten Sie die Befehle wirklich leeren?</translation>
    </message>
    <message>
        <source>Hold Esc to stop recording</source>
        <translation>Esc halten beendet die Aufnahme</translation>
    </message>
    <message>
        <source>Every key becomes a step. Hold Esc to stop recording</source>
        <translation>Jede Taste wird ein Schritt. Esc gedrückt halten beendet die Aufnahme</translation>
    </message>
</context>
<context>
    <name>MainMaintenance</name>
    <message>
        <source>Back up the mouse</source>
        <translation>Maus sichern</translation>
    </message>
    <message>
        <source>The backup was not written: %1</source>
        <translation>Die Sicherung wurde nicht geschrieben: %1</translation>
    </message>
    <message>
        <source>Restore the mouse</source>
        <translation>Maus wiederherstellen</translation>
    </message>
    <message>
        <source>This backup cannot be restored; nothing was changed.
%1</source>
        <translation>Diese Sicherung kann nicht wiederhergestellt werden; nichts wurde geändert.
%1</translation>
    </message>
    <message>
        <source>Restore the mouse from %1?

All five profiles in the mouse, the macro library and the preferences are replaced by the backup&apos;s.</source>
        <translation>Maus aus %1 wiederherstellen?

Alle fünf Profile in der Maus, die Makrobibliothek und die Einstellungen werden durch die der Sicherung ersetzt.</translation>
    </message>
    <message>
        <source> The restore %1.</source>
        <translation> Die Wiederherstellung: %1.</translation>
    </message>
    <message>
        <source> The changes not yet applied are lost.</source>
        <translation> Die noch nicht übernommenen Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>The mouse was not restored: %1</source>
        <translation>Die Maus wurde nicht wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>The mouse was not restored completely: %1</source>
        <translation>Die Maus wurde nicht vollständig wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>Morvik backups (*.json)</source>
        <translation>Morvik-Sicherungen (*.json)</translation>
    </message>
    <message>
        <source>Writing the factory settings of profile %1 to the mouse…</source>
        <translation>Werkseinstellungen von Profil %1 werden in die Maus geschrieben…</translation>
    </message>
    <message>
        <source>Reading the mouse for the backup…</source>
        <translation>Maus wird für die Sicherung gelesen…</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>Sicherung unter %1 gespeichert</translation>
    </message>
    <message>
        <source>Writing the backup to the mouse…</source>
        <translation>Sicherung wird in die Maus geschrieben…</translation>
    </message>
    <message>
        <source>The mouse was restored from %1</source>
        <translation>Die Maus wurde aus %1 wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>MainTransfers</name>
    <message>
        <source>writing the buttons</source>
        <translation>Schreiben der Tasten</translation>
    </message>
    <message>
        <source>The profiles read from the mouse could not be saved: %1</source>
        <translation>Die aus der Maus gelesenen Profile konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>reading the profiles</source>
        <translation>Lesen der Profile</translation>
    </message>
    <message>
        <source>writing to the mouse</source>
        <translation>Schreiben in die Maus</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>Die Profile konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The mouse is busy with another program while %1. Try again when it has finished.</source>
        <translation>Die Maus ist beim %1 mit einem anderen Programm beschäftigt. Versuchen Sie es erneut, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>The mouse stopped answering while %1. Check the connection and try again.</source>
        <translation>Die Maus hat beim %1 nicht mehr geantwortet. Prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1 (%2). Check the connection and try again.</source>
        <translation>Die Maus hat beim %1 nicht alles übernommen (%2). Prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1. Check the connection and try again.</source>
        <translation>Die Maus hat beim %1 nicht alles übernommen. Prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Writing profile %1 to the mouse…</source>
        <translation>Profil %1 wird in die Maus geschrieben…</translation>
    </message>
    <message>
        <source>Profile %1 written to the mouse</source>
        <translation>Profil %1 in die Maus geschrieben</translation>
    </message>
    <message>
        <source>Reading the mouse… %1 of %2 profiles</source>
        <translation>Maus wird gelesen… %1 von %2 Profilen</translation>
    </message>
    <message>
        <source>Profile %1 reset to its factory settings and written to the mouse</source>
        <translation>Profil %1 auf Werkseinstellungen zurückgesetzt und in die Maus geschrieben</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>No web browser could be started. Open this address yourself:
%1</source>
        <translation>Es konnte kein Webbrowser gestartet werden. Öffnen Sie diese Adresse selbst:
%1</translation>
    </message>
    <message>
        <source>The help document could not be opened on this desktop. Open this file yourself:
%1</source>
        <translation>Das Hilfedokument konnte auf diesem Desktop nicht geöffnet werden. Öffnen Sie diese Datei selbst:
%1</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>T-Taste</translation>
    </message>
    <message>
        <source>Choose an application</source>
        <translation>Anwendung auswählen</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Anwendungen (*.desktop)</translation>
    </message>
    <message>
        <source>The name of this application cannot be stored in the mouse&apos;s profile. Choose another application.</source>
        <translation>Der Name dieser Anwendung kann nicht im Profil der Maus gespeichert werden. Wählen Sie eine andere Anwendung.</translation>
    </message>
    <message>
        <source>The path of this application is longer than the %1 bytes a profile can hold. Choose an application with a shorter path.</source>
        <translation>Der Pfad dieser Anwendung ist länger als die %1 Byte, die ein Profil aufnehmen kann. Wählen Sie eine Anwendung mit kürzerem Pfad.</translation>
    </message>
    <message>
        <source>The mouse switched to another profile. The button changes that were not applied to profile %1 were dropped; it shows what the mouse holds.</source>
        <translation>Die Maus hat zu einem anderen Profil gewechselt. Die nicht übernommenen Tastenänderungen an Profil %1 wurden verworfen; es zeigt nun, was die Maus gespeichert hat.</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes made there that were not applied are lost. The configuration starts again when the mouse is back.</source>
        <translation>Die Maus wurde abgezogen, während ein Einstellungsfenster offen war. Die dort nicht übernommenen Änderungen sind verloren. Die Konfiguration startet neu, sobald die Maus wieder da ist.</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>Über Morvik</translation>
    </message>
    <message>
        <source>Backup…</source>
        <translation>Sichern…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Wiederherstellen…</translation>
    </message>
    <message>
        <source>Profiles per Application…</source>
        <translation>Profile pro Anwendung…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Disable the OSD</source>
        <translation>Bildschirmanzeige ausschalten</translation>
    </message>
    <message>
        <source>Enable the OSD</source>
        <translation>Bildschirmanzeige einschalten</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes to profile %1 that were not applied are kept: the configuration starts again when the mouse is back and offers them.</source>
        <translation>Die Maus wurde abgezogen, während ein Einstellungsfenster offen war. Die nicht übernommenen Änderungen an Profil %1 bleiben erhalten: Die Konfiguration startet neu, sobald die Maus wieder da ist, und bietet sie an.</translation>
    </message>
    <message>
        <source>Your unapplied changes to profile %1 were kept. Restore them?</source>
        <translation>Ihre nicht übernommenen Änderungen an Profil %1 wurden aufbewahrt. Wiederherstellen?</translation>
    </message>
    <message>
        <source>They were kept on %1, more than a day ago.</source>
        <translation>Sie wurden am %1 aufbewahrt, vor mehr als einem Tag.</translation>
    </message>
    <message>
        <source>Profile %1 has changed since; restoring them replaces those changes once you apply.</source>
        <translation>Profil %1 wurde seitdem geändert; das Wiederherstellen ersetzt diese Änderungen, sobald Sie übernehmen.</translation>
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
        <source>Ask again next time</source>
        <translation>Beim nächsten Mal fragen</translation>
    </message>
    <message>
        <source>The kept changes to profile %1 are back; Apply writes them to the mouse.</source>
        <translation>Änderungen an Profil %1 zurückgeholt; „Übernehmen“ schreibt sie in die Maus.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Profil 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Profil 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Profil 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>Profil 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>Profil 5</translation>
    </message>
    <message>
        <source>Single key</source>
        <translation>Einzeltaste</translation>
    </message>
    <message>
        <source>Default function</source>
        <translation>Standardfunktion</translation>
    </message>
    <message>
        <source>Application launcher</source>
        <translation>Programmstart</translation>
    </message>
    <message>
        <source>Normal lighting</source>
        <translation>Normale Beleuchtung</translation>
    </message>
    <message>
        <source>Battle lighting</source>
        <translation>Kampfbeleuchtung</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Macro editor</source>
        <translation>Makro-Editor</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Reset profile</source>
        <translation>Profil zurücksetzen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Function of the selected button</source>
        <translation>Funktion der ausgewählten Taste</translation>
    </message>
    <message>
        <source>Selected button</source>
        <translation>Ausgewählte Taste</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>Button %1: %2</source>
        <translation>Taste %1: %2</translation>
    </message>
    <message>
        <source>What the last action did</source>
        <translation>Ergebnis der letzten Aktion</translation>
    </message>
</context>
<context>
    <name>MainViewButtons</name>
    <message>
        <source>Left button</source>
        <translation>Linke Taste</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Rechte Taste</translation>
    </message>
    <message>
        <source>Wheel button</source>
        <translation>Mausradtaste</translation>
    </message>
    <message>
        <source>Back side button</source>
        <translation>Seitentaste hinten</translation>
    </message>
    <message>
        <source>Forward side button</source>
        <translation>Seitentaste vorn</translation>
    </message>
    <message>
        <source>DPI up</source>
        <translation>DPI erhöhen</translation>
    </message>
    <message>
        <source>DPI down</source>
        <translation>DPI senken</translation>
    </message>
    <message>
        <source>Right side button</source>
        <translation>Seitentaste rechts</translation>
    </message>
</context>
<context>
    <name>MenuListUI</name>
    <message>
        <source>Mouse buttons</source>
        <translation>Maustasten</translation>
    </message>
    <message>
        <source>DPI, profile, rate</source>
        <translation>DPI, Profil, Rate</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>OsdPictures</name>
    <message>
        <source>%1: %2 DPI</source>
        <translation>%1: %2 DPI</translation>
    </message>
    <message>
        <source>DPI level 1</source>
        <translation>DPI-Stufe 1</translation>
    </message>
    <message>
        <source>DPI level 2</source>
        <translation>DPI-Stufe 2</translation>
    </message>
    <message>
        <source>DPI level 3</source>
        <translation>DPI-Stufe 3</translation>
    </message>
    <message>
        <source>DPI level 4</source>
        <translation>DPI-Stufe 4</translation>
    </message>
    <message>
        <source>Report rate 125 Hz</source>
        <translation>Abfragerate 125 Hz</translation>
    </message>
    <message>
        <source>Report rate 250 Hz</source>
        <translation>Abfragerate 250 Hz</translation>
    </message>
    <message>
        <source>Report rate 500 Hz</source>
        <translation>Abfragerate 500 Hz</translation>
    </message>
    <message>
        <source>Report rate 1000 Hz</source>
        <translation>Abfragerate 1000 Hz</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Profil 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Profil 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Profil 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>Profil 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>Profil 5</translation>
    </message>
    <message>
        <source>Light mode: Battle</source>
        <translation>Lichtmodus: Kampf</translation>
    </message>
    <message>
        <source>Light mode: Normal</source>
        <translation>Lichtmodus: Normal</translation>
    </message>
</context>
<context>
    <name>PanelNames</name>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Command to insert</source>
        <translation>Einzufügender Befehl</translation>
    </message>
    <message>
        <source>Delay of the selected step in milliseconds</source>
        <translation>Verzögerung des ausgewählten Schritts in Millisekunden</translation>
    </message>
    <message>
        <source>Delay between recorded steps in milliseconds</source>
        <translation>Verzögerung zwischen aufgenommenen Schritten in Millisekunden</translation>
    </message>
    <message>
        <source>Macro memory in use</source>
        <translation>Belegter Makrospeicher</translation>
    </message>
    <message>
        <source>DPI stage</source>
        <translation>DPI-Stufe</translation>
    </message>
    <message>
        <source>Double-click speed</source>
        <translation>Doppelklickgeschwindigkeit</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>Zeigergeschwindigkeit</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>Bildlaufgeschwindigkeit</translation>
    </message>
    <message>
        <source>Double-click speed value</source>
        <translation>Wert der Doppelklickgeschwindigkeit</translation>
    </message>
    <message>
        <source>Pointer speed value</source>
        <translation>Wert der Zeigergeschwindigkeit</translation>
    </message>
    <message>
        <source>Scroll speed value</source>
        <translation>Wert der Bildlaufgeschwindigkeit</translation>
    </message>
    <message>
        <source>DPI of the stage</source>
        <translation>DPI der Stufe</translation>
    </message>
    <message>
        <source>Logo light</source>
        <translation>Logobeleuchtung</translation>
    </message>
    <message>
        <source>Rear light strip</source>
        <translation>Hinterer Leuchtstreifen</translation>
    </message>
    <message>
        <source>Wheel light</source>
        <translation>Mausradbeleuchtung</translation>
    </message>
    <message>
        <source>Right side light</source>
        <translation>Seitenbeleuchtung rechts</translation>
    </message>
    <message>
        <source>Left side light</source>
        <translation>Seitenbeleuchtung links</translation>
    </message>
    <message>
        <source>Name of the macro</source>
        <translation>Name des Makros</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>Anzahl der Wiederholungen</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>−</source>
        <translation>−</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Set delay</source>
        <translation>Verzögerung festlegen</translation>
    </message>
    <message>
        <source>Use for recording</source>
        <translation>Für Aufnahme verwenden</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>BATTLE</source>
        <translation>Kampf</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>Profil zurücksetzen</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>Makro-Editor</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Macro (T Key)</source>
        <translation>Makro (T-Taste)</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Einzeltaste</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Programmstart</translation>
    </message>
    <message>
        <source>125 Hz</source>
        <translation>125 Hz</translation>
    </message>
    <message>
        <source>250 Hz</source>
        <translation>250 Hz</translation>
    </message>
    <message>
        <source>500 Hz</source>
        <translation>500 Hz</translation>
    </message>
    <message>
        <source>1000 Hz</source>
        <translation>1000 Hz</translation>
    </message>
    <message>
        <source>On-screen display</source>
        <translation>Bildschirmanzeige</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Einmal ausführen</translation>
    </message>
    <message>
        <source>Play a number of times</source>
        <translation>Mehrmals ausführen</translation>
    </message>
    <message>
        <source>Play while the button is held</source>
        <translation>Ausführen, solange die Taste gedrückt ist</translation>
    </message>
    <message>
        <source>Play until pressed again</source>
        <translation>Ausführen bis zum nächsten Drücken</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
</context>
<context>
    <name>PerformanceView</name>
    <message>
        <source>writing the DPI stages and the rate</source>
        <translation>Schreiben der DPI-Stufen und der Abfragerate</translation>
    </message>
    <message>
        <source>writing the DPI stage</source>
        <translation>Schreiben der DPI-Stufe</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>PopDialogs</name>
    <message>
        <source>Reset Profile</source>
        <translation>Profil zurücksetzen</translation>
    </message>
    <message>
        <source>Unapplied Changes</source>
        <translation>Nicht übernommene Änderungen</translation>
    </message>
    <message>
        <source>Battle LED Mode</source>
        <translation>Kampf-LED-Modus</translation>
    </message>
    <message>
        <source>Mouse Not Connected</source>
        <translation>Maus nicht verbunden</translation>
    </message>
    <message>
        <source>Left Click Required</source>
        <translation>Linksklick erforderlich</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>Über Morvik</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1</source>
        <translation>Die Maus hat beim %1 nicht alles übernommen</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>Die Profile konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>: it is no longer connected.</source>
        <translation>: Sie ist nicht mehr verbunden.</translation>
    </message>
    <message>
        <source> (%1 transfer(s) failed). Check the connection and try again.</source>
        <translation> (%1 Übertragung(en) fehlgeschlagen). Prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>SubWindows</name>
    <message>
        <source>Lighting</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>Makro-Editor</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>T-Taste</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Einzeltaste</translation>
    </message>
</context>
<context>
    <name>TkeyRepeatView</name>
    <message>
        <source>Enter 1 to 255</source>
        <translation>1 bis 255 eingeben</translation>
    </message>
</context>
<context>
    <name>TkeyView</name>
    <message>
        <source>Create a macro in the macro editor first.</source>
        <translation>Zuerst im Makro-Editor ein Makro anlegen.</translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Wiederholungen</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Morvik: Profile %1</source>
        <translation>Morvik: Profil %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Profile %1</source>
        <translation>Profil %1</translation>
    </message>
    <message>
        <source>Open Morvik</source>
        <translation>Morvik öffnen</translation>
    </message>
    <message>
        <source>On-screen display</source>
        <translation>Bildschirmanzeige</translation>
    </message>
    <message>
        <source>Hide this icon</source>
        <translation>Dieses Symbol ausblenden</translation>
    </message>
</context>
<context>
    <name>UnappliedQuestion</name>
    <message>
        <source>Your button changes have not been applied to the mouse yet.
Apply them now?</source>
        <translation>Ihre Tastenänderungen wurden noch nicht in die Maus übernommen.
Jetzt übernehmen?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Keep editing</source>
        <translation>Weiter bearbeiten</translation>
    </message>
    <message>
        <source>Stay on profile %1</source>
        <translation>Bei Profil %1 bleiben</translation>
    </message>
</context>
</TS>
