<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>CreateMacroView</name>
    <message>
        <source>New macro</source>
        <translation>新增巨集</translation>
    </message>
    <message>
        <source>Type a name for the macro.</source>
        <translation>請輸入巨集名稱。</translation>
    </message>
    <message>
        <source>A macro named &quot;%1&quot; exists already.</source>
        <translation>已有名為「%1」的巨集。</translation>
    </message>
    <message>
        <source>Rename macro</source>
        <translation>重新命名巨集</translation>
    </message>
</context>
<context>
    <name>DialogKeys</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>FocusRulesDialog</name>
    <message>
        <source>Profile %1</source>
        <translation>設定檔 %1</translation>
    </message>
    <message>
        <source>Profiles per application</source>
        <translation>依應用程式切換設定檔</translation>
    </message>
    <message>
        <source>When an application gets the keyboard focus, the mouse switches to its profile. Name it by its window class or Wayland app id.</source>
        <translation>當某個應用程式取得鍵盤焦點時，滑鼠會切換到它的設定檔。請以視窗類別或 Wayland 應用程式 ID 指定。</translation>
    </message>
    <message>
        <source>This session does not tell which application has the focus (%1): the rules are kept, but the profile does not follow the focus here.</source>
        <translation>此工作階段不提供哪個應用程式擁有焦點的資訊（%1）：規則會保留，但這裡設定檔不會跟隨焦點切換。</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>設定檔</translation>
    </message>
    <message>
        <source>Window class or app id</source>
        <translation>視窗類別或應用程式 ID</translation>
    </message>
    <message>
        <source>Keep the profile</source>
        <translation>保持設定檔</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Every other application:</source>
        <translation>其他所有應用程式：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>The preferences file %1 cannot be read: the rules cannot be changed until it is mended.</source>
        <translation>無法讀取偏好設定檔 %1：修復該檔案之前無法變更規則。</translation>
    </message>
    <message>
        <source>The preferences file cannot be written.</source>
        <translation>無法寫入偏好設定檔。</translation>
    </message>
    <message>
        <source>On GNOME, the daemon learns the focused application from its GNOME Shell extension; turn it on with &quot;gnome-extensions enable %1&quot;.</source>
        <translation>在 GNOME 中，常駐程式透過其 GNOME Shell 擴充套件得知目前的應用程式；請用「gnome-extensions enable %1」啟用。</translation>
    </message>
    <message>
        <source>Open windows: pick one to name its application.</source>
        <translation>開啟的視窗：選擇一個即可填入其應用程式。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>The open windows cannot be listed: the daemon does not run. Name the application below.</source>
        <translation>無法列出開啟的視窗：常駐程式未執行。請在下方填寫應用程式。</translation>
    </message>
    <message>
        <source>The daemon knows of no open window here. Name the application below.</source>
        <translation>常駐程式不知道這裡有任何開啟的視窗。請在下方填寫應用程式。</translation>
    </message>
</context>
<context>
    <name>KRMenulist</name>
    <message>
        <source>Type to filter</source>
        <translation>輸入以篩選</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>無相符項目</translation>
    </message>
    <message>
        <source>List</source>
        <translation>清單</translation>
    </message>
</context>
<context>
    <name>KRNumberTextField</name>
    <message>
        <source>A whole number from %1 to %2</source>
        <translation>%1 到 %2 之間的整數</translation>
    </message>
</context>
<context>
    <name>LightOptionView</name>
    <message>
        <source>writing the lights</source>
        <translation>寫入燈光</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>LoadView</name>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
    <message>
        <source>Reading the mouse…</source>
        <translation>正在讀取滑鼠…</translation>
    </message>
