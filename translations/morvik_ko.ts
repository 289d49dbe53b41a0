<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>CreateMacroView</name>
    <message>
        <source>New macro</source>
        <translation>새 매크로</translation>
    </message>
    <message>
        <source>Type a name for the macro.</source>
        <translation>매크로 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>A macro named &quot;%1&quot; exists already.</source>
        <translation>&quot;%1&quot; 매크로가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Rename macro</source>
        <translation>매크로 이름 바꾸기</translation>
    </message>
</context>
<context>
    <name>DialogKeys</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>FocusRulesDialog</name>
    <message>
        <source>Profile %1</source>
        <translation>프로필 %1</translation>
    </message>
    <message>
        <source>Profiles per application</source>
        <translation>앱별 프로필</translation>
    </message>
    <message>
        <source>When an application gets the keyboard focus, the mouse switches to its profile. Name it by its window class or Wayland app id.</source>
        <translation>앱이 키보드 포커스를 받으면 마우스가 해당 앱의 프로필로 전환됩니다. 창 클래스나 Wayland 앱 ID로 지정하세요.</translation>
    </message>
    <message>
        <source>This session does not tell which application has the focus (%1): the rules are kept, but the profile does not follow the focus here.</source>
        <translation>이 세션은 어느 앱에 포커스가 있는지 알려 주지 않습니다(%1). 규칙은 유지되지만 여기서는 프로필이 포커스를 따르지 않습니다.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>앱</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Window class or app id</source>
        <translation>창 클래스 또는 앱 ID</translation>
    </message>
    <message>
        <source>Keep the profile</source>
        <translation>프로필 유지</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Every other application:</source>
        <translation>그 밖의 모든 앱:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>The preferences file %1 cannot be read: the rules cannot be changed until it is mended.</source>
        <translation>환경설정 파일 %1을(를) 읽을 수 없습니다. 파일을 고칠 때까지 규칙을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>The preferences file cannot be written.</source>
        <translation>환경설정 파일을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>On GNOME, the daemon learns the focused application from its GNOME Shell extension; turn it on with &quot;gnome-extensions enable %1&quot;.</source>
        <translation>GNOME에서는 데몬이 GNOME Shell 확장으로 활성 앱을 알아냅니다. &quot;gnome-extensions enable %1&quot;로 켜십시오.</translation>
    </message>
    <message>
        <source>Open windows: pick one to name its application.</source>
        <translation>열린 창: 하나를 고르면 그 앱 이름이 들어갑니다.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>창</translation>
    </message>
    <message>
        <source>The open windows cannot be listed: the daemon does not run. Name the application below.</source>
        <translation>데몬이 실행 중이 아니어서 열린 창을 표시할 수 없습니다. 아래에 앱 이름을 입력하십시오.</translation>
    </message>
    <message>
        <source>The daemon knows of no open window here. Name the application below.</source>
        <translation>데몬이 아는 열린 창이 없습니다. 아래에 앱 이름을 입력하십시오.</translation>
    </message>
</context>
<context>
    <name>KRMenulist</name>
    <message>
        <source>Type to filter</source>
        <translation>입력하여 필터링</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>일치 항목 없음</translation>
    </message>
    <message>
        <source>List</source>
        <translation>목록</translation>
    </message>
</context>
<context>
    <name>KRNumberTextField</name>
    <message>
        <source>A whole number from %1 to %2</source>
        <translation>%1~%2 사이의 정수</translation>
    </message>
</context>
<context>
    <name>LightOptionView</name>
    <message>
        <source>writing the lights</source>
        <translation>조명 쓰기</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>LoadView</name>
    <message>
        <source>Loading</source>
        <translation>불러오는 중</translation>
    </message>
    <message>
        <source>Reading the mouse…</source>
        <translation>마우스를 읽는 중…</translation>
    </message>
