<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CreateMacroView</name>
    <message>
        <source>New macro</source>
        <translation>新しいマクロ</translation>
    </message>
    <message>
        <source>Type a name for the macro.</source>
        <translation>マクロの名前を入力してください。</translation>
    </message>
    <message>
        <source>A macro named &quot;%1&quot; exists already.</source>
        <translation>「%1」という名前のマクロは既にあります。</translation>
    </message>
    <message>
        <source>Rename macro</source>
        <translation>マクロ名の変更</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>FocusRulesDialog</name>
    <message>
        <source>Profile %1</source>
        <translation>プロファイル %1</translation>
    </message>
    <message>
        <source>Profiles per application</source>
        <translation>アプリごとのプロファイル</translation>
    </message>
    <message>
        <source>When an application gets the keyboard focus, the mouse switches to its profile. Name it by its window class or Wayland app id.</source>
        <translation>アプリがキーボードフォーカスを得ると、マウスはそのアプリのプロファイルに切り替わります。ウィンドウクラスまたは Wayland のアプリ ID で指定してください。</translation>
    </message>
    <message>
        <source>This session does not tell which application has the focus (%1): the rules are kept, but the profile does not follow the focus here.</source>
        <translation>このセッションでは、どのアプリにフォーカスがあるかを取得できません（%1）。ルールは保持されますが、ここではプロファイルはフォーカスに追従しません。</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリ</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Window class or app id</source>
        <translation>クラス名またはアプリ ID</translation>
    </message>
    <message>
        <source>Keep the profile</source>
        <translation>プロファイルを変えない</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Every other application:</source>
        <translation>その他のアプリ:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The preferences file %1 cannot be read: the rules cannot be changed until it is mended.</source>
        <translation>設定ファイル %1 を読み込めません。修復されるまでルールは変更できません。</translation>
    </message>
    <message>
        <source>The preferences file cannot be written.</source>
        <translation>設定ファイルに書き込めません。</translation>
    </message>
    <message>
        <source>On GNOME, the daemon learns the focused application from its GNOME Shell extension; turn it on with &quot;gnome-extensions enable %1&quot;.</source>
        <translation>GNOME では、デーモンは GNOME Shell 拡張機能からアクティブなアプリを知ります。「gnome-extensions enable %1」で有効にしてください。</translation>
    </message>
    <message>
        <source>Open windows: pick one to name its application.</source>
        <translation>開いているウィンドウ：選ぶとそのアプリ名が入ります。</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>The open windows cannot be listed: the daemon does not run. Name the application below.</source>
        <translation>デーモンが動いていないため、ウィンドウを一覧できません。下にアプリ名を入力してください。</translation>
    </message>
    <message>
        <source>The daemon knows of no open window here. Name the application below.</source>
        <translation>デーモンは開いているウィンドウを把握していません。下にアプリ名を入力してください。</translation>
    </message>
</context>
<context>
    <name>KRMenulist</name>
    <message>
        <source>Type to filter</source>
        <translation>入力して絞り込み</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>該当なし</translation>
    </message>
    <message>
        <source>List</source>
        <translation>リスト</translation>
    </message>
</context>
<context>
    <name>KRNumberTextField</name>
    <message>
        <source>A whole number from %1 to %2</source>
        <translation>%1～%2 の整数</translation>
    </message>
</context>
<context>
    <name>LightOptionView</name>
    <message>
        <source>writing the lights</source>
        <translation>ライティングの書き込み</translation>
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
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Reading the mouse…</source>
        <translation>マウスを読み込んでいます…</translation>
    </message>
