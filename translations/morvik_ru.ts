<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CreateMacroView</name>
    <message>
        <source>New macro</source>
        <translation>Новый макрос</translation>
    </message>
    <message>
        <source>Type a name for the macro.</source>
        <translation>Введите имя макроса.</translation>
    </message>
    <message>
        <source>A macro named &quot;%1&quot; exists already.</source>
        <translation>Макрос с именем «%1» уже существует.</translation>
    </message>
    <message>
        <source>Rename macro</source>
        <translation>Переименовать макрос</translation>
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
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>FocusRulesDialog</name>
    <message>
        <source>Profile %1</source>
        <translation>Профиль %1</translation>
    </message>
    <message>
        <source>Profiles per application</source>
        <translation>Профили для приложений</translation>
    </message>
    <message>
        <source>When an application gets the keyboard focus, the mouse switches to its profile. Name it by its window class or Wayland app id.</source>
        <translation>Когда приложение получает фокус клавиатуры, мышь переключается на его профиль. Укажите приложение по классу окна или идентификатору приложения Wayland.</translation>
    </message>
    <message>
        <source>This session does not tell which application has the focus (%1): the rules are kept, but the profile does not follow the focus here.</source>
        <translation>Этот сеанс не сообщает, какое приложение в фокусе (%1): правила сохраняются, но профиль здесь не следует за фокусом.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Window class or app id</source>
        <translation>Класс окна или ID приложения</translation>
    </message>
    <message>
        <source>Keep the profile</source>
        <translation>Не менять профиль</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Every other application:</source>
        <translation>Прочие приложения:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The preferences file %1 cannot be read: the rules cannot be changed until it is mended.</source>
        <translation>Не удаётся прочитать файл настроек %1: правила нельзя изменить, пока он не будет исправлен.</translation>
    </message>
    <message>
        <source>The preferences file cannot be written.</source>
        <translation>Не удаётся записать файл настроек.</translation>
    </message>
    <message>
        <source>On GNOME, the daemon learns the focused application from its GNOME Shell extension; turn it on with &quot;gnome-extensions enable %1&quot;.</source>
        <translation>В GNOME служба узнаёт активное приложение от своего расширения GNOME Shell; включите его командой «gnome-extensions enable %1».</translation>
    </message>
    <message>
        <source>Open windows: pick one to name its application.</source>
        <translation>Открытые окна: выберите одно, чтобы подставить его приложение.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>The open windows cannot be listed: the daemon does not run. Name the application below.</source>
        <translation>Не удаётся показать открытые окна: служба не запущена. Введите приложение ниже.</translation>
    </message>
    <message>
        <source>The daemon knows of no open window here. Name the application below.</source>
        <translation>Службе здесь не известно ни одного открытого окна. Введите приложение ниже.</translation>
    </message>
</context>
<context>
    <name>KRMenulist</name>
    <message>
        <source>Type to filter</source>
        <translation>Введите для фильтра</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Нет совпадений</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Список</translation>
    </message>
</context>
<context>
    <name>KRNumberTextField</name>
    <message>
        <source>A whole number from %1 to %2</source>
        <translation>Целое число от %1 до %2</translation>
    </message>
</context>
<context>
    <name>LightOptionView</name>
    <message>
        <source>writing the lights</source>
        <translation>записи подсветки</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>сохранения</translation>
    </message>
</context>
<context>
    <name>LoadView</name>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Reading the mouse…</source>
        <translation>Чтение мыши…</translation>
    </message>
</context>
<context>
    <name>MacroStepModel</name>
    <message>
        <source>L Button</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <source>R Button</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <source>M Button</source>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Кнопка %1</translation>
    </message>
    <message>
        <source>Press %1</source>
        <translation>Нажать %1</translation>
    </message>
    <message>
        <source>Release %1</source>
        <translation>Отпустить %1</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 нажата</translation>
    </message>
    <message>
        <source>%1 Up</source>
        <translation>%1 отпущена</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
