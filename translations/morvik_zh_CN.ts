<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CreateMacroView</name>
    <message>
        <source>New macro</source>
        <translation>新建宏</translation>
    </message>
    <message>
        <source>Type a name for the macro.</source>
        <translation>请输入宏的名称。</translation>
    </message>
    <message>
        <source>A macro named &quot;%1&quot; exists already.</source>
        <translation>已存在名为“%1”的宏。</translation>
    </message>
    <message>
        <source>Rename macro</source>
        <translation>重命名宏</translation>
    </message>
</context>
<context>
    <name>DialogKeys</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>配置文件 %1</translation>
    </message>
    <message>
        <source>Profiles per application</source>
        <translation>按应用切换配置文件</translation>
    </message>
    <message>
        <source>When an application gets the keyboard focus, the mouse switches to its profile. Name it by its window class or Wayland app id.</source>
        <translation>当某个应用获得键盘焦点时，鼠标会切换到它的配置文件。请用窗口类或 Wayland 应用 ID 指定应用。</translation>
    </message>
    <message>
        <source>This session does not tell which application has the focus (%1): the rules are kept, but the profile does not follow the focus here.</source>
        <translation>此会话不提供哪个应用拥有焦点的信息（%1）：规则会保留，但这里配置文件不会跟随焦点切换。</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Window class or app id</source>
        <translation>窗口类或应用 ID</translation>
    </message>
    <message>
        <source>Keep the profile</source>
        <translation>保持配置文件</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Every other application:</source>
        <translation>其他所有应用：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>The preferences file %1 cannot be read: the rules cannot be changed until it is mended.</source>
        <translation>无法读取首选项文件 %1：修复该文件之前无法更改规则。</translation>
    </message>
    <message>
        <source>The preferences file cannot be written.</source>
        <translation>无法写入首选项文件。</translation>
    </message>
    <message>
        <source>On GNOME, the daemon learns the focused application from its GNOME Shell extension; turn it on with &quot;gnome-extensions enable %1&quot;.</source>
        <translation>在 GNOME 中，守护进程通过其 GNOME Shell 扩展获知当前应用；请用“gnome-extensions enable %1”启用它。</translation>
    </message>
    <message>
        <source>Open windows: pick one to name its application.</source>
        <translation>打开的窗口：选择一个即可填入其应用。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>The open windows cannot be listed: the daemon does not run. Name the application below.</source>
        <translation>无法列出打开的窗口：守护进程未运行。请在下方填写应用。</translation>
    </message>
    <message>
        <source>The daemon knows of no open window here. Name the application below.</source>
        <translation>守护进程不知道这里有任何打开的窗口。请在下方填写应用。</translation>
    </message>
</context>
<context>
    <name>KRMenulist</name>
    <message>
        <source>Type to filter</source>
        <translation>输入以筛选</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>无匹配项</translation>
    </message>
    <message>
        <source>List</source>
        <translation>列表</translation>
    </message>
</context>
<context>
    <name>KRNumberTextField</name>
    <message>
        <source>A whole number from %1 to %2</source>
        <translation>%1 到 %2 之间的整数</translation>
    </message>
</context>
<context>
    <name>LightOptionView</name>
    <message>
        <source>writing the lights</source>
        <translation>写入灯光</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>LoadView</name>
    <message>
        <source>Loading</source>
        <translation>正在加载</translation>
    </message>
    <message>
        <source>Reading the mouse…</source>
        <translation>正在读取鼠标…</translation>
    </message>
