<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>CreateMacroView</name>
    <message>
        <source>New macro</source>
        <translation>Nuova macro</translation>
    </message>
    <message>
        <source>Type a name for the macro.</source>
        <translation>Digitare un nome per la macro.</translation>
    </message>
    <message>
        <source>A macro named &quot;%1&quot; exists already.</source>
        <translation>Esiste già una macro denominata «%1».</translation>
    </message>
    <message>
        <source>Rename macro</source>
        <translation>Rinomina macro</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>FocusRulesDialog</name>
    <message>
        <source>Profile %1</source>
        <translation>Profilo %1</translation>
    </message>
    <message>
        <source>Profiles per application</source>
        <translation>Profili per applicazione</translation>
    </message>
    <message>
        <source>When an application gets the keyboard focus, the mouse switches to its profile. Name it by its window class or Wayland app id.</source>
        <translation>Quando un&apos;applicazione riceve il focus della tastiera, il mouse passa al suo profilo. Indicarla con la classe della finestra o l&apos;ID app di Wayland.</translation>
    </message>
    <message>
        <source>This session does not tell which application has the focus (%1): the rules are kept, but the profile does not follow the focus here.</source>
        <translation>Questa sessione non indica quale applicazione ha il focus (%1): le regole vengono mantenute, ma qui il profilo non segue il focus.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Window class or app id</source>
        <translation>Classe finestra o ID app</translation>
    </message>
    <message>
        <source>Keep the profile</source>
        <translation>Mantieni il profilo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Every other application:</source>
        <translation>Tutte le altre applicazioni:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The preferences file %1 cannot be read: the rules cannot be changed until it is mended.</source>
        <translation>Impossibile leggere il file delle preferenze %1: le regole non si possono modificare finché non viene riparato.</translation>
    </message>
    <message>
        <source>The preferences file cannot be written.</source>
        <translation>Impossibile scrivere il file delle preferenze.</translation>
    </message>
    <message>
        <source>On GNOME, the daemon learns the focused application from its GNOME Shell extension; turn it on with &quot;gnome-extensions enable %1&quot;.</source>
        <translation>Su GNOME il servizio riconosce l’applicazione attiva tramite la sua estensione di GNOME Shell; attivala con «gnome-extensions enable %1».</translation>
    </message>
    <message>
        <source>Open windows: pick one to name its application.</source>
        <translation>Finestre aperte: scegline una per usare la sua applicazione.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>The open windows cannot be listed: the daemon does not run. Name the application below.</source>
        <translation>Impossibile elencare le finestre aperte: il servizio non è in esecuzione. Scrivi l’applicazione qui sotto.</translation>
    </message>
    <message>
        <source>The daemon knows of no open window here. Name the application below.</source>
        <translation>Il servizio non conosce finestre aperte qui. Scrivi l’applicazione qui sotto.</translation>
    </message>
</context>
<context>
    <name>KRMenulist</name>
    <message>
        <source>Type to filter</source>
        <translation>Digita per filtrare</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Nessuna corrispondenza</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Elenco</translation>
    </message>
</context>
<context>
    <name>KRNumberTextField</name>
    <message>
        <source>A whole number from %1 to %2</source>
        <translation>Numero intero da %1 a %2</translation>
    </message>
</context>
<context>
    <name>LightOptionView</name>
    <message>
        <source>writing the lights</source>
        <translation>la scrittura dell&apos;illuminazione</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>il salvataggio</translation>
    </message>
</context>
<context>
    <name>LoadView</name>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Reading the mouse…</source>
        <translation>Lettura del mouse…</translation>
    </message>