</context>
<context>
    <name>MacroStepModel</name>
    <message>
        <source>L Button</source>
        <translation>왼쪽 버튼</translation>
    </message>
    <message>
        <source>R Button</source>
        <translation>오른쪽 버튼</translation>
    </message>
    <message>
        <source>M Button</source>
        <translation>가운데 버튼</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>버튼 %1</translation>
    </message>
    <message>
        <source>Press %1</source>
        <translation>%1 누르기</translation>
    </message>
    <message>
        <source>Release %1</source>
        <translation>%1 떼기</translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation>%1 누름</translation>
    </message>
    <message>
        <source>%1 Up</source>
        <translation>%1 뗌</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1ms</translation>
    </message>
</context>
<context>
    <name>MacroView</name>
    <message>
        <source>Maximum number of macros reached</source>
        <translation>매크로 최대 개수에 도달했습니다</translation>
    </message>
    <message>
        <source>No macro number is free: buttons of the profiles use all 255.</source>
        <translation>비어 있는 매크로 번호가 없습니다. 프로필의 버튼이 255개를 모두 사용합니다.</translation>
    </message>
    <message>
        <source>A button of your profiles plays this macro; it will play nothing once the macro is gone. Are you sure you want to delete this macro?</source>
        <translation>프로필의 버튼이 이 매크로를 재생합니다. 매크로를 삭제하면 그 버튼은 아무것도 재생하지 않습니다. 이 매크로를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this macro?</source>
        <translation>이 매크로를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>This step does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>이 단계는 마우스의 매크로 메모리에 들어가지 않습니다(%1).</translation>
    </message>
    <message>
        <source>This delay does not fit the mouse&apos;s macro memory (%1).</source>
        <translation>이 지연은 마우스의 매크로 메모리에 들어가지 않습니다(%1).</translation>
    </message>
    <message>
        <source>Delete a key&apos;s press and release together</source>
        <translation>키 누르기와 떼기를 함께 삭제</translation>
    </message>
    <message>
        <source>%2 of %3 bytes · %1 steps</source>
        <translation>%2/%3바이트 · %1단계</translation>
    </message>
    <message>
        <source>Save as file</source>
        <translation>파일로 저장</translation>
    </message>
    <message>
        <source>Macro files (*.mac)</source>
        <translation>매크로 파일 (*.mac)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>&quot;%1&quot;이(가) 이미 있습니다. 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>The macro could not be saved to &quot;%1&quot;: %2.</source>
        <translation>매크로를 &quot;%1&quot;에 저장하지 못했습니다: %2.</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: %2</source>
        <translation>&quot;%1&quot;을(를) 가져오지 못했습니다: %2</translation>
    </message>
    <message>
        <source>The macro library could not be saved. Your changes are still open in the editor.</source>
        <translation>매크로 라이브러리를 저장하지 못했습니다. 변경 내용은 편집기에 그대로 열려 있습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to Clear Commands?</source>
        <translation>명령을 지우시겠습니까?</translation>
    </message>
    <message>
        <source>Hold Esc to stop recording</source>
        <translation>Esc를 길게 눌러 녹화 중지</translation>
    </message>
    <message>
        <source>Every key becomes a step. Hold Esc to stop recording</source>
        <translation>모든 키가 단계가 됩니다. Esc를 길게 눌러 녹화 중지</translation>
    </message>
</context>
<context>
    <name>MainMaintenance</name>
    <message>
        <source>Back up the mouse</source>
        <translation>마우스 백업</translation>
    </message>
    <message>
        <source>The backup was not written: %1</source>
        <translation>백업을 쓰지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Restore the mouse</source>
        <translation>마우스 복원</translation>
    </message>
    <message>
        <source>This backup cannot be restored; nothing was changed.
%1</source>
        <translation>이 백업은 복원할 수 없습니다. 아무것도 바뀌지 않았습니다.
%1</translation>
    </message>
    <message>
        <source>Restore the mouse from %1?

All five profiles in the mouse, the macro library and the preferences are replaced by the backup&apos;s.</source>
        <translation>%1에서 마우스를 복원하시겠습니까?