</context>
<context>
    <name>MacroStepModel</name>
    <message>
        <source>L Button</source>
        <translation>左键</translation>
    </message>
    <message>
        <source>R Button</source>
        <translation>右键</translation>
    </message>
    <message>
        <source>M Button</source>
        <translation>中键</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>按键 %1</translation>
    </message>
    <message>
        <source>Press %1</source>
        <translation>按下 %1</translation>
    </message>
    <message>
        <source>Release %1</source>
        <translation>松开 %1</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 按下</translation>
    </message>
    <message>
        <source>%1 Up</source>
        <translation>%1 松开</translation>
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
        <translation>已达到宏的最大数量</translation>
    </message>
    <message>
        <source>No macro number is free: buttons of the profiles use all 255.</source>
        <translation>没有可用的宏编号：配置文件中的按键已占用全部 255 个。</translation>
    </message>
    <message>
        <source>A button of your profiles plays this macro; it will play nothing once the macro is gone. Are you sure you want to delete this macro?</source>
        <translation>配置文件中有按键在播放此宏；删除后该按键将不再执行任何操作。确定要删除此宏吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this macro?</source>
        <translation>确定要删除此宏吗？</translation>
    </message>
    <message>
        <source>This step does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>此步骤超出了鼠标的宏存储空间（%1）。</translation>
    </message>
    <message>
        <source>This delay does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>此延迟超出了鼠标的宏存储空间（%1）。</translation>
    </message>
    <message>
        <source>Delete a key&apos;s press and release together</source>
        <translation>同时删除按键的按下和松开</translation>
    </message>
    <message>
        <source>%2 of %3 bytes · %1 steps</source>
        <translation>%2/%3 字节 · %1 步</translation>
    </message>
    <message>
        <source>Save as file</source>
        <translation>另存为文件</translation>
    </message>
    <message>
        <source>Macro files (*.mac)</source>
        <translation>宏文件 (*.mac)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>“%1”已存在。要替换它吗？</translation>
    </message>
    <message>
        <source>The macro could not be saved to &quot;%1&quot;: %2.</source>
        <translation>无法将宏保存到“%1”：%2。</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>载入</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: %2</source>
        <translation>未导入“%1”：%2</translation>
    </message>
    <message>
        <source>The macro library could not be saved. Your changes are still open in the editor.</source>
        <translation>无法保存宏库。你的更改仍在编辑器中打开。</translation>
    </message>
    <message>
        <source>Are you sure you want to Clear Commands?</source>
        <translation>确定要清除命令吗？</translation>
    </message>
    <message>
        <source>Hold Esc to stop recording</source>
        <translation>按住 Esc 停止录制</translation>
    </message>
    <message>
        <source>Every key becomes a step. Hold Esc to stop recording</source>
        <translation>每个按键都成为一个步骤。按住 Esc 停止录制</translation>
    </message>
</context>
<context>
    <name>MainMaintenance</name>
    <message>
        <source>Back up the mouse</source>
        <translation>备份鼠标</translation>
    </message>
    <message>
        <source>The backup was not written: %1</source>
        <translation>未写入备份：%1</translation>
    </message>
    <message>
        <source>Restore the mouse</source>
        <translation>恢复鼠标</translation>
    </message>
    <message>
        <source>This backup cannot be restored; nothing was changed.
%1</source>
        <translation>无法恢复此备份；未做任何更改。
%1</translation>
    </message>
    <message>
        <source>Restore the mouse from %1?

All five profiles in the mouse, the macro library and the preferences are replaced by the backup&apos;s.</source>
        <translation>要从 %1 恢复鼠标吗？

鼠标中的全部五个配置文件、宏库和首选项都将被备份中的内容替换。</translation>
    </message>
    <message>
        <source> The restore %1.</source>
        <translation>恢复：%1。</translation>
    </message>
    <message>
        <source> The changes not yet applied are lost.</source>
        <translation>尚未应用的更改将丢失。</translation>
    </message>
    <message>
        <source>The mouse was not restored: %1</source>
        <translation>未能恢复鼠标：%1</translation>
    </message>
    <message>
        <source>The mouse was not restored completely: %1</source>
        <translation>鼠标未完全恢复：%1</translation>
    </message>
    <message>
        <source>Morvik backups (*.json)</source>
        <translation>Morvik 备份 (*.json)</translation>
    </message>
    <message>
        <source>Writing the factory settings of profile %1 to the mouse…</source>
        <translation>正在将配置文件 %1 的出厂设置写入鼠标…</translation>
    </message>
    <message>
        <source>Reading the mouse for the backup…</source>
        <translation>正在读取鼠标以进行备份…</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>备份已保存到 %1</translation>
    </message>
    <message>
        <source>Writing the backup to the mouse…</source>
        <translation>正在将备份写入鼠标…</translation>
    </message>
    <message>
        <source>The mouse was restored from %1</source>
        <translation>已从 %1 恢复鼠标</translation>
    </message>
