<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CreateMacroView</name>
    <message>
        <source>New macro</source>
        <translation>Nowe makro</translation>
    </message>
    <message>
        <source>Type a name for the macro.</source>
        <translation>Wpisz nazwę makra.</translation>
    </message>
    <message>
        <source>A macro named &quot;%1&quot; exists already.</source>
        <translation>Makro o nazwie „%1” już istnieje.</translation>
    </message>
    <message>
        <source>Rename macro</source>
        <translation>Zmień nazwę makra</translation>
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
        <translation>Anuluj</translation>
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
        <translation>Profile dla aplikacji</translation>
    </message>
    <message>
        <source>When an application gets the keyboard focus, the mouse switches to its profile. Name it by its window class or Wayland app id.</source>
        <translation>Gdy aplikacja otrzyma fokus klawiatury, mysz przełącza się na jej profil. Podaj ją przez klasę okna lub identyfikator aplikacji Wayland.</translation>
    </message>
    <message>
        <source>This session does not tell which application has the focus (%1): the rules are kept, but the profile does not follow the focus here.</source>
        <translation>Ta sesja nie podaje, która aplikacja ma fokus (%1): reguły zostają zachowane, ale profil nie podąża tu za fokusem.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Window class or app id</source>
        <translation>Klasa okna lub ID aplikacji</translation>
    </message>
    <message>
        <source>Keep the profile</source>
        <translation>Zachowaj profil</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Every other application:</source>
        <translation>Każda inna aplikacja:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The preferences file %1 cannot be read: the rules cannot be changed until it is mended.</source>
        <translation>Nie można odczytać pliku preferencji %1: reguł nie da się zmienić, dopóki nie zostanie naprawiony.</translation>
    </message>
    <message>
        <source>The preferences file cannot be written.</source>
        <translation>Nie można zapisać pliku preferencji.</translation>
    </message>
    <message>
        <source>On GNOME, the daemon learns the focused application from its GNOME Shell extension; turn it on with &quot;gnome-extensions enable %1&quot;.</source>
        <translation>W GNOME usługa rozpoznaje aktywną aplikację dzięki rozszerzeniu GNOME Shell; włącz je poleceniem „gnome-extensions enable %1”.</translation>
    </message>
    <message>
        <source>Open windows: pick one to name its application.</source>
        <translation>Otwarte okna: wybierz jedno, aby wpisać jego aplikację.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>The open windows cannot be listed: the daemon does not run. Name the application below.</source>
        <translation>Nie można wyświetlić otwartych okien: usługa nie działa. Wpisz aplikację poniżej.</translation>
    </message>
    <message>
        <source>The daemon knows of no open window here. Name the application below.</source>
        <translation>Usługa nie zna tu żadnego otwartego okna. Wpisz aplikację poniżej.</translation>
    </message>
</context>
<context>
    <name>KRMenulist</name>
    <message>
        <source>Type to filter</source>
        <translation>Pisz, aby filtrować</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Brak wyników</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
</context>
<context>
    <name>KRNumberTextField</name>
    <message>
        <source>A whole number from %1 to %2</source>
        <translation>Liczba całkowita od %1 do %2</translation>
    </message>
</context>
<context>
    <name>LightOptionView</name>
    <message>
        <source>writing the lights</source>
        <translation>zapisywania podświetlenia</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>zapisywania</translation>
    </message>
</context>
<context>
    <name>LoadView</name>
    <message>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
    <message>
        <source>Reading the mouse…</source>
        <translation>Odczytywanie myszy…</translation>
    </message>