</context>
<context>
    <name>MacroView</name>
    <message>
        <source>Maximum number of macros reached</source>
        <translation>Достигнуто максимальное число макросов</translation>
    </message>
    <message>
        <source>No macro number is free: buttons of the profiles use all 255.</source>
        <translation>Нет свободного номера макроса: кнопки профилей заняли все 255.</translation>
    </message>
    <message>
        <source>A button of your profiles plays this macro; it will play nothing once the macro is gone. Are you sure you want to delete this macro?</source>
        <translation>Кнопка в ваших профилях воспроизводит этот макрос; без него она ничего не будет делать. Удалить этот макрос?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this macro?</source>
        <translation>Удалить этот макрос?</translation>
    </message>
    <message>
        <source>This step does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>Этот шаг не помещается в память макросов мыши (%1).</translation>
    </message>
    <message>
        <source>This delay does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>Эта задержка не помещается в память макросов мыши (%1).</translation>
    </message>
    <message>
        <source>Delete a key&apos;s press and release together</source>
        <translation>Удалять нажатие и отпускание клавиши вместе</translation>
    </message>
    <message>
        <source>%2 of %3 bytes · %1 steps</source>
        <translation>%2 из %3 байт · шагов: %1</translation>
    </message>
    <message>
        <source>Save as file</source>
        <translation>Сохранить в файл</translation>
    </message>
    <message>
        <source>Macro files (*.mac)</source>
        <translation>Файлы макросов (*.mac)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>«%1» уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>The macro could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Не удалось сохранить макрос в «%1»: %2.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: %2</source>
        <translation>«%1» не импортирован: %2</translation>
    </message>
    <message>
        <source>The macro library could not be saved. Your changes are still open in the editor.</source>
        <translation>Не удалось сохранить библиотеку макросов. Ваши изменения по-прежнему открыты в редакторе.</translation>
    </message>
    <message>
        <source>Are you sure you want to Clear Commands?</source>
        <translation>Очистить команды?</translation>
    </message>
    <message>
        <source>Hold Esc to stop recording</source>
        <translation>Удерживайте Esc для остановки</translation>
    </message>
    <message>
        <source>Every key becomes a step. Hold Esc to stop recording</source>
        <translation>Каждая клавиша становится шагом. Удерживайте Esc, чтобы остановить запись</translation>
    </message>
</context>
<context>
    <name>MainMaintenance</name>
    <message>
        <source>Back up the mouse</source>
        <translation>Резервная копия мыши</translation>
    </message>
    <message>
        <source>The backup was not written: %1</source>
        <translation>Резервная копия не записана: %1</translation>
    </message>
    <message>
        <source>Restore the mouse</source>
        <translation>Восстановить мышь</translation>
    </message>
    <message>
        <source>This backup cannot be restored; nothing was changed.
%1</source>
        <translation>Эту резервную копию нельзя восстановить; ничего не изменено.
%1</translation>
    </message>
    <message>
        <source>Restore the mouse from %1?

All five profiles in the mouse, the macro library and the preferences are replaced by the backup&apos;s.</source>
        <translation>Восстановить мышь из %1?

Все пять профилей в мыши, библиотека макросов и настройки будут заменены данными из резервной копии.</translation>
    </message>
    <message>
        <source> The restore %1.</source>
        <translation> Восстановление: %1.</translation>
    </message>
    <message>
        <source> The changes not yet applied are lost.</source>
        <translation> Ещё не применённые изменения будут потеряны.</translation>
    </message>
    <message>
        <source>The mouse was not restored: %1</source>
        <translation>Мышь не восстановлена: %1</translation>
    </message>
    <message>
        <source>The mouse was not restored completely: %1</source>
        <translation>Мышь восстановлена не полностью: %1</translation>
    </message>
    <message>
        <source>Morvik backups (*.json)</source>
        <translation>Резервные копии Morvik (*.json)</translation>
    </message>
    <message>
        <source>Writing the factory settings of profile %1 to the mouse…</source>
        <translation>Запись заводских настроек профиля %1 в мышь…</translation>
    </message>
    <message>
        <source>Reading the mouse for the backup…</source>
        <translation>Чтение мыши для резервной копии…</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>Резервная копия сохранена в %1</translation>
    </message>
    <message>
        <source>Writing the backup to the mouse…</source>
        <translation>Запись резервной копии в мышь…</translation>
    </message>
    <message>
        <source>The mouse was restored from %1</source>
        <translation>Мышь восстановлена из %1</translation>
    </message>