</context>
<context>
    <name>MacroStepModel</name>
    <message>
        <source>L Button</source>
        <translation>Pulsante sinistro</translation>
    </message>
    <message>
        <source>R Button</source>
        <translation>Pulsante destro</translation>
    </message>
    <message>
        <source>M Button</source>
        <translation>Pulsante centrale</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Pulsante %1</translation>
    </message>
    <message>
        <source>Press %1</source>
        <translation>Premi %1</translation>
    </message>
    <message>
        <source>Release %1</source>
        <translation>Rilascia %1</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 premuto</translation>
    </message>
    <message>
        <source>%1 Up</source>
        <translation>%1 rilasciato</translation>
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
        <translation>Raggiunto il numero massimo di macro</translation>
    </message>
    <message>
        <source>No macro number is free: buttons of the profiles use all 255.</source>
        <translation>Nessun numero di macro è libero: i pulsanti dei profili li usano tutti e 255.</translation>
    </message>
    <message>
        <source>A button of your profiles plays this macro; it will play nothing once the macro is gone. Are you sure you want to delete this macro?</source>
        <translation>Un pulsante dei profili riproduce questa macro; senza la macro non riprodurrà più nulla. Eliminare davvero questa macro?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this macro?</source>
        <translation>Eliminare davvero questa macro?</translation>
    </message>
    <message>
        <source>This step does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>Questo passo non entra nella memoria delle macro del mouse (%1).</translation>
    </message>
    <message>
        <source>This delay does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>Questo ritardo non entra nella memoria delle macro del mouse (%1).</translation>
    </message>
    <message>
        <source>Delete a key&apos;s press and release together</source>
        <translation>Elimina insieme pressione e rilascio di un tasto</translation>
    </message>
    <message>
        <source>%2 of %3 bytes · %1 steps</source>
        <translation>%2 di %3 byte · %1 passi</translation>
    </message>
    <message>
        <source>Save as file</source>
        <translation>Salva come file</translation>
    </message>
    <message>
        <source>Macro files (*.mac)</source>
        <translation>File macro (*.mac)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>«%1» esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>The macro could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Impossibile salvare la macro in «%1»: %2.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: %2</source>
        <translation>«%1» non è stato importato: %2</translation>
    </message>
    <message>
        <source>The macro library could not be saved. Your changes are still open in the editor.</source>
        <translation>Impossibile salvare la libreria delle macro. Le modifiche sono ancora aperte nell&apos;editor.</translation>
    </message>
    <message>
        <source>Are you sure you want to Clear Commands?</source>
        <translation>Cancellare davvero i comandi?</translation>
    </message>
    <message>
        <source>Hold Esc to stop recording</source>
        <translation>Tieni premuto Esc per fermare</translation>
    </message>
    <message>
        <source>Every key becomes a step. Hold Esc to stop recording</source>
        <translation>Ogni tasto diventa un passo. Tieni premuto Esc per fermare la registrazione</translation>
    </message>
</context>
<context>
    <name>MainMaintenance</name>
    <message>
        <source>Back up the mouse</source>
        <translation>Backup del mouse</translation>
    </message>
    <message>
        <source>The backup was not written: %1</source>
        <translation>Il backup non è stato scritto: %1</translation>
    </message>
    <message>
        <source>Restore the mouse</source>
        <translation>Ripristina il mouse</translation>
    </message>
    <message>
        <source>This backup cannot be restored; nothing was changed.
%1</source>
        <translation>Questo backup non può essere ripristinato; non è stato modificato nulla.
%1</translation>
    </message>
    <message>
        <source>Restore the mouse from %1?

All five profiles in the mouse, the macro library and the preferences are replaced by the backup&apos;s.</source>
        <translation>Ripristinare il mouse da %1?

