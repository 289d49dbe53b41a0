<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>CreateMacroView</name>
    <message>
        <source>New macro</source>
        <translation>Nové makro</translation>
    </message>
    <message>
        <source>Type a name for the macro.</source>
        <translation>Zadejte název makra.</translation>
    </message>
    <message>
        <source>A macro named &quot;%1&quot; exists already.</source>
        <translation>Makro s názvem „%1“ již existuje.</translation>
    </message>
    <message>
        <source>Rename macro</source>
        <translation>Přejmenovat makro</translation>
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
        <translation>Zrušit</translation>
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
        <translation>Profily podle aplikací</translation>
    </message>
    <message>
        <source>When an application gets the keyboard focus, the mouse switches to its profile. Name it by its window class or Wayland app id.</source>
        <translation>Když aplikace získá fokus klávesnice, myš přepne na její profil. Zadejte ji třídou okna nebo ID aplikace Wayland.</translation>
    </message>
    <message>
        <source>This session does not tell which application has the focus (%1): the rules are kept, but the profile does not follow the focus here.</source>
        <translation>Tato relace nesděluje, která aplikace má fokus (%1): pravidla zůstávají zachována, ale profil zde fokus nesleduje.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Window class or app id</source>
        <translation>Třída okna nebo ID aplikace</translation>
    </message>
    <message>
        <source>Keep the profile</source>
        <translation>Ponechat profil</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Every other application:</source>
        <translation>Všechny ostatní aplikace:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>The preferences file %1 cannot be read: the rules cannot be changed until it is mended.</source>
        <translation>Soubor předvoleb %1 nelze přečíst: pravidla nelze měnit, dokud nebude opraven.</translation>
    </message>
    <message>
        <source>The preferences file cannot be written.</source>
        <translation>Soubor předvoleb nelze zapsat.</translation>
    </message>
    <message>
        <source>On GNOME, the daemon learns the focused application from its GNOME Shell extension; turn it on with &quot;gnome-extensions enable %1&quot;.</source>
        <translation>V GNOME se démon dozví o aktivní aplikaci z rozšíření GNOME Shellu; zapněte ho příkazem „gnome-extensions enable %1“.</translation>
    </message>
    <message>
        <source>Open windows: pick one to name its application.</source>
        <translation>Otevřená okna: vyberte jedno a použijte jeho aplikaci.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>The open windows cannot be listed: the daemon does not run. Name the application below.</source>
        <translation>Otevřená okna nelze vypsat: démon neběží. Zadejte aplikaci níže.</translation>
    </message>
    <message>
        <source>The daemon knows of no open window here. Name the application below.</source>
        <translation>Démon tu nezná žádné otevřené okno. Zadejte aplikaci níže.</translation>
    </message>
</context>
<context>
    <name>KRMenulist</name>
    <message>
        <source>Type to filter</source>
        <translation>Pište pro filtrování</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Žádná shoda</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Seznam</translation>
    </message>
</context>
<context>
    <name>KRNumberTextField</name>
    <message>
        <source>A whole number from %1 to %2</source>
        <translation>Celé číslo od %1 do %2</translation>
    </message>
</context>
<context>
    <name>LightOptionView</name>
    <message>
        <source>writing the lights</source>
        <translation>zápisu podsvícení</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>ukládání</translation>
    </message>
</context>
<context>
    <name>LoadView</name>
    <message>
        <source>Loading</source>
        <translation>Načítání</translation>
    </message>
    <message>
        <source>Reading the mouse…</source>
        <translation>Čtení myši…</translation>
    </message>
