<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>CreateMacroView</name>
    <message>
        <source>New macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a name for the macro.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A macro named &quot;%1&quot; exists already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename macro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FocusRulesDialog</name>
    <message>
        <source>Profile %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles per application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When an application gets the keyboard focus, the mouse switches to its profile. Name it by its window class or Wayland app id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This session does not tell which application has the focus (%1): the rules are kept, but the profile does not follow the focus here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window class or app id</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every other application:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preferences file %1 cannot be read: the rules cannot be changed until it is mended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preferences file cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KRMenulist</name>
    <message>
        <source>Type to filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No match</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LightOptionView</name>
    <message>
        <source>writing the lights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saving</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LoadView</name>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MacroStepModel</name>
    <message>
        <source>L Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MacroView</name>
    <message>
        <source>Maximum number of macros reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No macro number is free: buttons of the profiles use all 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A button of your profiles plays this macro; it will play nothing once the macro is gone. Are you sure you want to delete this macro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this macro?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This step does not fit the mouse&apos;s macro memory (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This delay does not fit the mouse&apos;s macro memory (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete a key&apos;s press and release together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%2 of %3 bytes · %1 steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro files (*.mac)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The macro could not be saved to &quot;%1&quot;: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; was not imported: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The macro library could not be saved. Your changes are still open in the editor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to Clear Commands?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMaintenance</name>
    <message>
        <source>Back up the mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup was not written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This backup cannot be restored; nothing was changed.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore the mouse from %1?

All five profiles in the mouse, the macro library and the preferences are replaced by the backup&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The restore %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The changes not yet applied are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mouse was not restored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mouse was not restored completely: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Morvik backups (*.json)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainTransfers</name>
    <message>
        <source>writing the buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profiles read from the mouse could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading the profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writing to the mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mouse is busy with another program while %1. Try again when it has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mouse stopped answering while %1. Check the connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1 (%2). Check the connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1. Check the connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <source>No web browser could be started. Open this address yourself:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help document could not be opened on this desktop. Open this file yourself:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applications (*.desktop)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of this application cannot be stored in the mouse&apos;s profile. Choose another application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path of this application is longer than the %1 bytes a profile can hold. Choose an application with a shorter path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mouse switched to another profile. The button changes that were not applied to profile %1 were dropped; it shows what the mouse holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mouse was unplugged while a settings window was open. The changes made there that were not applied are lost. The configuration starts again when the mouse is back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles per Application…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable the OSD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable the OSD</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainViewButtons</name>
    <message>
        <source>Left button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheel button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back side button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward side button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right side button</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuListUI</name>
    <message>
        <source>Mouse buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI, profile, rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OsdPictures</name>
    <message>
        <source>%1: %2 DPI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI level 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI level 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI level 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DPI level 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report rate 125 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report rate 250 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report rate 500 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report rate 1000 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light mode: Battle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light mode: Normal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PerformanceView</name>
    <message>
        <source>writing the DPI stages and the rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>writing the DPI stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>saving</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopDialogs</name>
    <message>
        <source>Reset Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unapplied Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battle LED Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Not Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Click Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Morvik</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mouse did not take everything while %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profiles could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: it is no longer connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 transfer(s) failed). Check the connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SubWindows</name>
    <message>
        <source>Lighting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TkeyRepeatView</name>
    <message>
        <source>Enter 1 to 255</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TkeyView</name>
    <message>
        <source>Create a macro in the macro editor first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat count</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