마우스의 프로필 5개, 매크로 라이브러리, 환경설정이 모두 백업의 내용으로 바뀝니다.</translation>
    </message>
    <message>
        <source> The restore %1.</source>
        <translation> 복원: %1.</translation>
    </message>
    <message>
        <source> The changes not yet applied are lost.</source>
        <translation> 아직 적용하지 않은 변경 내용은 사라집니다.</translation>
    </message>
    <message>
        <source>The mouse was not restored: %1</source>
        <translation>마우스를 복원하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>The mouse was not restored completely: %1</source>
        <translation>마우스를 완전히 복원하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Morvik backups (*.json)</source>
        <translation>Morvik 백업 (*.json)</translation>
    </message>
    <message>
        <source>Writing the factory settings of profile %1 to the mouse…</source>
        <translation>프로필 %1의 공장 설정을 마우스에 쓰는 중…</translation>
    </message>
    <message>
        <source>Reading the mouse for the backup…</source>
        <translation>백업을 위해 마우스를 읽는 중…</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>백업을 %1에 저장했습니다</translation>
    </message>
    <message>
        <source>Writing the backup to the mouse…</source>
        <translation>백업을 마우스에 쓰는 중…</translation>
    </message>
    <message>
        <source>The mouse was restored from %1</source>
        <translation>%1에서 마우스를 복원했습니다</translation>
    </message>
</context>
<context>
    <name>MainTransfers</name>
    <message>
        <source>writing the buttons</source>
        <translation>버튼 쓰기</translation>
    </message>
    <message>
        <source>The profiles read from the mouse could not be saved: %1</source>
        <translation>마우스에서 읽은 프로필을 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>reading the profiles</source>
        <translation>프로필 읽기</translation>
    </message>
    <message>
        <source>writing to the mouse</source>
        <translation>마우스에 쓰기</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>프로필을 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>The mouse is busy with another program while %1. Try again when it has finished.</source>
        <translation>%1 중에 다른 프로그램이 마우스를 사용하고 있습니다. 끝난 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The mouse stopped answering while %1. Check the connection and try again.</source>
        <translation>%1 중에 마우스가 응답하지 않습니다. 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1 (%2). Check the connection and try again.</source>
        <translation>%1 중에 마우스가 일부를 받지 못했습니다(%2). 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1. Check the connection and try again.</source>
        <translation>%1 중에 마우스가 일부를 받지 못했습니다. 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Writing profile %1 to the mouse…</source>
        <translation>프로필 %1을(를) 마우스에 쓰는 중…</translation>
    </message>
    <message>
        <source>Profile %1 written to the mouse</source>
        <translation>프로필 %1을(를) 마우스에 썼습니다</translation>
    </message>
    <message>
        <source>Reading the mouse… %1 of %2 profiles</source>
        <translation>마우스를 읽는 중… 프로필 %2개 중 %1개</translation>
    </message>
    <message>
        <source>Profile %1 reset to its factory settings and written to the mouse</source>
        <translation>프로필 %1을(를) 공장 설정으로 재설정하고 마우스에 썼습니다</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>No web browser could be started. Open this address yourself:
%1</source>
        <translation>웹 브라우저를 실행하지 못했습니다. 다음 주소를 직접 여세요:
%1</translation>
    </message>
    <message>
        <source>The help document could not be opened on this desktop. Open this file yourself:
%1</source>
        <translation>이 데스크톱에서 도움말 문서를 열지 못했습니다. 다음 파일을 직접 여세요:
%1</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>T 키</translation>
    </message>
    <message>
        <source>Choose an application</source>
        <translation>앱 선택</translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation>앱 (*.desktop)</translation>
    </message>
    <message>
        <source>The name of this application cannot be stored in the mouse&apos;s profile. Choose another application.</source>
        <translation>이 앱의 이름은 마우스 프로필에 저장할 수 없습니다. 다른 앱을 선택하세요.</translation>
    </message>
    <message>
        <source>The path of this application is longer than the %1 bytes a profile can hold. Choose an application with a shorter path.</source>
        <translation>이 앱의 경로가 프로필에 담을 수 있는 %1바이트보다 깁니다. 경로가 더 짧은 앱을 선택하세요.</translation>
    </message>
    <message>
        <source>The mouse switched to another profile. The button changes that were not applied to profile %1 were dropped; it shows what the mouse holds.</source>
        <translation>마우스가 다른 프로필로 전환되었습니다. 프로필 %1에 적용하지 않은 버튼 변경 내용은 버려졌으며, 마우스에 저장된 내용이 표시됩니다.</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes made there that were not applied are lost. The configuration starts again when the mouse is back.</source>
        <translation>설정 창이 열려 있는 동안 마우스가 분리되었습니다. 그 창에서 적용하지 않은 변경 내용은 사라졌습니다. 마우스를 다시 연결하면 설정이 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>Morvik 정보</translation>
    </message>
    <message>
        <source>Backup…</source>
        <translation>백업…</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>복원…</translation>
    </message>
    <message>
        <source>Profiles per Application…</source>
        <translation>앱별 프로필…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Disable the OSD</source>
        <translation>OSD 끄기</translation>
    </message>
    <message>
        <source>Enable the OSD</source>
        <translation>OSD 켜기</translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes to profile %1 that were not applied are kept: the configuration starts again when the mouse is back and offers them.</source>
        <translation>설정 창이 열려 있는 동안 마우스가 분리되었습니다. 프로필 %1에 적용하지 않은 변경 내용은 보관되었습니다. 마우스를 다시 연결하면 설정이 다시 시작되고 변경 내용을 되살릴지 묻습니다.</translation>
    </message>
    <message>
        <source>Your unapplied changes to profile %1 were kept. Restore them?</source>
        <translation>프로필 %1에 적용하지 않은 변경 내용이 보관되어 있습니다. 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>They were kept on %1, more than a day ago.</source>
        <translation>%1에 보관된 것으로, 하루 이상 지났습니다.</translation>
    </message>
    <message>
        <source>Profile %1 has changed since; restoring them replaces those changes once you apply.</source>
        <translation>그 후 프로필 %1에 변경이 있었습니다. 복원하면 적용할 때 그 변경 내용이 대체됩니다.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>Ask again next time</source>
        <translation>다음에 다시 묻기</translation>
    </message>
    <message>
        <source>The kept changes to profile %1 are back; Apply writes them to the mouse.</source>
        <translation>보관된 프로필 %1의 변경 내용을 되살렸습니다. [적용]을 누르면 마우스에 씁니다.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>프로필 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>프로필 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>프로필 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>프로필 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>프로필 5</translation>
    </message>
    <message>
        <source>Single key</source>
        <translation>단일 키</translation>
    </message>
    <message>
        <source>Default function</source>
        <translation>기본 기능</translation>
    </message>
    <message>
        <source>Application launcher</source>
        <translation>응용 프로그램 실행</translation>
    </message>
    <message>
        <source>Normal lighting</source>
        <translation>일반 조명</translation>
    </message>
    <message>
        <source>Battle lighting</source>
        <translation>배틀 조명</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Macro editor</source>
        <translation>매크로 편집기</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>성능</translation>
    </message>
    <message>
        <source>Reset profile</source>
        <translation>프로필 재설정</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Web site</source>
        <translation>웹사이트</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Function of the selected button</source>
        <translation>선택한 버튼의 기능</translation>
    </message>
    <message>
        <source>Selected button</source>
        <translation>선택한 버튼</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>버튼 %1</translation>
    </message>
    <message>
        <source>Button %1: %2</source>
        <translation>버튼 %1: %2</translation>
    </message>
    <message>
        <source>What the last action did</source>
        <translation>마지막 작업 결과</translation>
    </message>
</context>
<context>
    <name>MainViewButtons</name>
    <message>
        <source>Left button</source>
        <translation>왼쪽 버튼</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>오른쪽 버튼</translation>
    </message>
    <message>
        <source>Wheel button</source>
        <translation>휠 버튼</translation>
    </message>
    <message>
        <source>Back side button</source>
        <translation>측면 버튼(뒤)</translation>
    </message>
    <message>
        <source>Forward side button</source>
        <translation>측면 버튼(앞)</translation>
    </message>
    <message>
        <source>DPI up</source>
        <translation>DPI 올리기</translation>
    </message>
    <message>
        <source>DPI down</source>
        <translation>DPI 내리기</translation>
    </message>
    <message>
        <source>Right side button</source>
        <translation>오른쪽 측면 버튼</translation>
    </message>