</context>
<context>
    <name>MainTransfers</name>
    <message>
        <source>writing the buttons</source>
        <translation>записи кнопок</translation>
    </message>
    <message>
        <source>The profiles read from the mouse could not be saved: %1</source>
        <translation>Не удалось сохранить профили, прочитанные из мыши: %1</translation>
    </message>
    <message>
        <source>reading the profiles</source>
        <translation>чтения профилей</translation>
    </message>
    <message>
        <source>writing to the mouse</source>
        <translation>записи в мышь</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>Не удалось сохранить профили: %1</translation>
    </message>
    <message>
        <source>The mouse is busy with another program while %1. Try again when it has finished.</source>
        <translation>Во время %1 мышь занята другой программой. Повторите попытку, когда она закончит.</translation>
    </message>
    <message>
        <source>The mouse stopped answering while %1. Check the connection and try again.</source>
        <translation>Мышь перестала отвечать во время %1. Проверьте подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1 (%2). Check the connection and try again.</source>
        <translation>Мышь приняла не всё во время %1 (%2). Проверьте подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1. Check the connection and try again.</source>
        <translation>Мышь приняла не всё во время %1. Проверьте подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>Writing profile %1 to the mouse…</source>
        <translation>Запись профиля %1 в мышь…</translation>
    </message>
    <message>
        <source>Profile %1 written to the mouse</source>
        <translation>Профиль %1 записан в мышь</translation>
    </message>
    <message>
        <source>Reading the mouse… %1 of %2 profiles</source>
        <translation>Чтение мыши… %1 из %2 профилей</translation>
    </message>
    <message>
        <source>Profile %1 reset to its factory settings and written to the mouse</source>
        <translation>Профиль %1 сброшен к заводским настройкам и записан в мышь</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>No web browser could be started. Open this address yourself:
%1</source>
        <translation>Не удалось запустить веб-браузер. Откройте этот адрес самостоятельно:
%1</translation>
    </message>
    <message>
        <source>The help document could not be opened on this desktop. Open this file yourself:
%1</source>
        <translation>Не удалось открыть справку в этой среде рабочего стола. Откройте этот файл самостоятельно:
%1</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>Клавиша T</translation>
    </message>
    <message>
        <source>Choose an application</source>
        <translation>Выберите приложение</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Приложения (*.desktop)</translation>
    </message>
    <message>
        <source>The name of this application cannot be stored in the mouse&apos;s profile. Choose another application.</source>
        <translation>Имя этого приложения нельзя сохранить в профиле мыши. Выберите другое приложение.</translation>
    </message>
    <message>
        <source>The path of this application is longer than the %1 bytes a profile can hold. Choose an application with a shorter path.</source>
        <translation>Путь к этому приложению длиннее %1 байт, которые вмещает профиль. Выберите приложение с более коротким путём.</translation>
    </message>
    <message>
        <source>The mouse switched to another profile. The button changes that were not applied to profile %1 were dropped; it shows what the mouse holds.</source>
        <translation>Мышь переключилась на другой профиль. Непримененные изменения кнопок в профиле %1 отброшены; он показывает то, что хранит мышь.</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes made there that were not applied are lost. The configuration starts again when the mouse is back.</source>
        <translation>Мышь была отключена, когда было открыто окно настроек. Непримененные изменения, сделанные в нём, потеряны. Настройка запустится снова, когда мышь будет подключена.</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>О программе Morvik</translation>
    </message>
    <message>
        <source>Backup…</source>
        <translation>Резервная копия…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Восстановить…</translation>
    </message>
    <message>
        <source>Profiles per Application…</source>
        <translation>Профили для приложений…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Disable the OSD</source>
        <translation>Выключить экранную индикацию</translation>
    </message>
    <message>
        <source>Enable the OSD</source>
        <translation>Включить экранную индикацию</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes to profile %1 that were not applied are kept: the configuration starts again when the mouse is back and offers them.</source>
        <translation>Мышь была отключена, когда было открыто окно настроек. Непримененные изменения профиля %1 сохранены: настройка запустится снова, когда мышь будет подключена, и предложит их восстановить.</translation>
    </message>
    <message>
        <source>Your unapplied changes to profile %1 were kept. Restore them?</source>
        <translation>Ваши непримененные изменения профиля %1 сохранены. Восстановить их?</translation>
    </message>
    <message>
        <source>They were kept on %1, more than a day ago.</source>
        <translation>Они были сохранены %1, более суток назад.</translation>
    </message>
    <message>
        <source>Profile %1 has changed since; restoring them replaces those changes once you apply.</source>
        <translation>С тех пор профиль %1 изменился; восстановление заменит эти изменения после применения.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отбросить</translation>
    </message>
    <message>
        <source>Ask again next time</source>
        <translation>Спросить в следующий раз</translation>
    </message>
    <message>
        <source>The kept changes to profile %1 are back; Apply writes them to the mouse.</source>
        <translation>Изменения профиля %1 возвращены; «Применить» запишет их в мышь.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Профиль 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Профиль 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Профиль 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>Профиль 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>Профиль 5</translation>
    </message>
    <message>
        <source>Single key</source>
        <translation>Одна клавиша</translation>
    </message>
    <message>
        <source>Default function</source>
        <translation>Стандартная функция</translation>
    </message>
    <message>
        <source>Application launcher</source>
        <translation>Запуск приложения</translation>
    </message>
    <message>
        <source>Normal lighting</source>
        <translation>Обычная подсветка</translation>
    </message>
    <message>
        <source>Battle lighting</source>
        <translation>Боевая подсветка</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>Macro editor</source>
        <translation>Редактор макросов</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <source>Reset profile</source>
        <translation>Сброс профиля</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Веб-сайт</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Function of the selected button</source>
        <translation>Функция выбранной кнопки</translation>
    </message>
    <message>
        <source>Selected button</source>
        <translation>Выбранная кнопка</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Кнопка %1</translation>
    </message>
    <message>
        <source>Button %1: %2</source>
        <translation>Кнопка %1: %2</translation>
    </message>
    <message>
        <source>What the last action did</source>
        <translation>Результат последнего действия</translation>
    </message>
