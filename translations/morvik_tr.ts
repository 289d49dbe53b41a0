<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>CreateMacroView</name>
    <message>
        <source>New macro</source>
        <translation>Yeni makro</translation>
    </message>
    <message>
        <source>Type a name for the macro.</source>
        <translation>Makro için bir ad yazın.</translation>
    </message>
    <message>
        <source>A macro named &quot;%1&quot; exists already.</source>
        <translation>“%1” adlı bir makro zaten var.</translation>
    </message>
    <message>
        <source>Rename macro</source>
        <translation>Makroyu yeniden adlandır</translation>
    </message>
</context>
<context>
    <name>DialogKeys</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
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
        <translation>Uygulamaya göre profiller</translation>
    </message>
    <message>
        <source>When an application gets the keyboard focus, the mouse switches to its profile. Name it by its window class or Wayland app id.</source>
        <translation>Bir uygulama klavye odağını aldığında fare onun profiline geçer. Uygulamayı pencere sınıfı veya Wayland uygulama kimliğiyle belirtin.</translation>
    </message>
    <message>
        <source>This session does not tell which application has the focus (%1): the rules are kept, but the profile does not follow the focus here.</source>
        <translation>Bu oturum odağın hangi uygulamada olduğunu bildirmiyor (%1): kurallar korunur, ancak burada profil odağı izlemez.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Window class or app id</source>
        <translation>Pencere sınıfı veya uygulama kimliği</translation>
    </message>
    <message>
        <source>Keep the profile</source>
        <translation>Profili koru</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Every other application:</source>
        <translation>Diğer tüm uygulamalar:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>The preferences file %1 cannot be read: the rules cannot be changed until it is mended.</source>
        <translation>%1 tercih dosyası okunamıyor: dosya düzeltilene kadar kurallar değiştirilemez.</translation>
    </message>
    <message>
        <source>The preferences file cannot be written.</source>
        <translation>Tercih dosyası yazılamıyor.</translation>
    </message>
    <message>
        <source>On GNOME, the daemon learns the focused application from its GNOME Shell extension; turn it on with &quot;gnome-extensions enable %1&quot;.</source>
        <translation>GNOME&apos;da servis, odaktaki uygulamayı GNOME Shell uzantısından öğrenir; uzantıyı &quot;gnome-extensions enable %1&quot; ile açın.</translation>
    </message>
    <message>
        <source>Open windows: pick one to name its application.</source>
        <translation>Açık pencereler: uygulamasını almak için birini seçin.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Pencere</translation>
    </message>
    <message>
        <source>The open windows cannot be listed: the daemon does not run. Name the application below.</source>
        <translation>Açık pencereler listelenemiyor: servis çalışmıyor. Uygulamayı aşağıya yazın.</translation>
    </message>
    <message>
        <source>The daemon knows of no open window here. Name the application below.</source>
        <translation>Servis burada açık bir pencere bilmiyor. Uygulamayı aşağıya yazın.</translation>
    </message>
</context>
<context>
    <name>KRMenulist</name>
    <message>
        <source>Type to filter</source>
        <translation>Filtrelemek için yazın</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Eşleşme yok</translation>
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
        <translation>%1 ile %2 arasında bir tam sayı</translation>
    </message>
</context>
<context>
    <name>LightOptionView</name>
    <message>
        <source>writing the lights</source>
        <translation>ışıkların yazılması</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>kaydetme</translation>
    </message>
</context>
<context>
    <name>LoadView</name>
    <message>
        <source>Loading</source>
        <translation>Yükleniyor</translation>
    </message>
    <message>
        <source>Reading the mouse…</source>
        <translation>Fare okunuyor…</translation>
    </message>