Tutti e cinque i profili del mouse, la libreria delle macro e le preferenze vengono sostituiti da quelli del backup.</translation>
    </message>
    <message>
        <source> The restore %1.</source>
        <translation> Il ripristino: %1.</translation>
    </message>
    <message>
        <source> The changes not yet applied are lost.</source>
        <translation> Le modifiche non ancora applicate andranno perse.</translation>
    </message>
    <message>
        <source>The mouse was not restored: %1</source>
        <translation>Il mouse non è stato ripristinato: %1</translation>
    </message>
    <message>
        <source>The mouse was not restored completely: %1</source>
        <translation>Il mouse non è stato ripristinato completamente: %1</translation>
    </message>
    <message>
        <source>Morvik backups (*.json)</source>
        <translation>Backup Morvik (*.json)</translation>
    </message>
    <message>
        <source>Writing the factory settings of profile %1 to the mouse…</source>
        <translation>Scrittura delle impostazioni di fabbrica del profilo %1 nel mouse…</translation>
    </message>
    <message>
        <source>Reading the mouse for the backup…</source>
        <translation>Lettura del mouse per il backup…</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>Backup salvato in %1</translation>
    </message>
    <message>
        <source>Writing the backup to the mouse…</source>
        <translation>Scrittura del backup nel mouse…</translation>
    </message>
    <message>
        <source>The mouse was restored from %1</source>
        <translation>Il mouse è stato ripristinato da %1</translation>
    </message>
</context>
<context>
    <name>MainTransfers</name>
    <message>
        <source>writing the buttons</source>
        <translation>la scrittura dei pulsanti</translation>
    </message>
    <message>
        <source>The profiles read from the mouse could not be saved: %1</source>
        <translation>Impossibile salvare i profili letti dal mouse: %1</translation>
    </message>
    <message>
        <source>reading the profiles</source>
        <translation>la lettura dei profili</translation>
    </message>
    <message>
        <source>writing to the mouse</source>
        <translation>la scrittura nel mouse</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>Impossibile salvare i profili: %1</translation>
    </message>
    <message>
        <source>The mouse is busy with another program while %1. Try again when it has finished.</source>
        <translation>Il mouse è occupato da un altro programma durante %1. Riprovare quando ha terminato.</translation>
    </message>
    <message>
        <source>The mouse stopped answering while %1. Check the connection and try again.</source>
        <translation>Il mouse ha smesso di rispondere durante %1. Controllare il collegamento e riprovare.</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1 (%2). Check the connection and try again.</source>
        <translation>Il mouse non ha ricevuto tutto durante %1 (%2). Controllare il collegamento e riprovare.</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1. Check the connection and try again.</source>
        <translation>Il mouse non ha ricevuto tutto durante %1. Controllare il collegamento e riprovare.</translation>
    </message>
    <message>
        <source>Writing profile %1 to the mouse…</source>
        <translation>Scrittura del profilo %1 nel mouse…</translation>
    </message>
    <message>
        <source>Profile %1 written to the mouse</source>
        <translation>Profilo %1 scritto nel mouse</translation>
    </message>
    <message>
        <source>Reading the mouse… %1 of %2 profiles</source>
        <translation>Lettura del mouse… %1 di %2 profili</translation>
    </message>
    <message>
        <source>Profile %1 reset to its factory settings and written to the mouse</source>
        <translation>Profilo %1 ripristinato alle impostazioni di fabbrica e scritto nel mouse</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>No web browser could be started. Open this address yourself:
%1</source>
        <translation>Impossibile avviare un browser web. Aprire manualmente questo indirizzo:
%1</translation>
    </message>
    <message>
        <source>The help document could not be opened on this desktop. Open this file yourself:
%1</source>
        <translation>Impossibile aprire il documento di aiuto su questo desktop. Aprire manualmente questo file:
%1</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>Tasto T</translation>
    </message>
    <message>
        <source>Choose an application</source>
        <translation>Scegli un&apos;applicazione</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Applicazioni (*.desktop)</translation>
    </message>
    <message>
        <source>The name of this application cannot be stored in the mouse&apos;s profile. Choose another application.</source>
        <translation>Il nome di questa applicazione non può essere memorizzato nel profilo del mouse. Scegliere un&apos;altra applicazione.</translation>
    </message>
    <message>
        <source>The path of this application is longer than the %1 bytes a profile can hold. Choose an application with a shorter path.</source>
        <translation>Il percorso di questa applicazione supera i %1 byte che un profilo può contenere. Scegliere un&apos;applicazione con un percorso più breve.</translation>
    </message>
    <message>
        <source>The mouse switched to another profile. The button changes that were not applied to profile %1 were dropped; it shows what the mouse holds.</source>
        <translation>Il mouse è passato a un altro profilo. Le modifiche ai pulsanti non applicate al profilo %1 sono state scartate; ora mostra il contenuto del mouse.</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes made there that were not applied are lost. The configuration starts again when the mouse is back.</source>
        <translation>Il mouse è stato scollegato mentre era aperta una finestra di impostazioni. Le modifiche non applicate fatte lì sono andate perse. La configurazione riparte quando il mouse viene ricollegato.</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>Informazioni su Morvik</translation>
    </message>
    <message>
        <source>Backup…</source>
        <translation>Backup…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Ripristina…</translation>
    </message>
    <message>
        <source>Profiles per Application…</source>
        <translation>Profili per applicazione…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Disable the OSD</source>
        <translation>Disattiva l&apos;OSD</translation>
    </message>
    <message>
        <source>Enable the OSD</source>
        <translation>Attiva l&apos;OSD</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes to profile %1 that were not applied are kept: the configuration starts again when the mouse is back and offers them.</source>
        <translation>Il mouse è stato scollegato mentre era aperta una finestra di impostazioni. Le modifiche non applicate al profilo %1 sono state conservate: la configurazione riparte quando il mouse viene ricollegato e le propone.</translation>
    </message>
    <message>
        <source>Your unapplied changes to profile %1 were kept. Restore them?</source>
        <translation>Le modifiche non applicate al profilo %1 sono state conservate. Ripristinarle?</translation>
    </message>
    <message>
        <source>They were kept on %1, more than a day ago.</source>
        <translation>Sono state conservate il %1, più di un giorno fa.</translation>
    </message>
    <message>
        <source>Profile %1 has changed since; restoring them replaces those changes once you apply.</source>
        <translation>Il profilo %1 è cambiato nel frattempo; ripristinarle sostituisce quelle modifiche al momento dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Ask again next time</source>
        <translation>Chiedi la prossima volta</translation>
    </message>
    <message>
        <source>The kept changes to profile %1 are back; Apply writes them to the mouse.</source>
        <translation>Modifiche del profilo %1 ripristinate; «Applica» le scrive nel mouse.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Profilo 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Profilo 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Profilo 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>Profilo 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>Profilo 5</translation>
    </message>
    <message>
        <source>Single key</source>
        <translation>Tasto singolo</translation>
    </message>
    <message>
        <source>Default function</source>
        <translation>Funzione predefinita</translation>
    </message>
    <message>
        <source>Application launcher</source>
        <translation>Avvio applicazione</translation>
    </message>
    <message>
        <source>Normal lighting</source>
        <translation>Illuminazione normale</translation>
    </message>
    <message>
        <source>Battle lighting</source>
        <translation>Illuminazione battaglia</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Illuminazione</translation>
    </message>
    <message>
        <source>Macro editor</source>
        <translation>Editor delle macro</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestazioni</translation>
    </message>
    <message>
        <source>Reset profile</source>
        <translation>Ripristina profilo</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Function of the selected button</source>
        <translation>Funzione del pulsante selezionato</translation>
    </message>
    <message>
        <source>Selected button</source>
        <translation>Pulsante selezionato</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Pulsante %1</translation>
    </message>
    <message>
        <source>Button %1: %2</source>
        <translation>Pulsante %1: %2</translation>
    </message>
    <message>
        <source>What the last action did</source>
        <translation>Esito dell&apos;ultima azione</translation>
    </message>
</context>
<context>
    <name>MainViewButtons</name>
    <message>
        <source>Left button</source>
        <translation>Pulsante sinistro</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Pulsante destro</translation>
    </message>
    <message>
        <source>Wheel button</source>
        <translation>Pulsante della rotella</translation>
    </message>
    <message>
        <source>Back side button</source>
        <translation>Pulsante laterale indietro</translation>
    </message>
    <message>
        <source>Forward side button</source>
        <translation>Pulsante laterale avanti</translation>
    </message>
    <message>
        <source>DPI up</source>
        <translation>DPI +</translation>
    </message>
    <message>
        <source>DPI down</source>
        <translation>DPI −</translation>
    </message>
    <message>
        <source>Right side button</source>
        <translation>Pulsante laterale destro</translation>
    </message>