</context>
<context>
    <name>MainViewButtons</name>
    <message>
        <source>Left button</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <source>Wheel button</source>
        <translation>Кнопка колеса</translation>
    </message>
    <message>
        <source>Back side button</source>
        <translation>Боковая кнопка «назад»</translation>
    </message>
    <message>
        <source>Forward side button</source>
        <translation>Боковая кнопка «вперёд»</translation>
    </message>
    <message>
        <source>DPI up</source>
        <translation>DPI вверх</translation>
    </message>
    <message>
        <source>DPI down</source>
        <translation>DPI вниз</translation>
    </message>
    <message>
        <source>Right side button</source>
        <translation>Правая боковая кнопка</translation>
    </message>
</context>
<context>
    <name>MenuListUI</name>
    <message>
        <source>Mouse buttons</source>
        <translation>Кнопки мыши</translation>
    </message>
    <message>
        <source>DPI, profile, rate</source>
        <translation>DPI, профиль, частота</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Мультимедиа</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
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
        <translation>Уровень DPI 1</translation>
    </message>
    <message>
        <source>DPI level 2</source>
        <translation>Уровень DPI 2</translation>
    </message>
    <message>
        <source>DPI level 3</source>
        <translation>Уровень DPI 3</translation>
    </message>
    <message>
        <source>DPI level 4</source>
        <translation>Уровень DPI 4</translation>
    </message>
    <message>
        <source>Report rate 125 Hz</source>
        <translation>Частота опроса 125 Гц</translation>
    </message>
    <message>
        <source>Report rate 250 Hz</source>
        <translation>Частота опроса 250 Гц</translation>
    </message>
    <message>
        <source>Report rate 500 Hz</source>
        <translation>Частота опроса 500 Гц</translation>
    </message>
    <message>
        <source>Report rate 1000 Hz</source>
        <translation>Частота опроса 1000 Гц</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>Профиль 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>Профиль 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>Профиль 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>Профиль 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>Профиль 5</translation>
    </message>
    <message>
        <source>Light mode: Battle</source>
        <translation>Режим подсветки: боевой</translation>
    </message>
    <message>
        <source>Light mode: Normal</source>
        <translation>Режим подсветки: обычный</translation>
    </message>