</context>
<context>
    <name>MacroStepModel</name>
    <message>
        <source>L Button</source>
        <translation>左ボタン</translation>
    </message>
    <message>
        <source>R Button</source>
        <translation>右ボタン</translation>
    </message>
    <message>
        <source>M Button</source>
        <translation>中ボタン</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>ボタン %1</translation>
    </message>
    <message>
        <source>Press %1</source>
        <translation>%1 を押す</translation>
    </message>
    <message>
        <source>Release %1</source>
        <translation>%1 を離す</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 押下</translation>
    </message>
    <message>
        <source>%1 Up</source>
        <translation>%1 解放</translation>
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
        <translation>マクロの最大数に達しました</translation>
    </message>
    <message>
        <source>No macro number is free: buttons of the profiles use all 255.</source>
        <translation>空いているマクロ番号がありません。プロファイルのボタンが 255 個すべてを使用しています。</translation>
    </message>
    <message>
        <source>A button of your profiles plays this macro; it will play nothing once the macro is gone. Are you sure you want to delete this macro?</source>
        <translation>プロファイルのボタンがこのマクロを再生しています。マクロを削除すると、そのボタンは何も再生しなくなります。このマクロを削除しますか?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this macro?</source>
        <translation>このマクロを削除しますか?</translation>
    </message>
    <message>
        <source>This step does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>このステップはマウスのマクロメモリーに収まりません（%1）。</translation>
    </message>
    <message>
        <source>This delay does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>この遅延はマウスのマクロメモリーに収まりません（%1）。</translation>
    </message>
    <message>
        <source>Delete a key&apos;s press and release together</source>
        <translation>キーを押す・離すを一緒に削除</translation>
    </message>
    <message>
        <source>%2 of %3 bytes · %1 steps</source>
        <translation>%2/%3 バイト · %1 ステップ</translation>
    </message>
    <message>
        <source>Save as file</source>
        <translation>ファイルとして保存</translation>
    </message>
    <message>
        <source>Macro files (*.mac)</source>
        <translation>マクロファイル (*.mac)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>「%1」は既に存在します。置き換えますか?</translation>
    </message>
    <message>
        <source>The macro could not be saved to &quot;%1&quot;: %2.</source>
        <translation>マクロを「%1」に保存できませんでした: %2。</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: %2</source>
        <translation>「%1」は読み込まれませんでした: %2</translation>
    </message>
    <message>
        <source>The macro library could not be saved. Your changes are still open in the editor.</source>
        <translation>マクロライブラリーを保存できませんでした。変更はエディターで開いたままです。</translation>
    </message>
    <message>
        <source>Are you sure you want to Clear Commands?</source>
        <translation>コマンドをクリアしますか?</translation>
    </message>
    <message>
        <source>Hold Esc to stop recording</source>
        <translation>Escを長押しで記録を停止</translation>
    </message>
    <message>
        <source>Every key becomes a step. Hold Esc to stop recording</source>
        <translation>すべてのキーがステップになります。Escを長押しで記録を停止</translation>
    </message>
</context>
<context>
    <name>MainMaintenance</name>
    <message>
        <source>Back up the mouse</source>
        <translation>マウスのバックアップ</translation>
    </message>
    <message>
        <source>The backup was not written: %1</source>
        <translation>バックアップは書き込まれませんでした: %1</translation>
    </message>
    <message>
        <source>Restore the mouse</source>
        <translation>マウスの復元</translation>
    </message>
    <message>
        <source>This backup cannot be restored; nothing was changed.
%1</source>
        <translation>このバックアップは復元できません。何も変更されていません。
%1</translation>
    </message>
    <message>
        <source>Restore the mouse from %1?

All five profiles in the mouse, the macro library and the preferences are replaced by the backup&apos;s.</source>
        <translation>%1 からマウスを復元しますか?

マウスの 5 つのプロファイル、マクロライブラリー、設定はすべてバックアップの内容に置き換えられます。</translation>
    </message>
    <message>
        <source> The restore %1.</source>
        <translation>復元: %1。</translation>
    </message>
    <message>
        <source> The changes not yet applied are lost.</source>
        <translation>まだ適用していない変更は失われます。</translation>
    </message>
    <message>
        <source>The mouse was not restored: %1</source>
        <translation>マウスは復元されませんでした: %1</translation>
    </message>
    <message>
        <source>The mouse was not restored completely: %1</source>
        <translation>マウスは完全には復元されませんでした: %1</translation>
    </message>
    <message>
        <source>Morvik backups (*.json)</source>
        <translation>Morvik バックアップ (*.json)</translation>
    </message>
    <message>
        <source>Writing the factory settings of profile %1 to the mouse…</source>
        <translation>プロファイル %1 の工場出荷時の設定をマウスに書き込んでいます…</translation>
    </message>
    <message>
        <source>Reading the mouse for the backup…</source>
        <translation>バックアップのためにマウスを読み込んでいます…</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>バックアップを %1 に保存しました</translation>
    </message>
    <message>
        <source>Writing the backup to the mouse…</source>
        <translation>バックアップをマウスに書き込んでいます…</translation>
    </message>
    <message>
        <source>The mouse was restored from %1</source>
        <translation>%1 からマウスを復元しました</translation>
    </message>