</context>
<context>
    <name>MacroStepModel</name>
    <message>
        <source>L Button</source>
        <translation>Levé tlačítko</translation>
    </message>
    <message>
        <source>R Button</source>
        <translation>Pravé tlačítko</translation>
    </message>
    <message>
        <source>M Button</source>
        <translation>Prostřední tlačítko</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Tlačítko %1</translation>
    </message>
    <message>
        <source>Press %1</source>
        <translation>Stisknout %1</translation>
    </message>
    <message>
        <source>Release %1</source>
        <translation>Uvolnit %1</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 stisknuto</translation>
    </message>
    <message>
        <source>%1 Up</source>
        <translation>%1 uvolněno</translation>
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
        <translation>Bylo dosaženo maximálního počtu maker</translation>
    </message>
    <message>
        <source>No macro number is free: buttons of the profiles use all 255.</source>
        <translation>Žádné číslo makra není volné: tlačítka profilů používají všech 255.</translation>
    </message>
    <message>
        <source>A button of your profiles plays this macro; it will play nothing once the macro is gone. Are you sure you want to delete this macro?</source>
        <translation>Tlačítko ve vašich profilech přehrává toto makro; po jeho smazání nebude přehrávat nic. Opravdu chcete toto makro smazat?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this macro?</source>
        <translation>Opravdu chcete toto makro smazat?</translation>
    </message>
    <message>
        <source>This step does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>Tento krok se nevejde do paměti maker myši (%1).</translation>
    </message>
    <message>
        <source>This delay does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>Tato prodleva se nevejde do paměti maker myši (%1).</translation>
    </message>
    <message>
        <source>Delete a key&apos;s press and release together</source>
        <translation>Mazat stisk a uvolnění klávesy společně</translation>
    </message>
    <message>
        <source>%2 of %3 bytes · %1 steps</source>
        <translation>%2 z %3 B · kroky: %1</translation>
    </message>
    <message>
        <source>Save as file</source>
        <translation>Uložit jako soubor</translation>
    </message>
    <message>
        <source>Macro files (*.mac)</source>
        <translation>Soubory maker (*.mac)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>„%1“ již existuje. Chcete jej nahradit?</translation>
    </message>
    <message>
        <source>The macro could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Makro se nepodařilo uložit do „%1“: %2.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: %2</source>
        <translation>„%1“ nebyl importován: %2</translation>
    </message>
    <message>
        <source>The macro library could not be saved. Your changes are still open in the editor.</source>
        <translation>Knihovnu maker se nepodařilo uložit. Vaše změny jsou stále otevřené v editoru.</translation>
    </message>
    <message>
        <source>Are you sure you want to Clear Commands?</source>
        <translation>Opravdu chcete vymazat příkazy?</translation>
    </message>
    <message>
        <source>Hold Esc to stop recording</source>
        <translation>Nahrávání ukončíte podržením Esc</translation>
    </message>
    <message>
        <source>Every key becomes a step. Hold Esc to stop recording</source>
        <translation>Každá klávesa se stane krokem. Nahrávání ukončíte podržením Esc</translation>
    </message>
</context>
<context>
    <name>MainMaintenance</name>
    <message>
        <source>Back up the mouse</source>
        <translation>Zálohovat myš</translation>
    </message>
    <message>
        <source>The backup was not written: %1</source>
        <translation>Záloha nebyla zapsána: %1</translation>
    </message>
    <message>
        <source>Restore the mouse</source>
        <translation>Obnovit myš</translation>
    </message>
    <message>
        <source>This backup cannot be restored; nothing was changed.
%1</source>
        <translation>Tuto zálohu nelze obnovit; nic nebylo změněno.
%1</translation>
    </message>
    <message>
        <source>Restore the mouse from %1?

All five profiles in the mouse, the macro library and the preferences are replaced by the backup&apos;s.</source>
        <translation>Obnovit myš ze zálohy %1?