</context>
<context>
    <name>MacroStepModel</name>
    <message>
        <source>L Button</source>
        <translation>Sol tuş</translation>
    </message>
    <message>
        <source>R Button</source>
        <translation>Sağ tuş</translation>
    </message>
    <message>
        <source>M Button</source>
        <translation>Orta tuş</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Tuş %1</translation>
    </message>
    <message>
        <source>Press %1</source>
        <translation>%1 bas</translation>
    </message>
    <message>
        <source>Release %1</source>
        <translation>%1 bırak</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 basılı</translation>
    </message>
    <message>
        <source>%1 Up</source>
        <translation>%1 bırakıldı</translation>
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
        <translation>En fazla makro sayısına ulaşıldı</translation>
    </message>
    <message>
        <source>No macro number is free: buttons of the profiles use all 255.</source>
        <translation>Boş makro numarası yok: profillerin tuşları 255&apos;in tümünü kullanıyor.</translation>
    </message>
    <message>
        <source>A button of your profiles plays this macro; it will play nothing once the macro is gone. Are you sure you want to delete this macro?</source>
        <translation>Profillerinizdeki bir tuş bu makroyu oynatıyor; makro silinince hiçbir şey oynatmaz. Bu makroyu silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this macro?</source>
        <translation>Bu makroyu silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>This step does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>Bu adım farenin makro belleğine sığmıyor (%1).</translation>
    </message>
    <message>
        <source>This delay does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>Bu gecikme farenin makro belleğine sığmıyor (%1).</translation>
    </message>
    <message>
        <source>Delete a key&apos;s press and release together</source>
        <translation>Bir tuşun basma ve bırakma adımlarını birlikte sil</translation>
    </message>
    <message>
        <source>%2 of %3 bytes · %1 steps</source>
        <translation>%2/%3 bayt · %1 adım</translation>
    </message>
    <message>
        <source>Save as file</source>
        <translation>Dosya olarak kaydet</translation>
    </message>
    <message>
        <source>Macro files (*.mac)</source>
        <translation>Makro dosyaları (*.mac)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>“%1” zaten var. Değiştirmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The macro could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Makro “%1” konumuna kaydedilemedi: %2.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: %2</source>
        <translation>“%1” içe aktarılmadı: %2</translation>
    </message>
    <message>
        <source>The macro library could not be saved. Your changes are still open in the editor.</source>
        <translation>Makro kitaplığı kaydedilemedi. Değişiklikleriniz düzenleyicide hâlâ açık.</translation>
    </message>
    <message>
        <source>Are you sure you want to Clear Commands?</source>
        <translation>Komutları temizlemek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Hold Esc to stop recording</source>
        <translation>Durdurmak için Esc&apos;yi basılı tutun</translation>
    </message>
    <message>
        <source>Every key becomes a step. Hold Esc to stop recording</source>
        <translation>Her tuş bir adım olur. Kaydı durdurmak için Esc&apos;yi basılı tutun</translation>
    </message>
</context>
<context>
    <name>MainMaintenance</name>
    <message>
        <source>Back up the mouse</source>
        <translation>Fareyi yedekle</translation>
    </message>
    <message>
        <source>The backup was not written: %1</source>
        <translation>Yedek yazılmadı: %1</translation>
    </message>
    <message>
        <source>Restore the mouse</source>
        <translation>Fareyi geri yükle</translation>
    </message>
    <message>
        <source>This backup cannot be restored; nothing was changed.
%1</source>
        <translation>Bu yedek geri yüklenemez; hiçbir şey değiştirilmedi.
%1</translation>
    </message>
    <message>
        <source>Restore the mouse from %1?

All five profiles in the mouse, the macro library and the preferences are replaced by the backup&apos;s.</source>
        <translation>Fare %1 yedeğinden geri yüklensin mi?