</context>
<context>
    <name>MainTransfers</name>
    <message>
        <source>writing the buttons</source>
        <translation>ボタンの書き込み</translation>
    </message>
    <message>
        <source>The profiles read from the mouse could not be saved: %1</source>
        <translation>マウスから読み込んだプロファイルを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>reading the profiles</source>
        <translation>プロファイルの読み込み</translation>
    </message>
    <message>
        <source>writing to the mouse</source>
        <translation>マウスへの書き込み</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>プロファイルを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>The mouse is busy with another program while %1. Try again when it has finished.</source>
        <translation>%1中に、マウスが別のプログラムで使用されています。終了してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The mouse stopped answering while %1. Check the connection and try again.</source>
        <translation>%1中に、マウスが応答しなくなりました。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1 (%2). Check the connection and try again.</source>
        <translation>%1中に、マウスがすべてを受け付けませんでした（%2）。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1. Check the connection and try again.</source>
        <translation>%1中に、マウスがすべてを受け付けませんでした。接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Writing profile %1 to the mouse…</source>
        <translation>プロファイル %1 をマウスに書き込んでいます…</translation>
    </message>
    <message>
        <source>Profile %1 written to the mouse</source>
        <translation>プロファイル %1 をマウスに書き込みました</translation>
    </message>
    <message>
        <source>Reading the mouse… %1 of %2 profiles</source>
        <translation>マウスを読み込んでいます… %1/%2 プロファイル</translation>
    </message>
    <message>
        <source>Profile %1 reset to its factory settings and written to the mouse</source>
        <translation>プロファイル %1 を工場出荷時の設定に戻し、マウスに書き込みました</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>No web browser could be started. Open this address yourself:
%1</source>
        <translation>Web ブラウザーを起動できませんでした。次のアドレスをご自身で開いてください:
%1</translation>
    </message>
    <message>
        <source>The help document could not be opened on this desktop. Open this file yourself:
%1</source>
        <translation>このデスクトップではヘルプを開けませんでした。次のファイルをご自身で開いてください:
%1</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>T キー</translation>
    </message>
    <message>
        <source>Choose an application</source>
        <translation>アプリの選択</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>アプリ (*.desktop)</translation>
    </message>
    <message>
        <source>The name of this application cannot be stored in the mouse&apos;s profile. Choose another application.</source>
        <translation>このアプリの名前はマウスのプロファイルに保存できません。別のアプリを選択してください。</translation>
    </message>
    <message>
        <source>The path of this application is longer than the %1 bytes a profile can hold. Choose an application with a shorter path.</source>
        <translation>このアプリのパスは、プロファイルに保存できる %1 バイトを超えています。パスの短いアプリを選択してください。</translation>
    </message>
    <message>
        <source>The mouse switched to another profile. The button changes that were not applied to profile %1 were dropped; it shows what the mouse holds.</source>
        <translation>マウスが別のプロファイルに切り替わりました。プロファイル %1 に適用していないボタンの変更は破棄され、マウスに保存されている内容が表示されています。</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes made there that were not applied are lost. The configuration starts again when the mouse is back.</source>
        <translation>設定ウィンドウを開いている間にマウスが取り外されました。そこで行った未適用の変更は失われました。マウスを再接続すると設定が再開されます。</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>Morvik について</translation>
    </message>
    <message>
        <source>Backup…</source>
        <translation>バックアップ…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>復元…</translation>
    </message>
    <message>
        <source>Profiles per Application…</source>
        <translation>アプリごとのプロファイル…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Disable the OSD</source>
        <translation>OSD を無効にする</translation>
    </message>
    <message>
        <source>Enable the OSD</source>
        <translation>OSD を有効にする</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes to profile %1 that were not applied are kept: the configuration starts again when the mouse is back and offers them.</source>
        <translation>設定ウィンドウを開いている間にマウスが取り外されました。プロファイル %1 の未適用の変更は保持されています。マウスを再接続すると設定が再開され、その変更を復元するか確認します。</translation>
    </message>
    <message>
        <source>Your unapplied changes to profile %1 were kept. Restore them?</source>
        <translation>プロファイル %1 の未適用の変更が保持されています。復元しますか?</translation>
    </message>
    <message>
        <source>They were kept on %1, more than a day ago.</source>
        <translation>これらは %1 に保持されたもので、1 日以上経過しています。</translation>
    </message>
    <message>
        <source>Profile %1 has changed since; restoring them replaces those changes once you apply.</source>
        <translation>プロファイル %1 はその後変更されています。復元すると、適用した時点でその変更は置き換えられます。</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Ask again next time</source>
        <translation>次回もう一度確認</translation>
    </message>
    <message>
        <source>The kept changes to profile %1 are back; Apply writes them to the mouse.</source>
        <translation>プロファイル %1 の変更を戻しました。「適用」でマウスに書き込みます。</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>プロファイル 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>プロファイル 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>プロファイル 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>プロファイル 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>プロファイル 5</translation>
    </message>
    <message>
        <source>Single key</source>
        <translation>シングルキー</translation>
    </message>
    <message>
        <source>Default function</source>
        <translation>デフォルト機能</translation>
    </message>
    <message>
        <source>Application launcher</source>
        <translation>アプリケーション起動</translation>
    </message>
    <message>
        <source>Normal lighting</source>
        <translation>通常ライティング</translation>
    </message>
    <message>
        <source>Battle lighting</source>
        <translation>バトルライティング</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>ライティング</translation>
    </message>
    <message>
        <source>Macro editor</source>
        <translation>マクロエディター</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>Reset profile</source>
        <translation>プロファイルのリセット</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>ウェブサイト</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Function of the selected button</source>
        <translation>選択したボタンの機能</translation>
    </message>
    <message>
        <source>Selected button</source>
        <translation>選択したボタン</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>ボタン %1</translation>
    </message>
    <message>
        <source>Button %1: %2</source>
        <translation>ボタン %1: %2</translation>
    </message>
    <message>
        <source>What the last action did</source>
        <translation>最後の操作の結果</translation>
    </message>