</context>
<context>
    <name>MacroStepModel</name>
    <message>
        <source>L Button</source>
        <translation>Lewy przycisk</translation>
    </message>
    <message>
        <source>R Button</source>
        <translation>Prawy przycisk</translation>
    </message>
    <message>
        <source>M Button</source>
        <translation>Środkowy przycisk</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Przycisk %1</translation>
    </message>
    <message>
        <source>Press %1</source>
        <translation>Naciśnij %1</translation>
    </message>
    <message>
        <source>Release %1</source>
        <translation>Puść %1</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 wciśnięty</translation>
    </message>
    <message>
        <source>%1 Up</source>
        <translation>%1 puszczony</translation>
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
        <translation>Osiągnięto maksymalną liczbę makr</translation>
    </message>
    <message>
        <source>No macro number is free: buttons of the profiles use all 255.</source>
        <translation>Brak wolnego numeru makra: przyciski profili zajmują wszystkie 255.</translation>
    </message>
    <message>
        <source>A button of your profiles plays this macro; it will play nothing once the macro is gone. Are you sure you want to delete this macro?</source>
        <translation>Przycisk w Twoich profilach odtwarza to makro; po jego usunięciu nie będzie odtwarzał nic. Czy na pewno usunąć to makro?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this macro?</source>
        <translation>Czy na pewno usunąć to makro?</translation>
    </message>
    <message>
        <source>This step does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>Ten krok nie mieści się w pamięci makr myszy (%1).</translation>
    </message>
    <message>
        <source>This delay does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>To opóźnienie nie mieści się w pamięci makr myszy (%1).</translation>
    </message>
    <message>
        <source>Delete a key&apos;s press and release together</source>
        <translation>Usuwaj razem naciśnięcie i puszczenie klawisza</translation>
    </message>
    <message>
        <source>%2 of %3 bytes · %1 steps</source>
        <translation>%2 z %3 B · kroki: %1</translation>
    </message>
    <message>
        <source>Save as file</source>
        <translation>Zapisz jako plik</translation>
    </message>
    <message>
        <source>Macro files (*.mac)</source>
        <translation>Pliki makr (*.mac)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>„%1” już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>The macro could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Nie udało się zapisać makra w „%1”: %2.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: %2</source>
        <translation>Nie zaimportowano „%1”: %2</translation>
    </message>
    <message>
        <source>The macro library could not be saved. Your changes are still open in the editor.</source>
        <translation>Nie udało się zapisać biblioteki makr. Twoje zmiany są nadal otwarte w edytorze.</translation>
    </message>
    <message>
        <source>Are you sure you want to Clear Commands?</source>
        <translation>Czy na pewno wyczyścić polecenia?</translation>
    </message>
    <message>
        <source>Hold Esc to stop recording</source>
        <translation>Przytrzymaj Esc, aby zatrzymać</translation>
    </message>
    <message>
        <source>Every key becomes a step. Hold Esc to stop recording</source>
        <translation>Każdy klawisz staje się krokiem. Przytrzymaj Esc, aby zatrzymać nagrywanie</translation>
    </message>
</context>
<context>
    <name>MainMaintenance</name>
    <message>
        <source>Back up the mouse</source>
        <translation>Kopia zapasowa myszy</translation>
    </message>
    <message>
        <source>The backup was not written: %1</source>
        <translation>Kopia zapasowa nie została zapisana: %1</translation>
    </message>
    <message>
        <source>Restore the mouse</source>
        <translation>Przywróć mysz</translation>
    </message>
    <message>
        <source>This backup cannot be restored; nothing was changed.
%1</source>
        <translation>Tej kopii zapasowej nie można przywrócić; nic nie zostało zmienione.
%1</translation>
    </message>
    <message>
        <source>Restore the mouse from %1?

All five profiles in the mouse, the macro library and the preferences are replaced by the backup&apos;s.</source>
        <translation>Przywrócić mysz z %1?