</context>
<context>
    <name>MacroStepModel</name>
    <message>
        <source>L Button</source>
        <translation>左鍵</translation>
    </message>
    <message>
        <source>R Button</source>
        <translation>右鍵</translation>
    </message>
    <message>
        <source>M Button</source>
        <translation>中鍵</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>按鍵 %1</translation>
    </message>
    <message>
        <source>Press %1</source>
        <translation>按下 %1</translation>
    </message>
    <message>
        <source>Release %1</source>
        <translation>放開 %1</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 按下</translation>
    </message>
    <message>
        <source>%1 Up</source>
        <translation>%1 放開</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
</context>
<context>
    <name>MacroView</name>
    <message>
        <source>Maximum number of macros reached</source>
        <translation>已達巨集數量上限</translation>
    </message>
    <message>
        <source>No macro number is free: buttons of the profiles use all 255.</source>
        <translation>沒有可用的巨集編號：設定檔中的按鍵已占用全部 255 個。</translation>
    </message>
    <message>
        <source>A button of your profiles plays this macro; it will play nothing once the macro is gone. Are you sure you want to delete this macro?</source>
        <translation>設定檔中有按鍵在播放此巨集；刪除後該按鍵將不再執行任何動作。確定要刪除此巨集嗎？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this macro?</source>
        <translation>確定要刪除此巨集嗎？</translation>
    </message>
    <message>
        <source>This step does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>此步驟超出滑鼠的巨集記憶體（%1）。</translation>
    </message>
    <message>
        <source>This delay does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>此延遲超出滑鼠的巨集記憶體（%1）。</translation>
    </message>
    <message>
        <source>Delete a key&apos;s press and release together</source>
        <translation>同時刪除按鍵的按下與放開</translation>
    </message>
    <message>
        <source>%2 of %3 bytes · %1 steps</source>
        <translation>%2/%3 位元組 · %1 步</translation>
    </message>
    <message>
        <source>Save as file</source>
        <translation>另存為檔案</translation>
    </message>
    <message>
        <source>Macro files (*.mac)</source>
        <translation>巨集檔案 (*.mac)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>「%1」已存在。要取代它嗎？</translation>
    </message>
    <message>
        <source>The macro could not be saved to &quot;%1&quot;: %2.</source>
        <translation>無法將巨集儲存到「%1」：%2。</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: %2</source>
        <translation>未匯入「%1」：%2</translation>
    </message>
    <message>
        <source>The macro library could not be saved. Your changes are still open in the editor.</source>
        <translation>無法儲存巨集庫。你的變更仍在編輯器中開啟。</translation>
    </message>
    <message>
        <source>Are you sure you want to Clear Commands?</source>
        <translation>確定要清除指令嗎？</translation>
    </message>
    <message>
        <source>Hold Esc to stop recording</source>
        <translation>按住 Esc 停止錄製</translation>
    </message>
    <message>
        <source>Every key becomes a step. Hold Esc to stop recording</source>
        <translation>每個按鍵都會成為一個步驟。按住 Esc 停止錄製</translation>
    </message>
</context>
<context>
    <name>MainMaintenance</name>
    <message>
        <source>Back up the mouse</source>
        <translation>備份滑鼠</translation>
    </message>
    <message>
        <source>The backup was not written: %1</source>
        <translation>未寫入備份：%1</translation>
    </message>
    <message>
        <source>Restore the mouse</source>
        <translation>還原滑鼠</translation>
    </message>
    <message>
        <source>This backup cannot be restored; nothing was changed.
%1</source>
        <translation>無法還原此備份；未做任何變更。
%1</translation>
    </message>
    <message>
        <source>Restore the mouse from %1?

All five profiles in the mouse, the macro library and the preferences are replaced by the backup&apos;s.</source>
        <translation>要從 %1 還原滑鼠嗎？