</context>
<context>
    <name>MenuListUI</name>
    <message>
        <source>Mouse buttons</source>
        <translation>Pulsanti del mouse</translation>
    </message>
    <message>
        <source>DPI, profile, rate</source>
        <translation>DPI, profilo, frequenza</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Scorciatoie</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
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
        <translation>Livello DPI 1</translation>
    </message>
    <message>
        <source>DPI level 2</source>
        <translation>Livello DPI 2</translation>
    </message>
    <message>
        <source>DPI level 3</source>
        <translation>Livello DPI 3</translation>
    </message>
    <message>
        <source>DPI level 4</source>
        <translation>Livello DPI 4</translation>
    </message>
    <message>
        <source>Report rate 125 Hz</source>
        <translation>Frequenza di polling 125 Hz</translation>
    </message>
    <message>
        <source>Report rate 250 Hz</source>
        <translation>Frequenza di polling 250 Hz</translation>
    </message>
    <message>
        <source>Report rate 500 Hz</source>
        <translation>Frequenza di polling 500 Hz</translation>
    </message>
    <message>
        <source>Report rate 1000 Hz</source>
        <translation>Frequenza di polling 1000 Hz</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Profilo 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Profilo 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Profilo 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>Profilo 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>Profilo 5</translation>
    </message>
    <message>
        <source>Light mode: Battle</source>
        <translation>Modalità luci: battaglia</translation>
    </message>
    <message>
        <source>Light mode: Normal</source>
        <translation>Modalità luci: normale</translation>
    </message>
</context>
<context>
    <name>PanelNames</name>
    <message>
        <source>Key</source>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Command to insert</source>
        <translation>Comando da inserire</translation>
    </message>
    <message>
        <source>Delay of the selected step in milliseconds</source>
        <translation>Ritardo del passo selezionato in millisecondi</translation>
    </message>
    <message>
        <source>Delay between recorded steps in milliseconds</source>
        <translation>Ritardo tra i passi registrati in millisecondi</translation>
    </message>
    <message>
        <source>Macro memory in use</source>
        <translation>Memoria delle macro in uso</translation>
    </message>
    <message>
        <source>DPI stage</source>
        <translation>Livello DPI</translation>
    </message>
    <message>
        <source>Double-click speed</source>
        <translation>Velocità del doppio clic</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>Velocità del puntatore</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>Velocità di scorrimento</translation>
    </message>
    <message>
        <source>Double-click speed value</source>
        <translation>Valore della velocità del doppio clic</translation>
    </message>
    <message>
        <source>Pointer speed value</source>
        <translation>Valore della velocità del puntatore</translation>
    </message>
    <message>
        <source>Scroll speed value</source>
        <translation>Valore della velocità di scorrimento</translation>
    </message>
    <message>
        <source>DPI of the stage</source>
        <translation>DPI del livello</translation>
    </message>
    <message>
        <source>Logo light</source>
        <translation>Luce del logo</translation>
    </message>
    <message>
        <source>Rear light strip</source>
        <translation>Striscia luminosa posteriore</translation>
    </message>
    <message>
        <source>Wheel light</source>
        <translation>Luce della rotella</translation>
    </message>
    <message>
        <source>Right side light</source>
        <translation>Luce laterale destra</translation>
    </message>
    <message>
        <source>Left side light</source>
        <translation>Luce laterale sinistra</translation>
    </message>
    <message>
        <source>Name of the macro</source>
        <translation>Nome della macro</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>Numero di volte</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Ciano</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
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
        <translation>Imposta ritardo</translation>
    </message>
    <message>
        <source>Use for recording</source>
        <translation>Usa per la registrazione</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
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
        <translation>Normale</translation>
    </message>
    <message>
        <source>BATTLE</source>
        <translation>Battaglia</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>Ripristina profilo</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Illuminazione</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>Editor delle macro</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestazioni</translation>
    </message>
    <message>
        <source>Macro (T Key)</source>
        <translation>Macro (tasto T)</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Tasto singolo</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Avvio applicazioni</translation>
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
        <translation>Visualizzazione a schermo</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Esegui una volta</translation>
    </message>
    <message>
        <source>Play a number of times</source>
        <translation>Esegui più volte</translation>
    </message>
    <message>
        <source>Play while the button is held</source>
        <translation>Esegui finché il pulsante è premuto</translation>
    </message>
    <message>
        <source>Play until pressed again</source>
        <translation>Esegui fino alla pressione successiva</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Interrompi la registrazione</translation>
    </message>