</context>
<context>
    <name>MenuListUI</name>
    <message>
        <source>Mouse buttons</source>
        <translation>마우스 버튼</translation>
    </message>
    <message>
        <source>DPI, profile, rate</source>
        <translation>DPI, 프로필, 보고율</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>미디어</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>키</translation>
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
        <translation>DPI 단계 1</translation>
    </message>
    <message>
        <source>DPI level 2</source>
        <translation>DPI 단계 2</translation>
    </message>
    <message>
        <source>DPI level 3</source>
        <translation>DPI 단계 3</translation>
    </message>
    <message>
        <source>DPI level 4</source>
        <translation>DPI 단계 4</translation>
    </message>
    <message>
        <source>Report rate 125 Hz</source>
        <translation>보고율 125Hz</translation>
    </message>
    <message>
        <source>Report rate 250 Hz</source>
        <translation>보고율 250Hz</translation>
    </message>
    <message>
        <source>Report rate 500 Hz</source>
        <translation>보고율 500Hz</translation>
    </message>
    <message>
        <source>Report rate 1000 Hz</source>
        <translation>보고율 1000Hz</translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation>프로필 1</translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation>프로필 2</translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation>프로필 3</translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation>프로필 4</translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation>프로필 5</translation>
    </message>
    <message>
        <source>Light mode: Battle</source>
        <translation>조명 모드: 배틀</translation>
    </message>
    <message>
        <source>Light mode: Normal</source>
        <translation>조명 모드: 일반</translation>
    </message>
</context>
<context>
    <name>PanelNames</name>
    <message>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>Command to insert</source>
        <translation>삽입할 명령</translation>
    </message>
    <message>
        <source>Delay of the selected step in milliseconds</source>
        <translation>선택한 단계의 지연(밀리초)</translation>
    </message>
    <message>
        <source>Delay between recorded steps in milliseconds</source>
        <translation>녹화된 단계 사이의 지연(밀리초)</translation>
    </message>
    <message>
        <source>Macro memory in use</source>
        <translation>사용 중인 매크로 메모리</translation>
    </message>
    <message>
        <source>DPI stage</source>
        <translation>DPI 단계</translation>
    </message>
    <message>
        <source>Double-click speed</source>
        <translation>두 번 클릭 속도</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>포인터 속도</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>스크롤 속도</translation>
    </message>
    <message>
        <source>Double-click speed value</source>
        <translation>두 번 클릭 속도 값</translation>
    </message>
    <message>
        <source>Pointer speed value</source>
        <translation>포인터 속도 값</translation>
    </message>
    <message>
        <source>Scroll speed value</source>
        <translation>스크롤 속도 값</translation>
    </message>
    <message>
        <source>DPI of the stage</source>
        <translation>단계의 DPI</translation>
    </message>
    <message>
        <source>Logo light</source>
        <translation>로고 조명</translation>
    </message>
    <message>
        <source>Rear light strip</source>
        <translation>후면 라이트 바</translation>
    </message>
    <message>
        <source>Wheel light</source>
        <translation>휠 조명</translation>
    </message>
    <message>
        <source>Right side light</source>
        <translation>오른쪽 측면 조명</translation>
    </message>
    <message>
        <source>Left side light</source>
        <translation>왼쪽 측면 조명</translation>
    </message>
    <message>
        <source>Name of the macro</source>
        <translation>매크로 이름</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>횟수</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>주황</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>노랑</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>청록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>보라</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>재생 중지</translation>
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
        <translation>지연 설정</translation>
    </message>
    <message>
        <source>Use for recording</source>
        <translation>녹화에 사용</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>삽입</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>메뉴</translation>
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
        <translation>일반</translation>
    </message>
    <message>
        <source>BATTLE</source>
        <translation>배틀</translation>
    </message>
    <message>
        <source>Reset Profile</source>
        <translation>프로필 재설정</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>매크로 편집기</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>성능</translation>
    </message>
    <message>
        <source>Macro (T Key)</source>
        <translation>매크로(T 키)</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>단일 키</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Launcher</source>
        <translation>실행기</translation>
    </message>
    <message>
        <source>125 Hz</source>
        <translation>125Hz</translation>
    </message>
    <message>
        <source>250 Hz</source>
        <translation>250Hz</translation>
    </message>
    <message>
        <source>500 Hz</source>
        <translation>500Hz</translation>
    </message>
    <message>
        <source>1000 Hz</source>
        <translation>1000Hz</translation>
    </message>
    <message>
        <source>On-screen display</source>
        <translation>화면 표시</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>한 번 실행</translation>
    </message>
    <message>
        <source>Play a number of times</source>
        <translation>지정 횟수 실행</translation>
    </message>
    <message>
        <source>Play while the button is held</source>
        <translation>버튼을 누르고 있는 동안 실행</translation>
    </message>
    <message>
        <source>Play until pressed again</source>
        <translation>다시 누를 때까지 실행</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>녹화 중지</translation>
    </message>