Faredeki beş profilin tümü, makro kitaplığı ve tercihler yedektekilerle değiştirilir.</translation>
    </message>
    <message>
        <source> The restore %1.</source>
        <translation> Geri yükleme: %1.</translation>
    </message>
    <message>
        <source> The changes not yet applied are lost.</source>
        <translation> Henüz uygulanmamış değişiklikler kaybolur.</translation>
    </message>
    <message>
        <source>The mouse was not restored: %1</source>
        <translation>Fare geri yüklenmedi: %1</translation>
    </message>
    <message>
        <source>The mouse was not restored completely: %1</source>
        <translation>Fare tamamen geri yüklenmedi: %1</translation>
    </message>
    <message>
        <source>Morvik backups (*.json)</source>
        <translation>Morvik yedekleri (*.json)</translation>
    </message>
    <message>
        <source>Writing the factory settings of profile %1 to the mouse…</source>
        <translation>Profil %1 fabrika ayarları fareye yazılıyor…</translation>
    </message>
    <message>
        <source>Reading the mouse for the backup…</source>
        <translation>Yedek için fare okunuyor…</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>Yedek kaydedildi: %1</translation>
    </message>
    <message>
        <source>Writing the backup to the mouse…</source>
        <translation>Yedek fareye yazılıyor…</translation>
    </message>
    <message>
        <source>The mouse was restored from %1</source>
        <translation>Fare %1 yedeğinden geri yüklendi</translation>
    </message>
</context>
<context>
    <name>MainTransfers</name>
    <message>
        <source>writing the buttons</source>
        <translation>tuşların yazılması</translation>
    </message>
    <message>
        <source>The profiles read from the mouse could not be saved: %1</source>
        <translation>Fareden okunan profiller kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>reading the profiles</source>
        <translation>profillerin okunması</translation>
    </message>
    <message>
        <source>writing to the mouse</source>
        <translation>fareye yazma</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>Profiller kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>The mouse is busy with another program while %1. Try again when it has finished.</source>
        <translation>Fare %1 sırasında başka bir programla meşgul. O bitince yeniden deneyin.</translation>
    </message>
    <message>
        <source>The mouse stopped answering while %1. Check the connection and try again.</source>
        <translation>Fare %1 sırasında yanıt vermeyi bıraktı. Bağlantıyı kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1 (%2). Check the connection and try again.</source>
        <translation>Fare %1 sırasında her şeyi almadı (%2). Bağlantıyı kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1. Check the connection and try again.</source>
        <translation>Fare %1 sırasında her şeyi almadı. Bağlantıyı kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Writing profile %1 to the mouse…</source>
        <translation>Profil %1 fareye yazılıyor…</translation>
    </message>
    <message>
        <source>Profile %1 written to the mouse</source>
        <translation>Profil %1 fareye yazıldı</translation>
    </message>
    <message>
        <source>Reading the mouse… %1 of %2 profiles</source>
        <translation>Fare okunuyor… %2 profilden %1</translation>
    </message>
    <message>
        <source>Profile %1 reset to its factory settings and written to the mouse</source>
        <translation>Profil %1 fabrika ayarlarına sıfırlandı ve fareye yazıldı</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>No web browser could be started. Open this address yourself:
%1</source>
        <translation>Web tarayıcısı başlatılamadı. Bu adresi kendiniz açın:
%1</translation>
    </message>
    <message>
        <source>The help document could not be opened on this desktop. Open this file yourself:
%1</source>
        <translation>Yardım belgesi bu masaüstünde açılamadı. Bu dosyayı kendiniz açın:
%1</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>T Tuşu</translation>
    </message>
    <message>
        <source>Choose an application</source>
        <translation>Bir uygulama seçin</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>Uygulamalar (*.desktop)</translation>
    </message>
    <message>
        <source>The name of this application cannot be stored in the mouse&apos;s profile. Choose another application.</source>
        <translation>Bu uygulamanın adı farenin profiline kaydedilemez. Başka bir uygulama seçin.</translation>
    </message>
    <message>
        <source>The path of this application is longer than the %1 bytes a profile can hold. Choose an application with a shorter path.</source>
        <translation>Bu uygulamanın yolu bir profilin alabildiği %1 bayttan uzun. Daha kısa yollu bir uygulama seçin.</translation>
    </message>
    <message>
        <source>The mouse switched to another profile. The button changes that were not applied to profile %1 were dropped; it shows what the mouse holds.</source>
        <translation>Fare başka bir profile geçti. Profil %1 için uygulanmamış tuş değişiklikleri atıldı; profil farede kayıtlı olanı gösteriyor.</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes made there that were not applied are lost. The configuration starts again when the mouse is back.</source>
        <translation>Bir ayar penceresi açıkken fare çıkarıldı. Orada yapılan ve uygulanmamış değişiklikler kayboldu. Fare geri takıldığında yapılandırma yeniden başlar.</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>Morvik hakkında</translation>
    </message>
    <message>
        <source>Backup…</source>
        <translation>Yedekle…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Geri yükle…</translation>
    </message>
    <message>
        <source>Profiles per Application…</source>
        <translation>Uygulamaya göre profiller…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Disable the OSD</source>
        <translation>Ekran göstergesini kapat</translation>
    </message>
    <message>
        <source>Enable the OSD</source>
        <translation>Ekran göstergesini aç</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes to profile %1 that were not applied are kept: the configuration starts again when the mouse is back and offers them.</source>
        <translation>Bir ayar penceresi açıkken fare çıkarıldı. Profil %1 için uygulanmamış değişiklikler saklandı: fare geri takıldığında yapılandırma yeniden başlar ve bunları geri yüklemeyi önerir.</translation>
    </message>
    <message>
        <source>Your unapplied changes to profile %1 were kept. Restore them?</source>
        <translation>Profil %1 için uygulanmamış değişiklikleriniz saklandı. Geri yüklensin mi?</translation>
    </message>
    <message>
        <source>They were kept on %1, more than a day ago.</source>
        <translation>Bunlar %1 tarihinde, bir günden uzun süre önce saklandı.</translation>
    </message>
    <message>
        <source>Profile %1 has changed since; restoring them replaces those changes once you apply.</source>
        <translation>Profil %1 o zamandan beri değişti; geri yükleme, uyguladığınızda bu değişikliklerin yerini alır.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Yok say</translation>
    </message>
    <message>
        <source>Ask again next time</source>
        <translation>Sonra yeniden sor</translation>
    </message>
    <message>
        <source>The kept changes to profile %1 are back; Apply writes them to the mouse.</source>
        <translation>Profil %1 için saklanan değişiklikler geri geldi; “Uygula” bunları fareye yazar.</translation>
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
        <translation>Tek tuş</translation>
    </message>
    <message>
        <source>Default function</source>
        <translation>Varsayılan işlev</translation>
    </message>
    <message>
        <source>Application launcher</source>
        <translation>Uygulama başlatma</translation>
    </message>
    <message>
        <source>Normal lighting</source>
        <translation>Normal aydınlatma</translation>
    </message>
    <message>
        <source>Battle lighting</source>
        <translation>Savaş aydınlatması</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Aydınlatma</translation>
    </message>
    <message>
        <source>Macro editor</source>
        <translation>Makro düzenleyici</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performans</translation>
    </message>
    <message>
        <source>Reset profile</source>
        <translation>Profili sıfırla</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>Web sitesi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Function of the selected button</source>
        <translation>Seçili tuşun işlevi</translation>
    </message>
    <message>
        <source>Selected button</source>
        <translation>Seçili tuş</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Tuş %1</translation>
    </message>
    <message>
        <source>Button %1: %2</source>
        <translation>Tuş %1: %2</translation>
    </message>
    <message>
        <source>What the last action did</source>
        <translation>Son işlemin sonucu</translation>
    </message>