</context>
<context>
    <name>MainViewButtons</name>
    <message>
        <source>Left button</source>
        <translation>左ボタン</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>右ボタン</translation>
    </message>
    <message>
        <source>Wheel button</source>
        <translation>ホイールボタン</translation>
    </message>
    <message>
        <source>Back side button</source>
        <translation>サイドボタン（後）</translation>
    </message>
    <message>
        <source>Forward side button</source>
        <translation>サイドボタン（前）</translation>
    </message>
    <message>
        <source>DPI up</source>
        <translation>DPI アップ</translation>
    </message>
    <message>
        <source>DPI down</source>
        <translation>DPI ダウン</translation>
    </message>
    <message>
        <source>Right side button</source>
        <translation>右サイドボタン</translation>
    </message>
</context>
<context>
    <name>MenuListUI</name>
    <message>
        <source>Mouse buttons</source>
        <translation>マウスボタン</translation>
    </message>
    <message>
        <source>DPI, profile, rate</source>
        <translation>DPI・プロファイル・レート</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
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
        <translation>DPI 段階 1</translation>
    </message>
    <message>
        <source>DPI level 2</source>
        <translation>DPI 段階 2</translation>
    </message>
    <message>
        <source>DPI level 3</source>
        <translation>DPI 段階 3</translation>
    </message>
    <message>
        <source>DPI level 4</source>
        <translation>DPI 段階 4</translation>
    </message>
    <message>
        <source>Report rate 125 Hz</source>
        <translation>レポートレート 125 Hz</translation>
    </message>
    <message>
        <source>Report rate 250 Hz</source>
        <translation>レポートレート 250 Hz</translation>
    </message>
    <message>
        <source>Report rate 500 Hz</source>
        <translation>レポートレート 500 Hz</translation>
    </message>
    <message>
        <source>Report rate 1000 Hz</source>
        <translation>レポートレート 1000 Hz</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>プロファイル 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>プロファイル 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>プロファイル 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>プロファイル 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>プロファイル 5</translation>
    </message>
    <message>
        <source>Light mode: Battle</source>
        <translation>ライティングモード: バトル</translation>
    </message>
    <message>
        <source>Light mode: Normal</source>
        <translation>ライティングモード: 通常</translation>
    </message>