Všech pět profilů v myši, knihovna maker a předvolby budou nahrazeny těmi ze zálohy.</translation>
    </message>
    <message>
        <source> The restore %1.</source>
        <translation> Obnovení: %1.</translation>
    </message>
    <message>
        <source> The changes not yet applied are lost.</source>
        <translation> Dosud nepoužité změny budou ztraceny.</translation>
    </message>
    <message>
        <source>The mouse was not restored: %1</source>
        <translation>Myš nebyla obnovena: %1</translation>
    </message>
    <message>
        <source>The mouse was not restored completely: %1</source>
        <translation>Myš nebyla obnovena úplně: %1</translation>
    </message>
    <message>
        <source>Morvik backups (*.json)</source>
        <translation>Zálohy Morvik (*.json)</translation>
    </message>
    <message>
        <source>Writing the factory settings of profile %1 to the mouse…</source>
        <translation>Zapisování továrního nastavení profilu %1 do myši…</translation>
    </message>
    <message>
        <source>Reading the mouse for the backup…</source>
        <translation>Čtení myši pro zálohu…</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>Záloha uložena do %1</translation>
    </message>
    <message>
        <source>Writing the backup to the mouse…</source>
        <translation>Zapisování zálohy do myši…</translation>
    </message>
    <message>
        <source>The mouse was restored from %1</source>
        <translation>Myš byla obnovena z %1</translation>
    </message>
</context>
<context>
    <name>MainTransfers</name>
    <message>
        <source>writing the buttons</source>
        <translation>zápisu tlačítek</translation>
    </message>
    <message>
        <source>The profiles read from the mouse could not be saved: %1</source>
        <translation>Profily načtené z myši se nepodařilo uložit: %1</translation>
    </message>
    <message>
        <source>reading the profiles</source>
        <translation>čtení profilů</translation>
    </message>
    <message>
        <source>writing to the mouse</source>
        <translation>zápisu do myši</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>Profily se nepodařilo uložit: %1</translation>
    </message>
    <message>
        <source>The mouse is busy with another program while %1. Try again when it has finished.</source>
        <translation>Myš je při %1 zaneprázdněna jiným programem. Zkuste to znovu, až skončí.</translation>
    </message>
    <message>
        <source>The mouse stopped answering while %1. Check the connection and try again.</source>
        <translation>Myš přestala při %1 odpovídat. Zkontrolujte připojení a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1 (%2). Check the connection and try again.</source>
        <translation>Myš nepřijala vše při %1 (%2). Zkontrolujte připojení a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1. Check the connection and try again.</source>
        <translation>Myš nepřijala vše při %1. Zkontrolujte připojení a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Writing profile %1 to the mouse…</source>
        <translation>Zapisování profilu %1 do myši…</translation>
    </message>
    <message>
        <source>Profile %1 written to the mouse</source>
        <translation>Profil %1 zapsán do myši</translation>
    </message>
    <message>
        <source>Reading the mouse… %1 of %2 profiles</source>
        <translation>Čtení myši… %1 z %2 profilů</translation>
    </message>
    <message>
        <source>Profile %1 reset to its factory settings and written to the mouse</source>
        <translation>Profil %1 obnoven na tovární nastavení a zapsán do myši</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>No web browser could be started. Open this address yourself:
%1</source>
        <translation>Nepodařilo se spustit webový prohlížeč. Otevřete tuto adresu sami:
%1</translation>
    </message>
    <message>
        <source>The help document could not be opened on this desktop. Open this file yourself:
%1</source>
        <translation>Dokument nápovědy se na této ploše nepodařilo otevřít. Otevřete tento soubor sami:
%1</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>Klávesa T</translation>
    </message>
    <message>
        <source>Choose an application</source>
        <translation>Vyberte aplikaci</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Aplikace (*.desktop)</translation>
    </message>
    <message>
        <source>The name of this application cannot be stored in the mouse&apos;s profile. Choose another application.</source>
        <translation>Název této aplikace nelze uložit do profilu myši. Vyberte jinou aplikaci.</translation>
    </message>
    <message>
        <source>The path of this application is longer than the %1 bytes a profile can hold. Choose an application with a shorter path.</source>
        <translation>Cesta této aplikace je delší než %1 B, které profil pojme. Vyberte aplikaci s kratší cestou.</translation>
    </message>
    <message>
        <source>The mouse switched to another profile. The button changes that were not applied to profile %1 were dropped; it shows what the mouse holds.</source>
        <translation>Myš přepnula na jiný profil. Nepoužité změny tlačítek v profilu %1 byly zahozeny; zobrazuje se obsah myši.</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes made there that were not applied are lost. The configuration starts again when the mouse is back.</source>
        <translation>Myš byla odpojena, když bylo otevřené okno nastavení. Nepoužité změny v něm provedené jsou ztraceny. Konfigurace se znovu spustí, až bude myš zpět.</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>O aplikaci Morvik</translation>
    </message>
    <message>
        <source>Backup…</source>
        <translation>Zálohovat…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Obnovit…</translation>
    </message>
    <message>
        <source>Profiles per Application…</source>
        <translation>Profily podle aplikací…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Disable the OSD</source>
        <translation>Vypnout OSD</translation>
    </message>
    <message>
        <source>Enable the OSD</source>
        <translation>Zapnout OSD</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes to profile %1 that were not applied are kept: the configuration starts again when the mouse is back and offers them.</source>
        <translation>Myš byla odpojena, když bylo otevřené okno nastavení. Nepoužité změny profilu %1 jsou uschovány: konfigurace se znovu spustí, až bude myš zpět, a nabídne je.</translation>
    </message>
    <message>
        <source>Your unapplied changes to profile %1 were kept. Restore them?</source>
        <translation>Vaše nepoužité změny profilu %1 byly uschovány. Obnovit je?</translation>
    </message>
    <message>
        <source>They were kept on %1, more than a day ago.</source>
        <translation>Byly uschovány %1, před více než dnem.</translation>
    </message>
    <message>
        <source>Profile %1 has changed since; restoring them replaces those changes once you apply.</source>
        <translation>Profil %1 se mezitím změnil; obnovení tyto změny po použití nahradí.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Ask again next time</source>
        <translation>Zeptat se příště</translation>
    </message>
    <message>
        <source>The kept changes to profile %1 are back; Apply writes them to the mouse.</source>
        <translation>Uschované změny profilu %1 jsou zpět; tlačítko Použít je zapíše do myši.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Nabídka</translation>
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
        <translation>Jedna klávesa</translation>
    </message>
    <message>
        <source>Default function</source>
        <translation>Výchozí funkce</translation>
    </message>
    <message>
        <source>Application launcher</source>
        <translation>Spouštění aplikace</translation>
    </message>
    <message>
        <source>Normal lighting</source>
        <translation>Normální podsvícení</translation>
    </message>
    <message>
        <source>Battle lighting</source>
        <translation>Bojové podsvícení</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Podsvícení</translation>
    </message>
    <message>
        <source>Macro editor</source>
        <translation>Editor maker</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Výkon</translation>
    </message>
    <message>
        <source>Reset profile</source>
        <translation>Obnovit profil</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Webové stránky</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Function of the selected button</source>
        <translation>Funkce vybraného tlačítka</translation>
    </message>
    <message>
        <source>Selected button</source>
        <translation>Vybrané tlačítko</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Tlačítko %1</translation>
    </message>
    <message>
        <source>Button %1: %2</source>
        <translation>Tlačítko %1: %2</translation>
    </message>
    <message>
        <source>What the last action did</source>
        <translation>Výsledek poslední akce</translation>
    </message>
</context>
<context>
    <name>MainViewButtons</name>
    <message>
        <source>Left button</source>
        <translation>Levé tlačítko</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Pravé tlačítko</translation>
    </message>
    <message>
        <source>Wheel button</source>
        <translation>Tlačítko kolečka</translation>
    </message>
    <message>
        <source>Back side button</source>
        <translation>Boční tlačítko zadní</translation>
    </message>
    <message>
        <source>Forward side button</source>
        <translation>Boční tlačítko přední</translation>
    </message>
    <message>
        <source>DPI up</source>
        <translation>DPI nahoru</translation>
    </message>
    <message>
        <source>DPI down</source>
        <translation>DPI dolů</translation>
    </message>
    <message>
        <source>Right side button</source>
        <translation>Pravé boční tlačítko</translation>
    </message>