</context>
<context>
    <name>PerformanceView</name>
    <message>
        <source>writing the DPI stages and the rate</source>
        <translation>la scrittura dei livelli DPI e della frequenza</translation>
    </message>
    <message>
        <source>writing the DPI stage</source>
        <translation>la scrittura del livello DPI</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>il salvataggio</translation>
    </message>
</context>
<context>
    <name>PopDialogs</name>
    <message>
        <source>Reset Profile</source>
        <translation>Ripristina profilo</translation>
    </message>
    <message>
        <source>Unapplied Changes</source>
        <translation>Modifiche non applicate</translation>
    </message>
    <message>
        <source>Battle LED Mode</source>
        <translation>Modalità LED battaglia</translation>
    </message>
    <message>
        <source>Mouse Not Connected</source>
        <translation>Mouse non collegato</translation>
    </message>
    <message>
        <source>Left Click Required</source>
        <translation>Clic sinistro necessario</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>Informazioni su Morvik</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1</source>
        <translation>Il mouse non ha ricevuto tutto durante %1</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>Impossibile salvare i profili: %1</translation>
    </message>
    <message>
        <source>: it is no longer connected.</source>
        <translation>: non è più collegato.</translation>
    </message>
    <message>
        <source> (%1 transfer(s) failed). Check the connection and try again.</source>
        <translation> (%1 trasferimento/i non riuscito/i). Controllare il collegamento e riprovare.</translation>
    </message>
</context>
<context>
    <name>SubWindows</name>
    <message>
        <source>Lighting</source>
        <translation>Illuminazione</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestazioni</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>Editor delle macro</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>Tasto T</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Tasto singolo</translation>
    </message>
</context>
<context>
    <name>TkeyRepeatView</name>
    <message>
        <source>Enter 1 to 255</source>
        <translation>Inserire da 1 a 255</translation>
    </message>
</context>
<context>
    <name>TkeyView</name>
    <message>
        <source>Create a macro in the macro editor first.</source>
        <translation>Creare prima una macro nell&apos;editor.</translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Numero di ripetizioni</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Morvik: Profile %1</source>
        <translation>Morvik: Profilo %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Profile %1</source>
        <translation>Profilo %1</translation>
    </message>
    <message>
        <source>Open Morvik</source>
        <translation>Apri Morvik</translation>
    </message>
    <message>
        <source>On-screen display</source>
        <translation>Visualizzazione a schermo</translation>
    </message>
    <message>
        <source>Hide this icon</source>
        <translation>Nascondi questa icona</translation>
    </message>
</context>
<context>
    <name>UnappliedQuestion</name>
    <message>
        <source>Your button changes have not been applied to the mouse yet.
Apply them now?</source>
        <translation>Le modifiche ai pulsanti non sono ancora state applicate al mouse.
Applicarle ora?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Keep editing</source>
        <translation>Continua a modificare</translation>
    </message>
    <message>
        <source>Stay on profile %1</source>
        <translation>Resta sul profilo %1</translation>
    </message>
</context>
</TS>