</context>
<context>
    <name>PerformanceView</name>
    <message>
        <source>writing the DPI stages and the rate</source>
        <translation>DPI 단계와 보고율 쓰기</translation>
    </message>
    <message>
        <source>writing the DPI stage</source>
        <translation>DPI 단계 쓰기</translation>
    </message>
    <message>
        <source>saving</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>PopDialogs</name>
    <message>
        <source>Reset Profile</source>
        <translation>프로필 재설정</translation>
    </message>
    <message>
        <source>Unapplied Changes</source>
        <translation>적용하지 않은 변경 내용</translation>
    </message>
    <message>
        <source>Battle LED Mode</source>
        <translation>배틀 LED 모드</translation>
    </message>
    <message>
        <source>Mouse Not Connected</source>
        <translation>마우스가 연결되지 않음</translation>
    </message>
    <message>
        <source>Left Click Required</source>
        <translation>왼쪽 클릭 필요</translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation>Morvik 정보</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1</source>
        <translation>%1 중에 마우스가 일부를 받지 못했습니다</translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation>프로필을 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>: it is no longer connected.</source>
        <translation>. 마우스가 더 이상 연결되어 있지 않습니다.</translation>
    </message>
    <message>
        <source> (%1 transfer(s) failed). Check the connection and try again.</source>
        <translation> (실패한 전송: %1). 연결을 확인하고 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>SubWindows</name>
    <message>
        <source>Lighting</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>성능</translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation>매크로 편집기</translation>
    </message>
    <message>
        <source>T Key</source>
        <translation>T 키</translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation>단일 키</translation>
    </message>
</context>
<context>
    <name>TkeyRepeatView</name>
    <message>
        <source>Enter 1 to 255</source>
        <translation>1~255 입력</translation>
    </message>
</context>
<context>
    <name>TkeyView</name>
    <message>
        <source>Create a macro in the macro editor first.</source>
        <translation>먼저 매크로 편집기에서 매크로를 만드세요.</translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation>반복 횟수</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Morvik: Profile %1</source>
        <translation>Morvik: 프로필 %1</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>Profile %1</source>
        <translation>프로필 %1</translation>
    </message>
    <message>
        <source>Open Morvik</source>
        <translation>Morvik 열기</translation>
    </message>
    <message>
        <source>On-screen display</source>
        <translation>화면 표시</translation>
    </message>
    <message>
        <source>Hide this icon</source>
        <translation>이 아이콘 숨기기</translation>
    </message>
</context>
<context>
    <name>UnappliedQuestion</name>
    <message>
        <source>Your button changes have not been applied to the mouse yet.
Apply them now?</source>
        <translation>버튼 변경 내용이 아직 마우스에 적용되지 않았습니다.
지금 적용하시겠습니까?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>버리기</translation>
    </message>
    <message>
        <source>Keep editing</source>
        <translation>계속 편집</translation>
    </message>
    <message>
        <source>Stay on profile %1</source>
        <translation>프로필 %1 유지</translation>
    </message>
</context>
</TS>