</context>
<context>
    <name>MenuListUI</name>
    <message>
        <source>Mouse buttons</source>
        <translation>Tlačítka myši</translation>
    </message>
    <message>
        <source>DPI, profile, rate</source>
        <translation>DPI, profil, frekvence</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Zkratky</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klávesy</translation>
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
        <translation>Úroveň DPI 1</translation>
    </message>
    <message>
        <source>DPI level 2</source>
        <translation>Úroveň DPI 2</translation>
    </message>
    <message>
        <source>DPI level 3</source>
        <translation>Úroveň DPI 3</translation>
    </message>
    <message>
        <source>DPI level 4</source>
        <translation>Úroveň DPI 4</translation>
    </message>
    <message>
        <source>Report rate 125 Hz</source>
        <translation>Frekvence hlášení 125 Hz</translation>
    </message>
    <message>
        <source>Report rate 250 Hz</source>
        <translation>Frekvence hlášení 250 Hz</translation>
    </message>
    <message>
        <source>Report rate 500 Hz</source>
        <translation>Frekvence hlášení 500 Hz</translation>
    </message>
    <message>
        <source>Report rate 1000 Hz</source>
        <translation>Frekvence hlášení 1000 Hz</translation>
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
        <translation>Režim podsvícení: bojový</translation>
    </message>
    <message>
        <source>Light mode: Normal</source>
        <translation>Režim podsvícení: normální</translation>
    </message>
</context>
<context>
    <name>PanelNames</name>
    <message>
        <source>Key</source>
        <translation>Klávesa</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Command to insert</source>
        <translation>Příkaz k vložení</translation>
    </message>
    <message>
        <source>Delay of the selected step in milliseconds</source>
        <translation>Zpoždění vybraného kroku v milisekundách</translation>
    </message>
    <message>
        <source>Delay between recorded steps in milliseconds</source>
        <translation>Zpoždění mezi nahranými kroky v milisekundách</translation>
    </message>
    <message>
        <source>Macro memory in use</source>
        <translation>Využitá paměť maker</translation>
    </message>
    <message>
        <source>DPI stage</source>
        <translation>Úroveň DPI</translation>
    </message>
    <message>
        <source>Double-click speed</source>
        <translation>Rychlost dvojitého kliknutí</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>Rychlost ukazatele</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>Rychlost posouvání</translation>
    </message>
    <message>
        <source>Double-click speed value</source>
        <translation>Hodnota rychlosti dvojitého kliknutí</translation>
    </message>
    <message>
        <source>Pointer speed value</source>
        <translation>Hodnota rychlosti ukazatele</translation>
    </message>
    <message>
        <source>Scroll speed value</source>
        <translation>Hodnota rychlosti posouvání</translation>
    </message>
    <message>
        <source>DPI of the stage</source>
        <translation>DPI úrovně</translation>
    </message>
    <message>
        <source>Logo light</source>
        <translation>Podsvícení loga</translation>
    </message>
    <message>
        <source>Rear light strip</source>
        <translation>Zadní světelný pruh</translation>
    </message>
    <message>
        <source>Wheel light</source>
        <translation>Podsvícení kolečka</translation>
    </message>
    <message>
        <source>Right side light</source>
        <translation>Pravé boční podsvícení</translation>
    </message>
    <message>
        <source>Left side light</source>
        <translation>Levé boční podsvícení</translation>
    </message>
    <message>
        <source>Name of the macro</source>
        <translation>Název makra</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>Počet opakování</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranžová</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Žlutá</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Azurová</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fialová</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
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
        <translation>Nastavit zpoždění</translation>
    </message>
    <message>
        <source>Use for recording</source>
        <translation>Použít pro nahrávání</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Nabídka</translation>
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
        <translation>Normální</translation>
    </message>
    <message>
        <source>BATTLE</source>
        <translation>Bojový</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>Obnovit profil</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Podsvícení</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>Editor maker</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Výkon</translation>
    </message>
    <message>
        <source>Macro (T Key)</source>
        <translation>Makro (klávesa T)</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Jedna klávesa</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Spouštěč</translation>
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
        <translation>Zobrazení na obrazovce</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Spustit jednou</translation>
    </message>
    <message>
        <source>Play a number of times</source>
        <translation>Spustit vícekrát</translation>
    </message>
    <message>
        <source>Play while the button is held</source>
        <translation>Spouštět, dokud je tlačítko stisknuté</translation>
    </message>
    <message>
        <source>Play until pressed again</source>
        <translation>Spouštět do dalšího stisknutí</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zastavit nahrávání</translation>
    </message>