</context>
<context>
    <name>MainTransfers</name>
    <message>
        <source>writing the buttons</source>
        <translation>写入按键</translation>
    </message>
    <message>
        <source>The profiles read from the mouse could not be saved: %1</source>
        <translation>无法保存从鼠标读取的配置文件：%1</translation>
    </message>
    <message>
        <source>reading the profiles</source>
        <translation>读取配置文件</translation>
    </message>
    <message>
        <source>writing to the mouse</source>
        <translation>写入鼠标</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>无法保存配置文件：%1</translation>
    </message>
    <message>
        <source>The mouse is busy with another program while %1. Try again when it has finished.</source>
        <translation>%1时，鼠标正被另一个程序占用。请在其完成后重试。</translation>
    </message>
    <message>
        <source>The mouse stopped answering while %1. Check the connection and try again.</source>
        <translation>%1时，鼠标停止了响应。请检查连接后重试。</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1 (%2). Check the connection and try again.</source>
        <translation>%1时，鼠标未能接收全部数据（%2）。请检查连接后重试。</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1. Check the connection and try again.</source>
        <translation>%1时，鼠标未能接收全部数据。请检查连接后重试。</translation>
    </message>
    <message>
        <source>Writing profile %1 to the mouse…</source>
        <translation>正在将配置文件 %1 写入鼠标…</translation>
    </message>
    <message>
        <source>Profile %1 written to the mouse</source>
        <translation>配置文件 %1 已写入鼠标</translation>
    </message>
    <message>
        <source>Reading the mouse… %1 of %2 profiles</source>
        <translation>正在读取鼠标… %1/%2 个配置文件</translation>
    </message>
    <message>
        <source>Profile %1 reset to its factory settings and written to the mouse</source>
        <translation>配置文件 %1 已重置为出厂设置并写入鼠标</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>No web browser could be started. Open this address yourself:
%1</source>
        <translation>无法启动网页浏览器。请自行打开此地址：
%1</translation>
    </message>
    <message>
        <source>The help document could not be opened on this desktop. Open this file yourself:
%1</source>
        <translation>无法在此桌面上打开帮助文档。请自行打开此文件：
%1</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>T 键</translation>
    </message>
    <message>
        <source>Choose an application</source>
        <translation>选择应用</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>应用 (*.desktop)</translation>
    </message>
    <message>
        <source>The name of this application cannot be stored in the mouse&apos;s profile. Choose another application.</source>
        <translation>此应用的名称无法存入鼠标的配置文件。请选择其他应用。</translation>
    </message>
    <message>
        <source>The path of this application is longer than the %1 bytes a profile can hold. Choose an application with a shorter path.</source>
        <translation>此应用的路径超过了配置文件可容纳的 %1 字节。请选择路径更短的应用。</translation>
    </message>
    <message>
        <source>The mouse switched to another profile. The button changes that were not applied to profile %1 were dropped; it shows what the mouse holds.</source>
        <translation>鼠标已切换到其他配置文件。配置文件 %1 中未应用的按键更改已丢弃；现在显示的是鼠标中保存的内容。</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes made there that were not applied are lost. The configuration starts again when the mouse is back.</source>
        <translation>设置窗口打开时鼠标被拔出。在其中所做但未应用的更改已丢失。鼠标重新连接后将再次启动配置。</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>关于 Morvik</translation>
    </message>
    <message>
        <source>Backup…</source>
        <translation>备份…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>恢复…</translation>
    </message>
    <message>
        <source>Profiles per Application…</source>
        <translation>按应用切换配置文件…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Disable the OSD</source>
        <translation>关闭屏幕显示</translation>
    </message>
    <message>
        <source>Enable the OSD</source>
        <translation>开启屏幕显示</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes to profile %1 that were not applied are kept: the configuration starts again when the mouse is back and offers them.</source>
        <translation>设置窗口打开时鼠标被拔出。配置文件 %1 中未应用的更改已保留：鼠标重新连接后将再次启动配置，并提供恢复这些更改的选项。</translation>
    </message>
    <message>
        <source>Your unapplied changes to profile %1 were kept. Restore them?</source>
        <translation>已保留你对配置文件 %1 所做但未应用的更改。要恢复吗？</translation>
    </message>
    <message>
        <source>They were kept on %1, more than a day ago.</source>
        <translation>这些更改保留于 %1，已超过一天。</translation>
    </message>
    <message>
        <source>Profile %1 has changed since; restoring them replaces those changes once you apply.</source>
        <translation>配置文件 %1 此后已更改；恢复后，应用时将替换那些更改。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Ask again next time</source>
        <translation>下次再问</translation>
    </message>
    <message>
        <source>The kept changes to profile %1 are back; Apply writes them to the mouse.</source>
        <translation>已恢复配置文件 %1 保留的更改；点击“应用”将其写入鼠标。</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>配置文件 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>配置文件 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>配置文件 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>配置文件 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>配置文件 5</translation>
    </message>
    <message>
        <source>Single key</source>
        <translation>单键</translation>
    </message>
    <message>
        <source>Default function</source>
        <translation>默认功能</translation>
    </message>
    <message>
        <source>Application launcher</source>
        <translation>应用程序启动</translation>
    </message>
    <message>
        <source>Normal lighting</source>
        <translation>普通灯光</translation>
    </message>
    <message>
        <source>Battle lighting</source>
        <translation>对战灯光</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>Macro editor</source>
        <translation>宏编辑器</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>Reset profile</source>
        <translation>重置配置文件</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>网站</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Function of the selected button</source>
        <translation>所选按键的功能</translation>
    </message>
    <message>
        <source>Selected button</source>
        <translation>所选按键</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>按键 %1</translation>
    </message>
    <message>
        <source>Button %1: %2</source>
        <translation>按键 %1：%2</translation>
    </message>
    <message>
        <source>What the last action did</source>
        <translation>上次操作的结果</translation>
    </message>