滑鼠中的全部五個設定檔、巨集庫和偏好設定都將被備份中的內容取代。</translation>
    </message>
    <message>
        <source> The restore %1.</source>
        <translation>還原：%1。</translation>
    </message>
    <message>
        <source> The changes not yet applied are lost.</source>
        <translation>尚未套用的變更將會遺失。</translation>
    </message>
    <message>
        <source>The mouse was not restored: %1</source>
        <translation>未能還原滑鼠：%1</translation>
    </message>
    <message>
        <source>The mouse was not restored completely: %1</source>
        <translation>滑鼠未完全還原：%1</translation>
    </message>
    <message>
        <source>Morvik backups (*.json)</source>
        <translation>Morvik 備份 (*.json)</translation>
    </message>
    <message>
        <source>Writing the factory settings of profile %1 to the mouse…</source>
        <translation>正在將設定檔 %1 的原廠設定寫入滑鼠…</translation>
    </message>
    <message>
        <source>Reading the mouse for the backup…</source>
        <translation>正在讀取滑鼠以進行備份…</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>備份已儲存到 %1</translation>
    </message>
    <message>
        <source>Writing the backup to the mouse…</source>
        <translation>正在將備份寫入滑鼠…</translation>
    </message>
    <message>
        <source>The mouse was restored from %1</source>
        <translation>已從 %1 還原滑鼠</translation>
    </message>
</context>
<context>
    <name>MainTransfers</name>
    <message>
        <source>writing the buttons</source>
        <translation>寫入按鍵</translation>
    </message>
    <message>
        <source>The profiles read from the mouse could not be saved: %1</source>
        <translation>無法儲存從滑鼠讀取的設定檔：%1</translation>
    </message>
    <message>
        <source>reading the profiles</source>
        <translation>讀取設定檔</translation>
    </message>
    <message>
        <source>writing to the mouse</source>
        <translation>寫入滑鼠</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>無法儲存設定檔：%1</translation>
    </message>
    <message>
        <source>The mouse is busy with another program while %1. Try again when it has finished.</source>
        <translation>%1時，滑鼠正被另一個程式使用。請在其完成後再試一次。</translation>
    </message>
    <message>
        <source>The mouse stopped answering while %1. Check the connection and try again.</source>
        <translation>%1時，滑鼠停止回應。請檢查連線後再試一次。</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1 (%2). Check the connection and try again.</source>
        <translation>%1時，滑鼠未能接收全部資料（%2）。請檢查連線後再試一次。</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1. Check the connection and try again.</source>
        <translation>%1時，滑鼠未能接收全部資料。請檢查連線後再試一次。</translation>
    </message>
    <message>
        <source>Writing profile %1 to the mouse…</source>
        <translation>正在將設定檔 %1 寫入滑鼠…</translation>
    </message>
    <message>
        <source>Profile %1 written to the mouse</source>
        <translation>設定檔 %1 已寫入滑鼠</translation>
    </message>
    <message>
        <source>Reading the mouse… %1 of %2 profiles</source>
        <translation>正在讀取滑鼠… %1/%2 個設定檔</translation>
    </message>
    <message>
        <source>Profile %1 reset to its factory settings and written to the mouse</source>
        <translation>設定檔 %1 已重設為原廠設定並寫入滑鼠</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>No web browser could be started. Open this address yourself:
%1</source>
        <translation>無法啟動網頁瀏覽器。請自行開啟此網址：
%1</translation>
    </message>
    <message>
        <source>The help document could not be opened on this desktop. Open this file yourself:
%1</source>
        <translation>無法在此桌面開啟說明文件。請自行開啟此檔案：