Wszystkie pięć profili w myszy, biblioteka makr i preferencje zostaną zastąpione tymi z kopii zapasowej.</translation>
    </message>
    <message>
        <source> The restore %1.</source>
        <translation> Przywracanie: %1.</translation>
    </message>
    <message>
        <source> The changes not yet applied are lost.</source>
        <translation> Niezastosowane zmiany zostaną utracone.</translation>
    </message>
    <message>
        <source>The mouse was not restored: %1</source>
        <translation>Mysz nie została przywrócona: %1</translation>
    </message>
    <message>
        <source>The mouse was not restored completely: %1</source>
        <translation>Mysz nie została w pełni przywrócona: %1</translation>
    </message>
    <message>
        <source>Morvik backups (*.json)</source>
        <translation>Kopie zapasowe Morvik (*.json)</translation>
    </message>
    <message>
        <source>Writing the factory settings of profile %1 to the mouse…</source>
        <translation>Zapisywanie ustawień fabrycznych profilu %1 w myszy…</translation>
    </message>
    <message>
        <source>Reading the mouse for the backup…</source>
        <translation>Odczytywanie myszy do kopii zapasowej…</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>Kopia zapasowa zapisana w %1</translation>
    </message>
    <message>
        <source>Writing the backup to the mouse…</source>
        <translation>Zapisywanie kopii zapasowej w myszy…</translation>
    </message>
    <message>
        <source>The mouse was restored from %1</source>
        <translation>Mysz została przywrócona z %1</translation>
    </message>
</context>
<context>
    <name>MainTransfers</name>
    <message>
        <source>writing the buttons</source>
        <translation>zapisywania przycisków</translation>
    </message>
    <message>
        <source>The profiles read from the mouse could not be saved: %1</source>
        <translation>Nie udało się zapisać profili odczytanych z myszy: %1</translation>
    </message>
    <message>
        <source>reading the profiles</source>
        <translation>odczytu profili</translation>
    </message>
    <message>
        <source>writing to the mouse</source>
        <translation>zapisu do myszy</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>Nie udało się zapisać profili: %1</translation>
    </message>
    <message>
        <source>The mouse is busy with another program while %1. Try again when it has finished.</source>
        <translation>Mysz jest zajęta przez inny program podczas %1. Spróbuj ponownie, gdy skończy.</translation>
    </message>
    <message>
        <source>The mouse stopped answering while %1. Check the connection and try again.</source>
        <translation>Mysz przestała odpowiadać podczas %1. Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1 (%2). Check the connection and try again.</source>
        <translation>Mysz nie przyjęła wszystkiego podczas %1 (%2). Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1. Check the connection and try again.</source>
        <translation>Mysz nie przyjęła wszystkiego podczas %1. Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Writing profile %1 to the mouse…</source>
        <translation>Zapisywanie profilu %1 w myszy…</translation>
    </message>
    <message>
        <source>Profile %1 written to the mouse</source>
        <translation>Profil %1 zapisany w myszy</translation>
    </message>
    <message>
        <source>Reading the mouse… %1 of %2 profiles</source>
        <translation>Odczytywanie myszy… %1 z %2 profili</translation>
    </message>
    <message>
        <source>Profile %1 reset to its factory settings and written to the mouse</source>
        <translation>Profil %1 przywrócony do ustawień fabrycznych i zapisany w myszy</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>No web browser could be started. Open this address yourself:
%1</source>
        <translation>Nie udało się uruchomić przeglądarki internetowej. Otwórz ten adres samodzielnie:
%1</translation>
    </message>
    <message>
        <source>The help document could not be opened on this desktop. Open this file yourself:
%1</source>
        <translation>Nie udało się otworzyć dokumentu pomocy na tym pulpicie. Otwórz ten plik samodzielnie:
%1</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>Klawisz T</translation>
    </message>
    <message>
        <source>Choose an application</source>
        <translation>Wybierz aplikację</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Aplikacje (*.desktop)</translation>
    </message>
    <message>
        <source>The name of this application cannot be stored in the mouse&apos;s profile. Choose another application.</source>
        <translation>Nazwy tej aplikacji nie można zapisać w profilu myszy. Wybierz inną aplikację.</translation>
    </message>
    <message>
        <source>The path of this application is longer than the %1 bytes a profile can hold. Choose an application with a shorter path.</source>
        <translation>Ścieżka tej aplikacji jest dłuższa niż %1 B, które mieści profil. Wybierz aplikację o krótszej ścieżce.</translation>
    </message>
    <message>
        <source>The mouse switched to another profile. The button changes that were not applied to profile %1 were dropped; it shows what the mouse holds.</source>
        <translation>Mysz przełączyła się na inny profil. Niezastosowane zmiany przycisków w profilu %1 zostały odrzucone; pokazuje on zawartość myszy.</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes made there that were not applied are lost. The configuration starts again when the mouse is back.</source>
        <translation>Mysz została odłączona, gdy było otwarte okno ustawień. Niezastosowane zmiany wprowadzone w nim zostały utracone. Konfiguracja uruchomi się ponownie po podłączeniu myszy.</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>O programie Morvik</translation>
    </message>
    <message>
        <source>Backup…</source>
        <translation>Kopia zapasowa…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Przywróć…</translation>
    </message>
    <message>
        <source>Profiles per Application…</source>
        <translation>Profile dla aplikacji…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Disable the OSD</source>
        <translation>Wyłącz OSD</translation>
    </message>
    <message>
        <source>Enable the OSD</source>
        <translation>Włącz OSD</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes to profile %1 that were not applied are kept: the configuration starts again when the mouse is back and offers them.</source>
        <translation>Mysz została odłączona, gdy było otwarte okno ustawień. Niezastosowane zmiany profilu %1 zostały zachowane: konfiguracja uruchomi się ponownie po podłączeniu myszy i zaproponuje ich przywrócenie.</translation>
    </message>
    <message>
        <source>Your unapplied changes to profile %1 were kept. Restore them?</source>
        <translation>Twoje niezastosowane zmiany profilu %1 zostały zachowane. Przywrócić je?</translation>
    </message>
    <message>
        <source>They were kept on %1, more than a day ago.</source>
        <translation>Zostały zachowane %1, ponad dzień temu.</translation>
    </message>
    <message>
        <source>Profile %1 has changed since; restoring them replaces those changes once you apply.</source>
        <translation>Profil %1 od tego czasu się zmienił; przywrócenie zastąpi te zmiany po zastosowaniu.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Ask again next time</source>
        <translation>Zapytaj następnym razem</translation>
    </message>
    <message>
        <source>The kept changes to profile %1 are back; Apply writes them to the mouse.</source>
        <translation>Zachowane zmiany profilu %1 przywrócone; „Zastosuj” zapisze je w myszy.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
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
        <translation>Pojedynczy klawisz</translation>
    </message>
    <message>
        <source>Default function</source>
        <translation>Funkcja domyślna</translation>
    </message>
    <message>
        <source>Application launcher</source>
        <translation>Uruchamianie aplikacji</translation>
    </message>
    <message>
        <source>Normal lighting</source>
        <translation>Normalne podświetlenie</translation>
    </message>
    <message>
        <source>Battle lighting</source>
        <translation>Bojowe podświetlenie</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Podświetlenie</translation>
    </message>
    <message>
        <source>Macro editor</source>
        <translation>Edytor makr</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Wydajność</translation>
    </message>
    <message>
        <source>Reset profile</source>
        <translation>Resetuj profil</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Strona internetowa</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Function of the selected button</source>
        <translation>Funkcja wybranego przycisku</translation>
    </message>
    <message>
        <source>Selected button</source>
        <translation>Wybrany przycisk</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Przycisk %1</translation>
    </message>
    <message>
        <source>Button %1: %2</source>
        <translation>Przycisk %1: %2</translation>
    </message>
    <message>
        <source>What the last action did</source>
        <translation>Wynik ostatniej czynności</translation>
    </message>