</context>
<context>
    <name>MainViewButtons</name>
    <message>
        <source>Left button</source>
        <translation>Sol tuş</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Sağ tuş</translation>
    </message>
    <message>
        <source>Wheel button</source>
        <translation>Tekerlek tuşu</translation>
    </message>
    <message>
        <source>Back side button</source>
        <translation>Yan tuş (geri)</translation>
    </message>
    <message>
        <source>Forward side button</source>
        <translation>Yan tuş (ileri)</translation>
    </message>
    <message>
        <source>DPI up</source>
        <translation>DPI artır</translation>
    </message>
    <message>
        <source>DPI down</source>
        <translation>DPI azalt</translation>
    </message>
    <message>
        <source>Right side button</source>
        <translation>Sağ yan tuş</translation>
    </message>
</context>
<context>
    <name>MenuListUI</name>
    <message>
        <source>Mouse buttons</source>
        <translation>Fare tuşları</translation>
    </message>
    <message>
        <source>DPI, profile, rate</source>
        <translation>DPI, profil, hız</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medya</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kısayollar</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tuşlar</translation>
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
        <translation>DPI seviyesi 1</translation>
    </message>
    <message>
        <source>DPI level 2</source>
        <translation>DPI seviyesi 2</translation>
    </message>
    <message>
        <source>DPI level 3</source>
        <translation>DPI seviyesi 3</translation>
    </message>
    <message>
        <source>DPI level 4</source>
        <translation>DPI seviyesi 4</translation>
    </message>
    <message>
        <source>Report rate 125 Hz</source>
        <translation>Rapor hızı 125 Hz</translation>
    </message>
    <message>
        <source>Report rate 250 Hz</source>
        <translation>Rapor hızı 250 Hz</translation>
    </message>
    <message>
        <source>Report rate 500 Hz</source>
        <translation>Rapor hızı 500 Hz</translation>
    </message>
    <message>
        <source>Report rate 1000 Hz</source>
        <translation>Rapor hızı 1000 Hz</translation>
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
        <translation>Işık modu: Savaş</translation>
    </message>
    <message>
        <source>Light mode: Normal</source>
        <translation>Işık modu: Normal</translation>
    </message>
</context>
<context>
    <name>PanelNames</name>
    <message>
        <source>Key</source>
        <translation>Tuş</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Command to insert</source>
        <translation>Eklenecek komut</translation>
    </message>
    <message>
        <source>Delay of the selected step in milliseconds</source>
        <translation>Seçili adımın gecikmesi (milisaniye)</translation>
    </message>
    <message>
        <source>Delay between recorded steps in milliseconds</source>
        <translation>Kaydedilen adımlar arasındaki gecikme (milisaniye)</translation>
    </message>
    <message>
        <source>Macro memory in use</source>
        <translation>Kullanılan makro belleği</translation>
    </message>
    <message>
        <source>DPI stage</source>
        <translation>DPI seviyesi</translation>
    </message>
    <message>
        <source>Double-click speed</source>
        <translation>Çift tıklama hızı</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>İşaretçi hızı</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>Kaydırma hızı</translation>
    </message>
    <message>
        <source>Double-click speed value</source>
        <translation>Çift tıklama hızı değeri</translation>
    </message>
    <message>
        <source>Pointer speed value</source>
        <translation>İşaretçi hızı değeri</translation>
    </message>
    <message>
        <source>Scroll speed value</source>
        <translation>Kaydırma hızı değeri</translation>
    </message>
    <message>
        <source>DPI of the stage</source>
        <translation>Seviyenin DPI değeri</translation>
    </message>
    <message>
        <source>Logo light</source>
        <translation>Logo ışığı</translation>
    </message>
    <message>
        <source>Rear light strip</source>
        <translation>Arka ışık şeridi</translation>
    </message>
    <message>
        <source>Wheel light</source>
        <translation>Tekerlek ışığı</translation>
    </message>
    <message>
        <source>Right side light</source>
        <translation>Sağ yan ışık</translation>
    </message>
    <message>
        <source>Left side light</source>
        <translation>Sol yan ışık</translation>
    </message>
    <message>
        <source>Name of the macro</source>
        <translation>Makronun adı</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>Tekrar sayısı</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>İleti</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Kırmızı</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Turuncu</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Sarı</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Yeşil</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Camgöbeği</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Mavi</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Mor</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur (medya)</translation>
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
        <translation>Gecikmeyi ayarla</translation>
    </message>
    <message>
        <source>Use for recording</source>
        <translation>Kayıtta kullan</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ekle</translation>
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
        <translation>Savaş</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>Profili sıfırla</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Aydınlatma</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>Makro düzenleyici</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performans</translation>
    </message>
    <message>
        <source>Macro (T Key)</source>
        <translation>Makro (T tuşu)</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Tek tuş</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>Başlatıcı</translation>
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
        <translation>Ekran göstergesi</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Varsayılana sıfırla</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Bir kez çalıştır</translation>
    </message>
    <message>
        <source>Play a number of times</source>
        <translation>Birkaç kez çalıştır</translation>
    </message>
    <message>
        <source>Play while the button is held</source>
        <translation>Tuş basılı tutulduğu sürece çalıştır</translation>
    </message>
    <message>
        <source>Play until pressed again</source>
        <translation>Tekrar basılana kadar çalıştır</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Kaydı durdur</translation>
    </message>