</context>
<context>
    <name>PanelNames</name>
    <message>
        <source>Key</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>Command to insert</source>
        <translation>Вставляемая команда</translation>
    </message>
    <message>
        <source>Delay of the selected step in milliseconds</source>
        <translation>Задержка выбранного шага в миллисекундах</translation>
    </message>
    <message>
        <source>Delay between recorded steps in milliseconds</source>
        <translation>Задержка между записанными шагами в миллисекундах</translation>
    </message>
    <message>
        <source>Macro memory in use</source>
        <translation>Занятая память макросов</translation>
    </message>
    <message>
        <source>DPI stage</source>
        <translation>Уровень DPI</translation>
    </message>
    <message>
        <source>Double-click speed</source>
        <translation>Скорость двойного щелчка</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>Скорость указателя</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>Скорость прокрутки</translation>
    </message>
    <message>
        <source>Double-click speed value</source>
        <translation>Значение скорости двойного щелчка</translation>
    </message>
    <message>
        <source>Pointer speed value</source>
        <translation>Значение скорости указателя</translation>
    </message>
    <message>
        <source>Scroll speed value</source>
        <translation>Значение скорости прокрутки</translation>
    </message>
    <message>
        <source>DPI of the stage</source>
        <translation>DPI уровня</translation>
    </message>
    <message>
        <source>Logo light</source>
        <translation>Подсветка логотипа</translation>
    </message>
    <message>
        <source>Rear light strip</source>
        <translation>Задняя световая полоса</translation>
    </message>
    <message>
        <source>Wheel light</source>
        <translation>Подсветка колеса</translation>
    </message>
    <message>
        <source>Right side light</source>
        <translation>Правая боковая подсветка</translation>
    </message>
    <message>
        <source>Left side light</source>
        <translation>Левая боковая подсветка</translation>
    </message>
    <message>
        <source>Name of the macro</source>
        <translation>Имя макроса</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>Число повторов</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Голубой</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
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
        <translation>Задать задержку</translation>
    </message>
    <message>
        <source>Use for recording</source>
        <translation>Использовать при записи</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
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
        <translation>Обычный</translation>
    </message>
    <message>
        <source>BATTLE</source>
        <translation>Боевой</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>Сброс профиля</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>Редактор макросов</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <source>Macro (T Key)</source>
        <translation>Макрос (клавиша T)</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Одна клавиша</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Запуск программ</translation>
    </message>
    <message>
        <source>125 Hz</source>
        <translation>125 Гц</translation>
    </message>
    <message>
        <source>250 Hz</source>
        <translation>250 Гц</translation>
    </message>
    <message>
        <source>500 Hz</source>
        <translation>500 Гц</translation>
    </message>
    <message>
        <source>1000 Hz</source>
        <translation>1000 Гц</translation>
    </message>
    <message>
        <source>On-screen display</source>
        <translation>Экранная индикация</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Сброс к заводским настройкам</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Выполнить один раз</translation>
    </message>
    <message>
        <source>Play a number of times</source>
        <translation>Выполнить несколько раз</translation>
    </message>
    <message>
        <source>Play while the button is held</source>
        <translation>Выполнять, пока кнопка нажата</translation>
    </message>
    <message>
        <source>Play until pressed again</source>
        <translation>Выполнять до повторного нажатия</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Остановить запись</translation>
    </message>
</context>
<context>
    <name>PerformanceView</name>
    <message>
        <source>writing the DPI stages and the rate</source>
        <translation>записи уровней DPI и частоты опроса</translation>
    </message>
    <message>
        <source>writing the DPI stage</source>
        <translation>записи уровня DPI</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>сохранения</translation>
    </message>
</context>
<context>
    <name>PopDialogs</name>
    <message>
        <source>Reset Profile</source>
        <translation>Сброс профиля</translation>
    </message>
    <message>
        <source>Unapplied Changes</source>
        <translation>Непримененные изменения</translation>
    </message>
    <message>
        <source>Battle LED Mode</source>
        <translation>Боевой режим подсветки</translation>
    </message>
    <message>
        <source>Mouse Not Connected</source>
        <translation>Мышь не подключена</translation>
    </message>
    <message>
        <source>Left Click Required</source>
        <translation>Нужен левый щелчок</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>О программе Morvik</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1</source>
        <translation>Мышь приняла не всё во время %1</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>Не удалось сохранить профили: %1</translation>
    </message>
    <message>
        <source>: it is no longer connected.</source>
        <translation>: она больше не подключена.</translation>
    </message>
    <message>
        <source> (%1 transfer(s) failed). Check the connection and try again.</source>
        <translation> (сбоев передачи: %1). Проверьте подключение и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>SubWindows</name>
    <message>
        <source>Lighting</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Производительность</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>Редактор макросов</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>Клавиша T</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Одна клавиша</translation>
    </message>
</context>
<context>
    <name>TkeyRepeatView</name>
    <message>
        <source>Enter 1 to 255</source>
        <translation>Введите от 1 до 255</translation>
    </message>
</context>
<context>
    <name>TkeyView</name>
    <message>
        <source>Create a macro in the macro editor first.</source>
        <translation>Сначала создайте макрос в редакторе.</translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Число повторов</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Morvik: Profile %1</source>
        <translation>Morvik: Профиль %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Profile %1</source>
        <translation>Профиль %1</translation>
    </message>
    <message>
        <source>Open Morvik</source>
        <translation>Открыть Morvik</translation>
    </message>
    <message>
        <source>On-screen display</source>
        <translation>Экранная индикация</translation>
    </message>
    <message>
        <source>Hide this icon</source>
        <translation>Скрыть этот значок</translation>
    </message>
</context>
<context>
    <name>UnappliedQuestion</name>
    <message>
        <source>Your button changes have not been applied to the mouse yet.
Apply them now?</source>
        <translation>Изменения кнопок ещё не применены к мыши.
Применить их сейчас?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отбросить</translation>
    </message>
    <message>
        <source>Keep editing</source>
        <translation>Продолжить правку</translation>
    </message>
    <message>
        <source>Stay on profile %1</source>
        <translation>Остаться в профиле %1</translation>
    </message>
</context>
</TS>