</context>
<context>
    <name>PanelNames</name>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>Command to insert</source>
        <translation>挿入するコマンド</translation>
    </message>
    <message>
        <source>Delay of the selected step in milliseconds</source>
        <translation>選択したステップの遅延（ミリ秒）</translation>
    </message>
    <message>
        <source>Delay between recorded steps in milliseconds</source>
        <translation>記録したステップ間の遅延（ミリ秒）</translation>
    </message>
    <message>
        <source>Macro memory in use</source>
        <translation>使用中のマクロメモリー</translation>
    </message>
    <message>
        <source>DPI stage</source>
        <translation>DPI 段階</translation>
    </message>
    <message>
        <source>Double-click speed</source>
        <translation>ダブルクリックの速度</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>ポインターの速度</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>スクロールの速度</translation>
    </message>
    <message>
        <source>Double-click speed value</source>
        <translation>ダブルクリックの速度の値</translation>
    </message>
    <message>
        <source>Pointer speed value</source>
        <translation>ポインターの速度の値</translation>
    </message>
    <message>
        <source>Scroll speed value</source>
        <translation>スクロールの速度の値</translation>
    </message>
    <message>
        <source>DPI of the stage</source>
        <translation>段階の DPI</translation>
    </message>
    <message>
        <source>Logo light</source>
        <translation>ロゴのライト</translation>
    </message>
    <message>
        <source>Rear light strip</source>
        <translation>後部のライトバー</translation>
    </message>
    <message>
        <source>Wheel light</source>
        <translation>ホイールのライト</translation>
    </message>
    <message>
        <source>Right side light</source>
        <translation>右側面のライト</translation>
    </message>
    <message>
        <source>Left side light</source>
        <translation>左側面のライト</translation>
    </message>
    <message>
        <source>Name of the macro</source>
        <translation>マクロの名前</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>回数</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>シアン</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>再生停止</translation>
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
        <translation>遅延を設定</translation>
    </message>
    <message>
        <source>Use for recording</source>
        <translation>記録に使用</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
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
        <translation>通常</translation>
    </message>
    <message>
        <source>BATTLE</source>
        <translation>バトル</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>プロファイルのリセット</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>ライティング</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>マクロエディター</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>Macro (T Key)</source>
        <translation>マクロ（T キー）</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>シングルキー</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>ランチャー</translation>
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
        <translation>オンスクリーン表示</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>初期設定に戻す</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>1 回実行</translation>
    </message>
    <message>
        <source>Play a number of times</source>
        <translation>指定回数実行</translation>
    </message>
    <message>
        <source>Play while the button is held</source>
        <translation>ボタンを押している間実行</translation>
    </message>
    <message>
        <source>Play until pressed again</source>
        <translation>もう一度押すまで実行</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>記録を停止</translation>
    </message>
</context>
<context>
    <name>PerformanceView</name>
    <message>
        <source>writing the DPI stages and the rate</source>
        <translation>DPI 段階とレートの書き込み</translation>
    </message>
    <message>
        <source>writing the DPI stage</source>
        <translation>DPI 段階の書き込み</translation>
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
        <translation>プロファイルのリセット</translation>
    </message>
    <message>
        <source>Unapplied Changes</source>
        <translation>未適用の変更</translation>
    </message>
    <message>
        <source>Battle LED Mode</source>
        <translation>バトル LED モード</translation>
    </message>
    <message>
        <source>Mouse Not Connected</source>
        <translation>マウスが接続されていません</translation>
    </message>
    <message>
        <source>Left Click Required</source>
        <translation>左クリックが必要です</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>Morvik について</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1</source>
        <translation>%1中に、マウスがすべてを受け付けませんでした</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>プロファイルを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>: it is no longer connected.</source>
        <translation>。マウスが接続されていません。</translation>
    </message>
    <message>
        <source> (%1 transfer(s) failed). Check the connection and try again.</source>
        <translation>（失敗した転送: %1）。接続を確認して、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>SubWindows</name>
    <message>
        <source>Lighting</source>
        <translation>ライティング</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>マクロエディター</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>T キー</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>シングルキー</translation>
    </message>
</context>
<context>
    <name>TkeyRepeatView</name>
    <message>
        <source>Enter 1 to 255</source>
        <translation>1～255 を入力</translation>
    </message>
</context>
<context>
    <name>TkeyView</name>
    <message>
        <source>Create a macro in the macro editor first.</source>
        <translation>先にマクロを作成してください。</translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>繰り返し回数</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Morvik: Profile %1</source>
        <translation>Morvik: プロファイル %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Profile %1</source>
        <translation>プロファイル %1</translation>
    </message>
    <message>
        <source>Open Morvik</source>
        <translation>Morvik を開く</translation>
    </message>
    <message>
        <source>On-screen display</source>
        <translation>オンスクリーン表示</translation>
    </message>
    <message>
        <source>Hide this icon</source>
        <translation>このアイコンを隠す</translation>
    </message>
</context>
<context>
    <name>UnappliedQuestion</name>
    <message>
        <source>Your button changes have not been applied to the mouse yet.
Apply them now?</source>
        <translation>ボタンの変更はまだマウスに適用されていません。
今すぐ適用しますか?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Keep editing</source>
        <translation>編集を続ける</translation>
    </message>
    <message>
        <source>Stay on profile %1</source>
        <translation>プロファイル %1 のまま</translation>
    </message>
</context>
</TS>