%1</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>T 鍵</translation>
    </message>
    <message>
        <source>Choose an application</source>
        <translation>選擇應用程式</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>應用程式 (*.desktop)</translation>
    </message>
    <message>
        <source>The name of this application cannot be stored in the mouse&apos;s profile. Choose another application.</source>
        <translation>此應用程式的名稱無法存入滑鼠的設定檔。請選擇其他應用程式。</translation>
    </message>
    <message>
        <source>The path of this application is longer than the %1 bytes a profile can hold. Choose an application with a shorter path.</source>
        <translation>此應用程式的路徑超過設定檔可容納的 %1 位元組。請選擇路徑較短的應用程式。</translation>
    </message>
    <message>
        <source>The mouse switched to another profile. The button changes that were not applied to profile %1 were dropped; it shows what the mouse holds.</source>
        <translation>滑鼠已切換到其他設定檔。設定檔 %1 中未套用的按鍵變更已捨棄；現在顯示的是滑鼠中儲存的內容。</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes made there that were not applied are lost. The configuration starts again when the mouse is back.</source>
        <translation>設定視窗開啟時滑鼠被拔除。在其中所做但未套用的變更已遺失。滑鼠重新連接後將再次啟動設定。</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>關於 Morvik</translation>
    </message>
    <message>
        <source>Backup…</source>
        <translation>備份…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>還原…</translation>
    </message>
    <message>
        <source>Profiles per Application…</source>
        <translation>依應用程式切換設定檔…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Disable the OSD</source>
        <translation>關閉螢幕顯示</translation>
    </message>
    <message>
        <source>Enable the OSD</source>
        <translation>開啟螢幕顯示</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes to profile %1 that were not applied are kept: the configuration starts again when the mouse is back and offers them.</source>
        <translation>設定視窗開啟時滑鼠被拔除。設定檔 %1 中未套用的變更已保留：滑鼠重新連接後將再次啟動設定，並提供還原這些變更的選項。</translation>
    </message>
    <message>
        <source>Your unapplied changes to profile %1 were kept. Restore them?</source>
        <translation>已保留你對設定檔 %1 所做但未套用的變更。要還原嗎？</translation>
    </message>
    <message>
        <source>They were kept on %1, more than a day ago.</source>
        <translation>這些變更保留於 %1，已超過一天。</translation>
    </message>
    <message>
        <source>Profile %1 has changed since; restoring them replaces those changes once you apply.</source>
        <translation>設定檔 %1 此後已變更；還原後，套用時將取代那些變更。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
    <message>
        <source>Ask again next time</source>
        <translation>下次再詢問</translation>
    </message>
    <message>
        <source>The kept changes to profile %1 are back; Apply writes them to the mouse.</source>
        <translation>已還原設定檔 %1 保留的變更；按「套用」即可寫入滑鼠。</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>設定檔 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>設定檔 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>設定檔 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>設定檔 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>設定檔 5</translation>
    </message>
    <message>
        <source>Single key</source>
        <translation>單鍵</translation>
    </message>
    <message>
        <source>Default function</source>
        <translation>預設功能</translation>
    </message>
    <message>
        <source>Application launcher</source>
        <translation>應用程式啟動</translation>
    </message>
    <message>
        <source>Normal lighting</source>
        <translation>一般燈光</translation>
    </message>
    <message>
        <source>Battle lighting</source>
        <translation>對戰燈光</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>燈光</translation>
    </message>
    <message>
        <source>Macro editor</source>
        <translation>巨集編輯器</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <source>Reset profile</source>
        <translation>重設設定檔</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>網站</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Function of the selected button</source>
        <translation>所選按鍵的功能</translation>
    </message>
    <message>
        <source>Selected button</source>
        <translation>所選按鍵</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>按鍵 %1</translation>
    </message>
    <message>
        <source>Button %1: %2</source>
        <translation>按鍵 %1：%2</translation>
    </message>
    <message>
        <source>What the last action did</source>
        <translation>上次操作的結果</translation>
    </message>
</context>
<context>
    <name>MainViewButtons</name>
    <message>
        <source>Left button</source>
        <translation>左鍵</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>右鍵</translation>
    </message>
    <message>
        <source>Wheel button</source>
        <translation>滾輪鍵</translation>
    </message>
    <message>
        <source>Back side button</source>
        <translation>側鍵（後）</translation>
    </message>
    <message>
        <source>Forward side button</source>
        <translation>側鍵（前）</translation>
    </message>
    <message>
        <source>DPI up</source>
        <translation>DPI 加</translation>
    </message>
    <message>
        <source>DPI down</source>
        <translation>DPI 減</translation>
    </message>
    <message>
        <source>Right side button</source>
        <translation>右側鍵</translation>
    </message>