</context>
<context>
    <name>MainViewButtons</name>
    <message>
        <source>Left button</source>
        <translation>左键</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>右键</translation>
    </message>
    <message>
        <source>Wheel button</source>
        <translation>滚轮键</translation>
    </message>
    <message>
        <source>Back side button</source>
        <translation>侧键（后）</translation>
    </message>
    <message>
        <source>Forward side button</source>
        <translation>侧键（前）</translation>
    </message>
    <message>
        <source>DPI up</source>
        <translation>DPI 加</translation>
    </message>
    <message>
        <source>DPI down</source>
        <translation>DPI 减</translation>
    </message>
    <message>
        <source>Right side button</source>
        <translation>右侧键</translation>
    </message>
</context>
<context>
    <name>MenuListUI</name>
    <message>
        <source>Mouse buttons</source>
        <translation>鼠标按键</translation>
    </message>
    <message>
        <source>DPI, profile, rate</source>
        <translation>DPI、配置文件、回报率</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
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
        <translation>DPI 档位 1</translation>
    </message>
    <message>
        <source>DPI level 2</source>
        <translation>DPI 档位 2</translation>
    </message>
    <message>
        <source>DPI level 3</source>
        <translation>DPI 档位 3</translation>
    </message>
    <message>
        <source>DPI level 4</source>
        <translation>DPI 档位 4</translation>
    </message>
    <message>
        <source>Report rate 125 Hz</source>
        <translation>回报率 125 Hz</translation>
    </message>
    <message>
        <source>Report rate 250 Hz</source>
        <translation>回报率 250 Hz</translation>
    </message>
    <message>
        <source>Report rate 500 Hz</source>
        <translation>回报率 500 Hz</translation>
    </message>
    <message>
        <source>Report rate 1000 Hz</source>
        <translation>回报率 1000 Hz</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>配置文件 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>配置文件 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>配置文件 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>配置文件 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>配置文件 5</translation>
    </message>
    <message>
        <source>Light mode: Battle</source>
        <translation>灯光模式：对战</translation>
    </message>
    <message>
        <source>Light mode: Normal</source>
        <translation>灯光模式：普通</translation>
    </message>