</context>
<context>
    <name>PerformanceView</name>
    <message>
        <source>writing the DPI stages and the rate</source>
        <translation>DPI seviyelerinin ve hızın yazılması</translation>
    </message>
    <message>
        <source>writing the DPI stage</source>
        <translation>DPI seviyesinin yazılması</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>kaydetme</translation>
    </message>
</context>
<context>
    <name>PopDialogs</name>
    <message>
        <source>Reset Profile</source>
        <translation>Profili sıfırla</translation>
    </message>
    <message>
        <source>Unapplied Changes</source>
        <translation>Uygulanmamış değişiklikler</translation>
    </message>
    <message>
        <source>Battle LED Mode</source>
        <translation>Savaş LED modu</translation>
    </message>
    <message>
        <source>Mouse Not Connected</source>
        <translation>Fare bağlı değil</translation>
    </message>
    <message>
        <source>Left Click Required</source>
        <translation>Sol tık gerekli</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>Morvik hakkında</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1</source>
        <translation>Fare %1 sırasında her şeyi almadı</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>Profiller kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>: it is no longer connected.</source>
        <translation>: artık bağlı değil.</translation>
    </message>
    <message>
        <source> (%1 transfer(s) failed). Check the connection and try again.</source>
        <translation> (%1 aktarım başarısız). Bağlantıyı kontrol edip yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>SubWindows</name>
    <message>
        <source>Lighting</source>
        <translation>Aydınlatma</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performans</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>Makro düzenleyici</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>T Tuşu</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>Tek tuş</translation>
    </message>
</context>
<context>
    <name>TkeyRepeatView</name>
    <message>
        <source>Enter 1 to 255</source>
        <translation>1 ile 255 arası girin</translation>
    </message>
</context>
<context>
    <name>TkeyView</name>
    <message>
        <source>Create a macro in the macro editor first.</source>
        <translation>Önce düzenleyicide bir makro oluşturun.</translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>Tekrar sayısı</translation>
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
        <translation>Morvik&apos;i aç</translation>
    </message>
    <message>
        <source>On-screen display</source>
        <translation>Ekran göstergesi</translation>
    </message>
    <message>
        <source>Hide this icon</source>
        <translation>Bu simgeyi gizle</translation>
    </message>
</context>
<context>
    <name>UnappliedQuestion</name>
    <message>
        <source>Your button changes have not been applied to the mouse yet.
Apply them now?</source>
        <translation>Tuş değişiklikleriniz henüz fareye uygulanmadı.
Şimdi uygulansın mı?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Yok say</translation>
    </message>
    <message>
        <source>Keep editing</source>
        <translation>Düzenlemeye devam et</translation>
    </message>
    <message>
        <source>Stay on profile %1</source>
        <translation>Profil %1 ile devam et</translation>
    </message>
</context>
</TS>