</context>
<context>
    <name>MenuListUI</name>
    <message>
        <source>Mouse buttons</source>
        <translation>滑鼠按鍵</translation>
    </message>
    <message>
        <source>DPI, profile, rate</source>
        <translation>DPI、設定檔、回報率</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒體</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按鍵</translation>
    </message>
</context>
<context>
    <name>OsdPictures</name>
    <message>
        <source>%1: %2 DPI</source>
        <translation>%1：%2 DPI</translation>
    </message>
    <message>
        <source>DPI level 1</source>
        <translation>DPI 段位 1</translation>
    </message>
    <message>
        <source>DPI level 2</source>
        <translation>DPI 段位 2</translation>
    </message>
    <message>
        <source>DPI level 3</source>
        <translation>DPI 段位 3</translation>
    </message>
    <message>
        <source>DPI level 4</source>
        <translation>DPI 段位 4</translation>
    </message>
    <message>
        <source>Report rate 125 Hz</source>
        <translation>回報率 125 Hz</translation>
    </message>
    <message>
        <source>Report rate 250 Hz</source>
        <translation>回報率 250 Hz</translation>
    </message>
    <message>
        <source>Report rate 500 Hz</source>
        <translation>回報率 500 Hz</translation>
    </message>
    <message>
        <source>Report rate 1000 Hz</source>
        <translation>回報率 1000 Hz</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>設定檔 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>設定檔 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>設定檔 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>設定檔 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>設定檔 5</translation>
    </message>
    <message>
        <source>Light mode: Battle</source>
        <translation>燈光模式：對戰</translation>
    </message>
    <message>
        <source>Light mode: Normal</source>
        <translation>燈光模式：一般</translation>
    </message>
</context>
<context>
    <name>PanelNames</name>
    <message>
        <source>Key</source>
        <translation>鍵盤按鍵</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>巨集</translation>
    </message>
    <message>
        <source>Command to insert</source>
        <translation>要插入的指令</translation>
    </message>
    <message>
        <source>Delay of the selected step in milliseconds</source>
        <translation>所選步驟的延遲（毫秒）</translation>
    </message>
    <message>
        <source>Delay between recorded steps in milliseconds</source>
        <translation>錄製步驟之間的延遲（毫秒）</translation>
    </message>
    <message>
        <source>Macro memory in use</source>
        <translation>已用巨集記憶體</translation>
    </message>
    <message>
        <source>DPI stage</source>
        <translation>DPI 段位</translation>
    </message>
    <message>
        <source>Double-click speed</source>
        <translation>按兩下速度</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>指標速度</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>捲動速度</translation>
    </message>
    <message>
        <source>Double-click speed value</source>
        <translation>按兩下速度值</translation>
    </message>
    <message>
        <source>Pointer speed value</source>
        <translation>指標速度值</translation>
    </message>
    <message>
        <source>Scroll speed value</source>
        <translation>捲動速度值</translation>
    </message>
    <message>
        <source>DPI of the stage</source>
        <translation>段位的 DPI</translation>
    </message>
    <message>
        <source>Logo light</source>
        <translation>標誌燈</translation>
    </message>
    <message>
        <source>Rear light strip</source>
        <translation>尾部燈條</translation>
    </message>
    <message>
        <source>Wheel light</source>
        <translation>滾輪燈</translation>
    </message>
    <message>
        <source>Right side light</source>
        <translation>右側燈</translation>
    </message>
    <message>
        <source>Left side light</source>
        <translation>左側燈</translation>
    </message>
    <message>
        <source>Name of the macro</source>
        <translation>巨集名稱</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>次數</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>訊息</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>紅色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黃色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>藍色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>錄製</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止播放</translation>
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
        <translation>設定延遲</translation>
    </message>
    <message>
        <source>Use for recording</source>
        <translation>用於錄製</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>選單</translation>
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
        <translation>一般</translation>
    </message>
    <message>
        <source>BATTLE</source>
        <translation>對戰</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>重設設定檔</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>燈光</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>巨集編輯器</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <source>Macro (T Key)</source>
        <translation>巨集（T 鍵）</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>單鍵</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>啟動器</translation>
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
        <translation>螢幕顯示</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>重設為預設值</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>執行一次</translation>
    </message>
    <message>
        <source>Play a number of times</source>
        <translation>執行指定次數</translation>
    </message>
    <message>
        <source>Play while the button is held</source>
        <translation>按住按鍵時執行</translation>
    </message>
    <message>
        <source>Play until pressed again</source>
        <translation>再次按下前持續執行</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止錄製</translation>
    </message>