</context>
<context>
    <name>MainViewButtons</name>
    <message>
        <source>Left button</source>
        <translation>Lewy przycisk</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Prawy przycisk</translation>
    </message>
    <message>
        <source>Wheel button</source>
        <translation>Przycisk kółka</translation>
    </message>
    <message>
        <source>Back side button</source>
        <translation>Boczny przycisk tylny</translation>
    </message>
    <message>
        <source>Forward side button</source>
        <translation>Boczny przycisk przedni</translation>
    </message>
    <message>
        <source>DPI up</source>
        <translation>DPI w górę</translation>
    </message>
    <message>
        <source>DPI down</source>
        <translation>DPI w dół</translation>
    </message>
    <message>
        <source>Right side button</source>
        <translation>Prawy przycisk boczny</translation>
    </message>
</context>
<context>
    <name>MenuListUI</name>
    <message>
        <source>Mouse buttons</source>
        <translation>Przyciski myszy</translation>
    </message>
    <message>
        <source>DPI, profile, rate</source>
        <translation>DPI, profil, częstotliwość</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Skróty</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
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
        <translation>Poziom DPI 1</translation>
    </message>
    <message>
        <source>DPI level 2</source>
        <translation>Poziom DPI 2</translation>
    </message>
    <message>
        <source>DPI level 3</source>
        <translation>Poziom DPI 3</translation>
    </message>
    <message>
        <source>DPI level 4</source>
        <translation>Poziom DPI 4</translation>
    </message>
    <message>
        <source>Report rate 125 Hz</source>
        <translation>Częstotliwość raportowania 125 Hz</translation>
    </message>
    <message>
        <source>Report rate 250 Hz</source>
        <translation>Częstotliwość raportowania 250 Hz</translation>
    </message>
    <message>
        <source>Report rate 500 Hz</source>
        <translation>Częstotliwość raportowania 500 Hz</translation>
    </message>
    <message>
        <source>Report rate 1000 Hz</source>
        <translation>Częstotliwość raportowania 1000 Hz</translation>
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
        <translation>Tryb podświetlenia: bojowy</translation>
    </message>
    <message>
        <source>Light mode: Normal</source>
        <translation>Tryb podświetlenia: normalny</translation>
    </message>
</context>
<context>
    <name>PanelNames</name>
    <message>
        <source>Key</source>
        <translation>Klawisz</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Command to insert</source>
        <translation>Polecenie do wstawienia</translation>
    </message>
    <message>
        <source>Delay of the selected step in milliseconds</source>
        <translation>Opóźnienie wybranego kroku w milisekundach</translation>
    </message>
    <message>
        <source>Delay between recorded steps in milliseconds</source>
        <translation>Opóźnienie między nagranymi krokami w milisekundach</translation>
    </message>
    <message>
        <source>Macro memory in use</source>
        <translation>Zajęta pamięć makr</translation>
    </message>
    <message>
        <source>DPI stage</source>
        <translation>Poziom DPI</translation>
    </message>
    <message>
        <source>Double-click speed</source>
        <translation>Szybkość dwukrotnego kliknięcia</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>Szybkość wskaźnika</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>Szybkość przewijania</translation>
    </message>
    <message>
        <source>Double-click speed value</source>
        <translation>Wartość szybkości dwukrotnego kliknięcia</translation>
    </message>
    <message>
        <source>Pointer speed value</source>
        <translation>Wartość szybkości wskaźnika</translation>
    </message>
    <message>
        <source>Scroll speed value</source>
        <translation>Wartość szybkości przewijania</translation>
    </message>
    <message>
        <source>DPI of the stage</source>
        <translation>DPI poziomu</translation>
    </message>
    <message>
        <source>Logo light</source>
        <translation>Podświetlenie logo</translation>
    </message>
    <message>
        <source>Rear light strip</source>
        <translation>Tylny pasek świetlny</translation>
    </message>
    <message>
        <source>Wheel light</source>
        <translation>Podświetlenie kółka</translation>
    </message>
    <message>
        <source>Right side light</source>
        <translation>Prawe podświetlenie boczne</translation>
    </message>
    <message>
        <source>Left side light</source>
        <translation>Lewe podświetlenie boczne</translation>
    </message>
    <message>
        <source>Name of the macro</source>
        <translation>Nazwa makra</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>Liczba powtórzeń</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Komunikat</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyjan</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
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
        <translation>Ustaw opóźnienie</translation>
    </message>
    <message>
        <source>Use for recording</source>
        <translation>Użyj do nagrywania</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wstaw</translation>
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
        <translation>Normalny</translation>
    </message>
    <message>
        <source>BATTLE</source>
        <translation>Bojowy</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>Resetuj profil</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Podświetlenie</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>Edytor makr</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Wydajność</translation>
    </message>
    <message>
        <source>Macro (T Key)</source>
        <translation>Makro (klawisz T)</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Pojedynczy klawisz</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Uruchamianie aplikacji</translation>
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
        <translation>Wyświetlanie na ekranie</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Wykonaj raz</translation>
    </message>
    <message>
        <source>Play a number of times</source>
        <translation>Wykonaj kilka razy</translation>
    </message>
    <message>
        <source>Play while the button is held</source>
        <translation>Wykonuj, dopóki przycisk jest wciśnięty</translation>
    </message>
    <message>
        <source>Play until pressed again</source>
        <translation>Wykonuj do ponownego naciśnięcia</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