</context>
<context>
    <name>PanelNames</name>
    <message>
        <source>Key</source>
        <translation>键盘按键</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>宏</translation>
    </message>
    <message>
        <source>Command to insert</source>
        <translation>要插入的命令</translation>
    </message>
    <message>
        <source>Delay of the selected step in milliseconds</source>
        <translation>所选步骤的延迟（毫秒）</translation>
    </message>
    <message>
        <source>Delay between recorded steps in milliseconds</source>
        <translation>录制步骤之间的延迟（毫秒）</translation>
    </message>
    <message>
        <source>Macro memory in use</source>
        <translation>已用宏存储空间</translation>
    </message>
    <message>
        <source>DPI stage</source>
        <translation>DPI 档位</translation>
    </message>
    <message>
        <source>Double-click speed</source>
        <translation>双击速度</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>指针速度</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>滚动速度</translation>
    </message>
    <message>
        <source>Double-click speed value</source>
        <translation>双击速度值</translation>
    </message>
    <message>
        <source>Pointer speed value</source>
        <translation>指针速度值</translation>
    </message>
    <message>
        <source>Scroll speed value</source>
        <translation>滚动速度值</translation>
    </message>
    <message>
        <source>DPI of the stage</source>
        <translation>档位的 DPI</translation>
    </message>
    <message>
        <source>Logo light</source>
        <translation>徽标灯</translation>
    </message>
    <message>
        <source>Rear light strip</source>
        <translation>尾部灯条</translation>
    </message>
    <message>
        <source>Wheel light</source>
        <translation>滚轮灯</translation>
    </message>
    <message>
        <source>Right side light</source>
        <translation>右侧灯</translation>
    </message>
    <message>
        <source>Left side light</source>
        <translation>左侧灯</translation>
    </message>
    <message>
        <source>Name of the macro</source>
        <translation>宏名称</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>次数</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开启</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录制</translation>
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
        <translation>设置延迟</translation>
    </message>
    <message>
        <source>Use for recording</source>
        <translation>用于录制</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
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
        <translation>普通</translation>
    </message>
    <message>
        <source>BATTLE</source>
        <translation>对战</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>重置配置文件</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>宏编辑器</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>Macro (T Key)</source>
        <translation>宏（T 键）</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>单键</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>启动器</translation>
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
        <translation>屏幕显示</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>重置为默认值</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>执行一次</translation>
    </message>
    <message>
        <source>Play a number of times</source>
        <translation>执行指定次数</translation>
    </message>
    <message>
        <source>Play while the button is held</source>
        <translation>按住按键时执行</translation>
    </message>
    <message>
        <source>Play until pressed again</source>
        <translation>再次按下前一直执行</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止录制</translation>
    </message>
</context>
<context>
    <name>PerformanceView</name>
    <message>
        <source>writing the DPI stages and the rate</source>
        <translation>写入 DPI 档位和回报率</translation>
    </message>
    <message>
        <source>writing the DPI stage</source>
        <translation>写入 DPI 档位</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>PopDialogs</name>
    <message>
        <source>Reset Profile</source>
        <translation>重置配置文件</translation>
    </message>
    <message>
        <source>Unapplied Changes</source>
        <translation>未应用的更改</translation>
    </message>
    <message>
        <source>Battle LED Mode</source>
        <translation>对战 LED 模式</translation>
    </message>
    <message>
        <source>Mouse Not Connected</source>
        <translation>鼠标未连接</translation>
    </message>
    <message>
        <source>Left Click Required</source>
        <translation>需要左键单击</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>关于 Morvik</translation>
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
        <translation>%1时，鼠标未能接收全部数据</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>无法保存配置文件：%1</translation>
    </message>
    <message>
        <source>: it is no longer connected.</source>
        <translation>：鼠标已断开连接。</translation>
    </message>
    <message>
        <source> (%1 transfer(s) failed). Check the connection and try again.</source>
        <translation>（%1 次传输失败）。请检查连接后重试。</translation>
    </message>
</context>
<context>
    <name>SubWindows</name>
    <message>
        <source>Lighting</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>宏编辑器</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>T 键</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>单键</translation>
    </message>
</context>
<context>
    <name>TkeyRepeatView</name>
    <message>
        <source>Enter 1 to 255</source>
        <translation>请输入 1 到 255</translation>
    </message>
</context>
<context>
    <name>TkeyView</name>
    <message>
        <source>Create a macro in the macro editor first.</source>
        <translation>请先在宏编辑器中创建宏。</translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>重复次数</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Morvik: Profile %1</source>
        <translation>Morvik：配置文件 %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Profile %1</source>
        <translation>配置文件 %1</translation>
    </message>
    <message>
        <source>Open Morvik</source>
        <translation>打开 Morvik</translation>
    </message>
    <message>
        <source>On-screen display</source>
        <translation>屏幕显示</translation>
    </message>
    <message>
        <source>Hide this icon</source>
        <translation>隐藏此图标</translation>
    </message>
</context>
<context>
    <name>UnappliedQuestion</name>
    <message>
        <source>Your button changes have not been applied to the mouse yet.
Apply them now?</source>
        <translation>你对按键的更改尚未应用到鼠标。
现在应用吗？</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Keep editing</source>
        <translation>继续编辑</translation>
    </message>
    <message>
        <source>Stay on profile %1</source>
        <translation>留在配置文件 %1</translation>
    </message>
</context>
</TS>