</context>
<context>
    <name>PerformanceView</name>
    <message>
        <source>writing the DPI stages and the rate</source>
        <translation>寫入 DPI 段位與回報率</translation>
    </message>
    <message>
        <source>writing the DPI stage</source>
        <translation>寫入 DPI 段位</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>儲存</translation>
    </message>
</context>
<context>
    <name>PopDialogs</name>
    <message>
        <source>Reset Profile</source>
        <translation>重設設定檔</translation>
    </message>
    <message>
        <source>Unapplied Changes</source>
        <translation>未套用的變更</translation>
    </message>
    <message>
        <source>Battle LED Mode</source>
        <translation>對戰 LED 模式</translation>
    </message>
    <message>
        <source>Mouse Not Connected</source>
        <translation>滑鼠未連接</translation>
    </message>
    <message>
        <source>Left Click Required</source>
        <translation>需要左鍵點按</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>關於 Morvik</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1</source>
        <translation>%1時，滑鼠未能接收全部資料</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>無法儲存設定檔：%1</translation>
    </message>
    <message>
        <source>: it is no longer connected.</source>
        <translation>：滑鼠已中斷連線。</translation>
    </message>
    <message>
        <source> (%1 transfer(s) failed). Check the connection and try again.</source>
        <translation>（%1 次傳輸失敗）。請檢查連線後再試一次。</translation>
    </message>
</context>
<context>
    <name>SubWindows</name>
    <message>
        <source>Lighting</source>
        <translation>燈光</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>效能</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>巨集編輯器</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>T 鍵</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>單鍵</translation>
    </message>
</context>
<context>
    <name>TkeyRepeatView</name>
    <message>
        <source>Enter 1 to 255</source>
        <translation>請輸入 1 到 255</translation>
    </message>
</context>
<context>
    <name>TkeyView</name>
    <message>
        <source>Create a macro in the macro editor first.</source>
        <translation>請先在巨集編輯器中建立巨集。</translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>重複次數</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Morvik: Profile %1</source>
        <translation>Morvik：設定檔 %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Profile %1</source>
        <translation>設定檔 %1</translation>
    </message>
    <message>
        <source>Open Morvik</source>
        <translation>開啟 Morvik</translation>
    </message>
    <message>
        <source>On-screen display</source>
        <translation>螢幕顯示</translation>
    </message>
    <message>
        <source>Hide this icon</source>
        <translation>隱藏此圖示</translation>
    </message>
</context>
<context>
    <name>UnappliedQuestion</name>
    <message>
        <source>Your button changes have not been applied to the mouse yet.
Apply them now?</source>
        <translation>你對按鍵的變更尚未套用到滑鼠。
現在套用嗎？</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>捨棄</translation>
    </message>
    <message>
        <source>Keep editing</source>
        <translation>繼續編輯</translation>
    </message>
    <message>
        <source>Stay on profile %1</source>
        <translation>留在設定檔 %1</translation>
    </message>
</context>
</TS>