</context>
<context>
    <name>PerformanceView</name>
    <message>
        <source>writing the DPI stages and the rate</source>
        <translation>zápisu úrovní DPI a frekvence</translation>
    </message>
    <message>
        <source>writing the DPI stage</source>
        <translation>zápisu úrovně DPI</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>ukládání</translation>
    </message>
</context>
<context>
    <name>PopDialogs</name>
    <message>
        <source>Reset Profile</source>
        <translation>Obnovit profil</translation>
    </message>
    <message>
        <source>Unapplied Changes</source>
        <translation>Nepoužité změny</translation>
    </message>
    <message>
        <source>Battle LED Mode</source>
        <translation>Bojový režim LED</translation>
    </message>
    <message>
        <source>Mouse Not Connected</source>
        <translation>Myš není připojena</translation>
    </message>
    <message>
        <source>Left Click Required</source>
        <translation>Je nutné levé kliknutí</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>O aplikaci Morvik</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1</source>
        <translation>Myš nepřijala vše při %1</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>Profily se nepodařilo uložit: %1</translation>
    </message>
    <message>
        <source>: it is no longer connected.</source>
        <translation>: již není připojena.</translation>
    </message>
    <message>
        <source> (%1 transfer(s) failed). Check the connection and try again.</source>
        <translation> (neúspěšné přenosy: %1). Zkontrolujte připojení a zkuste to znovu.</translation>
    </message>
</context>
<context>
    <name>SubWindows</name>
    <message>
        <source>Lighting</source>
        <translation>Podsvícení</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Výkon</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>Editor maker</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>Klávesa T</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Jedna klávesa</translation>
    </message>
</context>
<context>
    <name>TkeyRepeatView</name>
    <message>
        <source>Enter 1 to 255</source>
        <translation>Zadejte 1 až 255</translation>
    </message>
</context>
<context>
    <name>TkeyView</name>
    <message>
        <source>Create a macro in the macro editor first.</source>
        <translation>Nejprve vytvořte makro v editoru maker.</translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Počet opakování</translation>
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
        <translation>Otevřít Morvik</translation>
    </message>
    <message>
        <source>On-screen display</source>
        <translation>Zobrazení na obrazovce</translation>
    </message>
    <message>
        <source>Hide this icon</source>
        <translation>Skrýt tuto ikonu</translation>
    </message>
</context>
<context>
    <name>UnappliedQuestion</name>
    <message>
        <source>Your button changes have not been applied to the mouse yet.
Apply them now?</source>
        <translation>Změny tlačítek zatím nebyly v myši použity.
Použít je nyní?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Keep editing</source>
        <translation>Pokračovat v úpravách</translation>
    </message>
    <message>
        <source>Stay on profile %1</source>
        <translation>Zůstat v profilu %1</translation>
    </message>
</context>
</TS>