</context>
<context>
    <name>PerformanceView</name>
    <message>
        <source>writing the DPI stages and the rate</source>
        <translation>zapisywania poziomów DPI i częstotliwości</translation>
    </message>
    <message>
        <source>writing the DPI stage</source>
        <translation>zapisywania poziomu DPI</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>zapisywania</translation>
    </message>
</context>
<context>
    <name>PopDialogs</name>
    <message>
        <source>Reset Profile</source>
        <translation>Resetuj profil</translation>
    </message>
    <message>
        <source>Unapplied Changes</source>
        <translation>Niezastosowane zmiany</translation>
    </message>
    <message>
        <source>Battle LED Mode</source>
        <translation>Bojowy tryb LED</translation>
    </message>
    <message>
        <source>Mouse Not Connected</source>
        <translation>Mysz niepodłączona</translation>
    </message>
    <message>
        <source>Left Click Required</source>
        <translation>Wymagany lewy klik</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>O programie Morvik</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1</source>
        <translation>Mysz nie przyjęła wszystkiego podczas %1</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>Nie udało się zapisać profili: %1</translation>
    </message>
    <message>
        <source>: it is no longer connected.</source>
        <translation>: nie jest już podłączona.</translation>
    </message>
    <message>
        <source> (%1 transfer(s) failed). Check the connection and try again.</source>
        <translation> (nieudane transfery: %1). Sprawdź połączenie i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>SubWindows</name>
    <message>
        <source>Lighting</source>
        <translation>Podświetlenie</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Wydajność</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>Edytor makr</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>Klawisz T</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Pojedynczy klawisz</translation>
    </message>
</context>
<context>
    <name>TkeyRepeatView</name>
    <message>
        <source>Enter 1 to 255</source>
        <translation>Wpisz od 1 do 255</translation>
    </message>
</context>
<context>
    <name>TkeyView</name>
    <message>
        <source>Create a macro in the macro editor first.</source>
        <translation>Najpierw utwórz makro w edytorze makr.</translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Liczba powtórzeń</translation>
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
        <translation>Otwórz Morvik</translation>
    </message>
    <message>
        <source>On-screen display</source>
        <translation>Wyświetlanie na ekranie</translation>
    </message>
    <message>
        <source>Hide this icon</source>
        <translation>Ukryj tę ikonę</translation>
    </message>
</context>
<context>
    <name>UnappliedQuestion</name>
    <message>
        <source>Your button changes have not been applied to the mouse yet.
Apply them now?</source>
        <translation>Zmiany przycisków nie zostały jeszcze zastosowane w myszy.
Zastosować je teraz?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Keep editing</source>
        <translation>Kontynuuj edycję</translation>
    </message>
    <message>
        <source>Stay on profile %1</source>
        <translation>Zostań przy profilu %1</translation>
    </message>
</context>
</TS>
